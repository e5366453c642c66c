#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/liveops/config/RemoteConfigObject.h"
#include "game/liveops/store/DefaultProduct.h"
#include "game/liveops/store/shopbuttons/IAPButton.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/presentation/widgets/UIToggleGroup.h"

namespace Quorvale::IAP::UI {

// A list of shop cards made from one template: every listable shop product of the chosen
// product classes (their exact class, by full name; none chosen lists every class), in the
// chosen order. Built once, at the start step.
class IAPLoadUITemplates : public engine::Behaviour {
public:
    enum class OrderPropertyType { Price = 0, Name = 1, Id = 2, CustomSortOrder = 3 };
    enum class OrderByType { Ascend = 0, Descend = 1 };

    std::vector<std::string> Types;
    OrderPropertyType OrderProperty = OrderPropertyType::Price;
    OrderByType OrderBy = OrderByType::Ascend;
    engine::Template Template;  // one card, with an IAPButtonDefault on it or a child
    engine::Ref<engine::Transform> SpawnParent;

    const std::vector<engine::Ref<IAPButtonDefault>>& CurrentProducts() const {
        return currentProducts;
    }
    // The listable products of the chosen classes, in catalogue order.
    std::vector<DefaultProduct*> TakeProducts() const;
    virtual std::vector<DefaultProduct*> OrderList(const std::vector<DefaultProduct*>& products);
    virtual void CreateButtons(const std::vector<DefaultProduct*>& products);
    virtual IAPButtonDefault* CreateIAPButton(DefaultProduct* product);

protected:
    void Start() override;

    std::vector<engine::Ref<IAPButtonDefault>> currentProducts;
};

// A card list shown a page at a time, with a large preview of the selected card and its buy
// control. A page size below 1 counts as 1.
class IAPPagedTemplates : public IAPLoadUITemplates {
public:
    engine::Ref<engine::Text> PageNumText;
    int ProductsPerPage = 3;
    engine::Ref<Quorvale::UI::UIButton> NextButton, PrevButton;
    engine::Ref<IAPButtonDefault> Preview;
    engine::Ref<engine::GameObject> BuyButton;

    int MaxPages() const { return maxPages; }
    int CurrentPage() const { return currentPage; }
    Quorvale::UI::UIToggleGroup* Group() const { return toggleGroup.Get(); }
    const std::vector<DefaultProduct*>& Products() const { return products; }

    void CreateButtons(const std::vector<DefaultProduct*>& products) override;
    void NextPage();
    void PrevPage();
    void OnSelected(int value);
    void OnProductPurchase();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int PageSize() const { return ProductsPerPage < 1 ? 1 : ProductsPerPage; }
    void SetProducts();
    void WritePage();
    void Unwatch();

    int maxPages = 0;
    int currentPage = 0;
    engine::Ref<Quorvale::UI::UIToggleGroup> toggleGroup;
    std::vector<DefaultProduct*> products;
    DefaultProduct* watched_ = nullptr;
};

}  // namespace Quorvale::IAP::UI

// A fixed set of ship cards placed in the scene, paged through with the arrows.
class ShipListButtons : public engine::Behaviour {
public:
    engine::Ref<Quorvale::IAP::UI::IAPLoadUITemplates> IAPLoad;  // content layout only
    engine::Ref<engine::Text> PageNumText;
    int ProductsPerPage = 4;
    int RowsPerPage = 2;  // content layout only
    int CurrentPage = 1;
    int amountOfProducts = 0;
    int amountOfPages = 0;
    bool EvenAmount = false;
    std::vector<engine::Ref<engine::Transform>> IAPPos;
    std::vector<engine::Ref<engine::GameObject>> Products;

    void LeftButton();
    void RightButton();
    void UpdateList(int page);
    void DisableProducts();

protected:
    void Start() override;

private:
    int PageSize() const { return ProductsPerPage < 1 ? 1 : ProductsPerPage; }
};

// Closes a shop menu: hides the menu's own object.
class ShopMenuUI : public engine::Behaviour {
public:
    void OnCloseButton() { gameObject()->SetActive(false); }
};

// One holiday's dressing of a shop screen, under its remote switch.
class DyanimcUIElement : public Quorvale::RemoteConfig::RemoteConfigObject {
public:
    struct SpriteSwap {
        engine::Ref<engine::Image> Target;
        std::shared_ptr<engine::Sprite> SwapSprite;
    };
    std::vector<engine::Ref<engine::GameObject>> Activate;
    std::vector<engine::Ref<engine::GameObject>> Deactivate;
    std::vector<SpriteSwap> SpriteSwaps;

    void Validated() override;
};

// Re-dresses a shop screen for holidays whose remote switches are on; one way for the screen's
// lifetime.
class DynamicUI : public engine::Behaviour {
public:
    DyanimcUIElement Halloween;
    std::vector<DyanimcUIElement> Holidays;

protected:
    void Start() override;
};
