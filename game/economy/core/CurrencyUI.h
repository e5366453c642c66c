#pragma once

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/economy/api/CurrencyType.h"

class Account;
class CurrencyAnim;
class CurrencyProperty;

// A gold or gem counter of a screen header. It shows the profile's counter as short money
// text, pulses when the value changes (not for the first value), and flies coin or gem icons
// between where a reward or purchase happened and CurrencyFXPosition: adds fly to it,
// subtractions from it. Only adds and subtractions with a screen position fly icons. The
// first counter enabled for a currency keeps the icon pool that every later counter of that
// currency uses while it lives; a pool of MaxSpawn icons is made on the first flight, and a
// busy pool flies fewer icons.
class CurrencyUI : public engine::Behaviour {
public:
    ::CurrencyType Currency = ::CurrencyType::HardCurrency;
    engine::Ref<engine::Text> CurrencyText;
    engine::Template CurrencyFXPrefab;  // carries a CurrencyAnim
    engine::Ref<engine::Transform> CurrencyFXPosition;
    int MaxSpawn = 10;

    // Icons for an amount: gems 1 to 7, gold one per 150 (2 to 7), the soft currency 1.
    int CalcMaxCurrencyFx(int value) const;
    // Starts up to maxCurrency flights on idle icons of the shared pool, the k-th after
    // k x delay seconds.
    void PlayCurrencyFx(engine::Vector3 startPos, engine::Vector3 endPos, int maxCurrency,
                        bool invertOffsets, float delay);
    void OnChanged();
    void PlayAddCurrencyFx(int value, bool positioned, engine::Vector3 position);
    void PlayRemoveCurrencyFx(int value, bool positioned, engine::Vector3 position);
    // The counter whose icon pool this one uses.
    CurrencyUI* CurrentCurrencyUI() const { return _currentCurrencyUI.Get(); }
    const std::vector<engine::Ref<CurrencyAnim>>& Pool() const { return _currencyFX; }

    // The registered counter of a currency (the first enabled), none once destroyed.
    static CurrencyUI* GetCurrency(::CurrencyType currencyType);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

private:
    void SpawnCurrencyItems();
    bool HasChanged() const;
    engine::Vector3 LandingPosition() const;

    engine::tween::Tween _tween;
    bool _init = false;
    int lastValue = -1;
    std::vector<engine::Ref<CurrencyAnim>> _currencyFX;
    engine::Ref<CurrencyUI> _currentCurrencyUI;
    CurrencyProperty* _currencyProperty = nullptr;
    engine::Ref<Account> _account;  // owner of the followed counter

    static std::map<::CurrencyType, engine::Ref<CurrencyUI>>& Registry();
};
