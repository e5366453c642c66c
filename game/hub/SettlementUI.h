#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/hub/menus/HubMenuBase.h"
#include "game/presentation/widgets/UISwitchMenu.h"

namespace Quorvale::UI {
class MenuInfo;
}

namespace Quorvale::Hub {

// The page of a settlement's frame menu: the settlement faction's flag, its affinity on a bar
// with one divider per relation kind and an arrow riding along it, the rank name, a header
// picture by the settlement's difficulty, and, when the affinity has fallen to almost nothing
// (6 x affinity rounds to 0), a window that offers to mend it to kRescueAffinity for a
// rewarded video or kRescueGems gem, or to leave the settlement.
class SettlementUI : public HubMenuBase {
public:
    static constexpr int kRelationTypes = 5;
    static constexpr float kRescueAffinity = 0.15f;
    static constexpr int kRescueGems = 1;
    static constexpr float kFillSeconds = 1.0f;  // real time

    engine::Ref<engine::Image> FractionFlagIcon;
    engine::Ref<engine::Image> FractionFlag;
    engine::Ref<engine::Image> BarFill;
    engine::Ref<engine::Image> Arrow;
    engine::Template AffinityDevideTemplate;  // one rank divider
    engine::Ref<engine::Text> AffinityText;
    std::string AffinityLowPopup;
    engine::Ref<engine::Image> Header;
    std::vector<std::shared_ptr<SpriteAsset>> HeadersLvl;
    std::vector<engine::Ref<Quorvale::UI::UISwitchMenu>> UISwitchMenus;
    std::vector<engine::Ref<engine::GameObject>> MenuDataObjects;
    std::shared_ptr<SettlementAddon> _settlementAddon;

    // The affinity at which the low-affinity window opens.
    static bool AffinityIsLow(float affinity);

    void SetAffinity(float value);
    void SetAffinityDeviders();
    void UpdateAffinity();
    void SetHeader();
    void AnimateFractionFillAmount(float value);
    void SetLocalizationText();
    void OnMessageBoxConformClick();
    void OnMessageBoxCancelClick();
    void OnMessageBoxConfirm2Click();
    virtual void SpawnAddonComponent(const std::shared_ptr<MenuBaseData>& menuData);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void BindMenuData(const std::shared_ptr<MenuBaseData>& menuData) override;

private:
    float Affinity() const;
    void Rescue();
    engine::Routine ShowPendingLowAffinity();

    Quorvale::UI::MenuInfo* _menuInfo = nullptr;
    engine::tween::Tween _fillTween;
    bool _lowPending = false;  // the low-affinity window waits for the page to show
};

}  // namespace Quorvale::Hub
