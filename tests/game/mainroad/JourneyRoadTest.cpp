// A new captain's first session, played in the window from an empty data folder with touches,
// keys and waits alone: the title screen and NEW GAME, the story's word before the first battle,
// that battle won on the keys and left through its end screen's MAP; on the world map the ship
// sails to a roaming ship, whose encounter dialog leads into a second battle won by broadsides,
// and the victory's PORT leads into the harbour; there the captain is shown round, buys and sells
// at the market, fits a piece of equipment and sees its figure, takes a contract at the quest
// board and claims it; then the game is quit and started again, and CONTINUE goes back to the
// harbour with everything as it was left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/prefabs/UI/Equipment.h"
#include "content/scenes/Battle.h"
#include "content/scenes/Hub.h"
#include "content/scenes/MissionMapScenes.h"
#include "content/scenes/MissionMapView.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/items/equipment/EquipmentData.h"
#include "game/items/equipment/fitting/EquipmentManager.h"
#include "game/items/equipment/fitting/PartScroll.h"
#include "game/missions/battle/GameManager.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/missions/kinds/StoryMission.h"
#include "game/presentation/text/DialogueText.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/quests/QuestManager.h"
#include "game/quests/givers/QuestGiver.h"
#include "game/ships/control/Player.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "platform/common/Dispatcher.h"
#include "tests/game/mainroad/RoadBroadsides.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadMap.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/RoadTitle.h"

namespace journey_road_test {
namespace {

using content::MissionMapView;
using mainroad::Pressable;
using road::Finger;

// The run's seed. The harbour's board draws its contracts from the run's random numbers, and
// one board in about twelve offers a contract to sink a ship for gold; a change to what the run
// draws before the harbour may ask for another seed (the failure lists the offers).
constexpr unsigned kSeed = 23;

class JourneyRoadTest : public ::testing::Test {
protected:
    JourneyRoadTest() { Launch(); }
    ~JourneyRoadTest() override {
        engine::Input::SetSource(nullptr);
        engine.Reset();
        mainroad::TearDownRun();
        engine::Application::SetBatchMode(true);
        platform::MainLoopDispatcher::SharedLoop()->UseFrameClock(false);
    }

    // The game started in a window a person plays in, over the journey's data folder.
    void Launch() {
        // The services' delayed answers (an advert's end among them) come on the frame clock,
        // as in a reproducible run of the game.
        platform::MainLoopDispatcher::SharedLoop()->UseFrameClock(true);
        mainroad::PrepareRun(dataDir.path(), kSeed);
        engine::Screen::SetResolution(1280, 720);
        engine::Application::SetBatchMode(false);
        engine::SceneManager::LoadScene("Boot");
    }

    // The window closed, as its close button does it, and the game started again.
    void QuitAndLaunch() {
        engine::Application::Quit();
        engine.Step();
        engine::Input::SetSource(nullptr);
        engine.Reset();
        mainroad::TearDownRun();
        Launch();
    }

    // The text the control `name` shows: its own or its first child's ("<none>" when it is not
    // shown or shows no text).
    static std::string TextOf(const std::string& name) {
        engine::RectTransform* rect = Finger::Shown(name);
        const auto* text =
            rect ? rect->gameObject()->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    }

    // The text of the shown object `name` under the shown object `parent`.
    static std::string TextOf(const std::string& parent, const std::string& name) {
        engine::RectTransform* rect = Finger::Shown(parent);
        for (engine::Text* text : rect ? rect->gameObject()->GetComponentsInChildren<engine::Text>()
                                       : std::vector<engine::Text*>()) {
            if (text->gameObject()->name() == name) return text->text();
        }
        return "<none>";
    }

    // Steps until the control `name` takes a press, then presses it.
    ::testing::AssertionResult Press(const char* name, int frames = 30 * 5) {
        if (!engine.StepUntil([name] { return Finger::Blocked(name).empty(); }, frames))
            return ::testing::AssertionFailure() << name << ": " << Finger::Blocked(name);
        finger.Tap(name);
        engine.Step();
        return ::testing::AssertionSuccess();
    }

