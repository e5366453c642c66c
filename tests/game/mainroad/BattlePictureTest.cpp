// The first battle drawn in an off-screen window, looked at as a player would: their own ship
// stands out from the enemies, each enemy has its bar above it, the buttons are on the screen
// and readable, and nothing is drawn in the palette's missing colour or left plain white.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Battle.h"
#include "content/scenes/BattleIslands.h"
#include "engine/app/WindowBackend.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/api/MissionEvents.h"
#include "game/presentation/api/LostFocusState.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/EnemyStatusFollow.h"
#include "game/ships/damage/Health.h"
#include "game/startup/GameStartup.h"
#include "tests/game/mainroad/RoadPicture.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace battle_picture_test {
namespace {

using engine::Color;
using engine::Color32;
using engine::Vector3;

using road::Distance;
using road::Picture;

class BattlePictureTest : public ::testing::Test {
protected:
    ~BattlePictureTest() override {
        window.reset();
        mainroad::TearDownRun();
        engine::DateTime::SetClock({});
        engine::DateTime::SetFixedLocalOffset(std::nullopt);
    }

    // Opens the off-screen window and sails into the first battle (on `map` when one is
    // named, else on the one the scene loader picks).
    bool OpenBattle(const std::string& map = {}) {
        engine::WindowOptions options;
        options.visible = false;
        options.frameTime = 1.0f / 30.0f;
        window = engine::WindowBackend::Create(options);
        if (!window) return false;
        mainroad::PrepareRun(dataDir.path(), 1234);
        if (hullAtStart < 1.0f) PlayerData::GetHealthSaveData()->SetHealth(hullAtStart);
        // The first battle's encounter: a main ship and its escort.
        auto encounter = std::make_shared<MissionMap::EnemyShipData>();
        encounter->MainShipTypeLevel = std::make_shared<MissionMap::ShipTypeLevel>();
        encounter->Adds =
            std::make_shared<std::vector<std::shared_ptr<MissionMap::ShipTypeLevel>>>();
        for (int i = 1; i < content::Battle::kEncounterShips; ++i)
            encounter->Adds->push_back(std::make_shared<MissionMap::ShipTypeLevel>());
        PlayerData::CurrentEnemy = encounter;
        if (map.empty()) {
            LoadInScenes::Instance()->LoadGameplay(CampaignMap::Default);
        } else {
            LoadInScenes::Instance()->LoadCustomScenes({map, content::Battle::kEssentials,
                                                        "VictoryAnimation", "DefeatAnimation",
                                                        content::Battle::kMissionDestroy});
        }
        const bool loaded = engine.StepUntil(
            [] {
                return engine::SceneManager::IsLoaded(content::Battle::kMissionDestroy) &&
                       !engine::Object::FindObjectsOfType<Enemy>().empty();
            },
            30 * 20);
        engine.Step(90);  // the loading screen gone, the ships at sea
        return loaded;
    }

    Picture Shot() const { return Picture::Shot(); }

    // Where a point of the world is on the screen (pixels, origin bottom left).
    static bool OnScreen(const Vector3& world, int& x, int& y) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        x = static_cast<int>(s.x);
        y = static_cast<int>(s.y);
        return s.z > 0.0f && x >= 0 && y >= 0 && x < engine::Screen::width() &&
               y < engine::Screen::height();
    }

