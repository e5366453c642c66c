#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Walks the groups from `go` up until one ignores its parents; `visit` returns false to stop.
template <class F>
void ForEachGroup(const GameObject* go, F&& visit) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(*g)) return;
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float a) {
    a = Mathf::Clamp01(a);
    if (a == alpha_) return;
    alpha_ = a;
    ++version_;
}

void CanvasGroup::SetInteractable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    ++version_;
}

void CanvasGroup::SetBlocksRaycasts(bool v) {
    if (v == blocksRaycasts_) return;
    blocksRaycasts_ = v;
    ++version_;
}

void CanvasGroup::SetIgnoreParentGroups(bool v) {
    if (v == ignoreParentGroups_) return;
    ignoreParentGroups_ = v;
    ++version_;
}

void CanvasGroup::OnEnable() {
    UIBehaviour::OnEnable();
    ++version_;
}

void CanvasGroup::OnDisable() {
    UIBehaviour::OnDisable();
    ++version_;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool allowed = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        if (!g.interactable()) allowed = false;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool allowed = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts()) allowed = false;
        return allowed;
    });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const GameObject* go) {
    float alpha = 1.0f;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

}  // namespace engine
