#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/SpriteAsset.h"

// One reward row of the encounter dialog and the legendary end screens: a title, an icon and
// an amount. A missing element is left alone.
class EngageCombatLootUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Amount;

    void SetTitle(const std::string& text) {
        if (Title) Title->SetText(text);
    }
    void SetIcon(const std::shared_ptr<SpriteAsset>& sprite) {
        if (Icon) Icon->SetSprite(sprite ? sprite->Sprite() : nullptr);
    }
    void SetAmount(const std::string& text) {
        if (Amount) Amount->SetText(text);
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
