/*
 * Runs the qv_interstitial component frame by frame against a loopback server and checks which
 * requests it sends, when it becomes ready and how it closes. The component tests build a
 * FakeAdServer with a canned reply and pass it to StartWith, which points the settings at it and
 * brings the component up; frames then run until a flag, a counter or the request list changes.
 * The stored value "qvinstsecondtime" picks the path: without it the component checks the install
 * and removes itself, with 1 it loads an advert. The last test calls the request helpers directly,
 * with no component or server.
 */
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/liveops/houseads/HouseAdsRequest.h"
#include "platform/android/LocalAndroidPlatform.h"
#include "tests/game/liveops/FakeAdServer.h"
#include "tests/game/liveops/LiveOpsFixture.h"

namespace liveops_test::house_ads_test {
namespace {

namespace houseads = Quorvale::HouseAds;

std::string AdValues(const std::string& company = "2") {
    return "<showadcompany>" + company +
           "</showadcompany><adadmobid>am-1</adadmobid><adplumeid>pl-1</adplumeid>"
           "<adfbid>fb-1</adfbid><adcounter>4</adcounter>";
}

class HouseAdsTest : public LiveOpsTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because it loads the settings that Set adds to. The space and
        // the slash in the identifier show up in requests as "ad%20id%2F1".
        LiveOpsTest::SetUp();
        Set("platform.android.advertising_id", "ad id/1");
    }
    void StartWith(FakeAdServer& server) {
        Set("houseads.base_url", server.Base());
        Set("houseads.banner_base_url", server.Base());
        qv_interstitial::SetPlatform(
            std::make_shared<platform::android::LocalAndroidPlatform>(context_));
        // The canvas is a root object, not a child of the advert, so it outlives an advert that
        // closes itself and `canvas_` can still be read afterwards. A test that starts several
        // adverts has to destroy it between rounds.
        canvas_ = engine::GameObject::Create("canvas");
        auto* go = engine::GameObject::Create("house ad");
        go->SetActive(false);
        ad_ = go->AddComponent<qv_interstitial>();
        ad_->BundleId = "com.saltreign.game";
        ad_->AdmobId = "admob-content";
        ad_->instcanvas = canvas_;
        go->SetActive(true);
        ad_->OnClose.Add(this, [this] { ++closes_; });
        ad_->OnFail.Add(this, [this] { ++fails_; });
    }
    // Frames, with a little real time for the loopback server, until `done` holds.
    template <class F>
    bool RunUntil(F&& done, int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame();
        }
        return done();
    }

    engine::GameObject* canvas_ = nullptr;
    qv_interstitial* ad_ = nullptr;
    int closes_ = 0;
    int fails_ = 0;
};

TEST_F(HouseAdsTest, FirstRunOnlyChecksTheInstallThenClosesItself) {
    FakeAdServer server(
        [](const std::string&) { return "<banner>" + AdValues("7,3") + "</banner>"; });
    engine::Time::SetTimeScale(0.0f);
    StartWith(server);
    engine::Ref<qv_interstitial> ad = ad_;
    ASSERT_TRUE(RunUntil([&] { return closes_ == 1; }));
    // OnClose is raised before the object is sure to be gone, hence one more frame before the Ref
    // is checked.
    Frame();
    EXPECT_FALSE(ad);
    EXPECT_FALSE(qv_interstitial::instance);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // never shown: the time scale is left alone
    EXPECT_EQ(engine::PlayerPrefs::GetInt("qvinstsecondtime", 0), 1);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0],
              "/loadbanner.php?installcheck=1&spotid=&adid=&bid=com.saltreign.game"
              "&deviceid=ad%20id%2F1");
    EXPECT_EQ(qv_interstitial::GBundleId, "com.saltreign.game");
    EXPECT_EQ(qv_interstitial::adcounter, 4);
    EXPECT_EQ(qv_interstitial::admobAdsid, "am-1");
    // "7,3" is a list: the first entry becomes the number, and `addcomarray` keeps each entry as
    // text.
    EXPECT_EQ(qv_interstitial::showadcompany, 7);
    EXPECT_EQ(qv_interstitial::addcomarray, (std::vector<std::string>{"7", "3"}));
}

