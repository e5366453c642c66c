#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/api/ItemType.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

// The market's trade panel: how many units of the selected goods kind go into the cart. The
// amount stays within the shop's limit and the player's room (owned plus amount within the
// player's limit); every step raises OnChange with the step and the kind. A held step button
// repeats: after about one second of holding (the hold speed passes 0.5 at 0.5 a second of
// real time) one unit a frame, until the next step would leave the limits.
class MarketCurrentItem : public engine::Behaviour {
public:
    static constexpr const char* kLimitColour = "<Color=#FFDB44FF>";  // at the limit
    static constexpr const char* kEmptyColour = "<Color=#D40000FF>";  // a limit of 0 or less

    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> OwendText;
    engine::Ref<engine::Text> TotalText;
    engine::Ref<engine::Text> AmountText;
    engine::Ref<engine::Text> CapacityText;
    engine::Ref<UIButton> AddAll;
    engine::Ref<UIButton> RemoveAll;
    engine::Ref<UIButton> AddButton;
    engine::Ref<UIButton> SubtractButton;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::GameObject> LockedObj;  // shown while the panel is active
    engine::Event<int, ::ItemType> OnChange;

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

    ::ItemType ItemType() const { return _itemType; }
    void SetItemType(::ItemType value) { _itemType = value; }
    int Amount() const { return _amount; }
    void SetAmount(int value);
    int maxAmount() const;
    int maxFillAmount() const;
    bool Active() const { return _active; }
    int MaxShopAmount() const { return _maxShopAmount; }

    void SetOwnedAmount(int value);
    void SetMaxPlayerAmount(int value);
    void SetMaxShopAmount(int value);
    void SetPrice(int value) { _itemPrice = value; }
    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
    void SetName(::ItemType type);
    void SetName(const std::string& text);
    void SetActive(bool value);

    void OnAddAll();
    void OnRemoveAll();
    void AddAmount(int step);

    // `text` wrapped in red when `limit` is 0 or less, in yellow when `value` reached it.
    static std::string SetTextColor(const std::string& text, int value, int limit);

protected:
    void Awake() override;
    void Update() override;

private:
    void SetCurrentAmount();
    void UpdateOwnedText();
    void UpdateButtonState();

    ::ItemType _itemType = ::ItemType::None;
    int _itemPrice = 0;
    int _ownedAmount = 0;
    int _addAmount = 0;  // the held step: +1, -1 or 0
    int _maxShopAmount = 0;
    int _maxPlayerAmount = 0;
    int _amount = 0;
    float _speed = 0.0f;
    bool _active = true;
};

}  // namespace Quorvale::UI
