// The quest screens: categories, objective rows, the quest log, the givers and their stamps.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/MenuSaveData.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/hub/api/ShopData.h"
#include "game/hub/api/ShopUpgrade.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/QuestLogOrderedUI.h"
#include "game/quests/QuestLogUI.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/factions/NationsManager.h"
#include "game/quests/givers/ActiveQuests.h"
#include "game/quests/givers/ContractStamps.h"
#include "game/quests/givers/QuestGiver.h"
#include "game/quests/governor/SettlementKillQuest.h"
#include "game/quests/story/StoryQuestAcceptUI.h"
#include "game/quests/ui/ActiveTreasureQuestsCount.h"
#include "game/quests/ui/QuestCategoryData.h"
#include "game/quests/ui/QuestObjectiveUI.h"
#include "game/quests/ui/QuestObjectiveUIZarn.h"
#include "tests/game/quests/QuestsFixture.h"

namespace quests_test::quest_screens_test {
namespace {

using Quorvale::Hub::BuildingProgress;
using Quorvale::Quests::DailyQuestPage;
using Quorvale::Quests::QuestGiver;
using Quorvale::UI::QuestLogUI;

// The test clocks hold raw tick counts, so time is moved by adding multiples of this: 24 * kHour
// is a day, kHour / 2 is thirty minutes.
constexpr std::int64_t kHour = engine::TimeSpan::TicksPerHour;

// A record whose turn-in button shows and whose completion the test decides.
class TurnInRecord : public QuestData {
public:
    // Read anew on each query, so a test can flip it after a row has been built on the record. The
    // row shows the change once UpdateQuest runs.
    bool complete = false;
    bool ShowClaimButton() const override { return true; }
    // The location plays no part in the answer. The leading :: is needed because the record's own
    // LocationID member hides the enum's name inside the class.
    bool IsQuestComplete(::LocationID) const override { return complete; }
};

// A custom record with an icon of its own, or none.
class IconRecord : public QuestData {
public:
    IconRecord() { QuestType = ::QuestType::Custom; }
    // Null stands for a record without an icon. It is shared so that the test can compare the very
    // sprite the row ends up with, not just a similar one.
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Sprite> ObjectiveIcon() const override { return icon; }
};

// Shared ground for these tests. SetUp puts a movable clock and a fresh back-key handler into
// global state before any screen is made, and TearDown takes them out again. The helpers build
// quest rows, board data and pages from templates. Quests, goods and saved numbers live in global
// managers, so within a test the order of steps matters: state first, then the screen that reads
// it.
class QuestScreensTest : public QuestsTest {
protected:
    void SetUp() override {
        QuestsTest::SetUp();
        // The handler is process-wide. Dropping it here keeps a registration made by an earlier
        // test from taking the back key in this one.
        EscapeHandler::SetUnSafeInstance(nullptr);
        now = engine::DateTime(2026, 12, 28, 10, 0, 0).Ticks();
        // The lambda reads the member at each call, so adding to `now` moves the time for
        // everything that uses this clock. `now` is set first, so no reader sees zero ticks.
        BuildingProgress::SetClock([this] { return now; });
        QuestManager::Initialise();
    }
    void TearDown() override {
        // The clock captured `this`. It must go before the fixture is destroyed, or a later call
        // would read a dead object.
        BuildingProgress::SetClock(nullptr);
        // The stamp test leaves a fixed offset of three hours behind; clearing it gives later
        // tests the ordinary local time again.
        engine::DateTime::SetFixedLocalOffset(std::nullopt);
        EscapeHandler::SetUnSafeInstance(nullptr);
        QuestsTest::TearDown();
    }

    // Makes a new row from the template on each call, so no sprite, colour or button state carries
    // over between cases. Returns null when the template yields no object.
    static QuestObjectiveUI* Row() {
        engine::GameObject* go =
            engine::Object::Instantiate(engine::Templates::Find("UI/QuestRow"));
        return go ? go->GetComponent<QuestObjectiveUI>() : nullptr;
    }

    // Builds a quest that is not handed to QuestManager, for tests that only look at how a row
    // displays it. The 100 is the reward amount a row prints as "x100"; the location is None, and
    // a test that needs a place sets it on the record afterwards.
    static std::shared_ptr<Quest> Plain(QuestType type, ItemType item, std::uint32_t amount,
                                        std::uint32_t current = 0) {
        return std::make_shared<Quest>(type, amount, Factions::Pirate, item, LocationID::None, 100,
                                       ItemType::None, 10, InventoryType::HubInventory, current);
    }

