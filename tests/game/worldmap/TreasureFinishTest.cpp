// The treasure-found screen's gold: the catalogue's amount truncated toward zero into the
// profile's gold, once per showing, the sum kept within the largest balance.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/content/Database.h"
#include "game/items/api/InventoryItem.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/worldmap/mapscene/api/TreasureData.h"
#include "game/worldmap/mapscene/locations/TreasureFinishUI.h"

namespace treasure_finish_test {
namespace {

class TreasureFinishTest : public ::testing::Test {
protected:
    TreasureFinishTest() {
        // The data folder is set before the content types are registered and before the test first
        // asks for the Database.
        engine::Paths::SetDataDir(dataDir.path());
        RegisterContentTypes();
    }
    ~TreasureFinishTest() override {
        // The quest object belongs to the Database, and the test swaps its treasure for its own,
        // so the authored one is put back even when an assertion ends the test early. The quest is
        // null if the test stopped before finding it.
        if (quest) quest->TreasureData = authored;
        engine.Reset();
    }

    engine::TempFolder dataDir{"treasurefinish"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
    Database::TreasureQuest* quest = nullptr;
    std::shared_ptr<TreasureData> authored;
};

TEST_F(TreasureFinishTest, TheFoundGoldIsTruncatedTowardZeroAndStopsAtTheLargestBalance) {
    Database* db = Database::Instance();
    ASSERT_NE(db, nullptr);
    quest = db->GetTreasureQuest(TreasureID::Treasure_1);
    ASSERT_NE(quest, nullptr);
    authored = quest->TreasureData;
    ASSERT_GT(db->TreasureQuests.size(), 0u);
    ASSERT_EQ(db->TreasureQuests[0]->TreasureID, TreasureID::Treasure_1);
    Account* account = Account::Instance();
    ASSERT_NE(account, nullptr);
    struct Case {
        float gold;
        int before, after;  // the profile's gold
    };
    // 12.9 pays 12 and 0.99 pays nothing, so the fraction is dropped and never rounded up. In the
    // last case 200 would pass the int range from INT_MAX - 100, so only 100 is added.
    for (const Case c : {Case{12.9f, 100, 112}, Case{12.0f, 100, 112}, Case{0.99f, 100, 100},
                         Case{200.5f, 100, 300}, Case{200.5f, INT_MAX - 100, INT_MAX}}) {
        SCOPED_TRACE(c.gold);
        SCOPED_TRACE(c.before);
        account->SetHardCurrency(c.before);
        auto treasure = std::make_shared<TreasureData>();
        treasure->TreasureID = TreasureID::Treasure_1;
        treasure->Rewards = {InventoryItem(ItemType::None, c.gold)};
        quest->TreasureData = treasure;
        // Set anew for each case, because showing the screen clears it to None.
        PlayerData::CurrentTreasureID = TreasureID::Treasure_1;
        engine::GameObject* screen = engine::GameObject::Create("TreasureFound");
        // The component is added while the screen is inactive, so the payout waits for the switch
        // to active, when the amount and the treasure ID are both in place.
        screen->SetActive(false);
        auto* finish = screen->AddComponent<TreasureFinishUI>();
        screen->SetActive(true);
        EXPECT_EQ(account->HardCurrency(), c.after);
        EXPECT_EQ(finish->rewardCount, 1);
        EXPECT_EQ(PlayerData::CurrentTreasureID, TreasureID::None);
        // Hiding and showing again finds the ID already None, and the balance must not move. In
        // the last case the cap would hide a second payment, but the earlier ones would show it.
        screen->SetActive(false);
        screen->SetActive(true);
        EXPECT_EQ(account->HardCurrency(), c.after) << "paid once";
    }
}

}  // namespace
}  // namespace treasure_finish_test
