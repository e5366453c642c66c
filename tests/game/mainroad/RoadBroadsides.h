#pragma once

// The player's hand in a sea battle, for the road tests: full sail for two seconds, then the
// camera swung by swipes across the sea to the side of the nearest ship still to sink, and a
// press on the fire button about every second while that broadside bears. Or the keyboard
// alone: W for sail, A and D to turn the ship until the nearest ship lies on the side that
// fires, Space about every second while it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/ai/ships/Enemy.h"
#include "game/ai/ships/StoryEnemy.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/control/Player.h"
#include "game/ships/control/TouchPanel.h"
#include "game/ships/damage/Health.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace road {

// The ship of `enemies` (not empty) nearest to `at`.
inline Enemy* Nearest(const std::vector<Enemy*>& enemies, engine::Vector3 at) {
    Enemy* nearest = enemies.front();
    for (Enemy* e : enemies) {
        if (engine::Vector3::Distance(e->transform()->position(), at) <
            engine::Vector3::Distance(nearest->transform()->position(), at))
            nearest = e;
    }
    return nearest;
}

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
            Enemy* nearest = Nearest(enemies, at);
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

// Sails and fires with the keys until `targets` answers no ship or `seconds` of game time have
// passed; false when ships are left. The side that fires is the one the ship's cone shows
// (the camera's, which the keys leave looking ahead: the bow guns). The nearest ship is turned
// onto that side; off a broadside, a far one is held 45 degrees off it so the ship closes in.
inline bool SinkByKeys(engine::ScriptedInput& script, engine::EngineTestHarness& engine,
                       Player* player, const std::function<std::vector<Enemy*>()>& targets,
                       float seconds = 180.0f) {
    using engine::KeyCode;
    using engine::Vector3;
    engine::Input::SetSource(&script);
    const auto press = [&](KeyCode key) { script.At(script.currentFrame()).KeyPress(key); };
    KeyCode held = KeyCode::None;
    const auto hold = [&](KeyCode key) {
        if (key == held) return;
        if (held != KeyCode::None) script.At(script.currentFrame()).KeyUp(held);
        if (key != KeyCode::None) script.At(script.currentFrame()).KeyDown(key);
        held = key;
    };
    // Two sails: each press of W sets one more.
    press(KeyCode::W);
    engine.Step(2);
    press(KeyCode::W);
    int frame = 0;
    int lastShot = -30;
    // A ship that has not made way for three seconds is against land or the sea's edge: hard
    // to starboard for two seconds.
    Vector3 lastPlace = player->transform()->position();
    int turnAwayUntil = 0;
    const bool sunk = engine.StepUntil(
        [&] {
            const std::vector<Enemy*> enemies = targets();
            if (enemies.empty()) return true;
            ++frame;
            if (!player->health() || !player->health()->IsAlive()) return false;
            const Vector3 at = player->transform()->position();
            if (frame % 90 == 0) {
                if (Vector3::Distance(at, lastPlace) < 10.0f) turnAwayUntil = frame + 60;
                lastPlace = at;
            }
            if (frame < turnAwayUntil) {
                hold(KeyCode::D);
                return false;
            }
            Enemy* nearest = Nearest(enemies, at);
            const Vector3 local =
                player->transform()->InverseTransformPoint(nearest->transform()->position());
            const float bearing = std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg;
            const float distance = std::sqrt(local.x * local.x + local.z * local.z);
            const SlotType firing = player->curFireDirection;
            const float side = firing == SlotType::Front   ? 0.0f
                               : firing == SlotType::Right ? 90.0f
                               : firing == SlotType::Back  ? 180.0f
                                                           : -90.0f;
            const float wanted = distance > 140.0f && side != 0.0f ? side * 0.5f : side;
            // Turning to starboard moves a ship's bearing to port, and the other way round.
            const float error = engine::Mathf::DeltaAngle(bearing, wanted);
            hold(error > 8.0f ? KeyCode::A : error < -8.0f ? KeyCode::D : KeyCode::None);
            if (std::fabs(engine::Mathf::DeltaAngle(bearing, side)) < 25.0f && distance < 260.0f &&
                frame - lastShot >= 30) {
                lastShot = frame;
                press(KeyCode::Space);
            }
            return false;
        },
        static_cast<int>(30.0f * seconds));
    hold(KeyCode::None);
    engine.Step();
    return sunk;
}

// The ships the player's ship fights in a story battle: every ship afloat but the story's ships
// still lying in wait.
inline std::vector<Enemy*> InTheFight() {
    std::vector<Enemy*> fighting;
    for (Enemy* ship : mainroad::Afloat()) {
        const auto* story = dynamic_cast<StoryEnemy*>(ship);
        if (!story || story->state == StoryEnemyState::Hostile) fighting.push_back(ship);
    }
    return fighting;
}

// Sinks whatever joins a story battle's fight with `sink`, a minute at a time, until `over`
// answers true or ten minutes have passed; whether it did.
inline bool FightToTheEnd(
    engine::EngineTestHarness& engine, const std::function<bool()>& over,
    const std::function<bool(const std::function<std::vector<Enemy*>()>&)>& sink) {
    for (int round = 0; round < 10 && !over(); ++round) {
        if (!InTheFight().empty()) sink(InTheFight);
        engine.StepUntil([&] { return over() || !InTheFight().empty(); }, 30 * 25);
    }
    return over();
}

}  // namespace road
