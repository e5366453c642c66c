#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
}

namespace Tindrel::Networking {

// The arena of a match scene: it makes the local player's networked ship, makes it the ship
// this device controls, tags it "Player" and binds it to the battle camera (the object tagged
// "GameCamera"), and announces this device to the other players when the match starts. One
// arena lives at a time: a second one destroys its own object when it is made.
class NetworkArena : public engine::Behaviour {
public:
    engine::Template playerPrefab;           // the match ship; one of the registry's templates
    engine::Ref<engine::GameObject> player;  // the local player's ship once made
    bool TestMode = false;  // make the ship when the scene starts, without the match handler

    static NetworkArena* Instance() { return instance_; }

    // Makes the local player's ship (the match handler calls it once the arena has loaded).
    void Initialize();
    void Reload();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnMatchStarted();
    static NetworkArena* instance_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};

}  // namespace Tindrel::Networking
