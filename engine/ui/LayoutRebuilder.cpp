#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/detail/LayoutComponents.h"

namespace engine {

namespace {

struct Marked {
    Ref<RectTransform> rect;
    // The group that laid it out when it was marked: rebuilt in its place should it be gone.
    Ref<RectTransform> parent;
};

struct State {
    std::vector<Marked> marked;
    bool rebuilding = false;
};

State& S() {
    static State s;
    return s;
}

void CalculateInput(RectTransform* rect, int axis) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    const detail::LayoutComponents& lc = detail::LayoutPass::Of(*rect);
    if (!lc.HasLiveElement()) return;
    // Children first, but only below a layout group: deeper controllers rebuild on their own.
    if (lc.HasLiveGroup()) {
        for (Transform* child : std::vector<Transform*>(rect->children())) {
            CalculateInput(RectTransform::Of(child), axis);
        }
    }
    for (const auto& e : lc.elements) {
        if (!e.Live()) continue;
        if (axis == 0) {
            e.item->CalculateLayoutInputHorizontal();
        } else {
            e.item->CalculateLayoutInputVertical();
        }
    }
}

void Control(RectTransform* rect, int axis) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    const detail::LayoutComponents& lc = detail::LayoutPass::Of(*rect);
    if (!lc.HasLiveController()) return;
    // Self controllers (size fitters) first, then groups (the list's order), then the children.
    for (const auto& c : lc.controllers) {
        if (!c.Live()) continue;
        axis == 0 ? c.item->SetLayoutHorizontal() : c.item->SetLayoutVertical();
    }
    for (Transform* child : std::vector<Transform*>(rect->children())) {
        Control(RectTransform::Of(child), axis);
    }
}

bool HasLiveLayoutGroup(const Transform* t) {
    const auto* rt = RectTransform::Of(t);
    return rt && rt->gameObject()->activeInHierarchy() &&
           detail::LayoutPass::Of(*rt).HasLiveGroup();
}

// The parent that lays `rect` out: a live layout group, else nullptr.
RectTransform* LayingParent(const RectTransform* rect) {
    Transform* p = rect->parent();
    return HasLiveLayoutGroup(p) ? static_cast<RectTransform*>(p) : nullptr;
}

struct Sizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
    bool operator==(const Sizes&) const = default;
};

Sizes SizesOf(const RectTransform* rect, int axis) {
    Sizes s;
    LayoutUtility::GetSizes(rect, axis, s.min, s.preferred, s.flexible);
    return s;
}

// A marked rebuild that re-lays only what the marked changes reach. For each axis: the
// inputs of each marked rectangle are worked out again, then those of its laying parents
// upwards for as long as the sizes they report change; the highest parent reached lays its
// children out again, descending only into children on the way to a marked rectangle and
// children whose size it changed. Everything else would come out as it stands, so the result
// is that of full rebuilds of the marked layouts.
class PartialRebuild {
public:
    explicit PartialRebuild(std::vector<RectTransform*> seeds) : seeds_(std::move(seeds)) {}

    void Run() {
        for (int axis = 0; axis < 2; ++axis) {
            // Widths changed by the horizontal pass may change heights (wrapped text).
            if (axis == 1) {
                for (RectTransform* r : resized_) seeds_.push_back(r);
            }
            MarkPaths();
            std::vector<RectTransform*> tops;
            for (RectTransform* seed : seeds_) tops.push_back(Inputs(seed, axis));
            for (RectTransform* top : Outermost(tops)) Lay(top, axis);
        }
    }

private:
    void MarkPaths() {
        onPath_.clear();
        for (RectTransform* seed : seeds_) {
            for (RectTransform* r = seed; r && onPath_.insert(r).second; r = LayingParent(r)) {
            }
        }
    }

    // Works the inputs out again from `seed` up; returns the rectangle to lay out from.
    static RectTransform* Inputs(RectTransform* seed, int axis) {
        CalculateInput(seed, axis);
        RectTransform* top = seed;
        for (RectTransform* p = LayingParent(seed); p; p = LayingParent(p)) {
            top = p;  // a child's sizes changed: it lays its children out again
            const Sizes before = SizesOf(p, axis);
            for (const auto& e : detail::LayoutPass::Of(*p).elements) {
                if (!e.Live()) continue;
                if (axis == 0) {
                    e.item->CalculateLayoutInputHorizontal();
                } else {
                    e.item->CalculateLayoutInputVertical();
                }
            }
            if (SizesOf(p, axis) == before) break;
        }
        return top;
    }

