// The self-driven house adverts (in-game and own interstitials, banner, more-games slot)
// against a house-ads server on loopback.
#include <chrono>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/liveops/houseads/HouseAdComponent.h"
#include "game/liveops/houseads/HouseAdFetch.h"
#include "game/liveops/houseads/qv_banner.h"
#include "game/liveops/houseads/qv_interstitialingame.h"
#include "game/liveops/houseads/qv_moregames.h"
#include "game/liveops/houseads/qv_owninterstitial.h"
#include "platform/android/LocalAndroidPlatform.h"
#include "tests/game/liveops/FakeAdServer.h"
#include "tests/game/liveops/LiveOpsFixture.h"

namespace liveops_test::house_ad_components_test {
namespace {

// A load reply with one advert for `packed` whose picture is at `image`.
std::string Advert(const std::string& packed, const std::string& image,
                   const std::string& link = "https://store.example/app", int showtimeout = 5) {
    // The spot and advert identifiers derive from `packed`: "com.other" gives "s-com.other" and
    // "a-com.other", so a report request shows which advert it belongs to. The values go in
    // unescaped, so pass text that needs no XML escaping.
    return "<banner><packed>" + packed + "</packed><image>" + image + "</image><link>" + link +
           "</link><spotid>s-" + packed + "</spotid><adid>a-" + packed + "</adid><showtimeout>" +
           std::to_string(showtimeout) + "</showtimeout></banner>";
}

// Tests make their extra settings, call Serve, and only then create components through Overlay or
// Slot. These tests run no qv_interstitial, so Serve fills in by hand the static addresses and
// identifiers that the expected requests rely on.
class HouseAdComponentsTest : public LiveOpsTest {
protected:
    // Each call puts a new server in place of the last, with an empty request list, so a test that
    // loops can count from zero in every round. The space in "dev 1" makes the encoding visible:
    // requests must carry "dev%201".
    void Serve(FakeAdServer::Reply reply) {
        server_ = std::make_unique<FakeAdServer>(std::move(reply));
        Set("houseads.base_url", server_->Base());
        Set("houseads.banner_base_url", server_->Base());
        qv_interstitial::houseadslink = server_->Base();
        qv_interstitial::houseadslinkbanner = server_->Base();
        qv_interstitial::GBundleId = "com.saltreign.game";
        qv_interstitial::UniqueIdentifier = "dev 1";
        // The platform is built from `context_` as it stands now, so platform settings such as the
        // installed packages have to be set before Serve is called.
        Quorvale::HouseAds::HouseAdComponent::SetPlatform(
            std::make_shared<platform::android::LocalAndroidPlatform>(context_));
    }
    std::string Picture() const { return server_->Base() + "/pic.png"; }

    // An interstitial with its overlay and picture, started.
    template <class T>
    T* Overlay() {
        // The object stays inactive until both references are set, so the component does not start
        // without its overlay. The overlay is a child of the advert's object and goes when the
        // advert destroys itself; a test that looks at either afterwards needs a Ref, not the raw
        // pointer.
        auto* go = engine::GameObject::Create("advert");
        go->SetActive(false);
        auto* ad = go->AddComponent<T>();
        canvas_ = engine::GameObject::Create("overlay", go->transform());
        ad->instcanvas = engine::Ref<engine::GameObject>(canvas_);
        ad->instImage =
            engine::Ref<engine::Image>(engine::GameObject::Create("picture", canvas_->transform())
                                           ->AddComponent<engine::Image>());
        go->SetActive(true);
        return ad;
    }
    template <class T>
    T* Slot() {
        // The picture component sits on the slot's own object and starts disabled, so finding it
        // enabled later proves that the slot switched it on.
        auto* go = engine::GameObject::Create("slot");
        go->SetActive(false);
        auto* image = go->AddComponent<engine::Image>();
        image->SetEnabled(false);
        auto* slot = go->AddComponent<T>();
        slot->instImage = engine::Ref<engine::Image>(image);
        go->SetActive(true);
        return slot;
    }

    template <class F>
    bool RunUntil(F&& done, int maxFrames = 400) {
        // The server answers in real time while the game clock moves through Frame, so every pass
        // does both. 400 passes give at least 0.8 s of real time and 40 s of game time, well
        // inside a five-minute time-out. The condition is checked once more after the last frame.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame();
        }
        return done();
    }
    // Frames with a little real time, for requests that should not come.
    void Settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame();
        }
    }

    std::unique_ptr<FakeAdServer> server_;
    engine::GameObject* canvas_ = nullptr;
};

