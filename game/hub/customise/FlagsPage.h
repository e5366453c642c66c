#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/foundation/content/Database.h"
#include "game/hub/customise/api/FlagsTab.h"
#include "game/items/equipment/fitting/BuySelectListPage.h"

class GlobalStats;
namespace Quorvale::Garage {
class GaragePlayer;
}

namespace Quorvale::Hub {

class FlagListItem;

// The shipyard's flag shop for the current ship, one row per catalogue flag: the ship's flag is
// the selected row; an owned flag (in "FlagUnlocks", or "Default") offers Select; any other is
// sold for gems from the building level its category's FlagsTab entry names, else the row asks
// for that tier. Event flags are listed only once owned. Buying a flag also puts it up.
class FlagsPage : public BuySelectListPage<std::shared_ptr<Database::Flag>> {
public:
    using Record = std::shared_ptr<Database::Flag>;

    engine::Template ListItem;  // a FlagListItem row
    engine::Ref<Quorvale::Garage::GaragePlayer> _garagePlayer;
    int _defaultSeltect = -1;  // the "Default" record's position in the list; -1 none
    std::shared_ptr<FlagsTab> _flagsTab;
    const GlobalStats* _globalStats = nullptr;
    std::string item;  // the id of the last row filled

    std::vector<Record> ShopList() override;
    engine::Template ListItemTemplate() override { return ListItem; }
    std::string SaveID() override { return "FlagUnlocks"; }
    bool IgnoreCondition(const Record& record, int index) override;
    void SetListdata(BuySelectListItem& row, const Record& record, int index) override;
    void OnClickSelect(int index, BuySelectListItem& row) override;
    void OnClickBuy(int index, BuySelectListItem& row) override;
    void OnLevelRequired(int index, BuySelectListItem& row) override;

protected:
    void Init() override;
    void MenuUpdate() override;

    // The ship record's id this shop sets, and its setter.
    virtual std::string ShipId() const;
    virtual void SetShipId(const std::string& id);
    virtual float MaxPrice() const;
    virtual void DressIcon(FlagListItem& row, Database::Flag& record);
    virtual void AnalyticsSelected(const std::string& id);
    // Rows are named by this and their record's id ("FlagRow_France").
    virtual std::string RowPrefix() const { return "FlagRow_"; }

    bool IsOwned(const std::string& id) const;
    Record Entry(int index);
    void SaveShip();
};

// The shipyard's sail shop: the flag shop over the catalogue's sails, setting the ship's SailId
// (rules from the level's FlagsTab, ids in "SailsUnlocks"); icons of sails that ask for one get
// an outline and a shadow.
class SailsPage : public FlagsPage {
public:
    std::vector<Record> ShopList() override;
    std::string SaveID() override { return "SailsUnlocks"; }

protected:
    std::string ShipId() const override;
    void SetShipId(const std::string& id) override;
    float MaxPrice() const override;
    void DressIcon(FlagListItem& row, Database::Flag& record) override;
    void AnalyticsSelected(const std::string& id) override;
    std::string RowPrefix() const override { return "SailRow_"; }
};

}  // namespace Quorvale::Hub
