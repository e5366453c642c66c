/*
 * Keeps an integer balance and funnels the public overloads, with or without a screen position,
 * into the private Add, Subtract and Pay. A purchase asks CanPurchaseItem, then subtracts, then
 * reports the spend. Effect hooks run after the new balance is written, so a handler that reads
 * the counter sees the result. Hooks that are not set are skipped.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Vector3.h"
#include "game/economy/core/CurrencyType.h"
#include "game/foundation/core/ObservableProperty.h"

// The observable counter of one currency. Adding and paying never take it below 0; a price it
// cannot pay asks for the shop through `OutOfCurrency`. Writing the counter notifies; the add
// and pay operations change it without the counter's own notification only where said.
class CurrencyProperty : public Quorvale::Tools::ObservableProperty<int> {
public:
    using Fx = std::function<void(int amount, bool positioned, engine::Vector3 position)>;

    Fx OnAddCurrencyFx;
    Fx OnRemoveCurrencyFx;
    std::function<void()> OutOfCurrency;
    ::CurrencyType CurrencyType = ::CurrencyType::HardCurrency;
    std::string AnalyticsID;  // empty: no analytics

    // Reports earn ("EarnCurrency") and spend ("SpendCurrency") events: (event, id, value).
    static inline std::function<void(const std::string&, const std::string&, int)> Analytics;

    CurrencyProperty(int initialValue, bool changedOnGet, std::string analyticsID,
                     ::CurrencyType type)
        : ObservableProperty<int>(initialValue, changedOnGet),
          CurrencyType(type),
          AnalyticsID(std::move(analyticsID)) {}

    virtual void AddCurrency(int value) { Add(value, false, {}); }
    virtual void AddCurrency(int value, engine::Vector3 UIWorldPos) {
        Add(value, true, UIWorldPos);
    }
    virtual bool PurchaseItem(int value, const std::string& itemName = "",
                              bool SkipShopPage = false) {
        return Pay(value, false, {}, itemName, SkipShopPage);
    }
    virtual bool PurchaseItem(int value, engine::Vector3 UIWorldPos,
                              const std::string& itemName = "", bool SkipShopPage = false) {
        return Pay(value, true, UIWorldPos, itemName, SkipShopPage);
    }
    // Asking is not a pure query: a balance that is too low also calls OutOfCurrency, unless
    // SkipShopPage is true. An exact match is enough, so 50 pays a price of 50.
    virtual bool CanPurchaseItem(int value, bool SkipShopPage = false) {
        if (HardSetProperty() >= value) return true;
        if (!SkipShopPage && OutOfCurrency) OutOfCurrency();
        return false;
    }
    virtual void SubtractCurrency(int value) { Subtract(value, false, {}); }
    virtual void SubtractCurrency(int value, engine::Vector3 UIWorldPos) {
        Subtract(value, true, UIWorldPos);
    }

private:
    void Add(int value, bool positioned, engine::Vector3 position) {
        // The lower bound matters for a negative value: 30 plus -50 writes 0.
        SetProperty(std::max(value + HardSetProperty(), 0));
        if (OnAddCurrencyFx) OnAddCurrencyFx(value, positioned, position);
        Report("EarnCurrency", value);
    }
    void Subtract(int value, bool positioned, engine::Vector3 position) {
        SetProperty(std::max(HardSetProperty() - value, 0));
        // A value of 0 or less plays no removal effect, though the balance is still written.
        if (value >= 1 && OnRemoveCurrencyFx) OnRemoveCurrencyFx(value, positioned, position);
    }
    bool Pay(int value, bool positioned, engine::Vector3 position, const std::string&,
             bool SkipShopPage) {
        // This goes through the virtual check, so an override of CanPurchaseItem also decides what
        // Pay accepts.
        if (!CanPurchaseItem(value, SkipShopPage)) return false;
        Subtract(value, positioned, position);
        // The spend event belongs to purchases; SubtractCurrency lowers the balance without
        // reporting.
        Report("SpendCurrency", value);
        return true;
    }
    void Report(const char* event, int value) {
        if (!AnalyticsID.empty() && Analytics) Analytics(event, AnalyticsID, value);
    }
};