TEST_F(HouseAdComponentsTest, InGameAdvertShowsOnTheFirstRunAndNotAgainWithinItsTimeOut) {
    Serve([this](const std::string& target) -> std::string {
        if (Has(target, "/pic.png")) return PngBytes();
        // The "=" matters: the report requests also go to a path that begins with "/loadbanner",
        // so "load" alone would match them too. As it is, they fall through to the empty reply.
        if (Has(target, "load=")) return Advert("com.other", Picture(), "IAP:gem_pack", 5);
        return "";
    });
    // A value other than 0 and 1 tells restoring the old scale apart from simply setting it to 1.
    engine::Time::SetTimeScale(0.5f);  // whatever the game ran at
    engine::Ref<qv_interstitialingame> ad = Overlay<qv_interstitialingame>();
    ASSERT_TRUE(RunUntil([&] { return ad->IsShowing(); }));
    EXPECT_TRUE(canvas_->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Showing the advert leaves this flag at 0; the later starts below find it at 1. The time-out
    // is already written, though: a <showtimeout> of 5 counts minutes, so 5 * 60 = 300 s from now.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("qvinstsecondtimepromo", 0), 0);
    // Written a frame or two earlier: within 2 s of now + 5 minutes.
    EXPECT_NEAR(engine::PlayerPrefs::GetInt("qvinstshowtimeoutpromo", 0),
                Quorvale::HouseAds::NowUnixSeconds() + 300, 2);
    // Load, picture and impression report. Waiting for the third before clicking fixes the order,
    // so the click report is requests[3].
    ASSERT_TRUE(RunUntil([&] { return server_->Requests().size() == 3; }));

    // A click on "IAP:<product>" reports itself, names the product and opens nothing.
    engine::LogCapture log;
    ad->clicked();
    // `ad` is a Ref and turns false when the advert destroys itself after the click. The click
    // report must have reached the server by then, since the count is checked below without
    // another wait.
    ASSERT_TRUE(RunUntil([&] { return !ad; }));
    EXPECT_EQ(engine::Time::timeScale(), 0.5f) << "the scale the advert paused comes back";
    EXPECT_TRUE(log.Contains("show inapp -> gem_pack"));
    EXPECT_FALSE(log.Contains("OpenURL"));
    auto requests = server_->Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0], "/loadbanneringame.php?load=0&bid=com.saltreign.game&deviceid=dev%201");
    EXPECT_EQ(requests[1], "/pic.png");
    EXPECT_EQ(requests[2],
              "/loadbanneringame.php?impressieok=1&spotid=s-com.other&adid=a-com.other"
              "&bid=com.saltreign.game&deviceid=dev%201");
    EXPECT_TRUE(Has(requests[3], "/loadbanneringame.php?clicked=1&spotid=s-com.other"));

    // Two later starts within the time-out load nothing, also once the flag is set.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        engine::Ref<qv_interstitialingame> again = Overlay<qv_interstitialingame>();
        Settle();
        EXPECT_EQ(server_->Requests().size(), 4u);
        EXPECT_FALSE(again->IsShowing());
        EXPECT_EQ(engine::PlayerPrefs::GetInt("qvinstsecondtimepromo", 0), 1);
        // Only one in-game advert may live; left in place, this one would make the advert of the
        // next Overlay call remove itself.
        engine::Object::DestroyImmediate(again->gameObject());
    }
    // Once the time-out has passed it loads again.
    now_ = now_.AddMinutes(6);
    engine::Ref<qv_interstitialingame> later = Overlay<qv_interstitialingame>();
    ASSERT_TRUE(RunUntil([&] { return later->IsShowing(); }));
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(HouseAdComponentsTest, OnlyOneInGameAdvertLivesAtATime) {
    Serve([](const std::string&) { return std::string(); });
    qv_interstitialingame* first = Overlay<qv_interstitialingame>();
    engine::Ref<qv_interstitialingame> second = Overlay<qv_interstitialingame>();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(qv_interstitialingame::instance.Get(), first);
    EXPECT_EQ(qv_interstitialingame::houseadslink, server_->Base());
}

