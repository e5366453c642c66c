// The map's quest-driven animations and its new-item marker: when a settlement level's claimed
// count ends an animation (once), a done but unclaimed quest holding a blockade back, the
// blockade's lift on real time, the switched object sets and the quests' create and abandon
// notices, the map's pause under the more-games page, and a marker introduced once per
// profile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/core/testing/TempFolder.h"
#include "game/hub/api/ShopData.h"
#include "game/hub/api/ShopUpgrade.h"
#include "game/liveops/houseads/moregames/MoreGamesManager.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/governor/governorpage/SettlementQuestsTab.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/locations/MissionMapMenuListener.h"
#include "game/worldmap/mapscene/locations/MissionMapPlayAnimation.h"
#include "game/worldmap/mapscene/locations/NewItemOnTheMap.h"

namespace map_animations_test {
namespace {

using MissionMap::EqualType;
using MissionMap::MissionMapBlockadeAnimation;
using MissionMap::MissionMapPlayAnimation;
using Quorvale::Quests::SettlementQuestsTab;

// An animation that counts how often its end runs.
class CountingAnimation : public MissionMapPlayAnimation {
public:
    // Counts calls, so a second end shows up even where it would leave the object in the same
    // state.
    int ends = 0;
    // Passes on to the base after counting, so the animation still ends as it would without the
    // counter.
    void PlayEndAnimation() override {
        ++ends;
        MissionMapPlayAnimation::PlayEndAnimation();
    }
    // Copies as this type, so a clone keeps the counting override.
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

// Holds one building with one level, whose single tab lists two settlement quests. The animations
// get the claimed count through the building while the tests claim through the tab, so both sides
// work on the same data. The claims themselves are in the saved preferences.
class MapAnimationsTest : public ::testing::Test {
protected:
    MapAnimationsTest() {
        // The members, the folder among them, are built before this body runs. The path is set
        // ahead of everything here that could touch a save.
        engine::Paths::SetDataDir(dataDir.path());
        tab = std::make_shared<SettlementQuestsTab>();
        tab->SaveId = "TestSettlement";
        tab->SettlementQuestData = {"quests/governor/First", "quests/governor/Second"};
        building = std::make_shared<Quorvale::Hub::ShopData>();
        // The tab hangs under the level and the level under the building, which is the one object
        // an animation is given.
        auto level = std::make_shared<Quorvale::Hub::ShopUpgrade>();
        level->MenuTabs = {tab};
        building->ShopUpgrades = {level};
    }
    // Puts back what outlives a test: the tracked quest, the quests' static slots, the events and
    // the time scale, which one test leaves at 0.
    ~MapAnimationsTest() override {
        QuestManager::SetCurrentSettlementQuest(nullptr);
        QuestManager::OnCreateQuest.Clear();
        QuestManager::OnAbandonQuest.Clear();
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
        engine::Time::SetTimeScale(1.0f);
        // Called here because members are destroyed in reverse order: building and tab would
        // otherwise be released before the engine and the objects that use them.
        engine.Reset();
    }
    // Returns the animation on an inactive object. The caller can still fill in its object lists,
    // and then activates it, which is when the comparison is first made.
    template <class T>
    T* Animation(EqualType compare, int quest, bool holdBack = false) {
        engine::GameObject* go = engine::GameObject::Create("Animation");
        go->SetActive(false);
        auto* animation = go->AddComponent<T>();
        animation->ShopData = building;
        animation->QuestNumber = quest;
        animation->EqualType = compare;
        animation->CompleteOnQuestComplete = holdBack;
        return animation;
    }

