// The more-games page against a feed on loopback, its feed reader and its widgets.
#include <chrono>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/liveops/houseads/HouseAdComponent.h"
#include "game/liveops/houseads/moregames/MoreGamesFeed.h"
#include "game/liveops/houseads/moregames/MoreGamesManager.h"
#include "game/liveops/houseads/moregames/TweenIn.h"
#include "game/liveops/houseads/moregames/TweenScale.h"
#include "platform/android/LocalAndroidPlatform.h"
#include "tests/game/liveops/FakeAdServer.h"
#include "tests/game/liveops/LiveOpsFixture.h"

namespace liveops_test::more_games_test {
namespace {

using namespace Quorvale::MoreGames;

// Pastes its arguments in as they are, with no escaping, so a caller can put a bare ampersand or a
// bar into a name or link. ICON and IMAGE are placeholders that the first page test turns into
// server addresses. The adid is the same in each entry, while both messages carry the package
// name, so a check can tell whose text is shown.
std::string Entry(const std::string& packed, const std::string& name, bool featured,
                  const std::string& color = "", const std::string& link = "https://s.example/x") {
    return "<banner><packed>" + packed + "</packed><name>" + name + "</name><link>" + link +
           "</link><icon>ICON</icon><image>IMAGE</image><color>" + color +
           "</color><tcolor>ffffff</tcolor><adid>7</adid><featured>" + (featured ? "1" : "0") +
           "</featured><btext>Get " + packed + "</btext><text>news " + packed + "</text></banner>";
}

// A view of one entry: name, icon and, for the large view, a picture and a message.
BannerItem* View(engine::GameObject& root, bool large) {
    root.AddComponent<engine::RectTransform>();
    auto* item = root.AddComponent<BannerItem>();
    // Gives each part an object of its own with a RectTransform, because TweenIn slides and fades
    // the object it sits on; icon and picture can then move independently.
    auto part = [&](const char* name) {
        auto* go = engine::GameObject::Create(name, root.transform());
        go->AddComponent<engine::RectTransform>();
        return go;
    };
    item->NameField = engine::Ref<engine::Text>(part("Name")->AddComponent<engine::Text>());
    auto* icon = part("Icon");
    item->Icon = engine::Ref<engine::RawImage>(icon->AddComponent<engine::RawImage>());
    icon->AddComponent<TweenIn>();
    // A small view leaves Face and MessageText unset, so whatever fills a view has to cope with
    // both references being empty.
    if (large) {
        auto* face = part("Face");
        item->Face = engine::Ref<engine::RawImage>(face->AddComponent<engine::RawImage>());
        face->AddComponent<TweenIn>();
        item->MessageText =
            engine::Ref<engine::Text>(part("Message")->AddComponent<engine::Text>());
    }
    return item;
}

// Registered during static initialisation, before a test body runs. Page() looks the template up
// by this exact name, so the two strings have to change together.
const engine::RegisterTemplate kSmall("Tests/MoreGames/Small",
                                      [](engine::GameObject& root) { View(root, false); });

class MoreGamesTest : public LiveOpsTest {
protected:
    // Landscape is the orientation that goes with side 0 in Page(). Setting it for each test also
    // undoes the switch to portrait made at the end of the first one.
    void SetUp() override {
        LiveOpsTest::SetUp();
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    }
    // The scripted inputs are locals of a test body and no longer exist here, so the engine's
    // pointer to them is cleared before the base class tears down the rest.
    void TearDown() override {
        engine::Input::SetSource(nullptr);
        LiveOpsTest::TearDown();
    }

    // Starts a loopback server and points the settings at it, so it has to run before Page() and
    // Show(). A later call replaces the server, and the request list that FeedRequests() reads
    // then belongs to the new one. The page's own AndroidZelkAddress is not set here; each test
    // assigns it from server_->Base().
    void Serve(FakeAdServer::Reply reply) {
        server_ = std::make_unique<FakeAdServer>(std::move(reply));
        Set("houseads.moregames_base_url", server_->Base());
        Set("network.probe_url", server_->Base() + "/probe");
        Set("houseads.max_picture_bytes", 1024);
        Quorvale::HouseAds::HouseAdComponent::SetPlatform(
            std::make_shared<platform::android::LocalAndroidPlatform>(context_));
    }
    int FeedRequests() const {
        // Matches on the path only, so probe and picture requests to the same server are not
        // counted.
        int n = 0;
        for (const auto& r : server_->Requests()) n += Has(r, "/loadmoregames.php") ? 1 : 0;
        return n;
    }

