#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class TreasureItem;

// The treasure room's card effect of an equipment content: its glow takes the colour of the
// item's rarity. The card effect it extends (the card's animator and materials) comes with The
// treasure room, the chest slot screens and the chest inventory.
class EquipmentCardFx : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Glow;

    // Tints Glow with the rarity colour of `item`, an equipment content. Any other content is
    // refused: an error line, false, nothing changed.
    bool SetItem(const TreasureItem& item);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
