/*
 * Computes, labels and pays out the kinds of wheel segment. For gold and gems, SetValue turns the
 * player's level into a stored amount, which the label, the win message and GetReward then share,
 * so it has to run before any of them. Free spins go the other way: GetReward draws the number and
 * the win message reads it afterwards. Store products are looked up once in Awake, and the later
 * calls work on that pointer. Rewards go out through the account's currency properties, a
 * DailySpin or the product itself.
 */
#include "game/economy/wheel/WheelItems.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/economy/api/CurrencyProperty.h"
#include "game/economy/wheel/DailySpin.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/store/DefaultProduct.h"
#include "game/liveops/store/IAPManager.h"
#include "game/profile/account/Account.h"

namespace Quorvale::SpinTheWheel {

namespace {
std::string Abbreviated(int amount) {
    return Utility::UtilityFunctions::AbbreviateMoney(amount) + " x";
}
// Without an account the level is 0, which WheelCurrencyAmount raises to 1, so segments can still
// be labelled.
int PlayerLevel() {
    Account* account = Account::Instance();
    return account ? account->Level() : 0;
}
}  // namespace

// With amount 50, max 100 and modifier 0.25, level 1 gives 62.5 and so 62, level 3 gives 87.5 and
// so 88, and level 5 gives 112.5, which is cut to 100.
int WheelCurrencyAmount(int amount, float maxAmount, float modifier, int level) {
    const double l = std::max(level, 1);
    const double value = std::min(
        static_cast<double>(modifier) * l * (static_cast<double>(maxAmount) - amount) + amount,
        static_cast<double>(maxAmount));
    return static_cast<int>(std::nearbyint(value));
}

template <class MaxType>
std::string CurrencyWheelItem<MaxType>::PopupMessage() const {
    return std::to_string(_amount) + " " + Name();
}
template <class MaxType>
std::string CurrencyWheelItem<MaxType>::ItemName() const {
    return Abbreviated(_amount);
}
template <class MaxType>
void CurrencyWheelItem<MaxType>::SetValue(float) {
    // _amount is 0 until this runs. It is set before OnLanguageChanged so that whatever is rebuilt
    // there from ItemName sees the new amount.
    _amount = WheelCurrencyAmount(Amount, static_cast<float>(MaxAmount), Modifier, PlayerLevel());
    OnLanguageChanged();
}
// Pays the stored amount rather than working it out again, so the win matches what was announced
// even if the level has risen since SetValue.
template <class MaxType>
void CurrencyWheelItem<MaxType>::GetReward() {
    Counter().AddCurrency(_amount, Position());
}
// The member bodies live in this source file, so another MaxType needs its own instantiation here
// to link.
template class CurrencyWheelItem<int>;
template class CurrencyWheelItem<float>;

// Returns a reference, so AddCurrency in GetReward changes the account's own property. An account
// must exist by then.
CurrencyProperty& HardCurrencyWheelItem::Counter() const {
    return Account::Instance()->HardCurrencyProperty;
}
CurrencyProperty& IAPCurrencyWheelItem::Counter() const {
    return Account::Instance()->IapCurrencyProperty;
}

std::string SoftCurrencyWheelItem::PopupMessage() const {
    return std::to_string(Amount) + " " + Name();
}
std::string SoftCurrencyWheelItem::ItemName() const {
    return PopupMessage();
}

// Reads the count left by GetReward, so it is meant to be asked for after the win. Counts below 2
// use a different translation key from larger ones.
std::string FreeSpinWheelItem::PopupMessage() const {
    return std::to_string(randomItem) + " " +
           engine::LocalizationManager::GetTranslation(
               randomItem < 2 ? "Daily Spins/Free spins" : "Daily Spins/Free Spin Reward");
}
// Names no number, because the count may not be drawn until the win.
std::string FreeSpinWheelItem::ItemName() const {
    return engine::LocalizationManager::GetTranslation("Daily Spins/Free Spin Reward");
}
void FreeSpinWheelItem::GetReward() {
    int n = Amount;
    // Rounding a fractional draw gives the middle counts a wider share: with Amount 3, draws from
    // 1.5 to 2.5 give 2, while 1 and 3 get half that width each.
    if (UseRandomAmount)
        n = static_cast<int>(
            std::nearbyint(engine::Random::Range(1.0f, static_cast<float>(Amount))));
    // Kept for PopupMessage, which would otherwise show the previous win's count.
    randomItem = n;
    DailySpin* wheel = SpinTheWheelObject.Get();
    if (!wheel) {
        engine::Log::Error("Spin The Wheel Object is NULL");
        return;
    }
    wheel->AddFreeSpin(n);
}

void IAPObjectWheelItem::Awake() {
    WheelItemBase::Awake();
    spinProduct = IAPManager::GetProduct(ProductId);
    if (!spinProduct) {
        engine::Log::Error("The wheel's product is not in the store's catalogue: " + ProductId);
        return;
    }
    // Name() falls back to singleItemName when there is no localisation key, so the store title
    // becomes that fallback.
    singleItemName = Title();
    gameObject()->SetName(Title() + " " + gameObject()->name());
}

// Only a DefaultProduct carries a title. Other products show their id, and a missing product gives
// an empty string.
std::string IAPObjectWheelItem::Title() const {
    auto* product = dynamic_cast<DefaultProduct*>(spinProduct);
    return product ? product->Titel : (spinProduct ? spinProduct->ProductId : std::string());
}

std::string IAPObjectWheelItem::ItemName() const {
    return LocalisedID.empty() ? Title() : Name();
}
std::string IAPObjectWheelItem::PopupMessage() const {
    std::string text = Title();
    if (!LocalisedID.empty())
        text += " " + engine::LocalizationManager::GetTranslation(LocalisedID);
    return text;
}

void IAPObjectWheelItem::GetReward() {
    if (!spinProduct) {
        engine::Log::Error("The wheel's product is not in the store's catalogue: " + ProductId);
        return;
    }
    // Completing the product records its offline purchase once (a second record would grant
    // it again on an offline restore).
    spinProduct->OnProductPurchase();
    // Wins in test mode send no event. An unset IAPLocation is replaced by a default, so the event
    // still goes out.
    if (!IAPManager::TestMode())
        Analytics::AnalyticsManager::CreateEvent(
            "IAP used spin",
            Analytics::AnalyticsFacilitator::IAPLocation.value_or("") + ": Won " + ProductId);
}

}  // namespace Quorvale::SpinTheWheel
