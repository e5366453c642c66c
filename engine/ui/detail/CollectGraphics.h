#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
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
class ClippingArea;
class Graphic;
class Image;
class Text;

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

// The bounds of `localRect`'s corners drawn with `localToWorld`, in x and y. The corners are
// worked out here as Matrix4x4::MultiplyPoint3x4 would (the same sums in the same order, so the
// same values), without a call per corner: the draw pass and the hit cache do it for every
// graphic.
inline Bounds DrawnBounds(const Matrix4x4& m, const engine::Rect& r) {
    const float* e = m.m;
    const float xs[4] = {r.xMin(), r.xMin(), r.xMax(), r.xMax()};
    const float ys[4] = {r.yMin(), r.yMax(), r.yMax(), r.yMin()};
    Bounds b{};
    for (int i = 0; i < 4; ++i) {
        const float x = e[0] * xs[i] + e[4] * ys[i] + e[8] * 0.0f + e[12];
        const float y = e[1] * xs[i] + e[5] * ys[i] + e[9] * 0.0f + e[13];
        if (i == 0) {
            b = {x, y, x, y};
            continue;
        }
        b.xMin = Mathf::Min(b.xMin, x);
        b.xMax = Mathf::Max(b.xMax, x);
        b.yMin = Mathf::Min(b.yMin, y);
        b.yMax = Mathf::Max(b.yMax, y);
    }
    return b;
}

// A clipping area met on the way down: its placement and the area that encloses it.
struct Clip {
    Matrix4x4 localToWorld;
    engine::Rect rect;
    int parent;  // index of the enclosing clip, -1 when none
    // DrawnBounds(localToWorld, rect), worked out whenever it is placed.
    Bounds bounds{};
};

struct Placed {
    Graphic* graphic;
    Matrix4x4 localToWorld;
    engine::Rect rect;
    int clip;       // innermost enclosing clip, -1 when none
    int node = -1;  // its object in WalkedTree::nodes, when the walk was recorded
    // The graphic as a text or an image, when it is one (worked out once, for the draw pass).
    const Text* text = nullptr;
    const Image* image = nullptr;
    // DrawnBounds(localToWorld, rect), worked out whenever it is placed.
    Bounds bounds{};
    // The enabled clipping areas of its object (UiRegistry::ClippersOf), nullptr when none.
    // The list stands while the interface's version does: a clipping area enabled or disabled
    // moves it, and whoever keeps placements works them out again.
    const std::vector<ClippingArea*>* clippers = nullptr;
};

// The tree a walk went through, for callers that keep what it found and must notice when it
// no longer holds: each object's children in the order they stood, and the placements that
// are plain transforms (no rectangle, so nothing tells the interface when they move). Each
// node also keeps its placement and the ranges of graphics and clips its subtree gave, so that
// a subtree can be placed again on its own (Replace), and a part the walk passed over (inactive
// then) can be walked on its own and put in where it stands (Insert).
struct WalkedTree {
    struct Node {
        Ref<Transform> transform;
        int parent = -1;  // -1 for the walk's root
        std::size_t firstChild = 0;
        std::size_t childCount = 0;
        bool isRect = false;
        Matrix4x4 toWorld;
        engine::Rect rect;    // its own (an empty one for a plain transform)
        std::size_t end = 0;  // one past the last node of its subtree
        std::size_t graphicsBegin = 0;
        std::size_t graphicsEnd = 0;  // of the subtree; its own come first
        std::size_t clipsBegin = 0;
        std::size_t clipsEnd = 0;
        int ownClip = -1;  // the clip it adds, -1 when none
    };
    struct PlainPose {
        Ref<Transform> transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        int node;
    };
    std::vector<Node> nodes;
    std::vector<const Transform*> children;
    std::vector<PlainPose> plainPoses;
    // The objects walked and their nodes, as the walk met them, until Index files them.
    std::vector<std::pair<const Transform*, int>> walked;