TEST_F(HouseAdComponentsTest, OwnAdvertPassesOverInstalledAppsAndOpensOnlySafeLinks) {
    Set("platform.android.installed_packages", nlohmann::json::array({"com.first", "com.second"}));
    const char* apps[] = {"com.first", "com.second", "com.third"};
    // Same adverts, two links: the second round proves that a refused link still reports the click
    // and closes the advert. The clock is not moved past the five minutes between rounds, so an
    // own advert must show again inside that time.
    for (const char* link : {"https://store.example/third", "javascript:alert(1)"}) {
        SCOPED_TRACE(link);
        Serve([&](const std::string& target) -> std::string {
            if (Has(target, "/pic.png")) return PngBytes();
            // The trailing "&" closes the number, so "load=1&" cannot match "load=12&". Answers 0
            // and 1 name installed apps, so the component asks on until answer 2, "com.third".
            for (int n = 0; n < 3; ++n)
                if (Has(target, "load=" + std::to_string(n) + "&"))
                    return Advert(apps[n], Picture(), link);
            return "";
        });
        engine::Ref<qv_owninterstitial> ad = Overlay<qv_owninterstitial>();
        ASSERT_TRUE(RunUntil([&] { return ad->IsShowing(); }));
        EXPECT_EQ(ad->spotid, "s-com.third");
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        // Three loads, one picture and one impression report make five: no picture is fetched for
        // the two adverts passed over.
        ASSERT_TRUE(RunUntil([&] { return server_->Requests().size() == 5; }));
        engine::LogCapture log;
        ad->clicked();
        ASSERT_TRUE(RunUntil([&] { return !ad; }));
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(log.Contains(std::string("OpenURL: ") + link), link[0] == 'h');
        const auto requests = server_->Requests();
        ASSERT_EQ(requests.size(), 6u);
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(requests[n], "/loadbannerown.php?load=" + std::to_string(n) +
                                       "&bid=com.saltreign.game&deviceid=dev%201");
        }
        EXPECT_EQ(requests[4],
                  "/loadbannerown.php?impressieok=1&spotid=s-com.third"
                  "&bid=com.saltreign.game&deviceid=dev%201");
        EXPECT_TRUE(Has(requests[5], "/loadbannerown.php?clicked=1&spotid=s-com.third&bid="));
    }
}

TEST_F(HouseAdComponentsTest, OwnAdvertOnAZeroAnswerChecksTheInstallAndCloses) {
    Serve([](const std::string& target) -> std::string {
        // A packed name of "zero" is a well-formed reply that stands for no advert. The image "x"
        // is not asked for, and "s-zero" does not turn up either: the install check goes out with
        // an empty spotid.
        if (Has(target, "load=")) return Advert("zero", "x");
        return "";
    });
    engine::Ref<qv_owninterstitial> ad = Overlay<qv_owninterstitial>();
    ASSERT_TRUE(RunUntil([&] { return !ad; }));
    const auto requests = server_->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1],
              "/loadbannerown.php?installcheck=1&spotid=&bid=com.saltreign.game&deviceid=dev%201");
}

TEST_F(HouseAdComponentsTest, BannerPassesOverInstalledAppsAndLoadsNumberOneAfterAClick) {
    Set("platform.android.installed_packages", nlohmann::json::array({"com.first", "com.second"}));
    const char* apps[] = {"com.first", "com.second", "com.third"};
    Serve([&](const std::string& target) -> std::string {
        if (Has(target, "/pic.png")) return PngBytes();
        for (int n = 0; n < 3; ++n)
            if (Has(target, "load=" + std::to_string(n) + "&"))
                return Advert(apps[n], Picture(), "https://store.example/" + std::to_string(n));
        return "";
    });
    qv_banner* banner = Slot<qv_banner>();
    engine::Image* picture = banner->instImage.Get();
    ASSERT_TRUE(RunUntil([&] { return picture->enabled(); }));
    EXPECT_EQ(banner->blink, "https://store.example/2");
    ASSERT_TRUE(RunUntil([&] { return server_->Requests().size() == 5; }));

    engine::LogCapture log;
    banner->clicked();
    // After the first five come the click report, load=1 and what follows from it: that app is
    // installed, so another load and a picture are needed. More may already have arrived, hence a
    // lower bound.
    ASSERT_TRUE(RunUntil([&] { return server_->Requests().size() >= 9; }));
    EXPECT_TRUE(log.Contains("OpenURL: https://store.example/2"));
    const auto requests = server_->Requests();
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(requests[n], "/loadbannerrec.php?load=" + std::to_string(n) +
                                   "&bid=com.saltreign.game&deviceid=dev%201");
    }
    EXPECT_EQ(requests[4],
              "/loadbannerrec.php?impressieok=1&spotid=s-com.third&adid=a-com.third"
              "&bid=com.saltreign.game&deviceid=dev%201");
    EXPECT_TRUE(Has(requests[5], "/loadbannerrec.php?clicked=1&spotid=s-com.third"));
    EXPECT_EQ(requests[6], "/loadbannerrec.php?load=1&bid=com.saltreign.game&deviceid=dev%201");
}

