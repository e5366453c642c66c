#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Quorvale::UI {
class UIButton;
}
class SkillUpgradeItem;

namespace Tindrel::Networking {

// A row of the lobby's skill pages: a skill of the player (or none: an empty slot) with its
// icon, name and multiplier text, a selection marker, and a click that tells OnClicked. The
// icon shows the skill's picture at its tier, or EmptySprite for an empty slot (from the start,
// before any skill is known). With LockWhenUnowned a row without a skill is dimmed to 0.3 and
// ignores clicks.
class NetworkSkillListItem : public engine::Behaviour {
public:
    engine::Ref<Quorvale::UI::UIButton> button;
    engine::Ref<engine::GameObject> Selected;
    engine::Ref<engine::Text> Label;
    engine::Ref<engine::Image> SkillIcon;
    std::shared_ptr<engine::Sprite> EmptySprite;
    bool LockWhenUnowned = false;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    std::function<void(std::shared_ptr<SkillUpgradeItem>)> OnClicked;
    std::shared_ptr<SkillUpgradeItem> item;
    bool unlocked = false;

    void SetData(std::shared_ptr<SkillUpgradeItem> skill);
    void RefreshUI();
    void OnClick();
    void ToggleActiveSkill() {
        if (OnClicked) OnClicked(item);
    }
    void Register(std::function<void(std::shared_ptr<SkillUpgradeItem>)> callback) {
        OnClicked = std::move(callback);
    }
    void ToggleSelected(bool state);
    bool CheckEquipped(const SkillUpgradeItem& skill) const;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
};

}  // namespace Tindrel::Networking
