#pragma once

#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace engine::tween {

// Tweens of a transform. Each is bound to the transform: it dies with it, and
// Tweens::Kill(transform) kills it. End values are world values for the plain forms and
// local values for the Local forms.
Tween Move(Transform* t, const Vector3& end, float duration);
Tween MoveX(Transform* t, float end, float duration);
Tween MoveY(Transform* t, float end, float duration);
Tween MoveZ(Transform* t, float end, float duration);
Tween LocalMove(Transform* t, const Vector3& end, float duration);
Tween LocalMoveX(Transform* t, float end, float duration);
Tween LocalMoveY(Transform* t, float end, float duration);
Tween LocalMoveZ(Transform* t, float end, float duration);

// Euler rotations: Fast takes the shortest way on each axis, FastBeyond360 turns by every
// degree between the start and end angles (a full turn of 360 spins once).
Tween Rotate(Transform* t, const Vector3& endEuler, float duration,
             RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* t, const Vector3& endEuler, float duration,
                  RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform* t, const Quaternion& end, float duration);
Tween LocalRotateQuaternion(Transform* t, const Quaternion& end, float duration);

Tween Scale(Transform* t, const Vector3& end, float duration);
Tween Scale(Transform* t, float end, float duration);
Tween ScaleX(Transform* t, float end, float duration);
Tween ScaleY(Transform* t, float end, float duration);
Tween ScaleZ(Transform* t, float end, float duration);

// A swing away by `punch` and back, `vibrato` swings in all, each swing back going beyond the
// start by `elasticity` (0..1) of the swing out; ends where it started.
Tween PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
Tween PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
// Random offsets of up to `strength` per axis, `vibrato` per second, shrinking to nothing
// when `fadeOut`; ends where it started. `randomness` (0..180 degrees) is how far each new
// direction may turn from the opposite of the last one.
Tween ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeRotation(Transform* t, float duration, float strength = 90.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeScale(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true);
// Moves to `end` while hopping `numJumps` times `jumpPower` high (world position).
Tween Jump(Transform* t, const Vector3& end, float jumpPower, int numJumps, float duration);
Tween LocalJump(Transform* t, const Vector3& end, float jumpPower, int numJumps, float duration);
// Along the way points from the current position (world or local), at an even speed.
Tween Path(Transform* t, std::vector<Vector3> waypoints, float duration,
           PathType type = PathType::Linear);
Tween LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                PathType type = PathType::Linear);

namespace detail {
// Offsets of the punch and shake tweens at eased time e (0..1), shared by every target kind.
struct Wobble {
    static float Punch(float e, int vibrato, float elasticity);
    // A stream of random way points (seeded per tween, so the game's Random is left alone).
    std::vector<Vector3> points;
    Vector3 At(float e) const;
    static Wobble Shake(float duration, const Vector3& strength, int vibrato, float randomness,
                        bool fadeOut);
};
// A path through points at an even speed; `At(f)` for f in 0..1.
struct PathCurve {
    std::vector<Vector3> points;
    std::vector<float> lengths;  // cumulative, per sample
    std::vector<Vector3> samples;
    void Build(PathType type);
    float Length() const { return lengths.empty() ? 0.0f : lengths.back(); }
    Vector3 At(float f) const;
};
}  // namespace detail

}  // namespace engine::tween