TEST_F(HouseAdComponentsTest, MoreGamesSlotPushesBackTheHouseInterstitial) {
    Serve([this](const std::string& target) -> std::string {
        if (Has(target, "/pic.png")) return PngBytes();
        if (Has(target, "load=")) return Advert("com.other", Picture(), "https://s.example", 30);
        return "";
    });
    qv_moregames* slot = Slot<qv_moregames>();
    ASSERT_TRUE(RunUntil([&] { return server_->Requests().size() == 3; }));
    EXPECT_EQ(server_->Requests()[0],
              "/loadbanner.php?load=0&bid=com.saltreign.game&deviceid=dev%201");
    // The advert's 30 minutes make 1800 s. The key is the one qv_interstitial keeps its own
    // time-out in, not the in-game advert's "qvinstshowtimeoutpromo", which is how a filled slot
    // holds the other advert back.
    EXPECT_NEAR(engine::PlayerPrefs::GetInt("qvinstshowtimeout", 0),
                Quorvale::HouseAds::NowUnixSeconds() + 1800, 2);
    ASSERT_TRUE(slot->instImage->sprite());
    EXPECT_TRUE(slot->instImage->enabled()) << "the slot shows once its picture is in place";
    EXPECT_EQ(slot->spotid, "s-com.other");
}

TEST_F(HouseAdComponentsTest, BrokenRepliesAndFailedPicturesShowNothing) {
    Set("houseads.max_picture_bytes", 64);
    struct Case {
        const char* name;
        std::string load;     // the load reply
        std::string picture;  // the picture reply
    };
    // "/pic.png" is a placeholder: the server's address is known only once it runs, so the reply
    // function swaps those 8 characters for the full address. The "no link" case has a good
    // picture, so the absent link alone must keep it from showing.
    const Case cases[] = {
        {"not XML", "<banner><packed>unclosed", ""},
        {"no banner", "<nothing/>", ""},
        {"zero", Advert("zero", "/pic.png"), PngBytes()},
        {"picture missing", Advert("com.a", "/pic.png"), FakeAdServer::kNotFound},
        {"not a picture", Advert("com.a", "/pic.png"), "<html>hello</html>"},
        {"picture too large", Advert("com.a", "/pic.png"), PngBytes() + std::string(100, 'x')},
        {"no link",
         "<banner><packed>com.a</packed><image>/pic.png</image><spotid>1</spotid>"
         "<adid>2</adid><showtimeout>1</showtimeout></banner>",
         PngBytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Serve([&](const std::string& target) -> std::string {
            if (Has(target, "/pic.png")) return c.picture;
            if (Has(target, "load=")) {
                std::string reply = c.load;
                const auto at = reply.find("/pic.png");
                if (at != std::string::npos) reply.replace(at, 8, Picture());
                return reply;
            }
            return "";
        });
        // A time-out stored by an earlier case could hold an advert back before it asked the
        // server, and the case would then pass without testing its reply.
        engine::PlayerPrefs::DeleteAll();
        engine::Ref<qv_interstitialingame> ingame = Overlay<qv_interstitialingame>();
        engine::Ref<engine::GameObject> ingameCanvas(canvas_);
        engine::Ref<qv_owninterstitial> own = Overlay<qv_owninterstitial>();
        engine::Ref<engine::GameObject> ownCanvas(canvas_);
        qv_banner* banner = Slot<qv_banner>();
        qv_moregames* slot = Slot<qv_moregames>();
        Settle(60);
        // An advert may have removed itself or may still be there, and both are fine; the Ref is
        // checked first so that a destroyed one is not called.
        EXPECT_FALSE(ingame && ingame->IsShowing());
        EXPECT_FALSE(ingameCanvas && ingameCanvas->activeSelf());
        EXPECT_FALSE(own && own->IsShowing());
        EXPECT_FALSE(ownCanvas && ownCanvas->activeSelf());
        EXPECT_FALSE(banner->instImage->enabled());
        EXPECT_FALSE(slot->instImage->sprite());
        EXPECT_FALSE(slot->instImage->enabled()) << "an empty slot shows nothing";
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        for (const auto& request : server_->Requests())
            EXPECT_FALSE(Has(request, "impressieok")) << request;
        engine::Object::DestroyImmediate(banner->gameObject());
        engine::Object::DestroyImmediate(slot->gameObject());
        if (ingame) engine::Object::DestroyImmediate(ingame->gameObject());
        if (own) engine::Object::DestroyImmediate(own->gameObject());
    }
}

TEST(HouseAdPictureTest, OnlyPicturesWithinTheLimitPass) {
    using Quorvale::HouseAds::LooksLikePicture;
    EXPECT_TRUE(LooksLikePicture(PngBytes(), 64));
    // Pictures are told by their leading bytes, here those of a JPEG. The escape \xE0 ends at the
    // "r", which is no hex digit; a letter from a to f there would be read as part of it.
    EXPECT_TRUE(LooksLikePicture("\xFF\xD8\xFF\xE0rest", 64));
    EXPECT_TRUE(LooksLikePicture("GIF89a....", 64));
    EXPECT_FALSE(LooksLikePicture(PngBytes(), 8));
    EXPECT_FALSE(LooksLikePicture("", 64));
    EXPECT_FALSE(LooksLikePicture("<html>", 64));
}

}  // namespace
}  // namespace liveops_test::house_ad_components_test
