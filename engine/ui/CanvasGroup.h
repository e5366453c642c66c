#pragma once

#include <cstdint>

#include "engine/ui/UIBehaviour.h"

namespace engine {

// Alpha, interactability and ray blocking for a whole subtree. Groups multiply down the
// hierarchy (alpha) and combine (interactable, blocksRaycasts) until a group that ignores its
// parents.
class CanvasGroup : public UIBehaviour {
public:
    CanvasGroup() { ++version_; }
    CanvasGroup(const CanvasGroup& other) : UIBehaviour(other) { ++version_; }
    ~CanvasGroup() override { ++version_; }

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

    // A count that moves whenever a group's values change or a group on an active object is
    // enabled or disabled. With the transforms' hierarchy version it tells a drawn graphic
    // (whose parents are all active) when its combined alpha may have changed.
    static std::uint64_t version() { return version_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    static void Change(T& field, T value);
    static inline std::uint64_t version_ = 1;
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
