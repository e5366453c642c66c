/*
 * Builds the shop's card lists and pages through them. The template list turns catalogue products
 * into cards in one pass at Start: filter by class, sort, instantiate. The paged list inherits
 * that path but makes cards for the first page only and rebinds those same cards on a page change,
 * so products holds the full list while currentProducts holds one page of slots. It listens for
 * the purchase of one product at a time, the selected one. The ship list instead shows, hides and
 * moves cards that already stand in the scene, and the last part dresses a screen for holidays.
 */
#include "game/liveops/store/shop/ShopPages.h"
#include "game/liveops/store/shop/ShopCards.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"
#include "game/liveops/store/GemMineProduct.h"
#include "game/liveops/store/HardCurrencyProduct.h"
#include "game/liveops/store/IAPCurrencyProduct.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/ShipProduct.h"
#include "game/liveops/store/SoftCurrencyProduct.h"
#include "game/liveops/store/SpecialOfferProduct.h"
#include "game/liveops/store/SpecialPackageProduct.h"
#include "game/liveops/store/StarterPackProduct.h"
#include "game/liveops/store/TreasureChestProduct.h"

namespace {

// Pairs a class's serial name with its type_info. Both outlive the call, so the table can hold a
// view and a pointer instead of copies.
template <class T>
std::pair<std::string_view, const std::type_info*> Kind() {
    return {T::kSerialName, &typeid(T)};
}

// The product classes of the game by their full names; none for another name.
const std::type_info* ProductClass(const std::string& name) {
    static const std::pair<std::string_view, const std::type_info*> kinds[] = {
        Kind<DefaultProduct>(),       Kind<GemMineProduct>(),      Kind<SpecialPackageProduct>(),
        Kind<TreasureChestProduct>(), Kind<HardCurrencyProduct>(), Kind<IAPCurrencyProduct>(),
        Kind<ShipProduct>(),          Kind<SoftCurrencyProduct>(), Kind<StarterPackProduct>(),
        Kind<SpecialOfferProduct>(),
    };
    SALTREIGN_CONSTANT_STATIC(kinds);
    for (const auto& [kindName, type] : kinds) {
        if (kindName == name) return type;
    }
    return nullptr;
}

}  // namespace

