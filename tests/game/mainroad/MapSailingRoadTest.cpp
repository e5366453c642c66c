// The player's hand on the world map: scripted touches on the map's touch panel sail the
// player's ship, draw its route or pan the camera, as the real map scene answers them.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "content/scenes/Battle.h"
#include "content/scenes/Hub.h"
#include "content/scenes/MissionMapScenes.h"
#include "content/scenes/MissionMapView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/api/MarketBuyTab.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/view/MapIconWidgets.h"
#include "game/worldmap/mapscene/view/MissionMapCamera.h"
#include "game/worldmap/mapscene/view/MissionMapPlayerIcon.h"
#include "game/worldmap/mapscene/view/MissionMapShipInfo.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace map_sailing_road_test {
namespace {

using engine::Vector2;
using engine::Vector3;

class MapSailingRoadTest : public ::testing::Test {
protected:
    MapSailingRoadTest() {
        engine::Screen::SetResolution(1280, 720);
        mainroad::PrepareRun(dataDir.path(), 777);
    }
    ~MapSailingRoadTest() override {
        MissionMapCamera::ResetRegistry();
        mainroad::TearDownRun();
    }

    void LoadMap() {
        LoadInScenes::Instance()->LoadMissionMap();
        ASSERT_TRUE(engine.StepUntil(
            [] {
                return MissionMap::MissionMap::Instance() &&
                       engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder);
            },
            30 * 20));
        engine.Step(30);
        if (road::Finger::Shown("TutorialClose")) finger.Tap("TutorialClose");
        // The first visit's notice of a new place fades from the top of the screen.
        ASSERT_TRUE(engine.StepUntil(
            [] {
                return road::Finger::Shown("PopUp") == nullptr ||
                       road::Finger::Blocked("PopUp") != "";
            },
            30 * 12));
        ship = engine::GameObject::Find(content::MissionMapScenes::kPlayer)
                   ->GetComponent<MissionMap::PlayerMapShip>();
        camera = MissionMapCamera::Registered();
        ASSERT_NE(ship, nullptr);
        ASSERT_NE(camera, nullptr);
    }

    // Where the sea at `at` lies on the screen.
    Vector2 OnScreen(Vector3 at) const {
        at.y = -4.5f;  // the top of the water's collider
        const Vector3 p = camera->camera()->WorldToScreenPoint(at);
        return {p.x, p.y};
    }
    // Where the sea `offset` units from the ship lies on the screen.
    Vector2 Sea(Vector3 offset) const { return OnScreen(ship->transform()->position() + offset); }
    // A finger down at `from`, moved to `to` in `steps` frames, lifted there.
    void Stroke(Vector2 from, Vector2 to, int steps) {
        engine::RectTransform* panel = road::Finger::Shown(content::MissionMapView::kTouchPanel);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(road::Finger::BlockedAt(*panel, from), "");
        engine::Input::SetSource(&script);
        script.At(script.currentFrame()).TouchBegin(0, from);
        engine.Step();
        for (int i = 1; i <= steps; ++i) {
            const Vector2 at = from + (to - from) * (static_cast<float>(i) / steps);
            script.At(script.currentFrame()).TouchMove(0, at);
            engine.Step();
        }
        script.At(script.currentFrame()).TouchEnd(0, to);
        engine.Step();
    }
    void Settle() {
        ship->SetTargetNull();
        MissionMapEvents::SetCameraTarget(CameraTarget::Player);
        engine.Step(3);
    }

