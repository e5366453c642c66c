#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/items/equipment/fitting/BuySelectListPage.h"
#include "game/items/equipment/fitting/UpgradeListItem.h"
#include "game/ships/api/ProjectileType.h"

class GlobalStats;
class ProjectileData;

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Quorvale::Hub {

// The building page that sells ammunition, one shot a purchase: every projectile kind without
// unlimited ammunition, priced by the building level and its AmmoTab's factor.
class BuyAmmoPage : public BuySelectListPage<const ProjectileData*> {
public:
    static engine::Event<ProjectileType> OnBuyAmmo;

    engine::Template ListItem;  // an UpgradeListItem row

    std::vector<const ProjectileData*> ShopList() override;
    engine::Template ListItemTemplate() override { return ListItem; }
    std::string SaveID() override { return "BuyAmmoPage"; }
    bool IgnoreCondition(const ProjectileData* const& item, int index) override;
    void SetListdata(BuySelectListItem& row, const ProjectileData* const& item, int index) override;
    void OnClickBuy(int index, BuySelectListItem& row) override;

    // round(factor x maxPrice x price x (1 - 0.1 x level)) in single precision, halves to even;
    // the level factor stops at 0, so a building past level 10 sells for 0, never below.
    static int AmmoPrice(float factor, float maxPrice, float price, int buildingLevel);

protected:
    void Awake() override;
    void MenuUpdate() override;

private:
    int BuildingLevel();
    const GlobalStats* balance_ = nullptr;
};

}  // namespace Quorvale::Hub