    // Whether a point of the screen lies under one of the battle's buttons.
    static bool UnderAButton(engine::Vector2 point) {
        for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>()) {
            auto* rect = button->GetComponent<engine::RectTransform>();
            if (!rect || !button->isActiveAndEnabled() ||
                rect->GetComponentInParent<engine::Canvas>() == nullptr)
                continue;
            if (road::Finger::ScreenRect(*rect).Contains(point)) return true;
        }
        return false;
    }

    // The screen point of a ship's deck aft of its middle (clear of the crosshair over the
    // player). With `clearOfControls`, a deck under one of the buttons (an enemy can sail under
    // the fire button) does not count as seen.
    static bool DeckPoint(engine::GameObject* ship, int& x, int& y, bool clearOfControls) {
        auto* info = ship->GetComponentInChildren<ShipInfo>();
        if (!info || !info->ShipRenderer) return false;
        const engine::Bounds b = info->ShipRenderer->bounds();
        engine::Transform* hull = info->ShipRenderer->transform();
        const Vector3 local = hull->InverseTransformPoint(b.center);
        const Vector3 aft = hull->TransformPoint({local.x, local.y + 0.2f, local.z - 1.5f});
        if (!OnScreen({aft.x, b.max().y - 0.5f, aft.z}, x, y)) return false;
        return !clearOfControls || !UnderAButton({static_cast<float>(x), static_cast<float>(y)});
    }

    // The colour of a ship's deck at its deck point.
    static bool DeckColour(const Picture& shot, engine::GameObject* ship, Color32& out,
                           bool clearOfControls = false) {
        int x = 0, y = 0;
        if (!DeckPoint(ship, x, y, clearOfControls)) return false;
        out = shot.At(x, y);
        return true;
    }

    // The floating bar that follows this ship.
    static const EnemyStatusFollow* BarOf(const engine::Transform* ship) {
        for (const EnemyStatusFollow* bar : engine::Object::FindObjectsOfType<EnemyStatusFollow>())
            if (bar->Target() == ship) return bar;
        return nullptr;
    }

    // The screen rectangle that holds the ship's hull as the camera sees it.
    static bool HullOnScreen(engine::GameObject* ship, engine::Rect& out) {
        auto* info = ship->GetComponentInChildren<ShipInfo>();
        if (!info || !info->ShipRenderer) return false;
        const engine::Bounds b = info->ShipRenderer->bounds();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner(b.center.x + ((i & 1) ? b.extents.x : -b.extents.x),
                                 b.center.y + ((i & 2) ? b.extents.y : -b.extents.y),
                                 b.center.z + ((i & 4) ? b.extents.z : -b.extents.z));
            const Vector3 s = engine::Camera::main()->WorldToScreenPoint(corner);
            if (s.z <= 0.0f) return false;
            x0 = std::min(x0, s.x);
            y0 = std::min(y0, s.y);
            x1 = std::max(x1, s.x);
            y1 = std::max(y1, s.y);
        }
        out = engine::Rect::MinMaxRect(x0, y0, x1, y1);
        return true;
    }

    // The share of its hull the player's ship comes into the battle with.
    float hullAtStart = 1.0f;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::TempFolder dataDir{"battlepicture"};
    std::unique_ptr<engine::WindowBackend> window;
    engine::ScriptedInput script;
    road::Finger finger{script, engine};
};

