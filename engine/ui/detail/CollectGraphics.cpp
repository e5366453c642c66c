/*
 * Walks transforms top down, listing the graphics and clips met with their placements, and can
 * record the walk in a WalkedTree so that later changes are patched in without a new walk.
 * CollectGraphics appends the nodes; Index must then file them by address before NodeOf can find
 * them. Replace places a recorded subtree again where it stands, while Insert walks a skipped part
 * at the back of the lists and rotates it into position. All of this rests on one order: a parent
 * precedes its children, so a subtree is one unbroken run of nodes, graphics and clips.
 */
#include "engine/ui/detail/CollectGraphics.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClippingArea.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/UiRegistry.h"

namespace engine::detail {

namespace {

// Exact equality (the vector and quaternion operators compare within a tolerance).
bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// `above` times the local placement of `t`. One neither turned nor scaled (most of an
// interface) is a plain translation, made here without working out a rotation: the matrix
// Matrix4x4::TRS makes for it to the bit, so the same product.
Matrix4x4 Below(const Matrix4x4& above, const Transform& t) {
    const Vector3& p = t.localPosition();
    const Quaternion& q = t.localRotation();
    const Vector3& s = t.localScale();
    // Tested by bits because -0.0f equals 0.0f under == yet can leave zeros of another sign in the
    // matrix; such a rotation takes the general path.
    const bool unturned = std::bit_cast<std::uint32_t>(q.x) == 0 &&
                          std::bit_cast<std::uint32_t>(q.y) == 0 &&
                          std::bit_cast<std::uint32_t>(q.z) == 0 && q.w == 1.0f;
    if (!unturned || s.x != 1.0f || s.y != 1.0f || s.z != 1.0f)
        return above * Matrix4x4::TRS(p, q, s);
    Matrix4x4 local = Matrix4x4::Identity();
    // Matrices are stored by columns, so elements 12 to 14 are the translation.
    local.m[12] = p.x;
    local.m[13] = p.y;
    local.m[14] = p.z;
    return above * local;
}

}  // namespace

bool WalkedTree::SameChildren(const Node& n) const {
    const Transform* t = n.transform.Get();
    if (!t) return false;
    const auto& now = t->children();
    // The sizes must be compared first: std::equal reads as many recorded entries as there are
    // children now, and would run past this node's share if there were more.
    return now.size() == n.childCount &&
           std::equal(now.begin(), now.end(),
                      children.begin() + static_cast<std::ptrdiff_t>(n.firstChild));
}

bool WalkedTree::SamePose(const PlainPose& p, const Transform& t) {
    return Same(t.localPosition(), p.position) && Same(t.localRotation(), p.rotation) &&
           Same(t.localScale(), p.scale);
}

bool WalkedTree::PlainPosesHold() const {
    for (const PlainPose& p : plainPoses) {
        const Transform* t = p.transform.Get();
        if (!t || !SamePose(p, *t)) return false;
    }
    return true;
}

std::size_t WalkedTree::SlotOf(const Transform* t) const {
    // Fibonacci hashing: the address's bits spread over the top ones, which pick the slot.
    const auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(t));
    // With 16 slots the shift is 60, which leaves the top four bits, 0 to 15. The initial shift of
    // 64 is undefined for a 64-bit value, so the table must have slots before this is called.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> slotShift_);
}

// Linear probing: a taken slot sends the entry to the next, wrapping by the mask, which needs a
// power-of-two size. The loop ends because Index keeps at least half the slots empty.
void WalkedTree::File(const Transform* t, int node) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = SlotOf(t);
    while (slots_[i].first) i = (i + 1) & mask;
    slots_[i] = {t, node};
}

