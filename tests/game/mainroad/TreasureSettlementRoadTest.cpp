// Treasures and settlements on the world map with the real content: a treasure map's spot opens
// the hidden-treasure panel, digging loads the treasure battle of the catalogue's record, and
// the found treasure pays its gold and goods into the profile (what does not fit lies on the map
// as a pile); a settlement opens its frame with the faction's standing, and a standing near
// nothing brings up the rescue window. A new run of the game finds the treasure's pay in the
// saved profile. Havanna's watch fires burn once its first governor quest is claimed, and a game
// resumed on the winter map arms its hunt and fades its tree in while the ship is near it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/scenes/Battle.h"
#include "content/scenes/EndAnimations.h"
#include "content/scenes/MapMarkers.h"
#include "content/scenes/MissionMapScenes.h"
#include "content/scenes/MissionMapView.h"
#include "content/scenes/TreasureHunt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/SettlementUI.h"
#include "game/items/api/InventoryItem.h"
#include "game/missions/kinds/TreasureObjectMission.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/menus/MessageMenu.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/api/Factions.h"
#include "game/quests/factions/NationsManager.h"
#include "game/quests/governor/governorpage/SettlementQuestsTab.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/weapons/TriggerEvents.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/locations/ChristmasTreasureLocation.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"
#include "game/worldmap/mapscene/locations/MapTreasure.h"
#include "game/worldmap/mapscene/locations/TreasureFinishUI.h"
#include "game/worldmap/mapscene/locations/TreasureInfoUI.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace treasure_settlement_road_test {
namespace {

using Controller = MissionMap::MissionMap;

// Each test runs in its own data folder. LoadMap brings up the world map, Enter puts the ship at a
// place on it, and TextOf, Held and LeaveRoomFor read or prepare the state that the checks
// compare.
class TreasureSettlementRoadTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the folder and the engine harness already
    // exist when the run is prepared over them.
    TreasureSettlementRoadTest() { mainroad::PrepareRun(dataDir.path(), 4343); }
    ~TreasureSettlementRoadTest() override { mainroad::TearDownRun(); }

