/*
 * Computes scalar rounding, angle steps, easing, a damped spring and 2D gradient noise. The
 * functions keep no state of their own: the spring's speed lives in the caller's currentVelocity,
 * which has to be carried from one call to the next. The angle helpers reduce a difference to its
 * shortest turn and add it to the start angle, so their results are not wrapped back into one
 * circle.
 */
#include "engine/core/Mathf.h"

namespace engine {

double Mathf::Round(double d) {
    double fl = std::floor(d);
    double diff = d - fl;
    if (diff < 0.5) return fl;
    if (diff > 0.5) return fl + 1.0;
    // An exact half picks whichever neighbour is even: 2.5 gives 2, 3.5 gives 4, and -2.5 has
    // floor -3, which is odd, so it gives -2.
    return std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0;
}

float Mathf::Round(float f) {
    return static_cast<float>(Round(static_cast<double>(f)));
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Repeat leaves a turn from 0 to 360, and more than half a circle is shorter the other way:
    // from 10 to 350 is 340, which becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    // From 350 to 10 at t = 0.5 the turn is 20, so the result is 360, not 0.
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself keeps the last step from overshooting. A negative maxDelta never
    // passes this test and moves the value away from target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The goal is current + delta rather than target, so the step crosses the 0/360 seam: 350
    // towards 10 by 5 heads for 370 and gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Capping the distance caps the speed, and target is then moved to match; originalTo keeps the
    // real goal for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Both sides are equal when output has passed the goal, from below or above; the value then
    // lands on the goal and the velocity becomes 0.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int Mathf::NextPowerOfTwo(int v) {
    if (v <= 0) return 0;
    // Subtracting first lets exact powers map to themselves. The shifts copy the top bit into
    // every lower one: 5 becomes 4 (100), fills to 7 (111), and returns 8.
    --v;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return v + 1;
}

namespace {

// Ken Perlin's permutation table (the reference "improved noise" table).
constexpr std::uint8_t kPerm[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103,
    30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,
    197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174,
    20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231,
    83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143,
    54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196,
    135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124,
    123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,
    182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101,
    155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185,
    112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,
    51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176,
    115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243,
    141, 128, 195, 78,  66,  215, 61,  156, 180};

// Its first and second derivatives are zero at 0 and 1, so neighbouring noise cells join without
// visible creases.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Dots the offset (x, y) with one of eight directions, four diagonal and four along the axes,
// picked by the low three bits of hash.
float Grad(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    float fx = std::floor(x);
    float fy = std::floor(y);
    // The mask repeats the pattern every 256 units and also maps negative cells into the table: -1
    // becomes 255.
    int xi = static_cast<int>(fx) & 255;
    int yi = static_cast<int>(fy) & 255;
    x -= fx;
    y -= fy;
    auto p = [](int i) { return static_cast<int>(kPerm[i & 255]); };
    int aa = p(p(xi) + yi);
    int ab = p(p(xi) + yi + 1);
    int ba = p(p(xi + 1) + yi);
    int bb = p(p(xi + 1) + yi + 1);
    float u = Fade(x);
    float v = Fade(y);
    // Each corner's gradient takes the offset from that corner, hence the x - 1 and y - 1. At
    // whole coordinates the blend is 0, so the result is 0.5.
    float x1 = LerpUnclamped(Grad(aa, x, y), Grad(ba, x - 1, y), u);
    float x2 = LerpUnclamped(Grad(ab, x, y - 1), Grad(bb, x - 1, y - 1), u);
    float n = LerpUnclamped(x1, x2, v);  // about [-1, 1]
    return Clamp01((n + 1.0f) * 0.5f);
}

}  // namespace engine
