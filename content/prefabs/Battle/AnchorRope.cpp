/*
 * Builds the parts of a rope with an anchor at its end and wires them to a ship, in builds where
 * SALTREIGN_CHEATS() is true. Three templates are registered by key, and Attach looks them up by
 * the same keys and hands them to the component it adds to the ship. In other builds the templates
 * and their includes drop out and Attach is an empty function, so callers need no condition of
 * their own.
 */
#include "content/prefabs/Battle/AnchorRope.h"

#include "BuildCheats.h"
#include "engine/core/GameObject.h"

#if SALTREIGN_CHEATS()
#include <memory>

#include "engine/core/Template.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/ships/core/Anchor.h"
#endif

namespace content {

#if SALTREIGN_CHEATS()
namespace {

// The body is kinematic and without gravity, so the physics does not move it and the rope hangs
// from a fixed point. The line uses world space, so its points are not shifted by this object's
// own transform.
void AnchorPointTemplate(engine::GameObject& root) {
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* line = root.AddComponent<engine::LineRenderer>();
    line->SetUseWorldSpace(true);
    line->SetStartWidth(0.15f);
    line->SetEndWidth(0.15f);
    line->SetMaterial(std::make_shared<engine::Material>("AnchorRope"));
}

// Shared by the joint and the anchor, which differ only in mass: 1 for a joint, 5 for the anchor,
// whose weight keeps the rope's end down.
void RopePart(engine::GameObject& root, float mass) {
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetDrag(1.0f);  // water slows the swing
    body->SetAngularDrag(1.0f);
    root.AddComponent<engine::ConfigurableJoint>();
}

const engine::RegisterTemplate kAnchorPoint(AnchorRope::kAnchorPoint, AnchorPointTemplate);
const engine::RegisterTemplate kRopeJoint(AnchorRope::kRopeJoint,
                                          [](engine::GameObject& root) { RopePart(root, 1.0f); });
const engine::RegisterTemplate kRopeAnchor(AnchorRope::kRopeAnchor,
                                           [](engine::GameObject& root) { RopePart(root, 5.0f); });

}  // namespace

// Inside this member the bare names mean the struct's string keys, not the registration objects of
// the same names above.
void AnchorRope::Attach(engine::GameObject& ship) {
    auto* anchor = ship.AddComponent<Anchor>();
    anchor->AnchorPointTemplate = engine::Templates::Find(kAnchorPoint);
    anchor->JointTemplate = engine::Templates::Find(kRopeJoint);
    anchor->AnchorTemplate = engine::Templates::Find(kRopeAnchor);
}
#else
void AnchorRope::Attach(engine::GameObject& /*ship*/) {}
#endif

}  // namespace content
