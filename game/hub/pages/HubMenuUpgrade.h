#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/hub/IMenuData.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/items/api/InventoryItem.h"
#include "game/presentation/widgets/ButtonStateGroup.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/worldmap/api/TreasureID.h"

class HubResourceItem;

namespace Quorvale::Hub {

class TransferGoodsUI;

// A building's upgrade page ("UpgradeMenu" inside "ShopMenu"): what the next level costs (goods
// held in the warehouse and the hold, treasures found), the upgrade button that pays the goods
// and starts the timed upgrade, and, while the upgrade runs, its countdown with the gem and
// video skips. The page follows its building's upgrades, the goods the player holds and the
// language. The upgrade pays only when every requirement is met at the moment of the press.
class HubMenuUpgrade : public engine::Behaviour, public IMenuData {
public:
    static constexpr int SkipGemPrice = 10;

    engine::Ref<engine::Text> DescriptionText;
    engine::Ref<engine::Text> TimerText;
    engine::Ref<engine::Transform> ResourceHolder;
    engine::Template ResourceItemTemplate;  // a HubResourceItem
    engine::Ref<TransferGoodsUI> TransferGoods;
    engine::Ref<engine::GameObject> SkipBuildButtonsGroup;
    engine::Ref<Quorvale::UI::ButtonStateGroup> UpgradeBtn;
    engine::Ref<Quorvale::UI::UIButton> SkipBuildTimeGemBtn;
    engine::Ref<Quorvale::UI::UIButton> SkipBuildTimeVideoAdBtn;
    engine::Ref<Quorvale::UI::UIButton> BackButton;
    bool allItemsUnlocked = false;
    int hubAmount = 0;   // of the goods being paid, in the warehouse
    int shipAmount = 0;  // of the goods being paid, in the hold

    std::shared_ptr<MenuBaseData> MenuData() const override { return _menuData; }
    void SetMenuData(const std::shared_ptr<MenuBaseData>& menuData) override {
        SetMenuDataPage(menuData);
    }

    virtual void OnClickUpgrade();
    // The refresh: requirements, rows, description and buttons of `menuData`.
    virtual void SetMenuDataPage(const std::shared_ptr<MenuBaseData>& menuData);
    virtual void OnClickTreasureItem(TreasureID treasure);
    // A goods requirement of a harbour building tapped while no upgrade runs: the popup offers
    // to unload that kind from the ship's hold into the warehouse (nothing when the hold
    // carries none).
    virtual void OnClickGoodsItem(ItemType type);
    // Moves up to `amount` of `type` from the hold into the warehouse, as much as both allow;
    // refreshes and saves the profile.
    void DeliverToWarehouse(ItemType type, int amount);
    // Pays `amount` of the item's goods kind: a settlement from the hold first, a harbour
    // building from the warehouse first. Saves the profile.
    virtual void OnItemDelivered(const InventoryItem* item, int amount);
    virtual void OnClickBackButton();
    void SkipWithGems();
    void SkipWithVideo();

    // Ticks of the trusted clock as "hh:mm:ss" with the total hours (26 hours: "26:00:00").
    static std::string FormatCountdown(std::int64_t ticks);
    // True when every goods requirement of the building's next level is held (warehouse and
    // hold together) and every treasure found; none without a building or at the last level.
    static bool RequirementsMet(const std::shared_ptr<MenuBaseData>& building);
    // The goods the next level of `building` asks for.
    static std::vector<InventoryItem> Requirements(const std::shared_ptr<MenuBaseData>& building);

    const std::vector<engine::Ref<HubResourceItem>>& Rows() const { return _resourceItems; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    void Refresh() {
        if (_menuData) SetMenuDataPage(_menuData);
    }
    void SkipStep();
    HubResourceItem* Row(std::size_t index);

    std::shared_ptr<MenuBaseData> _menuData;
    std::vector<InventoryItem> _structureRequirementItems;
    std::vector<engine::Ref<HubResourceItem>> _resourceItems;

private:
    void Unbind();
    MenuBaseData* boundTo_ = nullptr;  // the building whose upgrades refresh the page
    bool profileBound_ = false;
};

// The read-only upgrade page opened by a long press on a building button: the same
// requirements and countdown, none of the buttons wired, and the building's tier.
class UpgradeInfo : public HubMenuUpgrade {
public:
    static constexpr const char* UPGRADE_INFO_MENU_ID = "UpgradeInfo";
    engine::Ref<engine::Text> _tierText;

    void SetMenuDataPage(const std::shared_ptr<MenuBaseData>& menuData) override;
    void OnClickBackButton() override;

protected:
    void Awake() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void WriteTier();
};

}  // namespace Quorvale::Hub
