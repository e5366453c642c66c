#include "engine/ui/detail/CollectGraphics.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClippingArea.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiRegistry.h"

namespace engine::detail {

// The graphics a sorting canvas draws, in draw order, with their placement, worked out top
// down in one pass (nested canvases that sort on their own are left to their own pass).
void CollectGraphics(const Transform* t, const Canvas* sorting, const Matrix4x4& parentToWorld,
                     const engine::Rect& parentRect, int clip, std::vector<Placed>& out,
                     std::vector<Clip>& clips) {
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
            for (Graphic* g : *graphics) out.push_back({g, toWorld, rect, clip});
        }
    }
    for (const Transform* child : t->children()) {
        CollectGraphics(child, sorting, toWorld, rect, clip, out, clips);
    }
}

}  // namespace engine::detail
