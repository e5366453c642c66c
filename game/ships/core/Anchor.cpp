/*
 * Builds, draws and lengthens a hanging chain of physics parts. Start and each Update try
 * MakeAnchorPoint, and Update goes no further until it succeeds. CreateRope then fills RopeParts
 * and RopeTransforms in step from top to bottom; Update copies the positions into the line, and
 * ExtendRope walks both lists by the same index.
 */
#include "game/ships/core/Anchor.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/input/Input.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "game/foundation/content/ShipDataObject.h"
#include "game/ships/core/ShipObject.h"

using engine::Vector3;

// Redirects the copied references through the clone map, so that a cloned ship's rope refers to
// its own parts and not to those of its source.
void Anchor::RemapReferences(const engine::CloneMap& map) {
    anchor = map.Remap(anchor);
    lr = map.Remap(lr);
    for (auto& part : RopeParts) part = map.Remap(part);
    for (auto& part : RopeTransforms) part = map.Remap(part);
}

void Anchor::Start() {
    MakeAnchorPoint();
}

bool Anchor::MakeAnchorPoint() {
    if (anchor) return true;
    auto* hull = GetComponentInChildren<ShipObject>();
    if (!hull || !hull->HullShipData()) return false;  // the hull is spawned later
    if (!AnchorPointTemplate) {
        engine::Log::Error("Anchor: no anchor point template");
        // Disabling the component stops Update from trying again and logging the same error every
        // frame.
        SetEnabled(false);
        return false;
    }
    shipData = hull->HullShipData();
    engine::GameObject* point = engine::Object::Instantiate(AnchorPointTemplate, transform());
    point->transform()->SetLocalPosition(shipData->Anchor.Position);
    point->transform()->SetLocalRotation(shipData->Anchor.Rotation);
    anchor = point;
    lr = point->GetComponent<engine::LineRenderer>();
    return true;
}

void Anchor::Update() {
    if (!MakeAnchorPoint()) return;
    if (lr && lr->positionCount() > 0) {
        // The two counts can differ, for example before the rope exists, when the line may already
        // have points but the list is empty; the smaller one bounds the loop.
        const int count = std::min(lr->positionCount(), static_cast<int>(RopeTransforms.size()));
        for (int i = 0; i < count; ++i) {
            if (const engine::Transform* part = RopeTransforms[static_cast<std::size_t>(i)].Get())
                lr->SetPosition(i, part->position());
        }
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::O)) CreateRope();
    if (engine::Input::GetKeyDown(engine::KeyCode::P) || testbool) ExtendRope();
}

void Anchor::CreateRope() {
    if (ropeIsCreated || !anchor) return;  // one rope per anchor point
    if (!AnchorTemplate || !JointTemplate || RopePartAmount < 1) {
        engine::Log::Error("Anchor: the rope needs its part templates and at least one part");
        return;
    }
    engine::Transform* point = anchor->transform();
    // The first part hangs from the anchor point's body, and each later one from the body of the
    // part before it.
    auto* previous = anchor->GetComponent<engine::Rigidbody>();
    for (int i = 0; i < RopePartAmount; ++i) {
        const bool last = i == RopePartAmount - 1;
        // With 5 parts spaced 0.5 apart, they start 0, 0.5, 1, 1.5 and 2 below the point, and the
        // part at index 4 is the anchor.
        const Vector3 at =
            point->position() - Vector3(0.0f, StartRopeSize * static_cast<float>(i), 0.0f);
        engine::GameObject* part = engine::Object::Instantiate(
            last ? AnchorTemplate : JointTemplate, at, engine::Quaternion::Identity(), point);
        auto* body = part->GetComponent<engine::Rigidbody>();
        // In a rope of one part that part is the anchor itself, and its body keeps the setting of
        // its template.
        if (i == 0 && !last && body) body->SetIsKinematic(true);
        part->SetLayer(kRopeLayer);
        auto* joint = part->GetComponent<engine::ConfigurableJoint>();
        if (joint) joint->SetConnectedBody(previous);
        // Added even when the part has no joint, so that both lists keep the same indices;
        // ExtendRope skips the empty entry.
        RopeParts.emplace_back(joint);
        RopeTransforms.emplace_back(part->transform());
        previous = body;
    }
    if (lr) lr->SetPositionCount(RopePartAmount);
    ropeIsCreated = true;
}

// Each joint's point on the part above is lowered by MaxRopeSize: every part sinks that much
// further below the one it hangs from.
void Anchor::ExtendRope() {
    // Cleared first, so one request extends the rope once; a request made before the rope exists
    // is used up with no effect.
    testbool = false;
    for (std::size_t i = 0; i < RopeParts.size() && i < RopeTransforms.size(); ++i) {
        engine::ConfigurableJoint* joint = RopeParts[i].Get();
        const engine::Transform* part = RopeTransforms[i].Get();
        const engine::Rigidbody* above = joint ? joint->connectedBody() : nullptr;
        if (!part || !above) continue;
        // A world point measured from where the part is now, not from the last target, so calling
        // again before the parts have moved does not add up.
        const Vector3 held =
            part->TransformPoint(joint->anchor()) - Vector3(0.0f, MaxRopeSize, 0.0f);
        // With automatic configuration on, the joint would work out the connected anchor itself in
        // place of the one set next.
        joint->SetAutoConfigureConnectedAnchor(false);
        joint->SetConnectedAnchor(above->transform()->InverseTransformPoint(held));
    }
}
