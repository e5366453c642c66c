/*
 * Follows one account counter from OnEnable to OnDisable, writes its value as text and flies icons
 * for positioned changes. Changes reach OnChanged; the effect events reach PlayCurrencyFx through
 * the two Play methods. The registry names the counter whose _currencyFX list serves as the pool,
 * and SpawnCurrencyItems fills that list when a flight finds it empty. The account reference
 * guards the raw counter pointer, so the two are set and cleared together.
 */
#include "game/economy/core/CurrencyUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/StaticState.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "game/economy/api/CurrencyProperty.h"
#include "game/economy/core/CurrencyAnim.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/profile/account/Account.h"

std::map<CurrencyType, engine::Ref<CurrencyUI>>& CurrencyUI::Registry() {
    static std::map<CurrencyType, engine::Ref<CurrencyUI>> registry;
    SALTREIGN_RESET_LOCAL(registry, registry.clear());
    return registry;
}

CurrencyUI* CurrencyUI::GetCurrency(CurrencyType currencyType) {
    // Looks up with find because operator[] would add an empty entry, which OnEnable would take
    // for a registered counter that is gone.
    auto it = Registry().find(currencyType);
    return it == Registry().end() ? nullptr : it->second.Get();
}

void CurrencyUI::OnEnable() {
    auto& registry = Registry();
    auto it = registry.find(Currency);
    if (it == registry.end()) {
        registry[Currency] = this;
        _currentCurrencyUI = this;
    } else if (!it->second) {
        _currentCurrencyUI = this;  // the registered counter is gone; its entry stays empty
    } else {
        _currentCurrencyUI = it->second;
    }

    Account* account = Account::UnSafeInstance();
    _account = account;
    // Stays null for the soft currency or without an account; OnChanged then returns before it
    // reads a value.
    _currencyProperty = nullptr;
    if (account) {
        if (Currency == CurrencyType::HardCurrency)
            _currencyProperty = &account->HardCurrencyProperty;
        if (Currency == CurrencyType::IAPCurrency)
            _currencyProperty = &account->IapCurrencyProperty;
        // Both the account and its counter call OnChanged. HasChanged compares with the value
        // shown, so two notices of one change pulse once.
        account->OnChanged.Add(this, &CurrencyUI::OnChanged);
    }
    if (_currencyProperty) {
        _currencyProperty->OnChanged.Add(this, &CurrencyUI::OnChanged);
        _currencyProperty->OnAddCurrencyFx.Add(this, &CurrencyUI::PlayAddCurrencyFx);
        _currencyProperty->OnRemoveCurrencyFx.Add(this, &CurrencyUI::PlayRemoveCurrencyFx);
    }
    // Shows the current value at once instead of waiting for the next change.
    OnChanged();
}

void CurrencyUI::OnDisable() {
    // The counter is a member of the account, so its raw pointer may be used only while the
    // account still exists.
    if (Account* account = _account.Get()) {
        account->OnChanged.Remove(this, &CurrencyUI::OnChanged);
        if (_currencyProperty) {
            _currencyProperty->OnChanged.Remove(this, &CurrencyUI::OnChanged);
            _currencyProperty->OnAddCurrencyFx.Remove(this, &CurrencyUI::PlayAddCurrencyFx);
            _currencyProperty->OnRemoveCurrencyFx.Remove(this, &CurrencyUI::PlayRemoveCurrencyFx);
        }
    }
    _currencyProperty = nullptr;
    _account = nullptr;
}

void CurrencyUI::OnDestroy() {
    Registry()[Currency] = nullptr;
}

bool CurrencyUI::HasChanged() const {
    // -1 marks that no value has been shown yet.
    if (lastValue == -1) return true;
    return !_currencyProperty || _currencyProperty->HardSetProperty() != lastValue;
}

