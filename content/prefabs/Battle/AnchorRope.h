#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The anchor rope, a development aid on the player's ship (development builds only): the
// templates of its anchor point, rope joint part and anchor (content/prefabs/Battle/
// AnchorRope.cpp), and the Anchor component that drops the rope on key O and lengthens it on P.
//
//   Battle/AnchorPoint  a kinematic rigid body and the rope's line (a line renderer in the
//   palette's
//                       "AnchorRope" colour)
//   Battle/RopeJoint    a small rigid body with a configurable joint
//   Battle/RopeAnchor   the anchor at the rope's end: a heavier body with a configurable joint
struct AnchorRope {
    static constexpr const char* kAnchorPoint = "Battle/AnchorPoint";
    static constexpr const char* kRopeJoint = "Battle/RopeJoint";
    static constexpr const char* kRopeAnchor = "Battle/RopeAnchor";
    // Puts the Anchor on the ship's root; does nothing in a build without the developer aids.
    static void Attach(engine::GameObject& ship);
};

}  // namespace content