TEST_F(HouseAdsTest, LaterRunLoadsShowsAndFollowsAClick) {
    engine::PlayerPrefs::SetInt("qvinstsecondtime", 1);
    std::string link = "https://store.example/app?id=1";
    FakeAdServer server([&](const std::string& target) -> std::string {
        if (Has(target, "load=")) {
            return "<banner><packed>com.other</packed><image>" + std::string("http://127.0.0.1:") +
                   "1/none.png</image><link>" + link +
                   "</link><spotid>7 &amp; 8</spotid><adid>a1</adid><showtimeout>5</showtimeout>" +
                   AdValues("heyzap,1") + "</banner>";
        }
        return "";
    });
    StartWith(server);
    engine::LogCapture log;
    // The picture address names port 1, not the server's port, so no picture request reaches the
    // list; the advert becomes ready and has a `bannerimg` all the same.
    ASSERT_TRUE(RunUntil([&] { return ad_->canShow; }));
    // The XML entity is resolved on reading and the result is encoded again for the report: "7
    // &amp; 8" becomes "7 & 8" and then "7%20%26%208".
    EXPECT_EQ(ad_->spotid, "7 & 8");
    EXPECT_EQ(fails_, 1);  // raised at the end of every attempt that does not wait further
    // "heyzap" in the list sets this flag, and since the first entry is no number the company is
    // 0, just as ParseAdCompany gives 0 for "x1".
    EXPECT_TRUE(qv_interstitial::IsUsingHezap);
    EXPECT_EQ(qv_interstitial::showadcompany, 0);
    // Five minutes are 300 s from the moment of writing; the 10 s of slack cover up to 100 frames
    // of 0.1 s since then.
    EXPECT_GE(engine::PlayerPrefs::GetInt("qvinstshowtimeout", 0),
              qv_interstitial::NowUnixSeconds() + 290);
    ASSERT_TRUE(ad_->bannerimg);
    EXPECT_EQ(ad_->bannerimg->width, 300);

    ad_->ShowInterstitial();
    EXPECT_TRUE(canvas_->activeSelf());
    EXPECT_EQ(closes_, 0);
    ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == 2; }));
    ad_->clicked();
    ASSERT_TRUE(RunUntil([&] { return closes_ == 1; }));
    EXPECT_FALSE(canvas_->activeSelf());
    EXPECT_TRUE(log.Contains("OpenURL: " + link));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], "/loadbanner.php?load=0&bid=com.saltreign.game&deviceid=ad%20id%2F1");
    EXPECT_EQ(requests[1],
              "/loadbanner.php?impressieok=1&spotid=7%20%26%208&adid=a1&bid=com.saltreign.game"
              "&deviceid=ad%20id%2F1");
    EXPECT_TRUE(Has(requests[2], "/loadbanner.php?clicked=1&spotid=7%20%26%208&adid=a1"));
}

TEST_F(HouseAdsTest, LinkThatIsNotHttpsIsNotOpened) {
    engine::PlayerPrefs::SetInt("qvinstsecondtime", 1);
    FakeAdServer server([](const std::string& target) -> std::string {
        if (!Has(target, "load=")) return "";
        return "<banner><packed>p</packed><image>x</image><link>intent://run</link><spotid>1"
               "</spotid><adid>2</adid><showtimeout>0</showtimeout>" +
               AdValues() + "</banner>";
    });
    StartWith(server);
    ASSERT_TRUE(RunUntil([&] { return ad_->canShow; }));
    engine::LogCapture log;
    ad_->clicked();
    ASSERT_TRUE(RunUntil([&] { return closes_ == 1; }));
    EXPECT_FALSE(log.Contains("OpenURL"));
    EXPECT_TRUE(log.Contains("not opened"));
}

