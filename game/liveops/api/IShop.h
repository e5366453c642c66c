#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/core/Providers.h"

// What the libraries below the shop ask of it: the shop menu, the store's catalogue and its
// products, the gem packs a short purse buys, the ad-free and premium status of the player,
// and the catalogue's test mode.
class IShop {
public:
    static constexpr std::string_view kName = "IShop";
    virtual ~IShop() = default;

    // Opens the shop menu `menuId` and selects `page` of its page switcher, if it has one.
    virtual void OpenShop(const std::string& menuId, int page) {
        (void)menuId;
        (void)page;
        providers::Unbuilt("IShop::OpenShop");
    }
    // The player has premium status (no).
    virtual bool IsPremium() {
        providers::Unbuilt("IShop::IsPremium");
        return false;
    }
    // The player is free of adverts (no).
    virtual bool NoAds() {
        providers::Unbuilt("IShop::NoAds");
        return false;
    }
    // Whether the store holds the product `id` (no).
    virtual bool HasProduct(const std::string& id) {
        (void)id;
        providers::Unbuilt("IShop::HasProduct");
        return false;
    }
    // The localised price text and value of the store's product `id`, handed to `onPrice` once
    // the store has described it (never for an unknown product, nor from the stub).
    virtual void ProductPrice(const std::string& id,
                              std::function<void(const std::string& text, float price)> onPrice) {
        (void)id;
        (void)onPrice;
        providers::Unbuilt("IShop::ProductPrice");
    }
    // Buys the store's product `id`: exactly one of the two callbacks runs when the store
    // answers; a store that is not running fails at once (the stub too).
    virtual void BuyProduct(const std::string& id, std::function<void()> onPurchase,
                            std::function<void(const std::string& reason)> onFail) {
        (void)id;
        (void)onPurchase;
        providers::Unbuilt("IShop::BuyProduct");
        if (onFail) onFail("the store is not running");
    }
    // Completes the purchase of the store's product `id` again, as after a bought one (its
    // grant); answers whether the store holds it (no: nothing is granted).
    virtual bool GrantProduct(const std::string& id) {
        (void)id;
        providers::Unbuilt("IShop::GrantProduct");
        return false;
    }
    // The title of the store's product `id`: its localised title, else its plain one; none when
    // the store lacks it.
    virtual std::optional<std::string> ProductTitle(const std::string& id) {
        (void)id;
        providers::Unbuilt("IShop::ProductTitle");
        return std::nullopt;
    }
    // Starts the purchase of a gem pack covering `missing` gems (negative: current - price);
    // true when a purchase started (no).
    virtual bool BuyGemsShortage(int missing) {
        (void)missing;
        providers::Unbuilt("IShop::BuyGemsShortage");
        return false;
    }
    // Grants every ship product of the shop as after a completed purchase (nothing).
    virtual void GrantAllShipProducts() { providers::Unbuilt("IShop::GrantAllShipProducts"); }
    // The product catalogue's test mode (off) and test version (0).
    virtual bool TestMode() {
        providers::Unbuilt("IShop::TestMode");
        return false;
    }
    virtual int TestVersion() {
        providers::Unbuilt("IShop::TestVersion");
        return 0;
    }

    template <class P>
    static void Unbuilt(std::vector<std::string>& out) {
        SALTREIGN_UNBUILT(out, P, IShop, OpenShop);
        SALTREIGN_UNBUILT(out, P, IShop, IsPremium);
        SALTREIGN_UNBUILT(out, P, IShop, NoAds);
        SALTREIGN_UNBUILT(out, P, IShop, HasProduct);
        SALTREIGN_UNBUILT(out, P, IShop, ProductPrice);
        SALTREIGN_UNBUILT(out, P, IShop, BuyProduct);
        SALTREIGN_UNBUILT(out, P, IShop, GrantProduct);
        SALTREIGN_UNBUILT(out, P, IShop, ProductTitle);
        SALTREIGN_UNBUILT(out, P, IShop, BuyGemsShortage);
        SALTREIGN_UNBUILT(out, P, IShop, GrantAllShipProducts);
        SALTREIGN_UNBUILT(out, P, IShop, TestMode);
        SALTREIGN_UNBUILT(out, P, IShop, TestVersion);
    }
};