    engine::TempFolder dataDir{"mapsailing"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
    MissionMap::PlayerMapShip* ship = nullptr;
    MissionMapCamera* camera = nullptr;
};

TEST_F(MapSailingRoadTest, TapsSailAndDragsDrawTheRouteOrPanTheCamera) {
    LoadMap();
    struct Case {
        const char* name;
        Vector3 from, to;  // offsets from the ship of the stroke's ends
        int steps;         // 0: a tap
        bool sails;
        CameraTarget camera;
    };
    const Case cases[] = {
        {"a tap 30 units away", {30, 0, 0}, {30, 0, 0}, 0, false, CameraTarget::Player},
        // Within 60 units a tap is one on the ship itself.
        {"a tap 70 units away", {70, 0, 0}, {70, 0, 0}, 0, true, CameraTarget::Player},
        {"a drag from afar", {0, 0, 150}, {80, 0, 150}, 6, false, CameraTarget::Free},
        {"a drag from near", {10, 0, 10}, {0, 0, 130}, 6, true, CameraTarget::Player},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settle();
        const Vector3 start = ship->transform()->position();
        Stroke(Sea(c.from), Sea(c.to), c.steps);
        EXPECT_EQ(ship->targetSet(), c.sails);
        if (c.sails) {
            const Vector3 goal = start + c.to;
            EXPECT_LT(Vector2(ship->endPoint.x - goal.x, ship->endPoint.z - goal.z).Magnitude(),
                      8.0f)
                << "it sails where the finger ended";
            engine.Step(5);
            EXPECT_TRUE(ship->line->enabled()) << "the route is drawn";
        }
        EXPECT_EQ(camera->CameraTarget, c.camera);
    }
    // A tap on the own ship brings a free camera back to it.
    Settle();
    Stroke(Sea({0, 0, 140}), Sea({60, 0, 140}), 6);
    ASSERT_EQ(camera->CameraTarget, CameraTarget::Free);
    engine.Step(30);
    Stroke(Sea({0, 0, 0}), Sea({0, 0, 0}), 0);
    EXPECT_EQ(camera->CameraTarget, CameraTarget::Player);
}

// The map's overlay as a player sees it: the settlement's window with its name and goods, the
// switch that opens every window, the sea's title, and the edge markers.
TEST_F(MapSailingRoadTest, TheOverlayShowsTheSettlementWindowTheSeasTitleAndTheMarkers) {
    LoadMap();
    SettlementToggle::Active = false;
    auto settlements = engine::Object::FindObjectsOfType<SettlementMapIconUI>();
    ASSERT_EQ(settlements.size(), 2u) << "Havana and Clarence Town";
    SettlementMapIconUI* window = nullptr;
    SettlementMapIconUI* nearby = nullptr;
    for (SettlementMapIconUI* each : settlements)
        (each->LocationID == ::LocationID::Settlement_Havanna ? window : nearby) = each;
    ASSERT_TRUE(window && nearby);
    ASSERT_FALSE(window->TitleText.empty());
    ASSERT_TRUE(window->TitleText[0]);
    EXPECT_EQ(window->TitleText[0]->text(),
              engine::LocalizationManager::GetTranslation("General/Havana"));
    EXPECT_FALSE(window->TitleText[0]->text().empty());
    ASSERT_TRUE(window->buyTab);
    EXPECT_EQ(window->buyImages.size(),
              std::min<std::size_t>(window->buyTab->ItemMultipliere.size(), 3u));
    EXPECT_FALSE(window->buyImages.empty()) << "the settlement shows what it buys";
    EXPECT_TRUE(window->currentStars) << "an easy settlement shows its star";
    ASSERT_TRUE(window->Open && window->Close);
    EXPECT_FALSE(window->Open->activeSelf());
    EXPECT_TRUE(window->Close->activeSelf());
    finger.Press(content::MissionMapView::kSettlementToggle);
    EXPECT_TRUE(window->Open->activeSelf()) << "the switch opens the window";
    EXPECT_FALSE(window->Close->activeSelf());
    // The settlement in sight of the port opens its window on the screen.
    ASSERT_TRUE(nearby->Open && nearby->Open->activeInHierarchy());
    const engine::Rect opened =
        road::Finger::ScreenRect(*nearby->Open->GetComponent<engine::RectTransform>());
    EXPECT_TRUE(opened.center().x > 0.0f && opened.center().x < 1280.0f &&
                opened.center().y > 0.0f && opened.center().y < 720.0f)
        << "Clarence Town's window opens in sight of the ship leaving the port";
    finger.Press(content::MissionMapView::kSettlementToggle);
    EXPECT_FALSE(window->Open->activeSelf());

    auto titles = engine::Object::FindObjectsOfType<MapIconTitle>();
    ASSERT_EQ(titles.size(), 1u);
    ASSERT_TRUE(titles[0]->Text);
    EXPECT_EQ(titles[0]->Text->text(),
              engine::LocalizationManager::GetTranslation("General/Zeriv Bay"));

    // The port's marker stands on the screen's border exactly while the port is off it.
    auto* markers = engine::Object::FindObjectOfType<MissionMapPlayerIcon>();
    ASSERT_NE(markers, nullptr);
    engine::GameObject* port = engine::GameObject::FindWithTag(MissionMapPlayerIcon::kPortTag);
    ASSERT_NE(port, nullptr);
    const Vector3 vp = camera->camera()->WorldToViewportPoint(port->transform()->position());
    const bool portOff = vp.z < 0.0f || vp.x < 0.0f || vp.x > 1.0f || vp.y < 0.0f || vp.y > 1.0f;
    EXPECT_EQ(road::Finger::Shown(content::MissionMapView::kPortMarker) != nullptr, portOff);

    // The info card rides over the roaming ship nearest the player's, with that ship's level.
    auto* info = engine::Object::FindObjectOfType<MissionMapShipInfo>();
    ASSERT_NE(info, nullptr);
    ASSERT_FALSE(info->ShipMenus.empty());
    engine::Transform* nearest = nullptr;
    float best = 1e30f;
    for (const auto& entry : MissionMap::MapShipManager::GetMapShipInfoList()) {
        engine::Transform* t = entry.Target.Get();
        if (!entry.Enabled || !t) continue;
        const float d = (t->position() - ship->transform()->position()).SqrMagnitude();
        if (d < best) {
            best = d;
            nearest = t;
        }
    }
    ASSERT_NE(nearest, nullptr) << "the map has roaming ships";
    auto* roaming = nearest->gameObject()->GetComponentInChildren<MissionMap::MapShip>();
    ASSERT_TRUE(roaming && roaming->ShipData && roaming->ShipData->MainShipTypeLevel);
    MissionMapShipInfoUI* card = info->ShipMenus[0].MissionMapShipInfoUI[0].Get();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->gameObject()->activeInHierarchy());
    ASSERT_TRUE(card->LevelText);
    EXPECT_EQ(card->LevelText->text(), std::to_string(roaming->ShipData->MainShipTypeLevel->level));
    engine.Step(15);
    ASSERT_TRUE(card->Group);
    EXPECT_FLOAT_EQ(card->Group->alpha(), 1.0f) << "the card has faded in";

