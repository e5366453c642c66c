/*
 * Edits the cart amount of one goods kind through step and bulk buttons, under limits set from
 * outside. The buttons and the hold-to-repeat in Update go through AddAmount, which clamps,
 * redraws and raises OnChange so that the owning page can follow. The amount and limit setters
 * redraw without raising it. While _active is false, the buttons stay off whatever the amounts
 * allow.
 */
#include "game/hub/market/MarketCurrentItem.h"

#include <algorithm>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/hub/market/MarketMath.h"
#include "game/hub/menus/HubTexts.h"

namespace Quorvale::UI {

using Quorvale::Hub::HubTexts;

engine::Component* MarketCurrentItem::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void MarketCurrentItem::RemapReferences(const engine::CloneMap& map) {
    NameText = map.Remap(NameText);
    OwendText = map.Remap(OwendText);
    TotalText = map.Remap(TotalText);
    AmountText = map.Remap(AmountText);
    CapacityText = map.Remap(CapacityText);
    AddAll = map.Remap(AddAll);
    RemoveAll = map.Remap(RemoveAll);
    AddButton = map.Remap(AddButton);
    SubtractButton = map.Remap(SubtractButton);
    IconImage = map.Remap(IconImage);
    LockedObj = map.Remap(LockedObj);
}

// A press takes one step at once and sets the direction that Update repeats until the release.
void MarketCurrentItem::Awake() {
    if (auto* add = AddButton.Get()) {
        add->onDown.AddListener(this, [this] {
            _addAmount = 1;
            AddAmount(1);
        });
        add->onUp.AddListener(this, [this] { _addAmount = 0; });
    }
    if (auto* subtract = SubtractButton.Get()) {
        subtract->onDown.AddListener(this, [this] {
            _addAmount = -1;
            AddAmount(-1);
        });
        subtract->onUp.AddListener(this, [this] { _addAmount = 0; });
    }
    if (auto* all = AddAll.Get()) all->onClick.AddListener(this, &MarketCurrentItem::OnAddAll);
    if (auto* none = RemoveAll.Get())
        none->onClick.AddListener(this, &MarketCurrentItem::OnRemoveAll);
}

int MarketCurrentItem::maxAmount() const {
    return std::min(_maxShopAmount, _maxPlayerAmount);
}

// The shop's room ignores what the player owns, while the player's room counts it: a shop limit of
// 250, a player limit of 100, 30 owned and 20 chosen leave min(230, 50) = 50. The result is
// negative when a limit has dropped below the amount.
int MarketCurrentItem::maxFillAmount() const {
    return std::min(_maxShopAmount - _amount, _maxPlayerAmount - _amount - _ownedAmount);
}

// The inner max keeps the bounds in order for std::clamp when a limit is negative. Listeners get
// the step, not the new amount.
void MarketCurrentItem::AddAmount(int step) {
    _amount = std::clamp(_amount + step, 0, std::max(maxAmount(), 0));
    SetCurrentAmount();
    OnChange.Invoke(step, _itemType);
}

void MarketCurrentItem::OnAddAll() {
    AddAmount(std::min(100, maxFillAmount()));
}

// Removes up to 100, or more when the amount is beyond a limit: 150 chosen with a shop limit of 20
// and ample player room give min(-100, -130), and 20 remain.
void MarketCurrentItem::OnRemoveAll() {
    AddAmount(std::min(-std::min(_amount, 100), maxFillAmount()));
}

void MarketCurrentItem::Update() {
    const int next = _amount + _addAmount;
    if (next < 0 || _ownedAmount + next > maxAmount()) {
        _addAmount = 0;
        _speed = 0.0f;
    } else if (_addAmount != 0) {
        // The speed grows by 0.5 a second and is rounded together with the direction, so the step
        // is 0 for about the first second and then 1 per frame. Unscaled time keeps this
        // independent of the game's time scale.
        _speed = std::clamp(_speed + engine::Time::unscaledDeltaTime() * 0.5f, 0.0f, 1.0f);
        AddAmount(Quorvale::Hub::MarketMath::Round(_speed * static_cast<float>(_addAmount)));
    } else {
        _speed = 0.0f;
    }
}

// Raises no OnChange: MarketBuyPage fills the panel from its cart this way, and an event would add
// the same units to the cart again.
void MarketCurrentItem::SetAmount(int value) {
    _amount = value;
    SetCurrentAmount();
}

void MarketCurrentItem::SetOwnedAmount(int value) {
    _ownedAmount = value;
    UpdateOwnedText();
    UpdateButtonState();
}

void MarketCurrentItem::SetMaxPlayerAmount(int value) {
    _maxPlayerAmount = value;
    UpdateOwnedText();
    UpdateButtonState();
}

void MarketCurrentItem::SetMaxShopAmount(int value) {
    _maxShopAmount = value;
    SetCurrentAmount();
}

void MarketCurrentItem::SetCurrentAmount() {
    if (AmountText) AmountText->SetText(std::to_string(_amount));
    UpdateOwnedText();
    UpdateButtonState();
    if (TotalText) {
        // Widening before the multiplication keeps large totals exact: 60,000 units at 50,000 make
        // 3,000,000,000, more than a 32-bit int holds.
        TotalText->SetText(Quorvale::Utility::UtilityFunctions::AbbreviateMoney(
            static_cast<long long>(_amount) * _itemPrice));
    }
    if (CapacityText) {
        CapacityText->SetText(SetTextColor(HubTexts::Localised("Market/Capacity") + ": " +
                                               std::to_string(_amount) + "/" +
                                               std::to_string(_maxShopAmount),
                                           _amount, _maxShopAmount));
    }
}

void MarketCurrentItem::UpdateOwnedText() {
    if (!OwendText) return;
    const int owned = _ownedAmount + _amount;
    OwendText->SetText(SetTextColor(HubTexts::Localised("Market/Owned") + " " +
                                        std::to_string(owned) + "/" +
                                        std::to_string(_maxPlayerAmount),
                                    owned, _maxPlayerAmount));
}

std::string MarketCurrentItem::SetTextColor(const std::string& text, int value, int limit) {
    // Checked first, because 0 of 0 would also pass as having reached the limit.
    if (limit <= 0) return kEmptyColour + text + "</Color>";
    if (value >= limit) return kLimitColour + text + "</Color>";
    return text;
}

void MarketCurrentItem::UpdateButtonState() {
    // SetActive(false) has switched the buttons off; without this return the next amount or limit
    // setter could switch them on again.
    if (!_active) return;
    if (auto* b = SubtractButton.Get()) b->SetInteractableValue(_amount > 0);
    if (auto* b = RemoveAll.Get()) b->SetInteractableValue(_amount > 0);
    if (auto* b = AddButton.Get()) b->SetInteractableValue(maxFillAmount() > 0);
    if (auto* b = AddAll.Get()) b->SetInteractableValue(maxFillAmount() > 0);
}

void MarketCurrentItem::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
    if (auto* icon = IconImage.Get()) icon->SetSprite(std::move(sprite));
}

void MarketCurrentItem::SetName(::ItemType type) {
    const auto name = engine::EnumName(type);
    SetName(HubTexts::Localised("Resources/" + std::string(name ? *name : "")));
}

void MarketCurrentItem::SetName(const std::string& text) {
    if (NameText) NameText->SetText(text);
}

void MarketCurrentItem::SetActive(bool value) {
    // Set before UpdateButtonState, which returns early while the panel is inactive.
    _active = value;
    if (auto* icon = IconImage.Get())
        icon->SetColor(value ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0.5f});
    if (LockedObj) LockedObj->SetActive(value);
    if (value) {
        UpdateButtonState();
        return;
    }
    for (auto* b : {SubtractButton.Get(), RemoveAll.Get(), AddButton.Get(), AddAll.Get()}) {
        if (b) b->SetInteractableValue(false);
    }
}

}  // namespace Quorvale::UI