void WalkedTree::Index() {
    if ((filed_ + walked.size()) * 2 > slots_.size()) {
        std::size_t size = 16;
        int shift = 60;
        // Twenty objects need 40 slots at half load: size goes 16, 32, 64 while shift goes 60, 59,
        // 58, keeping shift equal to 64 minus the size's power of two.
        while ((filed_ + walked.size()) * 2 > size) {
            size *= 2;
            --shift;
        }
        std::vector<std::pair<const Transform*, int>> old(size, {nullptr, -1});
        old.swap(slots_);
        slotShift_ = shift;
        // Every entry is filed afresh, since the new shift gives its address another first slot.
        for (const auto& [t, node] : old) {
            if (t) File(t, node);
        }
    }
    for (const auto& [t, node] : walked) File(t, node);
    filed_ += walked.size();
    walked.clear();
}

bool WalkedTree::NodeOf(const Transform* t, int& node) const {
    node = -1;
    if (slots_.empty()) return true;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = SlotOf(t);; i = (i + 1) & mask) {
        const auto& [at, n] = slots_[i];
        // An empty slot proves the address was never filed. This holds because entries are never
        // removed singly; Clear empties the whole table.
        if (!at) return true;
        if (at != t) continue;
        node = n;
        // Compared by handle, so that a gone transform is never read.
        return nodes[static_cast<std::size_t>(n)].transform.Get() == t;
    }
}

bool WalkedTree::Replace(std::size_t first, const Matrix4x4& parentToWorld,
                         const engine::Rect& parentRect, std::vector<Placed>& graphics,
                         std::vector<Clip>& clips) {
    for (std::size_t i = first; i < nodes[first].end; ++i) {
        Node& n = nodes[i];
        const Transform* t = n.transform.Get();
        // Nodes before this one may already have their new placement, so after false the lists mix
        // old and new.
        if (!t || !SameChildren(n)) return false;
        // Parents come before their children: a parent inside the subtree is placed already,
        // one above it holds its placement.
        const Node* up = n.parent >= 0 ? &nodes[static_cast<std::size_t>(n.parent)] : nullptr;
        const Matrix4x4& above = up ? up->toWorld : parentToWorld;
        const engine::Rect aboveRect = up ? up->rect : parentRect;
        if (n.isRect) {
            const auto* rt = static_cast<const RectTransform*>(t);
            rt->SyncWithParent();
            n.rect = rt->RectInParent(aboveRect);
        }
        n.toWorld = Below(above, *t);
        const Bounds bounds = DrawnBounds(n.toWorld, n.rect);
        if (n.ownClip >= 0) {
            Clip& c = clips[static_cast<std::size_t>(n.ownClip)];
            c.localToWorld = n.toWorld;
            c.rect = n.rect;
            c.bounds = bounds;
        }
        // The range covers the whole subtree, so the loop stops at the first graphic that belongs
        // to a descendant.
        for (std::size_t g = n.graphicsBegin;
             g < n.graphicsEnd && graphics[g].node == static_cast<int>(i); ++g) {
            graphics[g].localToWorld = n.toWorld;
            graphics[g].rect = n.rect;
            graphics[g].bounds = bounds;
        }
    }
    return true;
}

