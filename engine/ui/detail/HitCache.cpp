#include "engine/ui/detail/HitCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiRegistry.h"

namespace engine::detail {

namespace {

using KeptCanvases = std::unordered_map<const Canvas*, CanvasHits>;

// What is kept for each use, by canvas.
std::array<KeptCanvases, 2>& Kept() {
    static std::array<KeptCanvases, 2> kept;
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

template <class W>
bool ByGraphic(const W& a, const W& b) {
    return std::less<const Graphic*>()(a.graphic, b.graphic);
}

Bounds Intersect(const Bounds& a, const Bounds& b) {
    return {Mathf::Max(a.xMin, b.xMin), Mathf::Max(a.yMin, b.yMin), Mathf::Min(a.xMax, b.xMax),
            Mathf::Min(a.yMax, b.yMax)};
}

}  // namespace

// A reader this far behind the moves is dropped instead of holding them all.
constexpr std::uint64_t kMaxLag = 4096;

CanvasHits& CanvasHits::Of(const Canvas& canvas, const RectTransform& rect, bool screenSpace,
                           Use use) {
    auto& all = Kept();
    KeptCanvases& kept = all[use == Use::Hits ? 0 : 1];
    CanvasHits* hits = &kept[&canvas];
    const Transform* parent = rect.parent();
    const auto* parentRt = RectTransform::Of(parent);
    const Matrix4x4 parentToWorld = parent ? parent->localToWorldMatrix() : Matrix4x4::Identity();
    const engine::Rect parentRect = parentRt ? parentRt->rect() : engine::Rect();
    if (hits->Holds(canvas, parentToWorld, parentRect, screenSpace) &&
        hits->Update(parentToWorld, parentRect)) {
        hits->version_ = UiRegistry::version();  // what changed since touched other canvases
    } else {
        // Canvases destroyed since are forgotten on the way.
        for (KeptCanvases& each : all) {
            std::erase_if(each, [&](const auto& entry) {
                return entry.first != &canvas && !entry.second.canvas_;
            });
        }
        hits = &kept[&canvas];
        hits->use_ = use;
        hits->Build(canvas, rect, parentToWorld, parentRect, screenSpace);
    }
    // The moves every kept canvas has taken in are dropped; one that lags far behind (nobody
    // queries it) is worked out afresh when it is queried again.
    const std::uint64_t end = UiRegistry::movesEnd();
    std::uint64_t oldest = end;
    for (KeptCanvases& each : all) {
        for (auto& [c, other] : each) {
            if (!other.canvas_) continue;
            if (end - other.movesSeen_ > kMaxLag) {
                other.Invalidate();
                continue;
            }
            oldest = std::min(oldest, other.movesSeen_);
        }
    }
    UiRegistry::DropMovesBefore(oldest);
    return *hits;
}

void CanvasHits::Reset() {
    for (KeptCanvases& each : Kept()) each.clear();
}

bool CanvasHits::Hittable(const Graphic& g) {
    return g.raycastTarget() || UiRegistry::ClippersOf(g.gameObject()) != nullptr;
}

bool CanvasHits::Holds(const Canvas& canvas, const Matrix4x4& parentToWorld,
                       const engine::Rect& parentRect, bool screenSpace) {
    if (canvas_.Get() != &canvas || screenSpace_ != screenSpace ||
        !SameMatrix(parentToWorld_, parentToWorld) || !SameRect(parentRect_, parentRect)) {
        return false;
    }
    return !UiRegistry::ChangedSince(version_, &canvas) || TogglesUndone(canvas);
}

bool CanvasHits::TogglesUndone(const Canvas& canvas) {
    if (!UiRegistry::OnlyTogglesSince(version_, &canvas, toggles_)) return false;
    if (!walkedSorted_) {
        std::sort(walked_.begin(), walked_.end(), ByGraphic<Walked>);
        walkedSorted_ = true;
    }
    for (const UiRegistry::Toggle& t : toggles_) {
        const auto at = std::lower_bound(walked_.begin(), walked_.end(), t.graphic,
                                         [](const Walked& w, const Graphic* g) {
                                             return std::less<const Graphic*>()(w.graphic, g);
                                         });
        const bool walked = at != walked_.end() && at->graphic == t.graphic && at->id == t.id;
        const bool enabled = UiRegistry::IsEnabled(t);
        // A graphic that catches no rays and clips nothing changes no hit by coming or going
        // (one enabled now is alive and may be asked; one off is never read). The draw pass
        // takes in one enabled where its walk passed over it.
        if (!walked) {
            if (!enabled || (grid_ && !Hittable(*t.graphic))) continue;
            if (use_ == Use::Drawing && TakeIn(*t.graphic)) continue;
            return false;
        }
        if (!enabled) {
            // The draw pass passes over it until it is back.
            if (use_ == Use::Drawing) {
                off_[at->index] = 1;
                continue;
            }
            if (grid_ && !at->hittable) continue;
            return false;
        }
        if (use_ == Use::Drawing) off_[at->index] = 0;
        // Enabled, so alive: it must stand under the parent the walk met it under (it may have
        // been moved while it was off, which tells nobody).
        const int n = graphics_[at->index].node;
        if (n < 0) return false;
        const WalkedTree::Node& node = tree_.nodes[static_cast<std::size_t>(n)];
        const Transform* t0 = t.graphic->transform();
        if (node.transform.Get() != t0) return false;
        if (node.parent >= 0 &&
            tree_.nodes[static_cast<std::size_t>(node.parent)].transform.Get() != t0->parent()) {
            return false;
        }
    }
    return true;
}

bool CanvasHits::TakeIn(const Graphic& g) {
    WalkedTree::Inserted in;
    if (!tree_.Insert(g.transform(), canvas_.Get(), graphics_, clips_, in)) return false;
    if (in.nodeCount == 0) return true;
    const auto at = static_cast<std::ptrdiff_t>(in.graphic);
    off_.insert(off_.begin() + at, in.graphicCount, 0);
    rayTargets_.insert(rayTargets_.begin() + at, in.graphicCount, 0);
    checked_.insert(checked_.begin() + static_cast<std::ptrdiff_t>(in.node), in.nodeCount, 0u);
    for (Walked& w : walked_) {
        if (w.index >= in.graphic) w.index += in.graphicCount;
    }
    // By address, as the toggles still to look at find them.
    for (std::size_t i = in.graphic; i < in.graphic + in.graphicCount; ++i) {
        Graphic* each = graphics_[i].graphic;
        rayTargets_[i] = each->raycastTarget() ? 1 : 0;
        const Walked w{each, each->GetInstanceID(), i, Hittable(*each)};
        walked_.insert(std::upper_bound(walked_.begin(), walked_.end(), w, ByGraphic<Walked>), w);
    }
    return true;
}

void CanvasHits::Build(const Canvas& canvas, const RectTransform& rect,
                       const Matrix4x4& parentToWorld, const engine::Rect& parentRect,
                       bool screenSpace) {
    canvas_ = const_cast<Canvas*>(&canvas);
    screenSpace_ = screenSpace;
    grid_ = screenSpace && use_ == Use::Hits;
    parentToWorld_ = parentToWorld;
    parentRect_ = parentRect;
    graphics_.clear();
    clips_.clear();
    tree_.Clear();
    CollectGraphics(&rect, &canvas, parentToWorld, parentRect, -1, graphics_, clips_, &tree_);
    tree_.Index();
    // The ids now, while every graphic walked is alive; sorted on the first look that needs it.
    walked_.clear();
    walked_.reserve(graphics_.size());
    off_.assign(graphics_.size(), 0);
    rayTargets_.assign(graphics_.size(), 0);
    for (std::size_t i = 0; i < graphics_.size(); ++i) {
        Graphic* g = graphics_[i].graphic;
        // The hit test's order; the draw pass draws in the order of its own list.
        if (use_ == Use::Hits) g->SetDepth(static_cast<int>(i));
        walked_.push_back({g, g->GetInstanceID(), i, Hittable(*g)});
        rayTargets_[i] = g->raycastTarget() ? 1 : 0;
    }
    // For hits, the subtrees that hold nothing the hit test depends on are left alone when
    // they move.
    bearsHits_.assign(grid_ ? tree_.nodes.size() : 0, false);
    if (grid_) {
        for (std::size_t n = 0; n < bearsHits_.size(); ++n)
            bearsHits_[n] = tree_.nodes[n].ownClip >= 0;
        for (std::size_t i = 0; i < graphics_.size(); ++i) {
            if (walked_[i].hittable && graphics_[i].node >= 0)
                bearsHits_[static_cast<std::size_t>(graphics_[i].node)] = true;
        }
        // Children come after their parents: from the last node up, each tells its parent.
        for (std::size_t n = bearsHits_.size(); n-- > 0;) {
            const int up = tree_.nodes[n].parent;
            if (bearsHits_[n] && up >= 0) bearsHits_[static_cast<std::size_t>(up)] = true;
        }
    }
    walkedSorted_ = false;
    checked_.assign(tree_.nodes.size(), 0u);
    query_ = 0;
    BuildGrid();
    // Syncing rectangles on the walk may have counted as changes; they are in what was found.
    version_ = UiRegistry::version();
    movesSeen_ = UiRegistry::movesEnd();
}

bool CanvasHits::Update(const Matrix4x4& parentToWorld, const engine::Rect& parentRect) {
    // Placing again may sync rectangles, which logs their moves: a few rounds take them in.
    for (int round = 0; round < 3; ++round) {
        dirty_.clear();
        bool gone = false;
        const std::uint64_t end = UiRegistry::movesEnd();
        // For hits, what moves where nothing can be hit changes no hit.
        auto bears = [&](int node) { return !grid_ || bearsHits_[static_cast<std::size_t>(node)]; };
        const bool kept = UiRegistry::ForEachMoveSince(movesSeen_, [&](UiRegistry::Move m) {
            int node = -1;
            if (!tree_.NodeOf(m, node)) {
                gone = gone || node < 0 || bears(node);
                return;
            }
            if (node >= 0 && bears(node)) dirty_.push_back(static_cast<std::size_t>(node));
        });
        if (!kept || gone) return false;
        movesSeen_ = end;
        if (round == 0 && !tree_.ForEachMovedPlainPose([&](std::size_t node) {
                if (bears(static_cast<int>(node))) dirty_.push_back(node);
            })) {
            return false;
        }
        if (dirty_.empty()) return true;
        std::sort(dirty_.begin(), dirty_.end());
        dirty_.erase(std::unique(dirty_.begin(), dirty_.end()), dirty_.end());
        // When most of the canvas moved, a new walk and grid cost no more; without a grid,
        // placing again costs less than a walk however much moved.
        std::size_t covered = 0;
        std::size_t placed = 0;
        for (std::size_t n : dirty_) {
            if (n < covered) continue;
            covered = tree_.nodes[n].end;
            placed += covered - n;
        }
        if (grid_ && placed * 2 > tree_.nodes.size()) return false;
        covered = 0;
        bool regrid = false;
        for (std::size_t n : dirty_) {
            if (n < covered) continue;
            const WalkedTree::Node& node = tree_.nodes[n];
            covered = node.end;
            if (!tree_.Replace(n, parentToWorld, parentRect, graphics_, clips_)) return false;
            if (!grid_ || regrid) continue;
            // Clips come after the clips that enclose them.
            for (std::size_t c = node.clipsBegin; c < node.clipsEnd; ++c) {
                const Clip& clip = clips_[c];
                clipBounds_[c] =
                    clip.parent < 0 ? clip.bounds
                                    : Intersect(clip.bounds,
                                                clipBounds_[static_cast<std::size_t>(clip.parent)]);
            }
            for (std::size_t g = node.graphicsBegin; g < node.graphicsEnd; ++g) {
                Bounds b{};
                Span span;
                span.kind = BoundsOf(g, b);
                if (span.kind == Span::Kind::Cells) {
                    // Outside the grid's area a cell would not hold it: a new grid.
                    if (cols_ == 0 || b.xMin < area_.xMin || b.yMin < area_.yMin ||
                        b.xMax > area_.xMax || b.yMax > area_.yMax) {
                        regrid = true;
                        break;
                    }
                    span = SpanOf(b);
                }
                if (span == spans_[g]) continue;
                const auto index = static_cast<std::uint32_t>(g);
                Remove(index, spans_[g]);
                Insert(index, span);
                spans_[g] = span;
            }
        }
        if (regrid) BuildGrid();
    }
    return false;
}

CanvasHits::Span::Kind CanvasHits::BoundsOf(std::size_t i, Bounds& out) const {
    const Placed& p = graphics_[i];
    // As walked (a graphic that stopped catching rays since has it worked out again); a graphic
    // the hit test passes over may be gone.
    if (!rayTargets_[i]) return Span::Kind::None;
    const Bounds& own = p.bounds;
    const bool clipFinite = p.clip < 0 || Finite(clipBounds_[static_cast<std::size_t>(p.clip)]);
    if (!Finite(own) || !clipFinite) return Span::Kind::Unbounded;
    out = p.clip < 0 ? own : Intersect(own, clipBounds_[static_cast<std::size_t>(p.clip)]);
    // No point lies in an empty intersection: such a graphic can never be hit.
    if (out.xMin > out.xMax || out.yMin > out.yMax) return Span::Kind::None;
    return Span::Kind::Cells;
}

CanvasHits::Span CanvasHits::SpanOf(const Bounds& b) const {
    Span s;
    s.kind = Span::Kind::Cells;
    s.c0 = CellOf(b.xMin, area_.xMin, cellWidth_, cols_);
    s.c1 = CellOf(b.xMax, area_.xMin, cellWidth_, cols_);
    s.r0 = CellOf(b.yMin, area_.yMin, cellHeight_, rows_);
    s.r1 = CellOf(b.yMax, area_.yMin, cellHeight_, rows_);
    return s;
}

namespace {

void InsertSorted(std::vector<std::uint32_t>& list, std::uint32_t i) {
    const auto at = std::lower_bound(list.begin(), list.end(), i);
    if (at == list.end() || *at != i) list.insert(at, i);
}

void RemoveSorted(std::vector<std::uint32_t>& list, std::uint32_t i) {
    const auto at = std::lower_bound(list.begin(), list.end(), i);
    if (at != list.end() && *at == i) list.erase(at);
}

}  // namespace

void CanvasHits::Insert(std::uint32_t i, const Span& span) {
    if (span.kind == Span::Kind::Unbounded) InsertSorted(unbounded_, i);
    if (span.kind != Span::Kind::Cells) return;
    for (int r = span.r0; r <= span.r1; ++r) {
        for (int c = span.c0; c <= span.c1; ++c)
            InsertSorted(cells_[static_cast<std::size_t>(r * cols_ + c)], i);
    }
}

void CanvasHits::Remove(std::uint32_t i, const Span& span) {
    if (span.kind == Span::Kind::Unbounded) RemoveSorted(unbounded_, i);
    if (span.kind != Span::Kind::Cells) return;
    for (int r = span.r0; r <= span.r1; ++r) {
        for (int c = span.c0; c <= span.c1; ++c)
            RemoveSorted(cells_[static_cast<std::size_t>(r * cols_ + c)], i);
    }
}

void CanvasHits::BuildGrid() {
    cols_ = rows_ = 0;
    for (auto& cell : cells_) cell.clear();
    unbounded_.clear();
    spans_.assign(graphics_.size(), Span{});
    clipBounds_.clear();
    if (!grid_) return;
    clipBounds_.reserve(clips_.size());
    for (const Clip& c : clips_) {
        // Clips come after the clips that enclose them.
        clipBounds_.push_back(
            c.parent < 0 ? c.bounds
                         : Intersect(c.bounds, clipBounds_[static_cast<std::size_t>(c.parent)]));
    }
    std::vector<Bounds> bounds(graphics_.size());
    std::vector<std::uint32_t> gridded;
    bool any = false;
    for (std::size_t i = 0; i < graphics_.size(); ++i) {
        Bounds b{};
        const Span::Kind kind = BoundsOf(i, b);
        if (kind == Span::Kind::Unbounded) {
            unbounded_.push_back(static_cast<std::uint32_t>(i));
            spans_[i].kind = kind;
        }
        if (kind != Span::Kind::Cells) continue;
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
    cells_.resize(static_cast<std::size_t>(cols_ * rows_));
    // In draw order, so that each cell's list is sorted as it fills.
    for (std::uint32_t i : gridded) {
        const Span span = SpanOf(bounds[i]);
        spans_[i] = span;
        for (int r = span.r0; r <= span.r1; ++r) {
            for (int c = span.c0; c <= span.c1; ++c)
                cells_[static_cast<std::size_t>(r * cols_ + c)].push_back(i);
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
