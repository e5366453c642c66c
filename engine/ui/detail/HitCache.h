#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/detail/CollectGraphics.h"
#include "engine/ui/detail/UiRegistry.h"

namespace engine {

class Canvas;
class RectTransform;

namespace detail {

// What the hit test keeps of one sorting canvas between queries: its graphics in draw order
// with their placements, and for screen-space canvases a grid of screen cells, each listing
// the ray targets whose drawn bounds (cut to their clipping areas' bounds) overlap it. A query
// then tests only the few graphics of the pointer's cell instead of walking the canvas.
//
// It is worked out again when the interface's change count moved (UiRegistry::version) or
// the canvas's parent moved or resized; graphics merely switched off and on again since (a
// panel hidden and shown within a frame) leave it standing. Rectangles that moved (UiRegistry's
// moves) and plain transforms whose pose changed have only their subtrees placed again, and the
// graphics there leave the cells they were in for the ones they now overlap; when most of the
// canvas moved it is all worked out again. Reordered children tell nothing, so a query checks, for
// each graphic it hits, that the children of its parents stand as they did; a reorder elsewhere
// cannot change what a point hits.
//
// The draw pass keeps placements of its own (Use::Drawing): it needs every graphic, while the
// hit test needs only what can be hit. What the hit test keeps stands while graphics that
// catch no rays and clip nothing (a number floating over a hit) come, go and move; the draw
// pass's placements follow them: a graphic enabled where the walk passed over it (a pooled
// number shown again) has the part of the tree the walk did not meet walked on its own and put
// in where a walk from the top would have met it.
class CanvasHits {
public:
    enum class Use : std::uint8_t { Hits, Drawing };

    // The kept placements of `canvas` (drawn on its own, placed by `rect`), worked out again
    // first when they no longer hold for `use`.
    static CanvasHits& Of(const Canvas& canvas, const RectTransform& rect, bool screenSpace,
                          Use use = Use::Hits);
    static void Reset();

    const std::vector<Placed>& graphics() const { return graphics_; }
    // For drawing: the graphic at `index` was switched off since it was placed (it may be gone;
    // it is placed again when it is back).
    bool Off(std::size_t index) const { return off_[index] != 0; }
    const std::vector<Clip>& clips() const { return clips_; }

    // Calls visit(index into graphics()) for the ray targets that may hold the screen point,
    // topmost first (screen-space canvases only).
    template <class F>
    void ForEachCandidate(Vector2 p, F&& visit) const {
        const std::uint32_t* cell = nullptr;
        const std::uint32_t* cellEnd = nullptr;
        if (cols_ > 0 && area_.Contains(p)) {
            const int c = CellOf(p.x, area_.xMin, cellWidth_, cols_);
            const int r = CellOf(p.y, area_.yMin, cellHeight_, rows_);
            const std::vector<std::uint32_t>& items =
                cells_[static_cast<std::size_t>(r * cols_ + c)];
            cell = items.data();
            cellEnd = items.data() + items.size();
        }
        // Merge the cell's list with the unbounded one, both in draw order, from the top.
        auto u = unbounded_.rbegin();
        while (cellEnd != cell || u != unbounded_.rend()) {
            std::uint32_t next;
            if (cellEnd == cell) {
                next = *u++;
            } else if (u == unbounded_.rend() || *(cellEnd - 1) > *u) {
                next = *--cellEnd;
            } else {
                next = *u++;
            }
            visit(static_cast<std::size_t>(next));
        }
    }

