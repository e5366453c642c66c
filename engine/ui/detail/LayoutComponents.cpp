/*
 * Keeps each rectangle's components cast to their layout interfaces, refreshed on demand.
 * LayoutPass::Of compares the list held by the rectangle with the object's current components and
 * gathers again on a mismatch. While a pass is open, the outdated list moves into a shared retired
 * store instead of being refilled, and closing the last nested pass frees that store.
 */
#include "engine/ui/detail/LayoutComponents.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::detail {

namespace {

struct PassState {
    int depth = 0;
    // Lists replaced while a pass was open; a caller may still be walking one of them.
    std::vector<std::unique_ptr<LayoutComponents>> retired;
};

PassState& P() {
    static PassState s;
    return s;
}

}  // namespace

bool LayoutComponents::Matches(const GameObject* go) const {
    const int count = go ? go->componentCount() : 0;
    // Without gathered_, a new list would match an object with no components (0 == 0) and never be
    // marked as filled.
    if (!gathered_ || static_cast<std::size_t>(count) != componentIds_.size()) return false;
    for (int i = 0; i < count; ++i) {
        if (go->GetComponentAt(i)->GetInstanceID() != componentIds_[static_cast<std::size_t>(i)]) {
            return false;
        }
    }
    return true;
}

void LayoutComponents::Gather(const RectTransform& rect) {
    elements.clear();
    controllers.clear();
    groups.clear();
    ignorers.clear();
    uiBehaviours.clear();
    componentIds_.clear();
    gathered_ = true;
    const GameObject* go = rect.gameObject();
    const int count = go ? go->componentCount() : 0;
    std::size_t selfControllers = 0;
    for (int i = 0; i < count; ++i) {
        Component* c = go->GetComponentAt(i);
        componentIds_.push_back(c->GetInstanceID());
        const auto* b = dynamic_cast<const Behaviour*>(c);
        if (auto* e = dynamic_cast<ILayoutElement*>(c)) elements.push_back({e, b});
        if (auto* ctl = dynamic_cast<ILayoutController*>(c)) {
            if (dynamic_cast<ILayoutSelfController*>(ctl)) {
                // Inserting at the running count keeps component order within both parts: group A,
                // fitter F, group B, fitter G become F, G, A, B.
                controllers.insert(
                    controllers.begin() + static_cast<std::ptrdiff_t>(selfControllers++), {ctl, b});
            } else {
                controllers.push_back({ctl, b});
            }
            if (auto* g = dynamic_cast<ILayoutGroup*>(ctl)) groups.push_back({g, b});
        }
        if (auto* ig = dynamic_cast<ILayoutIgnorer*>(c)) ignorers.push_back({ig, b});
        if (auto* ui = dynamic_cast<UIBehaviour*>(c)) uiBehaviours.push_back(ui);
    }
}

LayoutPass::LayoutPass() {
    ++P().depth;
}

LayoutPass::~LayoutPass() {
    PassState& s = P();
    // An inner pass closing (depth 2 to 1) frees nothing, since the outer one may still be walking
    // a retired list.
    if (--s.depth == 0) s.retired.clear();
}

const LayoutComponents& LayoutPass::Of(const RectTransform& rect) {
    auto& slot = rect.layoutComponents_;
    if (!slot) slot = std::make_unique<LayoutComponents>();
    const GameObject* go = rect.gameObject();
    if (slot->Matches(go)) return *slot;
    PassState& s = P();
    if (s.depth > 0 && slot->gathered_) {
        // Moving the pointer leaves the list at its address, so references handed out earlier stay
        // valid; Gather on it would clear the vectors under a caller's loop.
        s.retired.push_back(std::move(slot));
        slot = std::make_unique<LayoutComponents>();
    }
    slot->Gather(rect);
    return *slot;
}

}  // namespace engine::detail
