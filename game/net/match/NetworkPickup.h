#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/arena/api/PickupType.h"

namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

namespace Tindrel::Networking {

using PickupType = ::PickupType;
class NetworkHitEffect;

// A pickup the match server dropped, placed by the match controller under the server's id. The
// server alone decides what it does: the locally controlled ship, while alive, that touches it
// tells the server (op 30) and takes it away at once; a pickup taken by anyone else goes when the
// server's removal arrives. Touches within 2 s of the last accepted one are ignored, and that
// guard outlives the pool, since `time` is never reset. A pickup of no known type is never taken.
class NetworkPickup : public engine::Behaviour {
public:
    struct PickupData {
        int ID = 0;
        PickupType Type = PickupType::None;
        engine::Vector3 Position;
        PickupData() = default;
        PickupData(int id, PickupType type, engine::Vector3 position)
            : ID(id), Type(type), Position(position) {}
    };

    static constexpr float kTouchGuard = 2.0f;  // seconds of game time between accepted touches

    PickupType Type = PickupType::None;    // one template per type
    int PickupID = 0;                      // the server's id
    float time = -1.0f;                    // game time of the last accepted touch
    engine::Ref<engine::Transform> HitFX;  // effect template when taken without DestroyEffect
    engine::Ref<NetworkHitEffect> DestroyEffect;  // shown while the pickup goes away; may be absent
    engine::Ref<engine::AudioSource> DestroyClip;  // played when taken without DestroyEffect
    bool destroyed = false;                        // from being taken until back in the pool

    // The removal effects: the destroy effect, then back to the pool after its time on the real
    // clock; without one the hit effect and the sound, and back to the pool at once. The argument
    // is not used.
    void OnPickup(engine::Transform* player = nullptr);
    // Hides the destroy effect, clears `destroyed` and hands the pickup back to the scene's pool.
    void Despawn();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Tindrel::Networking
