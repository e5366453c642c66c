#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/content/Database.h"
#include "game/hub/customise/CustomiseBrowser.h"
#include "game/hub/customise/api/FlagsTab.h"

namespace Quorvale::Hub {

// The flag browser: steps through the owned flags ("FlagUnlocks", with "Default" added at the
// end when missing) on the shown ship and equips one into its FlagId.
class FlagsCustomize : public CustomiseBrowser<std::shared_ptr<Database::Flag>> {
public:
    std::shared_ptr<FlagsTab> _flagsTab;

    std::vector<std::shared_ptr<Database::Flag>> ShopList() override;
    std::string SaveID() override { return "FlagUnlocks"; }
    bool NullCheck() override { return Database::UnSafeInstance() == nullptr; }
    void AnalyticsEvent(const std::string& label) override;
    // The ship's FlagId's position in the list (-1 absent); 0 without a shipyard or ship.
    int GetIndex() override;

protected:
    void Init() override;
    void MenuUpdate() override;
    void BuildEntries() override;
    int EntryCount() const override { return static_cast<int>(unlockedIDs.size()); }
    std::string EntryId(int position) const override {
        return position >= 0 && position < EntryCount()
                   ? unlockedIDs[static_cast<std::size_t>(position)]
                   : std::string();
    }
    void SetIDOn(Quorvale::Garage::GaragePlayer& model, const std::string& id) override;
    // The ship record's id this browser sets.
    virtual std::string ShipEntryId(const Quorvale::Garage::GaragePlayer& model) const;
    void LoadWithDefault();
};

// The sail browser: the flag browser over "SailsUnlocks" and the ship's SailId; it runs when
// the building level offers a SailsTab (and a FlagsTab).
class SailsCustomize : public FlagsCustomize {
public:
    std::shared_ptr<SailsTab> _sailsTab;

    std::vector<std::shared_ptr<Database::Flag>> ShopList() override;
    std::string SaveID() override { return "SailsUnlocks"; }
    int GetIndex() override;

protected:
    void MenuUpdate() override;
    void SetIDOn(Quorvale::Garage::GaragePlayer& model, const std::string& id) override;
    std::string ShipEntryId(const Quorvale::Garage::GaragePlayer& model) const override;
};

}  // namespace Quorvale::Hub
