/*
 * Simulates cloth as particles joined by mesh edges. Restart copies the mesh's vertices into the
 * rest shape and both position buffers and measures the edges; Step then moves the current
 * positions, using the previous ones as its memory of velocity. Enabling a cloth restarts it and
 * puts it in a shared list, which StepAll walks with the frame's game time. The three vertex
 * buffers have the same length, and Step relies on that when it indexes them together.
 */
#include "engine/render/Cloth.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"

namespace engine {

namespace {

constexpr int kIterations = 4;
const Vector3 kGravity{0.0f, -9.81f, 0.0f};

// Enabled cloths in the order enabled (the order of their random draws).
std::vector<Cloth*>& Cloths() {
    static std::vector<Cloth*> list;
    return list;
}

}  // namespace

Cloth::Cloth() = default;

Cloth::~Cloth() {
    std::erase(Cloths(), this);
}

void Cloth::SetDamping(float d) {
    damping_ = Mathf::Clamp01(d);
}

void Cloth::SetStretchingStiffness(float s) {
    stiffness_ = Mathf::Clamp01(s);
}

void Cloth::SetCoefficients(std::vector<ClothSkinningCoefficient> c) {
    coefficients_ = std::move(c);
}

std::shared_ptr<Mesh> Cloth::SourceMesh() const {
    if (auto* skinned = gameObject()->GetComponent<SkinnedMeshRenderer>()) {
        if (skinned->sharedMesh()) return skinned->sharedMesh();
    }
    if (auto* filter = gameObject()->GetComponent<MeshFilter>()) return filter->sharedMesh();
    return nullptr;
}

void Cloth::Restart() {
    rest_.clear();
    edges_.clear();
    if (const auto mesh = SourceMesh()) {
        rest_ = mesh->vertices();
        std::set<std::pair<int, int>> seen;
        const auto& tris = mesh->triangles();
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            for (int k = 0; k < 3; ++k) {
                int a = tris[i + static_cast<std::size_t>(k)];
                int b = tris[i + static_cast<std::size_t>((k + 1) % 3)];
                // Ordering the ends makes 5-2 and 2-5 the same key, so an edge shared by two
                // triangles is stored once and not corrected twice per pass.
                if (a > b) std::swap(a, b);
                if (!seen.insert({a, b}).second) continue;
                edges_.push_back(
                    {a, b,
                     (rest_[static_cast<std::size_t>(b)] - rest_[static_cast<std::size_t>(a)])
                         .Magnitude()});
            }
        }
    }
    positions_ = rest_;
    previous_ = rest_;
}

void Cloth::ClearTransformMotion() {
    previous_ = positions_;
}

void Cloth::OnEnable() {
    Rendering::Install();
    Restart();
    if (std::find(Cloths().begin(), Cloths().end(), this) == Cloths().end()) {
        Cloths().push_back(this);
    }
}

void Cloth::OnDisable() {
    std::erase(Cloths(), this);
}

void Cloth::StepAll() {
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) return;
    const std::vector<Ref<Cloth>> all(Cloths().begin(), Cloths().end());
    for (const Ref<Cloth>& c : all) {
        if (c && c->isActiveAndEnabled()) c->Step(dt);
    }
}

void Cloth::Step(float dt) {
    if (positions_.empty() || dt <= 0.0f) return;
    Vector3 world = external_ + (useGravity_ ? kGravity : Vector3::Zero());
    // Three numbers are drawn per step even when the random acceleration is zero, so each cloth
    // that steps advances the random sequence.
    world += Vector3(random_.x * Random::Range(-1.0f, 1.0f), random_.y * Random::Range(-1.0f, 1.0f),
                     random_.z * Random::Range(-1.0f, 1.0f));
    const Vector3 local = transform()->InverseTransformDirection(world);
    const bool pinsMatch = coefficients_.size() == positions_.size();
    auto maxDistance = [&](std::size_t i) {
        return pinsMatch ? coefficients_[i].maxDistance : std::numeric_limits<float>::max();
    };
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        const Vector3 p = positions_[i];
        // The gap to the previous position is the velocity, so the corrections below, which leave
        // previous_ alone, also change the next step's speed. With damping 0.25, a vertex that
        // moved 0.4 last step carries on by 0.3 before the acceleration is added.
        positions_[i] = p + (p - previous_[i]) * (1.0f - damping_) + local * (dt * dt);
        previous_[i] = p;
    }
    for (int it = 0; it < kIterations; ++it) {
        for (const Edge& e : edges_) {
            Vector3& a = positions_[static_cast<std::size_t>(e.a)];
            Vector3& b = positions_[static_cast<std::size_t>(e.b)];
            const Vector3 d = b - a;
            const float len = d.Magnitude();
            // Coincident ends give no direction, and the division below needs a length.
            if (len < 1e-6f) continue;
            const bool aPinned = maxDistance(static_cast<std::size_t>(e.a)) <= 0.0f;
            const bool bPinned = maxDistance(static_cast<std::size_t>(e.b)) <= 0.0f;
            if (aPinned && bPinned) continue;
            // Stiffness 1, rest length 1 and current length 1.5 give a fix 0.5 long: two free ends
            // move 0.25 each, while beside a pinned end the free one takes it all. A squeezed edge
            // gives a negative factor and is pushed apart.
            const Vector3 fix = d * ((len - e.length) / len * stiffness_);
            if (aPinned) {
                b -= fix;
            } else if (bPinned) {
                a += fix;
            } else {
                a += fix * 0.5f;
                b -= fix * 0.5f;
            }
        }
        // Runs after the edges in each pass so that the distance limits have the last word: a
        // pinned vertex finishes exactly on its rest place.
        for (std::size_t i = 0; i < positions_.size(); ++i) {
            const float limit = maxDistance(i);
            const Vector3 off = positions_[i] - rest_[i];
            if (limit <= 0.0f) {
                positions_[i] = rest_[i];
            } else if (off.Magnitude() > limit) {
                positions_[i] = rest_[i] + off.Normalized() * limit;
            }
        }
    }
}

}  // namespace engine
