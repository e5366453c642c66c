/*
 * Keeps each object's local pose and parent links, and derives world values from them on demand. A
 * change to the local pose or the parent marks the subtree stale; the next read goes through
 * EnsureWorld, which brings the parents up to date first, and the matrix and its inverse are built
 * later still, when asked for. World setters convert to local values through the parent and end in
 * the local setters. SetParent changes both ends of a link together with the scene's root list,
 * then tells the behaviours concerned. The change counters let other code notice moves without
 * comparing poses.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeCounts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace engine {

Transform::Transform() = default;

// Copies the local pose only. The copy starts without parent or children and with its world values
// stale.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::UpdateWorld() const {
    if (parent_) {
        parent_->EnsureWorld();
        // The parent's matrix carries its scale into the position: under an unrotated parent at
        // (10,0,0) with scale 2, local (1,0,0) lands at (12,0,0).
        worldPosition_ = parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_);
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    // The matrix waits for whoever reads it: most poses are read as a position and rotation.
    worldStale_ = false;
    matrixStale_ = true;
    inverseStale_ = true;
}

// Relies on the rule that a stale transform has no fresh descendant. Setting a pose twice without
// a read between therefore walks the subtree once and moves poseVersion_ once, while the global
// count moves on every call.
void Transform::MarkPoseChanged() {
    ++ChangeCounts::poses_;
    if (worldStale_) return;
    worldStale_ = true;
    ++poseVersion_;
    for (Transform* child : children_) child->MarkPoseChanged();
}

// Does not stop at stale transforms as MarkPoseChanged does, because the counters must move for
// those below as well. hierarchyVersion_ rises once per transform in the subtree, so compare it
// for change, not by amount.
void Transform::MarkHierarchyChanged() {
    ++hierarchyVersion_;
    if (rect_) ++rectHierarchyVersion_;
    ++ChangeCounts::poses_;
    worldStale_ = true;
    ++poseVersion_;
    for (Transform* child : children_) child->MarkHierarchyChanged();
}

Vector3 Transform::position() const {
    EnsureWorld();
    return worldPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    EnsureWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World is parent * local, so the parent's rotation is taken off from the left.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetRotation(rotation);
    SetPosition(position);
}

Vector3 Transform::lossyScale() const {
    EnsureWorld();
    return worldScale_;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkPoseChanged();
    if (rect_) OnLocalPoseChanged();  // only an interface transform hears it
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalizing here keeps rounding errors from building up when Rotate is called over and over.
    localRotation_ = Quaternion::Normalize(q);
    MarkPoseChanged();
    if (rect_) OnLocalPoseChanged();  // only an interface transform hears it
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkPoseChanged();
    if (rect_) OnLocalPoseChanged();  // only an interface transform hears it
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    // Must run before the flag is tested, since it is UpdateWorld that sets matrixStale_. The
    // returned reference is to the kept matrix, whose contents change when it is next worked out.
    EnsureWorld();
    if (matrixStale_) {
        // A fresh transform's parent is fresh and unchanged since this one was worked out.
        const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        matrixStale_ = false;
    }
    return worldMatrix_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    // Fetched before inverseStale_ is tested, because this call may refresh the pose and set that
    // flag.
    const Matrix4x4& world = localToWorldMatrix();
    if (inverseStale_) {
        worldInverse_ = world.Inverse();
        inverseStale_ = false;
    }
    return worldInverse_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return localToWorldMatrix().MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return worldToLocalMatrix().MultiplyPoint3x4(p);
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    return localToWorldMatrix().MultiplyVector(v);
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return worldToLocalMatrix().MultiplyVector(v);
}

// In Self space the translation is turned by this rotation but not scaled: (1,0,0) moves one world
// unit even at scale 2.
void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(position() +
                (relativeTo == Space::World ? translation : TransformDirection(translation)));
}

void Transform::Translate(const Vector3& translation, const Transform* relativeTo) {
    SetPosition(position() +
                (relativeTo ? relativeTo->TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angleDegrees, Space relativeTo) {
    const Quaternion q = Quaternion::AngleAxis(angleDegrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees) {
    const Quaternion q = Quaternion::AngleAxis(angleDegrees, axis);
    // Swings the offset from the point, then turns the object by the same amount. Half a turn
    // about the up axis through the origin takes (1,0,0) to (-1,0,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 forward = worldPosition - position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation stays.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds: " + std::to_string(index) + " of '" + name() +
                   "'");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

// Counts a transform as its own child, which SetParent needs to refuse parenting to itself. A null
// ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

// Takes one path part per round: "Hull/Guns/Left" looks for Hull here, Guns below it, then Left.
// The first child of a matching name is final; if it lacks the next part, a later sibling of the
// same name is not tried and the result is null.
Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* current = this;
    std::size_t start = 0;
    while (current) {
        const std::size_t slash = nameOrPath.find('/', start);
        const std::string_view part = nameOrPath.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        current = next;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->name() == name) return child;
        if (Transform* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

namespace {

void NotifyParentChanged(Transform* t) {
    for (Behaviour* b : t->gameObject()->GetComponents<Behaviour>()) {
        detail::World::Guard(b, "OnTransformParentChanged", [b] { b->OnTransformParentChanged(); });
    }
    // Walks a copy, since a callback may reparent and so change the list being looped over.
    for (Transform* child : std::vector<Transform*>(t->children())) NotifyParentChanged(child);
}

void NotifyChildrenChanged(Transform* t) {
    if (!t) return;
    for (Behaviour* b : t->gameObject()->GetComponents<Behaviour>()) {
        detail::World::Guard(b, "OnTransformChildrenChanged",
                             [b] { b->OnTransformChildrenChanged(); });
    }
}

}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go || go->destroying_ || (parent && parent->gameObject()->destroying_)) return;
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Can't parent '" + name() + "' under its own child '" + parent->name() + "'");
        return;
    }
    // The world pose has to be read before the links change; afterwards it would be worked out
    // through the new parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    auto& world = detail::World::Get();
    Transform* oldParent = parent_;
    if (oldParent) {
        auto& siblings = oldParent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        world.RemoveRoot(go);
    }
    parent_ = parent;
    MarkHierarchyChanged();
    if (parent) {
        parent->children_.push_back(this);
        detail::World::SetTreeScene(go, parent->gameObject()->scene_);
    } else {
        world.AddRoot(go, go->scene_ ? go->scene_ : world.SceneForNewObject());
    }
    if (worldPositionStays) {
        localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent ? Quaternion::Inverse(parent->rotation()) * worldRot : worldRot;
        const Vector3 ps = parent ? parent->lossyScale() : Vector3::One();
        // lossyScale is a plain product, so division restores it: world 6 under parent 2 gives
        // local 3. An axis where the parent's scale is 0 cannot be restored and becomes 0.
        localScale_ = {ps.x != 0.0f ? worldScale.x / ps.x : 0.0f,
                       ps.y != 0.0f ? worldScale.y / ps.y : 0.0f,
                       ps.z != 0.0f ? worldScale.z / ps.z : 0.0f};
        // The three fields were written directly, so one mark and one notice cover them all.
        MarkPoseChanged();
        if (rect_) OnLocalPoseChanged();
    }
    world.SyncTree(go);
    // Callbacks come last, when links, scene and pose are all in place for them to read.
    NotifyParentChanged(this);
    NotifyChildrenChanged(oldParent);
    NotifyChildrenChanged(parent);
}

void Transform::DetachChildren() {
    // SetParent erases from children_, hence the copy. Children keep their world pose.
    for (Transform* child : std::vector<Transform*>(children_)) child->SetParent(nullptr);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        const auto& list = parent_->children_;
        auto it = std::find(list.begin(), list.end(), this);
        return it == list.end() ? 0 : static_cast<int>(it - list.begin());
    }
    const GameObject* go = gameObject();
    if (!go || !go->scene_) return 0;
    go->scene_->Roots();  // closes the holes, so the index is the place
    return std::max(go->rootIndex_, 0);
}

namespace {
template <class T>
void MoveTo(std::vector<T>& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
}
}  // namespace

// Nothing is marked stale, since no world value depends on sibling order.
void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        MoveTo(parent_->children_, this, index);
        NotifyChildrenChanged(parent_);
    } else if (gameObject() && gameObject()->scene_) {
        gameObject()->scene_->MoveRoot(gameObject(), index);
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Writes into the transform the target already has instead of adding one, and copies neither
// parent nor children.
Component* Transform::CloneInto(GameObject& target) const {
    Transform* t = target.transform();
    t->localPosition_ = localPosition_;
    t->localRotation_ = localRotation_;
    t->localScale_ = localScale_;
    t->MarkHierarchyChanged();
    return t;
}

}  // namespace engine