namespace Quorvale::IAP::UI {

// ---- the card list ----

std::vector<DefaultProduct*> IAPLoadUITemplates::TakeProducts() const {
    // Names that match no class are dropped here, yet the test below asks whether Types itself is
    // empty: a list of only unknown names shows nothing, while an empty one shows every class.
    std::vector<const std::type_info*> classes;
    for (const std::string& name : Types) {
        if (const std::type_info* type = ProductClass(name)) classes.push_back(type);
    }
    std::vector<DefaultProduct*> taken;
    for (const auto& p : IAPManager::GetAllProducts()) {
        // The cast yields null for an empty entry and for a product outside DefaultProduct; both
        // are skipped.
        auto* product = dynamic_cast<DefaultProduct*>(p.get());
        if (!product || !product->CanShowInShop()) continue;
        const bool listed =
            Types.empty() || std::any_of(classes.begin(), classes.end(), [&](const auto* type) {
                return typeid(*product) == *type;
            });
        if (listed) taken.push_back(product);
    }
    return taken;
}

void IAPLoadUITemplates::Start() {
    if (!Template) {
        engine::Log::Error("IAPButtonTemplate is NULL");
        return;
    }
    if (!SpawnParent) SpawnParent = transform();
    // The calls are virtual: in a paged list this runs the paged CreateButtons with the whole
    // ordered list.
    CreateButtons(OrderList(TakeProducts()));
}

std::vector<DefaultProduct*> IAPLoadUITemplates::OrderList(
    const std::vector<DefaultProduct*>& products) {
    std::vector<DefaultProduct*> ordered = products;
    const bool descend = OrderBy == OrderByType::Descend;
    if (OrderBy != OrderByType::Ascend && !descend) return ordered;
    // Descending swaps the operands rather than reversing a sorted list, so with the stable sorts
    // below equal items keep their incoming order both ways: prices 5, 3, 5 descend to the first
    // 5, the last 5, then 3.
    auto compare = [descend](const auto& a, const auto& b) { return descend ? b < a : a < b; };
    switch (OrderProperty) {
        case OrderPropertyType::Price:
            std::stable_sort(ordered.begin(), ordered.end(),
                             [&](auto* a, auto* b) { return compare(a->Price, b->Price); });
            break;
        case OrderPropertyType::Name:
            std::stable_sort(ordered.begin(), ordered.end(),
                             [&](auto* a, auto* b) { return compare(a->name(), b->name()); });
            break;
        case OrderPropertyType::Id:
            std::stable_sort(ordered.begin(), ordered.end(),
                             [&](auto* a, auto* b) { return compare(a->ProductId, b->ProductId); });
            break;
        case OrderPropertyType::CustomSortOrder:
            std::stable_sort(ordered.begin(), ordered.end(), [&](auto* a, auto* b) {
                return compare(a->CustomSortOrder(), b->CustomSortOrder());
            });
            break;
    }
    return ordered;
}

void IAPLoadUITemplates::CreateButtons(const std::vector<DefaultProduct*>& products) {
    for (DefaultProduct* product : products) {
        if (product) CreateIAPButton(product);
    }
}

// Makes one card and appends it to currentProducts. The product must not be null, since its id
// names the card.
IAPButtonDefault* IAPLoadUITemplates::CreateIAPButton(DefaultProduct* product) {
    engine::Transform* parent = SpawnParent ? SpawnParent.Get() : transform();
    engine::GameObject* card = engine::Object::Instantiate(Template, parent, false);
    if (!card) throw std::runtime_error("the card template made nothing");
    card->SetName(product->ProductId);
    card->SetActive(true);
    auto* button = card->GetComponent<IAPButtonDefault>();
    if (!button) button = card->GetComponentInChildren<IAPButtonDefault>(true);
    if (button) {
        button->SetProduct(product);
        // The button may sit on a child with an active state of its own, so activating the card
        // alone could leave it hidden.
        button->gameObject()->SetActive(true);
    }
    // Added even when no button was found: the paged list looks cards up by slot number, and a
    // left-out entry would shift those after it.
    currentProducts.emplace_back(button);
    return button;
}

// ---- the paged list ----

void IAPPagedTemplates::Start() {
    IAPLoadUITemplates::Start();
    if (auto* next = NextButton.Get()) next->onClick.AddListener(this, [this] { NextPage(); });
    if (auto* prev = PrevButton.Get()) prev->onClick.AddListener(this, [this] { PrevPage(); });
}

void IAPPagedTemplates::CreateButtons(const std::vector<DefaultProduct*>& list) {
    products = list;
    const int size = PageSize();
    const int count = static_cast<int>(products.size());
    int made = 0;
    for (int i = 0; i < std::min(count, size); ++i) {
        try {
            CreateIAPButton(products[static_cast<std::size_t>(i)]);
            ++made;
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("CreateButtons: ") + error.what());
            // Stops at the first failure instead of skipping it, so slot s keeps standing for
            // product s of the page. If the second of three cards fails, made stays 1 and only
            // that slot joins the group.
            break;
        }
    }
    auto* group = GetComponent<Quorvale::UI::UIToggleGroup>();
    if (!group) group = gameObject()->AddComponent<Quorvale::UI::UIToggleGroup>();
    toggleGroup = group;
    group->UIButtons.clear();
    for (int i = 0; i < std::min(made, size); ++i) {
        IAPButtonDefault* card = currentProducts[static_cast<std::size_t>(i)].Get();
        // A card without a button still takes an entry, which keeps the group's index equal to the
        // slot.
        group->UIButtons.emplace_back(card ? card->button.Get() : nullptr);
    }
    group->OnSelected = [this](int value) { OnSelected(value); };
    // The group hears its buttons' taps.
    for (std::size_t i = 0; i < group->UIButtons.size(); ++i) {
        if (auto* b = group->UIButtons[i].Get()) {
            const int index = static_cast<int>(i);
            b->onClick.AddListener(group, [group, index] { group->ButtonOnClick(index); });
        }
    }
    // Fills the preview at once. If the group reports the selection below through OnSelected as
    // well, the purchase handler is not doubled, because OnSelected unwatches first.
    OnSelected(0);
    group->SetSelection(0);
    // The index of the last page, not a page count: 7 products at 3 a page give (7 - 1) / 3 = 2,
    // pages 0 to 2, and WritePage shows "1/3". An empty list gives 0 and "1/1".
    maxPages = count == 0 ? 0 : (count - 1) / size;
    currentPage = 0;
    WritePage();
}

void IAPPagedTemplates::WritePage() {
    if (auto* text = PageNumText.Get())
        text->SetText(std::to_string(currentPage + 1) + "/" + std::to_string(maxPages + 1));
}

// Wraps round: with maxPages 2 the pages run 0, 1, 2, 0. PrevPage wraps the other way.
void IAPPagedTemplates::NextPage() {
    currentPage = currentPage >= maxPages ? 0 : currentPage + 1;
    SetProducts();
}

void IAPPagedTemplates::PrevPage() {
    currentPage = currentPage <= 0 ? maxPages : currentPage - 1;
    SetProducts();
}

void IAPPagedTemplates::Unwatch() {
    if (watched_) watched_->OnPurchase.RemoveAll(this);
    watched_ = nullptr;
}

void IAPPagedTemplates::OnSelected(int value) {
    // Runs before the range check, so an invalid index leaves no product watched.
    Unwatch();
    // Turns a slot on the current page into an index in the full list: slot 1 on page 2 at 3 a
    // page is 7.
    const int i = value + currentPage * PageSize();
    if (products.empty() || i < 0 || i >= static_cast<int>(products.size())) {
        engine::Log::Error("Index is not valid!");
        return;
    }
    DefaultProduct* product = products[static_cast<std::size_t>(i)];
    if (auto* preview = Preview.Get()) preview->SetProduct(product);
    product->OnPurchase.Add(this, &IAPPagedTemplates::OnProductPurchase);
    watched_ = product;
    // An owned product can be bought again only if it is consumable; for other types the buy
    // control disappears once they are owned.
    Quorvale::IAP::UI::ShowIf(
        BuyButton, product->productType == ::ProductType::Consumable || !product->IsPurchased());
}

