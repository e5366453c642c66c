/*
 * Runs every shot as two steps, Prepare for the first target sample and Shoot for the second,
 * linked by run routines. OnStart calls SetUp once, before the loop reads mortarAmount, then
 * prepares shot 0 at once and schedules the rest. Shoot computes the aim and either creates the
 * launch effect and mortar or reuses those of its slot. The hit and script lists grow together, so
 * one index names the same mortar in both. OnUpdate waits for the spent counts and for the flag
 * raised by the last shot.
 */
#include "game/ai/tasks/FireMortarToTarget.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/ai/ships/Enemy.h"
#include "game/ai/tasks/LevelRules.h"
#include "game/ships/weapons/Mortar.h"

using engine::Vector3;
using engine::bt::TaskStatus;

namespace {
// A missing template is logged and gives null. Shoot stores that null as well, so the slot is
// taken and the lists still reach their full length.
engine::GameObject* Spawn(const std::string& path, Vector3 at) {
    const engine::Template t = engine::Templates::Find(path);
    if (!t) {
        engine::Log::Error("FireMortarToTarget: no template \"" + path + "\"");
        return nullptr;
    }
    return engine::Object::Instantiate(t, at, engine::Quaternion::Identity());
}

// Null entries count as spent; otherwise a failed spawn or a destroyed object would keep the task
// Running for good.
int Spent(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    int n = 0;
    for (const auto& go : objects) n += !go || !go->activeSelf() ? 1 : 0;
    return n;
}
}  // namespace

// Extends the line from the first sample through the second. A target that did not move between
// them is aimed at where it stands, whatever the flight time.
Vector3 FireMortarToTarget::Aim(Vector3 before, Vector3 after, float flightTime) {
    return after + (after - before) * flightTime;
}

void FireMortarToTarget::SetUp() {
    existingFireMortars.clear();
    existingMortarHits.clear();
    existingMortarScripts.clear();
    if (!levelBasedAmount && !levelBasedImpact) return;
    if (maxLevel.Value() < 1) {
        engine::Log::Error("FireMortarToTarget: maxLevel " + std::to_string(maxLevel.Value()) +
                           " is below 1; the authored amount and flight time stay");
        return;
    }
    engine::Transform* t = transform();
    Enemy* ship = t ? t->root()->gameObject()->GetComponent<Enemy>() : nullptr;
    // A root without an Enemy counts as level 0.
    const int level = ship ? ship->Level() : 0;
    if (levelBasedAmount)
        mortarAmount = LevelRules::Count(maxMortarAmount, maxLevel.Value(), level);
    if (levelBasedImpact) {
        secondsBeforeImpact = static_cast<float>(LevelRules::FlightTime(
            highestTimeBeforeImpact, lowestTimeBeforeImpact, maxLevel.Value(), level));
    }
}

void FireMortarToTarget::OnStart() {
    NavMeshMovement::OnStart();
    if (!runOnce) {
        SetUp();
        runOnce = true;
    }
    // Must be cleared on each start: on a later run the lists are already full of spent objects,
    // and a flag left set would give Success before a shot is fired.
    taskSucces = false;
    if (!HasShip()) return;
    for (int k = 0; k < mortarAmount; ++k) {
        if (k == 0) {
            Prepare(0);
        } else {
            // Shot 1 is prepared at 1 s and fired at 1.9 s, shot 2 at 2 s and 2.9 s.
            StartRunRoutine(static_cast<float>(k), [this, k] { Prepare(k); });
        }
    }
}

void FireMortarToTarget::Prepare(int k) {
    if (engine::GameObject* go = Target.Value().Get())
        oldTargetLocation = go->transform()->position();
    // The shots share oldTargetLocation, so this wait has to stay below the one-second spacing; a
    // longer one would let the next Prepare overwrite the sample before this shot reads it.
    StartRunRoutine(kSampleWait, [this, k] { Shoot(k); });
}

void FireMortarToTarget::Shoot(int k) {
    position = transform()->position();
    // If the target is gone, the last recorded position stays in use and the shot is still fired.
    if (engine::GameObject* go = Target.Value().Get())
        newTargetLocation = go->transform()->position();
    Vector3 aim = Aim(oldTargetLocation, newTargetLocation, secondsBeforeImpact);
    // With nearestOffsetDistance 50 and xOffset 10, a target 60 units away is missed by up to 10
    // either way along x; at exactly 50 there is no scatter.
    if (distanceBasedOffset &&
        Vector3::Distance(newTargetLocation, position) > nearestOffsetDistance)
        aim.x += engine::Random::Range(-xOffset, xOffset);

    const auto slot = static_cast<std::size_t>(k);
    const int amount = mortarAmount;
    if (static_cast<int>(existingFireMortars.size()) < amount) {
        existingFireMortars.emplace_back(Spawn(fireMortar, position));
    } else if (existingMortarHits.empty() || slot >= existingMortarHits.size() ||
               !existingMortarHits[slot] || !existingMortarHits[slot]->activeSelf()) {
        if (engine::GameObject* launch = existingFireMortars[slot].Get()) {
            launch->transform()->SetPosition(position);
            launch->SetActive(true);
        }
    }
    if (static_cast<int>(existingMortarHits.size()) < amount) {
        engine::GameObject* made = Spawn(mortarHit, aim);
        Mortar* mortar = made ? made->GetComponent<Mortar>() : nullptr;
        // Both lists grow even when the spawn failed or the Mortar is absent, which keeps their
        // indices aligned.
        existingMortarHits.emplace_back(made);
        existingMortarScripts.emplace_back(mortar);
        if (mortar) {
            engine::Transform* t = transform();
            Enemy* ship = t->root()->gameObject()->GetComponent<Enemy>();
            mortar->Fire(engine::LayerMask(LayersAbleToHit), ship ? ship->MortarDamage : 0.0f,
                         nullptr, secondsBeforeImpact, MortarExplosionSize);
        }
    } else if (Mortar* mortar = existingMortarScripts[slot].Get()) {
        mortar->UpdatePosition(aim);
        mortar->gameObject()->SetActive(true);
        mortar->FireAgain();
    }
    if (k + 1 == mortarAmount) taskSucces = true;
}

TaskStatus FireMortarToTarget::OnUpdate() {
    if (!HasShip()) return TaskStatus::Failure;
    const bool done = mortarAmount == Spent(existingFireMortars) &&
                      mortarAmount == Spent(existingMortarHits) && taskSucces;
    return done ? TaskStatus::Success : TaskStatus::Running;
}
