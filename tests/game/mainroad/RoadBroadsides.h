#pragma once

// The player's hand in a sea battle, for the road tests: full sail for two seconds, then the
// camera swung by swipes across the sea to the side of the nearest ship still to sink, and a
// press on the fire button about every second while that broadside bears.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/control/Player.h"
#include "game/ships/control/TouchPanel.h"
#include "tests/game/mainroad/RoadPointer.h"

namespace road {

// Sails and fires until `targets` answers no ship (at most three minutes of game time); false
// when a press could not reach its control or ships are left.
inline bool SinkByBroadsides(Finger& finger, engine::EngineTestHarness& engine, Player* player,
                             const std::function<std::vector<Enemy*>()>& targets) {
    using engine::Vector3;
    if (!finger.Tap("Sail1") || !finger.Tap("Sail2")) return false;
    engine.Step(60);
    if (!finger.Tap("Sail2") || !finger.Tap("Sail1")) return false;
    // What the player sees of the camera: its heading, as the camera announces it.
    float cameraYaw = 0.0f;
    EventManager::OnCameraYawChanged.Add(static_cast<const void*>(&cameraYaw),
                                         [&](float yaw) { cameraYaw = yaw; });
    engine::RectTransform* panelRect = Finger::Shown("CameraPanel");
    TouchPanel* panel = panelRect ? panelRect->GetComponent<TouchPanel>() : nullptr;
    int lastSwipe = -10;
    int frame = 0;
    int lastShot = -30;
    bool reached = true;
    const bool sunk = engine.StepUntil(
        [&] {
            const std::vector<Enemy*> enemies = targets();
            if (enemies.empty()) return true;
            ++frame;
            // The camera's heading seen from the deck, and where it comes to rest: a swipe
            // keeps turning it while its push dies away (each frame up to 5 degrees for the
            // push, which keeps 98 % of itself).
            const float relative = cameraYaw - player->transform()->eulerAngles().y;
            const float push = panel ? panel->force.x : 0.0f;
            const float resting = relative + 5.0f * std::clamp(push, -1.0f, 1.0f) / 0.02f;
            const Vector3 at = player->transform()->position();
            Enemy* nearest = enemies.front();
            for (Enemy* e : enemies) {
                if (Vector3::Distance(e->transform()->position(), at) <
                    Vector3::Distance(nearest->transform()->position(), at))
                    nearest = e;
            }
            const Vector3 local =
                player->transform()->InverseTransformPoint(nearest->transform()->position());
            const bool right = local.x >= 0.0f;
            if (player->curFireDirection == (right ? SlotType::Right : SlotType::Left) &&
                frame - lastShot >= 30) {
                lastShot = frame;
                reached = finger.Tap("Fire");
                if (!reached) ADD_FAILURE() << Finger::Blocked("Fire");
                return !reached;
            }
            const float error = engine::Mathf::DeltaAngle(resting, right ? 90.0f : 270.0f);
            if (frame - lastSwipe < 10 || std::fabs(error) < 20.0f) return false;
            lastSwipe = frame;
            // A swipe to the right turns the camera to the right; about a degree for each
            // 1.2 pixels.
            const float pixels = std::copysign(std::max(std::fabs(error) * 1.2f, 24.0f), error);
            reached = finger.Swipe("CameraPanel", {pixels, 0.0f}, 4);
            if (!reached) ADD_FAILURE() << Finger::Blocked("CameraPanel");
            return !reached;
        },
        30 * 180);
    EventManager::OnCameraYawChanged.Remove(static_cast<const void*>(&cameraYaw));
    return sunk && reached;
}

}  // namespace road
