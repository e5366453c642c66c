/*
 * Spreads the release of a run's mines over timed routines, then polls until they are spent.
 * OnStart sizes the salvo once through SetUp and arms one routine per mine. Each routine calls
 * Drop, which appends to currentExplosives until the list is full and after that reactivates its
 * slots. OnUpdate reads nothing but that list and amountDropped.
 */
#include "game/ai/tasks/DropExplosive.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/ai/ships/Enemy.h"
#include "game/ai/ships/ExplosiveCrate.h"
#include "game/ai/tasks/LevelRules.h"

using engine::Vector3;
using engine::bt::TaskStatus;

void DropExplosive::SetUp() {
    currentExplosives.clear();
    if (!levelDependent || maxAmountToDrop <= 0) return;
    if (maxLevel.Value() < 1) {
        engine::Log::Error("DropExplosive: maxLevel " + std::to_string(maxLevel.Value()) +
                           " is below 1; the authored amount stays");
        return;
    }
    level = enemy ? enemy->Level() : 0;
    amountDropped = LevelRules::Count(maxAmountToDrop, maxLevel.Value(), level);
}

void DropExplosive::OnStart() {
    NavMeshMovement::OnStart();
    if (!runOnce) {
        SetUp();
        runOnce = true;
    }
    if (!HasShip()) return;
    for (int k = 0; k < amountDropped; ++k) {
        const float s = static_cast<float>(k + 1);
        // With dropDelay 1 the first three mines fall 1.5, 2.0 and 2.5 s after the start.
        StartRunRoutine(s * 0.5f + dropDelay, [this, k] { Drop(k); });
    }
}

Vector3 DropExplosive::DropPoint(Vector3 at, int k) const {
    if (useOffset) at.x += k % 2 == 1 ? -xOffset : xOffset;
    return at;
}

void DropExplosive::Drop(int k) {
    // The position is read when the routine fires, so a ship under way leaves its mines strung out
    // along its track.
    const Vector3 p = DropPoint(transform()->root()->position(), k);
    // Past this branch the list holds at least amountDropped entries, which keeps slot k in range.
    if (static_cast<int>(currentExplosives.size()) < amountDropped) {
        const engine::Template mineTemplate = engine::Templates::Find(explosiveTemplate);
        if (!mineTemplate) {
            engine::Log::Error("DropExplosive: no mine template \"" + explosiveTemplate + "\"");
            return;
        }
        engine::GameObject* made =
            engine::Object::Instantiate(mineTemplate, p, engine::Quaternion::Identity());
        if (auto* mine = made->GetComponent<ExplosiveCrate>()) {
            mine->self = gameObject();
            mine->SetCurrentActiveTime(activeTime);
        }
        currentExplosives.emplace_back(made);
        return;
    }
    engine::GameObject* mine = currentExplosives[static_cast<std::size_t>(k)].Get();
    // A mine that is still active stays where it lies; a destroyed one is skipped and counts as
    // spent in OnUpdate.
    if (mine && !mine->activeSelf()) {
        mine->transform()->SetPosition(p);
        mine->SetActive(true);
    }
}

TaskStatus DropExplosive::OnUpdate() {
    if (!HasShip()) return TaskStatus::Failure;
    int spent = 0;
    for (const engine::Ref<engine::GameObject>& mine : currentExplosives) {
        if (!mine || !mine->activeSelf()) ++spent;
    }
    // Comparing with amountDropped, not the list's size, holds the task while the list is being
    // filled: two spent mines out of three leave it Running.
    return spent == amountDropped ? TaskStatus::Success : TaskStatus::Running;
}
