#include "engine/ui/detail/CollectGraphics.h"

#include <algorithm>
#include <functional>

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

}  // namespace

bool WalkedTree::SameChildren(const Node& n) const {
    const Transform* t = n.transform.Get();
    if (!t) return false;
    const auto& now = t->children();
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

namespace {

bool ByAddress(const std::pair<const Transform*, int>& a,
               const std::pair<const Transform*, int>& b) {
    return std::less<const Transform*>()(a.first, b.first);
}

}  // namespace

void WalkedTree::Index() {
    std::sort(rectNodes.begin(), rectNodes.end(), ByAddress);
}

bool WalkedTree::NodeOf(const Transform* t, int& node) const {
    node = -1;
    const auto it =
        std::lower_bound(rectNodes.begin(), rectNodes.end(), std::pair{t, -1}, ByAddress);
    if (it == rectNodes.end() || it->first != t) return true;
    node = it->second;
    // Compared by handle, so that a gone transform is never read.
    return nodes[static_cast<std::size_t>(it->second)].transform.Get() == t;
}

bool WalkedTree::Replace(std::size_t first, const Matrix4x4& parentToWorld,
                         const engine::Rect& parentRect, std::vector<Placed>& graphics,
                         std::vector<Clip>& clips) {
    for (std::size_t i = first; i < nodes[first].end; ++i) {
        Node& n = nodes[i];
        const Transform* t = n.transform.Get();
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
        n.toWorld = above * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
        const Bounds bounds = DrawnBounds(n.toWorld, n.rect);
        if (n.ownClip >= 0) {
            Clip& c = clips[static_cast<std::size_t>(n.ownClip)];
            c.localToWorld = n.toWorld;
            c.rect = n.rect;
            c.bounds = bounds;
        }
        for (std::size_t g = n.graphicsBegin;
             g < n.graphicsEnd && graphics[g].node == static_cast<int>(i); ++g) {
            graphics[g].localToWorld = n.toWorld;
            graphics[g].rect = n.rect;
            graphics[g].bounds = bounds;
        }
    }
    return true;
}

void CollectGraphics(const Transform* t, const Canvas* sorting, const Matrix4x4& parentToWorld,
                     const engine::Rect& parentRect, int clip, std::vector<Placed>& out,
                     std::vector<Clip>& clips, WalkedTree* tree, int parentNode) {
    const GameObject* go = t->gameObject();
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
        tree->nodes.push_back(n);
        tree->children.insert(tree->children.end(), t->children().begin(), t->children().end());
        if (rt) {
            tree->rectNodes.emplace_back(t, node);
        } else {
            tree->plainPoses.push_back({const_cast<Transform*>(t), t->localPosition(),
                                        t->localRotation(), t->localScale(), node});
        }
    }
    const Matrix4x4 toWorld =
        parentToWorld * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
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