    // The page as the content lays it out, reduced to what the page uses.
    MoreGamesManager* Page() {
        auto* root = engine::GameObject::Create("MoreGamesManager");
        auto* page = root->AddComponent<MoreGamesManager>();
        // Children start inactive. A panel found active later was therefore switched on by the
        // page, and one found inactive was not simply left on by this setup.
        auto child = [&](const char* name, engine::Transform* parent) {
            auto* go = engine::GameObject::Create(name, parent);
            go->AddComponent<engine::RectTransform>();
            go->SetActive(false);
            return go;
        };
        page->PreLoader = engine::Ref<engine::GameObject>(child("PreLoader", root->transform()));
        // Side 0 is landscape and side 1 portrait, the same index that Layouts uses. The tests
        // rely on that pairing when they read Layouts[0] with ContainerLandscape and Layouts[1]
        // with ContainerPortrait.
        for (int side = 0; side < 2; ++side) {
            auto* container = child(side ? "Portrait" : "Landscape", root->transform());
            auto* layoutObject = child("Layout", container->transform());
            auto* layout = layoutObject->AddComponent<MoreGamesContent>();
            auto* large = engine::GameObject::Create("Large", layoutObject->transform());
            // Only the large view exists beforehand. With the five entries of the first test, the
            // other four views have to come from SmallGameTemplate, placed under SmallGameContent.
            layout->Items.emplace_back(View(*large, true));
            layout->SmallGameTemplate = engine::Templates::Find("Tests/MoreGames/Small");
            auto* list = child("List", layoutObject->transform());
            // The list is no panel that the page switches, so it is made active at once; it still
            // stays hidden as long as its layout is inactive.
            list->SetActive(true);
            layout->SmallGameContent =
                engine::Ref<engine::RectTransform>(list->GetComponent<engine::RectTransform>());
            page->Layouts[side] = engine::Ref<MoreGamesContent>(layout);
            auto* noItems = child("NoItems", container->transform());
            auto* noInternet = child("NoInternet", container->transform());
            (side ? page->ContainerPortrait : page->ContainerLandscape) =
                engine::Ref<engine::GameObject>(container);
            (side ? page->NoItemsPortrait : page->NoItemsLandscape) =
                engine::Ref<engine::GameObject>(noItems);
            (side ? page->NoInternetPortrait : page->NoInternetLandscape) =
                engine::Ref<engine::GameObject>(noInternet);
        }
        auto* update = child("Update", root->transform());
        page->UpdateMessage.emplace_back(update->AddComponent<engine::Text>());
        // Two separate textures, so a test can tell the picture fallback from the icon fallback by
        // comparing pointers.
        page->FallbackImg = std::make_shared<engine::Texture2D>("fallback", 1, 1);
        page->FallbackIconImg = std::make_shared<engine::Texture2D>("fallback icon", 1, 1);
        page->currentLayout = page->Layouts[0];
        return page;
    }

    // Downloads finish in real time while the page moves on only with frames, so each round sleeps
    // 2 ms and then runs one frame. The default 300 rounds give a reply at least 600 ms. The
    // condition is tested before the first frame, so one that already holds costs nothing, and
    // once more after the last.
    template <class F>
    bool RunUntil(F&& done, int maxFrames = 300) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame();
        }
        return done();
    }

    // The names the layout shows, in order.
    static std::vector<std::string> Names(const MoreGamesContent& layout) {
        // Reads the first currentItems views only; Items may hold views beyond those in use, and
        // their names would be stale or blank.
        std::vector<std::string> names;
        for (int i = 0; i < layout.currentItems; ++i)
            names.push_back(layout.Items[static_cast<std::size_t>(i)]->NameField->text());
        return names;
    }

    std::unique_ptr<FakeAdServer> server_;
};

