// The governor page: the cards' states by tier, claims and the running quest, its three
// refusals, acceptance after the start dialogue, and a claim that pays and advances its tier
// together one second later; the cards' texts and the settlement's claim marker.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BuildCheats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/rewards/RewardKinds.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/hub/api/ShopUpgrade.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/factions/NationsManager.h"
#include "game/quests/governor/GovernorQuests.h"
#include "game/quests/governor/governorpage/GovernorNotificationUI.h"
#include "game/quests/governor/governorpage/GovernorQuestItem.h"
#include "game/quests/governor/governorpage/SettlementQuestsTab.h"
#include "game/quests/governor/governorpage/SettlementQuestsUI.h"
#include "tests/game/quests/QuestsFixture.h"

namespace governor_page_test {
namespace {

using Quorvale::Hub::MenuBaseData;
using Quorvale::Hub::SettlementAddon;
using Quorvale::Hub::ShopUpgrade;
using Quorvale::Quests::GovernorQuestItem;
using Quorvale::Quests::NationsManager;
using Quorvale::Quests::SettlementQuestsTab;
using Quorvale::Quests::SettlementQuestsUI;
using State = GovernorQuestItem::GovernorQuestState;

// The word after each path is the rank the quest asks for. A fresh test profile meets Neutral but
// not Buccaneer, so the Watch quest serves wherever rank must not interfere and the Winds quest
// provokes the rank refusal.
constexpr const char* kWatch = "quests/governor/HarbourWatch";  // Neutral
constexpr const char* kWinds = "quests/governor/TradeWinds";    // Buccaneer
constexpr const char* kCard = "Tests/GovernorCard";
// The two numbers only have to differ: one settlement is the page's own, the other stands for
// anywhere else.
constexpr auto kHere = static_cast<LocationID>(5);
constexpr auto kThere = static_cast<LocationID>(6);

// Registered under the path that Page() looks up, so it must exist before a page is made. It sets
// only a button and a state text on a child object. The mission icon stays null, which the state
// test relies on.
const engine::RegisterTemplate card(kCard, [](engine::GameObject& root) {
    auto* item = root.AddComponent<GovernorQuestItem>();
    item->QuestButton = root.AddComponent<Quorvale::UI::UIButton>();
    engine::GameObject* state = engine::GameObject::Create("State");
    state->transform()->SetParent(root.transform(), false);
    item->StateInfoText = state->AddComponent<engine::Text>();
});

// The page with its dialogues recorded instead of shown; each plays through at once.
class RecordingPage : public SettlementQuestsUI {
public:
    // The dialogue is a bare pointer kept for identity checks only. The page or the loaded quest
    // definition owns the object, so compare it while that owner is alive.
    struct Shown {
        const DialogueData* dialogue;
        std::string word;
    };
    std::vector<Shown> shown;

protected:
    // Runs the continuation inside the call, so whatever the page does after a dialogue, such as
    // accepting the quest, is finished when OnQuestButtonClick returns. The entry is recorded
    // first, which keeps the order right should the continuation show another dialogue. An empty
    // continuation is allowed.
    void ShowDialogue(const std::shared_ptr<DialogueData>& dialogue, const std::string& word,
                      std::function<void()> then) override {
        shown.push_back({dialogue.get(), word});
        if (then) then();
    }
};

// The members are public because the case table's lambdas reach them through a GovernorPageTest
// reference, and a derived test class has no protected access through its base type.
class GovernorPageTest : public quests_test::QuestsTest {
public:
    void SetUp() override {
        QuestsTest::SetUp();
        engine.Step(1);  // the profile's first frame has run
        RegisterRewardKinds();
        db->SettlementData = engine::Resources::Load<SettlementGlobalData>("quests/SettlementData");
        QuestManager::Initialise();
        // Tier 0 has three cards and tier 1 has one. The page lists them flat, so indexes 0 to 2
        // are tier 0 and index 3 is the only card of tier 1; the tests below click and check by
        // these numbers.
        here = Settlement(kHere, "TestSettlementHere", {{kWatch, kWinds, kWatch}, {kWatch}});
    }
    void TearDown() override { QuestsTest::TearDown(); }

