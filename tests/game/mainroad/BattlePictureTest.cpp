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
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/objectives/MissionEvents.h"
#include "game/presentation/menus/LostFocusState.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/Health.h"
#include "game/startup/GameStartup.h"
#include "tests/game/mainroad/RoadPicture.h"
#include "tests/game/mainroad/RoadRun.h"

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

    // Opens the off-screen window and sails into the first battle.
    bool OpenBattle() {
        engine::WindowOptions options;
        options.visible = false;
        options.frameTime = 1.0f / 30.0f;
        window = engine::WindowBackend::Create(options);
        if (!window) return false;
        mainroad::PrepareRun(dataDir.path(), 1234);
        // The first battle's encounter: a main ship and its escort.
        auto encounter = std::make_shared<MissionMap::EnemyShipData>();
        encounter->MainShipTypeLevel = std::make_shared<MissionMap::ShipTypeLevel>();
        encounter->Adds =
            std::make_shared<std::vector<std::shared_ptr<MissionMap::ShipTypeLevel>>>();
        for (int i = 1; i < content::Battle::kEncounterShips; ++i)
            encounter->Adds->push_back(std::make_shared<MissionMap::ShipTypeLevel>());
        PlayerData::CurrentEnemy = encounter;
        LoadInScenes::Instance()->LoadGameplay(CampaignMap::Default);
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

    // The colour of a ship's deck aft of its middle (clear of the crosshair over the player).
    static bool DeckColour(const Picture& shot, engine::GameObject* ship, Color32& out) {
        auto* info = ship->GetComponentInChildren<ShipInfo>();
        if (!info || !info->ShipRenderer) return false;
        const engine::Bounds b = info->ShipRenderer->bounds();
        engine::Transform* hull = info->ShipRenderer->transform();
        const Vector3 local = hull->InverseTransformPoint(b.center);
        const Vector3 aft = hull->TransformPoint({local.x, local.y + 0.2f, local.z - 1.5f});
        int x = 0, y = 0;
        if (!OnScreen({aft.x, b.max().y - 0.5f, aft.z}, x, y)) return false;
        out = shot.At(x, y);
        return true;
    }

    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::TempFolder dataDir{"battlepicture"};
    std::unique_ptr<engine::WindowBackend> window;
};

TEST_F(BattlePictureTest, ThePlayerTellsTheirShipFromTheEnemiesAndReadsTheirBarsAndButtons) {
    if (!OpenBattle() && !window) GTEST_SKIP() << "no off-screen GL context on this machine";
    ASSERT_TRUE(engine::Camera::main());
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
        if (!DeckColour(shot, enemy->gameObject(), theirs)) continue;
        ++enemiesSeen;
        EXPECT_GT(Distance(own, theirs), 90) << "an enemy's hull looks like the player's";
        EXPECT_GT(Distance(theirs, sea), 60) << "an enemy's hull is lost in the sea";

        // Its bar by it: a run of the hull bar's green within a short way of the ship.
        int x = 0, y = 0;
        ASSERT_TRUE(OnScreen(enemy->transform()->position(), x, y));
        int green = 0;
        for (int dy = -120; dy < 200; ++dy) {
            for (int dx = -120; dx <= 120; ++dx) {
                if (!shot.Inside(x + dx, y + dy)) continue;
                const Color32 c = shot.At(x + dx, y + dy);
                if (c.g > c.r + 40 && c.g > c.b + 20) ++green;
            }
        }
        EXPECT_GT(green, 300) << "no filled hull bar above the enemy at " << x << "," << y;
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

// The palette names every material the content ships, so none is drawn in the missing colour.
TEST(ContentPaletteTest, EveryShippedMaterialHasAColour) {
    engine::EngineTestHarness engine;
    engine::LogCapture log;
    ASSERT_TRUE(engine::Palette::LoadFile(engine::Resources::FileFor("Palette").string()));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();
    const std::filesystem::path folder = engine::Resources::FileFor("materials/x").parent_path();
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