    // The harbour's quest board at `level`, as the board page gets it.
    std::shared_ptr<Quorvale::Hub::ShopData> Board(int level) {
        auto data = std::make_shared<Quorvale::Hub::ShopData>();
        // Each board carries the same save id, so two boards made in one test count as the same
        // building.
        data->_SaveId = "TestBoard";
        for (int i = 0; i < 5; ++i)
            data->ShopUpgrades.push_back(std::make_shared<Quorvale::Hub::ShopUpgrade>());
        // The add-on tells the pages where the board stands. It says the harbour here; tests for
        // other places replace the whole Addons list afterwards.
        auto addon = std::make_shared<Quorvale::Hub::SettlementAddon>();
        addon->Location = LocationID::Hub;
        data->Addons.push_back(addon);
        auto saved = std::make_shared<Quorvale::Hub::MenuSaveData>();
        saved->Level = level;
        // The level is not a field of the shop data. It reaches the pages through the building's
        // saved progress, which is looked up by this data object.
        BuildingProgress::Of(data).SetSaveData(saved);
        return data;
    }

    // The board page's contract page for `data`, active.
    QuestGiver* Giver(const std::shared_ptr<Quorvale::Hub::ShopData>& data) {
        engine::GameObject* page =
            engine::Object::Instantiate(engine::Templates::Find("Hub/QuestBoardPage"));
        auto* giver = page->GetComponentInChildren<QuestGiver>(true);
        // Pages are switched off one by one while their root is still to be activated; otherwise
        // activating the root would wake them before they have any data. The `true` makes the
        // search include inactive pages.
        for (auto* part : page->GetComponentsInChildren<Quorvale::Hub::PageBase>(true))
            part->gameObject()->SetActive(false);
        page->SetActive(true);
        // Data goes in before the page is switched on, since the page works out its offers, locks
        // and limit when it becomes active. Tests that change saved numbers later switch it off
        // and on again for the same reason.
        giver->SetMenuData(data);
        giver->gameObject()->SetActive(true);
        return giver;
    }

    // Counts the rows that are switched on. Empty places are skipped, and activeSelf looks at the
    // row's own switch, so a hidden parent does not change the count.
    static int Shown(const QuestGiver& giver) {
        int shown = 0;
        for (const auto& row : giver.QuestSlots) shown += row && row->gameObject()->activeSelf();
        return shown;
    }

    // The back key goes past a closed log to the next handler.
    static void ExpectAClosedLogTakesNoBackKey() {
        int other = 0;
        // Stands in for whatever lies behind the log. One press must reach it exactly once; if the
        // log were still registered and took the press, the count would stay 0.
        EscapeHandler::Instance()->Register(
            8, [&] { ++other; }, &other);
        EscapeHandler::Instance()->HandleEscapePress();
        EXPECT_EQ(other, 1) << "a closed log takes no back key";
        // The address of the counter is the key of the registration. It has to be removed here
        // because the lambda refers to a local that ends with this function.
        EscapeHandler::Instance()->UnRegister(8, &other);
    }