    // Builds one upgrade level with one quest tab for each inner list, so the position in the
    // outer list is the tier. All tabs carry the same save id and so share one stored progress
    // entry; a test that wants separate progress must pass another id.
    static std::shared_ptr<MenuBaseData> Settlement(LocationID location, const std::string& id,
                                                    std::vector<std::vector<std::string>> tiers) {
        auto menu = std::make_shared<MenuBaseData>();
        auto addon = std::make_shared<SettlementAddon>();
        addon->Location = location;
        addon->Faction = Factions::Spanish;
        menu->Addons = {addon};
        for (auto& paths : tiers) {
            auto tab = std::make_shared<SettlementQuestsTab>();
            // The outer list was taken by value, so moving the paths out leaves the caller's data
            // alone.
            tab->SettlementQuestData = std::move(paths);
            tab->SaveId = id;
            auto level = std::make_shared<ShopUpgrade>();
            level->MenuTabs = {tab};
            menu->ShopUpgrades.push_back(level);
        }
        return menu;
    }

    RecordingPage* Page(const std::shared_ptr<MenuBaseData>& menu) {
        engine::GameObject* go = engine::GameObject::Create("GovernorPage");
        // The object stays inactive until the card template and the dialogues are set, so the page
        // never becomes active half filled. The menu comes last, once the page is active.
        go->SetActive(false);
        auto* page = go->AddComponent<RecordingPage>();
        page->GovernorQuestPrefab = engine::Templates::Find(kCard);
        // Three separate empty dialogues: the tests tell the refusals apart by address, not by
        // content.
        page->AffinityLow = std::make_shared<DialogueData>();
        page->AffinityActive = std::make_shared<DialogueData>();
        page->QuestLogFull = std::make_shared<DialogueData>();
        go->SetActive(true);
        page->SetMenuData(menu);
        return page;
    }

    // Null and inactive cards are left out. An index into the result therefore equals the card's
    // index only while no skipped card stands before it.
    static std::vector<State> States(const SettlementQuestsUI& page) {
        std::vector<State> states;
        for (const GovernorQuestItem* c : page._governorQuestItems)
            if (c && c->gameObject()->activeSelf()) states.push_back(c->CurrentState);
        return states;
    }

    // The tier must exist in the menu, since the result is dereferenced unchecked. The reference
    // is good for as long as the menu holds the tab.
    static SettlementQuestsTab& Tab(const std::shared_ptr<MenuBaseData>& menu, int tier) {
        return *menu->GetMenuTab<SettlementQuestsTab>(tier);
    }

    // Fills the log with plain kill quests up to the limit. None of them is a governor quest, so
    // the page meets a full log without also meeting a running governor quest.
    void FillLog() {
        for (int i = 0; i < QuestManager::QUESTS_MAX; ++i)
            QuestManager::CreateQuest(QuestType::Kill, Factions::Pirate, 3, 10, ItemType::None, 5);
    }

