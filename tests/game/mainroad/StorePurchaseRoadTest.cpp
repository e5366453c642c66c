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
#include "tests/game/startup/StartupFixture.h"

namespace {

class StorePurchaseRoadTest : public startup_test::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::SceneBuilders::SetBuildList({"Boot", "Initialization"});
    }

    // One run of the game in a process of its own, over the local store of the data folder:
    // boots to the harbour, waits for the store, then `play` gives the exit status.
    int RunGame(const std::function<int()>& play) {
        const pid_t child = fork();
        if (child == 0) {
            dispatcher_ = std::make_shared<platform::ManualDispatcher>();
            platform::ServiceContext context = platform::ServiceContext::Default();
            context.dispatcher = dispatcher_;
            context.settings.Set("platform.purchasing.init_delay_ms", 100);
            context.settings.Set("platform.purchasing.purchase_delay_ms", 100);
            IAPManager::SetService(
                std::make_shared<platform::purchasing::LocalPurchasing>(context));
            SecurePlayerPrefs::SetInt("CurrentStoryQuestIndex", 1);
            SecurePlayerPrefs::Save();
            engine::SceneManager::LoadScene("Boot");
            if (!Until([] { return engine::SceneManager::IsLoaded("HubEssentials"); }, 600) ||
                !Until([] { return IAPManager::IsInitialized(); }, 100)) {
                _exit(2);
            }
            Until([] { return false; }, 5);  // purchases of earlier runs are delivered
            _exit(play());
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Frames of 0.1 s (the store's clock with them) until `done`.
    template <class F>
    bool Until(F&& done, int maxFrames) {
        return engine_.StepUntil(
            [&] {
                dispatcher_->Advance(std::chrono::milliseconds(100));
                return done();
            },
            maxFrames);
    }

    static void Write(const std::filesystem::path& file, const nlohmann::json& value) {
        std::ofstream(file) << value.dump();
    }
    static nlohmann::json Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in, nullptr, false);
    }

    std::shared_ptr<platform::ManualDispatcher> dispatcher_;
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
