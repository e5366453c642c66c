// The map's overlay of place icons: where an icon stands for its place at each zoom, its fade
// near the player's ship, and the quest markers by place.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/HubEvents.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/view/MapIconManager.h"
#include "game/worldmap/mapscene/view/MapIconUI.h"
#include "game/worldmap/mapscene/view/MapIconWidgets.h"
#include "game/worldmap/mapscene/view/MissionMapIcons.h"
#include "game/worldmap/mapscene/view/MissionMapPlayerIcon.h"
#include "game/worldmap/mapscene/view/MissionMapShipInfo.h"

namespace mission_map_icons_test {
namespace {

using engine::Vector2;
using engine::Vector3;

// An icon's look: a picture and a quest marker.
constexpr const char* kLook = "Tests/MapIconLook";
// Registered under kLook while the program's globals are set up, so the fixture's Find can look it
// up by name. The builder has to fill in both Picture and QuestMarker, since the look is created
// without them.
const engine::RegisterTemplate kLookTemplate(kLook, [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* look = root.AddComponent<MapIconLook>();
    look->Picture =
        engine::GameObject::Create("Picture", root.transform())->AddComponent<engine::Image>();
    engine::GameObject* marker = engine::GameObject::Create("Quest", root.transform());
    look->QuestMarker = marker->AddComponent<engine::RectTransform>();
});

// Sets up a small overlay scene: a camera, a canvas, an icon template and the overlay itself.
// Tests register places through MapIconManager and then read the icons the overlay made for them.
class MissionMapIconsTest : public ::testing::Test {
protected:
    MissionMapIconsTest() {
        engine::Paths::SetDataDir(dataDir.path());
        RegisterContentTypes();
        engine::SceneManager::CreateScene("Overlay");
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<engine::Camera>();
        eye->transform()->SetPosition({0, 100, 0});
        // The camera hangs 100 above the origin and is pitched 90 degrees to look straight down. A
        // place at the origin therefore falls on the centre of the screen, and its icon's position
        // is the icon offset alone, (0, 80) at zoom 0.
        eye->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({1920, 1080});
        canvas->AddComponent<engine::Canvas>();
        templates = engine::GameObject::Create("Templates");
        // The holder is inactive, so the icon template below it is not active in the scene. It
        // serves only as the pattern that each location record points to.
        templates->SetActive(false);
        engine::GameObject* look = engine::GameObject::Create("Icon", templates->transform());
        look->AddComponent<engine::RectTransform>();
        auto* icon = look->AddComponent<DefaultMapIconUI>();
        icon->Look = engine::Templates::Find(kLook);
        iconTemplate = icon;
        engine::GameObject* layer = engine::GameObject::Create("MapIcons", canvas->transform());
        layer->AddComponent<engine::RectTransform>();
        overlay = layer->AddComponent<MissionMapIcons>();
        engine.Step();
    }
    // Clears the engine's state after each test, since scenes and registered places would
    // otherwise reach the next one.
    ~MissionMapIconsTest() override { engine.Reset(); }
    // A place at `at` registered with its icon offset.
    engine::Transform* Place(Vector3 at, ::LocationID id, bool alwaysMarked = false,
                             Vector2 offset = {0, 80}) {
        engine::GameObject* go = engine::GameObject::Create("Place");
        go->transform()->SetPosition(at);
        auto record = std::make_shared<DatabaseFields::Location>();
        record->LocationID = id;
        record->LocationType = ::LocationType::Settlement;
        record->ConstantQuestRequirement = alwaysMarked;
        // The record carries the template from which the overlay builds the icon; a record that
        // leaves this unset gets no icon.
        record->MapIconTemplate = iconTemplate;
        // The overlay reacts within this call. Tests look at Icons() straight afterwards, without
        // stepping a frame.
        MapIconManager::RegisterMapIcon(go->transform(), record, offset);
        return go->transform();
    }
    // Finds the icon by the place it targets, passing over empty entries. It gives null for a
    // place without an icon, and Marked dereferences the result unchecked, so ask Marked only
    // about places that have one.
    MapIconUI* IconOf(engine::Transform* place) {
        for (const auto& icon : overlay->Icons())
            if (icon && icon->Target.Get() == place) return icon.Get();
        return nullptr;
    }
    bool Marked(engine::Transform* place) {
        // Reads the marker's own switch, which does not depend on whether its parents are active.
        return IconOf(place)->QuestRect->gameObject()->activeSelf();
    }

