/*
 * Polls the parent ship's speed once a frame from a coroutine and switches the particles only when
 * that speed crosses Treshold, with playing_ remembering which side it was on.
 */
#include "game/ships/core/FXShipSpeed.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/ships/core/IAIShip.h"
#include "game/ships/core/IShipSpeed.h"

void FXShipSpeed::Awake() {
    ship = GetComponentInParent<IShipSpeed>(true);
    if (!ship || IsAIShip(ship)) {
        gameObject()->SetActive(false);
        return;
    }
    if (!ps) ps = GetComponent<engine::ParticleSystem>();
    if (ps) routine_ = StartCoroutine(Watch());
}

void FXShipSpeed::OnDestroy() {
    if (routine_.IsRunning()) StopCoroutine(routine_);
}

engine::Routine FXShipSpeed::Watch() {
    while (true) {
        if (ship && ps) {
            const float speed = ship->CurrentSpeed();
            // With Treshold at 20, a speed of 20.5 starts the particles, 20 leaves them as they
            // are and 19.5 stops them.
            if (!playing_ && speed > Treshold) {
                ps->Play();
                playing_ = true;
            } else if (playing_ && speed < Treshold) {
                ps->Stop();
                playing_ = false;
            }
        }
        co_await engine::NextFrame();
    }
}

void FXShipSpeed::RemapReferences(const engine::CloneMap& map) {
    ps = map.Remap(ps);
    // The pointer is dropped rather than remapped; Awake finds the ship among the parents.
    ship = nullptr;
}