// Rebinds the existing cards to the current page and hides the slots past the end. With 7 products
// at 3 a page, page 2 shows product 6 in slot 0 and hides slots 1 and 2.
void IAPPagedTemplates::SetProducts() {
    const int size = PageSize();
    const int count = static_cast<int>(products.size());
    for (int s = 0; s < size && s < static_cast<int>(currentProducts.size()); ++s) {
        IAPButtonDefault* card = currentProducts[static_cast<std::size_t>(s)].Get();
        if (!card) break;
        const int i = s + currentPage * size;
        if (i < count) {
            card->SetProduct(products[static_cast<std::size_t>(i)]);
            card->gameObject()->SetActive(true);
        } else {
            card->gameObject()->SetActive(false);
        }
    }
    int a = toggleGroup ? toggleGroup->SelectedIndex() : 0;
    // The selected slot may be empty on a short last page: slot 1 there gives 1 + 6 = 7, which is
    // past the end, so the selection falls back to slot 0.
    if (a + currentPage * size >= count) {
        if (toggleGroup) toggleGroup->SetSelection(0);
        a = 0;
    }
    OnSelected(a);
    WritePage();
}

void IAPPagedTemplates::OnProductPurchase() {
    // Kept before OnSelected, which resets watched_ and may point it at another product. Selecting
    // again also refreshes the buy control now that ownership may have changed.
    const DefaultProduct* previewed = watched_;
    OnSelected(toggleGroup ? toggleGroup->SelectedIndex() : 0);
    if (!previewed) return;
    for (auto& ref : currentProducts) {
        IAPButtonDefault* card = ref.Get();
        if (card && card->ProductId == previewed->ProductId) {
            card->ProductPurchase();
            break;
        }
    }
}

void IAPPagedTemplates::OnDestroy() {
    // Goes through the catalogue instead of using watched_, which is only cleared here and not
    // dereferenced.
    ForgetPurchaseHandlers(this);
    watched_ = nullptr;
}

}  // namespace Quorvale::IAP::UI

// ---- the ship list ----

void ShipListButtons::Start() {
    amountOfProducts = static_cast<int>(Products.size());
    const int size = PageSize();
    // Rounds up: 9 cards at 4 a page give (9 + 3) / 4 = 3 pages. Pages count from 1 here, unlike
    // the paged list above.
    amountOfPages = (amountOfProducts + size - 1) / size;
    DisableProducts();
    CurrentPage = 1;
    UpdateList(CurrentPage);
    EvenAmount = amountOfProducts % size == 0;
}

void ShipListButtons::DisableProducts() {
    for (auto& card : Products) Quorvale::IAP::UI::ShowIf(card, false);
}

// Shows one page and hides the other cards. It leaves CurrentPage alone, so the callers set that
// first, and it relies on the card count taken in Start.
void ShipListButtons::UpdateList(int page) {
    DisableProducts();
    const int size = PageSize();
    const int end = std::min(page * size, amountOfProducts);
    int slot = 0;
    // Page 3 of 9 cards at 4 a page covers only index 8. The slot advances past an empty entry
    // too, so the cards after it keep their places.
    for (int i = (page - 1) * size; i < end; ++i, ++slot) {
        engine::GameObject* card = Products[static_cast<std::size_t>(i)].Get();
        if (!card) continue;
        card->SetActive(true);
        // A card with no matching place in IAPPos is still shown, at the position it already has.
        if (slot < static_cast<int>(IAPPos.size())) {
            if (auto* at = IAPPos[static_cast<std::size_t>(slot)].Get())
                card->transform()->SetPosition(at->position());
        }
    }
    if (auto* text = PageNumText.Get())
        text->SetText(std::to_string(page) + "/" + std::to_string(amountOfPages));
}

// The arrows stop at the first and last page instead of wrapping.
void ShipListButtons::LeftButton() {
    if (CurrentPage <= 1) return;
    UpdateList(--CurrentPage);
}

void ShipListButtons::RightButton() {
    if (CurrentPage >= amountOfPages) return;
    UpdateList(++CurrentPage);
}

// ---- holiday dressing ----

void DyanimcUIElement::Validated() {
    // Activation comes first, so an object named in both lists ends up hidden.
    for (auto& object : Activate) Quorvale::IAP::UI::ShowIf(object, true);
    for (auto& object : Deactivate) Quorvale::IAP::UI::ShowIf(object, false);
    for (auto& swap : SpriteSwaps) {
        if (auto* image = swap.Target.Get()) image->SetSprite(swap.SwapSprite);
    }
}

void DynamicUI::Start() {
    Halloween.Owner = this;
    Halloween.OnValidate({});
    for (auto& holiday : Holidays) {
        // Set before the check, so the owner is already known to whatever OnValidate runs.
        holiday.Owner = this;
        holiday.OnValidate({});
    }
}