bool WalkedTree::Insert(const Transform* t, const Canvas* sorting, std::vector<Placed>& graphics,
                        std::vector<Clip>& clips, Inserted& out) {
    out = {};
    int own = -1;
    if (!NodeOf(t, own) || own >= 0) return false;
    int parent = -1;
    const Transform* top = t;
    // Climbs to the nearest object that has a node. If A was met and its child B skipped, a `t`
    // below B ends with `top` at B and `parent` at A's node.
    for (;;) {
        const Transform* up = top->parent();
        if (!up) return true;  // not under the walk's root
        if (!NodeOf(up, parent)) return false;
        if (parent >= 0) break;
        top = up;
    }
    const auto p = static_cast<std::size_t>(parent);
    if (!SameChildren(nodes[p])) return false;
    // A walk from the top meets `top` after the parent's own graphics and clip and after the
    // subtrees of the siblings before it that it met, whose nodes follow one another in the
    // order of the children.
    std::size_t at = p + 1;
    std::size_t graphicAt = nodes[p].graphicsBegin;
    while (graphicAt < nodes[p].graphicsEnd && graphics[graphicAt].node == parent) ++graphicAt;
    std::size_t clipAt = nodes[p].clipsBegin + (nodes[p].ownClip >= 0 ? 1 : 0);
    bool found = false;
    // A child without a node was skipped and moves nothing; one with a node moves all three
    // positions past its subtree. With the parent at node 5 and one earlier sibling filling 6 to
    // 8, `at` goes from 6 to 9.
    for (std::size_t c = 0; c < nodes[p].childCount && !found; ++c) {
        const Transform* child = children[nodes[p].firstChild + c];
        found = child == top;
        if (found || at >= nodes[p].end) continue;
        const Node& sibling = nodes[at];
        // The children stand as walked, so a sibling met is alive unless gone and replaced.
        if (!sibling.transform) return false;
        if (sibling.transform.Get() != child) continue;
        graphicAt = sibling.graphicsEnd;
        clipAt = sibling.clipsEnd;
        at = sibling.end;
    }
    if (!found) return false;
    // The nearest clip from the parent upwards encloses the new part, just as the walk would have
    // passed it down.
    int clip = -1;
    for (int n = parent; n >= 0 && clip < 0; n = nodes[static_cast<std::size_t>(n)].parent)
        clip = nodes[static_cast<std::size_t>(n)].ownClip;
    // Walked at the back first (the parent's node may move as the nodes grow), then turned
    // into place.
    const std::size_t oldNodes = nodes.size();
    const std::size_t oldGraphics = graphics.size();
    const std::size_t oldClips = clips.size();
    const Matrix4x4 parentToWorld = nodes[p].toWorld;
    const engine::Rect parentRect = nodes[p].rect;
    CollectGraphics(top, sorting, parentToWorld, parentRect, clip, graphics, clips, this, parent);
    // A new clip would shift the clip indices held by graphics and other clips, and nothing below
    // renumbers those.
    if (clips.size() != oldClips) return false;
    const std::size_t k = nodes.size() - oldNodes;
    const std::size_t g = graphics.size() - oldGraphics;
    // `top` is still inactive or belongs to a canvas that sorts on its own; `out` stays at zero.
    if (k == 0) return true;
    // The ancestors start before the insertion point, so only their ends grow. Other nodes before
    // `at` have subtrees that end by then and need no change.
    for (int n = parent; n >= 0; n = nodes[static_cast<std::size_t>(n)].parent) {
        nodes[static_cast<std::size_t>(n)].end += k;
        nodes[static_cast<std::size_t>(n)].graphicsEnd += g;
    }
    // Node indices as they stand once the new nodes are turned into place at `at`.
    const auto placed = [&](int i) {
        const auto u = static_cast<std::size_t>(i);
        if (i < 0 || u < at) return i;
        return static_cast<int>(u < oldNodes ? u + k : u - oldNodes + at);
    };
    for (std::size_t i = at; i < nodes.size(); ++i) {
        Node& n = nodes[i];
        n.parent = placed(n.parent);
        if (i < oldNodes) {
            n.end += k;
            n.graphicsBegin += g;
            n.graphicsEnd += g;
            continue;
        }
        n.end = n.end - oldNodes + at;
        n.graphicsBegin = n.graphicsBegin - oldGraphics + graphicAt;
        n.graphicsEnd = n.graphicsEnd - oldGraphics + graphicAt;
        // The new part brought no clip, so its range is empty, at the place where its clips would
        // have stood.
        n.clipsBegin = n.clipsEnd = clipAt;
    }
    // Brings the tail from `old` on to `from`, keeping the order within both parts: a b c d x y
    // with `from` 2 and `old` 4 becomes a b x y c d.
    const auto shift = [](auto& list, std::size_t from, std::size_t old) {
        std::rotate(list.begin() + static_cast<std::ptrdiff_t>(from),
                    list.begin() + static_cast<std::ptrdiff_t>(old), list.end());
    };
    shift(nodes, at, oldNodes);
    for (Placed& each : graphics) each.node = placed(each.node);
    shift(graphics, graphicAt, oldGraphics);
    for (PlainPose& pose : plainPoses) pose.node = placed(pose.node);
    // Empty slots carry -1, which `placed` returns unchanged.
    for (auto& entry : slots_) entry.second = placed(entry.second);
    for (auto& entry : walked) entry.second = placed(entry.second);
    Index();
    out = {at, k, graphicAt, g};
    return true;
}

