#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// Several weighted targets framed as one: the group's own transform moves to their weighted
// centre each camera update, so a virtual camera can follow or look at the group. Its radius
// is that of the sphere about the centre holding every member's own sphere; a member of less
// than the heaviest weight counts drawn towards the centre and shrunk by its share.
class TargetGroup : public Behaviour {
public:
    struct Target {
        Ref<Transform> target;
        float weight = 1.0f;
        float radius = 0.0f;
    };
    std::vector<Target> m_Targets;

    void AddMember(Transform* t, float weight, float radius);
    void RemoveMember(Transform* t);
    // Index of a member, -1 when absent.
    int FindMember(const Transform* t) const;
    // No live member with a positive weight.
    bool IsEmpty() const;
    // The bounds of the live weighted members (with their radii).
    Bounds BoundingBox() const;
    // The weighted centre of the live members (the group's position when it has none).
    Vector3 Center() const;
    // The group's bounding radius about Center() (0 when it has no live member).
    float Radius() const;
    // Moves the group to its members' weighted centre (the camera update calls it).
    void DoUpdate();

    static const std::vector<TargetGroup*>& All();

    Component* CloneInto(GameObject& target) const override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EnabledSlot slot_;
};

}  // namespace engine
