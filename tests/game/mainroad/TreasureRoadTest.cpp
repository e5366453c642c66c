// The battle's chest on the road: a victory whose roll drops a chest opens the chest menu, the
// chest is claimed into a slot, its timer runs out on the trusted clock, the next battle's
// chest menu opens it from its slot in the treasure room, and its contents are in the save file
// after a restart of the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes/Battle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "game/economy/chests/ClaimTreasureUI.h"
#include "game/economy/chests/OpenTreasureAnimation.h"
#include "game/economy/chests/TreasureCatalogue.h"
#include "game/economy/chests/TreasureKinds.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/battle/GameManager.h"
#include "game/missions/end/Looting.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/time/ProtectedTime.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "tests/game/mainroad/RoadPicture.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/support/ChestRoll.h"

namespace treasure_road_test {
namespace {

using mainroad::Afloat;
using mainroad::Shown;

class TreasureRoadTest : public ::testing::Test {
protected:
    TreasureRoadTest() { mainroad::PrepareRun(dataDir.path(), 2468); }
    ~TreasureRoadTest() override { mainroad::TearDownRun(); }

    // A battle against the road's encounter with a little cargo in its hold.
    bool Fight() {
        auto record = content::Battle::RoadEncounter();
        record->AddCargo(InventoryItem(ItemType::Rum, 5));
        return mainroad::FightRecord(engine, record);
    }
    // Sinks the encounter and takes the hold; the chest menu follows the loot window.
    bool WinToTheChestMenu() {
        for (Enemy* e : Afloat())
            e->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball,
                                    e->health()->transform()->position(), nullptr, nullptr);
        bool transferred = false;
        for (int i = 0; i < 30 * 15; ++i) {
            if (Shown("ClaimChest")) return true;
            if (!transferred && Shown("TransferAll") &&
                road::Finger::Blocked("TransferAll").empty())
                transferred = finger.Tap("TransferAll");
            else if (transferred && Shown("Done") && road::Finger::Blocked("Done").empty())
                DropAChestAndTap("Done");
            else if (transferred && Shown("CloseLoot") &&
                     road::Finger::Blocked("CloseLoot").empty())
                DropAChestAndTap("CloseLoot");  // what did not fit stays in the hold
            else
                engine.Step();
        }
        return false;
    }
    // Closes the loot window with the random in a state where the game's own roll drops a
    // chest: the chest that falls is the table's.
    void DropAChestAndTap(const char* name) {
        ASSERT_TRUE(test_support::RandomDropsAChest(Account::Instance()->Level()));
        finger.Tap(name);
    }
    void Press(const char* name) { finger.Press(name); }
    static TreasureCatalogue Chests() {
        return TreasureCatalogue(*Database::Instance()->GlobalTreasuryItems);
    }

    engine::TempFolder dataDir{"treasureroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(TreasureRoadTest, ABattlesChestIsClaimedUnlockedAndOpenedInTheRoom) {
    ASSERT_TRUE(Fight());
    Chests().Load().clear();
    Chests().Save();
    ASSERT_TRUE(WinToTheChestMenu()) << "the chest menu opens after the loot window";
    auto* menus = Quorvale::UI::MenuManager::Instance();
    EXPECT_EQ(menus->CurrentMenuName(), "ClaimTreasure");
    Press("ClaimChest");
    ASSERT_EQ(Chests().Load().size(), 1u) << "the claimed chest is saved in a slot";
    const std::string id = Chests().Load()[0].TreasureChestId;
    ASSERT_TRUE(finger.UntilPastTheLoot("MissionComplete", 30 * 15)) << menus->CurrentMenuName();

    // Its timer runs out on the trusted clock (the unlock is started as the chest inventory's
    // unlock button starts it).
    {
        auto chests = Chests();
        chests.Load();
        chests.UnlockTreasure(chests.Saved()[0], false);
    }
    const std::int64_t end = Chests().Load()[0].RemainingTime;
    ASSERT_TRUE(engine.StepUntil(
        [end] { return Quorvale::TimeTools::ProtectedTime::GetUTCTime().Ticks() > end; },
        30 * 60 * 60))
        << "the clock passes the end";

    // The next battle's chest menu shows it ready in its slot; its open button opens it in the
    // treasure room.
    ASSERT_TRUE(Fight());
    ASSERT_TRUE(WinToTheChestMenu());
    ASSERT_TRUE(engine.StepUntil([] { return Shown("SlotOpen"); }, 30 * 2))
        << "the ready chest offers its open button";
    EXPECT_EQ(road::SpritesDrawnBare(), std::vector<std::string>{}) << "the chest slots' pictures";
    Account* account = Account::Instance();
    const int goldBefore = account->HardCurrency();
    int gold = 0;
    std::size_t contents = 0;
    OpenTreasureAnimation::OnOpenComplete().Add(this, [&](const std::string&, const auto& items) {
        contents = items.size();
        for (const auto& item : items)
            if (dynamic_cast<Quorvale::MiniGames::Treasury::GoldTreasure*>(item.get()))
                gold += item->Amount();
    });
    Press("SlotOpen");
    EXPECT_TRUE(Chests().Load().empty()) << "opened chests leave the saved list";
    ASSERT_TRUE(engine.StepUntil(
        [] {
            auto* room = OpenTreasureAnimation::Instance();
            return room && room->Presenting();
        },
        30 * 5))
        << "the room shows the chest";
    EXPECT_EQ(OpenTreasureAnimation::Instance()->CurrentTreasureId(), id);
    ASSERT_TRUE(engine.StepUntil([] { return Shown("OpenAllCards"); }, 30 * 15));
    Press("OpenAllCards");
    ASSERT_TRUE(engine.StepUntil([] { return Shown("CloseTreasure"); }, 30 * 5));
    EXPECT_EQ(road::SpritesDrawnBare(), std::vector<std::string>{}) << "the cards' pictures";
    Press("CloseTreasure");
    ASSERT_TRUE(engine.StepUntil(
        [] { return !engine::SceneManager::IsLoaded(TreasureSceneLoaderUI::kSceneName); }, 30 * 5))
        << "the room is left";
    OpenTreasureAnimation::OnOpenComplete().RemoveAll(this);
    EXPECT_GE(contents, 1u) << "the room dealt the chest's contents";
    EXPECT_EQ(account->HardCurrency(), goldBefore + gold);

    // A new run of the game reads the granted contents and the emptied slots from the file.
    engine.Step(2);
    mainroad::ReadSaveAgain();
    engine.Step(5);
    EXPECT_TRUE(Chests().Load().empty());
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HardCurrency", -1), goldBefore + gold);
}

}  // namespace
}  // namespace treasure_road_test