TEST_F(BattlePictureTest, ThePlayerTellsTheirShipFromTheEnemiesAndReadsTheirBarsAndButtons) {
    if (!OpenBattle() && !window) GTEST_SKIP() << "no off-screen GL context on this machine";
    ASSERT_TRUE(engine::Camera::main());
    // Where the enemies start depends on the draw; they close in on the player, so the look
    // waits until one is in view and not under a button.
    engine.StepUntil(
        [] {
            for (Enemy* enemy : engine::Object::FindObjectsOfType<Enemy>()) {
                engine::Rect hull;
                int x = 0, y = 0;
                if (HullOnScreen(enemy->gameObject(), hull) && hull.xMin() >= 0 &&
                    hull.xMax() <= static_cast<float>(engine::Screen::width()) &&
                    hull.yMin() >= 0 &&
                    hull.yMax() <= static_cast<float>(engine::Screen::height()) &&
                    DeckPoint(enemy->gameObject(), x, y, true))
                    return true;
            }
            return false;
        },
        30 * 60);
    const Picture shot = Shot();
    ASSERT_GT(shot.pixels.width, 0);
    const Color32 sea = shot.At(5, shot.pixels.height / 3);

    // The player's ship in its own colour, apart from the sea and from every enemy.
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    ASSERT_TRUE(player);
    Color32 own;
    ASSERT_TRUE(DeckColour(shot, player, own)) << "the player's deck is on the screen";
    EXPECT_GT(Distance(own, sea), 60) << "the player's ship stands out from the sea";
    int enemiesSeen = 0;
    for (Enemy* enemy : engine::Object::FindObjectsOfType<Enemy>()) {
        Color32 theirs;
        if (!DeckColour(shot, enemy->gameObject(), theirs, true)) continue;
        ++enemiesSeen;
        EXPECT_GT(Distance(own, theirs), 90) << "an enemy's hull looks like the player's";
        EXPECT_GT(Distance(theirs, sea), 60) << "an enemy's hull is lost in the sea";

        // Its bar above it: the bar's rectangle sits over the ship's hull as the camera sees
        // it, across the ship's middle, and its fill is drawn there in the hull bar's green.
        const EnemyStatusFollow* bar = BarOf(enemy->transform());
        ASSERT_NE(bar, nullptr) << "an enemy on the screen without its bar";
        ASSERT_FALSE(bar->HealthBar.empty());
        const engine::Image* fill = bar->HealthBar.front().Get();
        ASSERT_TRUE(fill && fill->isActiveAndEnabled()) << "the enemy's bar is hidden";
        const engine::Rect barRect =
            road::Finger::ScreenRect(*fill->GetComponent<engine::RectTransform>());
        engine::Rect hull;
        ASSERT_TRUE(HullOnScreen(enemy->gameObject(), hull));
        EXPECT_GE(barRect.yMin(), hull.center().y)
            << "the bar at " << barRect.center().x << "," << barRect.center().y
            << " is not above its ship at " << hull.center().x << "," << hull.center().y;
        EXPECT_LE(barRect.yMin(), hull.yMax() + 80.0f) << "the bar floats far above its ship";
        EXPECT_TRUE(barRect.xMin() <= hull.xMax() && barRect.xMax() >= hull.xMin())
            << "the bar is beside its ship rather than above it: bar " << barRect.xMin() << ".."
            << barRect.xMax() << ", ship " << hull.xMin() << ".." << hull.xMax();
        int green = 0;
        for (int y = static_cast<int>(barRect.yMin()); y < static_cast<int>(barRect.yMax()); ++y)
            for (int x = static_cast<int>(barRect.xMin()); x < static_cast<int>(barRect.xMax());
                 ++x) {
                if (!shot.Inside(x, y)) continue;
                const Color32 c = shot.At(x, y);
                if (c.g > c.r + 40 && c.g > c.b + 20) ++green;
            }
        EXPECT_GT(green, static_cast<int>(0.3f * barRect.width * barRect.height))
            << "the enemy's bar shows no hull fill";
    }
    EXPECT_GT(enemiesSeen, 0) << "an enemy is on the screen";

    // Little of the frame is the missing colour or plain white.
    const road::FrameShares shares = road::Shares(shot);
    EXPECT_LT(shares.missing, 0.002) << "drawn in the missing colour";
    EXPECT_LT(shares.white, 0.02) << "left plain white";
    EXPECT_TRUE(engine::Palette::Missing().empty())
        << "no palette colour for " << engine::Palette::Missing().front();

    // Every labelled button shown on the screen: wholly inside it, its label readable on it.
    int buttons = 0;
    for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>()) {
        auto* label = button->GetComponentInChildren<engine::Text>();
        auto* rect = button->GetComponent<engine::RectTransform>();
        if (!label || label->text().empty() || !rect || !label->isActiveAndEnabled()) continue;
        if (rect->GetComponentInParent<engine::Canvas>() == nullptr) continue;
        const auto corners = rect->GetWorldCorners();
        const int x0 = static_cast<int>(corners[0].x), y0 = static_cast<int>(corners[0].y);
        const int x1 = static_cast<int>(corners[2].x), y1 = static_cast<int>(corners[2].y);
        if (x1 <= 0 || y1 <= 0 || x0 >= shot.pixels.width || y0 >= shot.pixels.height) continue;
        ++buttons;
        const std::string name = button->gameObject()->name();
        EXPECT_TRUE(x0 >= 0 && y0 >= 0 && x1 <= shot.pixels.width && y1 <= shot.pixels.height)
            << name << " runs off the screen";
        // Its face by its left edge, its label the colour that stands out most from it.
        EXPECT_GE(road::LabelContrast(shot, x0, y0, x1, y1), 3.0f)
            << name << "'s label is hard to read";
    }
    EXPECT_GT(buttons, 0) << "a labelled button is on the screen";
}

