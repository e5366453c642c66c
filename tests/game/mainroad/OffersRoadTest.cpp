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

#include "engine/core/AtomicFile.h"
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
#include "tests/game/mainroad/ForkedStoreRun.h"

namespace offers_road_test {
namespace {

using engine::DateTime;

// 2024-03-04 is a Monday; the shipped "DailyDeals" runs a Monday entry to the end of the day.
DateTime Monday(int hour, int minute = 0, int second = 0) {
    // Parts left out are zero, so Monday(10) is 10:00:00.
    return DateTime(2024, 3, 4, hour, minute, second, engine::DateTimeKind::Utc);
}

// RunGame hands back nothing but an exit status, so what a run sees reaches the assertions through
// a JSON file in dataDir_. The status is 0 for success, 4 when the offer is not found and 5 when
// the daily offer does not end on time.
class OffersRoadTest : public road::ForkedStoreRun {
protected:
    // One run at `start` on the offers' clock, with the game service's stand-in reporting
    // `spendPercentile`; `play` gives the exit status.
    int RunGame(DateTime start, float spendPercentile, const std::function<int()>& play) {
        return ForkedStoreRun::RunGame(
            [&](platform::ServiceContext& context) {
                clock_ = start;
                // The lambda reads clock_ afresh at each call, so a test moves the game's time by
                // assigning clock_ inside `play`, without waiting for the real hour. It holds
                // `this`, so the fixture must outlive the run.
                OfferClock::Set([this] { return clock_; });
                context.settings.Set("platform.playgames.spend_percentile", spendPercentile);
                platform::PlatformServices::Shared().playGames =
                    std::make_shared<platform::playgames::LocalPlayGamesPlatform>(context);
            },
            nullptr, play);
    }

    DateTime clock_;
};

TEST_F(OffersRoadTest, ADailyOfferResumesItsCountdownAfterARestartAndEndsOnTime) {
    auto seen = [](const std::filesystem::path& file) {
        auto* offer = IAPManager::GetSpecialOffer<DailyOffer>("DailyDeals");
        if (!offer) return 4;
        IAPProduct* product = offer->GetProduct();
        // The end is kept in ticks so that two runs compare as whole numbers; a missing product
        // becomes an empty string.
        Write(file, {{"countdown", offer->IsSpecialOffer()},
                     {"end", offer->GetEndTime().Ticks()},
                     {"product", product ? product->ProductId : ""}});
        return 0;
    };
    const auto first = dataDir_ / "first.json";
    const auto second = dataDir_ / "second.json";
    ASSERT_EQ(RunGame(Monday(10), -1.0f, [&] { return seen(first); }), 0);
    // Nothing is deleted between the two runs: the second has to find what the first saved. The
    // percentile is the same in both, so they differ in the hour alone.
    ASSERT_EQ(RunGame(Monday(15), -1.0f,
                      [&] {
                          const int rc = seen(second);
                          auto* offer = IAPManager::GetSpecialOffer<DailyOffer>("DailyDeals");
                          clock_ = Monday(23, 59, 58);
                          // The condition is never true, so Until runs to its limit and gives the
                          // offer time to notice the moved clock.
                          Until([] { return false; }, 3);
                          const bool runningBefore = offer->IsSpecialOffer();
                          clock_ = Monday(23, 59, 59);
                          Until([] { return false; }, 2);
                          // The offer must still run at 23:59:58 and be over at 23:59:59, so the
                          // end time itself no longer belongs to the offer.
                          return rc != 0 ? rc : runningBefore && !offer->IsSpecialOffer() ? 0 : 5;
                      }),
              0)
        << "the run ends at 23:59:59";
    const auto a = Read(first);
    const auto b = Read(second);
    EXPECT_TRUE(a["countdown"].get<bool>());
    EXPECT_EQ(a["end"].get<std::int64_t>(), Monday(23, 59, 59).Ticks());
    EXPECT_TRUE(b["countdown"].get<bool>()) << "the countdown resumes";
    // The second run starts five hours after the first; an end counted from the start of each run
    // would differ by those five hours.
    EXPECT_EQ(b["end"], a["end"]);
    EXPECT_EQ(b["product"], a["product"]);
    // Two missing products would also be equal, so the name itself must not be empty.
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
        // std::to_string writes six decimals, so 0.75 gives spender0.750000.json and each case has
        // a file of its own.
        const auto file = dataDir_ / ("spender" + std::to_string(c.percentile) + ".json");
        ASSERT_EQ(
            RunGame(
                Monday(10), c.percentile,
                [&] {
                    auto* offer =
                        IAPManager::GetSpecialOffer<SpecialOfferPlayerStats>("SpenderTierOffers");
                    if (!offer) return 4;
                    // The percentile arrives with the sign-in, so the product is read after it,
                    // and after a few more rounds in which the offer can take the new tier in.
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
        // Any product of the tier's list will do. The two lists share no name, so a product of the
        // other tier fails here, as does an empty one.
        EXPECT_NE(std::find(c.offered.begin(), c.offered.end(), product), c.offered.end())
            << product;
        EXPECT_EQ(result["stored"].get<int>(), 11) << "the schedule is filled ahead";
        std::error_code ec;
        // Pending writes must land before the folder is removed, or a late one could bring a file
        // back. Files and preferences both go, so the second percentile does not meet the schedule
        // stored under the first. The result files lie outside "files" and stay.
        engine::WaitForFileWrites();
        std::filesystem::remove_all(dataDir_ / "files", ec);
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
    }
}

}  // namespace
}  // namespace offers_road_test