    // Whether laying `o` out reaches `t`: `o` lays out a chain of layout groups down to it. A
    // rectangle merely inside `o`, with no group between, is laid out on its own.
    static bool LaidOutBy(const RectTransform* t, const RectTransform* o) {
        for (const RectTransform* p = LayingParent(t); p; p = LayingParent(p)) {
            if (p == o) return true;
        }
        return false;
    }

    // The tops that no other top lays out, parents first.
    static std::vector<RectTransform*> Outermost(const std::vector<RectTransform*>& tops) {
        std::vector<RectTransform*> out;
        for (RectTransform* t : tops) {
            bool enclosed = false;
            for (RectTransform* o : tops) {
                if (o != t && LaidOutBy(t, o)) enclosed = true;
            }
            if (!enclosed && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
        }
        // An outer rectangle first: laying it out may resize what lies inside it.
        const auto depth = [](const Transform* t) {
            int d = 0;
            for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
            return d;
        };
        std::stable_sort(
            out.begin(), out.end(),
            [&](const RectTransform* a, const RectTransform* b) { return depth(a) < depth(b); });
        return out;
    }

    void Lay(RectTransform* rect, int axis) {
        if (!rect || !rect->gameObject()->activeInHierarchy()) return;
        const detail::LayoutComponents& lc = detail::LayoutPass::Of(*rect);
        if (!lc.HasLiveController()) return;
        const std::vector<Transform*> children = rect->children();
        std::vector<Vector2> before;
        before.reserve(children.size());
        for (Transform* child : children) {
            const auto* rt = RectTransform::Of(child);
            before.push_back(rt ? rt->rect().size() : Vector2{});
        }
        const Vector2 ownBefore = rect->rect().size();
        for (const auto& c : lc.controllers) {
            if (!c.Live()) continue;
            axis == 0 ? c.item->SetLayoutHorizontal() : c.item->SetLayoutVertical();
        }
        if (axis == 0 && !SameSize(rect->rect().size(), ownBefore)) resized_.push_back(rect);
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto* rt = RectTransform::Of(children[i]);
            if (!rt) continue;
            const bool resized = !SameSize(rt->rect().size(), before[i]);
            if (resized && axis == 0) resized_.push_back(rt);
            if (resized || onPath_.contains(rt)) Lay(rt, axis);
        }
    }

    static bool SameSize(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

    std::vector<RectTransform*> seeds_;
    std::vector<RectTransform*> resized_;
    std::unordered_set<const RectTransform*> onPath_;
};

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) return;
    State& s = S();
    const bool outer = !s.rebuilding;
    s.rebuilding = true;
    detail::LayoutPass pass;
    CalculateInput(layoutRoot, 0);
    Control(layoutRoot, 0);
    CalculateInput(layoutRoot, 1);
    Control(layoutRoot, 1);
    if (outer) s.rebuilding = false;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->gameObject()) return;
    State& s = S();
    // Changes made by a rebuild in progress belong to it.
    if (s.rebuilding) return;
    for (const auto& m : s.marked) {
        if (m.rect.Get() == rect) return;
    }
    s.marked.push_back({rect, LayingParent(rect)});
}

void LayoutRebuilder::RunMarkedRebuilds() {
    State& s = S();
    detail::LayoutPass pass;
    std::vector<Marked> marked;
    marked.swap(s.marked);
    std::vector<RectTransform*> seeds;
    for (const Marked& m : marked) {
        RectTransform* rect = m.rect ? m.rect.Get() : m.parent.Get();
        // Nothing lays out a rectangle with no controller of its own and no laying parent (a
        // graphic switched on or off outside any layout): its rebuild would do nothing.
        if (rect && !LayingParent(rect) && !detail::LayoutPass::Of(*rect).HasLiveController())
            continue;
        if (rect && std::find(seeds.begin(), seeds.end(), rect) == seeds.end()) {
            seeds.push_back(rect);
        }
    }
    if (seeds.empty()) return;
    const bool outer = !s.rebuilding;
    s.rebuilding = true;
    PartialRebuild(std::move(seeds)).Run();
    if (outer) s.rebuilding = false;
}

bool LayoutRebuilder::HasMarkedRebuilds() {
    return !S().marked.empty();
}

void LayoutRebuilder::Reset() {
    S() = State{};
}

}  // namespace engine
