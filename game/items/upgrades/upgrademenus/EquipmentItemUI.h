#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/upgrades/BaseUpgradeItem.h"

namespace Quorvale::Prototyping {

// The card of one upgrade item: its total multiplier, its tier icon, the previewed level and
// one star per tier of its rarity band; the stars punch in one after the other unless the
// update is instant.
class EquipmentItemUI : public engine::Behaviour {
public:
    std::shared_ptr<BaseUpgradeItem> CurrentItem;
    engine::Ref<engine::Transform> StarContainer;
    engine::Ref<engine::Text> StatText;
    engine::Ref<engine::Text> CardAmountText;
    engine::Ref<engine::Image> ItemIcon;

    void SetEquipmentItem(std::shared_ptr<BaseUpgradeItem> item);
    void UpdateUI(bool instant, bool ignoreAnimation, int cardAmount = 0);
    int StarCount() const { return starCount_; }

private:
    std::vector<engine::Ref<engine::Image>> stars_;
    int starCount_ = -1;  // -1 until the stars are gathered
};

}  // namespace Quorvale::Prototyping
