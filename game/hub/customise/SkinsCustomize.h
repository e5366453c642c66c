#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/content/Database.h"
#include "game/hub/customise/CustomiseBrowser.h"
#include "game/hub/customise/api/FlagsTab.h"

namespace Quorvale::Hub {

// The skin browser: "Default" and the owned skins of the shown ship's class. Owning one skin of
// a themed group owns the whole group: the saved lists "SkinUnlocks" (ids) and
// "SkinUnlocksGroups" (groups, also granted by rewards) are expanded into each other and
// written back on every enabling.
class SkinsCustomize : public CustomiseBrowser<std::shared_ptr<Database::Skin>> {
public:
    std::vector<SkinType> _unLockedGroups;
    std::shared_ptr<SkinsTab> _skinsTab;
    engine::Ref<engine::GameObject> NoSkins;  // shown when the ship's class has no skins
    std::vector<std::shared_ptr<Database::Skin>> _unlockedSkins;  // the entries

    std::vector<std::shared_ptr<Database::Skin>> ShopList() override;
    std::string SaveID() override { return "SkinUnlocks"; }
    bool NullCheck() override { return Database::UnSafeInstance() == nullptr; }
    void Load() override;
    void Save() override;
    void AnalyticsEvent(const std::string& label) override;
    // The first entry of the ship's SkinId, else 0 ("Default").
    int GetIndex() override;
    void SetUnlockedSkinList();

protected:
    void Init() override;
    void MenuUpdate() override;
    void BuildEntries() override;
    int EntryCount() const override { return static_cast<int>(_unlockedSkins.size()); }
    std::string EntryId(int position) const override {
        return position >= 0 && position < EntryCount() &&
                       _unlockedSkins[static_cast<std::size_t>(position)]
                   ? _unlockedSkins[static_cast<std::size_t>(position)]->ID
                   : std::string();
    }
    void ShowNotices() override;
    void SetIDOn(Quorvale::Garage::GaragePlayer& model, const std::string& id) override;

private:
    bool ClassHasSkins();
    ::ShipClass ShownClass();
};

}  // namespace Quorvale::Hub
