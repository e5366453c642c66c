#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/economy/wheel/WheelItemBase.h"

class CurrencyProperty;
class IAPProduct;

namespace Quorvale::SpinTheWheel {

class DailySpin;

// The amount of a gold or gem segment at the player's level L (at least 1): the nearest whole
// number (halves to even) to min(modifier x L x (max - amount) + amount, max).
int WheelCurrencyAmount(int amount, float maxAmount, float modifier, int level);

// Gold or gems: the amount grows with the player's level up to MaxAmount.
template <class MaxType>
class CurrencyWheelItem : public WheelItemBase {
public:
    int Amount = 50;
    MaxType MaxAmount = 50;
    float Modifier = 1.0f;
    int _amount = 0;

    std::string PopupMessage() const override;
    std::string ItemName() const override;
    void SetValue(float value) override;
    void GetReward() override;

protected:
    virtual CurrencyProperty& Counter() const = 0;
};

class HardCurrencyWheelItem : public CurrencyWheelItem<int> {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    CurrencyProperty& Counter() const override;
};

class IAPCurrencyWheelItem : public CurrencyWheelItem<float> {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    CurrencyProperty& Counter() const override;
};

// The soft currency: shown, never granted.
class SoftCurrencyWheelItem : public WheelItemBase {
public:
    int Amount = 50;

    std::string PopupMessage() const override;
    std::string ItemName() const override;
    void GetReward() override {}
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

// Extra spins for a wheel: Amount, or a random 1 to Amount when UseRandomAmount.
class FreeSpinWheelItem : public WheelItemBase {
public:
    engine::Ref<DailySpin> SpinTheWheelObject;
    bool UseRandomAmount = true;
    int Amount = 3;
    int randomItem = 0;  // spins of the last win

    std::string PopupMessage() const override;
    std::string ItemName() const override;
    void GetReward() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

// A store product, completed as if bought. The product comes from the store's catalogue when
// the segment is created; it takes its title and picture.
class IAPObjectWheelItem : public WheelItemBase {
public:
    std::string ProductId;

    ::IAPProduct* IAPProduct() const { return spinProduct; }
    std::string PopupMessage() const override;
    std::string ItemName() const override;
    void GetReward() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;

private:
    ::IAPProduct* spinProduct = nullptr;
    std::string Title() const;
};

// A blank: nothing won.
class NoLuckWheelItem : public WheelItemBase {
public:
    void GetReward() override {}
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

}  // namespace Quorvale::SpinTheWheel