    // Starts a query: OrderHolds checks each parent once per query.
    void BeginQuery() {
        if (++query_ == 0) {
            std::fill(checked_.begin(), checked_.end(), 0u);
            query_ = 1;
        }
    }
    // The parents of the graphic at `index` have the children they had when it was worked out.
    bool OrderHolds(std::size_t index);
    // Every object walked has the children it had, in the same order (the draw order holds).
    bool AllOrdersHold() const;
    // Drops what is kept, so that the next Of works it out again.
    void Invalidate() { version_ = ~std::uint64_t{0}; }

private:
    // Where a graphic stands in the grid: in no cell (not a ray target, or nothing of it can
    // be hit), in the cells c0..c1 x r0..r1, or in the list of those without finite bounds.
    struct Span {
        enum class Kind : std::uint8_t { None, Cells, Unbounded };
        Kind kind = Kind::None;
        int c0 = 0, c1 = -1, r0 = 0, r1 = -1;
        bool operator==(const Span&) const = default;
    };
    static int CellOf(float v, float origin, float size, int count) {
        if (!(size > 0.0f)) return 0;
        const int i = static_cast<int>((v - origin) / size);
        return i < 0 ? 0 : (i >= count ? count - 1 : i);
    }
    bool Holds(const Canvas& canvas, const Matrix4x4& parentToWorld, const engine::Rect& parentRect,
               bool screenSpace);
    // Whether what the hit test keeps depends on the enabled graphic `g`: it catches rays, or
    // its object clips (a mask clips to its graphic).
    static bool Hittable(const Graphic& g);
    // Every graphic enabled or disabled since (the only changes since) is enabled again where
    // the walk met it, or off and not in the walk; for drawing, one enabled where the walk
    // passed over it is taken in (TakeIn).
    bool TogglesUndone(const Canvas& canvas);
    // For drawing: walks what the walk passed over above the enabled graphic `g` and puts it
    // in (WalkedTree::Insert); false when only a new walk will do.
    bool TakeIn(const Graphic& g);
    void Build(const Canvas& canvas, const RectTransform& rect, const Matrix4x4& parentToWorld,
               const engine::Rect& parentRect, bool screenSpace);
    void BuildGrid();
    // Places again only what moved since the last look; false when everything must be worked
    // out again.
    bool Update(const Matrix4x4& parentToWorld, const engine::Rect& parentRect);
    // The clipped screen bounds of graphic `i` (clip bounds worked out), and whether it goes in
    // the grid, the unbounded list or nowhere.
    Span::Kind BoundsOf(std::size_t i, Bounds& out) const;
    Span SpanOf(const Bounds& b) const;
    void Insert(std::uint32_t i, const Span& span);
    void Remove(std::uint32_t i, const Span& span);

    Ref<Canvas> canvas_;
    std::uint64_t version_ = ~std::uint64_t{0};
    Use use_ = Use::Hits;
    bool screenSpace_ = false;
    // The hit test's grid is kept (a screen canvas's placements for hits).
    bool grid_ = false;
    Matrix4x4 parentToWorld_;
    engine::Rect parentRect_;
    std::vector<Placed> graphics_;
    // The graphics walked by address, with their ids and places in graphics_.
    struct Walked {
        const Graphic* graphic;
        int id;
        std::size_t index;
        bool hittable;  // Hittable when walked (what it is made of changes the version)
    };
    std::vector<Walked> walked_;
    bool walkedSorted_ = false;
    std::vector<UiRegistry::Toggle> toggles_;
    std::vector<Clip> clips_;
    WalkedTree tree_;
    Bounds area_{};
    int cols_ = 0;
    int rows_ = 0;
    float cellWidth_ = 0.0f;
    float cellHeight_ = 0.0f;
    // Each cell's ray targets in draw order.
    std::vector<std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> unbounded_;
    std::vector<Span> spans_;  // by graphic
    // For hits, by node: its subtree holds a graphic the hit test depends on, or a clip.
    std::vector<bool> bearsHits_;
    // By graphic: switched off since (for drawing), and a ray target when walked.
    std::vector<std::uint8_t> off_;
    std::vector<std::uint8_t> rayTargets_;
    std::vector<Bounds> clipBounds_;  // by clip, cut to the clips that enclose it
    // Moves before this one are in what is kept.
    std::uint64_t movesSeen_ = 0;
    std::vector<std::size_t> dirty_;
    // Nodes already checked by the current query (OrderHolds), by query number.
    std::vector<std::uint32_t> checked_;
    std::uint32_t query_ = 0;
};

}  // namespace detail
}  // namespace engine