    std::int64_t now = 0;
    // As a member the engine exists before SetUp runs and outlives TearDown, so both may create or
    // drop engine objects.
    engine::EngineTestHarness engine{1.0f / 30.0f};
};

// Which records each category holds: exactly its own kind, and a governor's quest of any kind.
TEST_F(QuestScreensTest, EachCategoryHoldsExactlyItsKinds) {
    const QuestData plain;
    const StoryQuestData story;
    const MainStoryQuestData main;
    // Made without settlement data: the categories sort by the record's class, so nothing else has
    // to be filled in.
    const SettlementCollectQuestData governor(nullptr);
    const TurnInRecord derived;
    const MainQuestsCategoryData mainCategory;
    const SideQuestsCategoryData sideCategory;
    const ContractQuestCategory contracts;
    const GovernorQuestsCategoryData governors;
    const QuestCategoryData base;
    struct Case {
        const char* name;
        const QuestData* record;
        bool main, side, contract, governor;
    };
    // Two rows are easily misread: the story record belongs to the main category, and the
    // main-line record to the side category. A class merely derived from QuestData is no contract,
    // so the contract test is on the exact class, and a null record is refused by each category.
    const Case cases[] = {
        {"plain", &plain, false, false, true, false},
        {"story", &story, true, false, false, false},
        {"main line", &main, false, true, false, false},
        {"governor", &governor, false, false, false, true},
        {"derived from plain", &derived, false, false, false, false},
        {"none", nullptr, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mainCategory.SupportType(c.record), c.main) << c.name;
        EXPECT_EQ(sideCategory.SupportType(c.record), c.side) << c.name;
        EXPECT_EQ(contracts.SupportType(c.record), c.contract) << c.name;
        EXPECT_EQ(governors.SupportType(c.record), c.governor) << c.name;
        // The base category takes nothing, so a category that does not override SupportType stays
        // empty.
        EXPECT_FALSE(base.SupportType(c.record)) << c.name;
    }
}

// The count by kind: goods in the harbour for Collect, on the ship for Deliver, the record's
// progress otherwise, nothing for ReachLocation.
TEST_F(QuestScreensTest, ARowCountsByKind) {
    // The amounts differ per store so that a wrong source shows. Lumber to deliver must read 4/10
    // from the ship; counting the harbour would give 10/10 and a finished quest.
    Goods(InventoryType::HubInventory, ItemType::Lumber, 10);
    Goods(InventoryType::ShipInventory, ItemType::Lumber, 4);
    Goods(InventoryType::HubInventory, ItemType::Rum, 12);
    struct Case {
        QuestType type;
        ItemType item;
        std::uint32_t amount, current;
        const char* text;
        float fill;
        bool complete;
    };
    // The text keeps the real count while the bar stops at full: 12 rum of 10 reads "12/10" with a
    // fill of 1.0, not 1.2. The last case has progress 3 of 3 and still reads "0/3" and
    // unfinished, because a place to reach has no count.
    const Case cases[] = {
        {QuestType::Deliver, ItemType::Lumber, 10, 0, "4/10", 0.4f, false},
        {QuestType::Collect, ItemType::Rum, 10, 0, "12/10", 1.0f, true},
        {QuestType::Kill, ItemType::None, 5, 2, "2/5", 0.4f, false},
        {QuestType::ReachLocation, ItemType::None, 3, 3, "0/3", 0.0f, false},
    };
    for (const Case& c : cases) {
        QuestObjectiveUI* row = Row();
        ASSERT_NE(row, nullptr);
        row->SetQuest(Plain(c.type, c.item, c.amount, c.current), true, false, false, false,
                      LocationID::None);
        EXPECT_EQ(row->questProgressText->text(), c.text);
        EXPECT_NEAR(row->questProgressBar->fillAmount(), c.fill, 1e-4f);
        EXPECT_EQ(row->questProgressBar->color(),
                  c.complete ? row->questProgressCompleteColor : row->questProgressColor);
        EXPECT_EQ(row->questCompleteUI[0]->activeSelf(), c.complete) << "the claim of a done quest";
        EXPECT_EQ(row->rewardAmountText->text(), "x100");
    }
}

// An active custom quest shows its record's own icon and hides the place without one; an offer
// leaves the icon as the row had it.
TEST_F(QuestScreensTest, ACustomQuestsRowShowsItsOwnIconWhenItHasOne) {
    QuestObjectiveUI* row = Row();
    ASSERT_NE(row, nullptr);
    engine::Image* image = row->objectiveIcon.Get();
    auto own = std::make_shared<engine::Sprite>();
    auto record = std::make_shared<IconRecord>();
    record->icon = own;
    row->SetQuest(std::make_shared<Quest>(record), false, false, false, false, LocationID::None);
    EXPECT_EQ(image->sprite(), own);
    EXPECT_TRUE(image->gameObject()->activeSelf());

    // The same row is used again on purpose: the sprite of the first quest must be cleared, not
    // just left in place and hidden.
    row->SetQuest(std::make_shared<Quest>(std::make_shared<IconRecord>()), false, false, false,
                  false, LocationID::None);
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_FALSE(image->gameObject()->activeSelf()) << "none to show";

    // The step before hid the image and emptied it, so it gets a known sprite and is switched on
    // first. The offered record has an icon of its own, which makes a wrongly applied icon visible
    // as a change.
    auto before = std::make_shared<engine::Sprite>();
    image->SetSprite(before);
    image->gameObject()->SetActive(true);
    row->SetReceivableQuest(std::make_shared<Quest>(record), false, false);
    EXPECT_EQ(image->sprite(), before) << "an offer keeps what the row showed";
    EXPECT_TRUE(image->gameObject()->activeSelf());
}

// The turn-in button shows for records that ask for it and takes input once they are done;
// the camera button shows only for a place other than none and the harbour.
TEST_F(QuestScreensTest, TheTurnInWaitsForCompletionAndTheCameraButtonForAPlace) {
    auto record = std::make_shared<TurnInRecord>();
    record->_amount = 1;
    auto quest = std::make_shared<Quest>(record);
    QuestObjectiveUI* row = Row();
    row->SetQuest(quest, false, false, false, false, LocationID::None);
    EXPECT_TRUE(row->TurnInButton->gameObject()->activeSelf());
    EXPECT_FALSE(row->TurnInButton->Interactable());
    // Changing the record alone does not touch the button; the row asks the record again in
    // UpdateQuest. Until then the button is visible but takes no input.
    record->complete = true;
    row->UpdateQuest();
    EXPECT_TRUE(row->TurnInButton->Interactable());

    // The cast value is simply a place that is neither None nor the harbour. All three cases go
    // through one row, so the button has to be hidden and shown again rather than set once.
    for (auto [location, shown] :
         {std::pair{LocationID::None, false}, std::pair{LocationID::Hub, false},
          std::pair{static_cast<LocationID>(5), true}}) {
        auto place = Plain(QuestType::ReachLocation, ItemType::None, 0);
        place->QuestData->LocationID = location;
        row->SetQuest(place, false, false, false, false, LocationID::None);
        EXPECT_EQ(row->questObjectiveButton->gameObject()->activeSelf(), shown)
            << static_cast<int>(location);
    }
}

// Claims through a row count the period's contracts, except daily quests and the governor's.
TEST_F(QuestScreensTest, OnlyPlainContractsCountAgainstTheCap) {
    // Makes a finished quest, claims it through a row and returns the saved count. The count runs
    // on from call to call, so the order below matters: the two exempt kinds come first and must
    // leave it at 0, then the contract raises it to 1.
    const auto claim = [&](bool daily, bool governor) {
        std::shared_ptr<Quest> quest;
        if (governor) {
            // Setting the governor's quest adds it to the manager's list. It is picked up from the
            // end, so nothing may be added in between.
            QuestManager::SetCurrentSettlementQuest(std::make_shared<SettlementKillQuestData>());
            quest = QuestManager::Quests.back();
        } else {
            quest = QuestManager::CreateQuest(QuestType::Kill, Factions::Pirate, 1, 50,
                                              ItemType::None, 5);
        }
        EXPECT_TRUE(quest);
        quest->QuestData->Daily = daily;
        // Both created quests ask for 1, so this completes them and makes the claim possible.
        quest->QuestData->SetCurrentAmount(1);
        QuestObjectiveUI* row = Row();
        row->SetQuest(quest, true, false, false, false, LocationID::None);
        row->Claim();
        // Clears the governor's quest before the next claim, so that one case cannot affect the
        // next. For the other kinds it is already null.
        QuestManager::SetCurrentSettlementQuest(nullptr);
        EXPECT_FALSE(row->gameObject()->activeSelf());
        return SecurePlayerPrefs::GetInt("DailyContractQuestsFinished", 0);
    };
    EXPECT_EQ(claim(true, false), 0) << "daily";
    EXPECT_EQ(claim(false, true), 0) << "governor";
    EXPECT_EQ(claim(false, false), 1) << "a contract";
    // Claiming takes the quest out of the manager's list; after three claims none may be left.
    EXPECT_TRUE(QuestManager::Quests.empty());
}

// The wait of the stand-alone card: hours, minutes and seconds; and the time the game was
// closed is taken off as a whole, across midnight and the year's end.
TEST_F(QuestScreensTest, TheCardsWaitReadsAsAClockAndCountsTheWholeTimeAway) {
    engine::GameObject* go = engine::GameObject::Create("Card");
    auto* card = go->AddComponent<QuestObjectiveUIZarn>();
    // Fractions of a second are cut, not rounded: 3725.9 is one hour (3600), two minutes (120) and
    // 5.9 seconds, shown as 01:02:05. 40000 is 11 * 3600 + 6 * 60 + 40, so 11:06:40.
    for (auto [seconds, text] : {std::pair{3725.9f, "01:02:05"}, std::pair{40000.0f, "11:06:40"},
                                 std::pair{59.0f, "00:00:59"}}) {
        card->waitTimeForNextQuest = seconds;
        EXPECT_EQ(card->GetTime(), text);
    }
    std::int64_t clock = engine::DateTime(2026, 12, 31, 23, 59, 0).Ticks();
    // The card takes its time from this replaceable clock. The variable is captured by reference,
    // so adding to it below plays the time the game was closed.
    QuestObjectiveUIZarn::Clock = [&] { return clock; };
    card->waitTimeForNextQuest = 7200;
    card->SaveQuestTimers(0);
    clock += kHour / 2;  // into the new year
    // Zeroed so that the result can only come from the saved timer. SetQuestTimers and
    // CheckDailyTimers then run in that order to bring it back and take off the time away: 7200 -
    // 1800 = 5400 seconds. The clock passes from 23:59 on 31 December to 00:29 on 1 January, so
    // comparing days or clock times alone would go wrong.
    card->waitTimeForNextQuest = 0;
    card->SetQuestTimers(0);
    card->CheckDailyTimers(0);
    EXPECT_NEAR(card->waitTimeForNextQuest, 5400.0f, 0.01f);
}

// The log: the no-quests line, the level line one higher than stored, a header folded by a
// second tap, and the back key closing it only while it is open.
TEST_F(QuestScreensTest, TheLogShowsItsLinesFoldsHeadersAndClosesOnTheBackKey) {
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("English"));
    SetLevel(4);
    // The stored target is 5 and the player stands at 4, so the target is still open. The line
    // prints 5 + 1, hence "Reach level 6" below.
    QuestManager::CreateMainQuest(QuestType::ReachLevel, 5, LocationID::None, 0, ItemType::None, 0,
                                  InventoryType::HubInventory, MainQuestID::LevelUp);
    engine::GameObject* root =
        engine::Object::Instantiate(engine::Templates::Find("UI/NotificationLog"));
    auto* log = root->GetComponent<QuestLogUI>();
    // Positions in this list are used as fixed indices by the log and by the tests. The enum names
    // cross over here: the story's position carries MainQuests, the main line's carries
    // SideQuests.
    ASSERT_EQ(log->categoryGroups.size(), 5u);
    EXPECT_EQ(log->categoryGroups[QuestLogUI::kStoryCategory].CategoryType,
              QuestCategoryType::MainQuests);
    EXPECT_EQ(log->categoryGroups[QuestLogUI::kMainCategory].CategoryType,
              QuestCategoryType::SideQuests);
    // A frame passes before the first toggle so that the new objects can start up, and another
    // after it so that the headers are laid out before their positions are read.
    engine.Step();
    log->ToggleQuestLog();
    engine.Step();
    // The headers stand one below the other.
    const auto y = [&](std::size_t i) {
        return dynamic_cast<engine::RectTransform*>(log->categoryGroups[i].CategoryUI->transform())
            ->anchoredPosition()
            .y;
    };
    // Upwards is positive, so a lower header has the smaller y. Each must lie more than 60 units
    // below the one before it, or the headers would overlap.
    for (std::size_t i = 1; i < log->categoryGroups.size(); ++i) EXPECT_LT(y(i), y(i - 1) - 60);
    // The main quest created above does not count here: the line about having no quests stays
    // until a contract arrives and UpdateQuests has run.
    EXPECT_TRUE(log->NoQuestsText->activeSelf());
    EXPECT_EQ(log->ReachLevelMainQuestText->text(), "Reach level 6");
    EXPECT_TRUE(log->ReachLevelMainQuestText->gameObject()->activeSelf());

