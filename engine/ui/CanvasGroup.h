#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Alpha, interactability and ray blocking for a whole subtree. Groups multiply down the
// hierarchy (alpha) and combine (interactable, blocksRaycasts) until a group that ignores its
// parents.
class CanvasGroup : public UIBehaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v);

    // The combined switches and alpha that apply to `go` from its groups (itself included).
    static bool AllowsInteraction(const GameObject* go);
    static bool AllowsRaycasts(const GameObject* go);
    static float CombinedAlpha(const GameObject* go);

    // Calls visit(group) for the enabled groups that apply to `go`, nearest first, up to the
    // first that ignores its parents; `visit` returns false to stop.
    template <class F>
    static void ForEachApplying(const GameObject* go, F&& visit);

    // A count of this group's changes: it moves whenever one of its values changes or it is
    // enabled or disabled. Whoever keeps a combined value notes the counts of the groups that
    // gave it; when they all stand (and the keeper's parents did not change) the value holds.
    // A group enabled on an active object also tells the graphics under it, which did not
    // count it before.
    std::uint32_t changes() const { return changes_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    void Change(T& field, T value);
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
    std::uint32_t changes_ = 0;
};

template <class F>
void CanvasGroup::ForEachApplying(const GameObject* go, F&& visit) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        const GameObject* at = t->gameObject();
        bool stop = false;
        // By index: no list is made for each parent.
        for (int i = 0, n = at->componentCount(); i < n; ++i) {
            auto* g = dynamic_cast<CanvasGroup*>(at->GetComponentAt(i));
            if (!g || !g->enabled()) continue;
            if (!visit(*g)) return;
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}

}  // namespace engine
