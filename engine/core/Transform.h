#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Space.h"
#include "engine/core/Vector3.h"

namespace engine {

// Position, rotation and scale of a game object, and its place in the hierarchy. Every game
// object has exactly one (the first component); a subclass (the interface's RectTransform)
// takes its place when added. Local values are stored; world values are worked out through the
// parents and kept until this transform or one above it changes (a change marks the subtree,
// the next read works the values out again). World rotation and position follow the original
// engine: world = parent * local, scale is not carried into child rotations (lossyScale is the
// product of local scales).
class Transform : public Component {
public:
    Transform();
    Transform(const Transform& other);

    // World space.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    // Relative to the parent.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) {
        SetLocalRotation(Quaternion::Euler(degrees));
    }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);

    // Axes of the object in world space.
    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    void SetForward(const Vector3& v) { SetRotation(Quaternion::LookRotation(v)); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    void SetRight(const Vector3& v) {
        SetRotation(Quaternion::FromToRotation(Vector3::Right(), v));
    }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    void SetUp(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), v)); }

    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;

    // A count that moves whenever the world pose of this transform may have changed (its own
    // local pose, one of its parents', or its place in the hierarchy). Reading it counts as a
    // read of the pose, so whoever keeps it sees the next change.
    std::uint32_t poseVersion() const {
        EnsureWorld();
        return poseVersion_;
    }
    // A count that moves whenever any transform anywhere changes parent.
    static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }
    // A count that moves whenever a RectTransform's place in the hierarchy changes (its own
    // parent or one above it): what the interface keeps per element depends on no other move.
    static std::uint64_t rectHierarchyVersion() { return rectHierarchyVersion_; }

    // Whether this is the interface's RectTransform (a check without a cast).
    bool isRect() const { return rect_; }

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Directions ignore scale; vectors are scaled.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const {
        return Quaternion::Inverse(rotation()) * d;
    }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Translate(const Vector3& translation, const Transform* relativeTo);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angleDegrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up());
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::Up());

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Keeps the world pose by default; with worldPositionStays false the local values stay.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    bool IsChildOf(const Transform* ancestor) const;
    // A direct child by name, or a descendant by slash path ("Hull/Guns/Left").
    Transform* Find(std::string_view nameOrPath) const;
    // The first descendant (depth first, in child order) with that name, inactive included.
    Transform* FindDeep(std::string_view name) const;
    void DetachChildren();

    // Place among the parent's children (or among the scene's roots for a root).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Component* CloneInto(GameObject& target) const override;

protected:
    // Called after the local pose of an interface transform changed (not for parent moves).
    virtual void OnLocalPoseChanged() {}
    // Set by the RectTransform's constructors.
    void MarkRect() { rect_ = true; }

private:
    friend class detail::World;
    friend class GameObject;
    // Works out the kept world values when they are marked stale (parents first).
    void EnsureWorld() const {
        if (worldStale_) UpdateWorld();
    }
    void UpdateWorld() const;
    // The local pose changed: this subtree's world values are stale. A transform already
    // marked has its subtree marked (a read works out the parents first), so the walk stops.
    void MarkPoseChanged();
    // The place in the hierarchy changed: the whole subtree is marked, whatever it held.
    void MarkHierarchyChanged();

    // What a change or a read of the pose touches comes first, side by side; the matrices,
    // read far less often, after it.
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    // Kept world values, good while worldStale_ is false (the matrix while matrixStale_ is false
    // too, and its inverse while inverseStale_ is false as well).
    mutable Vector3 worldPosition_{};
    mutable Quaternion worldRotation_{};
    mutable Vector3 worldScale_{1.0f, 1.0f, 1.0f};
    mutable bool worldStale_ = true;
    mutable bool matrixStale_ = true;
    mutable bool inverseStale_ = true;
    bool rect_ = false;
    std::uint32_t poseVersion_ = 0;
    std::vector<Transform*> children_;
    mutable Matrix4x4 worldMatrix_;
    mutable Matrix4x4 worldInverse_;
    static inline std::uint64_t hierarchyVersion_ = 0;
    static inline std::uint64_t rectHierarchyVersion_ = 0;
};

}  // namespace engine