    auto contract =
        QuestManager::CreateQuest(QuestType::Kill, Factions::Pirate, 3, 50, ItemType::None, 5);
    log->UpdateQuests();
    EXPECT_FALSE(log->NoQuestsText->activeSelf());
    QuestLogQuestCategory* contracts = log->categoryGroups[2].CategoryUI.Get();
    EXPECT_EQ(contracts->TotalQuestCount->text(), "1");
    EXPECT_FALSE(log->categoryGroups[1].CategoryUI->TotalQuestCountObj->activeSelf());
    contracts->ToggleClicked();
    EXPECT_TRUE(log->questsUI[0]->gameObject()->activeSelf());
    // Rows are not owned by one header. Opening a category moves them under that header's own
    // parent, so the parent tells which category is showing.
    EXPECT_EQ(log->questsUI[0]->transform()->parent(), contracts->QuestsParentTransform.Get());
    contracts->ToggleClicked();
    EXPECT_FALSE(log->questsUI[0]->gameObject()->activeSelf()) << "a second tap folds it";
    // -1 means that no category is open; any other value is a position in categoryGroups.
    EXPECT_EQ(log->currentCategory, -1);

    EscapeHandler::Instance()->HandleEscapePress();
    EXPECT_FALSE(log->GetToggle());
    EXPECT_FALSE(log->Panel->activeSelf());
    // Opens and closes the log once more, this time without the back key. Either way of closing
    // has to give up the registration, which the helper then checks.
    log->ToggleQuestLog();
    log->ToggleQuestLog();
    ExpectAClosedLogTakesNoBackKey();

