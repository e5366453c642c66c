#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Vector3.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/api/CurrencyType.h"
#include "game/foundation/core/ObservableProperty.h"
#include "game/liveops/api/ILiveOps.h"
#include "game/liveops/api/IShop.h"

// The observable counter of one currency, through which every payout and purchase goes. No
// operation leaves it below 0. Every add and subtraction writes the value (so its change
// notification runs) and then asks the screens for flying icons: `OnAddCurrencyFx` and
// `OnRemoveCurrencyFx` get (amount, positioned, screen position). A price it cannot pay asks for
// the shop through `OutOfCurrency` (or, for gems with SkipShopPage, offers a gem pack first).
// A counter with an analytics id reports its earns, spends and plain purchases to live
// operations (the last pack bought comes from the plain preferences). Sums and differences
// saturate: a balance stays between 0 and the largest int, however large the amounts.
class CurrencyProperty : public Quorvale::Tools::ObservableProperty<int> {
public:
    using FxEvent = engine::Event<int, bool, engine::Vector3>;

    FxEvent OnAddCurrencyFx;
    FxEvent OnRemoveCurrencyFx;
    std::function<void()> OutOfCurrency;
    ::CurrencyType CurrencyType = ::CurrencyType::HardCurrency;
    std::string AnalyticsID;  // empty: no analytics

    CurrencyProperty(int initialValue, bool changedOnGet, std::string analyticsID,
                     ::CurrencyType type)
        : ObservableProperty<int>(initialValue, changedOnGet),
          CurrencyType(type),
          AnalyticsID(std::move(analyticsID)) {}

    virtual void AddCurrency(int value) { Add(value, false, {}); }
    virtual void AddCurrency(int value, engine::Vector3 UIWorldPos) {
        Add(value, true, UIWorldPos);
    }
    // Pays `value` when the counter holds it (true); otherwise asks for the shop (false). A
    // negative price is refused with an error line: paying it would add currency.
    virtual bool PurchaseItem(int value, const std::string& itemName = "",
                              bool SkipShopPage = false) {
        if (!Pay(value, false, {}, itemName, SkipShopPage)) return false;
        ReportPack(itemName);
        return true;
    }
    virtual bool PurchaseItem(int value, engine::Vector3 UIWorldPos,
                              const std::string& itemName = "", bool SkipShopPage = false) {
        return Pay(value, true, UIWorldPos, itemName, SkipShopPage);
    }
    virtual bool CanPurchaseItem(int value, bool SkipShopPage = false) {
        const int missing =
            Clamped(std::int64_t{HardSetProperty()} - value, std::numeric_limits<int>::min());
        if (missing >= 0) return true;
        // A gem purchase that skips the shop page buys the pack that covers the shortage.
        if (SkipShopPage && AnalyticsID == "Gems" &&
            providers::Provider<IShop>::Get().BuyGemsShortage(missing))
            return false;
        if (OutOfCurrency) OutOfCurrency();
        return false;
    }
    // Only the flying icons of an add of `value` from `UIWorldPos`; the value stays.
    virtual void PlayCurrencyFx(int value, engine::Vector3 UIWorldPos) {
        OnAddCurrencyFx.Invoke(value, true, UIWorldPos);
    }
    virtual void SubtractCurrency(int value) { Subtract(value, false, {}); }
    virtual void SubtractCurrency(int value, engine::Vector3 UIWorldPos) {
        Subtract(value, true, UIWorldPos);
    }

    // A balance plus an amount (either may be below 0), kept between 0 and the largest int.
    static int Sum(int balance, int amount) { return Clamped(std::int64_t{balance} + amount, 0); }

private:
    static int Clamped(std::int64_t value, int lowest) {
        return static_cast<int>(
            std::clamp<std::int64_t>(value, lowest, std::numeric_limits<int>::max()));
    }

    void Add(int value, bool positioned, engine::Vector3 position) {
        SetProperty(Sum(HardSetProperty(), value));
        OnAddCurrencyFx.Invoke(value, positioned, position);
        if (!AnalyticsID.empty())
            providers::Provider<ILiveOps>::Get().ReportCurrencyEarned(AnalyticsID, value);
    }
    void Subtract(int value, bool positioned, engine::Vector3 position) {
        SetProperty(Clamped(std::int64_t{HardSetProperty()} - value, 0));
        if (value >= 1) OnRemoveCurrencyFx.Invoke(value, positioned, position);
    }
    bool Pay(int value, bool positioned, engine::Vector3 position, const std::string& itemName,
             bool SkipShopPage) {
        if (value < 0) {
            engine::Log::Error("A price below 0 (" + std::to_string(value) + ") for \"" + itemName +
                               "\" is refused");
            return false;
        }
        if (!CanPurchaseItem(value, SkipShopPage)) return false;
        Subtract(value, positioned, position);
        if (!AnalyticsID.empty())
            providers::Provider<ILiveOps>::Get().ReportCurrencySpent(itemName, AnalyticsID, value);
        return true;
    }
    // The plain purchase's category event for gold and gems, with the last pack bought.
    void ReportPack(const std::string& itemName) {
        if (AnalyticsID.empty()) return;
        const char* category = nullptr;
        const char* key = nullptr;
        const char* kind = nullptr;
        if (CurrencyType == ::CurrencyType::IAPCurrency) {
            category = "GemsPacks";
            key = "LastBoughtGemPack";
            kind = " Gem purchase";
        } else if (CurrencyType == ::CurrencyType::HardCurrency) {
            category = "GoldPacks";
            key = "LastBoughtGoldPack";
            kind = " Gold purchase";
        } else {
            return;
        }
        const int pack = engine::PlayerPrefs::GetInt(key, 0);
        providers::Provider<ILiveOps>::Get().ReportCategory(
            category, "Purchased " + itemName + " with " + std::to_string(pack) + kind);
    }
};
