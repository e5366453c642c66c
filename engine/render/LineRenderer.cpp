/*
 * Turns a line's set points or a trail's timed ones into world-space points, widths and a colour,
 * and hands them to the backend as one shape. PreRender keeps a trail up to date by dropping
 * expired points and adding the object's place; bounds and Draw then read the points still live.
 * firstLive_ marks where those begin in points_.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/PointBounds.h"

namespace engine {

namespace {
// The bounds of the points (`at` gives a point's place), grown by the line's width; a line
// without points sits at `fallback`.
template <class Points, class At>
Bounds PointBounds(const Points& points, At at, float halfWidth, const Vector3& fallback) {
    if (points.empty()) return Bounds(fallback, Vector3::Zero());
    Bounds b = BoundsAround(points, at);
    b.Expand(halfWidth * 2.0f);
    return b;
}
}  // namespace

void LineRenderer::SetPositionCount(int count) {
    // A negative count is taken as 0. Shrinking drops points from the end, and growing keeps those
    // already set.
    positions_.resize(static_cast<std::size_t>(std::max(0, count)));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::Zero();
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " out of bounds");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Bounds LineRenderer::bounds() const {
    const float half = std::max(startWidth_, endWidth_) * widthMultiplier_ * 0.5f;
    const Transform* t = transform();
    if (useWorldSpace_) {
        return PointBounds(
            positions_, [](const Vector3& p) { return p; }, half, t->position());
    }
    return PointBounds(
        positions_, [t](const Vector3& p) { return t->TransformPoint(p); }, half, t->position());
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::Zero();
    // Indexes count from the oldest live point: with firstLive_ at 3, index 0 reads points_[3].
    return points_[firstLive_ + static_cast<std::size_t>(index)].position;
}

void TrailRenderer::PreRender() {
    // Game time never runs back, so the points that outlived `time` are those at the front;
    // once none is left, none is kept.
    const float now = Time::time();
    while (firstLive_ < points_.size() && now - points_[firstLive_].born > time_) ++firstLive_;
    // Expired points are erased only once they make up at least half the vector, which keeps the
    // cost of shifting the rest low. With 10 points, 4 expired ones stay and 5 go. When all have
    // expired the vector is emptied, which the tests of points_.empty() below rely on.
    if (firstLive_ * 2 >= points_.size()) {
        points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(firstLive_));
        firstLive_ = 0;
    }
    if (emitting_) {
        const Vector3 here = transform()->position();
        // The gap is measured from the newest live point, so an object that stays closer than
        // minVertexDistance_ adds nothing until that point expires.
        if (points_.empty() ||
            Vector3::Distance(points_.back().position, here) >= minVertexDistance_) {
            points_.push_back({here, now});
        }
    }
    if (autodestruct_ && points_.empty() && !emitting_) Object::Destroy(gameObject());
}

Bounds TrailRenderer::bounds() const {
    return PointBounds(
        live(), [](const Point& p) { return p.position; }, std::max(startWidth_, endWidth_) * 0.5f,
        transform()->position());
}

}  // namespace engine

namespace engine {

void LineRenderer::Draw(RenderBackend& backend, const Camera& camera) const {
    DrawCall& call = MakeCall(camera);
    call.points.assign(positions_.begin(), positions_.end());
    if (!useWorldSpace_) {
        for (Vector3& p : call.points) p = transform()->TransformPoint(p);
    }
    // Repeats the first point to close the loop; with two points that would only retrace the same
    // segment.
    if (loop_ && call.points.size() > 2) call.points.push_back(call.points.front());
    call.startWidth = startWidth_ * widthMultiplier_;
    call.endWidth = endWidth_ * widthMultiplier_;
    call.color = call.color * startColor_;
    backend.DrawShape(call);
}

void TrailRenderer::Draw(RenderBackend& backend, const Camera& camera) const {
    DrawCall& call = MakeCall(camera);
    // The newest point first: the trail widens and fades away from its object.
    const std::span<const Point> points = live();
    // One more than the live points, since the object's current place leads the trail and joins it
    // to the last recorded point.
    call.points.reserve(points.size() + 1);
    call.points.push_back(transform()->position());
    for (auto it = points.rbegin(); it != points.rend(); ++it) call.points.push_back(it->position);
    call.startWidth = startWidth_;
    call.endWidth = endWidth_;
    call.color = call.color * startColor_;
    backend.DrawShape(call);
}

}  // namespace engine
