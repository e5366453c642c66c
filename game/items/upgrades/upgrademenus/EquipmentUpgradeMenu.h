#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/items/upgrades/upgrademenus/UpgradeMenuBase.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::Prototyping {

// The upgrade screen of the three ship-equipment slots. It opens on clones of the profile's
// equipped cannon (current), sail (previous) and hull (next); the neighbour buttons show their
// pictures and switch to them, dropping a running preview first. The current slot's caption
// carries the stat line of the tier the preview reaches.
class EquipmentUpgradeMenu : public UpgradeMenuBase {
public:
    engine::Ref<Quorvale::UI::UIButton> NextSlot;
    engine::Ref<Quorvale::UI::UIButton> PreviousSlot;
    std::shared_ptr<BaseUpgradeItem> PreviousItem;
    std::shared_ptr<BaseUpgradeItem> NextItem;

    void SetItem(std::shared_ptr<BaseUpgradeItem> item) override;
    void RefreshUI() override;
    void OnUpgradeConfirm() override;
    virtual void ShowStats();

    void SetNextItem();
    void SetPreviousItem();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quorvale::Prototyping
