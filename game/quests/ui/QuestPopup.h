#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "game/presentation/menus/MessageMenu.h"

// A message window of the quests with the portrait of the character who speaks.
class QuestPopup : public Quorvale::UI::MessageMenu {
public:
    engine::Ref<engine::Image> _character;

    // Puts `sprite` into the portrait, when the window has one.
    void SetCharacter(const std::shared_ptr<engine::Sprite>& sprite) {
        if (_character) _character->SetSprite(sprite);
    }
};
