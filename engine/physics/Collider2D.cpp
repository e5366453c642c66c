/*
 * After each physics step this code finds overlapping 2D trigger pairs and turns the difference
 * from the previous step into enter, stay and exit hooks. Colliders enter a shared list in
 * OnEnable, which also installs the step system, and leave it in OnDisable, which ends their pairs
 * at once. Step compares every two live colliders by their world corners, using a separating axis
 * test, and keeps the result in the shared pair map. Hooks can change both list and map while they
 * run, so state is updated before hooks are called and pairs are looked up again by key.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ContactHooks.h"

namespace engine {

namespace {

constexpr const char* kSystemId = "engine.physics2d.triggers";

enum class Phase { Enter, Stay, Exit };

// Refs are held instead of plain pointers because a hook can destroy a collider while copies of
// its pair still wait for delivery.
struct Pair {
    Ref<Collider2D> a;  // the lower instance id
    Ref<Collider2D> b;
};

struct World2D {
    std::vector<Collider2D*> colliders;   // enabled, in the order enabled
    std::map<std::uint64_t, Pair> pairs;  // overlapping now, by key
    bool resetHook = false;
};

World2D& W() {
    static World2D w;
    return w;
}

// The first id fills the high 32 bits and the second the low 32: ids 2 and 5 give
// 0x0000000200000005. Casting through uint32 keeps a negative id from spreading sign bits into the
// other half. Callers must pass the lower id first, or one pair would get two keys.
std::uint64_t KeyOf(const Collider2D* a, const Collider2D* b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a->GetInstanceID())) << 32) |
           static_cast<std::uint32_t>(b->GetInstanceID());
}

// Projections of both corner sets on the axes of each: separated when one axis parts them.
bool Separated(const std::array<Vector2, 4>& p, const std::array<Vector2, 4>& q,
               const std::array<Vector2, 4>& axesFrom) {
    // Two neighbouring edges are enough, since opposite sides of a parallelogram are parallel and
    // would give the same axes again.
    for (int i = 0; i < 2; ++i) {
        const Vector2 edge =
            axesFrom[static_cast<std::size_t>(i + 1)] - axesFrom[static_cast<std::size_t>(i)];
        // The axis is not normalised: both shapes are projected on the same one, so its length
        // scales both ranges alike.
        const Vector2 axis{-edge.y, edge.x};
        // A zero-length edge gives no axis. Without this skip all projections would be 0 and the
        // test below would report the shapes as parted.
        if (axis.x == 0.0f && axis.y == 0.0f) continue;
        float pMin = Vector2::Dot(p[0], axis), pMax = pMin;
        float qMin = Vector2::Dot(q[0], axis), qMax = qMin;
        for (int k = 1; k < 4; ++k) {
            const float dp = Vector2::Dot(p[static_cast<std::size_t>(k)], axis);
            const float dq = Vector2::Dot(q[static_cast<std::size_t>(k)], axis);
            pMin = std::min(pMin, dp);
            pMax = std::max(pMax, dp);
            qMin = std::min(qMin, dq);
            qMax = std::max(qMax, dq);
        }
        // Equality counts as parted, so shapes that only touch do not overlap. Unit boxes centred
        // at x = 0 and x = 1 project on the axis (-1, 0) to [-0.5, 0.5] and [-1.5, -0.5]; qMax
        // equals pMin, which separates them.
        if (pMax <= qMin || qMax <= pMin) return true;
    }
    return false;
}

bool Overlap(const std::array<Vector2, 4>& p, const std::array<Vector2, 4>& q) {
    return !Separated(p, q, p) && !Separated(p, q, q);
}

// The body that puts a collider into the world; nullptr when it has none. `inWorld` is false
// for a collider whose body is not simulated.
Rigidbody2D* BodyOf(const Collider2D& c, bool& inWorld) {
    Rigidbody2D* rb = c.attachedRigidbody();
    inWorld = !rb || rb->simulated();
    return rb;
}

// A collider without a body counts as in the world, so a static trigger can meet a moving body.
// Two bodyless colliders report nothing, and the last comparison rejects two colliders of the same
// body.
bool Reports(const Collider2D& a, const Collider2D& b) {
    if (!a.isTrigger() && !b.isTrigger()) return false;
    bool inA = false, inB = false;
    Rigidbody2D* ra = BodyOf(a, inA);
    Rigidbody2D* rb = BodyOf(b, inB);
    if (!inA || !inB) return false;
    if (!ra && !rb) return false;
    return ra != rb;
}

void DeliverTo(Phase phase, Collider2D& receiver, Collider2D& other) {
    Rigidbody2D* rb = receiver.attachedRigidbody();
    detail::ForContactReceivers(
        receiver.gameObject(), rb ? rb->gameObject() : nullptr, [&](Behaviour& b) {
            switch (phase) {
                case Phase::Enter:
                    detail::GuardHook("OnTriggerEnter2D", [&] { b.OnTriggerEnter2D(other); });
                    break;
                case Phase::Stay:
                    detail::GuardHook("OnTriggerStay2D", [&] { b.OnTriggerStay2D(other); });
                    break;
                case Phase::Exit:
                    detail::GuardHook("OnTriggerExit2D", [&] { b.OnTriggerExit2D(other); });
                    break;
            }
        });
}

void Deliver(Phase phase, const Pair& p) {
    Collider2D* a = p.a.Get();
    Collider2D* b = p.b.Get();
    if (!a || !b) return;
    DeliverTo(phase, *a, *b);
    // The hooks of the first side may have destroyed either collider, so both are checked again
    // before the second side is told.
    if (p.a.Get() && p.b.Get()) DeliverTo(phase, *b, *a);
}

// One pass after a physics step: exits for pairs that ended, then enters and stays in key
// order. Hooks may disable colliders; a pair ended meanwhile is skipped (its exit ran then).
void Step() {
    World2D& w = W();
    std::vector<Collider2D*> live;
    live.reserve(w.colliders.size());
    for (Collider2D* c : w.colliders) {
        if (IsAlive(c) && c->isActiveAndEnabled()) live.push_back(c);
    }
    // Sorting by id makes i < j mean lower id first, as KeyOf and Pair need, and keeps the result
    // independent of the order in which colliders were enabled.
    std::sort(live.begin(), live.end(), [](const Collider2D* x, const Collider2D* y) {
        return x->GetInstanceID() < y->GetInstanceID();
    });
    // Corners are computed once per collider; shapes[i] belongs to live[i], so the two lists must
    // stay in step.
    std::vector<std::array<Vector2, 4>> shapes;
    shapes.reserve(live.size());
    for (const Collider2D* c : live) shapes.push_back(c->WorldCorners());

    std::map<std::uint64_t, Pair> current;
    for (std::size_t i = 0; i < live.size(); ++i) {
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            if (!Reports(*live[i], *live[j]) || !Overlap(shapes[i], shapes[j])) continue;
            current.emplace(KeyOf(live[i], live[j]), Pair{live[i], live[j]});
        }
    }
    std::vector<Pair> ended;
    std::vector<std::pair<Phase, std::uint64_t>> events;
    for (const auto& [key, pair] : w.pairs) {
        if (!current.count(key)) ended.push_back(pair);
    }
    for (const auto& [key, pair] : current) {
        events.emplace_back(w.pairs.count(key) ? Phase::Stay : Phase::Enter, key);
    }
    // The new set is stored before any hook runs. A collider disabled inside a hook then finds its
    // current pairs in OnDisable, while the ended ones are already gone and cannot get a second
    // exit.
    w.pairs = std::move(current);
    for (const Pair& p : ended) Deliver(Phase::Exit, p);
    for (const auto& [phase, key] : events) {
        auto it = w.pairs.find(key);
        if (it == w.pairs.end()) continue;
        // This is a copy because a hook that disables one of the colliders erases the map entry
        // during delivery.
        const Pair pair = it->second;
        Deliver(phase, pair);
    }
}

// This runs on every enable. The reset hook is added once, guarded by a flag that the hook leaves
// set, while the system is checked by name so that it is added again after the loop has been
// cleared.
void Install() {
    World2D& w = W();
    if (!w.resetHook) {
        w.resetHook = true;
        Engine::AddResetHook(kSystemId, [] {
            W().colliders.clear();
            W().pairs.clear();
        });
    }
    if (!PlayerLoop::HasSystem(kSystemId)) {
        // After the 3D contacts of the same step.
        PlayerLoop::AddSystem(LoopPhase::PhysicsContacts, kSystemId, &Step, 10);
    }
}

}  // namespace

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

Bounds Collider2D::bounds() const {
    const std::array<Vector2, 4> c = WorldCorners();
    const float z = transform()->position().z;
    // The box starts with zero size at the first corner, so the world origin is not drawn into it.
    Bounds b({c[0].x, c[0].y, z}, Vector3::Zero());
    for (const Vector2& p : c) b.Encapsulate({p.x, p.y, z});
    return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    // A point is a degenerate box: inside when no edge of the shape parts them.
    const std::array<Vector2, 4> c = WorldCorners();
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector2 a = c[i], b = c[(i + 1) % 4];
        const Vector2 other = c[(i + 2) % 4];
        // Both values are cross products with the edge a-b, and their signs tell which side the
        // point and the opposite corner lie on. Comparing the two makes the result independent of
        // winding, which a mirrored scale reverses. For the edge (0,0)-(1,0) with other (1,1),
        // inner is 1; the point (0.5,-1) gives side -1, so it is outside. A point on an edge gives
        // 0 and counts as inside.
        const float side = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        const float inner = (b.x - a.x) * (other.y - a.y) - (b.y - a.y) * (other.x - a.x);
        if (side * inner < 0.0f) return false;
    }
    return true;
}

// Only the shapes are compared; triggers, bodies and enabled state play no part.
bool Collider2D::IsTouching(const Collider2D& other) const {
    return Overlap(WorldCorners(), other.WorldCorners());
}

void Collider2D::OnEnable() {
    Install();
    auto& list = W().colliders;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Collider2D::OnDisable() {
    World2D& w = W();
    std::erase(w.colliders, this);
    std::vector<Pair> ended;
    for (auto it = w.pairs.begin(); it != w.pairs.end();) {
        if (it->second.a.Raw() == this || it->second.b.Raw() == this) {
            // Pairs are taken out of the map before any exit hook runs, so a hook that disables
            // the other collider cannot find the same pair again or disturb this loop.
            ended.push_back(it->second);
            it = w.pairs.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pair& p : ended) Deliver(Phase::Exit, p);
}

// Dropping z after the transform still leaves a parallelogram, which Separated relies on. A size
// of (2, 1) with no offset gives local corners at x = ±1 and y = ±0.5, listed around the shape so
// that neighbours share an edge.
std::array<Vector2, 4> BoxCollider2D::WorldCorners() const {
    const Matrix4x4 m = transform()->localToWorldMatrix();
    const Vector2 h = size() * 0.5f;
    const Vector2 o = offset();
    std::array<Vector2, 4> out;
    const Vector2 local[4] = {{o.x - h.x, o.y - h.y},
                              {o.x - h.x, o.y + h.y},
                              {o.x + h.x, o.y + h.y},
                              {o.x + h.x, o.y - h.y}};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector3 p = m.MultiplyPoint3x4({local[i].x, local[i].y, 0.0f});
        out[i] = {p.x, p.y};
    }
    return out;
}

}  // namespace engine
