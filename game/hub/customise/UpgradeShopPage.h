#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "game/foundation/content/StatsModifiere.h"
#include "game/foundation/core/ObservableProperty.h"
#include "game/items/equipment/fitting/BuySelectListPage.h"

class GlobalStats;
class Account;

namespace Quorvale::Hub {

// A building page that sells ship-wide upgrades for gold, one row per catalogue record: Buy at
// round(Price x the page's top price), Select once bought (or for "Default"), or the tier the
// building still needs. A record that asks for a treasure stays hidden until the profile holds
// it. The ids bought are kept as an XML list under SaveID; the profile keeps one selection.
class UpgradeShopPage : public BuySelectListPage<std::shared_ptr<StatsModifiere>> {
public:
    engine::Template UpgradeListItem;  // the row template (an UpgradeListItem)
    const GlobalStats* _globalStats = nullptr;

    engine::Template ListItemTemplate() override { return UpgradeListItem; }
    void SetListdata(BuySelectListItem& row, const std::shared_ptr<StatsModifiere>& item,
                     int index) override;
    void OnClickSelect(int index, BuySelectListItem& row) override;
    void OnClickBuy(int index, BuySelectListItem& row) override;
    void OnLevelRequired(int index, BuySelectListItem& row) override;

protected:
    void Init() override;

    // The profile's selection of this shop, its top price and the purchase's names.
    virtual Quorvale::Tools::ObservableProperty<std::string>* SelectionOf(Account& profile) = 0;
    std::string Selection();
    void SetSelection(const std::string& id);
    virtual float MaxPrice() const = 0;
    virtual std::string PurchaseName(const StatsModifiere& item) const = 0;
    // After a paid purchase (the id is among the ids bought already).
    virtual void Bought(const StatsModifiere& item) = 0;
    // After a selection.
    virtual void Selected() {}
    // Rows are named by this and their record's id ("GunUpgradeRow_Bronze").
    virtual std::string RowPrefix() const = 0;

    std::shared_ptr<StatsModifiere> Entry(int index);
    int BuildingLevel() const;
    bool IsBought(const std::string& id) const;
};

// The gun upgrades ("ShopGunUpgrades"); a bought upgrade is not selected by the purchase.
class GunUpgradePage : public UpgradeShopPage {
public:
    std::vector<std::shared_ptr<StatsModifiere>> ShopList() override;
    std::string SaveID() override { return "ShopGunUpgrades"; }

protected:
    Quorvale::Tools::ObservableProperty<std::string>* SelectionOf(Account& profile) override;
    float MaxPrice() const override;
    std::string PurchaseName(const StatsModifiere& item) const override { return item.Name; }
    void Bought(const StatsModifiere& item) override;
    std::string RowPrefix() const override { return "GunUpgradeRow_"; }
};

// The sail upgrades ("SailUpgrades"); a bought upgrade is selected at once, and a selection
// tells the hub that the sails changed.
class SailsUpgradesPage : public UpgradeShopPage {
public:
    std::vector<std::shared_ptr<StatsModifiere>> ShopList() override;
    std::string SaveID() override { return "SailUpgrades"; }

protected:
    Quorvale::Tools::ObservableProperty<std::string>* SelectionOf(Account& profile) override;
    float MaxPrice() const override;
    std::string PurchaseName(const StatsModifiere& item) const override { return item.name(); }
    void Bought(const StatsModifiere& item) override;
    void Selected() override;
    std::string RowPrefix() const override { return "SailUpgradeRow_"; }
};

}  // namespace Quorvale::Hub
