#pragma once

#include <memory>

#include "engine/core/CloneMap.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/items/equipment/EquipmentStats.h"
#include "game/items/equipment/fitting/InspectorSlot.h"
#include "game/items/equipment/fitting/ItemInspector.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Quorvale::Equipment {

// The harbour equipment screen's inspector. Combining goes through a confirmation panel that
// shows the fed item, the equipped item and the result, with the price; confirming combines and
// flashes the panel's effect image. While the combine button is held or an item hovers over the
// drop zone, the equipped slot previews the result and the stat previews step aside. The fed
// item's figure is coloured against the equipped one's while both are of one type.
class EquipmentInspector : public ItemInspector {
public:
    static constexpr float kFlashDuration = 0.85f;

    engine::Ref<EquipmentStats> Stats;
    engine::Ref<engine::GameObject> Container;  // the confirmation panel
    engine::Ref<InspectorSlot> CombineInventoryItem;
    engine::Ref<InspectorSlot> CombineEquipmentItem;
    engine::Ref<InspectorSlot> CombinePreviewItem;
    engine::Ref<UI::UIButton> ConfirmCombineButton;
    engine::Ref<UI::UIButton> CombineCloseButton;
    engine::Ref<engine::Text> ConfirmCombinePrice;
    engine::Ref<engine::Image> CombineEffect;
    engine::Color whiteOpaque{1, 1, 1, 1};
    engine::Color whiteTransparent{1, 1, 1, 0};
    std::shared_ptr<EquipmentData> currentEquipment;
    std::shared_ptr<EquipmentData> currentInventory;

    InspectorSlot* EquipmentSlot() const;
    InspectorSlot* InventorySlot() const;

    void Close() override;
    void ClosePreview() override;
    void OnCombineDown() override;
    void OnCombineUp() override;
    void OnCombineClick() override;
    void OnEquipmentSelected(const std::shared_ptr<ItemData>& item) override;
    void OnInventorySelected(const std::shared_ptr<ItemData>& item) override;
    void OnEquipmentObjectEntered() override;
    void OnEquipmentObjectExited() override;

    void ConfirmCombine();
    void Refresh();
    bool PanelShown() const;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowResult();
    void HideResult();

    engine::tween::Tween flash_;
};

}  // namespace Quorvale::Equipment