void CollectGraphics(const Transform* t, const Canvas* sorting, const Matrix4x4& parentToWorld,
                     const engine::Rect& parentRect, int clip, std::vector<Placed>& out,
                     std::vector<Clip>& clips, WalkedTree* tree, int parentNode) {
    const GameObject* go = t->gameObject();
    // Returns before anything is recorded, so an inactive object has no node; Insert recognises a
    // skipped part by that.
    if (!go->activeInHierarchy()) return;
    if (const auto* canvases = detail::UiRegistry::CanvasesOf(go)) {
        for (const Canvas* c : *canvases) {
            if (c != sorting && c->sortingCanvas() == c) return;
        }
    }
    const auto* rt = RectTransform::Of(t);
    engine::Rect rect;
    if (rt) {
        rt->SyncWithParent();
        rect = rt->RectInParent(parentRect);
    }
    int node = -1;
    if (tree) {
        node = static_cast<int>(tree->nodes.size());
        WalkedTree::Node n;
        n.transform = const_cast<Transform*>(t);
        n.parent = parentNode;
        n.firstChild = tree->children.size();
        n.childCount = t->children().size();
        // Pushed before the children are walked, so that they get later indices; the ranges are
        // filled in once the recursion is done.
        tree->nodes.push_back(n);
        tree->children.insert(tree->children.end(), t->children().begin(), t->children().end());
        tree->walked.emplace_back(t, node);
        if (!rt) {
            tree->plainPoses.push_back({const_cast<Transform*>(t), t->localPosition(),
                                        t->localRotation(), t->localScale(), node});
        }
    }
    const Matrix4x4 toWorld = Below(parentToWorld, *t);
    // Taken before the object adds anything, so the ranges hold its own entries as well as its
    // descendants'.
    const std::size_t graphicsBegin = out.size();
    const std::size_t clipsBegin = clips.size();
    int ownClip = -1;
    if (rt) {
        const Bounds bounds = DrawnBounds(toWorld, rect);
        const auto* areas = detail::UiRegistry::ClippersOf(go);
        if (areas) {
            for (const ClippingArea* area : *areas) {
                if (!area->Clips()) continue;
                clips.push_back({toWorld, rect, clip, bounds});
                // `clip` is this call's own copy: the change reaches the object's graphics and its
                // children, but not its siblings.
                clip = static_cast<int>(clips.size()) - 1;
                ownClip = clip;
                break;  // one rectangle per object
            }
        }
        if (const auto* graphics = detail::UiRegistry::GraphicsOf(go)) {
            for (Graphic* g : *graphics) {
                const Graphic::Kinds& kinds = g->kinds();
                out.push_back(
                    {g, toWorld, rect, clip, node, kinds.text, kinds.image, bounds, areas});
            }
        }
    }
    for (const Transform* child : t->children()) {
        CollectGraphics(child, sorting, toWorld, rect, clip, out, clips, tree, node);
    }
    if (tree) {
        // Looked up by index again, because nodes added by the recursion may have moved the
        // vector's storage.
        WalkedTree::Node& n = tree->nodes[static_cast<std::size_t>(node)];
        n.isRect = rt != nullptr;
        n.toWorld = toWorld;
        n.rect = rect;
        n.end = tree->nodes.size();
        n.graphicsBegin = graphicsBegin;
        n.graphicsEnd = out.size();
        n.clipsBegin = clipsBegin;
        n.clipsEnd = clips.size();
        n.ownClip = ownClip;
    }
}

}  // namespace engine::detail
