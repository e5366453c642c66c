// A purchase in the assembled game over the local store, with the game's process killed at each
// step of its completion: the next start of the game grants it exactly once.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "game/liveops/store/IAPManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "platform/common/Dispatcher.h"
#include "platform/common/ServiceContext.h"
#include "platform/purchasing/LocalPurchasing.h"
#include "tests/game/mainroad/ForkedStoreRun.h"

namespace store_purchase_road_test {
namespace {

class StorePurchaseRoadTest : public road::ForkedStoreRun {
protected:
    // One run: boots to the harbour, waits for the store (and the delivery of purchases of
    // earlier runs), then `play` gives the exit status.
    int RunGame(const std::function<int()>& play) {
        return ForkedStoreRun::RunGame(
            [](platform::ServiceContext& context) {
                context.settings.Set("platform.purchasing.purchase_delay_ms", 100);
            },
            [] { return IAPManager::IsInitialized(); },
            [&] {
                Until([] { return false; }, 5);
                return play();
            });
    }
};

TEST_F(StorePurchaseRoadTest, APurchaseKilledAtAnyStepIsGrantedOnceAfterTheRestart) {
    for (const char* step : {"verified", "written", "confirmed"}) {
        SCOPED_TRACE(step);
        const auto before = dataDir_ / (std::string(step) + "_before.json");
        const auto after = dataDir_ / (std::string(step) + "_after.json");
        const int bought = RunGame([&] {
            Write(before, {{"gems", Account::Instance()->IAPCurrency()}});
            IAPManager::SetStepObserver([step](const std::string& reached) {
                if (reached == step) _exit(0);  // the process dies here
            });
            IAPManager::Instance()->BuyProduct("GemsSmall");
            Until([] { return false; }, 30);
            return 3;  // the step was never reached
        });
        ASSERT_EQ(bought, 0);
        const int restarted = RunGame([&] {
            Write(after, {{"gems", Account::Instance()->IAPCurrency()}});
            return 0;
        });
        ASSERT_EQ(restarted, 0);
        const auto transactions = Read(dataDir_ / "purchasing" / "transactions.json");
        EXPECT_TRUE(transactions["pending"].empty()) << transactions.dump();
        EXPECT_EQ(Read(after)["gems"].get<int>(), Read(before)["gems"].get<int>() + 120)
            << "granted exactly once";
    }
}

}  // namespace
}  // namespace store_purchase_road_test
