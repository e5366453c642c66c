// The treasure room's gateway with the game's room (its chests closed as they show): chests handed
// over are granted first, shown in one visit per queue, and every hand-over calls back exactly
// once, also while the room is busy, switched off or missing.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/presentation/menus/MenuManager.h"
#include "tests/game/economy/RewardsFixture.h"

namespace treasure_gateway_test {
namespace {

// Hands chests to TreasureSceneLoaderUI::OpenTreasure and follows a visit from the grant to the
// callback. The call grants the cards and fills the gateway's queue; later frames raise
// StartLoading, load the room, raise LoadingFinish, show the chests and leave again through
// UnLoadTreasureScene. Frames closes each chest as it is shown, so a visit ends without input. The
// tests cover what a visit hides and shows again, hand-overs that join a waiting queue, and a room
// that cannot be shown.
class TreasureGatewayTest : public economy_test::RewardsTest {
protected:
    // A request names a catalogue chest still to be opened. A TreasureReward, used further down,
    // is the opened form and carries its id in TreasureInfo instead.
    static TreasureInfo Request(const char* id, int amount) {
        TreasureInfo request;
        request.Name = id;
        request.Amount = amount;
        return request;
    }
    // Asks the scene manager and not the gateway, so it also answers when the gateway is gone.
    static bool RoomLoaded() {
        return engine::SceneManager::IsLoaded(TreasureSceneLoaderUI::kSceneName);
    }
};

TEST_F(TreasureGatewayTest, ARequestOfThreeChestsIsOneVisitAndOneCallback) {
    engine::GameObject* eye = engine::GameObject::Create("MainCamera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    auto* listener = eye->AddComponent<engine::AudioListener>();
    MakeLoader();
    engine::GameObject* hud = engine::GameObject::Create("Hud");
    hud->AddComponent<engine::RectTransform>();
    auto* hudCanvas = hud->AddComponent<engine::Canvas>();
    // Off before the visit and expected on after it: the gateway switches canvases on without
    // regard to their earlier state.
    auto* offBefore = engine::GameObject::Create("Off")->AddComponent<engine::Canvas>();
    offBefore->SetEnabled(false);
    // Stands in the running scene like the others, so the tag is what keeps it from being hidden.
    engine::GameObject* roomOwn = engine::GameObject::Create("RoomCanvas");
    roomOwn->SetTag(TreasureSceneLoaderUI::kTreasureCanvasTag);
    auto* roomCanvas = roomOwn->AddComponent<engine::Canvas>();
    auto* menus = engine::GameObject::Create("Menus")->AddComponent<Quorvale::UI::MenuManager>();
    Frames(0.2f);
    // The room is left while the running scene is still hidden: what the room hid is off.
    struct Seen {
        bool hud, camera, listener, menus, room;
    };
    std::vector<Seen> whileShown;
    // Samples the switches from inside the visit, since by the time Frames returns everything is
    // back on. The listener stays for the second visit and adds another entry, which is why the
    // size is checked before that one.
    loader->UnLoadTreasureScene.AddListener([&] {
        whileShown.push_back({hudCanvas->enabled(), camera->enabled(), listener->enabled(),
                              menus->enabled(), roomCanvas->enabled()});
    });

    const int cards = Cards();
    int done = 0;
    // Records that LoadingFinish was raised; what was hidden is sampled in whileShown.
    bool hiddenWhileShown = false;
    loader->LoadingFinish.AddListener([&] { hiddenWhileShown = true; });
    ASSERT_TRUE(
        TreasureSceneLoaderUI::OpenTreasure(std::optional(Request("Rare", 3)), Counting(done)));
    EXPECT_GT(Cards(), cards) << "granted before anything is shown";
    EXPECT_EQ(loader->Queue().size(), 3u);
    EXPECT_EQ(done, 0);
    Frames(0.1f);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(loader->Window->activeSelf()) << "the overlay shows while the room loads";

    Frames(1.0f);
    EXPECT_TRUE(hiddenWhileShown);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(unloaded, 1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(loader->Window->activeSelf());
    EXPECT_TRUE(loader->Queue().empty());
    EXPECT_FALSE(RoomLoaded()) << "the room is unloaded after the visit";
    ASSERT_EQ(whileShown.size(), 1u);
    EXPECT_FALSE(whileShown[0].hud);
    EXPECT_FALSE(whileShown[0].camera);
    EXPECT_FALSE(whileShown[0].listener);
    EXPECT_FALSE(whileShown[0].menus);
    EXPECT_TRUE(whileShown[0].room) << "the room's own canvases are never touched";
    EXPECT_TRUE(hudCanvas->enabled() && camera->enabled() && listener->enabled() &&
                menus->enabled());
    EXPECT_TRUE(offBefore->enabled()) << "showing again switches every canvas on";

    // The next visit loads the room again.
    ASSERT_TRUE(
        TreasureSceneLoaderUI::OpenTreasure(std::optional(Request("Normal", 1)), Counting(done)));
    Frames(1.0f);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(done, 2);
}

TEST_F(TreasureGatewayTest, HandOversWhileChestsWaitJoinTheSameVisit) {
    MakeLoader();
    Frames(0.2f);
    int first = 0, second = 0, third = 0, fourth = 0;
    ASSERT_TRUE(
        TreasureSceneLoaderUI::OpenTreasure(std::optional(Request("Normal", 1)), Counting(first)));
    // Counted after the first request, so the rise belongs to the two "Epic" chests alone.
    const int cards = Cards();
    EXPECT_TRUE(
        TreasureSceneLoaderUI::OpenTreasure(std::optional(Request("Epic", 2)), Counting(second)))
        << "a request while chests are queued is queued too";
    EXPECT_GT(Cards(), cards) << "and granted";
    // Two single chests before the room is ready: the room-ready step runs once for all.
    TreasureReward opened;
    opened.TreasureInfo.TreasureChestId = "Rare";
    TreasureSceneLoaderUI::OpenTreasure(std::optional(opened), Counting(third));
    TreasureSceneLoaderUI::OpenTreasure(std::optional(opened), Counting(fourth));
    // 1 + 2 + 1 + 1 = 5: a request counts by its amount, an opened chest as one, and they wait in
    // the same queue.
    EXPECT_EQ(loader->Queue().size(), 5u);
    Frames(1.0f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(unloaded, 1);
    EXPECT_EQ(first + second + third + fourth, 4) << "each callback once";
    Frames(1.0f);
    EXPECT_EQ(first + second + third + fourth, 4);
}

TEST_F(TreasureGatewayTest, WithoutAShowableRoomTheChestsAreGrantedUnseenAndCalledBackAtOnce) {
    struct Case {
        const char* name;
        bool loader, canLoad;
        bool answer;
    };
    // The answer tells whether a gateway took the chests: true with the room switched off, false
    // with no loader. Granting and the callback happen either way.
    const Case cases[] = {
        {"the room switched off", true, false, true},
        {"no loader", false, true, false},
    };
    for (const Case& c : cases) {
        if (c.loader && !loader) MakeLoader();
        if (!c.loader && loader) {
            // Destroyed at once, because the next hand-over must find no gateway; the fixture's
            // pointer is cleared since it would otherwise point at a dead object.
            engine::Object::DestroyImmediate(loader->gameObject());
            loader = nullptr;
        }
        // A static switch that outlives the test; the last row leaves it on.
        TreasureSceneLoaderUI::CanLoadTreasureScene = c.canLoad;
        Frames(0.2f);
        // Opened after the frames so the count covers the three hand-overs: without a loader they
        // log one error between them, with the room switched off none.
        engine::LogCapture log(true);
        int calls = 0;
        int cards = Cards();
        EXPECT_EQ(
            TreasureSceneLoaderUI::OpenTreasure(std::optional(Request("Rare", 2)), Counting(calls)),
            c.answer)
            << c.name;
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_GT(Cards(), cards) << c.name << ": granted unseen";
        cards = Cards();
        EXPECT_EQ(TreasureSceneLoaderUI::OpenTreasure(
                      std::vector<TreasureInfo>{Request("Normal", 1), Request("Epic", 1)},
                      Counting(calls)),
                  c.answer);
        EXPECT_EQ(calls, 2) << c.name;
        EXPECT_GT(Cards(), cards) << c.name;
        TreasureReward opened;
        TreasureSceneLoaderUI::OpenTreasure(std::optional(opened), Counting(calls));
        EXPECT_EQ(calls, 3) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.loader ? 0 : 1)
            << c.name << ": " << log.All();
        // Nothing may arrive late: the count stays at 3 and no room is loaded.
        Frames(1.0f);
        EXPECT_EQ(calls, 3) << c.name;
        EXPECT_EQ(started, 0) << c.name;
        EXPECT_FALSE(RoomLoaded()) << c.name;
    }
}

}  // namespace
}  // namespace treasure_gateway_test