void CurrencyUI::OnChanged() {
    if (!CurrencyText || !_currencyProperty || !HasChanged()) return;
    const int value = _currencyProperty->HardSetProperty();
    if (_init) {
        // Ends a pulse still running, so that two tweens do not drive the same scale. The text
        // then jumps to 1.7 and shrinks back to 1.
        _tween.Kill();
        engine::Transform* t = CurrencyText->transform();
        t->SetLocalScale({1.7f, 1.7f, 1.7f});
        _tween = engine::tween::Scale(t, 1.0f, 1.0f);
        _tween.SetUpdate(true).SetTarget(this);
    }
    _init = true;
    CurrencyText->SetText(Quorvale::Utility::UtilityFunctions::AbbreviateMoney(value));
    lastValue = value;
}

engine::Vector3 CurrencyUI::LandingPosition() const {
    return CurrencyFXPosition ? CurrencyFXPosition->position() : transform()->position();
}

void CurrencyUI::PlayAddCurrencyFx(int value, bool positioned, engine::Vector3 position) {
    if (!positioned || value == 0 || !CurrencyFXPosition) return;
    PlayCurrencyFx(position, LandingPosition(), CalcMaxCurrencyFx(value), false, 0.2f);
}

void CurrencyUI::PlayRemoveCurrencyFx(int value, bool positioned, engine::Vector3 position) {
    if (!positioned || value == 0 || !CurrencyFXPosition) return;
    PlayCurrencyFx(LandingPosition(), position, CalcMaxCurrencyFx(value), true, 0.2f);
}

int CurrencyUI::CalcMaxCurrencyFx(int value) const {
    switch (Currency) {
        case CurrencyType::IAPCurrency:
            return std::clamp(value, 1, 7);
        case CurrencyType::HardCurrency:
            // Rounds up before the limits apply: 100 gold gives 1, raised to 2; 450 gives 3; 451
            // gives 4; 1050 and more give 7.
            return std::clamp(static_cast<int>(std::ceil(static_cast<float>(value) / 150.0f)), 2,
                              7);
        case CurrencyType::SoftCurrency:
            return 1;
    }
    return 1;
}

void CurrencyUI::PlayCurrencyFx(engine::Vector3 startPos, engine::Vector3 endPos, int maxCurrency,
                                bool invertOffsets, float delay) {
    CurrencyUI* owner = _currentCurrencyUI ? _currentCurrencyUI.Get() : this;
    // The owner spawns with its own prefab; if it has none, its pool stays empty and the loop
    // below starts nothing.
    if (CurrencyFXPrefab && owner->_currencyFX.empty()) owner->SpawnCurrencyItems();
    int started = 0;
    for (const auto& icon : owner->_currencyFX) {
        if (started >= maxCurrency) break;
        // Skipped icons do not count, so the delays stay evenly spaced: with a delay of 0.2 the
        // third icon started waits 0.4 s, wherever it sits in the pool.
        if (!icon || icon->IsPlaying()) continue;
        icon->Play(startPos, endPos, invertOffsets, nullptr)
            .SetDelay(static_cast<float>(started) * delay);
        ++started;
    }
}

void CurrencyUI::SpawnCurrencyItems() {
    CurrencyUI* owner = _currentCurrencyUI ? _currentCurrencyUI.Get() : this;
    if (!CurrencyFXPrefab) return;
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    // Without a canvas above it, the counter itself carries the icons.
    engine::Transform* parent = canvas ? canvas->transform() : transform();
    const auto name = engine::EnumName(Currency);
    engine::GameObject* holder =
        engine::GameObject::Create(std::string(name ? *name : "Currency") + "_Fx", parent);
    holder->transform()->SetLocalPosition({});
    holder->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    holder->transform()->SetSiblingIndex(10000);
    owner->_currencyFX.clear();
    for (int i = 0; i < MaxSpawn; ++i) {
        engine::GameObject* icon =
            engine::Object::Instantiate(CurrencyFXPrefab, holder->transform());
        auto* anim = icon ? icon->GetComponent<CurrencyAnim>() : nullptr;
        // An instance without a CurrencyAnim is left out, so the pool can hold fewer than MaxSpawn
        // icons.
        if (!anim) continue;
        icon->SetActive(false);
        owner->_currencyFX.emplace_back(anim);
    }
}