    void Clear() {
        nodes.clear();
        children.clear();
        plainPoses.clear();
        walked.clear();
        std::fill(slots_.begin(), slots_.end(), std::pair<const Transform*, int>{nullptr, -1});
        filed_ = 0;
    }
    // Files the objects walked since by address for NodeOf; the walk's caller calls it once
    // the walk is done.
    void Index();
    // The node's children stand as they did.
    bool SameChildren(const Node& n) const;
    // Every plain transform walked has the local pose it had.
    bool PlainPosesHold() const;
    // Calls moved(node) for each plain transform whose local pose changed since it was
    // recorded, and records the new one; false when one of them is gone.
    template <class F>
    bool ForEachMovedPlainPose(F&& moved);
    // Places the subtree of `node` again from its recorded parent (for the walk's root, from
    // `parentToWorld` and `parentRect`, where the walk started): the placements of its graphics and
    // clips in `graphics` and `clips`. False when the subtree no longer stands as walked (a
    // transform gone, children changed): only a new walk will do.
    bool Replace(std::size_t node, const Matrix4x4& parentToWorld, const engine::Rect& parentRect,
                 std::vector<Placed>& graphics, std::vector<Clip>& clips);
    // The node of the object at `t` when the walk met it (-1 otherwise); false when the one it
    // met there is gone (`node` then names the node it was).
    bool NodeOf(const Transform* t, int& node) const;

    // Where Insert put what it walked: `nodeCount` nodes from `node` on, `graphicCount` graphics
    // from `graphic` on; every node and graphic from there on moved on by as many.
    struct Inserted {
        std::size_t node = 0;
        std::size_t nodeCount = 0;
        std::size_t graphic = 0;
        std::size_t graphicCount = 0;
    };
    // Walks the part the walk passed over that holds `t`: the subtree of the topmost object
    // from `t` up that it did not meet (inactive then), under a parent it met. That part is put
    // in where a walk from the top would have met it, after the parent's own graphics and the
    // subtrees of the siblings before it, in the nodes and in `graphics`, every index kept
    // moved on with it; it is placed from the parent's kept placement (a move logged since
    // places it again with the rest). Nothing is put in when `t` is not under the walk's root,
    // or only under a canvas that sorts on its own. False when it cannot be done so (the object
    // of `t` was met, the parent's children changed since, or the part brings a clip): what is
    // kept is then left half changed, and only a new walk will do.
    bool Insert(const Transform* t, const Canvas* sorting, std::vector<Placed>& graphics,
                std::vector<Clip>& clips, Inserted& out);

private:
    static bool SamePose(const PlainPose& p, const Transform& t);
    // The first slot to look in for `t`.
    std::size_t SlotOf(const Transform* t) const;
    void File(const Transform* t, int node);

    // The node of each object walked by address, in an open table at most half full (a move
    // is looked up by every canvas kept, most of them for an object they never met); an empty
    // slot holds no address.
    std::vector<std::pair<const Transform*, int>> slots_;
    std::size_t filed_ = 0;
    int slotShift_ = 64;
};

template <class F>
bool WalkedTree::ForEachMovedPlainPose(F&& moved) {
    for (PlainPose& p : plainPoses) {
        const Transform* t = p.transform.Get();
        if (!t) return false;
        if (SamePose(p, *t)) continue;
        p.position = t->localPosition();
        p.rotation = t->localRotation();
        p.scale = t->localScale();
        moved(static_cast<std::size_t>(p.node));
    }
    return true;
}

// The graphics a sorting canvas draws, in draw order, with their placement, worked out top
// down in one pass (nested canvases that sort on their own are left to their own pass). With
// `tree`, the walk is recorded there and each placement names its node.
void CollectGraphics(const Transform* t, const Canvas* sorting, const Matrix4x4& parentToWorld,
                     const engine::Rect& parentRect, int clip, std::vector<Placed>& out,
                     std::vector<Clip>& clips, WalkedTree* tree = nullptr, int parentNode = -1);

}  // namespace detail
}  // namespace engine