TEST_F(MoreGamesTest, FeedOpensThePageWithFeaturedFirstAndInstalledAppsLeftOut) {
    Set("platform.android.installed_packages", nlohmann::json::array({"com.installed"}));
    // The entries cover one rule each: a name with a bar, an installed package, a link with a bare
    // ampersand, a written entity, an entry nested in a group, and a second featured entry placed
    // last.
    const std::string feed = "<games>" + Entry("com.f1", "Featured One|extra", true, "ff0000") +
                             Entry("com.p1", "Plain One", false) +
                             Entry("com.installed", "Have It", false) +
                             Entry("com.p2", "Plain Two", false, "", "https://s.example/?a=1&b=2") +
                             "<group>" + Entry("com.p3", "Plain &amp; Three", false) + "</group>" +
                             Entry("com.f2", "Featured Two", true) + "</games>";
    // The server's address is known only once Serve() has run, so the handler captures this string
    // by reference and the picture addresses are filled in afterwards. That works because nothing
    // is requested before Show().
    std::string served = feed;
    Serve([&](const std::string& target) -> std::string {
        if (Has(target, "/loadmoregames.php")) return served;
        // Icons fail and pictures succeed, so one run covers both the fallback and a real
        // download. The last line answers the remaining requests, the probe among them.
        if (Has(target, "ICON")) return FakeAdServer::kNotFound;
        if (Has(target, "IMAGE")) return PngBytes();
        return "ok";
    });
    for (const char* what : {"ICON", "IMAGE"}) {
        // Searching for the closing bracket together with the word finds only placeholders not yet
        // filled in. After the insertion the bracket is followed by the server address, and the
        // search goes on from at + 2, so no placeholder is expanded twice.
        for (auto at = served.find(std::string(">") + what); at != std::string::npos;
             at = served.find(std::string(">") + what, at + 2))
            served.insert(at + 1, server_->Base() + "/");
    }
    MoreGamesManager* page = Page();
    page->AndroidZelkAddress = server_->Base();
    int shows = 0;
    page->ShowEventHandler().AddListener([&] { ++shows; });
    page->Show();
    page->Show();  // while the feed downloads: no second download
    ASSERT_TRUE(RunUntil([&] { return page->isShowing; }));
    EXPECT_EQ(FeedRequests(), 1);
    // The feed is the very first request: neither a probe nor a picture comes before it on the
    // first opening.
    EXPECT_EQ(server_->Requests()[0], "/loadmoregames.php?bid=&moregamesversion=1");
    EXPECT_EQ(shows, 3) << "each Show, and the one the first feed makes";
    EXPECT_TRUE(page->ContainerLandscape->activeSelf());
    EXPECT_FALSE(page->ContainerPortrait->activeSelf());
    EXPECT_FALSE(page->PreLoader->activeSelf());

    const MoreGamesContent& layout = *page->Layouts[0];
    // One featured entry leads, the plain ones follow in feed order, including the one inside the
    // group, and the second featured entry goes to the end. The name "Featured One|extra" is cut
    // at the bar.
    EXPECT_EQ(Names(layout), (std::vector<std::string>{"Featured One", "Plain One", "Plain Two",
                                                       "Plain &amp; Three", "Featured Two"}))
        << "bare ampersands read as text, a written \"&amp;\" stays as it is";
    // The view's own message comes from the btext element, the page's update line from the text
    // element of the same leading entry.
    EXPECT_EQ(layout.Items[0]->MessageText->text(), "Get com.f1");
    EXPECT_EQ(layout.Items[2]->GameURL, "https://s.example/?a=1&b=2");
    EXPECT_EQ(page->UpdateMessage[0]->text(), "news com.f1");
    // Pictures that arrive are shown; the icons failed, so they show the fallback.
    ASSERT_TRUE(RunUntil([&] { return layout.Items[0]->Icon->texture() != nullptr; }));
    // The result is not checked here because the assertion on the texture below fails by itself if
    // the picture never arrives.
    RunUntil([&] { return layout.Items[0]->Face->texture() != nullptr; });
    EXPECT_EQ(layout.Items[0]->Icon->texture(), page->FallbackIconImg);
    ASSERT_TRUE(layout.Items[0]->Face->texture());
    EXPECT_NE(layout.Items[0]->Face->texture(), page->FallbackImg);

    // A tap opens the entry's store link, only an openable one.
    engine::LogCapture log;
    layout.Items[1]->OnClicked();
    EXPECT_TRUE(log.Contains("OpenURL: https://s.example/x"));
    // The link is changed on the view that has just opened one. The same log capture is still
    // running, so the check below searches for the new scheme and not for the mere absence of an
    // OpenURL line.
    layout.Items[1]->GameURL = "javascript:alert(1)";
    layout.Items[1]->OnClicked();
    EXPECT_FALSE(log.Contains("OpenURL: javascript"));

    // The back key closes the page; in the other orientation the page shows the other layout,
    // filled, and the back key closes it too.
    engine::ScriptedInput keys;
    keys.At(0).KeyPress(engine::KeyCode::Escape);
    engine::Input::SetSource(&keys);
    Frames(2);
    EXPECT_FALSE(page->isShowing);
    EXPECT_FALSE(page->ContainerLandscape->activeSelf());

    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    page->Show();
    // Reopening takes frames too: once the feed has been read, an opening asks the connection
    // probe first.
    ASSERT_TRUE(RunUntil([&] { return page->isShowing; }));
    EXPECT_EQ(FeedRequests(), 1) << "the feed is read once per run";
    EXPECT_TRUE(page->ContainerPortrait->activeSelf());
    EXPECT_EQ(Names(*page->Layouts[1]).size(), 5u);
    // The first script has already played its one key press, so the second closing needs a script
    // of its own.
    engine::ScriptedInput again;
    again.At(0).KeyPress(engine::KeyCode::Escape);
    engine::Input::SetSource(&again);
    Frames(2);
    EXPECT_FALSE(page->isShowing);
    EXPECT_FALSE(page->ContainerPortrait->activeSelf());
}