TEST_F(BattlePictureTest, TheIslandsOfTheBattleMapAreLandApartFromTheSea) {
    if (!OpenBattle("Battlemap_Islands") && !window) GTEST_SKIP() << "no off-screen GL context";
    ASSERT_TRUE(engine::Camera::main());
    const Picture shot = Shot();
    ASSERT_GT(shot.pixels.width, 0);
    const Color32 sea = shot.At(5, shot.pixels.height / 3);
    // The two islands either side of the player's start: a green crown on a sand shore.
    const auto outlines = content::BattleIslands::Outlines("Battlemap_Islands");
    ASSERT_GE(outlines.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const std::string name = "Island" + std::to_string(i + 1);
        engine::GameObject* island = engine::GameObject::Find(name);
        ASSERT_TRUE(island) << name;
        auto* shore = island->GetComponent<engine::MeshRenderer>();
        engine::MeshRenderer* crown = nullptr;
        for (engine::Transform* child : island->transform()->children())
            if (auto* r = child->gameObject()->GetComponent<engine::MeshRenderer>()) crown = r;
        ASSERT_TRUE(shore && crown && crown != shore) << name;
        engine::Vector2 centre;
        for (const engine::Vector2& p : outlines[static_cast<std::size_t>(i)]) centre = centre + p;
        centre = centre / static_cast<float>(outlines[static_cast<std::size_t>(i)].size());
        // On the shore between the crown's foot and the water's edge, and on the crown's top.
        const engine::Vector2 beach =
            centre + (outlines[static_cast<std::size_t>(i)].front() - centre) * 0.78f;
        int x = 0, y = 0;
        ASSERT_TRUE(OnScreen({beach.x, shore->bounds().max().y, beach.y}, x, y))
            << name << " is off the screen";
        const Color32 sand = shot.At(x, y);
        EXPECT_GT(Distance(sand, sea), 90) << name << "'s shore is lost in the sea";
        EXPECT_GT(sand.r, sand.b + 40) << name << "'s shore is not sand at " << x << "," << y;
        ASSERT_TRUE(OnScreen({centre.x, crown->bounds().max().y, centre.y}, x, y));
        const Color32 green = shot.At(x, y);
        EXPECT_GT(Distance(green, sea), 60) << name << "'s crown is lost in the sea";
        EXPECT_GT(green.g, green.r + 10) << name << "'s crown is not green at " << x << "," << y;
        EXPECT_GT(green.g, green.b + 10) << name << "'s crown is not green at " << x << "," << y;
    }
    const road::FrameShares shares = road::Shares(shot);
    EXPECT_LT(shares.missing, 0.002) << "drawn in the missing colour";
}

TEST_F(BattlePictureTest, TheReloadDarkensItsShareOfTheFireButton) {
    if (!OpenBattle() && !window) GTEST_SKIP() << "no off-screen GL context on this machine";
    engine::RectTransform* reloadRect = road::Finger::Shown("Reload");
    ASSERT_NE(reloadRect, nullptr);
    auto* reload = reloadRect->GetComponent<engine::Image>();
    ASSERT_NE(reload, nullptr);
    const engine::Rect r = road::Finger::ScreenRect(*reloadRect);
    // A ring of points round the button's middle, clear of its label.
    std::vector<std::pair<int, int>> ring;
    for (int i = 0; i < 72; ++i) {
        const float a = 6.2831853f * (static_cast<float>(i) + 0.5f) / 72.0f;
        ring.emplace_back(static_cast<int>(r.center().x + 0.36f * r.width * std::cos(a)),
                          static_cast<int>(r.center().y + 0.36f * r.height * std::sin(a)));
    }
    const Picture before = Shot();
    finger.Tap("Fire");
    engine.Step(8);
    const float share = reload->fillAmount();
    ASSERT_GT(share, 0.1f) << "the broadside fired and the reload runs";
    ASSERT_LT(share, 0.95f);
    const Picture after = Shot();
    int darker = 0;
    for (const auto& [x, y] : ring)
        if (road::Luminance(after.At(x, y)) < 0.75f * road::Luminance(before.At(x, y))) ++darker;
    EXPECT_NEAR(static_cast<float>(darker) / static_cast<float>(ring.size()), share, 0.12f)
        << "the reload's shade covers its share of the button";
}

