/*
 * Fires a mortar on a repeating timer. Start schedules FireMortar by its message name, which Awake
 * registers beforehand, and each call starts Shot, which fires one frame later.
 */
#include "game/ai/ships/EnemyMortar.h"

#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "game/ships/weapons/Mortar.h"

void EnemyMortar::Awake() {
    // FireMortar is overloaded, so the cast selects the version without parameters for the timer.
    engine::Messages::Register<EnemyMortar>(
        "FireMortar", static_cast<void (EnemyMortar::*)()>(&EnemyMortar::FireMortar));
}

void EnemyMortar::Start() {
    InvokeRepeating("FireMortar", delayedStart, cooldown);
}

void EnemyMortar::FireMortar() {
    if (!Target) Target = engine::GameObject::FindWithTag("Player");
    StartCoroutine(Shot());
}

void EnemyMortar::FireMortar(engine::Vector3 /*location*/) {
    FireMortar();
}

engine::Routine EnemyMortar::Shot() {
    if (Target) oldTargetLocation = Target->transform()->position();
    co_await engine::NextFrame();
    // Tested after the wait because the target may have disappeared during that frame.
    if (!Target || !mortar) co_return;
    newTargetLocation = Target->transform()->position();
    position = transform()->position();
    mortar->Fire(engine::LayerMask(LayersAbleToHit), damage, Target->transform(), kFlightTime,
                 kDamageArea);
}

void EnemyMortar::RemapReferences(const engine::CloneMap& map) {
    mortar = map.Remap(mortar);
}