    bool Until(const char* name, int frames) {
        return engine.StepUntil([name] { return Finger::Shown(name) != nullptr; }, frames);
    }

    // The first visit's explanation pages of a place, closed by touch when they come.
    void CloseExplanations() {
        if (Until("TutorialPage", 30 * 3)) {
            EXPECT_TRUE(Press("TutorialClose"));
        }
    }

    // The texts on the screen, for a failure's message.
    static std::string OnScreen() {
        std::string shown;
        for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>()) {
            if (text->gameObject()->activeInHierarchy() && !text->text().empty())
                shown += text->gameObject()->name() + "=\"" + text->text() + "\" ";
        }
        return "on the screen: " + shown;
    }

    // A touch on the middle of `rect`.
    void TouchAt(engine::RectTransform& rect) {
        finger.TapAt(Finger::ScreenRect(rect).center());
        engine.Step();
    }

    // Steps until `done`, closing the offers that come over the screen as a player does; whether
    // `done` came within ten seconds.
    template <class Done>
    bool PastTheOffers(Done&& done) {
        return engine.StepUntil(
            [this, &done] {
                if (Finger::Shown("OfferClose") && Finger::Blocked("OfferClose").empty()) {
                    EXPECT_NE(TextOf("OfferBuy"), "<none>") << "an offer shows what it sells";
                    finger.Tap("OfferClose");
                }
                return done();
            },
            30 * 10);
    }

    static bool MapLoaded() {
        return MissionMap::MissionMap::Instance() &&
               engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder);
    }

    // BATTLE in the encounter dialog, and the battle won by broadsides: sunk, looted, the
    // victory's rewards claimed; true once the end screen offers its ways on.
    ::testing::AssertionResult WinFromTheDialog() {
        const int previous = GameManager::BattleNumber();
        if (auto pressed = Press(MissionMapView::kBattleButton, 30); !pressed) return pressed;
        if (!mainroad::NextBattleAfloat(engine, previous))
            return ::testing::AssertionFailure() << "no battle";
        Player* player = PlayersShip();
        if (!player) return ::testing::AssertionFailure() << "no player's ship";
        Health* health = player->health();
        const bool sunk = road::SinkByBroadsides(finger, engine, player, [health] {
            return health->IsAlive() ? mainroad::Afloat() : std::vector<Enemy*>();
        });
        if (!sunk || !health->IsAlive())
            return ::testing::AssertionFailure() << "the battle is lost: " << OnScreen();
        if (!finger.UntilPastTheLoot("MissionComplete", 30 * 15))
            return ::testing::AssertionFailure() << "no victory: " << OnScreen();
        // An offer may come over the end screen after a won battle: the player closes it.
        if (!PastTheOffers([] { return Finger::Blocked("NormalClaim").empty(); }))
            return ::testing::AssertionFailure() << Finger::Blocked("NormalClaim");
        finger.Tap("NormalClaim");
        if (!Until("NavButtons", 30 * 15)) return ::testing::AssertionFailure() << OnScreen();
        return ::testing::AssertionSuccess();
    }

    Player* PlayersShip() {
        engine::GameObject* ship = engine::GameObject::FindWithTag("Player");
        return ship ? ship->GetComponent<Player>() : nullptr;
    }

