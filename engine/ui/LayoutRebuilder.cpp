#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/detail/LayoutComponents.h"

namespace engine {

namespace {

struct State {
    std::vector<Ref<RectTransform>> marked;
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
            CalculateInput(dynamic_cast<RectTransform*>(child), axis);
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
        Control(dynamic_cast<RectTransform*>(child), axis);
    }
}

bool HasLiveLayoutGroup(const Transform* t) {
    const auto* rt = dynamic_cast<const RectTransform*>(t);
    return rt && rt->gameObject()->activeInHierarchy() &&
           detail::LayoutPass::Of(*rt).HasLiveGroup();
}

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
    RectTransform* root = rect;
    for (Transform* p = rect->parent(); p && HasLiveLayoutGroup(p); p = p->parent()) {
        root = static_cast<RectTransform*>(p);
    }
    for (const auto& m : s.marked) {
        if (m.Get() == root) return;
    }
    s.marked.emplace_back(root);
}

void LayoutRebuilder::RunMarkedRebuilds() {
    State& s = S();
    detail::LayoutPass pass;
    std::vector<Ref<RectTransform>> marked;
    marked.swap(s.marked);
    // Parents before their children, so a parent's sizes are final when a child lays out.
    auto depth = [](const RectTransform* r) {
        int d = 0;
        for (const Transform* t = r; t; t = t->parent()) ++d;
        return d;
    };
    std::erase_if(marked, [](const Ref<RectTransform>& r) { return !r; });
    std::stable_sort(marked.begin(), marked.end(),
                     [&](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
                         return depth(a.Get()) < depth(b.Get());
                     });
    for (const auto& r : marked) {
        if (RectTransform* rect = r.Get()) ForceRebuildLayoutImmediate(rect);
    }
}

bool LayoutRebuilder::HasMarkedRebuilds() {
    return !S().marked.empty();
}

void LayoutRebuilder::Reset() {
    S() = State{};
}

}  // namespace engine
