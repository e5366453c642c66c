#pragma once

// The player's finger on the world map, for the road tests: taps on the map's touch panel sail
// the player's ship towards the nearest roaming ship until an engagement opens the encounter
// dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/scenes/MissionMapScenes.h"
#include "content/scenes/MissionMapView.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Camera.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "tests/game/mainroad/RoadPointer.h"

namespace road {

// A tap at a screen point of the map, where its touch panel takes it; false (nothing touched)
// when a control covers the point.
inline bool TapTheSea(Finger& finger, engine::Vector2 at) {
    engine::RectTransform* panel = Finger::Shown(content::MissionMapView::kTouchPanel);
    if (!panel || !Finger::BlockedAt(*panel, at).empty()) return false;
    finger.TapAt(at);
    return true;
}

// The finger taps the roaming ship nearest to the player's ship (or, while none is on the
// screen, the sea towards it) until an engagement opens the encounter dialog; the taps that
// landed on a ship are counted into `tapsOnShips`. Only ships that `wanted` answers true for
// are sailed to (every ship without it). Sailing past a quest spot opens its popup: the player
// declines it and sails on.
inline ::testing::AssertionResult SailToARoamingShip(
    Finger& finger, engine::EngineTestHarness& engine, int& tapsOnShips,
    const std::function<bool(const MissionMap::MapShip&)>& wanted = {}) {
    using engine::Vector3;
    engine::GameObject* ship = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
    auto* player = ship ? ship->GetComponent<MissionMap::PlayerMapShip>() : nullptr;
    if (!player) return ::testing::AssertionFailure() << "no player's ship on the map";
    const auto nearest = [&]() -> MissionMap::MapShip* {
        // The ship already chased stays the one to reach.
        if (engine::Transform* chased = player->lockedTransform.Get()) {
            auto* roaming = chased->root()->GetComponent<MissionMap::MapShip>();
            if (roaming && roaming->gameObject()->activeInHierarchy()) return roaming;
        }
        MissionMap::MapShip* best = nullptr;
        float bestDistance = 0.0f;
        for (const auto& roaming : MissionMap::MissionMap::Instance()->NpcSpawnedShips()) {
            if (!roaming || !roaming->activeInHierarchy()) continue;
            auto* candidate = roaming->GetComponent<MissionMap::MapShip>();
            if (!candidate || (wanted && !wanted(*candidate))) continue;
            const float d =
                (roaming->transform()->position() - ship->transform()->position()).SqrMagnitude();
            // A tap within 60 units of the player's ship is a tap on the player's ship.
            if (d < 65.0f * 65.0f) continue;
            if (!best || d < bestDistance) {
                best = candidate;
                bestDistance = d;
            }
        }
        return best;
    };
    const auto asked = [] { return Finger::Shown(content::MissionMapView::kCombatPanel); };
    for (int round = 0; round < 300 && !asked(); ++round) {
        if (Finger::Shown(content::MissionMapView::kQuestEscapeButton) &&
            Finger::Blocked(content::MissionMapView::kQuestEscapeButton).empty()) {
            finger.Tap(content::MissionMapView::kQuestEscapeButton);
            continue;
        }
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return ::testing::AssertionFailure() << "the map has no camera";
        if (MissionMap::MapShip* target = nearest()) {
            const Vector3 on = camera->WorldToScreenPoint(target->transform()->position());
            const bool onScreen =
                on.z > 0.0f && on.x > 40.0f && on.x < 1240.0f && on.y > 40.0f && on.y < 680.0f;
            if (onScreen) {
                if (player->lockedTransform.Get() != target->transform() &&
                    TapTheSea(finger, {on.x, on.y}))
                    ++tapsOnShips;
            } else {
                // The sea between the ship and the roaming ship, near the screen's edge: tapped
                // again every round, so the ship keeps its way towards the moving ship.
                const Vector3 from = camera->WorldToScreenPoint(ship->transform()->position());
                engine::Vector2 towards{on.x - from.x, on.y - from.y};
                if (on.z < 0.0f) towards = towards * -1.0f;
                towards = towards * (250.0f / std::max(towards.Magnitude(), 1.0f));
                TapTheSea(finger, {from.x + towards.x, from.y + towards.y});
            }
        }
        for (int i = 0; i < 10 && !asked(); ++i) engine.Step();
    }
    if (!asked()) {
        const MissionMap::MapShip* last = nearest();
        return ::testing::AssertionFailure()
               << "no engagement asked for battle; the ship to reach: "
               << (last ? last->gameObject()->name() : std::string("none")) << ", "
               << (last
                       ? (last->transform()->position() - ship->transform()->position()).Magnitude()
                       : 0.0f)
               << " units off";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace road