    // Level 5 meets the stored target, so the line stops naming a level. It changes when
    // UpdateMainQuest is called, not when the level does.
    SetLevel(5);
    log->UpdateMainQuest();
    EXPECT_EQ(log->ReachLevelMainQuestText->text(), "Next main quest");
}

// The ordered log sorts its rows once into the nation's and the treasure's sections, shows the
// same level line and takes the back key only while open.
TEST_F(QuestScreensTest, TheOrderedLogSortsItsRowsIntoSections) {
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("English"));
    SetLevel(4);
    QuestManager::CreateMainQuest(QuestType::ReachLevel, 5, LocationID::None, 0, ItemType::None, 0,
                                  InventoryType::HubInventory, MainQuestID::LevelUp);
    QuestManager::CreateQuest(QuestType::Kill, Factions::Pirate, 3, 50, ItemType::None, 5);
    QuestManager::CreateQuest(std::make_shared<Quest>(
        QuestType::ReachLocation, 1, Factions::None, ItemType::None, LocationID::Treasure_Treasure,
        100, ItemType::None, 10, InventoryType::HubInventory, 0));
    engine::GameObject* root = engine::GameObject::Create("OrderedLog");
    // The root stays inactive while the component is added and its references are filled in.
    // Started earlier, the log would find no prefab and no sections to sort into.
    root->SetActive(false);
    auto* log = root->AddComponent<Quorvale::UI::QuestLogOrderedUI>();
    log->QuestUIPrefab = engine::Templates::Find("UI/QuestRow");
    const auto section = [root](const char* name) {
        return engine::GameObject::Create(name, root->transform())->transform();
    };
    log->SpawnQuestParentRect = section("Spawn");
    log->MainQuestContent = section("Main");
    log->FactionQuestContent = section("Nations");
    log->StoryQuestContent = section("Story");
    log->TresureQuestContent = section("Treasure");
    log->QuestLogTween = engine::GameObject::Create("Panel", root->transform());
    // The panel begins hidden, which matches a closed log; the toggle below has to show it.
    log->QuestLogTween->SetActive(false);
    log->ReachLevelMainQuestText =
        engine::GameObject::Create("Level", root->transform())->AddComponent<engine::Text>();
    root->SetActive(true);
    // The rows are made and sorted during these frames, so the lists cannot be checked sooner.
    engine.Step(2);