    // Declared ahead of the engine, so the folder is removed only after the engine is gone.
    engine::TempFolder dataDir{"mapanimations"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
    std::shared_ptr<SettlementQuestsTab> tab;
    std::shared_ptr<Quorvale::Hub::ShopData> building;
};

TEST_F(MapAnimationsTest, TheEndRunsOnceWhenTheClaimedCountMeetsTheComparison) {
    struct Case {
        EqualType compare;
        int quest;
        int claimed;
        int ends;
    };
    // The claimed count is the left side and quest the right, and both Greater and Lower are
    // strict. With quest 1, two claims satisfy Greater (2 > 1) and one doesn't (1 > 1); no claim
    // satisfies Lower (0 < 1) and one doesn't.
    for (const Case c : {Case{EqualType::Equal, 0, 0, 1}, Case{EqualType::Equal, 1, 0, 0},
                         Case{EqualType::Greater, 1, 2, 1}, Case{EqualType::Greater, 1, 1, 0},
                         Case{EqualType::Lower, 1, 0, 1}, Case{EqualType::Lower, 1, 1, 0}}) {
        // Packs the three inputs into one number: the last digit is the claimed count, the one
        // before it the quest.
        SCOPED_TRACE(static_cast<int>(c.compare) * 100 + c.quest * 10 + c.claimed);
        // Clears the claims of the previous case, which would otherwise add to this one's count.
        SecurePlayerPrefs::DeleteAll(true);  // a new game
        // Each call raises the count by one, even with the same argument, so two calls make the 2
        // of the third case.
        for (int i = 0; i < c.claimed; ++i) tab->UnlockQuest(0);
        auto* animation = Animation<CountingAnimation>(c.compare, c.quest);
        // The check runs during activation, so no engine step is needed before the count is read.
        animation->gameObject()->SetActive(true);
        EXPECT_EQ(animation->ends, c.ends);
        // Switched off so that it doesn't react to the claims made for the next case.
        animation->gameObject()->SetActive(false);
    }
    // Equal with 0 plays while nothing is claimed, and never again.
    SecurePlayerPrefs::DeleteAll(true);
    auto* animation = Animation<CountingAnimation>(EqualType::Equal, 0);
    animation->gameObject()->SetActive(true);
    tab->UnlockQuest(0);
    tab->UnlockAllQuest(0);
    // Switching off and on gives the animation another chance to play. The single end counted
    // below is the one from the first activation.
    animation->gameObject()->SetActive(false);
    animation->gameObject()->SetActive(true);
    EXPECT_EQ(animation->ends, 1);
}

TEST_F(MapAnimationsTest, ADoneButUnclaimedQuestHoldsTheBlockadeBack) {
    // One claim already satisfies Greater 0, so only the hold-back can keep the blockade in place
    // below.
    tab->UnlockQuest(0);
    auto quest = std::make_shared<SettlementQuestMissionData>();
    // Must be one of the paths listed in the tab, which is how the tracked quest is tied to this
    // settlement.
    quest->SettlementQuestDataPath = "quests/governor/First";
    quest->QuestOwner = LocationID::Settlement_Havanna;
    quest->QuestIsComplete = true;
    QuestManager::SetCurrentSettlementQuest(quest);
    auto* blockade = Animation<MissionMapBlockadeAnimation>(EqualType::Greater, 0, true);
    blockade->gameObject()->SetActive(true);
    EXPECT_TRUE(blockade->gameObject()->activeSelf()) << "held back until the quest is claimed";
    // Cleared before the claim, because the claim makes the animation check again at once and a
    // done quest still being tracked would hold it back once more.
    QuestManager::SetCurrentSettlementQuest(nullptr);
    tab->UnlockQuest(0);  // the claim
    EXPECT_FALSE(blockade->gameObject()->activeSelf());
    // The blockade's end both hides its object and marks it finished; compare the switched sets,
    // which don't finish.
    EXPECT_TRUE(blockade->_isFinish);
}

TEST_F(MapAnimationsTest, TheBlockadeLiftsOnRealTime) {
    // Nothing is claimed, so Greater 5 isn't met on activation and the lift starts only with the
    // explicit call below.
    auto* blockade = Animation<MissionMapBlockadeAnimation>(EqualType::Greater, 5);
    auto graph = std::make_shared<engine::AnimatorController>();
    engine::AnimatorController::Parameter death;
    death.name = "Death";
    death.type = engine::AnimatorControllerParameterType::Bool;
    engine::AnimatorController::Parameter offset;
    offset.name = "Offset";
    // The animators' graph needs the Death parameter in place, or setting and reading it would
    // have nothing to work on.
    graph->parameters = {death, offset};
    std::vector<engine::Animator*> tentacles;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* t = engine::GameObject::Create("Tentacle", blockade->transform());
        tentacles.push_back(t->AddComponent<engine::Animator>());
        tentacles.back()->SetRuntimeAnimatorController(graph);
        // The order in this list is the order in which the tentacles die.
        blockade->TentaclesAnimators.emplace_back(tentacles.back());
    }
    blockade->gameObject()->SetActive(true);
    // Scaled time stands still from here on, so a lift timed by it would stop after the first
    // tentacle.
    engine::Time::SetTimeScale(0.0f);  // a menu over the map
    blockade->PlayStartAnimation();
    auto dead = [&] {
        std::vector<bool> out;
        for (engine::Animator* a : tentacles) out.push_back(a->GetBool("Death"));
        return out;
    };
    EXPECT_EQ(dead(), (std::vector<bool>{true, false, false})) << "at 0 s";
    // A step is 1/30 s, so 31 steps make 1.033 s. The extra step keeps rounding from leaving the
    // clock just short of 1 s. The later waits end at 61 and 91 steps, 2.033 s and 3.033 s.
    engine.Step(31);
    EXPECT_EQ(dead(), (std::vector<bool>{true, true, false})) << "at 1 s";
    engine.Step(30);
    EXPECT_EQ(dead(), (std::vector<bool>{true, true, true})) << "at 2 s";
    // The last tentacle's death doesn't hide the blockade yet; that takes one more second.
    EXPECT_TRUE(blockade->gameObject()->activeSelf());
    engine.Step(30);
    EXPECT_FALSE(blockade->gameObject()->activeSelf()) << "gone at 3 s";
}

TEST_F(MapAnimationsTest, SwitchedObjectsFollowTheClaimsAndADoneQuestShowsItsOwnSet) {
    using MissionMap::MissionMapEnableObjects;
    auto* watch = Animation<MissionMapEnableObjects>(EqualType::Greater, 0, true);
    engine::GameObject* fire = engine::GameObject::Create("Fire");
    engine::GameObject* dark = engine::GameObject::Create("Dark");
    engine::GameObject* flag = engine::GameObject::Create("Flag");
    engine::GameObject* noFlag = engine::GameObject::Create("NoFlag");
    // The bool inverts an entry: {false, fire} is shown while the set's condition holds, {true,
    // dark} while it doesn't. The third entry has no object and must be passed over.
    watch->Objects = {{false, fire}, {true, dark}, {false, {}}};
    watch->QuestCompleteObjects = {{false, flag}, {true, noFlag}};
    struct Shown {
        bool fire, dark, flag, noFlag;
    };
    auto expect = [&](const char* when, Shown s) {
        SCOPED_TRACE(when);
        EXPECT_EQ(fire->activeSelf(), s.fire);
        EXPECT_EQ(dark->activeSelf(), s.dark);
        EXPECT_EQ(flag->activeSelf(), s.flag);
        EXPECT_EQ(noFlag->activeSelf(), s.noFlag);
    };
    watch->gameObject()->SetActive(true);
    // Neither condition holds, so the plain entries of both sets are hidden and the inverted ones
    // shown.
    expect("nothing claimed", {false, true, false, true});

    // The tracked quest is done but not claimed: its own set shows and the others hide.
    auto quest = std::make_shared<SettlementQuestMissionData>();
    quest->SettlementQuestDataPath = "quests/governor/First";
    quest->QuestOwner = LocationID::Settlement_Havanna;
    quest->QuestIsComplete = true;
    QuestManager::SetCurrentSettlementQuest(quest);
    // Off and on again makes the animation look at the newly tracked quest, as assigning it isn't
    // relied on to do so.
    watch->gameObject()->SetActive(false);
    watch->gameObject()->SetActive(true);
    expect("done, not claimed", {false, true, true, false});

    QuestManager::SetCurrentSettlementQuest(nullptr);
    // Here the claim alone brings the update, with no switching off and on: the count is now 1 >
    // 0, and without a tracked quest the second set goes back.
    tab->UnlockQuest(0);  // the claim
    expect("claimed", {true, false, false, true});
    // Were it finished, later claims and quest changes could no longer switch the objects.
    EXPECT_FALSE(watch->_isFinish) << "switching is no end";

    // The tutorial's start shows the objects whatever the count.
    SecurePlayerPrefs::DeleteAll(true);
    // A count can't be below 0, so this comparison is never met and only the start call can show
    // the lamp.
    auto* later = Animation<MissionMapEnableObjects>(EqualType::Lower, 0);
    engine::GameObject* lamp = engine::GameObject::Create("Lamp");
    later->Objects = {{false, lamp}};
    later->gameObject()->SetActive(true);
    EXPECT_FALSE(lamp->activeSelf());
    later->PlayStartAnimation();
    EXPECT_TRUE(lamp->activeSelf());
}

TEST_F(MapAnimationsTest, ACreatedOrAbandonedQuestUpdatesTheEnabledAnimations) {
    using MissionMap::MissionMapEnableObjects;
    // Another listener of the quests' notices keeps hearing them.
    int heard = 0;
    // Registered under the fixture as owner, ahead of the animations, so the counts below show
    // whether their coming and going disturbs a foreign handler.
    QuestManager::OnCreateQuest.Add(this, [&](const std::shared_ptr<QuestData>&) { ++heard; });
    // The count of 1 meets Greater 0 from the beginning, so the fire is lit before any notice
    // comes.
    tab->UnlockQuest(0);
    auto* watch = Animation<MissionMapEnableObjects>(EqualType::Greater, 0, true);
    engine::GameObject* fire = engine::GameObject::Create("Fire");
    engine::GameObject* flag = engine::GameObject::Create("Flag");
    watch->Objects = {{false, fire}};
    watch->QuestCompleteObjects = {{false, flag}};
    // A second listener, needed to tell apart one animation leaving from the last one leaving.
    auto* other = Animation<MissionMapEnableObjects>(EqualType::Greater, 0, true);
    watch->gameObject()->SetActive(true);
    other->gameObject()->SetActive(true);
    EXPECT_TRUE(fire->activeSelf());

    // The tracked quest, already done, is taken on again.
    auto quest = std::make_shared<SettlementQuestMissionData>();
    quest->SettlementQuestDataPath = "quests/governor/First";
    quest->QuestOwner = LocationID::Settlement_Havanna;
    quest->QuestIsComplete = true;
    // Set before the notice, because the animations look at the tracked quest when they hear it.
    QuestManager::SetCurrentSettlementQuest(quest);
    QuestManager::OnCreateQuest.Invoke(quest);
    EXPECT_EQ(heard, 1);
    // Hidden although the claimed count still meets the comparison: a done, unclaimed quest
    // outranks it.
    EXPECT_FALSE(fire->activeSelf());
    EXPECT_TRUE(flag->activeSelf());

    // Again ahead of the notice; with the quest still tracked the abandon would change nothing.
    QuestManager::SetCurrentSettlementQuest(nullptr);
    QuestManager::OnAbandonQuest.Invoke(quest);
    EXPECT_TRUE(fire->activeSelf());
    EXPECT_FALSE(flag->activeSelf());

    // With the last animation disabled the slots are as they were.
    watch->gameObject()->SetActive(false);
    EXPECT_FALSE(QuestManager::OnAbandonQuest.Empty()) << "one animation still listens";
    other->gameObject()->SetActive(false);
    // The abandon slot is the one to test for emptiness, as the create slot still holds the
    // counting handler above.
    EXPECT_TRUE(QuestManager::OnAbandonQuest.Empty());
    // Tracked again so that a listening animation would hide the fire; without this the last check
    // would pass either way.
    QuestManager::SetCurrentSettlementQuest(quest);
    QuestManager::OnCreateQuest.Invoke(quest);
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(fire->activeSelf()) << "a disabled animation hears nothing";
}

TEST_F(MapAnimationsTest, TheMapPausesOncePerShowOfTheMoreGamesPage) {
    using Quorvale::MoreGames::MoreGamesManager;
    int opened = 0;
    int closed = 0;
    MissionMapEvents::OnOpenMenu.Add(this, [&] { ++opened; });
    MissionMapEvents::OnCloseMenu.Add(this, [&] { ++closed; });
    // Without the page's service the listener has nothing to hear.
    auto* early =
        engine::GameObject::Create("Early")->AddComponent<MissionMap::MissionMapMenuListener>();
    // This listener stays alive for the whole test. The single counts below therefore also show
    // that it doesn't join in once the page exists, which would double them.
    EXPECT_FALSE(early->paused);

    auto* page = engine::GameObject::Create("MoreGames")->AddComponent<MoreGamesManager>();
    // The listener finds the page through this instance, so the page has to be registered before
    // the next listener is made.
    ASSERT_EQ(MoreGamesManager::UnSafeInstance(), page);
    engine::GameObject* holder = engine::GameObject::Create("Listener");
    holder->AddComponent<MissionMap::MissionMapMenuListener>();
    // The page hasn't been shown, so there is no pause to end and the map must not be told of a
    // close.
    page->CloseEventHandler().Invoke();
    EXPECT_EQ(closed, 0) << "a close without a show";
    page->ShowEventHandler().Invoke();
    page->ShowEventHandler().Invoke();
    EXPECT_EQ(opened, 1) << "a second show without a close";
    page->CloseEventHandler().Invoke();
    page->CloseEventHandler().Invoke();
    EXPECT_EQ(closed, 1);
    // The close reset the state, so a new show counts again.
    page->ShowEventHandler().Invoke();
    EXPECT_EQ(opened, 2);

    engine::Object::Destroy(holder);
    // Lets the destruction take effect before the page's events are raised again.
    engine.Step();
    // The listener was paused when it was destroyed, so if it still heard this close, closed would
    // rise to 2.
    page->CloseEventHandler().Invoke();
    page->ShowEventHandler().Invoke();
    EXPECT_EQ(opened, 2) << "a destroyed listener hears nothing";
    EXPECT_EQ(closed, 1);
}

TEST_F(MapAnimationsTest, AMarkerIsIntroducedOncePerProfile) {
    int completed = 0;
    auto place = [&] {
        engine::GameObject* go = engine::GameObject::Create("NewItem");
        // Kept inactive until the id and the handler are set, because activation already reads the
        // store and, for a known marker, completes within the call.
        go->SetActive(false);
        auto* marker = go->AddComponent<MissionMap::NewItemOnTheMap>();
        // The same id in both calls makes the second object stand for the same marker met again
        // later.
        marker->SaveID = "TestMarkerShown";
        marker->OnComplete.AddListener([&] { ++completed; });
        go->SetActive(true);
        return marker;
    };
    auto* first = place();
    EXPECT_TRUE(first->_showEvent);
    // The key is written by the marker's start, not by its activation, so the steps are needed
    // before reading it.
    engine.Step(2);  // its start: the introduction counts as shown
    EXPECT_EQ(SecurePlayerPrefs::GetInt("TestMarkerShown", 0), 1);
    EXPECT_EQ(completed, 0) << "waits for the map camera's flight";
    // Set up exactly like the first, so only the stored 1 can make it behave differently.
    auto* second = place();
    EXPECT_FALSE(second->_showEvent);
    EXPECT_EQ(completed, 1) << "a marker shown before completes at once";
}

}  // namespace
}  // namespace map_animations_test
