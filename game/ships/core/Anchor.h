#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {
class ConfigurableJoint;
class LineRenderer;
}  // namespace engine
class ShipDataObject;

// A development aid on a ship: key O drops a chain of jointed rope parts from the hull's anchor
// point (the anchor itself at its end) and a line is drawn through them; key P lengthens every
// joint of the chain by MaxRopeSize, so that each part hangs that much further below the one
// above it. The first part is kinematic: it stays at the anchor point with the ship.
// The anchor point is made at the hull's anchor slot once the hull is spawned under the ship.
class Anchor : public engine::Behaviour {
public:
    // The anchor point (with a line renderer and a kinematic rigid body), the anchor at the
    // rope's end and one rope joint part (each with a rigid body and a configurable joint).
    engine::Template AnchorPointTemplate;
    engine::Template AnchorTemplate;
    engine::Template JointTemplate;
    int RopePartAmount = 5;
    float StartRopeSize = 0.5f;  // spacing of the parts when the rope is made
    float MaxRopeSize = 5.0f;    // how much longer each joint gets when the rope is extended
    // Settings of the aid that nothing reads.
    float AnchorTargetDepth = -20.0f;
    float MaxRopeDistance = 5.0f;
    engine::Ref<engine::GameObject> anchor;  // the anchor point
    engine::Ref<engine::LineRenderer> lr;
    ShipDataObject* shipData = nullptr;
    std::vector<engine::Ref<engine::ConfigurableJoint>> RopeParts;
    std::vector<engine::Ref<engine::Transform>> RopeTransforms;
    bool testbool = false;  // an extend request
    bool ropeIsCreated = false;

    // The layer the rope's parts are put on.
    static constexpr int kRopeLayer = 16;

    void CreateRope();
    void ExtendRope();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    // Makes the anchor point once the hull and its data are there; whether it is there.
    bool MakeAnchorPoint();
};