    // Gives the load up to 600 frames, which is 20 s at 30 frames a second, and returns false if
    // it does not finish, so callers wrap it in ASSERT_TRUE.
    bool LoadMap() {
        LoadInScenes::Instance()->LoadMissionMap();
        return engine.StepUntil(
            [] {
                // The controller alone is not enough: the placeholder scene must be loaded as well
                // before a test looks for things on the map.
                return Controller::Instance() &&
                       engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder);
            },
            30 * 20);
    }
    // The player's ship heads for `place` and is moved into it.
    void Enter(MapIcon* place) {
        engine::GameObject* player = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
        ASSERT_NE(player, nullptr);
        // The destination is set before the ship is moved, so the ship is already bound for this
        // place when it arrives; the three frames afterwards let the map react to the arrival.
        player->GetComponent<MissionMap::PlayerMapShip>()->SetDestination(place);
        player->transform()->SetPosition(place->transform()->position());
        engine.Step(3);
    }
    // Gives an empty string when the control is not shown or has no Text on its own object, so a
    // check that some words are absent also passes for a missing control.
    static std::string TextOf(const char* name) {
        engine::RectTransform* rect = road::Finger::Shown(name);
        auto* text = rect ? rect->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    static float Held(ItemType type) {
        float held = 0.0f;
        // Adds up all stacks of the type, since one kind of goods can lie in several slots; empty
        // entries are skipped.
        for (const auto& stack :
             Account::Instance()->GetInventoryItem(InventoryType::ShipInventory))
            if (stack && stack->Type == type) held += stack->Amount;
        return held;
    }
    // Fills the hold so that `room` more of `type` fit and nothing else does.
    static void LeaveRoomFor(ItemType type, int room) {
        Account* account = Account::Instance();
        // This is a reference to the account's own list, so clearing and filling it changes the
        // real hold. Whatever the ship carried before is gone.
        InventoryItemList& hold = account->GetInventoryItem(InventoryType::ShipInventory);
        hold.clear();
        const int slots = account->GetShipInventorySpace();
        int space = 0;
        // With the hold empty, the space reported for the type is that of all slots together, so
        // dividing it by the slot count gives the size of one full stack.
        account->InventoryHasSpace(InventoryType::ShipInventory, type, 1, space);
        ASSERT_GT(slots, 0);
        const int stack = space / slots;
        // The last slot gets stack - room pieces, which must stay above zero; otherwise that slot
        // would hold no stack of the type.
        ASSERT_GT(stack, room);
        // Fills every slot but the last with lumber. With 4 slots and stacks of 50, say, that
        // makes 3 full stacks, and a room of 6 then puts 44 of the type into the last slot.
        for (int i = 0; i + 1 < slots; ++i)
            hold.push_back(std::make_shared<InventoryItem>(ItemType::Lumber, stack));
        hold.push_back(std::make_shared<InventoryItem>(type, stack - room));
        // Asks the account again rather than trusting the sum above: the space it reports must be
        // exactly the room wanted.
        account->InventoryHasSpace(InventoryType::ShipInventory, type, room, space);
        ASSERT_EQ(space, room);
    }

    engine::TempFolder dataDir{"treasureroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    // Declared after script and engine because it is built from both. Members are destroyed in
    // reverse order, so it also goes before them.
    road::Finger finger{script, engine};
};

TEST_F(TreasureSettlementRoadTest, ATreasureMapLeadsToItsBattleAndTheFoundTreasurePays) {
    Account* account = Account::Instance();
    // Set before the map loads, and with one map only, so that exactly one spot is expected there.
    account->ActiveTreasureMaps.SetProperty({::TreasureID::Treasure_2});
    ASSERT_TRUE(LoadMap());
    const auto spots = engine::Object::FindObjectsOfType<MapTreasure>();
    ASSERT_EQ(spots.size(), 1u);
    MapTreasure* spot = spots[0];
    EXPECT_FALSE(spot->Selectable()) << "far from the ship the spot is not visible";

    Enter(spot);
    EXPECT_TRUE(spot->Selectable()) << "at the ship the spot is visible";
    ASSERT_TRUE(road::Finger::Shown(content::MissionMapView::kTreasurePanel));
    EXPECT_EQ(PlayerData::CurrentTreasureID, ::TreasureID::Treasure_2);
    EXPECT_EQ(TextOf(content::MissionMapView::kTreasureDescription),
              engine::LocalizationManager::GetTranslation("Treasure/Loom Quest Description"));
    finger.Press(content::MissionMapView::kTreasureBattleButton);

    // The catalogue's record: its own treasure scene on its own sea.
    const std::string scene = content::TreasureHunt::TreasureScene(1);
    // Treasure_2 goes with index 1 in TreasureScene and TreasureSpot: the index counts from zero.
    // The wait ends only when the mission scene, the treasure's scene, the sea and the player's
    // ship are all there.
    ASSERT_TRUE(engine.StepUntil(
        [&] {
            return engine::SceneManager::IsLoaded(content::TreasureHunt::kMissionScene) &&
                   engine::SceneManager::IsLoaded(scene) &&
                   engine::SceneManager::IsLoaded("Battlemap_Islands") &&
                   engine::GameObject::FindWithTag("Player") != nullptr;
        },
        30 * 20));
    engine.Step(3);
    const auto treasures = engine::Object::FindObjectsOfType<TreasureObjectMission>();
    ASSERT_EQ(treasures.size(), 1u) << "only the record's treasure lies in the battle";
    const engine::Vector3 at = treasures[0]->transform()->position();
    EXPECT_LT((at - content::TreasureHunt::TreasureSpot(1)).Magnitude(), 1.0f);

    // Gold and piles are noted before the treasure is collected, so the later checks measure only
    // what the find adds.
    const int gold = account->HardCurrency();
    const int piles = account->DeathInventoryPileCount();
    LeaveRoomFor(ItemType::Cloth, 6);
    // Read after LeaveRoomFor, which empties the hold and puts in cloth of its own; an earlier
    // figure would not match the sum below.
    const float cloth = Held(ItemType::Cloth);
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    player->GetComponent<engine::Rigidbody>()->MovePosition(at);
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("ShowTreasure"); }, 30 * 2));
    finger.Press("Collect");
    ASSERT_TRUE(engine.StepUntil(
        [] { return road::Finger::Shown(content::EndAnimations::kTreasureFound) != nullptr; },
        30 * 6))
        << "the found treasure's screen comes with its victory";

    // Treasure_2: 200 gold, 10 cloth (6 fit) and 5 rope (no room).
    EXPECT_EQ(account->HardCurrency(), gold + 200);
    // Of the 10 cloth found, the 6 that fit top up the last stack; the other 4 are looked for in
    // the pile.
    EXPECT_EQ(Held(ItemType::Cloth), cloth + 6.0f);
    // LeaveRoomFor cleared out any rope and left no free slot, so rope cannot have come into the
    // hold.
    EXPECT_EQ(Held(ItemType::Rope), 0.0f);
    ASSERT_EQ(account->DeathInventoryPileCount(), piles + 1);
    // The new pile is taken to be the last in the list, hence count - 1.
    const auto pile = account->DeathPilePosition(account->DeathInventoryPileCount() - 1);
    ASSERT_NE(pile, nullptr);
    float dropped = 0.0f;
    for (const auto& stack : pile->Inventory)
        if (stack->Type == ItemType::Cloth) dropped += stack->Amount;
    EXPECT_EQ(dropped, 4.0f);
    // Paying out also clears the current treasure. The second showing further down relies on this
    // to pay nothing.
    EXPECT_EQ(PlayerData::CurrentTreasureID, ::TreasureID::None);
    EXPECT_EQ(TextOf(content::EndAnimations::kTreasureRequirement).find("[SHOPNAME]"),
              std::string::npos);
    // The check before this one would pass on an empty text too; asking for the shop's name proves
    // that the text is there and its placeholder was filled in.
    EXPECT_NE(TextOf(content::EndAnimations::kTreasureRequirement).find("Atelier"),
              std::string::npos);
    engine.Step(30 * 5);
    EXPECT_TRUE(road::Finger::Shown("Card0")) << "the gold card is revealed";
    EXPECT_TRUE(road::Finger::Shown("Card1"));

    finger.Press(content::EndAnimations::kTreasureFoundClose);
    engine.Step();
    EXPECT_FALSE(road::Finger::Shown(content::EndAnimations::kTreasureFound));

    // Shown again with no treasure current, the screen shows and pays nothing.
    for (TreasureFinishUI* screen : engine::Object::FindObjectsOfType<TreasureFinishUI>(true)) {
        // The search is passed true to include inactive objects, because the screen has just been
        // closed and would otherwise be missed.
        screen->gameObject()->SetActive(true);
        EXPECT_EQ(screen->rewardCount, 0);
    }
    // Five seconds of frames give a delayed payment time to show up before gold and piles are
    // compared again.
    engine.Step(30 * 5);
    EXPECT_EQ(account->HardCurrency(), gold + 200);
    EXPECT_EQ(account->DeathInventoryPileCount(), piles + 1);

    // A new run of the game reads the find back from the saved profile: the gold, the cloth in
    // the hold and the treasure collected (the pile lies on the map of this run only).
    engine.Reset();
    mainroad::TearDownRun();
    PlayerShipData::ReloadRecords();
    // The same folder as before, so this run starts from what the first one saved; a new folder
    // would have nothing to read back.
    mainroad::PrepareRun(dataDir.path(), 4344);
    // The account is fetched again, because the earlier pointer belongs to the run that was torn
    // down. The gold and cloth figures are plain numbers and stay usable.
    account = Account::Instance();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->HardCurrency(), gold + 200);
    EXPECT_EQ(Held(ItemType::Cloth), cloth + 6.0f);
    // Compares the whole list, so a treasure entered twice or a second one beside it would fail as
    // well.
    EXPECT_EQ(account->CollectedTreasures.HardSetProperty(),
              Account::TreasureList{::TreasureID::Treasure_2});
    EXPECT_TRUE(account->ActiveTreasureMaps.HardSetProperty().empty());
}

