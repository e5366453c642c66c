#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"

namespace Tindrel::Networking {

// The arena of a match scene, in the least form the match handlers need (the arena's rules come
// with the match spine: the match event hub, the match messages, the match controller). It
// announces this device to the other players when the match starts, and Initialize makes the
// local player's ship.
class NetworkArena : public engine::Behaviour {
public:
    engine::Template playerPrefab;  // the match ship; one of the registry's templates

    static NetworkArena* Instance() { return instance_; }

    // Makes the local player's networked ship at the origin, tagged "Player".
    void Initialize();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMatchStarted();
    static inline NetworkArena* instance_ = nullptr;
};

}  // namespace Tindrel::Networking