    // Three quests were created and each must land in one section only. The place
    // Treasure_Treasure sends the second to the treasure section and the pirate faction sends the
    // first to the nations.
    ASSERT_EQ(log->factionQuests.size(), 1u);
    EXPECT_EQ(log->factionQuests[0]->transform()->parent(), log->FactionQuestContent.Get());
    EXPECT_EQ(log->factionQuests[0]->quest->QuestData->FactionType, Factions::Pirate);
    ASSERT_EQ(log->TresureQuests.size(), 1u);
    EXPECT_EQ(log->TresureQuests[0]->transform()->parent(), log->TresureQuestContent.Get());
    EXPECT_EQ(log->mainQuests.size(), 1u) << "the main row only";
    EXPECT_TRUE(log->storyQuests.empty());
    EXPECT_EQ(log->ReachLevelMainQuestText->text(), "Reach level 6");

    log->ToggleQuestLog();
    EXPECT_TRUE(log->QuestLogTween->activeSelf());
    EscapeHandler::Instance()->HandleEscapePress();
    EXPECT_FALSE(log->toggle);
    EXPECT_FALSE(log->QuestLogTween->activeSelf());
    ExpectAClosedLogTakesNoBackKey();
    engine::Object::DestroyImmediate(root);
}

// The contract board: the first visit resets the count and stamps the period; the harbour's
// level opens its places and locks the rest; the cap shows the limit at once.
TEST_F(QuestScreensTest, TheHarboursBoardOpensPlacesByLevelAndKeepsItsCap) {
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("English"));
    // A leftover count without a stored stamp: the page must treat this as a new period and
    // overwrite the 7. The default of -1 in the check below tells a stored 0 from a missing entry.
    SecurePlayerPrefs::SetInt("DailyContractQuestsFinished", 7);
    QuestGiver* giver = Giver(Board(1));
    EXPECT_EQ(SecurePlayerPrefs::GetInt("DailyContractQuestsFinished", -1), 0) << "first visit";
    EXPECT_FALSE(SecurePlayerPrefs::GetString(QuestGiver::kRefreshKey, "").empty());
    EXPECT_FALSE(giver->QuestLimitMessage->activeSelf());
    EXPECT_EQ(Shown(*giver), 3) << "level 1 opens three places";
    // The position doubles as the tier on the label: position 3, the fourth place, reads "Tier 3".
    // Positions 0 to 2 are open at level 1, which is why position 2 has no lock object.
    for (int place : {3, 4, 5}) {
        engine::GameObject* lock = giver->LockedQuests[static_cast<std::size_t>(place)].Get();
        ASSERT_NE(lock, nullptr) << place;
        EXPECT_TRUE(lock->activeSelf());
        EXPECT_EQ(
            lock->transform()->Find("Level")->gameObject()->GetComponent<engine::Text>()->text(),
            "Tier " + std::to_string(place));
    }
    EXPECT_FALSE(giver->LockedQuests[2]);

    // 19 finished this period: taking one more reaches the cap of 20.
    SecurePlayerPrefs::SetInt("DailyContractQuestsFinished", 19);
    // Switching the page off and on makes it read the saved count again. The clock has not moved,
    // so the 19 must survive, and being under the cap it shows no message.
    giver->gameObject()->SetActive(false);
    giver->gameObject()->SetActive(true);
    EXPECT_FALSE(giver->QuestLimitMessage->activeSelf());
    QuestObjectiveUI* row = giver->QuestSlots[0].Get();
    // Accepting is enough: the quest is neither finished nor claimed, yet the page swaps its
    // offers for the limit message without being opened again.
    row->AcceptQuest();
    EXPECT_EQ(QuestManager::Quests.size(), 1u);
    EXPECT_TRUE(giver->QuestLimitMessage->activeSelf());
    EXPECT_FALSE(giver->questHolder->gameObject()->activeSelf());
    // Only the wording is checked, as the remaining time follows it in the same text.
    EXPECT_NE(giver->TimeDisplay->text().find("New quest in"), std::string::npos);

    // A day later the period is over.
    now += 24 * kHour;
    // Reopening is what notices that the period has ended; the count then goes from 19 back to 0
    // and the offers return.
    giver->gameObject()->SetActive(false);
    giver->gameObject()->SetActive(true);
    EXPECT_FALSE(giver->QuestLimitMessage->activeSelf());
    EXPECT_EQ(SecurePlayerPrefs::GetInt("DailyContractQuestsFinished", -1), 0);
}