TEST_F(TreasureSettlementRoadTest, ASettlementOpensItsFrameAndALowStandingItsRescue) {
    using Quorvale::Quests::NationsManager;
    // The standing is lowered before the map loads, so the settlement's page finds it already at
    // 0.08 when it opens.
    NationsManager::SetAffinity(Factions::Spanish, 0.08f);
    ASSERT_TRUE(LoadMap());
    MapLocation* havanna = nullptr;
    for (MapLocation* place : engine::Object::FindObjectsOfType<MapLocation>())
        if (place->LocationID == ::LocationID::Settlement_Havanna) havanna = place;
    ASSERT_NE(havanna, nullptr);
    Enter(havanna);
    ASSERT_TRUE(road::Finger::Shown("SettlementPanel")) << "the settlement's frame opens";
    // The displayed name has one n, unlike the identifier Settlement_Havanna.
    EXPECT_EQ(TextOf("SettlementName"), "Havana");
    auto* page = engine::Object::FindObjectOfType<Quorvale::Hub::SettlementUI>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->_settlementAddon, nullptr);
    // 45 frames are 1.5 s, half a second more than the bar needs.
    engine.Step(45);  // the bar fills over a second of real time
    EXPECT_NEAR(page->BarFill->fillAmount(), 0.08f, 1e-4f);
    bool rescue = false;
    // Other message windows may be open at the same time, so all of them are searched instead of
    // taking the first.
    for (auto* window : engine::Object::FindObjectsOfType<Quorvale::UI::MessageMenu>())
        rescue = rescue || window->MessageType == Quorvale::UI::MessageType::Custom2;
    EXPECT_TRUE(rescue) << "a standing of 0.08 brings up the rescue window";
}

