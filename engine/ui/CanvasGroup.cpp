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

// Writes a value; a change moves the groups' version.
template <class T>
void CanvasGroup::Change(T& field, T value) {
    if (field == value) return;
    field = value;
    ++version_;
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
