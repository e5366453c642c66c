// The endless reward track and end screen: track positions, button states and the checkpoint
// after clears and failures, claims, both repairs, and quitting with an unclaimed reward.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/endless/EndlessFinishUI.h"
#include "game/missions/endless/EndlessHealthStore.h"
#include "game/missions/endless/EndlessHealthUI.h"
#include "game/missions/endless/EndlessManager.h"
#include "game/missions/endless/EndlessRewardsUI.h"
#include "game/missions/endless/WaveDummy.h"
#include "game/missions/endless/WaveReward.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/ships/damage/HealthModifierSaveData.h"
#include "tests/game/profile/account/AccountFixture.h"

namespace endless_track_test {
namespace {

using Quorvale::Endless::EndlessFinishUI;
using Quorvale::Endless::EndlessHealthUI;
using Quorvale::Endless::EndlessRewardsData;
using Quorvale::Endless::EndlessRewardsUI;
using Quorvale::Endless::PayWith;
using Quorvale::Endless::RewardState;
using Quorvale::Endless::WaveButton;
using Quorvale::Endless::WaveDummy;
using Quorvale::Endless::WaveReward;
using S = RewardState;

// One list shared by all rewards, in the order they were claimed. It outlives a test, so SetUp
// empties it, and so does each case that counts its own claims.
std::vector<std::string>& Claims() {
    static std::vector<std::string> claims;
    return claims;
}

// Logs its label instead of paying out, and calls onDone before returning, so a claim is complete
// as soon as the click returns. An empty onDone is skipped because calling an empty std::function
// throws.
class TestReward : public QuestReward {
public:
    std::string label;
    std::string Name() const override { return label; }
    void ClaimReward(engine::Vector3, std::function<void()> onDone) override {
        Claims().push_back(label);
        if (onDone) onDone();
    }
};

engine::RectTransform* Rect(engine::GameObject& go, engine::Vector2 size) {
    auto* rect = go.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

// The part belongs to its parent and goes with it, so it is not listed for TearDown.
engine::GameObject* Part(const char* name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    Rect(*go, {10, 10});
    return go;
}

// Also takes a WaveReward, which is a WaveButton with more parts.
void Parts(WaveButton& b) {
    b.Locked = Part("Locked", b.transform());
    b.Selected = Part("Selected", b.transform());
    b.Completed = Part("Completed", b.transform());
}

// The three templates are registered during static initialisation, before any test runs, under the
// names that Track looks up.
const engine::RegisterTemplate kDummy("Tests/TrackDummy", [](engine::GameObject& root) {
    Rect(root, {10, 50});
    root.AddComponent<WaveDummy>();
});
const engine::RegisterTemplate kPlain("Tests/TrackButton", [](engine::GameObject& root) {
    Rect(root, {10, 50});
    Parts(*root.AddComponent<WaveButton>());
});
// The claim button and the cross are set on top of the three state marks, as the reward button
// uses them too.
const engine::RegisterTemplate kReward("Tests/TrackReward", [](engine::GameObject& root) {
    Rect(root, {100, 50});
    auto* reward = root.AddComponent<WaveReward>();
    Parts(*reward);
    reward->ClaimButton = Part("Claim", root.transform());
    reward->Cross = Part("Cross", root.transform());
});

// Each label gives the pool and the index in it, so a test can tell which reward was paid: R0 to
// R19 are the fixed ones, N0 to N3 and S0 to S3 the infinite ones.
std::shared_ptr<EndlessRewardsData> Rewards() {
    auto data = std::make_shared<EndlessRewardsData>();
    auto add = [](auto& list, const std::string& prefix, int n) {
        for (int i = 0; i < n; ++i) {
            auto r = std::make_shared<TestReward>();
            r->label = prefix + std::to_string(i);
            list.push_back(r);
        }
    };
    add(data->Rewards, "R", 20);
    add(data->InfiniteNormalRewards, "N", 4);
    add(data->InfiniteSpecialRewards, "S", 4);
    return data;
}

// Builds a reward track in code, without a scene, on top of the account fixture that supplies the
// profile and the stored preferences. Tests set the checkpoint, build a track, call it directly
// and then run frames to let its animations finish.
class EndlessTrackTest : public account_test::AccountTest {
protected:
    void SetUp() override {
        account_test::AccountTest::SetUp();
        Claims().clear();
        EscapeHandler::SetUnSafeInstance(nullptr);
    }
    // Objects go first, then the tweens that may still refer to them, and the account last, since
    // the objects are built on top of it.
    void TearDown() override {
        for (engine::GameObject* go : made) {
            if (go) engine::Object::DestroyImmediate(go);
        }
        // The escape handler is not in the list of made objects, so it is looked up, and it may
        // not exist.
        if (EscapeHandler* escape = EscapeHandler::UnSafeInstance()) {
            engine::Object::DestroyImmediate(escape->gameObject());
        }
        engine::tween::Tweens::Clear();
        account_test::AccountTest::TearDown();
    }

    // Adding a half rounds to the nearest whole frame; plain truncation could lose one when the
    // division lands just under a whole number. 0.5 seconds gives 10 frames of 0.05.
    static void Frames(float seconds) {
        const int n = static_cast<int>(seconds / 0.05f + 0.5f);
        for (int i = 0; i < n; ++i) engine::Engine::Frame(0.05f);
    }

    // Called while the track's root is inactive, so the bar has all its parts before it is
    // switched on.
    EndlessHealthUI* Bar(engine::Transform* parent, PayWith pay) {
        engine::GameObject* go = Part("Bar", parent);
        auto* bar = go->AddComponent<EndlessHealthUI>();
        bar->PayWith = pay;
        bar->shipHealthBar = Part("Fill", go->transform())->AddComponent<engine::Image>();
        engine::GameObject* button = Part("Repair", go->transform());
        button->AddComponent<engine::Image>();
        bar->repairShipButton = button->AddComponent<Quorvale::UI::UIButton>();
        bar->shipRepairCostText = Part("Cost", go->transform())->AddComponent<engine::Text>();
        bar->canvasGroup = go->AddComponent<engine::CanvasGroup>();
        bar->HealthAnimationTarget = go->transform();
        return bar;
    }

    // A track over a 1500-wide view, its dummies laid out from 300 with gaps of 160, as the
    // track's content does.
    EndlessRewardsUI* Track(engine::Transform* parent = nullptr) {
        engine::GameObject* root = engine::GameObject::Create("Track", parent);
        // Only a track without a parent is listed. One under a menu is destroyed with the menu,
        // and listing both would destroy it twice.
        if (!parent) made.push_back(root);
        // Kept inactive until every field is set, because the track needs its data and templates
        // when it starts.
        root->SetActive(false);
        Rect(*root, {1500, 300});
        auto* viewport = Part("Viewport", root->transform())->GetComponent<engine::RectTransform>();
        viewport->SetSizeDelta({1500, 300});
        auto* container = Part("Container", viewport)->GetComponent<engine::RectTransform>();
        auto* view = root->AddComponent<engine::ScrollRect>();
        view->SetContent(container);
        view->SetViewport(viewport);
        view->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        auto* track = root->AddComponent<EndlessRewardsUI>();
        track->Data = Rewards();
        track->DummyTemplate = engine::Templates::Find("Tests/TrackDummy");
        track->WaveButtonTemplate = engine::Templates::Find("Tests/TrackButton");
        track->RewardTemplate = engine::Templates::Find("Tests/TrackReward");
        // Big and ordinary rewards share one template, so the tests see no difference between
        // them.
        track->BigRewardTemplate = track->RewardTemplate;
        track->Container = container;
        track->Viewport = viewport;
        track->ScrollRect = view;
        track->WaveIndicator = Part("Arrow", root->transform())->transform();
        track->GemHealthBar = Bar(root->transform(), PayWith::Gems);
        track->AdHealthBar = Bar(root->transform(), PayWith::Ad);
        root->SetActive(true);
        // Positions are set by hand, each from the one before: a dummy of size 10 at 300 puts the
        // next at 470.
        float left = 300.0f;
        for (const auto& dummy : track->Dummies) {
            dummy->Rect->SetLocalPosition({left, 0, 0});
            left += dummy->Size() + 160.0f;
        }
        return track;
    }

    // None stands for both a missing dummy and a dummy without a button, so a wrong position fails
    // a check instead of crashing.
    static S StateAt(EndlessRewardsUI* track, int position) {
        WaveDummy* dummy = track->GetDummy(position);
        return dummy && dummy->Target ? dummy->Target->CurrentState() : S::None;
    }

    static int Checkpoint() {
        return SecurePlayerPrefs::GetInt(EndlessManager::kCheckpointKey, -1);
    }

    // Root objects to destroy in TearDown. The pointers don't become null by themselves, so a test
    // that destroys its objects early also clears this list.
    std::vector<engine::GameObject*> made;
};

// A wave without a reward moves the checkpoint on at once. A reward wave leaves it on the cleared
// wave until the claim, so the reward can't be skipped: clearing index 4 keeps 4 stored, and
// claiming R0 stores 5.
TEST_F(EndlessTrackTest, ClearingAWaveMovesTheTrackAndAClaimStoresTheCheckpoint) {
    struct Case {
        int cleared;  // 0-based wave just cleared
        int position;
        int cycle;
        int stored;
        std::map<int, S> states;
        std::string claimed;  // "" when nothing is collectable
        int storedAfterClaim;
    };
    // The track repeats every hundred waves: clearing index 104 gives position 5 of cycle 1. A
    // clear that completes a hundred keeps the full number as position, 100 or 200, and the cycle
    // doesn't move on yet.
    const std::vector<Case> cases = {
        {2, 3, 0, 3, {{2, S::Collected}, {3, S::UnLocked}, {4, S::Locked}}, "", 3},
        {3, 4, 0, 4, {{3, S::Collected}, {4, S::Locked}, {5, S::Locked}}, "", 4},
        {4, 5, 0, 4, {{4, S::UnLocked}, {5, S::Current}, {6, S::Locked}}, "R0", 5},
        {99, 100, 0, 99, {{98, S::Collected}, {99, S::UnLocked}}, "R19", 100},
        {104, 5, 1, 104, {{4, S::UnLocked}, {5, S::Current}}, "N0", 105},
        {199, 200, 1, 199, {{98, S::Collected}, {99, S::UnLocked}}, "S0", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cleared);
        Claims().clear();
        // Puts the checkpoint where it stands when the wave is played, on the wave itself.
        SecurePlayerPrefs::SetInt(EndlessManager::kCheckpointKey, c.cleared);
        EndlessRewardsUI* track = Track();
        int claimedCalls = 0;
        track->OnClaimedReward = [&claimedCalls] { ++claimedCalls; };
        // Every fifth wave has a reward: index 4 is the fifth wave, index 2 only the third.
        const bool rewardWave = (c.cleared + 1) % 5 == 0;
        // The track takes the number of waves cleared, one more than the 0-based index.
        track->SetWave(c.cleared + 1, rewardWave, true);
        Frames(0.5f);
        EXPECT_EQ(track->curWave, c.position);
        EXPECT_EQ(track->cycle, c.cycle);
        EXPECT_EQ(Checkpoint(), c.stored);
        for (const auto& [position, state] : c.states) {
            EXPECT_EQ(StateAt(track, position), state) << "position " << position;
        }
        if (!c.claimed.empty()) {
            // The dummies are reused in each cycle, so 104 has to find dummy 4. The cast gives
            // null if a plain button sits there.
            auto* button = dynamic_cast<WaveReward*>(
                track->GetDummy(track->collectableWave % 100)->Target.Get());
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->ClaimButton->activeSelf());
            button->OnButtonClick();
            EXPECT_EQ(Claims(), std::vector<std::string>{c.claimed});
            EXPECT_EQ(button->CurrentState(), S::Collected);
            EXPECT_EQ(claimedCalls, 1);
            button->OnButtonClick();  // a second click claims nothing
            EXPECT_EQ(Claims().size(), 1u);
        }
        // Runs for the cases without a claim too; there the value must be the one already stored.
        EXPECT_EQ(Checkpoint(), c.storedAfterClaim);
        engine::Object::DestroyImmediate(track->gameObject());
        // The root was just destroyed, so its pointer must not stay for TearDown.
        made.clear();
    }
}

// The walk back runs over time: the checkpoint is rewritten first, then the waves relock from the
// failed one down, and the callback comes once at the end.
TEST_F(EndlessTrackTest, AFailureWalksTheTrackBackToTheFirstWaveOfItsBlockOfFive) {
    struct Case {
        int failed;  // 0-based wave lost
        int checkpoint;
        int position;
    };
    // Waves are rounded down to a multiple of five: 7 falls back to 5 and 157 to 155, which is
    // position 55 on the second round of the track.
    for (const Case& c : {Case{7, 5, 5}, Case{157, 155, 55}}) {
        SCOPED_TRACE(c.failed);
        SecurePlayerPrefs::SetInt(EndlessManager::kCheckpointKey, c.failed);
        EndlessRewardsUI* track = Track();
        int done = 0;
        track->ResetToCheckpoint(c.failed + 1, [&done] { ++done; });
        Frames(0.4f);
        // Still the failed wave after 0.4 seconds; by 0.6 it has moved.
        EXPECT_EQ(Checkpoint(), c.failed);
        Frames(0.2f);
        EXPECT_EQ(Checkpoint(), c.checkpoint);
        EXPECT_EQ(track->curWave, c.position);
        // The failed wave relocks half a second after the one behind it.
        Frames(0.5f);
        // With wave 7 lost, dummy 7 is locked by now while 6 is still collected. A second later 6
        // is locked, 5 is current and the callback has run.
        EXPECT_EQ(StateAt(track, c.position + 2), S::Locked);
        EXPECT_EQ(StateAt(track, c.position + 1), S::Collected);
        EXPECT_EQ(done, 0);
        Frames(1.0f);
        EXPECT_EQ(StateAt(track, c.position + 1), S::Locked);
        EXPECT_EQ(StateAt(track, c.position), S::Current);
        EXPECT_EQ(done, 1);
        engine::Object::DestroyImmediate(track->gameObject());
        made.clear();
    }
}

// A gem repair costs one gem and is refused without one; a video repair works with an empty
// wallet.
TEST_F(EndlessTrackTest, RepairsFillTheCarriedHealthForAGemOrAVideo) {
    struct Case {
        const char* name;
        bool gems;
        int wallet;
        bool repaired;
        int walletAfter;
    };
    const std::vector<Case> cases = {
        {"one gem", true, 3, true, 2},
        {"no gem", true, 0, false, 0},
        {"a watched video", false, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The damaged hull must be stored before the mode and the track are built, because both
        // take their health from the store when they start.
        auto stored = std::make_shared<HealthModifierSaveData>();
        stored->SetHealth(0.5f);
        EndlessHealthStore::Store(*stored);
        Profile()->IapCurrencyProperty.SetProperty(c.wallet);
        engine::GameObject* modeObject = engine::GameObject::Create("Endless");
        made.push_back(modeObject);
        auto* mode = modeObject->AddComponent<EndlessManager>();
        EndlessRewardsUI* track = Track();
        EndlessHealthUI* bar = c.gems ? track->GemHealthBar.Get() : track->AdHealthBar.Get();
        // The bar shows the square of the health, so half health fills a quarter.
        EXPECT_FLOAT_EQ(bar->Fill(), 0.25f);  // the squared mean
        if (c.gems) {
            EXPECT_EQ(bar->shipRepairCostText->text(), "1");
            EXPECT_EQ(bar->repairShipButton->Interactable(), c.wallet >= 1);
            // Called directly even when the button is disabled, so the refusal with an empty
            // wallet is tested in the method and not only in the button.
            bar->RepairClicked();
        } else {
            bar->RepairWithAd();
        }
        Frames(1.5f);
        EXPECT_EQ(Profile()->IAPCurrency(), c.walletAfter);
        const float expected = c.repaired ? 1.0f : 0.5f;
        // The repair has to reach three places: the store, the running mode and the bar. If one
        // were missed, the hull shown and the hull played would differ.
        EXPECT_FLOAT_EQ(EndlessHealthStore::Load()->Health(), expected);
        EXPECT_FLOAT_EQ(mode->PlayerHealth->Health(), expected);
        EXPECT_FLOAT_EQ(bar->Fill(), c.repaired ? 1.0f : 0.25f);
        if (c.repaired) {
            EXPECT_FALSE(bar->repairShipButton->Interactable());
        }
        // The mode goes as well as the track, so the next case starts from the health it stores
        // itself.
        for (engine::GameObject* go : made) engine::Object::DestroyImmediate(go);
        made.clear();
    }
}

// Adds the mode and the end screen around the track, so that the screen's buttons, the reward and
// the reset are tested together.
class EndlessFinishTest : public EndlessTrackTest {
protected:
    // The order matters: the mode gets its wave, result and health before the menu is activated,
    // because the screen reads them as it opens. Tests can therefore check the screen without
    // running a frame.
    EndlessFinishUI* Screen(int wave, bool failed, float health) {
        engine::GameObject* modeObject = engine::GameObject::Create("Endless");
        made.push_back(modeObject);
        mode = modeObject->AddComponent<EndlessManager>();
        mode->wave = wave;
        mode->Failed = failed;
        // Set after the component is added, so that it replaces whatever health the mode started
        // with.
        mode->PlayerHealth->SetHealth(health);
        engine::GameObject* menu = engine::GameObject::Create("EndlessComplete");
        made.push_back(menu);
        menu->SetActive(false);
        Rect(*menu, {1500, 700});
        auto* screen = menu->AddComponent<EndlessFinishUI>();
        screen->RewardsUI = Track(menu->transform());
        // Goes through the addresses of the two fields so that one loop can fill both.
        for (auto* slot : {&screen->ContinueButton, &screen->QuitButton}) {
            engine::GameObject* button = Part("Button", menu->transform());
            button->AddComponent<engine::Image>();
            *slot = button->AddComponent<Quorvale::UI::UIButton>();
        }
        menu->SetActive(true);
        return screen;
    }

    static bool ButtonsShown(EndlessFinishUI* screen) {
        return screen->ContinueButton->gameObject()->activeSelf() &&
               screen->QuitButton->gameObject()->activeSelf();
    }

    // Set by Screen and destroyed through the list of made objects.
    EndlessManager* mode = nullptr;
};

// Index 4 is a reward wave, so both buttons stay hidden. Quit and the escape key must be refused
// too, since either would leave with the reward lost.
TEST_F(EndlessFinishTest, QuittingWithAnUnclaimedRewardDoesNothingUntilItIsClaimed) {
    // A known starting state, so that a scene change begun by Quit would show.
    LoadInScenes::SetSceneStateForTests(SceneState::None);
    SecurePlayerPrefs::SetInt(EndlessManager::kCheckpointKey, 4);
    EndlessFinishUI* screen = Screen(4, false, 0.4f);
    EXPECT_TRUE(screen->unclaimedReward);
    EXPECT_FALSE(ButtonsShown(screen));
    screen->Quit();
    EscapeHandler::Instance()->HandleEscapePress();
    // The loader was never even created, so neither attempt started a scene change.
    EXPECT_EQ(LoadInScenes::UnSafeInstance(), nullptr);
    EXPECT_EQ(LoadInScenes::CurrentSceneState(), SceneState::None);

    Frames(0.5f);
    // Claims through the track and not through its button; the screen still has to hear of it and
    // show its buttons.
    screen->RewardsUI->ClaimReward();
    EXPECT_EQ(Claims(), std::vector<std::string>{"R0"});
    EXPECT_FALSE(screen->unclaimedReward);
    EXPECT_TRUE(ButtonsShown(screen));
    EXPECT_EQ(Checkpoint(), 5);
}

// The full hull is stored as soon as the screen opens, before the track has walked back. The
// buttons wait for the end of that walk, so the player can't continue from a checkpoint that is
// still moving.
TEST_F(EndlessFinishTest, AFailedWaveStoresAFullHullAndBringsTheButtonsBackAfterTheReset) {
    SecurePlayerPrefs::SetInt(EndlessManager::kCheckpointKey, 7);
    EndlessFinishUI* screen = Screen(7, true, 0.3f);
    EXPECT_EQ(screen->FailType, MissionFinishUI::eFailType::Failed);
    EXPECT_FLOAT_EQ(EndlessHealthStore::Load()->Health(), 1.0f);
    EXPECT_FLOAT_EQ(mode->PlayerHealth->Health(), 1.0f);
    EXPECT_FALSE(ButtonsShown(screen));
    // At 1.5 seconds the walk is still under way; by 2.2 it is over.
    Frames(1.5f);
    EXPECT_FALSE(ButtonsShown(screen));
    Frames(0.7f);
    EXPECT_TRUE(ButtonsShown(screen));
    EXPECT_EQ(Checkpoint(), 5);
    // Continuing plays the checkpoint wave.
    screen->Continue();
    // The mode stood at wave 7; Continue takes the stored checkpoint, 5, and clears the failure.
    EXPECT_EQ(mode->CurrentWave(), 5);
    EXPECT_FALSE(mode->Failed);
}

}  // namespace
}  // namespace endless_track_test
