#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {
class AudioClip;
}
class CurvedLine;

namespace Tindrel::Networking {

// The mortar of a match ship, on every device's copy of it. The ship opens it when the server
// loads the mortar (Activate): the copy this device controls then aims by touches on the sea,
// the others wait for the owner's shot. While open the aim routine draws the curved aim line from
// the ship to the target and keeps the blast-zone marker on it. Fire lobs one shell along the
// line's points, taking d / (d / 3 + 100) seconds for a target d units away (0 s at 0, 1 s at
// 150, 1.5 s at 300, never quite 3 s); its landing closes the mortar (Deactivate). The damage is
// the match server's.
//
// The marker is detached from the ship when the mortar is created, so that it stays on the sea
// while the ship turns; it is destroyed with the mortar.
class NetworkMortar : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> BlastZone;    // the target marker
    engine::Ref<CurvedLine> Line;                // the aim line
    engine::Ref<engine::Transform> Projectile;   // the shell template (with a MortarShell)
    engine::LayerMask LayerMask;                 // what a touch ray may hit (the sea)
    std::function<void(float, float)> OnUpdate;  // a touch moved the target (x, z)
    bool isMaster = false;                       // from the last Activate
    bool subscribed = false;                     // touch input is subscribed
    int _layerMask = 0;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::GameObject> marker;       // the marker's own object
    std::shared_ptr<engine::AudioClip> FireClip;  // the player's own shot

    engine::Vector3 HitPos() const { return hitPos_; }

    // Opens the aim at the ship's own position; the master takes touches.
    void Activate(bool master);
    // A screen position from the touch panel: the target moves to where its ray meets the mask.
    void OnTouchPanelInput(engine::Vector3 position);
    // The owner's target, relayed: the line and the marker move there at once.
    void RemoteUpdate(float x, float z);
    // Lobs the shell at the target; the master stops aiming and plays its fire clip.
    void Fire();
    // Hides the marker, stops the aim and clears the line.
    void Deactivate();
    // Whether the aim is open (between Activate and Deactivate).
    bool IsOpen() const { return open_; }

    // The shell's flight time in seconds to a target `distance` units away.
    static float FlightTime(float distance);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Aim();
    void Unsubscribe();
    engine::Vector3 hitPos_{0.0f, 0.5f, 0.0f};
    bool open_ = false;
};

}  // namespace Tindrel::Networking
