/*
 * Converts points between world, viewport and screen space, builds the view and projection
 * matrices, and tests boxes against the view frustum. Enabled cameras stand in a shared list in
 * the order they were enabled. The conversions chain through viewport space, where (0.5, 0.5) is
 * the centre and z is the depth along the camera's forward axis. Culling uses six planes that face
 * inwards and are worked out again only when one of their inputs changes.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
std::vector<Camera*>& Registry() {
    // Built on first use, so it does not depend on the order of static initialisation. The
    // pointers do not own the cameras.
    static std::vector<Camera*> cameras;
    return cameras;
}
// Keeps a depth away from zero without losing its sign (a point on the camera's plane).
float SafeDepth(float z) {
    constexpr float kMin = 1e-6f;
    if (std::fabs(z) >= kMin) return z;
    return z < 0.0f ? -kMin : kMin;
}
}  // namespace

Camera::Camera() = default;

Camera::~Camera() {
    // A camera destroyed while enabled would otherwise leave a dangling pointer in the list.
    if (registered_.in()) OnDisable();
}

Camera* Camera::main() {
    for (Camera* c : Registry()) {
        // With several tagged cameras the one enabled first wins; with none the result is null.
        if (c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return Registry();
}

void Camera::OnEnable() {
    Rendering::Install();
    Registry().push_back(this);
    // Only 0 or -1 is stored here, so the index says whether the camera is listed, not where.
    registered_.index = 0;
}

void Camera::OnDisable() {
    auto& reg = Registry();
    // Keeps the order of the others, on which main depends, and does nothing when the camera is
    // not listed.
    reg.erase(std::remove(reg.begin(), reg.end(), this), reg.end());
    registered_.index = -1;
}

void Camera::SetFieldOfView(float degrees) {
    // The limits keep the tangent of half the angle usable: 0 degrees would make it zero, a
    // divisor in the projections, and 180 would send it towards infinity.
    fieldOfView_ = Mathf::Clamp(degrees, 0.00001f, 179.0f);
}

int Camera::pixelWidth() const {
    return target_ ? target_->width() : Screen::width();
}
int Camera::pixelHeight() const {
    return target_ ? target_->height() : Screen::height();
}

float Camera::aspect() const {
    // A positive aspect_ overrides the ratio of the output; otherwise 1920 by 1080 gives about
    // 1.78, and a height of zero gives 1.
    if (aspect_ > 0.0f) return aspect_;
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = transform();
    // Undoes position and rotation only; the transform's scale plays no part.
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    if (orthographic_) {
        // With a size of 5 and an aspect of 2 the half width is 10, so a local x of 10 lands on 1,
        // the right edge.
        return {0.5f + 0.5f * local.x / (orthographicSize_ * aspect()),
                0.5f + 0.5f * local.y / orthographicSize_, local.z};
    }
    const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    // Half the visible height is depth times tanHalf: at 90 degrees and depth 10 it is 10, so a
    // local y of 5 gives 0.75. The depth returned is the unadjusted one, and it is negative for
    // points behind the camera.
    const float w = SafeDepth(local.z);
    return {0.5f + 0.5f * local.x / (w * tanHalf * aspect()), 0.5f + 0.5f * local.y / (w * tanHalf),
            local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const Transform* t = transform();
    Vector3 local;
    if (orthographic_) {
        local = {(v.x - 0.5f) * 2.0f * orthographicSize_ * aspect(),
                 (v.y - 0.5f) * 2.0f * orthographicSize_, v.z};
    } else {
        const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
        // The reverse of the projection: y 0.75 at depth 10 and 90 degrees gives 0.25 * 2 * 10 =
        // 5. At depth 0 every x and y gives the camera's own position.
        local = {(v.x - 0.5f) * 2.0f * tanHalf * aspect() * v.z,
                 (v.y - 0.5f) * 2.0f * tanHalf * v.z, v.z};
    }
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    // An output of zero size would otherwise divide by zero.
    const float w = static_cast<float>(std::max(1, pixelWidth()));
    const float h = static_cast<float>(std::max(1, pixelHeight()));
    return {s.x / w, s.y / h, s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    // The incoming z is ignored; the ray starts on the near plane.
    const Vector3 origin = ViewportToWorldPoint({v.x, v.y, near_});
    if (orthographic_) return Ray(origin, transform()->forward());
    // Perspective rays fan out from the camera's position, so near_ must not be zero or the
    // direction vanishes.
    return Ray(origin, origin - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Camera space looks down -z (the projection convention): flip z after the inverse pose.
    const Transform* t = transform();
    // Unit scale keeps a scaled object from stretching the view. A point 10 units ahead ends up at
    // z -10.
    const Matrix4x4 pose = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::One());
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * pose.Inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic_) {
        const float h = orthographicSize_, w = orthographicSize_ * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, near_, far_);
    }
    return Matrix4x4::Perspective(fieldOfView_, aspect(), near_, far_);
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
    const Transform* t = transform();
    const Quaternion rot = t->rotation();
    const Vector3 pos = t->position();
    const float a = aspect();
    // The cache is written although the method is const, and without a lock, so one camera must
    // not be asked from two threads at once.
    FrustumKey& k = frustumKey_;
    // Compared exactly: the planes are those the same inputs give.
    const bool same = k.valid && k.position.x == pos.x && k.position.y == pos.y &&
                      k.position.z == pos.z && k.rotation.x == rot.x && k.rotation.y == rot.y &&
                      k.rotation.z == rot.z && k.rotation.w == rot.w &&
                      k.fieldOfView == fieldOfView_ && k.orthographicSize == orthographicSize_ &&
                      k.aspect == a && k.nearPlane == near_ && k.farPlane == far_ &&
                      k.orthographic == orthographic_;
    if (!same) {
        frustum_ = WorkOutFrustum(pos, rot);
        k = {pos, rot, fieldOfView_, orthographicSize_, a, near_, far_, orthographic_, true};
    }
    return frustum_;
}

std::array<Plane, 6> Camera::WorkOutFrustum(const Vector3& pos, const Quaternion& rot) const {
    const Vector3 fwd = rot * Vector3::Forward();
    std::array<Plane, 6> planes;
    if (orthographic_) {
        const float h = orthographicSize_, w = orthographicSize_ * aspect();
        const Vector3 right = rot * Vector3::Right(), up = rot * Vector3::Up();
        planes[0] = Plane(right, pos - right * w);
        planes[1] = Plane(-right, pos + right * w);
        planes[2] = Plane(up, pos - up * h);
        planes[3] = Plane(-up, pos + up * h);
    } else {
        const float th = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
        const float tw = th * aspect();
        // The side planes pass through the camera's position. At 90 degrees and aspect 1 the left
        // normal is (1, 0, 1): the local point (-5, 0, 5) gives 0 and lies on the edge, while (-6,
        // 0, 5) gives -1 and is outside.
        planes[0] = Plane(rot * Vector3(1.0f, 0.0f, tw), pos);
        planes[1] = Plane(rot * Vector3(-1.0f, 0.0f, tw), pos);
        planes[2] = Plane(rot * Vector3(0.0f, 1.0f, th), pos);
        planes[3] = Plane(rot * Vector3(0.0f, -1.0f, th), pos);
    }
    planes[4] = Plane(fwd, pos + fwd * near_);
    planes[5] = Plane(-fwd, pos + fwd * far_);
    return planes;
}

Camera::View Camera::CurrentView() const {
    // A caller that tests many boxes can take this once and pass it to the second Sees, which
    // saves comparing the cache key for each box.
    return {FrustumPlanes(), transform()->position()};
}

bool Camera::Sees(const Bounds& b, int layer) const {
    // Tested before CurrentView so that a layer not drawn costs no frustum work.
    if (!DrawsLayer(layer)) return false;
    return Sees(CurrentView(), b, layer);
}

bool Camera::Sees(const View& view, const Bounds& b, int layer) const {
    if (!DrawsLayer(layer)) return false;
    const float cull = layerCull_[static_cast<std::size_t>(layer & 31)];
    // Zero means no distance limit. The distance runs to the box's centre, so a large box can be
    // dropped while its near side is still within the limit.
    if (cull > 0.0f && Vector3::Distance(view.position, b.center) > cull) return false;
    for (const Plane& p : view.planes) {
        const Vector3& n = p.normal;
        // The box's reach along the plane's normal. Extents (1, 2, 3) against normal (0, 1, 0)
        // give 2: a centre 1.5 behind the plane is kept, one 2.5 behind is dropped. A box outside
        // near a corner may still pass, as each plane is tested alone.
        const float r = b.extents.x * std::fabs(n.x) + b.extents.y * std::fabs(n.y) +
                        b.extents.z * std::fabs(n.z);
        if (p.GetDistanceToPoint(b.center) + r < 0.0f) return false;
    }
    return true;
}

void Camera::Render() {
    Rendering::RenderCamera(*this);
}

Event<Camera*>& Camera::onPreRender() {
    // One event for all cameras; the argument tells listeners which camera it concerns.
    static Event<Camera*> e;
    return e;
}

Event<Camera*>& Camera::onPostRender() {
    static Event<Camera*> e;
    return e;
}

Component* Camera::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

}  // namespace engine
