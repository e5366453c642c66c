#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Canvas;
class Graphic;

namespace detail {

// Screen bounds by their edges (kept as edges: a Rect would round them through its size).
struct Bounds {
    float xMin;
    float yMin;
    float xMax;
    float yMax;
    // Edges included; a NaN edge rejects nothing, as the exact test behind it decides.
    bool Contains(Vector2 p) const {
        return !(p.x < xMin || p.x > xMax || p.y < yMin || p.y > yMax);
    }
};

// The bounds of `localRect`'s corners drawn with `localToWorld`, in x and y.
inline Bounds DrawnBounds(const Matrix4x4& m, const engine::Rect& r) {
    const Vector3 c[4] = {m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0.0f}),
                          m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0.0f}),
                          m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0.0f}),
                          m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0.0f})};
    Bounds b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Vector3& p : c) {
        b.xMin = Mathf::Min(b.xMin, p.x);
        b.xMax = Mathf::Max(b.xMax, p.x);
        b.yMin = Mathf::Min(b.yMin, p.y);
        b.yMax = Mathf::Max(b.yMax, p.y);
    }
    return b;
}

// A clipping area met on the way down: its placement and the area that encloses it.
struct Clip {
    Matrix4x4 localToWorld;
    engine::Rect rect;
    int parent;  // index of the enclosing clip, -1 when none
};

struct Placed {
    Graphic* graphic;
    Matrix4x4 localToWorld;
    engine::Rect rect;
    int clip;       // innermost enclosing clip, -1 when none
    int node = -1;  // its object in WalkedTree::nodes, when the walk was recorded
};

// The tree a walk went through, for callers that keep what it found and must notice when it
// no longer holds: each object's children in the order they stood, and the placements that
// are plain transforms (no rectangle, so nothing tells the interface when they move).
struct WalkedTree {
    struct Node {
        Ref<Transform> transform;
        int parent;  // -1 for the walk's root
        std::size_t firstChild;
        std::size_t childCount;
    };
    struct PlainPose {
        Ref<Transform> transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    std::vector<Node> nodes;
    std::vector<const Transform*> children;
    std::vector<PlainPose> plainPoses;

    void Clear() {
        nodes.clear();
        children.clear();
        plainPoses.clear();
    }
    // The node's children stand as they did.
    bool SameChildren(const Node& n) const;
    // Every plain transform walked has the local pose it had.
    bool PlainPosesHold() const;
};

// The graphics a sorting canvas draws, in draw order, with their placement, worked out top
// down in one pass (nested canvases that sort on their own are left to their own pass). With
// `tree`, the walk is recorded there and each placement names its node.
void CollectGraphics(const Transform* t, const Canvas* sorting, const Matrix4x4& parentToWorld,
                     const engine::Rect& parentRect, int clip, std::vector<Placed>& out,
                     std::vector<Clip>& clips, WalkedTree* tree = nullptr, int parentNode = -1);

}  // namespace detail
}  // namespace engine