TEST_F(HouseAdsTest, BackKeyClosesOnlyAShownAdvertAndOnlyThenSetsTheTimeScale) {
    struct Case {
        const char* name;
        bool shown;
    };
    for (const Case& c : {Case{"ready, not shown", false}, Case{"shown", true}}) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::SetInt("qvinstsecondtime", 1);
        FakeAdServer server([](const std::string& target) -> std::string {
            if (!Has(target, "load=")) return "";
            return "<banner><packed>p</packed><image>x</image><link>https://a.example</link>"
                   "<spotid>1</spotid><adid>2</adid><showtimeout>0</showtimeout>" +
                   AdValues() + "</banner>";
        });
        closes_ = 0;
        StartWith(server);
        engine::Ref<qv_interstitial> ad = ad_;
        ASSERT_TRUE(RunUntil([&] { return ad_->canShow; }));
        if (c.shown) ad_->ShowInterstitial();
        // Set after showing, so a 1 at the end can only come from closing. The advert that was not
        // shown must leave the menu's 0 alone.
        engine::Time::SetTimeScale(0.0f);  // a paused menu
        engine::ScriptedInput keys;
        keys.At(0).KeyPress(engine::KeyCode::Escape);
        engine::Input::SetSource(&keys);
        // The result is ignored because the round without a shown advert is not meant to close;
        // there the 20 frames are the time in which a wrong close would turn up.
        RunUntil([&] { return closes_ == 1; }, 20);
        // `keys` is a local whose address was handed to the input, so it is detached before the
        // round ends.
        engine::Input::SetSource(nullptr);
        Frame();
        EXPECT_EQ(closes_, c.shown ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(ad), !c.shown);
        EXPECT_EQ(engine::Time::timeScale(), c.shown ? 1.0f : 0.0f);
        EXPECT_FALSE(canvas_->activeSelf());
        // Only the advert that was not shown survives. Left alive, it would make the next round's
        // component remove itself as the second one.
        if (ad) engine::Object::DestroyImmediate(ad->gameObject());
        engine::Object::DestroyImmediate(canvas_);
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(HouseAdsTest, BrokenReplyLoadsNothingAndTheGateGoesOnAtOnce) {
    engine::PlayerPrefs::SetInt("qvinstsecondtime", 1);
    FakeAdServer server([](const std::string&) { return "<banner><spotid>unclosed"; });
    StartWith(server);
    ASSERT_TRUE(RunUntil([&] { return !server.Requests().empty(); }));
    Frames(10);
    EXPECT_EQ(server.Requests().size(), 1u);  // not retried
    EXPECT_FALSE(ad_->canShow);
    // Nothing is ready, so this call raises OnClose before it returns, with no frame in between. A
    // caller that waits for the close can go on, while the component itself stays alive.
    ad_->ShowInterstitial();
    EXPECT_EQ(closes_, 1);
    Frame();
    EXPECT_TRUE(qv_interstitial::instance);  // still alive
    EXPECT_FALSE(canvas_->activeSelf());
}

TEST_F(HouseAdsTest, ServerWithoutAdvertsIsAskedAFewTimesThenLeftAlone) {
    engine::PlayerPrefs::SetInt("qvinstsecondtime", 1);
    Set("houseads.max_load_attempts", 3);
    FakeAdServer server([](const std::string&) { return "<nothing/>"; });
    StartWith(server);
    // OnFail comes once, after the last allowed attempt, not once per attempt. A well-formed reply
    // without a banner is followed by the next number, 0, 1, 2, whereas a broken reply is not
    // asked for again.
    ASSERT_TRUE(RunUntil([&] { return fails_ == 1; }));
    Frames(100);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Has(requests[i], "?load=" + std::to_string(i) + "&")) << requests[i];
}