// A settlement's offers follow the affinity (halves to even); the harbour's follow its level.
TEST_F(QuestScreensTest, ASettlementOffersByAffinity) {
    // Six places are scaled by the affinity. 0.75 gives 4.5 and 0.25 gives 1.5; halves go to the
    // even neighbour, so 4 and 2. Rounding halves up would give 5 for the first.
    for (auto [affinity, offers] : {std::pair{0.75f, 4}, std::pair{0.5f, 3}, std::pair{0.25f, 2},
                                    std::pair{1.0f, 6}, std::pair{0.0f, 0}}) {
        EXPECT_EQ(QuestGiver::OffersFor(affinity), offers) << affinity;
    }
    auto settlement = Board(0);
    auto addon = std::make_shared<Quorvale::Hub::SettlementAddon>();
    addon->Location = static_cast<LocationID>(5);
    addon->Faction = Factions::Spanish;
    // Replaces the harbour add-on that Board put in, so the page sees a settlement and the level
    // of 0 no longer decides the offers.
    settlement->Addons = {addon};
    // The two nations get different values so that the source shows: four offers can come from the
    // Spanish affinity, while the British one would give none.
    Quorvale::Quests::NationsManager::SetAffinity(Factions::Spanish, 0.75f);
    Quorvale::Quests::NationsManager::SetAffinity(Factions::British, 0.0f);
    QuestGiver* giver = Giver(settlement);
    EXPECT_EQ(Shown(*giver), 4);
    for (const auto& lock : giver->LockedQuests) EXPECT_FALSE(lock) << "no tiers away from home";
}

// The active page lists the quests that end at its settlement; the harbour's also those that
// end nowhere.
TEST_F(QuestScreensTest, TheActivePageListsTheQuestsThatEndThere) {
    const auto at = [](LocationID location) {
        auto quest =
            std::make_shared<Quest>(QuestType::Kill, 2, Factions::Pirate, ItemType::None, location,
                                    100, ItemType::None, 10, InventoryType::HubInventory, 0);
        return QuestManager::CreateQuest(quest);
    };
    // One quest per kind of end. Havanna's page then shows 1, the harbour's shows 2 (its own and
    // the one ending nowhere), and a place no quest names shows 0.
    at(LocationID::Settlement_Havanna);
    at(LocationID::Hub);
    at(LocationID::None);
    struct Case {
        LocationID page;
        int shown;
    };
    for (const Case c : {Case{LocationID::Settlement_Havanna, 1}, Case{LocationID::Hub, 2},
                         Case{static_cast<LocationID>(5), 0}}) {
        auto data = Board(0);
        auto addon = std::make_shared<Quorvale::Hub::SettlementAddon>();
        addon->Location = c.page;
        data->Addons = {addon};
        engine::GameObject* page =
            engine::Object::Instantiate(engine::Templates::Find("Settlement/QuestBoardPage"));
        auto* active = page->GetComponentInChildren<Quorvale::Quests::ActiveQuests>(true);
        ASSERT_NE(active, nullptr);
        page->SetActive(true);
        active->gameObject()->SetActive(true);
        // Unlike the givers' pages, this one is already active when it gets its data, so
        // SetMenuData itself has to bring the rows up to date.
        active->SetMenuData(data);
        int shown = 0;
        for (const auto& row : active->QuestSlots) shown += row && row->gameObject()->activeSelf();
        EXPECT_EQ(shown, c.shown) << static_cast<int>(c.page);
        engine::Object::DestroyImmediate(page);
    }
}

// The treasure maps' badge counts the open maps when it is made, and hides with none.
TEST_F(QuestScreensTest, TheTreasureBadgeCountsTheOpenMaps) {
    for (const std::size_t open : {std::size_t{0}, std::size_t{2}}) {
        // The maps are set before the badge exists, because it counts when it is made and is not
        // told of later changes here.
        Account::Instance()->ActiveTreasureMaps.SetProperty(
            Account::TreasureList(open, TreasureID::Treasure_1));
        engine::GameObject* badge = engine::GameObject::Create("Badge");
        badge->SetActive(false);
        auto* text = badge->AddComponent<engine::Text>();
        // A marker text. With no open maps the badge hides and leaves the "-" untouched, so a
        // written "0" would fail.
        text->SetText("-");
        auto* count = badge->AddComponent<ActiveTreasureQuestsCount>();
        // The badge is its own notification object: it switches itself off when there is nothing
        // to count, right after the test switches it on.
        count->NotificationObject = badge;
        count->TreasureQuestsText = text;
        badge->SetActive(true);
        EXPECT_EQ(badge->activeSelf(), open > 0) << open;
        EXPECT_EQ(text->text(), open > 0 ? "2" : "-") << open;
        engine::Object::DestroyImmediate(badge);
    }
}

