#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hub/api/ShipyardTab.h"
#include "game/hub/api/UpgradeSlotType.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/presentation/widgets/UIToggleGroup.h"

class PlayerShipData;
class UpgradeSlotInfo;

namespace Quorvale::Garage {

class GarageMenu;
class GaragePlayer;
class ShipStatsUI;

// One stat's upgrade row in the shipyard: the slot's level as a row of bars, the price of the
// next level in gold, and, while the row is selected in its toggle group, the next level
// previewed on its stat bar. Buying raises the slot one level, up to the top level.
class UpgradeItemUI : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> UpgradeBarImages;  // one per level step
    std::vector<engine::Ref<engine::Text>> UpgradeText;        // one per level step
    engine::Color LockedColor{0.9f, 0.75f, 0.3f, 1.0f};
    engine::Color UnlockedColor{0.3f, 0.7f, 0.3f, 1.0f};
    engine::Ref<Quorvale::UI::UIButton> UpradeButton;
    engine::Ref<engine::GameObject> GoldIcon;
    engine::Ref<engine::GameObject> MoneyIcon;
    UpgradeSlotType SlotType = UpgradeSlotType::Hull;
    engine::Ref<Quorvale::Garage::GarageMenu> GarageMenu;
    engine::Ref<Quorvale::UI::UIToggleGroup> UIToggleGroup;
    int ToggleGroupIndex = 0;
    engine::Ref<Quorvale::Garage::ShipStatsUI> ShipStatsUI;
    bool canUpgrade = true;

    void OnItemChanged();
    void SetUILevel(int level, bool active);
    void SetButtonInfomation();
    // Buys the next level for gold; refused at the top level or a slot that cannot grow.
    void OnClick();
    int GetUpgradePrice() const;
    int CurrentLevel() const;
    // The group's selection refreshes each of its rows (the group has one selection callback).
    static void BindGroup(Quorvale::UI::UIToggleGroup& group,
                          std::vector<engine::Ref<UpgradeItemUI>> rows);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    GaragePlayer* Shown() const;

    bool _wasSelected = false;
    std::shared_ptr<UpgradeSlotInfo> _shipStats;
    std::shared_ptr<::PlayerShipData> _playerShipData;
    std::optional<Quorvale::Hub::ShipyardStats> _shipyardStats;
    engine::Ref<GaragePlayer> _model;
};

}  // namespace Quorvale::Garage