TEST_F(HouseAdsTest, IdentifierWaitEndsWithoutOneAndTheIdentifierIsNeverLogged) {
    FakeAdServer server([](const std::string&) { return ""; });
    Set("houseads.advertising_id_timeout_ms", 1000);
    script_->Push("android.AdvertisingId", {.never = true});
    int raised = 0;
    qv_interstitial::OnUniqueIdentifierSet.Add(this, [&] { ++raised; });
    StartWith(server);
    // The limit is 1000 ms: five frames of 0.1 s reach 500 ms and ten more reach 1500 ms, so the
    // wait ends within the second batch.
    Frames(5);
    EXPECT_EQ(raised, 0);
    Frames(10);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(qv_interstitial::UniqueIdentifier, "");

    // An answer with tracking off leaves the identifier empty even when the platform has one.
    engine_.Reset();
    // The engine's objects are reset before the static state. NewRun also drops the listener, so
    // it is added again below; a leftover one would raise the count to 2.
    NewRun();
    Set("platform.android.tracking_enabled", false);
    engine::LogCapture log;
    raised = 0;
    qv_interstitial::OnUniqueIdentifierSet.Add(this, [&] { ++raised; });
    StartWith(server);
    Frame();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(qv_interstitial::UniqueIdentifier, "");
    EXPECT_TRUE(log.Contains("advertisingId  False "));

    // With tracking on the identifier is kept and requests carry it; the log does not.
    engine_.Reset();
    NewRun();
    Set("platform.android.tracking_enabled", true);
    log.Clear();
    StartWith(server);
    Frame();
    EXPECT_EQ(qv_interstitial::UniqueIdentifier, "ad id/1");
    EXPECT_TRUE(log.Contains("advertisingId <redacted> True "));
    EXPECT_FALSE(Has(log.All(), "ad id/1"));
}

TEST_F(HouseAdsTest, SecondInterstitialRemovesItself) {
    FakeAdServer server([](const std::string&) { return ""; });
    StartWith(server);
    qv_interstitial* first = ad_;
    engine::Ref<qv_interstitial> second =
        engine::GameObject::Create("copy")->AddComponent<qv_interstitial>();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(qv_interstitial::instance.Get(), first);
}

TEST(HouseAdsRequestTest, ValuesAreEncodedAndOnlySafeAddressesPass) {
    EXPECT_EQ(houseads::BuildRequest("https://ads.example", "/loadbanner.php",
                                     {{"load", "0"}, {"bid", "a&b=c"}, {"deviceid", ""}}),
              "https://ads.example/loadbanner.php?load=0&bid=a%26b%3Dc&deviceid=");
    // The two bytes of the last letter are encoded one by one, and a space becomes %20, not "+".
    EXPECT_EQ(houseads::PercentEncode("Az09-._~ /?#%\xc3\xa9"), "Az09-._~%20%2F%3F%23%25%C3%A9");

    struct Case {
        const char* url;
        bool server;
        bool link;
    };
    // In these rows plain http passes only for a server on the loopback and not for a link, while
    // the app store schemes pass only as links. In the row with "@", the part before it is user
    // information and the host comes after, so looking at how the address begins would not be
    // enough.
    const Case cases[] = {
        {"https://ads.example", true, true},
        {"HTTPS://ads.example/x", true, true},
        {"http://127.0.0.1:8090", true, false},
        {"http://localhost/x", true, false},
        {"http://ads.example", false, false},
        {"http://127.0.0.1@evil.example/", false, false},
        {"market://details?id=com.game", false, true},
        {"itms-apps://itunes.example/app", false, true},
        {"javascript:alert(1)", false, false},
        {"file:///etc/passwd", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(houseads::IsAllowedServerAddress(c.url), c.server) << c.url;
        EXPECT_EQ(houseads::IsOpenableLink(c.url), c.link) << c.url;
    }
    EXPECT_EQ(qv_interstitial::ParseAdCompany("12"), 12);
    EXPECT_EQ(qv_interstitial::ParseAdCompany("x1"), 0);
}

}  // namespace
}  // namespace liveops_test::house_ads_test