TEST_F(TreasureSettlementRoadTest, TheTreasureMapMenuShowsEachTreasuresState) {
    Account* account = Account::Instance();
    // Treasure_1 is both collected and on an active map: collected wins.
    account->CollectedTreasures.SetProperty({::TreasureID::Treasure_1});
    // Treasure_2 is in neither list, which leaves it locked. The three cases below thus cover
    // collected, locked and map only.
    account->ActiveTreasureMaps.SetProperty({::TreasureID::Treasure_1, ::TreasureID::Treasure_3});
    ASSERT_TRUE(LoadMap());
    auto* menus = Quorvale::UI::MenuManager::Instance();
    ASSERT_NE(menus, nullptr);
    menus->OpenMenu("Global/TreasureMaps", true, true);
    engine.Step(2);
    auto* menu = engine::Object::FindObjectOfType<TreasureInfoUI>();
    ASSERT_NE(menu, nullptr);
    // Checked before the buttons are reached by index below.
    ASSERT_EQ(menu->treasureButtons.size(), 10u);
    struct Case {
        int index;
        bool map, found;
        const char* page;
    };
    // The index counts from zero, so 0 is Treasure_1. It expects the found icon and the treasure
    // page although its map is active too.
    for (const Case c : {Case{0, true, true, "TreasurePage"}, Case{1, false, false, "LockedPage"},
                         Case{2, true, false, "MapPage"}}) {
        SCOPED_TRACE(c.index);
        TreasureButton* button = menu->treasureButtons[static_cast<std::size_t>(c.index)].Get();
        // The map button and the locked button exclude each other: a collected treasure shows the
        // map button as well, and only one with neither map nor find shows the lock.
        EXPECT_EQ(button->MapButton->gameObject()->activeSelf(), c.map);
        EXPECT_EQ(button->LockedButton->gameObject()->activeSelf(), !c.map);
        EXPECT_EQ(button->TreasureFoundIcon->activeSelf(), c.found);
        menu->SetSelectedTreasure(button);
        EXPECT_TRUE(button->SelectedImage->activeSelf());
        for (const char* page : {"TreasurePage", "MapPage", "LockedPage"})
            EXPECT_EQ(road::Finger::Shown(page) != nullptr, std::string(page) == c.page) << page;
    }
    // The loop ended on Treasure_3, so the first button is selected again before its page is read.
    menu->SetSelectedTreasure(menu->treasureButtons[0].Get());
    EXPECT_EQ(TextOf("TreasureTitle"), "The Smith's Anvil");
    EXPECT_TRUE(road::Finger::Shown("Found1")) << "the collected treasure's object spins";
    EXPECT_FALSE(road::Finger::Shown("Found3"));
}

