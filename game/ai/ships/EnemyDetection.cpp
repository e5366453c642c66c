/*
 * Keeps a list of the ships inside the trigger and scans it in a single loop. The entry that makes
 * the list one long starts the loop, and the exit that empties it stops it. Each pass drops lost
 * entries, ranks the rest by health and announces the result, which curTarget remembers so that an
 * exit can withdraw it at once.
 */
#include "game/ai/ships/EnemyDetection.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/ships/damage/Health.h"

namespace {
constexpr const char* kLoop = "LoopThroughTargets";
}

void EnemyDetection::OnTriggerEnter(engine::Collider& other) {
    engine::Transform* root = other.transform()->root();
    Health* health = root->GetComponent<Health>();
    if (!health) return;
    targets.push_back({root, health});
    if (targets.size() == 1) StartCoroutine(kLoop, LoopThroughTargets());
}

void EnemyDetection::OnTriggerExit(engine::Collider& other) {
    engine::Transform* root = other.transform()->root();
    auto it = std::find_if(targets.begin(), targets.end(),
                           [root](const Target& t) { return t.Enemy.Raw() == root; });
    // Removes one entry per exit, matching the one that each enter adds for a collider.
    if (it != targets.end()) targets.erase(it);
    if (targets.empty()) StopCoroutine(kLoop);
    if (curTarget.Raw() == root) {
        curTarget = nullptr;
        FireOnEnemy.Invoke(nullptr);
    }
}

engine::Routine EnemyDetection::LoopThroughTargets() {
    while (true) {
        std::erase_if(targets, [](const Target& t) { return !t.Enemy || !t.Health; });
        if (targets.empty()) {
            co_await engine::NextFrame();
            co_return;
        }
        if (targets.size() > 1) {
            std::sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
                return a.Health->CurrentHealth() < b.Health->CurrentHealth();
            });
            // Sorting puts the dead in front, where they are dropped: healths of 80, 0 and 30
            // become 0, 30, 80, and the ship with 30 is announced.
            while (!targets.empty() && !targets.front().Health->IsAlive())
                targets.erase(targets.begin());
        }
        engine::Transform* announced = nullptr;
        if (!targets.empty() && targets.front().Health->IsAlive())
            announced = targets.front().Enemy.Get();
        curTarget = announced;
        FireOnEnemy.Invoke(announced);
        co_await engine::WaitForSeconds(0.5f);
    }
}