    // While the camera follows the ship no ship marker shows; panned away, the ship is marked.
    EXPECT_EQ(road::Finger::Shown("OnScreen"), nullptr);
    Stroke(Sea({0, 0, 150}), Sea({80, 0, 150}), 6);
    ASSERT_EQ(camera->CameraTarget, CameraTarget::Free);
    engine.Step(2);
    ASSERT_TRUE(markers->IconOnScreen && markers->IconOffScreen);
    EXPECT_NE(markers->IconOnScreen->activeSelf(), markers->IconOffScreen->activeSelf())
        << "one of the ship's markers shows";
}

// The port asks whether to sail home whenever the player picks it and the ship is there: sailed
// home by the port's marker at the screen's edge, and picked again on the map from right beside
// it after the first answer was no.
TEST_F(MapSailingRoadTest, ThePortAsksWheneverThePlayerPicksItWhereverTheShipIs) {
    LoadMap();
    engine::GameObject* port = engine::GameObject::FindWithTag(content::MissionMapScenes::kPortTag);
    ASSERT_NE(port, nullptr);
    auto asked = [&] {
        return engine.StepUntil([] { return road::Finger::Blocked("PortNo").empty(); }, 30 * 20);
    };
    ASSERT_TRUE(finger.Tap(content::MissionMapView::kPortMarker))
        << "the port lies off the screen at the start: "
        << road::Finger::Blocked(content::MissionMapView::kPortMarker);
    ASSERT_TRUE(asked()) << "sailed home by the marker, the ship is asked";
    EXPECT_LT((ship->transform()->position() - port->transform()->position()).Magnitude(), 60.0f);
    ASSERT_TRUE(finger.Tap("PortNo"));
    engine.Step(30);
    EXPECT_FALSE(road::Finger::Shown("PortPanel")) << "no answers no";
    const Vector2 at = OnScreen(port->transform()->position());
    Stroke(at, at, 0);
    ASSERT_TRUE(asked()) << "picked from beside it, the port asks again";
    ASSERT_TRUE(finger.Tap("PortYes"));
    EXPECT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 30 * 20));
}

}  // namespace
}  // namespace map_sailing_road_test
