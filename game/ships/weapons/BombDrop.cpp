/*
 * Use starts one Drop coroutine, and the two flags that it steps through keep a second from
 * starting until the reload ends.
 */
#include "game/ships/weapons/BombDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "game/ships/control/IDirectionMover.h"

void BombDrop::Use() {
    if (isFiring || reloading) return;
    // Set before the coroutine starts, so another Use in the same frame is refused.
    isFiring = true;
    StartCoroutine(Drop());
}

engine::Routine BombDrop::Drop() {
    for (int i = Amount; i >= 0; --i) {
        if (Bomb) {
            engine::GameObject* bomb = engine::Object::Instantiate(Bomb, transform()->position(),
                                                                   engine::Quaternion::Identity());
            if (auto* mover = bomb ? bomb->GetComponent<IDirectionMover>() : nullptr) {
                mover->SetDirection(transform()->forward() * 10.0f);
            }
        }
        // Also waits after the last bomb: with the defaults, six drops take 3 s, and the bay is
        // ready again after 8 s.
        co_await engine::WaitForSeconds(Frequency);
    }
    isFiring = false;
    reloading = true;
    co_await engine::WaitForSeconds(ReloadTime);
    reloading = false;
}
