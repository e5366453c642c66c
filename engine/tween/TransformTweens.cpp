/*
 * Builds tweens that move, rotate, scale, punch, shake or carry a transform along a path. Plain
 * position and scale tweens hand a getter and setter to BoundTo; the others go through BoundCustom
 * with a start callback that captures the transform's state and an apply callback that writes the
 * pose for an eased fraction. The two callbacks share that state through a shared_ptr, so start
 * must run before apply. Punches and shakes get their offsets from Wobble, and path tweens their
 * positions from PathCurve. The public functions at the end mostly pick an axis, channel or space.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/detail/BoundTween.h"

namespace engine::tween {

namespace {

template <class T>
Tween Bound(Transform* target, std::function<T()> get, std::function<void(T)> set, T end,
            float duration) {
    return detail::BoundTo<T>(target, "transform", std::move(get), std::move(set), end, duration);
}

// A tween of a transform with its own start capture and step.
Tween BoundCustom(Transform* target, float duration, std::function<bool(detail::FuncCore&)> start,
                  std::function<void(float, int)> apply) {
    // An empty handle for a null target lets the callbacks use the transform without checking it.
    if (!target) {
        Log::Warning("Tween: no transform to tween");
        return {};
    }
    // Custom takes apply before start, the reverse of this function's own parameters.
    return Tweens::Custom(duration, std::move(apply), std::move(start)).SetTarget(target);
}

Tween Axis(Transform* t, int axis, float end, float duration, bool local) {
    return Bound<float>(
        t, [t, axis, local] { return (local ? t->localPosition() : t->position())[axis]; },
        [t, axis, local](float v) {
            // The whole vector is read again at each step and one component replaced, so tweens on
            // different axes of the same transform can run together without undoing each other.
            Vector3 p = local ? t->localPosition() : t->position();
            p[axis] = v;
            local ? t->SetLocalPosition(p) : t->SetPosition(p);
        },
        end, duration);
}

Tween ScaleAxis(Transform* t, int axis, float end, float duration) {
    return Bound<float>(
        t, [t, axis] { return t->localScale()[axis]; },
        [t, axis](float v) {
            // Read afresh for the same reason as in Axis: the other two components may be
            // changing.
            Vector3 s = t->localScale();
            s[axis] = v;
            t->SetLocalScale(s);
        },
        end, duration);
}

Tween EulerTween(Transform* t, const Vector3& endEuler, float duration, RotateMode mode,
                 bool local) {
    struct State {
        Vector3 start, end, delta;
    };
    // Shared because std::function copies its callable; both callbacks must see the same start and
    // delta.
    auto s = std::make_shared<State>();
    s->end = endEuler;
    return BoundCustom(
        t, duration,
        [t, s, mode, local](detail::FuncCore& core) {
            s->start = local ? t->localEulerAngles() : t->eulerAngles();
            // A relative end is an offset from the start angles. The sum goes into a local so that
            // s->end keeps the value given by the caller.
            const Vector3 end = core.relative ? s->start + s->end : s->end;
            for (int i = 0; i < 3; ++i) {
                // Fast takes the short way round: from 350 to 10 degrees the delta is 20, where
                // plain subtraction gives -340. Relative turns are kept as given, so an offset of
                // 720 makes two full turns.
                s->delta[i] = (mode == RotateMode::Fast && !core.relative)
                                  ? Mathf::DeltaAngle(s->start[i], end[i])
                                  : end[i] - s->start[i];
            }
            if (core.speedBased) {
                // In speed mode the duration field holds degrees per second until it is replaced
                // here: a delta of 180 at speed 90 lasts 2 seconds. A speed of zero or less gives
                // duration 0 instead of a division by zero.
                const float speed = core.duration;
                core.duration = speed > 0.0f ? s->delta.Magnitude() / speed : 0.0f;
            }
            return true;
        },
        [t, s, local](float e, int increment) {
            // The increment adds whole deltas for loops that carry on: with a delta of 90, halfway
            // through increment 1 the angle is start + 135.
            const Quaternion q =
                Quaternion::Euler(s->start + s->delta * (e + static_cast<float>(increment)));
            local ? t->SetLocalRotation(q) : t->SetRotation(q);
        });
}

Tween QuaternionTween(Transform* t, const Quaternion& end, float duration, bool local) {
    auto start = std::make_shared<Quaternion>();
    return BoundCustom(
        t, duration,
        [t, start, local](detail::FuncCore&) {
            *start = local ? t->localRotation() : t->rotation();
            return true;
        },
        [t, start, end, local](float e, int) {
            // Unclamped, so back and elastic eases can swing past the end rotation.
            const Quaternion q = Quaternion::SlerpUnclamped(*start, end, e);
            local ? t->SetLocalRotation(q) : t->SetRotation(q);
        });
}

// Selects which local value a punch or shake reads at its start and writes at each step.
enum class Channel { LocalPosition, LocalScale, LocalEuler };

Vector3 Read(const Transform* t, Channel c) {
    switch (c) {
        case Channel::LocalPosition:
            return t->localPosition();
        case Channel::LocalScale:
            return t->localScale();
        case Channel::LocalEuler:
            return t->localEulerAngles();
    }
    // Reached for a value outside the enumerators.
    return {};
}

void Write(Transform* t, Channel c, const Vector3& v) {
    switch (c) {
        case Channel::LocalPosition:
            t->SetLocalPosition(v);
            break;
        case Channel::LocalScale:
            t->SetLocalScale(v);
            break;
        case Channel::LocalEuler:
            // Angles are offset as Euler degrees and turned into a rotation only when written.
            t->SetLocalRotation(Quaternion::Euler(v));
            break;
    }
}

// Offsets applied on top of the value read at the start (punches and shakes).
Tween OffsetTween(Transform* t, Channel c, float duration, std::function<Vector3(float)> offset) {
    // Each step writes start plus offset rather than adding to the current value, so offsets do
    // not pile up and an offset of zero restores the start value. Other changes to the same
    // channel are overwritten while the tween runs.
    auto start = std::make_shared<Vector3>();
    return BoundCustom(
        t, duration,
        [t, c, start](detail::FuncCore&) {
            *start = Read(t, c);
            return true;
        },
        [t, c, start, offset = std::move(offset)](float e, int) {
            Write(t, c, *start + offset(e));
        });
}

Tween Punch(Transform* t, Channel c, const Vector3& punch, float duration, int vibrato,
            float elasticity) {
    return OffsetTween(t, c, duration, [=](float e) {
        return punch * detail::Wobble::Punch(e, vibrato, elasticity);
    });
}

Tween Shake(Transform* t, Channel c, float duration, const Vector3& strength, int vibrato,
            float randomness, bool fadeOut) {
    // The wobble is made once, with the tween, so repeated loops replay the same shake. Sharing it
    // avoids copying the points along with the lambda.
    auto wobble = std::make_shared<detail::Wobble>(
        detail::Wobble::Shake(duration, strength, vibrato, randomness, fadeOut));
    return OffsetTween(t, c, duration, [wobble](float e) { return wobble->At(e); })
        .SetEase(Ease::Linear);
}

Tween JumpTween(Transform* t, const Vector3& end, float power, int jumps, float duration,
                bool local) {
    auto start = std::make_shared<Vector3>();
    // At least one hop, so zero or negative counts still make an arc.
    const float hops = static_cast<float>(std::max(1, jumps));
    return BoundCustom(
        t, duration,
        [t, start, local](detail::FuncCore&) {
            *start = local ? t->localPosition() : t->position();
            return true;
        },
        [t, start, end, power, hops, local](float e, int) {
            Vector3 p = Vector3::LerpUnclamped(*start, end, e);
            // The absolute sine makes one arch per hop: with 2 hops the height peaks at e = 0.25
            // and 0.75 and touches the straight line at 0.5. The arc's fraction is clamped though
            // the line's is not, so an overshooting ease adds no extra hop.
            p.y += power * std::fabs(std::sin(Mathf::PI * hops * Mathf::Clamp01(e)));
            local ? t->SetLocalPosition(p) : t->SetPosition(p);
        });
}

Tween PathTween(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type,
                bool local) {
    auto path = std::make_shared<detail::PathCurve>();
    path->points = std::move(waypoints);
    return BoundCustom(
        t, duration,
        [t, path, type, local](detail::FuncCore& core) {
            // The current position becomes the first point, so the path leaves from wherever the
            // transform is when the tween starts. It must go in before Build, and Length is
            // meaningful only after Build.
            path->points.insert(path->points.begin(), local ? t->localPosition() : t->position());
            path->Build(type);
            if (core.speedBased) {
                const float speed = core.duration;
                // A path 10 units long at speed 5 takes 2 seconds.
                core.duration = speed > 0.0f ? path->Length() / speed : 0.0f;
            }
            return true;
        },
        [t, path, local](float e, int) {
            const Vector3 p = path->At(e);
            local ? t->SetLocalPosition(p) : t->SetPosition(p);
        });
}

}  // namespace

namespace detail {

// A sine of n half waves that dies out linearly; elasticity scales the swings to the negative
// side, and 0 removes them. With vibrato 10 and elasticity 0.5, e = 0.05 gives 1 * 0.95 = 0.95 and
// e = 0.15 gives -0.5 * 0.85 = -0.425. At e = 1 the factor is 0, so the target ends where it
// began.
float Wobble::Punch(float e, int vibrato, float elasticity) {
    const float n = static_cast<float>(std::max(1, vibrato));
    const float c = Mathf::Clamp01(e);
    float wave = std::sin(c * n * Mathf::PI);
    if (wave < 0.0f) wave *= Mathf::Clamp01(elasticity);
    return wave * (1.0f - c);
}

Wobble Wobble::Shake(float duration, const Vector3& strength, int vibrato, float randomness,
                     bool fadeOut) {
    // The seed advances with each call, so successive shakes differ, yet a run that makes the same
    // calls in the same order gets the same shakes.
    static std::uint32_t seed = 0x5a17u;
    std::minstd_rand rng(++seed);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // Vibrato is points per second: 0.5 seconds at 10 gives 5 segments. The minimum of 2 leaves
    // room for one displaced point between the two zero ends.
    const int count = std::max(2, static_cast<int>(std::lround(duration * std::max(1, vibrato))));
    // Maps 0..180 to 0..1, the weight of the random direction: at 0 the shake flips back and forth
    // along one line, at 180 each direction is fully random.
    const float r = Mathf::Clamp(randomness, 0.0f, 180.0f) / 180.0f;
    Wobble w;
    w.points.reserve(static_cast<std::size_t>(count) + 1);
    w.points.push_back(Vector3::Zero());
    Vector3 dir(unit(rng), unit(rng), unit(rng));
    dir = dir.Normalized();
    for (int i = 1; i < count; ++i) {
        const Vector3 random = Vector3(unit(rng), unit(rng), unit(rng)).Normalized();
        dir = (-dir * (1.0f - r) + random * r).Normalized();
        // The reversed and random parts can cancel out, which would leave this point without any
        // displacement.
        if (dir == Vector3::Zero()) dir = random;
        // With 5 segments the inner points are scaled by 0.8, 0.6, 0.4 and 0.2.
        const float fade =
            fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        w.points.push_back(Vector3::Scale(dir, strength) * fade);
    }
    w.points.push_back(Vector3::Zero());
    return w;
}

Vector3 Wobble::At(float e) const {
    if (points.size() < 2) return Vector3::Zero();
    const float f = Mathf::Clamp01(e) * static_cast<float>(points.size() - 1);
    // The cap keeps i + 1 in range at e = 1, where the last segment is used with fraction 1. With
    // 6 points, e = 0.5 gives f = 2.5, halfway between points 2 and 3.
    const std::size_t i = std::min(points.size() - 2, static_cast<std::size_t>(f));
    return Vector3::LerpUnclamped(points[i], points[i + 1], f - static_cast<float>(i));
}

void PathCurve::Build(PathType type) {
    samples.clear();
    lengths.clear();
    if (points.empty()) return;
    // Two points have no bend to smooth, so they are treated as a straight line.
    if (type == PathType::Linear || points.size() < 3) {
        samples = points;
    } else {
        constexpr int kSteps = 16;
        const auto at = [this](int i) {
            // Clamping the index repeats the first and last points, giving the end segments the
            // outer neighbours the spline needs.
            return points[static_cast<std::size_t>(std::clamp(i, 0, int(points.size()) - 1))];
        };
        for (int seg = 0; seg + 1 < static_cast<int>(points.size()); ++seg) {
            const Vector3 p0 = at(seg - 1), p1 = at(seg), p2 = at(seg + 1), p3 = at(seg + 2);
            // A segment stops short of u = 1, which is the next one's first sample; the final
            // point is added after the loops. Three points thus give 2 * 16 + 1 = 33 samples.
            for (int s = 0; s < kSteps; ++s) {
                const float u = static_cast<float>(s) / kSteps;
                const float u2 = u * u, u3 = u2 * u;
                samples.push_back((p1 * 2.0f + (p2 - p0) * u +
                                   (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
                                   (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
                                  0.5f);
            }
        }
        samples.push_back(points.back());
    }
    // lengths runs parallel to samples and holds the distance from the start: steps of 3 and 4
    // give 0, 3, 7. It never decreases, which the binary search in At depends on.
    float total = 0.0f;
    lengths.push_back(0.0f);
    for (std::size_t i = 1; i < samples.size(); ++i) {
        total += Vector3::Distance(samples[i - 1], samples[i]);
        lengths.push_back(total);
    }
}

Vector3 PathCurve::At(float f) const {
    if (samples.empty()) return Vector3::Zero();
    // Covers a path whose points all coincide, where there is no distance to divide up.
    if (samples.size() == 1 || Length() <= 0.0f) return samples.front();
    const float d = Mathf::Clamp01(f) * Length();
    // Looks up by distance rather than by sample index, so equal fractions cover equal lengths.
    // With lengths 0, 3, 7 and f = 0.5, d is 3.5, i is 2 and u is 0.5 / 4 = 0.125. At the end the
    // search runs off the list, hence the upper bound on i.
    const auto it = std::upper_bound(lengths.begin(), lengths.end(), d);
    const std::size_t i =
        std::min(samples.size() - 1,
                 static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - lengths.begin())));
    const float seg = lengths[i] - lengths[i - 1];
    // A repeated last point makes the segment's length zero; taking its end avoids the division.
    const float u = seg > 0.0f ? (d - lengths[i - 1]) / seg : 1.0f;
    return Vector3::LerpUnclamped(samples[i - 1], samples[i], u);
}

}  // namespace detail

Tween Move(Transform* t, const Vector3& end, float duration) {
    return Bound<Vector3>(
        t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration);
}
// In the axis variants 0, 1 and 2 index x, y and z, and the last argument selects local space.
Tween MoveX(Transform* t, float end, float duration) {
    return Axis(t, 0, end, duration, false);
}
Tween MoveY(Transform* t, float end, float duration) {
    return Axis(t, 1, end, duration, false);
}
Tween MoveZ(Transform* t, float end, float duration) {
    return Axis(t, 2, end, duration, false);
}
Tween LocalMove(Transform* t, const Vector3& end, float duration) {
    return Bound<Vector3>(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end,
        duration);
}
Tween LocalMoveX(Transform* t, float end, float duration) {
    return Axis(t, 0, end, duration, true);
}
Tween LocalMoveY(Transform* t, float end, float duration) {
    return Axis(t, 1, end, duration, true);
}
Tween LocalMoveZ(Transform* t, float end, float duration) {
    return Axis(t, 2, end, duration, true);
}

Tween Rotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode) {
    return EulerTween(t, endEuler, duration, mode, false);
}
Tween LocalRotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode) {
    return EulerTween(t, endEuler, duration, mode, true);
}
Tween RotateQuaternion(Transform* t, const Quaternion& end, float duration) {
    return QuaternionTween(t, end, duration, false);
}
Tween LocalRotateQuaternion(Transform* t, const Quaternion& end, float duration) {
    return QuaternionTween(t, end, duration, true);
}

Tween Scale(Transform* t, const Vector3& end, float duration) {
    return Bound<Vector3>(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration);
}
Tween Scale(Transform* t, float end, float duration) {
    return Scale(t, Vector3(end, end, end), duration);
}
Tween ScaleX(Transform* t, float end, float duration) {
    return ScaleAxis(t, 0, end, duration);
}
Tween ScaleY(Transform* t, float end, float duration) {
    return ScaleAxis(t, 1, end, duration);
}
Tween ScaleZ(Transform* t, float end, float duration) {
    return ScaleAxis(t, 2, end, duration);
}

// The punch and shake functions work on local values, so a moving parent still carries the object
// along.
Tween PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato,
                    float elasticity) {
    return Punch(t, Channel::LocalPosition, punch, duration, vibrato, elasticity);
}
Tween PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato,
                 float elasticity) {
    return Punch(t, Channel::LocalScale, punch, duration, vibrato, elasticity);
}
Tween PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato,
                    float elasticity) {
    return Punch(t, Channel::LocalEuler, punch, duration, vibrato, elasticity);
}

Tween ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato,
                    float randomness, bool fadeOut) {
    return Shake(t, Channel::LocalPosition, duration, strength, vibrato, randomness, fadeOut);
}
Tween ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness,
                         fadeOut);
}
Tween ShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato,
                    float randomness, bool fadeOut) {
    return Shake(t, Channel::LocalEuler, duration, strength, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    return ShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness,
                         fadeOut);
}
Tween ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness,
                 bool fadeOut) {
    return Shake(t, Channel::LocalScale, duration, Vector3(strength, strength, strength), vibrato,
                 randomness, fadeOut);
}

Tween Jump(Transform* t, const Vector3& end, float jumpPower, int numJumps, float duration) {
    return JumpTween(t, end, jumpPower, numJumps, duration, false);
}
Tween LocalJump(Transform* t, const Vector3& end, float jumpPower, int numJumps, float duration) {
    return JumpTween(t, end, jumpPower, numJumps, duration, true);
}
// The waypoints leave out the starting position, which is read when the tween starts.
Tween Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type) {
    return PathTween(t, std::move(waypoints), duration, type, false);
}
Tween LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type) {
    return PathTween(t, std::move(waypoints), duration, type, true);
}

}  // namespace engine::tween
