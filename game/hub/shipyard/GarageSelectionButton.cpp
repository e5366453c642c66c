/*
 * Gives the shop its select button, which forwards clicks to a callback, and its buy button, which
 * shows a ship's price. Init must run before SetActive or SetInActive, as it stores the object
 * they switch.
 */
#include "game/hub/shipyard/GarageSelectionButton.h"

#include "engine/core/Mathf.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/hub/shipyard/GaragePlayer.h"
#include "game/items/api/GlobalStats.h"
#include "game/ships/api/PlayerShipData.h"

namespace Quorvale::Garage {

void ShopSelectButton::Init(std::function<void()> callback) {
    _callback = std::move(callback);
    if (auto* button = Button.Get()) {
        // Removing first keeps a single registration when Init runs again, so one click gives one
        // callback.
        button->onClick.RemoveListener(this, &ShopSelectButton::OnClick);
        button->onClick.AddListener(this, &ShopSelectButton::OnClick);
    }
    _object = gameObject();
}

void ShopSelectButton::SetActive() {
    if (_object) _object->SetActive(true);
}

void ShopSelectButton::SetInActive() {
    if (_object) _object->SetActive(false);
}

void ShopSelectButton::OnClick() {
    // Calling an empty std::function would throw.
    if (_callback) _callback();
}

void ShopBuyButton::Refresh(GaragePlayer* model) {
    const ::PlayerShipData* content = model ? model->PlayerShipData.get() : nullptr;
    Database* db = Database::Instance();
    const GlobalStats* balance = db ? db->GlobalStats.get() : nullptr;
    if (!content || !balance) return;
    // Rounding comes after scaling: a cost of 120.2 with a factor of 2 gives 240.4, passed on as
    // 240. Without ship data or balance the old text stays.
    const int price = engine::Mathf::RoundToInt(content->PurchaseCost *
                                                static_cast<float>(balance->CombinedPurchaseCost));
    if (auto* text = CurrencyText.Get())
        text->SetText(Quorvale::Utility::UtilityFunctions::ConvertToMoney(price));
}

}  // namespace Quorvale::Garage
