#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/presentation/widgets/UIButton.h"

class CurrencyProperty;

namespace engine {
class Image;
class Localize;
struct Sprite;
class Text;
}  // namespace engine

namespace Quorvale::PowerUp {

// A small popup menu that offers one power-up for gold or for gems. Its opener fills in the
// title, icon, owned amount and the two costs and listens to OnPurchased and OnCancel. Each pay
// button charges the cost shown beside it: the gold button the soft cost, the gem button the
// hard cost. A purchase raises OnPurchased at once and closes the menu one second later on real
// time (also while the game is paused); a cancel closes the menu first, then raises OnCancel.
// One purchase per showing: from a payment until the menu shows again the pay buttons are out
// of reach, so a second tap while it closes buys nothing.
class BuyPowerUpPopupUI : public engine::Behaviour {
public:
    static constexpr const char* kItemName = "EquipPowerUp";
    static constexpr float kCloseDelay = 1.0f;  // s, real time

    std::string MenuName;
    engine::Ref<engine::Localize> TitleText;
    engine::Ref<engine::Text> HardCurrencyText;    // the gem cost
    engine::Ref<engine::Text> SoftCurrencyText;    // the gold cost
    engine::Ref<UI::UIButton> HardCurrencyButton;  // pays in gems
    engine::Ref<UI::UIButton> SoftCurrencyButton;  // pays in gold
    std::vector<engine::Ref<UI::UIButton>> CancelButtons;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> AmountText;
    int hardCurrencyCost = 0;
    int softCurrencyCost = 0;
    std::function<void()> OnPurchased;
    std::function<void()> OnCancel;

    virtual void OnPurchasedClick();
    virtual void OnCancelClick();
    virtual void SetAmount(int current, int max);
    virtual void SetIcon(const std::shared_ptr<engine::Sprite>& icon);
    virtual void OnClickSoftCurrency();
    virtual void OnClickHardCurrency();

    void SetTitle(const std::string& localizeId);
    void SetHardCurrencyCost(int value);
    void SetSoftCurrencyCost(int value);
    void SetBuyButtonsInteractable(bool value);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void CloseMenu();
    // Pays `cost` from `counter` (the effect flying from `button`) unless this showing has
    // paid; a payment dims both pay buttons and completes the purchase.
    void Pay(CurrencyProperty& counter, int cost, const engine::Ref<UI::UIButton>& button);

    engine::tween::Tween closing_;
    bool purchased_ = false;  // this showing has paid
};

}  // namespace Quorvale::PowerUp