// A stamp passes a day after it was written, whatever the device's zone.
TEST_F(QuestScreensTest, AStampPassesADayLaterInEveryZone) {
    // The time runs on from one zone to the next and is not set back, so each round writes its own
    // stamp before testing it.
    for (int hours : {0, -5, 3}) {
        engine::DateTime::SetFixedLocalOffset(engine::TimeSpan::FromHours(hours));
        ContractStamps::Write("TestStamp");
        EXPECT_FALSE(ContractStamps::HasPassed("TestStamp")) << hours;
        // One second short of a day is still waiting, and one second later, at exactly 24 hours,
        // the stamp has passed: the limit itself belongs to the passed side.
        now += 24 * kHour - engine::TimeSpan::TicksPerSecond;
        EXPECT_FALSE(ContractStamps::HasPassed("TestStamp")) << hours;
        now += engine::TimeSpan::TicksPerSecond;
        EXPECT_TRUE(ContractStamps::HasPassed("TestStamp")) << hours;
    }
    // A stamp that was never written counts as passed, which is what lets a first visit start a
    // new period.
    EXPECT_TRUE(ContractStamps::HasPassed("NoSuchStamp"));
    SecurePlayerPrefs::SetString("TestStamp", "12/28/2026 10:00:00");
    EXPECT_TRUE(ContractStamps::HasPassed("TestStamp")) << "unreadable counts as passed";
}

// A daily place waits a day after its quest was taken, then offers again.
TEST_F(QuestScreensTest, ADailyPlaceWaitsADay) {
    engine::GameObject* page =
        engine::Object::Instantiate(engine::Templates::Find("Hub/QuestBoardPage"));
    auto* daily = page->GetComponentInChildren<DailyQuestPage>(true);
    // Same order as in Giver: all pages off, root on, data in, then the wanted page on.
    for (auto* part : page->GetComponentsInChildren<Quorvale::Hub::PageBase>(true))
        part->gameObject()->SetActive(false);
    page->SetActive(true);
    daily->SetMenuData(Board(4));
    daily->gameObject()->SetActive(true);
    QuestObjectiveUI* row = daily->QuestSlots[0].Get();
    ASSERT_TRUE(row && row->quest);
    EXPECT_TRUE(row->quest->QuestData->Daily);
    EXPECT_FALSE(row->questWaitTimer->activeSelf());
    // Taking the quest starts the wait at once. It leaves the contract count at 0, since daily
    // quests do not use up the cap.
    row->AcceptQuest();
    EXPECT_TRUE(row->questWaitTimer->activeSelf()) << "the place waits";
    EXPECT_EQ(SecurePlayerPrefs::GetInt("DailyContractQuestsFinished", 0), 0);
    now += 24 * kHour;
    // New board data with the same save id, then the page is switched off and on so that it judges
    // the wait again, now exactly a day later.
    daily->SetMenuData(Board(4));
    daily->gameObject()->SetActive(false);
    daily->gameObject()->SetActive(true);
    EXPECT_FALSE(row->questWaitTimer->activeSelf()) << "offers again";
}

// The story's header (position 0) opens the detail window on the story's accept panel while
// the story quest waits for acceptance; asked again, the window closes.
TEST_F(QuestScreensTest, TheStorysHeaderShowsItsAcceptPanelUntilAccepted) {
    SetLevel(6);
    // Offers the story quest for the level just set, so the level has to come first.
    QuestManager::CheckStoryQuest();
    ASSERT_TRUE(QuestManager::StoryQuest);
    engine::GameObject* root =
        engine::Object::Instantiate(engine::Templates::Find("UI/NotificationLog"));
    auto* log = root->GetComponent<QuestLogUI>();
    engine.Step();
    log->ToggleQuestLog();
    log->categoryGroups[QuestLogUI::kStoryCategory].CategoryUI->ToggleClicked();
    ASSERT_TRUE(log->logWindow->CurrentContent);
    EXPECT_NE(log->logWindow->CurrentContent->GetComponent<StoryQuestAcceptUI>(), nullptr);
    EXPECT_EQ(log->logWindow->Title->text(), "Main Quest");
    // No frame passes between the two taps, so closing must empty CurrentContent at once and not
    // wait for the next step.
    log->categoryGroups[QuestLogUI::kStoryCategory].CategoryUI->ToggleClicked();
    EXPECT_FALSE(log->logWindow->CurrentContent) << "the same frame again closes";
    // Once accepted, the header shows no panel.
    engine::PlayerPrefs::SetInt("AcceptedStoryQuest", 1);
    // The window was closed by the tap before, so this one would open the panel again if the
    // accepted flag did not hold it back.
    log->categoryGroups[QuestLogUI::kStoryCategory].CategoryUI->ToggleClicked();
    EXPECT_FALSE(log->logWindow->CurrentContent);
}

}  // namespace
}  // namespace quests_test::quest_screens_test