    std::shared_ptr<MenuBaseData> here;
    // A step is a thirtieth of a second, so the claim's one second delay is about 30 steps:
    // Step(10) stops well short of it, Step(40) and Step(45) go past it.
    engine::EngineTestHarness engine{1.0f / 30.0f};
};

TEST_F(GovernorPageTest, TheCardsShowTheirTiersStates) {
    struct Case {
        const char* name;
        std::function<void(GovernorPageTest&)> arrange;
        std::vector<State> states;
        int card;          // the card whose texts are checked
        std::string text;  // its state text
        bool red;
        bool locked;  // whether it shows the locked icon
    };
    // Accepts without going through the page, but hands over tier and place as the page would,
    // because those two tie the running quest to one card even when several cards offer the same
    // quest.
    const auto accept = [](GovernorPageTest& t, int tier, int place) {
        auto& tab = Tab(t.here, tier);
        Quorvale::Quests::CreateGovernorQuest(tab.GetQuest(place), tab.GetQuestPath(place),
                                              Factions::Spanish, kHere, tier, place);
    };
    // Each tier opens on its own, so a fresh profile has two available cards, 0 and 3. The text of
    // card 1 names the quest before it, with its place counted from one: place 0 gives "1.Harbour
    // Watch".
    const Case cases[] = {
        {"fresh",
         [](GovernorPageTest&) {},
         {State::Available, State::InActive, State::InActive, State::Available},
         1,
         "Complete mission 1.Harbour Watch",
         true,
         true},
        {"one claimed: the next asks a higher rank",
         [](GovernorPageTest& t) { Tab(t.here, 0).UnlockQuest(0); },
         {State::Finished, State::Available, State::InActive, State::Available},
         1,
         "Available",
         false,
         true},
        {"running here, from tier 1: only its own card",
         [&](GovernorPageTest& t) { accept(t, 1, 0); },
         {State::Available, State::InActive, State::InActive, State::Active},
         3,
         "In progress",
         false,
         false},
        {"done here: its card claims",
         [&](GovernorPageTest& t) {
             // The log was emptied before the case, so the current settlement quest fetched next
             // is the one accepted here.
             accept(t, 1, 0);
             QuestManager::GetCurrentSettlementQuestData()->OnQuestTasksComplete();
         },
         {State::Available, State::InActive, State::InActive, State::Claim},
         3,
         "Claim",
         false,
         false},
        {"running elsewhere",
         [](GovernorPageTest& t) {
             // The same quest as card 0 offers, but owned by the other settlement: the cards here
             // must go by the owner and not by the path, so none turns Active.
             auto& tab = Tab(t.here, 0);
             Quorvale::Quests::CreateGovernorQuest(tab.GetQuest(0), kWatch, Factions::Spanish,
                                                   kThere);
         },
         {State::Available, State::InActive, State::InActive, State::Available},
         0,
         "Available",
         false,
         true},
        {"log full",
         [](GovernorPageTest& t) { t.FillLog(); },
         {State::Available, State::InActive, State::InActive, State::Available},
         0,
         "Your quest log is full",
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the log and the stored progress outlive a page, so both are cleared before each
        // case; otherwise the claim of the second case would leak into the later ones. The page is
        // built after arranging, so its cards start from the arranged state.
        NoQuests();
        SecurePlayerPrefs::DeleteKey("SettlementQuests_TestSettlementHere");
        c.arrange(*this);
        RecordingPage* page = Page(here);
        EXPECT_EQ(States(*page), c.states);
        const GovernorQuestItem* shown =
            page->_governorQuestItems[static_cast<std::size_t>(c.card)];
        EXPECT_EQ(shown->StateTextData().Value, c.text);
        EXPECT_EQ(shown->StateTextData().IsRed, c.red);
        // The card template has no icon image, so setting every state must work without one.
        EXPECT_EQ(shown->MissionIconImage, nullptr);
        engine::Object::Destroy(page->gameObject());
        // Lets a frame pass after the destroy, so the old page is gone before the next case builds
        // its own.
        engine.Step(1);
    }
}

// Refused with a dialogue: a rank too low names the rank, another settlement's quest names its
// title, a full log says so; each in that order of precedence.
TEST_F(GovernorPageTest, AClickIsRefusedForRankRunningQuestAndFullLog) {
    RecordingPage* page = Page(here);
    Tab(here, 0).UnlockQuest(0);  // the current card asks Buccaneer
    // The unlock went straight to the tab after the page had built its cards. Taking the menu away
    // and giving it back makes the page read the progress anew.
    page->SetMenuData(nullptr);
    page->SetMenuData(here);
    page->OnQuestButtonClick(1);
    ASSERT_EQ(page->shown.size(), 1u);
    EXPECT_EQ(page->shown[0].dialogue, page->AffinityLow.get());
    EXPECT_EQ(page->shown[0].word, "<color=red>buccaneer</color>");

    FillLog();
    page->OnQuestButtonClick(1);
    EXPECT_EQ(page->shown.back().dialogue, page->AffinityLow.get()) << "the rank comes first";
    // Card 3 asks only Neutral, so rank passes and the full log is what refuses.
    page->OnQuestButtonClick(3);
    EXPECT_EQ(page->shown.back().dialogue, page->QuestLogFull.get());

    // Empties the log again, so that the quest running elsewhere is the only reason left to
    // refuse.
    NoQuests();
    auto& tab = Tab(here, 0);
    Quorvale::Quests::CreateGovernorQuest(tab.GetQuest(0), kWatch, Factions::Spanish, kThere);
    page->OnQuestButtonClick(3);
    EXPECT_EQ(page->shown.back().dialogue, page->AffinityActive.get());
    EXPECT_EQ(page->shown.back().word, "<color=red>1.Harbour Watch</color>");
    EXPECT_EQ(QuestManager::Quests.size(), 1u) << "nothing accepted";
}

// Accepted after its dialogue, the quest keeps the tier and place of its card; a claim pays and
// advances that tier together a second later, so a restart within that second leaves both undone
// and the next claim advances the tier once.
TEST_F(GovernorPageTest, AClaimAdvancesItsOwnTierOnceWithThePayment) {
    RecordingPage* page = Page(here);
    page->OnQuestButtonClick(3);
    auto record = QuestManager::GetCurrentSettlementQuestData();
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(page->shown.size(), 1u);
    // Comparing addresses works because loading the path again gives the same definition object,
    // and with it the same start dialogue.
    EXPECT_EQ(page->shown[0].dialogue,
              engine::Resources::Load<SettlementQuestData>(kWatch)->StartDialogue.get());
    EXPECT_EQ(record->TierLevel, 1);
    EXPECT_EQ(record->TierIndex, 0);
    // Completed before saving, so that the record read back after the restart is already
    // claimable.
    record->OnQuestTasksComplete();
    QuestManager::Save();
    Profile()->Save();  // the profile's next save trigger

    // Claimed from tier 0's current card: tier 1 still advances.
    page->OnQuestButtonClick(0);
    // The click only starts the wait; payment, removal of the quest and the tier's advance all
    // come when it ends.
    EXPECT_TRUE(page->ClaimPending());
    engine.Step(10);
    EXPECT_EQ(Tab(here, 1).GetClaimed(1), 0) << "nothing before the second is over";
    EXPECT_NE(QuestManager::GetCurrentSettlementQuestData(), nullptr);

    // Quit within the second.
    engine::Object::Destroy(page->gameObject());
    // Runs past the moment the claim would have been paid: 40 steps are about 1.3 seconds. A wait
    // that outlived its page would show up here as an advanced tier or a missing quest.
    engine.Step(40);
    EXPECT_EQ(Tab(here, 1).GetClaimed(1), 0);
    ASSERT_NE(QuestManager::GetCurrentSettlementQuestData(), nullptr);
    ASSERT_EQ(Profile()->GetQuestData().size(), 1u);
    // Quest types are registered before Initialise, which brings the saved quests back as their
    // own record types. The record and page from before the restart are stale, so both are fetched
    // or built again.
    Restart();
    RegisterQuestTypes();
    QuestManager::Initialise();
    record = QuestManager::GetCurrentSettlementQuestData();
    ASSERT_NE(record, nullptr) << "still there to claim";
    EXPECT_TRUE(record->IsQuestComplete(kHere));

    page = Page(here);
    EXPECT_EQ(States(*page)[3], State::Claim);
    // Read just before the click, so the difference of 300 below is this one payment and nothing
    // earlier.
    const int goldBefore = Account::Instance()->HardCurrency();
    page->OnQuestButtonClick(3);
    engine.Step(45);
    EXPECT_FALSE(page->ClaimPending());
    EXPECT_EQ(QuestManager::GetCurrentSettlementQuestData(), nullptr);
    // The tier comes from the record's own TierLevel of 1, so tier 0 stays at zero claims.
    EXPECT_EQ(Tab(here, 1).GetClaimed(1), 1);
    EXPECT_EQ(Tab(here, 0).GetClaimed(0), 0);
    EXPECT_EQ(Account::Instance()->HardCurrency() - goldBefore, 300);
    EXPECT_EQ(States(*page)[3], State::Finished);
}

// A card takes its quest on its own state: the next card of the flat list (another tier's)
// being finished does not stop it.
TEST_F(GovernorPageTest, ACardIsTakenOnItsOwnState) {
    // Its own save id keeps this progress apart from the fixture's settlement. The unlock comes
    // before the page is built, so no refresh is needed.
    auto menu = Settlement(kHere, "TestSettlementTwo", {{kWatch}, {kWatch}});
    Tab(menu, 1).UnlockQuest(1);
    RecordingPage* page = Page(menu);
    EXPECT_EQ(States(*page), (std::vector{State::Available, State::Finished}));
    page->OnQuestButtonClick(0);
    ASSERT_NE(QuestManager::GetCurrentSettlementQuestData(), nullptr);
    EXPECT_EQ(QuestManager::GetCurrentSettlementQuestData()->TierLevel, 0);
}

TEST_F(GovernorPageTest, AFinishedCardShowsItsTextsWithoutColour) {
    engine::GameObject* go = engine::Object::Instantiate(engine::Templates::Find(kCard));
    auto* item = go->GetComponent<GovernorQuestItem>();
    // The text is stored plain with its red flag, and the colour tags are added by UpdateText
    // according to the state. The same stored word can thus come out green while available and
    // untagged once finished.
    item->SetStateText("Complete", false);
    for (auto [state, shown] : {std::pair{State::Available, "<Color=Green>Complete</Color>"},
                                std::pair{State::Finished, "Complete"}}) {
        item->SetState(state, true);
        item->UpdateText();
        EXPECT_EQ(item->StateInfoText->text(), shown);
    }
    EXPECT_EQ(item->SetTextColor("x", true), "x") << "finished: never coloured";
    item->SetState(State::Claim, true);
    EXPECT_EQ(item->SetTextColor("x", true), "<Color=Red>x</Color>");
    // Pressed, the card looks pressed and keeps its stored state.
    item->QuestButtonOnDown();
    EXPECT_EQ(item->CurrentState, State::Claim);
    EXPECT_TRUE(item->QuestButton->Interactable());
    item->QuestButtonOnUp();
    EXPECT_EQ(item->CurrentState, State::Claim);
    // These three states offer nothing to press, unlike Claim, which stayed pressable above. The
    // other tests call OnQuestButtonClick directly and so do not pass through this lock.
    for (State s : {State::InActive, State::Finished, State::Active}) {
        item->SetState(s, true);
        EXPECT_FALSE(item->QuestButton->Interactable()) << static_cast<int>(s);
    }
}

// The marker lights for the settlement whose governor quest is done there, not while its button
// is selected nor for another settlement; a tap hides it.
TEST_F(GovernorPageTest, TheMarkerLightsWhileTheQuestCanBeClaimedThere) {
    engine::GameObject* go = engine::GameObject::Create("Marker");
    auto* marker = go->AddComponent<Quorvale::Quests::GovernorNotificationUI>();
    engine::GameObject* icon = engine::GameObject::Create("Icon");
    // The icon sits on its own object, so hiding it leaves the marker itself active and able to
    // update.
    marker->Icon = icon->AddComponent<engine::Image>();
    marker->Button = go->AddComponent<Quorvale::UI::UIButton>();
    auto& tab = Tab(here, 0);
    Quorvale::Quests::CreateGovernorQuest(tab.GetQuest(0), kWatch, Factions::Spanish, kHere);
    auto record = QuestManager::GetCurrentSettlementQuestData();

    marker->SetMenuData(here);
    EXPECT_FALSE(icon->activeSelf()) << "not done yet";
    record->OnQuestTasksComplete();
    // The update is called by hand instead of stepping frames, so each check sees the effect of
    // exactly one change.
    marker->OnUIUpdate();
    EXPECT_TRUE(icon->activeSelf());
    marker->Button->SetSelected(true);
    marker->OnUIUpdate();
    EXPECT_FALSE(icon->activeSelf()) << "its button is selected";
    // Deselected and updated first, so that what hides the icon next is the tap and not the
    // selection.
    marker->Button->SetSelected(false);
    marker->OnUIUpdate();
    marker->OnClick();
    EXPECT_FALSE(icon->activeSelf()) << "tapped";
    marker->SetMenuData(Settlement(kThere, "TestSettlementThere", {{kWatch}}));
    EXPECT_FALSE(icon->activeSelf()) << "another settlement";
    // The quest is still done and still owned here, but its current location is now the other
    // settlement, so there is nothing to claim here.
    record->LocationID = kThere;  // a delivery under way
    marker->SetMenuData(here);
    EXPECT_FALSE(icon->activeSelf());
}

#if SALTREIGN_CHEATS()
// The developer unlocks: the next quest of every tier, or every quest of every tier, stored in
// the shared progress and shown on the cards at once.
TEST_F(GovernorPageTest, TheDeveloperUnlocksAdvanceEveryTier) {
    // The count firstTier is what tier 0 must have claimed afterwards: 1 of its 3 quests, or all
    // 3. Tier 1 has a single quest, so both unlocks leave it at 1.
    struct Case {
        const char* name;
        void (SettlementQuestsUI::*cheat)();
        int firstTier;
        std::vector<State> states;
    };
    const Case cases[] = {
        {"the next quest",
         &SettlementQuestsUI::UnLockQuestCheat,
         1,
         {State::Finished, State::Available, State::InActive, State::Finished}},
        {"every quest",
         &SettlementQuestsUI::UnLockAllQuestCheat,
         3,
         {State::Finished, State::Finished, State::Finished, State::Finished}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SecurePlayerPrefs::DeleteKey("SettlementQuests_TestSettlementHere");
        RecordingPage* page = Page(here);
        (page->*c.cheat)();
        EXPECT_EQ(Tab(here, 0).GetClaimed(0), c.firstTier);
        EXPECT_EQ(Tab(here, 1).GetClaimed(1), 1);
        // Read from the same page without handing the menu over again, so the unlock itself must
        // have refreshed the cards.
        EXPECT_EQ(States(*page), c.states);
        engine::Object::Destroy(page->gameObject());
        engine.Step(1);
    }
}
#endif

}  // namespace
}  // namespace governor_page_test
