#include "engine/core/Random.h"

#include <cmath>
#include <random>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

Random::State g_state;
bool g_seeded = false;

Random::State StateForSeed(int seed) {
    // The original engine's seeding: each word from the last by the MT19937 initialiser step.
    Random::State s;
    s.s0 = static_cast<std::uint32_t>(seed);
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

Random::State& Current() {
    if (!g_seeded) {
        std::random_device device;
        g_state = StateForSeed(static_cast<int>(device()));
        g_seeded = true;
    }
    return g_state;
}

// 23 random bits over 2^23 - 1, so that both 0 and 1 can come out.
float Unit() {
    return static_cast<float>(Random::NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

}  // namespace

void Random::InitState(int seed) {
    g_state = StateForSeed(seed);
    g_seeded = true;
}

Random::State Random::state() {
    return Current();
}

void Random::SetState(const State& state) {
    g_state = state;
    // An all-zero xorshift state would only ever give zeros.
    if (g_state.s0 == 0 && g_state.s1 == 0 && g_state.s2 == 0 && g_state.s3 == 0) g_state.s3 = 1;
    g_seeded = true;
}

std::uint32_t Random::NextUInt() {
    State& s = Current();
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    // Spans are taken as 64-bit so that the full int range does not overflow.
    auto lo = static_cast<std::int64_t>(minInclusive);
    auto hi = static_cast<std::int64_t>(maxExclusive);
    if (lo < hi) {
        auto span = static_cast<std::uint32_t>(hi - lo);
        return static_cast<int>(lo + NextUInt() % span);
    }
    auto span = static_cast<std::uint32_t>(lo - hi);
    return static_cast<int>(lo - NextUInt() % span);
}

float Random::Range(float min, float max) {
    float t = Unit();
    // Written so that t = 0 gives exactly min and t = 1 exactly max.
    float v = (1.0f - t) * min + t * max;
    float lo = Mathf::Min(min, max);
    float hi = Mathf::Max(min, max);
    return Mathf::Clamp(v, lo, hi);
}

float Random::value() {
    return Unit();
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (v.SqrMagnitude() <= 1.0f) return v;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (v.SqrMagnitude() <= 1.0f) return v;
    }
}

Vector3 Random::onUnitSphere() {
    // Uniform on the sphere: z uniform in [-1, 1], the angle around z uniform.
    float z = Range(-1.0f, 1.0f);
    float angle = value() * 2.0f * Mathf::PI;
    float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return Vector3(r * std::cos(angle), r * std::sin(angle), z).Normalized();
}

Quaternion Random::rotation() {
    // Shoemake's uniform random unit quaternion.
    float u1 = value();
    float u2 = value() * 2.0f * Mathf::PI;
    float u3 = value() * 2.0f * Mathf::PI;
    float a = std::sqrt(1.0f - u1);
    float b = std::sqrt(u1);
    return Quaternion::Normalize(
        Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)));
}

}  // namespace engine