TEST_F(MoreGamesTest, FailedFeedOrProbeShowsNoConnectionAndAnEmptyFeedNoItems) {
    struct Case {
        const char* name;
        std::string feed;
        bool probeAnswers;
        const char* panel;  // the panel shown
    };
    const Case cases[] = {
        {"feed fails", FakeAdServer::kNotFound, true, "NoInternet"},
        {"probe fails", "<games>" + Entry("com.a", "A", false) + "</games>", false, "NoInternet"},
        {"empty feed", "<games/>", true, "NoItems"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Serve([&](const std::string& target) -> std::string {
            if (Has(target, "/loadmoregames.php")) return c.feed;
            return "";
        });
        // Nothing is expected to listen on this loopback port, so the connection is refused
        // quickly and the probe fails without waiting for a timeout.
        if (!c.probeAnswers) Set("network.probe_url", "http://127.0.0.1:1/");
        MoreGamesManager* page = Page();
        page->AndroidZelkAddress = server_->Base();
        page->Show();
        // A failed probe happens on the opening after the feed has been read.
        if (!c.probeAnswers) {
            // doc is set once the feed has been read. Calling Show() sooner would fall into the
            // running download and never reach the probe.
            RunUntil([&] { return page->doc; });
            page->Show();
        }
        engine::GameObject* panel = std::string(c.panel) == "NoItems"
                                        ? page->NoItemsLandscape.Get()
                                        : page->NoInternetLandscape.Get();
        EXPECT_TRUE(RunUntil([&] { return panel->activeSelf(); }));
        EXPECT_TRUE(page->ContainerLandscape->activeSelf());
        EXPECT_FALSE(page->PreLoader->activeSelf());
        EXPECT_FALSE(page->Layouts[0]->gameObject()->activeSelf());
        // Removes this page before the next case builds its own, so two pages never react to the
        // same frames.
        engine::Object::DestroyImmediate(page->gameObject());
    }
}

TEST(MoreGamesFeedTest, ReadsEntriesColoursAndStopsAtABrokenEntry) {
    // The third entry has only a package name, which ends the reading: com.a and com.b, read
    // before it, are kept, while the intact com.d after it is not reached. The three-digit colour
    // of com.b is no error, it only gives the default.
    const auto feed = MoreGamesFeed::Read(
        "<x>" + Entry("com.a", "A|b|c", false, "00ff80") + Entry("com.b", "B", true, "FFF") +
        "<banner><packed>com.c</packed></banner>" + Entry("com.d", "D", false) + "</x>");
    EXPECT_FALSE(feed.complete);
    ASSERT_EQ(feed.banners.size(), 1u);
    ASSERT_EQ(feed.topBanners.size(), 1u);
    EXPECT_EQ(feed.banners[0].Name, "A");
    EXPECT_EQ(feed.banners[0].AdID, 7);
    EXPECT_EQ(feed.banners[0].InstallMessage, "Get com.a");
    EXPECT_TRUE(feed.topBanners[0].IsFeatured);

    struct Case {
        const char* text;
        std::optional<engine::Color> colour;
    };
    // The default colour. The empty text and the three-digit "abc" both fall back to it, whereas
    // six characters that are not hexadecimal give no colour at all.
    const engine::Color green(104 / 255.0f, 159 / 255.0f, 56 / 255.0f, 1.0f);
    const Case cases[] = {
        {"ff0000", engine::Color(1, 0, 0, 1)},
        {"", green},
        {"abc", green},
        {"0000FF", engine::Color(0, 0, 1, 1)},
        {"zz0000", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto colour = ParseFeedColor(c.text);
        // Comparing has_value() first means that c.colour is dereferenced below only when both
        // sides hold a colour.
        ASSERT_EQ(colour.has_value(), c.colour.has_value());
        if (colour) {
            EXPECT_FLOAT_EQ(colour->r, c.colour->r);
            EXPECT_FLOAT_EQ(colour->g, c.colour->g);
            EXPECT_FLOAT_EQ(colour->b, c.colour->b);
            EXPECT_FLOAT_EQ(colour->a, 1.0f);
        }
    }
    // A colour that cannot be read breaks its entry, and so the whole feed counts as incomplete.
    EXPECT_FALSE(
        MoreGamesFeed::Read("<x>" + Entry("com.a", "A", false, "gg0000") + "</x>").complete);
    // A root without entries is a complete feed. This difference lets the page show NoItems for an
    // empty feed and NoInternet for a failed one.
    EXPECT_TRUE(MoreGamesFeed::Read("<x/>").complete);
    EXPECT_FALSE(MoreGamesFeed::Read("not xml").complete);
}

TEST_F(MoreGamesTest, TweenInStartsFromItsDirectionAndScaleBackGoesOnFromWhereItStood) {
    struct Case {
        TweenDirection direction;
        engine::Vector2 start;
    };
    // The element rests at (10, 30) and From is 200. Left starts at 10 - 200 = -190 and Right at
    // 210 on x; Up starts at 30 - 200 = -170 and Down at 230 on y. None starts at the resting
    // place and only fades.
    const Case cases[] = {
        {TweenDirection::Left, {-190, 30}}, {TweenDirection::Right, {210, 30}},
        {TweenDirection::Up, {10, -170}},   {TweenDirection::Down, {10, 230}},
        {TweenDirection::None, {10, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        auto* go = engine::GameObject::Create("element");
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition({10, 30});
        auto* image = go->AddComponent<engine::RawImage>();
        auto* in = go->AddComponent<TweenIn>();
        in->direction = c.direction;
        in->From = 200;
        in->Speed = 0.5f;
        in->Easing = engine::tween::Ease::Linear;
        in->Animate();
        // Checked before a frame has run: Animate() itself moves the element to its start and
        // makes it transparent, so it does not flash at its resting place.
        EXPECT_EQ(rect->anchoredPosition(), c.start);
        EXPECT_EQ(image->color().a, 0.0f);
        engine::Time::SetTimeScale(0.0f);  // the slide runs on real time
        // In the scale part below, five frames are half of a tween with Speed 1, so one with Speed
        // 0.5 is finished after about five and twelve leave a margin.
        Frames(12);
        engine::Time::SetTimeScale(1.0f);
        EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{10, 30}));
        EXPECT_FLOAT_EQ(image->color().a, 1.0f);
        engine::Object::DestroyImmediate(go);
    }

    auto* go = engine::GameObject::Create("button");
    auto* scale = go->AddComponent<TweenScale>();
    scale->Speed = 1.0f;
    scale->ScaleFactor = 0.5f;
    scale->Easing = engine::tween::Ease::Linear;
    scale->Scale();
    Frames(5);  // half way: 0.75
    const float halfway = go->transform()->localScale().x;
    // Linear from 1 to 0.5 changes by 0.05 a frame, so the tolerance of 0.06 allows one frame more
    // or less.
    EXPECT_NEAR(halfway, 0.75f, 0.06f);
    // Starts while the first tween is still under way. If that one kept running, it would go on
    // pulling towards 0.5 and the scale would not grow in the next frame.
    scale->ScaleBack();
    Frame();
    EXPECT_GT(go->transform()->localScale().x, halfway) << "the first tween no longer pulls";
    Frames(12);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
}

}  // namespace
}  // namespace liveops_test::more_games_test