TEST_F(TreasureSettlementRoadTest, HavannasWatchFiresBurnOnceItsFirstQuestIsClaimed) {
    ASSERT_TRUE(LoadMap());
    MapLocation* havanna = nullptr;
    for (MapLocation* place : engine::Object::FindObjectsOfType<MapLocation>())
        if (place->LocationID == ::LocationID::Settlement_Havanna) havanna = place;
    ASSERT_NE(havanna, nullptr);
    ASSERT_NE(havanna->ShopData, nullptr);
    auto tab = havanna->ShopData->GetMenuTab<Quorvale::Quests::SettlementQuestsTab>(0);
    ASSERT_NE(tab, nullptr);
    auto shown = [](const char* name) {
        int count = 0;
        // Inactive objects are searched too and then filtered by activeInHierarchy, so an object
        // that is switched on under a hidden parent does not count.
        for (engine::GameObject* go : engine::Object::FindObjectsOfType<engine::GameObject>(true))
            if (go->name() == name && go->activeInHierarchy()) ++count;
        return count;
    };
    EXPECT_EQ(shown("WatchFire"), 0);
    EXPECT_EQ(shown("UnlitBeacon"), 1);
    EXPECT_EQ(shown("GovernorFlag"), 0);
    // Unlocks the quest directly on the tab, without going through the governor's page. The map
    // must follow at once: the checks come with no frame stepped and no reload.
    tab->UnlockQuest(0);  // the governor's claim of the harbour watch
    tab->Save();
    EXPECT_EQ(shown("WatchFire"), 2);
    EXPECT_EQ(shown("UnlitBeacon"), 0);
    // The flag stays down, as the first quest changes only the fires and the beacon.
    EXPECT_EQ(shown("GovernorFlag"), 0);

    // The next visit of the map finds them burning.
    ASSERT_TRUE(LoadMap());
    engine.Step(2);
    // Still two: fires set up twice or left over from the earlier visit would raise the count.
    EXPECT_EQ(shown("WatchFire"), 2);
    EXPECT_EQ(shown("UnlitBeacon"), 0);
}

TEST_F(TreasureSettlementRoadTest, AGameResumedOnTheWinterMapArmsItsHuntAndItsTreeFadesIn) {
    // The first scene of the run, as when the last session ended on this map.
    LoadInScenes::Instance()->LoadMissionMap(::MissionMapState::MissionMap_Christmas);
    // Waits for the winter scene by name, since the controller alone does not tell which map is
    // loaded.
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded(content::MissionMapScenes::kWinterMap) &&
                   Controller::Instance();
        },
        30 * 20));
    engine.Step(3);
    // The hunt found its achievement's condition: each of its spots senses the ship.
    for (std::size_t i = 0; i < content::MapMarkers::kHuntSpots.size(); ++i) {
        engine::GameObject* spot = engine::GameObject::Find("HuntSpot" + std::to_string(i));
        ASSERT_NE(spot, nullptr) << i;
        EXPECT_NE(spot->GetComponent<TriggerEvents>(), nullptr) << i;
    }

    auto* tree = engine::Object::FindObjectOfType<ChristmasTreasureLocation>();
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->initialized);
    // Must hold before alpha() is called, because that reads the first material without a check of
    // its own.
    ASSERT_FALSE(tree->fade.fadeMaterials.empty());
    // Reads the material anew on each call, so the same lambda serves before and after the ship
    // moves.
    const auto alpha = [&] { return tree->fade.fadeMaterials[0].Material->GetColor("_Color").a; };
    EXPECT_EQ(alpha(), 0.0f) << "far from the ship it is not seen";
    EXPECT_FALSE(tree->Fading());

    engine::GameObject* player = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
    ASSERT_NE(player, nullptr);
    // 40 units away lies inside the tree's sphere and the 400 used below lies outside it; a
    // changed radius has to stay between the two for this test to hold.
    player->transform()->SetPosition(content::MapMarkers::kChristmasTree +
                                     engine::Vector3(40.0f, 0.0f, 0.0f));
    // Six frames are 0.2 s, and by then the tree must be fully visible.
    engine.Step(6);
    EXPECT_TRUE(tree->Fading());
    EXPECT_NEAR(alpha(), 1.0f, 1e-4f) << "close by it is seen in full";

    player->transform()->SetPosition(content::MapMarkers::kChristmasTree +
                                     engine::Vector3(400.0f, 0.0f, 0.0f));
    engine.Step(6);
    // Only the end of the fading is checked here, not how visible the tree is after the ship has
    // left.
    EXPECT_FALSE(tree->Fading()) << "out of its sphere the fade stops";
}

}  // namespace
}  // namespace treasure_settlement_road_test
