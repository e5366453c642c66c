#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Text.h"
#include "game/economy/api/CurrencyType.h"
#include "game/hub/IMenuData.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/hub/api/ShipyardTab.h"
#include "game/hub/shipyard/GaragePlayer.h"
#include "game/hub/shipyard/ItemSelect.h"
#include "game/items/api/InventoryItem.h"

namespace Quorvale::UI {
class MenuInfo;
class MenuManager;
}  // namespace Quorvale::UI
namespace Quorvale::Hub {
class ShopCamera;
}

namespace Quorvale::Garage {

// The shipyard ("ShipYard" menu, carousel id "Shop"): every shop ship of the catalogue as a
// model (GaragePlayer) made from BoatTemplate, browsed one at a time; the shown ship is framed
// by the hub camera with its own framing. A ship is bought with gold (BuyItem) or given by the
// store and other granters (ItemPurchased); an owned ship becomes the current one with
// SelectItem, which first moves the cargo the new ship cannot hold into the warehouse, and
// asks before discarding what fits neither. A new profile's first ship owned from the start
// becomes its current ship while the list is built.
class GarageMenu : public ItemSelect<GaragePlayer>, public Quorvale::Hub::IMenuData {
public:
    std::shared_ptr<Quorvale::Hub::ShipyardTab> ShipyardData;
    bool UseEquipmentUpgrades = false;
    engine::Ref<engine::GameObject> HubMenuUpgrade;
    engine::Ref<engine::GameObject> UpgradeOld;
    engine::Ref<engine::GameObject> UpgradeEquipment;
    engine::Ref<engine::GameObject> ShipStatsOld;
    engine::Ref<engine::GameObject> ShipStatsEquipment;
    engine::Template BoatTemplate;  // carries a GaragePlayer
    engine::Ref<engine::Text> ItemName;
    engine::Ref<Quorvale::Hub::ShopCamera> ShopCamera;
    engine::Event<bool> ItemUnlocked;
    engine::Event<bool> Itemlocked;
    engine::Event<GaragePlayer*> OnItemPurchased;
    bool IsTutorial = false;
    engine::Ref<engine::GameObject> RammingAbility;
    engine::Ref<engine::GameObject> ChestChanceAbility;
    engine::Ref<engine::GameObject> UnlimitedFireballs;
    engine::Ref<engine::GameObject> FleetSupport;
    engine::Ref<engine::GameObject> BallisticCannon;
    bool _reset = true;
    std::vector<std::string> _shipIds;
    bool skipSaveFirstTime = true;
    int indexToSelect = -1;

    // The registered shipyard ("Shop"), or none.
    static GarageMenu* Shop();

    std::shared_ptr<Quorvale::Hub::MenuBaseData> MenuData() const override { return _menuData; }
    void SetMenuData(const std::shared_ptr<Quorvale::Hub::MenuBaseData>& menuData) override;

    std::vector<engine::Ref<GaragePlayer>> SpawnShopItems() override;
    void ShowItem(int index) override;
    void ShowItems() override {}
    void ItemChanged() override;
    void MenuOpen() override;

    // Pays the shown ship's price in `currency` (gold or gems) and, when paid, completes the
    // purchase. False when it could not pay.
    virtual bool BuyItem(CurrencyType currency, engine::Vector3 uiPosition);
    // The ship at `index` is owned now: its record is unlocked and saved, listeners hear of it,
    // it becomes the current ship (with the cargo transfer) and HubEvents' UnlockShip is raised.
    virtual void ItemPurchased(int index);
    virtual void LockedEvent(bool locked);
    // Makes the ship at `index` the current one once the cargo fits it (TransferInventory).
    virtual void SelectItem(int index);
    virtual void SelectItem(int index, GaragePlayer* model);
    using ItemSelect<GaragePlayer>::SelectItem;

    void ShowItem(const std::string& id);
    void SetItem(int index);
    GaragePlayer* GetItem(const std::string& id);
    using ItemSelect<GaragePlayer>::GetItem;
    std::string CurrentShipId() const;
    // The shop index of the player's current ship.
    int CurrentShipIndex() const;

    // Moves the cargo the new ship cannot hold to the warehouse, or asks before discarding
    // what fits neither; then selects. Declining the warning changes nothing.
    void TransferInventory();
    // The warning's confirmation: the warehouse takes what it can, the new ship the stacks that
    // fit from the last one back, the rest is gone.
    void DiscardInventoryRemainder();
    // Whether the discard warning is open and waiting.
    bool TransferWarningShown() const { return _warningShown; }
    void OnMenuChanged(Quorvale::UI::MenuInfo* menu);
    void HubEvents_OnOpenUpgradePage();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The new ship's stack size (its rounded-up cargo value) and slot count.
    static void ShipHold(GaragePlayer* model, int& stackSize, int& slots);
    static int WarehouseCap();

    std::shared_ptr<Quorvale::Hub::MenuBaseData> _menuData;
    bool _warningShown = false;
    engine::Ref<Quorvale::UI::MenuManager> _menus;
};

}  // namespace Quorvale::Garage
