#include "engine/ui/detail/HitCache.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiRegistry.h"

namespace engine::detail {

namespace {

std::unordered_map<const Canvas*, CanvasHits>& Kept() {
    static std::unordered_map<const Canvas*, CanvasHits> kept;
    return kept;
}

bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    return std::equal(std::begin(a.m), std::end(a.m), std::begin(b.m));
}

bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool Finite(const Bounds& b) {
    return std::isfinite(b.xMin) && std::isfinite(b.yMin) && std::isfinite(b.xMax) &&
           std::isfinite(b.yMax);
}

Bounds Intersect(const Bounds& a, const Bounds& b) {
    return {Mathf::Max(a.xMin, b.xMin), Mathf::Max(a.yMin, b.yMin), Mathf::Min(a.xMax, b.xMax),
            Mathf::Min(a.yMax, b.yMax)};
}

}  // namespace

CanvasHits& CanvasHits::Of(const Canvas& canvas, const RectTransform& rect, bool screenSpace) {
    auto& kept = Kept();
    CanvasHits& hits = kept[&canvas];
    const Transform* parent = rect.parent();
    const auto* parentRt = dynamic_cast<const RectTransform*>(parent);
    const Matrix4x4 parentToWorld = parent ? parent->localToWorldMatrix() : Matrix4x4::Identity();
    const engine::Rect parentRect = parentRt ? parentRt->rect() : engine::Rect();
    if (!hits.Holds(canvas, parentToWorld, parentRect, screenSpace)) {
        // Canvases destroyed since are forgotten on the way.
        std::erase_if(kept, [&](const auto& entry) {
            return entry.first != &canvas && !entry.second.canvas_;
        });
        CanvasHits& fresh = kept[&canvas];
        fresh.Build(canvas, rect, parentToWorld, parentRect, screenSpace);
        return fresh;
    }
    return hits;
}

void CanvasHits::Reset() {
    Kept().clear();
}

bool CanvasHits::Holds(const Canvas& canvas, const Matrix4x4& parentToWorld,
                       const engine::Rect& parentRect, bool screenSpace) const {
    return version_ == UiRegistry::version() && canvas_.Get() == &canvas &&
           screenSpace_ == screenSpace && SameMatrix(parentToWorld_, parentToWorld) &&
           SameRect(parentRect_, parentRect) && tree_.PlainPosesHold();
}

void CanvasHits::Build(const Canvas& canvas, const RectTransform& rect,
                       const Matrix4x4& parentToWorld, const engine::Rect& parentRect,
                       bool screenSpace) {
    canvas_ = const_cast<Canvas*>(&canvas);
    screenSpace_ = screenSpace;
    parentToWorld_ = parentToWorld;
    parentRect_ = parentRect;
    graphics_.clear();
    clips_.clear();
    tree_.Clear();
    CollectGraphics(&rect, &canvas, parentToWorld, parentRect, -1, graphics_, clips_, &tree_);
    for (std::size_t i = 0; i < graphics_.size(); ++i) {
        graphics_[i].graphic->SetDepth(static_cast<int>(i));
    }
    checked_.assign(tree_.nodes.size(), 0u);
    query_ = 0;
    BuildGrid();
    // Syncing rectangles on the walk may have counted as changes; they are in what was found.
    version_ = UiRegistry::version();
}

void CanvasHits::BuildGrid() {
    cols_ = rows_ = 0;
    cellStart_.clear();
    cellItems_.clear();
    unbounded_.clear();
    if (!screenSpace_) return;
    std::vector<Bounds> clipBounds;
    clipBounds.reserve(clips_.size());
    for (const Clip& c : clips_) {
        // Clips come after the clips that enclose them.
        const Bounds own = DrawnBounds(c.localToWorld, c.rect);
        clipBounds.push_back(
            c.parent < 0 ? own : Intersect(own, clipBounds[static_cast<std::size_t>(c.parent)]));
    }
    std::vector<Bounds> bounds(graphics_.size());
    std::vector<std::uint32_t> gridded;
    bool any = false;
    for (std::size_t i = 0; i < graphics_.size(); ++i) {
        const Placed& p = graphics_[i];
        if (!p.graphic->raycastTarget()) continue;
        const Bounds own = DrawnBounds(p.localToWorld, p.rect);
        const bool clipFinite = p.clip < 0 || Finite(clipBounds[static_cast<std::size_t>(p.clip)]);
        if (!Finite(own) || !clipFinite) {
            unbounded_.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        const Bounds b =
            p.clip < 0 ? own : Intersect(own, clipBounds[static_cast<std::size_t>(p.clip)]);
        // No point lies in an empty intersection: such a graphic can never be hit.
        if (b.xMin > b.xMax || b.yMin > b.yMax) continue;
        bounds[i] = b;
        gridded.push_back(static_cast<std::uint32_t>(i));
        if (!any) {
            area_ = b;
            any = true;
        } else {
            area_ = {Mathf::Min(area_.xMin, b.xMin), Mathf::Min(area_.yMin, b.yMin),
                     Mathf::Max(area_.xMax, b.xMax), Mathf::Max(area_.yMax, b.yMax)};
        }
    }
    if (!any) return;
    // About one target per cell when they spread evenly.
    const int side = std::clamp(
        static_cast<int>(std::ceil(std::sqrt(static_cast<double>(gridded.size())))), 1, 64);
    cols_ = rows_ = side;
    cellWidth_ = (area_.xMax - area_.xMin) / static_cast<float>(cols_);
    cellHeight_ = (area_.yMax - area_.yMin) / static_cast<float>(rows_);
    const std::size_t cells = static_cast<std::size_t>(cols_ * rows_);
    cellStart_.assign(cells + 1, 0u);
    auto span = [&](const Bounds& b, int& c0, int& c1, int& r0, int& r1) {
        c0 = CellOf(b.xMin, area_.xMin, cellWidth_, cols_);
        c1 = CellOf(b.xMax, area_.xMin, cellWidth_, cols_);
        r0 = CellOf(b.yMin, area_.yMin, cellHeight_, rows_);
        r1 = CellOf(b.yMax, area_.yMin, cellHeight_, rows_);
    };
    for (std::uint32_t i : gridded) {
        int c0, c1, r0, r1;
        span(bounds[i], c0, c1, r0, r1);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c)
                ++cellStart_[static_cast<std::size_t>(r * cols_ + c) + 1];
        }
    }
    for (std::size_t i = 0; i < cells; ++i) cellStart_[i + 1] += cellStart_[i];
    cellItems_.resize(cellStart_[cells]);
    std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (std::uint32_t i : gridded) {
        int c0, c1, r0, r1;
        span(bounds[i], c0, c1, r0, r1);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                cellItems_[fill[static_cast<std::size_t>(r * cols_ + c)]++] = i;
            }
        }
    }
}

bool CanvasHits::AllOrdersHold() const {
    for (const WalkedTree::Node& node : tree_.nodes) {
        if (!tree_.SameChildren(node)) return false;
    }
    return true;
}

bool CanvasHits::OrderHolds(std::size_t index) {
    for (int n = graphics_[index].node; n >= 0;) {
        const auto ni = static_cast<std::size_t>(n);
        if (checked_[ni] == query_) return true;  // this parent and those above it are checked
        checked_[ni] = query_;
        const WalkedTree::Node& node = tree_.nodes[ni];
        if (!tree_.SameChildren(node)) return false;
        n = node.parent;
    }
    return true;
}

}  // namespace engine::detail
