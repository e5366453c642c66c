#pragma once

#include <string>

#include "engine/core/Delegate.h"
#include "game/liveops/store/IAPProduct.h"

// Which display texts of a product come from the store.
struct LocalizationSettings {
    bool UseLocalizedTitel = true;
    bool UseLocalizedPrice = true;
    bool UseLocalizedDescription = true;
    SALTREIGN_FIELDS(UseLocalizedTitel, UseLocalizedPrice, UseLocalizedDescription)
};

// The base of every product kind: its shop listing, fixed texts and prices, and the display
// texts it hands out before and after the store knows it. Grants nothing of its own.
class DefaultProduct : public IAPProduct {
public:
    bool ShowUI = false;
    std::string FireBaseId;  // remote switch that must be on for the shop to list it
    std::string FullScreenPopup;
    LocalizationSettings localisationSettings;
    std::string Titel;
    std::string LocalizedTitle;  // localisation key of the title
    float Price = 0.0f;          // euros, when the store's price is not used
    int IAPCurrencyPrice = 0;    // gems
    std::string Sprite;
    int pushNotificationIcon = 0;
    std::string Description;
    // Listeners that asked for the texts before the store knew the product.
    engine::Delegate<void(const ProductMetadata&)> metadataCallBack;

    SALTREIGN_RECORD_DERIVED("Quorvale.IAP.Products.DefaultProduct", IAPProduct, ShowUI, FireBaseId,
                             FullScreenPopup, localisationSettings, Titel, LocalizedTitle, Price,
                             IAPCurrencyPrice, Sprite, pushNotificationIcon, Description)

    const LocalizationSettings& LocalisationSettings() const { return localisationSettings; }

    // With the store's product bound: its texts (or the fixed ones, as the settings say).
    // Without: the fixed texts at once, and the store's own when it binds the product later
    // (the listener stays registered until removed or its owner is destroyed).
    void GetProductMetadata(const engine::Object* owner,
                            std::function<void(const ProductMetadata&)> callback) override;
    void RemoveProductMetadata(const engine::Object* owner) override;
    // The texts as they stand now (the store's once it knows the product), without a listener.
    ProductMetadata CurrentMetadata() const;
    // Hands the store's texts to every listener still registered.
    void Initialize() override;

    void ResetRunTimeState() override {
        IAPProduct::ResetRunTimeState();
        metadataCallBack.Clear();
    }

    // Listed on shop pages: ShowUI set and the FireBaseId switch on (or none named).
    bool CanShowInShop() const;
    virtual int CustomSortOrder() const { return 0; }
    virtual std::string GetOldPrice() const { return ""; }

protected:
    void ProductPurchase() override {}
};

// A product that is on special offer at a discount (percent).
class ISpecialOffer {
public:
    virtual ~ISpecialOffer() = default;
    virtual float Discount() const = 0;
};

// The float's default text form ("4.99", "25", "9.98").
std::string FloatText(float value);