    // Declared before the harness and so destroyed after it: the data folder still exists while
    // the engine goes down.
    engine::TempFolder dataDir{"mapicons"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::GameObject* templates = nullptr;
    MapIconUI* iconTemplate = nullptr;
    MissionMapIcons* overlay = nullptr;
};

TEST(MissionMapIconsPlace, TheOffsetShrinksToHalfAtTheFarthestZoom) {
    struct Case {
        float zoom;
        Vector2 at;
    };
    // A place at the screen's centre; its icon 80 units above it.
    for (const Case& c :
         {Case{0.0f, {0.0f, 80.0f}}, Case{1.0f, {0.0f, 40.0f}}, Case{0.5f, {0.0f, 60.0f}}}) {
        // The factor applies to the offset only, not to the place's position. At zoom 0.5 it is 1
        // - 0.5 x 0.5 = 0.75, which turns the offset of 80 into 60.
        const float scaled = 1.0f - MissionMapIcons::ZOOM_SCALE * c.zoom;
        const Vector2 got = MissionMapIcons::Place({0.5f, 0.5f}, {1920, 1080}, {0, 80}, scaled);
        EXPECT_NEAR(got.x, c.at.x, 1e-3f) << c.zoom;
        EXPECT_NEAR(got.y, c.at.y, 1e-3f) << c.zoom;
    }
    // Viewport coordinates run from 0 to 1 and canvas coordinates from the centre. The corner
    // gives (1 - 0.5) x 1920 + 10 = 970 across and (0 - 0.5) x 1080 = -540 down.
    const Vector2 corner = MissionMapIcons::Place({1.0f, 0.0f}, {1920, 1080}, {10, 0}, 1.0f);
    EXPECT_NEAR(corner.x, 970.0f, 1e-3f);
    EXPECT_NEAR(corner.y, -540.0f, 1e-3f);
}

TEST_F(MissionMapIconsTest, EachPlaceGetsAnIconThatFollowsItAndGoesWithIt) {
    engine::Transform* centre = Place({0, 0, 0}, ::LocationID::Hub);
    engine::Transform* bare = engine::GameObject::Create("Bare")->transform();
    MapIconManager::RegisterMapIcon(bare, std::make_shared<DatabaseFields::Location>(), {});
    ASSERT_EQ(overlay->Icons().size(), 1u) << "a place without a template draws nothing";
    MissionMapEvents::CameraZoom(1.0f);
    // The new zoom is read off the icon's position after a frame has passed, so each change of
    // zoom is followed by a step.
    engine.Step();
    auto* rect = IconOf(centre)->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->anchoredPosition().x, 0.0f, 0.5f);
    EXPECT_NEAR(rect->anchoredPosition().y, 40.0f, 0.5f) << "the offset at the farthest zoom";
    MissionMapEvents::CameraZoom(0.0f);
    engine.Step();
    EXPECT_NEAR(rect->anchoredPosition().y, 80.0f, 0.5f);

