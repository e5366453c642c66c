#include "engine/ui/detail/CollectGraphics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClippingArea.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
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

bool WalkedTree::PlainPosesHold() const {
    for (const PlainPose& p : plainPoses) {
        const Transform* t = p.transform.Get();
        if (!t || !Same(t->localPosition(), p.position) || !Same(t->localRotation(), p.rotation) ||
            !Same(t->localScale(), p.scale)) {
            return false;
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
    const auto* rt = dynamic_cast<const RectTransform*>(t);
    engine::Rect rect;
    if (rt) {
        rt->SyncWithParent();
        rect = rt->RectInParent(parentRect);
    }
    int node = -1;
    if (tree) {
        node = static_cast<int>(tree->nodes.size());
        tree->nodes.push_back(
            {const_cast<Transform*>(t), parentNode, tree->children.size(), t->children().size()});
        tree->children.insert(tree->children.end(), t->children().begin(), t->children().end());
        if (!rt) {
            tree->plainPoses.push_back({const_cast<Transform*>(t), t->localPosition(),
                                        t->localRotation(), t->localScale()});
        }
    }
    const Matrix4x4 toWorld =
        parentToWorld * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    if (rt) {
        if (const auto* areas = detail::UiRegistry::ClippersOf(go)) {
            for (const ClippingArea* area : *areas) {
                if (!area->Clips()) continue;
                clips.push_back({toWorld, rect, clip});
                clip = static_cast<int>(clips.size()) - 1;
                break;  // one rectangle per object
            }
        }
        if (const auto* graphics = detail::UiRegistry::GraphicsOf(go)) {
            for (Graphic* g : *graphics) out.push_back({g, toWorld, rect, clip, node});
        }
    }
    for (const Transform* child : t->children()) {
        CollectGraphics(child, sorting, toWorld, rect, clip, out, clips, tree, node);
    }
}

}  // namespace engine::detail
