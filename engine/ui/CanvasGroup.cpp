/*
 * Holds the alpha and input settings a group applies to the objects under it, and answers static
 * queries that combine the groups ForEachApplying visits for an object. Setters go through Change,
 * which counts real changes; enabling and disabling move the same count.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/detail/UiRegistry.h"

namespace engine {

namespace {

// The enabled graphics at `t` and under it, on active objects, hear that a group above them
// came in.
void TellGraphicsUnder(const Transform* t) {
    const GameObject* go = t->gameObject();
    // An inactive object ends the walk, so nothing below it is told either.
    if (!go->activeInHierarchy()) return;
    if (const auto* graphics = detail::UiRegistry::GraphicsOf(go)) {
        for (Graphic* g : *graphics) g->OnCanvasGroupChanged();
    }
    for (const Transform* child : t->children()) TellGraphicsUnder(child);
}

}  // namespace

// Writes a value; a change moves the group's count.
template <class T>
void CanvasGroup::Change(T& field, T value) {
    // Rewriting the same value leaves the count alone: SetAlpha(1.5) on a group at 1 clamps to 1
    // and changes nothing.
    if (field == value) return;
    field = value;
    ++changes_;
}

void CanvasGroup::SetAlpha(float a) {
    Change(alpha_, Mathf::Clamp01(a));
}

void CanvasGroup::SetInteractable(bool v) {
    Change(interactable_, v);
}

void CanvasGroup::SetBlocksRaycasts(bool v) {
    Change(blocksRaycasts_, v);
}

void CanvasGroup::SetIgnoreParentGroups(bool v) {
    Change(ignoreParentGroups_, v);
}

void CanvasGroup::OnEnable() {
    UIBehaviour::OnEnable();
    ++changes_;
    if (gameObject()) TellGraphicsUnder(transform());
}

void CanvasGroup::OnDisable() {
    UIBehaviour::OnDisable();
    ++changes_;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool allowed = true;
    // One refusing group is enough; with no groups the answer stays true.
    ForEachApplying(go, [&](const CanvasGroup& g) {
        if (!g.interactable()) allowed = false;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool allowed = true;
    ForEachApplying(go, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts()) allowed = false;
        return allowed;
    });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const GameObject* go) {
    float alpha = 1.0f;
    ForEachApplying(go, [&](const CanvasGroup& g) {
        // Alphas multiply, so two groups at 0.5 give 0.25, and no groups give 1.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

}  // namespace engine