// The end screen after a lost battle: the gold counter reads on its backdrop, and the PORT and
// KEEP CARGO buttons lie on the screen with their labels readable and in their middles.
TEST_F(BattlePictureTest, TheDefeatsEndScreenReadsWithItsButtonsLabelledInTheirMiddles) {
    hullAtStart = 0.05f;
    if (!OpenBattle() && !window) GTEST_SKIP() << "no off-screen GL context on this machine";
    auto* menus = Quorvale::UI::MenuManager::Instance();
    ASSERT_NE(menus, nullptr);
    ASSERT_TRUE(engine.StepUntil(
        [&] {
            return menus->CurrentMenuName() == "MissionFail" && road::Finger::Shown("NavButtons");
        },
        30 * 240))
        << "the encounter sinks the player's ship and the defeat's end screen opens";
    engine.Step(30 * 3);  // the counters run up
    const Picture shot = Shot();
    ASSERT_GT(shot.pixels.width, 0);

    const engine::RectTransform* gold = nullptr;
    for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>()) {
        engine::Transform* parent = text->transform()->parent();
        if (text->isActiveAndEnabled() && text->gameObject()->name() == "Amount" && parent &&
            parent->gameObject()->name() == "Gold")
            gold = text->GetComponent<engine::RectTransform>();
    }
    ASSERT_NE(gold, nullptr) << "the end screen shows the player's gold";
    const engine::Rect g = road::Finger::ScreenRect(*gold);
    EXPECT_GE(road::LabelContrast(shot, static_cast<int>(g.xMin()), static_cast<int>(g.yMin()),
                                  static_cast<int>(g.xMax()), static_cast<int>(g.yMax())),
              4.5f)
        << "the gold counter is hard to read";

    for (const char* name : {"Port", "KeepCargo"}) {
        SCOPED_TRACE(name);
        const engine::RectTransform* button = road::Finger::Shown(name);
        ASSERT_NE(button, nullptr);
        const engine::Rect r = road::Finger::ScreenRect(*button);
        const int x0 = static_cast<int>(r.xMin()), y0 = static_cast<int>(r.yMin());
        const int x1 = static_cast<int>(r.xMax()), y1 = static_cast<int>(r.yMax());
        ASSERT_TRUE(x0 >= 0 && y0 >= 0 && x1 <= shot.pixels.width && y1 <= shot.pixels.height)
            << "the button runs off the screen";
        EXPECT_GE(road::LabelContrast(shot, x0, y0, x1, y1), 3.0f) << "its label is hard to read";
        // The label's ink: the pixels that stand out from the button's face; their middle is
        // the button's.
        const Color32 face = shot.At(x0 + 4, (y0 + y1) / 2);
        int inkX0 = x1, inkY0 = y1, inkX1 = x0, inkY1 = y0;
        for (int y = y0 + 2; y < y1 - 2; ++y)
            for (int x = x0 + 2; x < x1 - 2; ++x)
                if (road::Contrast(face, shot.At(x, y)) >= 3.0f) {
                    inkX0 = std::min(inkX0, x);
                    inkX1 = std::max(inkX1, x);
                    inkY0 = std::min(inkY0, y);
                    inkY1 = std::max(inkY1, y);
                }
        ASSERT_LT(inkX0, inkX1) << "no label on the button";
        EXPECT_NEAR(0.5f * static_cast<float>(inkX0 + inkX1), r.center().x, 0.1f * r.width)
            << "the label is off its button's middle";
        EXPECT_NEAR(0.5f * static_cast<float>(inkY0 + inkY1), r.center().y, 0.15f * r.height)
            << "the label is off its button's middle";
    }
    const road::FrameShares shares = road::Shares(shot);
    EXPECT_LT(shares.missing, 0.002) << "drawn in the missing colour";
    EXPECT_LT(shares.white, 0.02) << "left plain white";
}

// The palette names every material the content ships, so none is drawn in the missing colour.
TEST(ContentPaletteTest, EveryShippedMaterialHasAColour) {
    engine::EngineTestHarness engine;
    engine::LogCapture log;
    ASSERT_TRUE(engine::Palette::LoadFile(engine::Resources::FileFor("Palette")));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();
    const std::filesystem::path folder =
        std::filesystem::path(engine::Resources::FileFor("materials/x")).parent_path();
    int materials = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        ++materials;
        const std::string name = file.path().stem().string();
        if (name == "Sky") continue;  // the sky's colour is the camera's clear colour
        EXPECT_TRUE(engine::Palette::Find(name)) << "no palette colour for material " << name;
    }
    EXPECT_GT(materials, 0);
}

}  // namespace
}  // namespace battle_picture_test