    engine::TempFolder dataDir{"journeyroad"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::ScriptedInput script;
    Finger finger{script, engine};
};

TEST_F(JourneyRoadTest, ANewCaptainsFirstSessionByTouchKeysAndWaitsAlone) {
    engine::LogCapture log;

    // The title screen: nothing to continue yet.
    ASSERT_TRUE(engine.StepUntil([] { return Pressable("NewGameButton"); }, 30 * 60))
        << "no title screen: " << Finger::Blocked("NewGameButton");
    EXPECT_TRUE(Finger::Shown("GameTitle"));
    EXPECT_EQ(TextOf("NewGameButton"), "NEW GAME");
    EXPECT_EQ(TextOf("ContinueButton"), "CONTINUE");
    EXPECT_FALSE(Pressable("ContinueButton")) << "a new captain has nothing to continue";
    ASSERT_TRUE(Press("NewGameButton"));

    // The first story battle, and the story's word before it.
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded("StoryBattle") &&
                   engine::Object::FindObjectOfType<StoryMission>() && !mainroad::Afloat().empty();
        },
        30 * 30))
        << "NEW GAME starts the first story battle";
    ASSERT_TRUE(Until("NarrativePage", 30 * 3));
    EXPECT_EQ(TextOf("NarrativePage"),
              engine::LocalizationManager::GetTranslation("Story/FirstBattle Narrative"));
    ASSERT_TRUE(Press("NarrativeContinue"));
    EXPECT_FALSE(Finger::Shown("NarrativePage"));
    EXPECT_EQ(TextOf("Quit"), "Abandon battle");
    for (const char* control : {"Fire", "Sail1", "Sail2"})
        EXPECT_TRUE(Finger::Shown(control)) << control;

    // Won on the keys: the targets, then the ambush that follows them; the way out then reads
    // "Leave area" and leads to the end screen.
    Player* player = PlayersShip();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(road::FightToTheEnd(
        engine, [] { return TextOf("Quit") == "Leave area"; },
        [&](const std::function<std::vector<Enemy*>()>& ships) {
            return road::SinkByKeys(script, engine, player, ships, 60.0f);
        }))
        << road::InTheFight().size() << " ships in the fight, the way out reads " << TextOf("Quit");
    ASSERT_TRUE(player->health()->IsAlive());
    ASSERT_TRUE(Press("Quit"));
    ASSERT_TRUE(Until("MissionComplete", 30 * 12)) << "the victory opens the end screen";
    ASSERT_TRUE(Until("NormalClaim", 30 * 10));
    const int gold = Account::Instance()->HardCurrency();
    ASSERT_TRUE(Press("NormalClaim"));
    ASSERT_TRUE(Until("NavButtons", 30 * 15));
    EXPECT_GT(Account::Instance()->HardCurrency(), gold) << "the story's reward is paid";
    EXPECT_EQ(TextOf("Map"), "MAP");
    EXPECT_EQ(TextOf("Port"), "PORT");
    engine.Step(30 * 20);
    EXPECT_TRUE(Finger::Shown("NavButtons")) << "the end screen waits for the player";

    // The world map, and a roaming ship sailed to by taps.
    ASSERT_TRUE(Press("Map"));
    ASSERT_TRUE(engine.StepUntil(MapLoaded, 30 * 20));
    CloseExplanations();
    EXPECT_TRUE(Finger::Shown("HullBar"));
    int tapsOnShips = 0;
    ASSERT_TRUE(road::SailToARoamingShip(finger, engine, tapsOnShips));
    EXPECT_GT(tapsOnShips, 0);
    const std::shared_ptr<MissionMap::EnemyShipData> encounter = PlayerData::CurrentEnemy;
    ASSERT_NE(encounter, nullptr);
    engine.Step();
    EXPECT_EQ(TextOf(MissionMapView::kShipName), encounter->Name);
    EXPECT_TRUE(Finger::Shown(MissionMapView::kEscapeButton));

    // The second battle, won by broadsides, and the victory's PORT.
    ASSERT_TRUE(WinFromTheDialog());
    ASSERT_TRUE(Press("Port"));
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 30 * 20));

    // The harbour's first showing: a gift of gems over its pages, claimed; then the pages, where
    // the captain chooses the quartermaster, who then speaks; the closing card fades out.
    ASSERT_TRUE(Until("SpecialRewardsClaim", 30 * 5)) << OnScreen();
    EXPECT_EQ(TextOf("SpecialRewards", "Title"), "A GIFT FOR YOU");
    const int gems = Account::Instance()->IAPCurrency();
    const std::string gift = TextOf("RewardAmount");
    ASSERT_TRUE(Press("SpecialRewardsClaim"));
    EXPECT_EQ(std::to_string(Account::Instance()->IAPCurrency() - gems), gift);
    EXPECT_FALSE(Finger::Shown("SpecialRewardsClaim"));
    ASSERT_TRUE(Until("TutorialPage", 30 * 5)) << OnScreen();
    ASSERT_TRUE(Press("QuartermasterFemale")) << OnScreen();
    engine.Step(40);  // the chosen side grows
    for (int page = 0; page < 5 && Finger::Shown("TutorialNext"); ++page) {
        ASSERT_TRUE(Press("TutorialNext"));
    }
    Quorvale::UI::DialogueText* box = Quorvale::UI::DialogueText::Instance();
    ASSERT_TRUE(box && box->TextboxPanel->activeSelf()) << OnScreen();
    EXPECT_EQ(box->Name->text(), "Quartermaster Wren") << "the chosen quartermaster speaks";
    for (int taps = 0; taps < 10 && box->TextboxPanel->activeSelf(); ++taps) {
        finger.Tap("TextboxPanel");
        engine.Step(10);
    }
    EXPECT_FALSE(box->TextboxPanel->activeSelf());
    EXPECT_FALSE(Finger::Shown("TutorialPage"));
    engine.Step(30 * 6);
    EXPECT_FALSE(Finger::Shown("JourneyEnds")) << "the closing card fades out";
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 5))
        << mainroad::CurrentMenu();

    // The market: two bolts of cloth bought into the warehouse, then sold back.
    ASSERT_TRUE(Press("MarketButton"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShopMenu"; }, 30 * 2));
    ASSERT_TRUE(Press("MarketRow_Cloth"));
    EXPECT_EQ(TextOf("PanelName"), "Cloth");
    // What the panel says the warehouse holds of the goods.
    const auto owned = [](int bolts) {
        return TextOf("PanelOwned").find("Owned " + std::to_string(bolts) + "/") !=
               std::string::npos;
    };
    ASSERT_TRUE(owned(0)) << TextOf("PanelOwned");
    ASSERT_TRUE(Press("AmountUp"));
    ASSERT_TRUE(Press("AmountUp"));
    EXPECT_EQ(TextOf("PanelAmount"), "2");
    EXPECT_EQ(TextOf("MarketTrade"), "16") << "two bolts at 8 gold";
    const int before = Account::Instance()->HardCurrency();
    ASSERT_TRUE(Press("MarketTrade"));
    EXPECT_EQ(Account::Instance()->HardCurrency(), before - 16);
    EXPECT_TRUE(owned(2)) << TextOf("PanelOwned");
    ASSERT_TRUE(Press("MarketSellTab"));
    ASSERT_TRUE(Press("MarketSellRow_Cloth"));
    ASSERT_TRUE(Press("AddAll"));
    EXPECT_EQ(TextOf("MarketTrade"), "8") << "bought back at half the price";
    ASSERT_TRUE(Press("MarketTrade"));
    EXPECT_EQ(Account::Instance()->HardCurrency(), before - 8);
    EXPECT_TRUE(owned(0)) << TextOf("PanelOwned");
    ASSERT_TRUE(Press("Close"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 2));

    // The equipment screen: its first showing's page closed, the spare cannon touched in the
    // list and fitted with the inspector's button; the ship's damage grows by its figure.
    ASSERT_TRUE(Press(content::Equipment::kHubButton));
    if (Until(content::Equipment::kTutorialClose, 5)) {
        ASSERT_TRUE(Press(content::Equipment::kTutorialClose));
    }
    ASSERT_TRUE(engine.StepUntil(
        [] { return mainroad::CurrentMenu() == Quorvale::Equipment::EquipmentManager::kMenu; },
        30 * 2))
        << mainroad::CurrentMenu();
    auto* screen = engine::Object::FindObjectOfType<Quorvale::Equipment::EquipmentManager>();
    ASSERT_NE(screen, nullptr);
    const std::string damageShown = TextOf("ShipStatsTotal", "Value");
    const float damage = Account::Instance()->CalcUpgrade(UpgradeSlotType::Damage);
    Quorvale::Equipment::PartScrollItem* cannon = nullptr;
    for (auto* element : screen->ItemScroll->ActiveElements()) {
        if (element->gameObject()->activeInHierarchy() && element->CurPart() &&
            element->CurPart()->Type == EquipmentType::Cannon)
            cannon = element;
    }
    ASSERT_NE(cannon, nullptr) << "the list shows a spare cannon";
    const auto fitted =
        std::dynamic_pointer_cast<Quorvale::Equipment::EquipmentData>(cannon->CurPart());
    ASSERT_TRUE(fitted && fitted->Damage > 0);
    TouchAt(*cannon->GetComponent<engine::RectTransform>());
    ASSERT_TRUE(Press("EquipButton"));
    const std::string damageFitted = TextOf("ShipStatsTotal", "Value");
    EXPECT_EQ(damageFitted, std::to_string(std::stoi(damageShown) + fitted->Damage))
        << "the panel shows the fitted cannon's damage";
    ASSERT_TRUE(Press(content::Equipment::kHubBack));
    EXPECT_FLOAT_EQ(Account::Instance()->CalcUpgrade(UpgradeSlotType::Damage),
                    damage + static_cast<float>(fitted->Damage));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 2));

    // The quest board: a contract to sink a ship of a nation, taken; its row waits on the
    // board's active page.
    ASSERT_TRUE(Press("QuestBoardButton"));
    engine.Step(5);
    ASSERT_TRUE(Press("ContractsTab"));
    auto* board = engine::Object::FindObjectOfType<Quorvale::Quests::QuestGiver>();
    ASSERT_TRUE(board && board->gameObject()->activeInHierarchy());
    // The captain picks a contract to sink a ship that pays in gold: a harbour at its first
    // tier has no room for a large reward in goods.
    QuestObjectiveUI* offer = nullptr;
    std::string kinds;
    for (const auto& row : board->QuestSlots) {
        if (!row || !row->gameObject()->activeInHierarchy() || !row->quest) continue;
        const QuestData& data = *row->quest->QuestData;
        kinds += std::string(engine::EnumName(data.QuestType).value_or("?")) + " of " +
                 std::string(engine::EnumName(data.RewardType).value_or("?")) + "; ";
        if (!offer && data.QuestType == QuestType::Kill && data.RewardType == ItemType::None)
            offer = row.Get();
    }
    ASSERT_NE(offer, nullptr) << "no contract to sink a ship for gold (see kSeed); the offers: "
                              << kinds;
    const std::string objective = offer->questObjectiveText->text();
    TouchAt(*offer->acceptQuestButton->GetComponent<engine::RectTransform>());
    ASSERT_TRUE(Press("QuestAcceptConfirm"));
    ASSERT_EQ(QuestManager::Quests.size(), 1u) << OnScreen();
    const std::shared_ptr<Quest> contract = QuestManager::Quests.back();
    const QuestData& record = *contract->QuestData;
    ASSERT_EQ(record.QuestType, QuestType::Kill);
    ASSERT_EQ(record.Amount(), 1u);
    ASSERT_TRUE(Press("ActiveTab"));
    EXPECT_EQ(TextOf("ActivePage", "Objective"), objective);
    EXPECT_EQ(TextOf("ActivePage", "Progress"), "0/1");
    ASSERT_TRUE(Press("Close"));

    // At sea again: a ship of the contract's nation sailed to and sunk.
    ASSERT_TRUE(Press("SetSail"));
    ASSERT_TRUE(engine.StepUntil(MapLoaded, 30 * 20));
    const Factions nation = record.FactionType;
    ASSERT_TRUE(road::SailToARoamingShip(
        finger, engine, tapsOnShips, [nation](const MissionMap::MapShip& ship) {
            return ship.ShipData && ship.ShipData->Faction == nation;
        }));
    ASSERT_TRUE(WinFromTheDialog());
    EXPECT_EQ(record.CurrentAmount(), 1u);
    ASSERT_TRUE(Press("Map"));
    ASSERT_TRUE(engine.StepUntil(MapLoaded, 30 * 20));

    // Home by the map's harbour button; the board's active page pays the contract.
    ASSERT_TRUE(Press(MissionMapView::kHarbourButton));
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 30 * 20));
    ASSERT_TRUE(Press("QuestBoardButton"));
    engine.Step(5);
    ASSERT_TRUE(Press("ActiveTab"));
    EXPECT_EQ(TextOf("ActivePage", "Progress"), "1/1");
    const int goldBeforeClaim = Account::Instance()->HardCurrency();
    ASSERT_TRUE(Press("QuestClaim")) << OnScreen();
    engine.Step(2);
    EXPECT_TRUE(QuestManager::Quests.empty());
    EXPECT_EQ(Account::Instance()->HardCurrency(),
              goldBeforeClaim + static_cast<int>(record.Reward));
    ASSERT_TRUE(Press("Close"));

    EXPECT_EQ(mainroad::ErrorLines(log), "");

    // Quit, and the game started again: CONTINUE goes back to the harbour as it was left, the
    // gold, the level and the fitted cannon with it (the new run's daily gift screen passed by
    // BACK), and its first showing's gift and pages do not come again.
    const std::string goldLeft = mainroad::CounterText("GoldCounter");
    const std::string levelLeft = TextOf("HeaderLevel");
    const float damageLeft = Account::Instance()->CalcUpgrade(UpgradeSlotType::Damage);
    QuitAndLaunch();
    engine::LogCapture again;
    ASSERT_TRUE(engine.StepUntil([] { return Pressable("ContinueButton"); }, 30 * 60))
        << "a save to continue: " << Finger::Blocked("ContinueButton");
    ASSERT_TRUE(Press("ContinueButton"));
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 30 * 20))
        << "CONTINUE goes back to the harbour";
    ASSERT_TRUE(PastTheOffers([] { return mainroad::CurrentMenu() == "Hub"; }))
        << mainroad::CurrentMenu();
    ASSERT_TRUE(mainroad::PastTheDailyRewards(engine, finger));
    ASSERT_TRUE(engine.StepUntil([] { return Finger::Blocked("SetSail").empty(); }, 30 * 5));
    engine.Step(30 * 3);
    EXPECT_FALSE(Finger::Shown("SpecialRewardsClaim")) << "the gift came once";
    EXPECT_FALSE(Finger::Shown("TutorialPage")) << "the pages came once";
    EXPECT_EQ(mainroad::CounterText("GoldCounter"), goldLeft);
    EXPECT_EQ(TextOf("HeaderLevel"), levelLeft);
    EXPECT_FLOAT_EQ(Account::Instance()->CalcUpgrade(UpgradeSlotType::Damage), damageLeft);
    ASSERT_TRUE(Press(content::Equipment::kHubButton));
    ASSERT_TRUE(engine.StepUntil(
        [] { return mainroad::CurrentMenu() == Quorvale::Equipment::EquipmentManager::kMenu; },
        30 * 2))
        << "the equipment screen's page came once: " << mainroad::CurrentMenu();
    EXPECT_EQ(TextOf("ShipStatsTotal", "Value"), damageFitted) << "the cannon is still fitted";
    ASSERT_TRUE(Press(content::Equipment::kHubBack));
    EXPECT_TRUE(QuestManager::Quests.empty()) << "the claimed contract stays claimed";
    EXPECT_EQ(mainroad::ErrorLines(again), "");
}

}  // namespace
}  // namespace journey_road_test
