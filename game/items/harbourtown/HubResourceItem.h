#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/api/ItemType.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/worldmap/api/TreasureID.h"

// One requirement line of a building upgrade: a goods kind or a treasure, the amount held
// against the amount needed, and a checkmark once it is met. A treasure line's button (which
// leads to the treasure) takes presses while the treasure is still missing.
class HubResourceItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Checkmark;
    engine::Ref<engine::Text> AmountText;
    engine::Ref<engine::Image> ItemIcon;
    engine::Ref<Quorvale::UI::UIButton> Button;
    engine::Ref<engine::GameObject> Frame;
    bool IsTreasure = false;

    // `open`: the requirement is not met yet.
    void SetActive(bool open);
    // current in red while below total, else in green, then "/" and total.
    void SetAmount(int current, int total);
    // An upgrade under way: total of total, met.
    void SetUpdating(int total);
    void SetGoodsIcon(ItemType kind);
    void SetGoodsIcon(::TreasureID treasure, bool collected);

protected:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};
