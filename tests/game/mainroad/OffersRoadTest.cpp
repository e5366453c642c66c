// The special offers of the assembled game on a set UTC clock: a daily offer started in one run
// of the game resumes its countdown in the next and ends on time; the spender-tier offer
// follows the spend percentile that the game service's stand-in reports after sign-in.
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

#include "engine/core/DateTime.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "game/liveops/offers/DailyOffer.h"
#include "game/liveops/offers/OfferClock.h"
#include "game/liveops/offers/SpecialOfferPlayerStats.h"
#include "game/liveops/store/IAPManager.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/social/SocialManager.h"
#include "platform/common/Dispatcher.h"
#include "platform/common/ServiceContext.h"
#include "platform/playgames/LocalPlayGamesPlatform.h"
#include "platform/purchasing/LocalPurchasing.h"
#include "platform/services/PlatformServices.h"
#include "tests/game/startup/StartupFixture.h"

namespace {

using engine::DateTime;

// 2024-03-04 is a Monday; the shipped "DailyDeals" runs a Monday entry to the end of the day.
DateTime Monday(int hour, int minute = 0, int second = 0) {
    return DateTime(2024, 3, 4, hour, minute, second, engine::DateTimeKind::Utc);
}

class OffersRoadTest : public startup_test::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::SceneBuilders::SetBuildList({"Boot", "Initialization"});
    }

    // One run of the game in a process of its own at `start` on the offers' clock, with the
    // local stand-ins on a hand-driven dispatcher; `play` gives the exit status.
    int RunGame(DateTime start, float spendPercentile, const std::function<int()>& play) {
        const pid_t child = fork();
        if (child == 0) {
            clock_ = start;
            OfferClock::Set([this] { return clock_; });
            dispatcher_ = std::make_shared<platform::ManualDispatcher>();
            platform::ServiceContext context = platform::ServiceContext::Default();
            context.dispatcher = dispatcher_;
            context.settings.Set("platform.purchasing.init_delay_ms", 100);
            context.settings.Set("platform.playgames.spend_percentile", spendPercentile);
            IAPManager::SetService(
                std::make_shared<platform::purchasing::LocalPurchasing>(context));
            platform::PlatformServices::Shared().playGames =
                std::make_shared<platform::playgames::LocalPlayGamesPlatform>(context);
            SecurePlayerPrefs::SetInt("CurrentStoryQuestIndex", 1);
            SecurePlayerPrefs::Save();
            engine::SceneManager::LoadScene("Boot");
            if (!Until([] { return engine::SceneManager::IsLoaded("HubEssentials"); }, 600)) {
                _exit(2);
            }
            _exit(play());
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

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

    DateTime clock_;
    std::shared_ptr<platform::ManualDispatcher> dispatcher_;
};

TEST_F(OffersRoadTest, ADailyOfferResumesItsCountdownAfterARestartAndEndsOnTime) {
    auto seen = [](const std::filesystem::path& file) {
        auto* offer = IAPManager::GetSpecialOffer<DailyOffer>("DailyDeals");
        if (!offer) return 4;
        IAPProduct* product = offer->GetProduct();
        Write(file, {{"countdown", offer->IsSpecialOffer()},
                     {"end", offer->GetEndTime().Ticks()},
                     {"product", product ? product->ProductId : ""}});
        return 0;
    };
    const auto first = dataDir_ / "first.json";
    const auto second = dataDir_ / "second.json";
    ASSERT_EQ(RunGame(Monday(10), -1.0f, [&] { return seen(first); }), 0);
    ASSERT_EQ(RunGame(Monday(15), -1.0f,
                      [&] {
                          const int rc = seen(second);
                          auto* offer = IAPManager::GetSpecialOffer<DailyOffer>("DailyDeals");
                          clock_ = Monday(23, 59, 58);
                          Until([] { return false; }, 3);
                          const bool runningBefore = offer->IsSpecialOffer();
                          clock_ = Monday(23, 59, 59);
                          Until([] { return false; }, 2);
                          return rc != 0 ? rc : runningBefore && !offer->IsSpecialOffer() ? 0 : 5;
                      }),
              0)
        << "the run ends at 23:59:59";
    const auto a = Read(first);
    const auto b = Read(second);
    EXPECT_TRUE(a["countdown"].get<bool>());
    EXPECT_EQ(a["end"].get<std::int64_t>(), Monday(23, 59, 59).Ticks());
    EXPECT_TRUE(b["countdown"].get<bool>()) << "the countdown resumes";
    EXPECT_EQ(b["end"], a["end"]);
    EXPECT_EQ(b["product"], a["product"]);
    EXPECT_NE(a["product"].get<std::string>(), "");
}

TEST_F(OffersRoadTest, TheSpenderTierOfferFollowsTheReportedSpendPercentile) {
    struct Case {
        float percentile;
        std::vector<std::string> offered;  // the tier's list in the shipped content
    };
    const Case cases[] = {{0.75f, {"AdmiralsPackage", "ShipRisingSun"}},
                          {0.1f, {"GemsSmall", "GoldenChest"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentile);
        const auto file = dataDir_ / ("spender" + std::to_string(c.percentile) + ".json");
        ASSERT_EQ(
            RunGame(
                Monday(10), c.percentile,
                [&] {
                    auto* offer =
                        IAPManager::GetSpecialOffer<SpecialOfferPlayerStats>("SpenderTierOffers");
                    if (!offer) return 4;
                    Until([] { return Quorvale::SocialPlatforms::SocialManager::Authenticated(); },
                          100);
                    Until([] { return false; }, 5);
                    IAPProduct* product = offer->GetProduct();
                    Write(file,
                          {{"signedIn", Quorvale::SocialPlatforms::SocialManager::Authenticated()},
                           {"product", product ? product->ProductId : ""},
                           {"stored", offer->Schedule().PendingOfferData.size()}});
                    return 0;
                }),
            0);
        const auto result = Read(file);
        ASSERT_TRUE(result["signedIn"].get<bool>());
        const std::string product = result["product"];
        EXPECT_NE(std::find(c.offered.begin(), c.offered.end(), product), c.offered.end())
            << product;
        EXPECT_EQ(result["stored"].get<int>(), 11) << "the schedule is filled ahead";
        std::error_code ec;
        std::filesystem::remove_all(dataDir_ / "files", ec);
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
    }
}

}  // namespace
