/*
 * Supplies a product's title, description and price, and decides whether the shop lists it. Until
 * the store's product is set, the configured values stand in; afterwards localisationSettings
 * chooses field by field between the two. Callers that ask early are answered at once and again
 * when Initialize runs.
 */
#include "game/liveops/store/DefaultProduct.h"

#include <sstream>

#include "engine/i18n/LocalizationManager.h"
#include "game/liveops/config/RemoteConfig.h"

std::string FloatText(float value) {
    std::ostringstream out;
    // Default stream formatting drops trailing zeros: 4.5 gives "4.5" and 5 gives "5".
    out << value;
    return out.str();
}

ProductMetadata DefaultProduct::CurrentMetadata() const {
    ProductMetadata metadata;
    // Without a product there is no store data, so the currency code keeps its default.
    if (!product) {
        metadata.localizedPriceString = FloatText(Price);
        metadata.localizedTitle = Titel;
        metadata.localizedDescription = Description;
        metadata.localizedPrice = Price;
        return metadata;
    }
    const auto& store = product->metadata;
    const auto& settings = localisationSettings;
    metadata.isoCurrencyCode = store.isoCurrencyCode;
    metadata.localizedDescription =
        settings.UseLocalizedDescription ? store.localizedDescription : Description;
    metadata.localizedPrice =
        settings.UseLocalizedPrice ? store.localizedPrice : static_cast<double>(Price);
    metadata.localizedPriceString = settings.UseLocalizedPrice ? store.localizedPriceString
                                                               : "\xE2\x82\xAC " + FloatText(Price);
    if (settings.UseLocalizedTitel) {
        // The title has three sources: the store's, the plain Titel when no translation key is
        // set, or the translation of LocalizedTitle.
        metadata.localizedTitle = store.localizedTitle;
    } else if (LocalizedTitle.empty()) {
        metadata.localizedTitle = Titel;
    } else {
        metadata.localizedTitle = engine::LocalizationManager::GetTranslation(LocalizedTitle);
    }
    return metadata;
}

void DefaultProduct::GetProductMetadata(const engine::Object* owner,
                                        std::function<void(const ProductMetadata&)> callback) {
    if (!callback) return;
    // Only callers that come before the product are registered. One without an owner cannot be
    // taken out through RemoveProductMetadata, which removes by owner.
    if (!product) {
        if (owner) {
            metadataCallBack.Add(owner, callback);
        } else {
            metadataCallBack.Add(callback);
        }
    }
    callback(CurrentMetadata());
}

void DefaultProduct::RemoveProductMetadata(const engine::Object* owner) {
    metadataCallBack.RemoveAll(owner);
}

void DefaultProduct::Initialize() {
    // The product has to be set before this call, or the waiting callers hear nothing.
    if (!product) return;
    ProductMetadata metadata;
    metadata.localizedPriceString = product->metadata.localizedPriceString;
    metadata.localizedTitle = product->metadata.localizedTitle;
    metadata.localizedDescription = product->metadata.localizedDescription;
    metadata.isoCurrencyCode = product->metadata.isoCurrencyCode;
    metadata.localizedPrice = product->metadata.localizedPrice;
    metadataCallBack.Invoke(metadata);
}

bool DefaultProduct::CanShowInShop() const {
    // No id means no remote switch. With an id the fallback is false, so the product stays hidden
    // until the remote value is true; ShowUI must hold in both cases.
    const bool switchOn =
        FireBaseId.empty() || Quorvale::RemoteConfig::RemoteConfig::GetBool(FireBaseId, false);
    return switchOn && ShowUI;
}
