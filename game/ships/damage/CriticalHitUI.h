/*
 * Shows and hides a list of banner objects and restarts their animation on demand. Awake hides
 * them and fetches the animator that PlayAnim uses; without an animator PlayAnim still shows the
 * objects but animates nothing. This class hides them again only through SetActive(false).
 */
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/core/DynamicSingleton.h"

// The critical-hit banner: hidden when created; PlayAnim shows its objects and plays the
// animator state "CriticalHitAnim" from its start.
class CriticalHitUI : public DynamicSingleton<CriticalHitUI> {
public:
    std::vector<engine::Ref<engine::GameObject>> Objects;

    void SetActive(bool value) {
        for (auto& obj : Objects) {
            if (obj) obj->SetActive(value);
        }
    }
    void PlayAnim() {
        SetActive(true);
        if (_animator) _animator->Play("CriticalHitAnim", 0, 0.0f);
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    // _animator is left out because Awake takes it from the component's own object.
    void RemapReferences(const engine::CloneMap& map) override {
        for (auto& obj : Objects) obj = map.Remap(obj);
    }

protected:
    void Awake() override {
        DynamicSingleton<CriticalHitUI>::Awake();
        SetActive(false);
        _animator = engine::Ref<engine::Animator>(gameObject()->GetComponent<engine::Animator>());
    }

private:
    engine::Ref<engine::Animator> _animator;
};