    // Removal takes effect within the call, as registration does: the list is empty before another
    // frame runs.
    MapIconManager::RemoveMapIcon(centre);
    EXPECT_TRUE(overlay->Icons().empty());
    MapIconManager::RemoveMapIcon(bare);  // none of its own: ignored
}

TEST_F(MissionMapIconsTest, IconsNearThePlayersShipEaseToHalfOpacityAndBack) {
    engine::Transform* place = Place({0, 0, 0}, ::LocationID::Hub);
    engine::Transform* ship = engine::GameObject::Create("Ship")->transform();
    MissionMapEvents::RegisterPlayerShip(ship);
    MapIconUI* icon = IconOf(place);
    // Sets a known start, so that the first frame's easing can be worked out exactly.
    icon->SetAlpha(1.0f);
    struct Case {
        Vector3 ship;
        float alphaAfterOneFrame;
    };
    // Each frame closes 4 x (1/30) of the gap to 0.5 near the place, to 1 away from it.
    const float step = 4.0f / 30.0f;
    // From 1 the first frame gives 1 - 0.5 x 0.1333 = 0.9333. The next, with the ship away, closes
    // the same share of the gap back to 1 and gives about 0.9422. Ships at 99 and 101 fall on
    // either side of the distance that counts as near.
    const float near1 = 1.0f + (0.5f - 1.0f) * step;
    for (const Case& c :
         {Case{{99, 0, 0}, near1}, Case{{101, 0, 0}, near1 + (1.0f - near1) * step}}) {
        ship->SetPosition(c.ship);
        engine.Step();
        EXPECT_NEAR(icon->GetAlpha(), c.alphaAfterOneFrame, 1e-3f) << c.ship.x;
    }
    ship->SetPosition({50, 0, 0});
    // Each frame leaves 26/30 of the gap, so the opacity approaches 0.5 without jumping to it.
    // After 120 frames next to nothing of the gap is left, well inside the tolerance.
    engine.Step(120);
    EXPECT_NEAR(icon->GetAlpha(), 0.5f, 0.01f);
}

TEST_F(MissionMapIconsTest, AnAlwaysMarkedPlaceKeepsItsOwnMarkerOnly) {
    engine::Transform* harbour = Place({0, 0, 0}, ::LocationID::Hub);
    engine::Transform* spot = Place({50, 0, 0}, ::LocationID::Story_Quest, true);
    EXPECT_FALSE(Marked(harbour));
    EXPECT_TRUE(Marked(spot));
    // A finished collect quest points at the harbour.
    QuestManager::Quests.push_back(std::make_shared<Quest>(
        ::QuestType::Collect, 1u, Factions::None, ItemType::Tar, LocationID::None, 0u,
        ItemType::None, 0u, InventoryType::HubInventory, 1u));
    // The test edits the quest list directly, so it has the requirements worked out again before
    // raising the event. The marker is then checked without stepping a frame.
    QuestManager::HandleRequirements();
    HubEvents::QuestListUpdated();
    EXPECT_TRUE(Marked(harbour)) << "the harbour's marker follows the quests";
    EXPECT_TRUE(Marked(spot));
    // The quest list is static: clearing it takes the harbour's reason for a marker away and also
    // keeps the quest out of later tests.
    QuestManager::Quests.clear();
    QuestManager::HandleRequirements();
    // This time the refresh is raised by the inventory event instead of the quest list event, so
    // both are exercised.
    HubEvents::InventoryUpdated();
    EXPECT_FALSE(Marked(harbour));
    EXPECT_TRUE(Marked(spot)) << "an always-marked place stays marked";
}

TEST(MapEdgeMarkersTest, PointsOffTheScreenArePinnedToItsBorderPointingTheirWay) {
    struct Case {
        const char* name;
        engine::Vector3 viewport;
        bool off;
        engine::Vector2 at;  // on a 1000 x 500 canvas, border points scaled by (0.9, 0.8)
        float arrow;         // degrees about z
    };
    // A point off the screen is drawn back along its line to the centre, not clamped on each axis.
    // For "above and right" the offset from the centre is (1, 0.5), halved to (0.5, 0.25) to meet
    // the border. On the canvas that is (500, 125), and the margins make it (450, 100).
    const Case cases[] = {
        {"the centre", {0.5f, 0.5f, 1.0f}, false, {0.0f, 0.0f}, 0.0f},
        {"on the screen", {0.75f, 0.25f, 1.0f}, false, {250.0f, -125.0f}, -116.565f},
        {"far to the right", {2.5f, 0.5f, 1.0f}, true, {450.0f, 0.0f}, -90.0f},
        {"above and right", {1.5f, 1.0f, 1.0f}, true, {450.0f, 100.0f}, -77.471f},
        // Behind the camera the point turns round: to the left of the screen.
        {"behind the camera", {1.5f, 0.5f, -1.0f}, true, {-450.0f, -100.0f}, 102.529f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool off = false;
        const engine::Vector2 at =
            MissionMapPlayerIcon::Project(c.viewport, {1000.0f, 500.0f}, {0.9f, 0.8f}, off);
        EXPECT_EQ(off, c.off);
        EXPECT_NEAR(at.x, c.at.x, 0.01f);
        EXPECT_NEAR(at.y, c.at.y, 0.01f);
        // The angle is counted counter-clockwise from straight up, so a point to the right gives
        // -90, and the centre gives 0. It is taken from the position after the margins: (450, 100)
        // gives -77.471, where (500, 125) would give about -75.96.
        EXPECT_NEAR(MissionMapPlayerIcon::ArrowAngle(at), c.arrow, 0.01f);
    }
}

TEST(SettlementWindowTest, TheStandingArrowRoundsHalvesToEven) {
    // The index is the affinity times 4, rounded and held within 0 to 4. The products 0.5, 1.5,
    // 2.5 and 3.5 go to 0, 2, 2 and 4, where rounding halves up would give 1, 2, 3 and 4. The
    // values -1 and 2 show the two limits.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.125f, 0}, {0.375f, 2},
                                           {0.5f, 2}, {0.625f, 2}, {0.875f, 4},
                                           {1.0f, 4}, {-1.0f, 0},  {2.0f, 4}};
    for (const auto& [affinity, index] : cases)
        EXPECT_EQ(SettlementMapIconUI::ArrowIndex(affinity), index) << affinity;
}

TEST(SettlementWindowTest, TheSwitchFlipsEveryWindowAtOnce) {
    int heard = 0;
    SettlementToggle::OnToggle.Add([&heard] { ++heard; });
    SettlementToggle::Toggle();
    EXPECT_TRUE(SettlementToggle::Active);
    // Active is static, so the second flip also puts it back to false for whatever runs next.
    SettlementToggle::Toggle();
    EXPECT_FALSE(SettlementToggle::Active);
    EXPECT_EQ(heard, 2);
}

}  // namespace

namespace {

// Card kinds are chosen by the exact kind of the record: the slot keeps a kind naming it, else
// the first kind naming it, else the last kind without a name.
TEST(ShipInfoKindsTest, ACardKindIsChosenByTheRecordsExactKind) {
    engine::EngineTestHarness engine;
    MissionMapShipInfo& panel =
        *engine::GameObject::Create("ShipInfo")->AddComponent<MissionMapShipInfo>();
    // Named and unnamed kinds each appear twice so that the rules can be told apart: index 1
    // against 3 for the first match, and 0 against 2 for the last unnamed one.
    panel.ShipMenus = {{{}, "", {}},
                       {{}, "MissionMap::LegendaryEnemyShipData", {}},
                       {{}, "", {}},
                       {{}, "MissionMap::LegendaryEnemyShipData", {}}};
    struct Case {
        const char* kind;
        // An index into ShipMenus, with -1 for a slot that holds no kind yet.
        int held;  // the slot's kind before
        int chosen;
    };
    const Case cases[] = {
        {"MissionMap::EnemyShipData", -1, 2},           // the last unnamed kind
        {"MissionMap::LegendaryEnemyShipData", -1, 1},  // the first naming it
        {"MissionMap::LegendaryEnemyShipData", 3, 3},   // the slot keeps its own
        {"MissionMap::BossEnemyShipData", 1, 2},        // a boss is not a legendary card
        {"MissionMap::EnemyShipData", 0, 2},            // an unnamed slot is chosen anew
    };
    for (const Case& c : cases) {
        // Written directly before each choice, so a case does not depend on what the one before it
        // chose.
        panel._currentInfoUI[0] = c.held;
        EXPECT_EQ(panel.ChooseKind(0, c.kind), c.chosen) << c.kind << " held " << c.held;
    }
    const MissionMap::EnemyShipData plain;
    // The name includes its namespace. Names in ShipMenus have to be spelled the same way, or the
    // record falls through to an unnamed kind.
    EXPECT_EQ(MissionMapShipInfo::KindOf(plain), "MissionMap::EnemyShipData");
}

}  // namespace
}  // namespace mission_map_icons_test
