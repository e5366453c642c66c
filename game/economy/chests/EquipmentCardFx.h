#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/economy/chests/Cardfx.h"

class TreasureItem;

// The treasure room's card of an equipment content: a card whose glow takes the colour of the
// item's rarity.
class EquipmentCardFx : public Quorvale::MiniGames::Treasury::Cardfx {
public:
    engine::Ref<engine::Image> Glow;

    // Tints Glow with the rarity colour of `item`, an equipment content. Any other content is
    // refused: an error line, false, nothing changed.
    bool SetItem(const TreasureItem& item) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override {
        Cardfx::RemapReferences(map);
        Glow = map.Remap(Glow);
    }
};
