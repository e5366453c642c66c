// The shop: the menu "Global/IAP" with its pages of cards, the harbour's button to it and the
// shipyard's ship card.
#include "content/prefabs/UI/Shop.h"

#include <functional>
#include <string>
#include <vector>

#include "content/prefabs/UI/CurrencyIcons.h"
#include "content/prefabs/UI/ShopColours.h"
#include "content/prefabs/UI/StoreCards.h"
#include "content/prefabs/UI/UiParts.h"
#include "content/prefabs/UI/VideoRewards.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/hub/shipyard/GarageSelectionHandler.h"
#include "game/liveops/api/IShop.h"
#include "game/liveops/store/HardCurrencyProduct.h"
#include "game/liveops/store/IAPCurrencyProduct.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/ShipProduct.h"
#include "game/liveops/store/TreasureChestProduct.h"
#include "game/liveops/store/shop/ShipCards.h"
#include "game/liveops/store/shop/ShopCards.h"
#include "game/liveops/store/shop/ShopPages.h"
#include "game/liveops/store/shop/Turntables.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/presentation/widgets/TouchPanelUniform.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "game/profile/account/Account.h"

namespace content {
namespace {

using engine::GameObject;
using namespace Quorvale::IAP::UI;

using ui::shop::kArrow;
using ui::shop::kBanner;
using ui::shop::kBuy;
using ui::shop::kCard;
// The size the card templates are built at. The gem preview, the ship cards of the specials page
// and the shipyard's card pass their own sizes to the same builders.
constexpr engine::Vector2 kCardSize{300, 260};

// Lays its row of cards out again whenever cards come or go (the lists make theirs at their
// start step).
class CardRow : public engine::Behaviour {
protected:
    // The number of active children is the sole trigger: a row of three cards with one hidden
    // counts 2, which differs from the stored 3, so the row is laid out once and then left alone
    // until the count moves again. It runs in the late step so that cards made or hidden earlier
    // in the frame are already counted.
    void LateUpdate() override {
        engine::Transform* t = transform();
        int shown = 0;
        for (int i = 0; i < t->childCount(); ++i)
            shown += t->GetChild(i)->gameObject()->activeSelf();
        if (shown == shown_) return;
        shown_ = shown;
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
            gameObject()->GetComponent<engine::RectTransform>());
    }

private:
    // No real count equals -1, so the first late step lays the row out even when it is empty.
    int shown_ = -1;
};

// The purchase panel's selection buttons: the shipyard's gold price and the ship card's
// binding, each set up, shown and refreshed in turn.
class PurchaseButtons : public Quorvale::Garage::GarageSelectionButton {
public:
    // Calls are passed on in this order. An entry whose Get() gives null is skipped, so the group
    // keeps working when one of its buttons is missing or gone.
    std::vector<engine::Ref<Quorvale::Garage::GarageSelectionButton>> Buttons;

    // The same callback goes to each button, so the owner of the group need not know which of them
    // ran it.
    void Init(std::function<void()> callback) override {
        for (auto& b : Buttons)
            if (auto* button = b.Get()) button->Init(callback);
    }
    void SetActive() override {
        for (auto& b : Buttons)
            if (auto* button = b.Get()) button->SetActive();
    }
    void SetInActive() override {
        for (auto& b : Buttons)
            if (auto* button = b.Get()) button->SetInActive();
    }
    // The shown ship reaches the buttons one after the other; with the order set in
    // PlaceShipyardCards the gold price is refreshed before the ship card.
    void Refresh(Quorvale::Garage::GaragePlayer* model) override {
        for (auto& b : Buttons)
            if (auto* button = b.Get()) button->Refresh(model);
    }
};

// A row of cards under `row`.
void Row(GameObject& row) {
    // The group places the cards but leaves their sizes alone, because CardFace has already set
    // them. Three 300-wide cards with two gaps of 20 take 940, which fits the gem list's 960.
    auto* layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(20);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // CardRow counts its own children and rebuilds its own rect, so it has to sit on the object
    // that holds the layout group, with the cards as direct children.
    row.AddComponent<CardRow>();
}

// The position in this array is the page's index in UISwitchMenu, and the names also make the page
// objects and the tab names. Reordering it means changing the page constants in Shop and the
// indices used when kShop fills its pages.
const char* const kPages[] = {"Offers", "Gems", "Gold", "Chests", "Specials", "Premium"};

// The texts every card shows: title, the picture of what it sells (the sprite at
// `picturePath`) beside its description, price on its price frame, and the owned check.
template <class C>
C* CardFace(GameObject& root, engine::Vector2 size, const char* priceLabel,
            const char* picturePath) {
    // The root may be a box that already has a rect, as for the gem preview and the shipyard's
    // holder, or a bare object, so an existing rect is reused and resized, not added twice.
    auto* rect = root.GetComponent<engine::RectTransform>();
    if (!rect) rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    root.AddComponent<engine::Image>()->SetColor(kCard);
    auto* button = root.AddComponent<Quorvale::UI::UIButton>();
    button->rect = rect;
    auto* card = root.AddComponent<C>();
    card->button = button;
    // Positions count from the card's centre. On a 300 by 260 card the title sits at y 130 - 40 =
    // 90 and the price frame at -90, so the parts follow the edges when another size is passed.
    card->TitleText = ui::Label("Title", root.transform(), {0, size.y / 2 - 40}, {size.x, 50}, 30);
    // The picture's right edge falls at -width / 2 + 95 and the description's left edge at -width
    // / 2 + 100, so the two keep a gap of 5 at any width. At 300 the picture covers -135 to -55
    // and the text -50 to 140.
    auto* picture =
        ui::Panel("Picture", root.transform(), {-size.x / 2 + 55, 20}, {80, 80}, {1, 1, 1, 1});
    picture->SetRaycastTarget(false);
    // When the sprite asset does not load, the panel stays a plain white square and the card is
    // still built.
    if (const auto asset = engine::Resources::Load<SpriteAsset>(picturePath))
        picture->SetSprite(asset->Sprite());
    card->DescriptionText =
        ui::Label("Description", root.transform(), {45, 20}, {size.x - 110, 60}, 36);
    GameObject* frame =
        ui::Box("PriceFrame", root.transform(), {0, -size.y / 2 + 40}, {size.x - 20, 60});
    frame->AddComponent<engine::Image>()->SetColor(kBuy);
    frame->GetComponent<engine::Image>()->SetRaycastTarget(false);
    ui::Label("Currency", frame->transform(), {-size.x / 2 + 50, 0}, {80, 50}, 24, priceLabel);
    card->PriceText = ui::Label("Price", frame->transform(), {20, 0}, {size.x - 100, 56}, 32);
    card->PriceFrame = frame;
    // It has the price frame's place and size so that it can stand in for the price, and it hangs
    // on the root so that hiding the frame does not hide it too.
    GameObject* check =
        ui::Box("PurchasedCheck", root.transform(), {0, -size.y / 2 + 40}, {size.x - 20, 60});
    ui::Label("Label", check->transform(), {0, 0}, {size.x - 20, 56}, 32, "OWNED");
    check->SetActive(false);
    card->PurchasedCheck = check;
    return card;
}

template <class C>
void Discount(C* card, GameObject& root) {
    // The badge's place is fixed and not derived from the card's size. On the 300 by 260 card it
    // covers x 50 to 170, so it sticks out 20 past the right edge; a card of another size would
    // need other numbers.
    GameObject* badge = ui::Box("Discount", root.transform(), {110, 110}, {120, 44});
    badge->AddComponent<engine::Image>()->SetColor(kBanner);
    card->DiscountText = ui::Label("Text", badge->transform(), {0, 0}, {120, 44}, 22);
    card->DiscountObject = badge;
    badge->SetActive(false);
}

// The name is what Templates::Find is asked for in GemsPage, so the two strings have to stay
// equal. The root ends inactive, and CardRow gives a card no weight in its count until it is
// switched on.
const engine::RegisterTemplate kGemCard("Shop/GemCard", [](GameObject& root) {
    auto* card = CardFace<GemPack>(root, kCardSize, "", "ui/shop/ProductGems");
    card->ProductPurchaseState = IAPButton::ButtonState::None;
    Discount(card, root);
    card->CurrencyFxPosition = root.transform();
    root.SetActive(false);
});

const engine::RegisterTemplate kGoldCard("Shop/GoldCard", [](GameObject& root) {
    auto* card = CardFace<GoldPack>(root, kCardSize, "GEMS", "ui/shop/ProductGold");
    Discount(card, root);
    card->AddFxPosition = root.transform();
    card->SubtractFxPosition = root.transform();
    root.SetActive(false);
});

// A chest bought with gems: the card itself takes no taps, its buy control pays.
const engine::RegisterTemplate kChestCard("Shop/ChestCard", [](GameObject& root) {
    auto* card = CardFace<TreasurePack>(root, kCardSize, "GEMS", "ui/shop/ProductChest");
    // The price between the currency and the buy control.
    auto* price = card->PriceText->GetComponent<engine::RectTransform>();
    // CardFace's price text would cover -80 to 120 and run under the buy button, which covers 40
    // to 140. Narrowed to 100 and moved to -20 it ends at 30, short of the button.
    price->SetAnchoredPosition({-20, 0});
    price->SetSizeDelta({100, 56});
    auto* buy = ui::LabelledButton("ChestBuy", card->PriceFrame->transform(),
                                   {kCardSize.x / 2 - 60, 0}, {100, 56}, "BUY", kBuy, 26);
    const engine::Ref<TreasurePack> ref(card);
    // The handler keeps a Ref and asks it at the tap, so a tap that comes after the card is gone
    // does nothing.
    buy->onClick.AddListener(buy, [ref] {
        if (auto* c = ref.Get()) c->Purchase();
    });
    root.SetActive(false);
});

// A ship card: its gold or gem price, the locked frame while the shipyard's tier is too low,
// and its own buy control.
ShipPack* ShipCard(GameObject& root, engine::Vector2 size, const char* buyName) {
    auto* card = CardFace<ShipPack>(root, size, "", "ui/shop/ProductShip");
    // Purchases go through the buy button below, which leaves a tap on the face free for another
    // use: SpecialsPage hangs the turntable's choice on it.
    card->IgnoreButtonClick = true;
    engine::Transform* frame = card->PriceFrame->transform();
    // The gold and gem groups lie on the same spot in the price frame, so one of them has to be
    // hidden at a time. The card starts with gold shown and gems hidden.
    GameObject* gold = ui::Box("GoldPriceObject", frame, {0, 0}, {size.x - 20, 60});
    ui::Label("Currency", gold->transform(), {-size.x / 2 + 50, 0}, {80, 50}, 24, "GOLD");
    card->GoldPrice = ui::Label("GoldPrice", gold->transform(), {20, 0}, {size.x - 100, 56}, 32);
    card->GoldPriceObject = gold;
    GameObject* gems = ui::Box("GemPriceObject", frame, {0, 0}, {size.x - 20, 60});
    ui::Label("Currency", gems->transform(), {-size.x / 2 + 50, 0}, {80, 50}, 24, "GEMS");
    card->GemPrice = ui::Label("GemPrice", gems->transform(), {20, 0}, {size.x - 100, 56}, 32);
    card->GemPriceObject = gems;
    gems->SetActive(false);
    // The button belongs to the price frame and not to either price group, so it stays when the
    // currency switches and goes when the whole frame is hidden. At a width of 380 it sits at x
    // 190 - 60 = 130.
    auto* buy =
        ui::LabelledButton(buyName, frame, {size.x / 2 - 60, 0}, {100, 56}, "BUY", kBuy, 26);
    const engine::Ref<ShipPack> ref(card);
    buy->onClick.AddListener(buy, [ref] {
        if (auto* c = ref.Get()) c->Purchase();
    });
    // Made after the price frame, at the same place and size, it draws over the frame and the buy
    // button inside it. As a child of the root it can also show while the frame is hidden.
    GameObject* locked =
        ui::Box("LockedFrame", root.transform(), {0, -size.y / 2 + 40}, {size.x - 20, 60});
    locked->AddComponent<engine::Image>()->SetColor({0.3f, 0.1f, 0.1f, 1.0f});
    ui::Label("Label", locked->transform(), {0, 0}, {size.x - 20, 56}, 28, "TIER LOCKED");
    locked->SetActive(false);
    card->LockedFrame = locked;
    return card;
}

const engine::RegisterTemplate kShipCard("Shop/ShipCard", [](GameObject& root) {
    ShipCard(root, kCardSize, "ShipBuy");
    root.SetActive(false);
});

engine::Text* PageText(engine::Transform* parent, engine::Vector2 at, const char* name) {
    return ui::Label(name, parent, at, {160, 50}, 30);
}

// The gem packs, three a page, with the selected one large beside them.
void GemsPage(engine::Transform* page) {
    // The list is switched off while it is built and on again at the end, so its component does
    // not start, and make cards, before its types, template and parent are set.
    GameObject* list = ui::Box("GemList", page, {-200, 0}, {960, 280});
    list->SetActive(false);
    auto* paged = list->AddComponent<IAPPagedTemplates>();
    paged->Types = {std::string(IAPCurrencyProduct::kSerialName)};
    paged->Template = engine::Templates::Find("Shop/GemCard");
    paged->ProductsPerPage = 3;
    GameObject* row = ui::Box("Cards", list->transform(), {0, 0}, {960, 280});
    Row(*row);
    // The cards go into the inner row, not the list object, so the layout group there has nothing
    // but cards to arrange.
    paged->SpawnParent = row->transform();
    paged->PageNumText = PageText(page, {-200, -190}, "GemsPage");
    paged->PrevButton =
        ui::LabelledButton("GemsPrev", page, {-400, -190}, {120, 60}, "<", kArrow, 36);
    paged->NextButton = ui::LabelledButton("GemsNext", page, {0, -190}, {120, 60}, ">", kArrow, 36);
    // The zero size does not matter, because CardFace resizes the rect it finds here to 340 by
    // 320.
    GameObject* preview = ui::Box("GemPreview", page, {520, 0}, {0, 0});
    auto* card = CardFace<GemPack>(*preview, {340, 320}, "", "ui/shop/ProductGems");
    card->IgnoreButtonClick = true;
    paged->Preview = card;
    auto* buy = ui::LabelledButton("GemBuy", page, {520, -210}, {300, 70}, "BUY", kBuy, 32);
    const engine::Ref<GemPack> ref(card);
    // The purchase runs on the preview card, so what is bought is the product the preview holds at
    // the moment of the tap.
    buy->onClick.AddListener(buy, [ref] {
        if (auto* c = ref.Get()) c->Purchase();
    });
    paged->BuyButton = buy->gameObject();
    list->SetActive(true);
    VideoRewards::PlaceFreeMoney(page, CurrencyType::IAPCurrency, {-200, -270});
}

void ListPage(engine::Transform* page, const char* name, std::string_view type, const char* templ) {
    // The list object is itself the row here, so the cards have to become its direct children.
    // Four of them take 4 x 300 + 3 x 20 = 1260 of the 1400; a fifth would need 1580 and overrun
    // the box.
    GameObject* list = ui::Box(name, page, {0, 0}, {1400, 280});
    list->SetActive(false);
    auto* cards = list->AddComponent<IAPLoadUITemplates>();
    cards->Types = {std::string(type)};
    cards->Template = engine::Templates::Find(templ);
    Row(*list);
    list->SetActive(true);
}

// The ship cards, four a page, and the turntable with the chosen ship's model.
void SpecialsPage(engine::Transform* page) {
    // The turntable comes first because the ship loop below adds an entry to it for each card and
    // gives the cards' tap handlers a reference to it.
    GameObject* table = ui::Box("ShipTurntable", page, {520, 40}, {360, 300});
    GameObject* pivot = ui::Box("Pivot", table->transform(), {0, 0}, {0, 0});
    auto* swipe = ui::Panel("Swipe", table->transform(), {0, 0}, {360, 300}, {0, 0, 0, 0.2f})
                      ->gameObject()
                      ->AddComponent<Quorvale::UI::TouchPanelUniform>();
    auto* turntable = table->AddComponent<Spin3DObject>();
    turntable->rotationPivot = pivot->transform();
    turntable->touchPanel = swipe;
    const engine::Ref<Spin3DObject> tableRef(turntable);

    GameObject* list = ui::Box("ShipList", page, {-240, 0}, {880, 300});
    list->SetActive(false);
    auto* pages = list->AddComponent<ShipListButtons>();
    pages->ProductsPerPage = 4;
    // One slot for each card of a page, so the count has to match ProductsPerPage. The slots are
    // 220 apart, which leaves 20 between cards 200 wide, and together they fill the list's 880.
    const float xs[] = {-330, -110, 110, 330};
    for (float x : xs) {
        GameObject* at = ui::Box("Slot", list->transform(), {x, 0}, {0, 0});
        pages->IAPPos.emplace_back(at->transform());
    }
    // A product that may not be shown is skipped before anything is made for it, so Products and
    // spinObjects get one entry each per shown ship, in the same order. The choice is made once,
    // when the page is built.
    for (ShipProduct* ship : IAPManager::GetIAPProducts<ShipProduct>()) {
        if (!ship->CanShowInShop()) continue;
        GameObject* go = GameObject::Create(ship->ProductId, list->transform());
        ShipPack* card = ShipCard(*go, {200, 260}, "ShipBuy");
        card->ProductId = ship->ProductId;
        // The turntable is checked at the tap, but the product is kept as a plain pointer, so it
        // has to outlive the card.
        card->button->onClick.AddListener(card->button.Get(), [tableRef, ship] {
            if (auto* t = tableRef.Get()) t->Show3DObject(ship);
        });
        pages->Products.emplace_back(go);
        Spin3DObject::SpinObject entry;
        entry.Product = ship;
        entry.isShip = true;
        turntable->spinObjects.push_back(entry);
    }
    const engine::Ref<ShipListButtons> listRef(pages);
    // The arrows lie 320 to either side of the list's centre at -240, hence -560 here and 80 for
    // the right one.
    ui::LabelledButton("ShipsLeft", page, {-560, -200}, {120, 60}, "<", kArrow, 36)
        ->onClick.AddListener(list, [listRef] {
            if (auto* l = listRef.Get()) l->LeftButton();
        });
    ui::LabelledButton("ShipsRight", page, {80, -200}, {120, 60}, ">", kArrow, 36)
        ->onClick.AddListener(list, [listRef] {
            if (auto* l = listRef.Get()) l->RightButton();
        });
    pages->PageNumText = PageText(page, {-240, -200}, "ShipsPage");
    list->SetActive(true);
}

// The shop the currency counters and the harbour open: its pages in the order the callers
// select them (offers, gems, gold, chests, specials, premium).
const engine::RegisterTemplate kShop(Shop::kMenu, [](GameObject& root) {
    ui::Backdrop(root, {0, 0, 0, 0.85f});
    engine::Transform* panel = root.transform();
    engine::Text* title = ui::Label("Title", panel, {0, 440}, {600, 80}, 56, "SHOP");
    // The holiday dressing of the shop's title.
    auto* holidays = root.AddComponent<DynamicUI>();
    holidays->Halloween.Key = "HalloweenShop";
    GameObject* halloween = ui::Box("HalloweenBanner", panel, {0, 380}, {600, 40});
    ui::Label("Label", halloween->transform(), {0, 0}, {600, 40}, 28, "SPOOKY SALE");
    halloween->SetActive(false);
    // The two lists swap the banner for the plain title while the holiday dressing is on; the
    // banner starts hidden so that the title shows by default.
    holidays->Halloween.Activate.emplace_back(halloween);
    holidays->Halloween.Deactivate.emplace_back(title->gameObject());
    ui::CurrencyCounters::PlacePurse(panel);

    // The pages are made in the order of kPages, so a tab's captured index selects the page of the
    // same name.
    auto* pages = root.AddComponent<Quorvale::UI::UISwitchMenu>();
    for (std::size_t i = 0; i < std::size(kPages); ++i) {
        const char* name = kPages[i];
        GameObject* page = ui::Box(name, panel, {0, 20}, {1800, 640});
        pages->Menus.emplace_back(page->GetComponent<engine::RectTransform>());
        const std::string tab = std::string("ShopTab") + name;
        const engine::Ref<Quorvale::UI::UISwitchMenu> pagesRef(pages);
        const int index = static_cast<int>(i);
        // Six tabs, 280 wide and 300 apart, run from -750 to 750, which leaves gaps of 20 and
        // keeps the row centred.
        ui::LabelledButton(tab.c_str(), panel, {-750.0f + 300.0f * static_cast<float>(i), 360},
                           {280, 60}, name, kArrow, 30)
            ->onClick.AddListener(&root, [pagesRef, index] {
                if (auto* p = pagesRef.Get()) p->SetSelection(index);
            });
    }
    // The pages are filled after the loop, by their index in kPages: 1 is gems, 2 gold, 3 chests,
    // 4 specials, 0 offers and 5 premium. The gold and chest pages are filled in two steps, the
    // list first and then the extra piece.
    GemsPage(pages->Menus[1]->transform());
    ListPage(pages->Menus[2]->transform(), "GoldList", HardCurrencyProduct::kSerialName,
             "Shop/GoldCard");
    VideoRewards::PlaceFreeMoney(pages->Menus[2]->transform(), CurrencyType::HardCurrency,
                                 {0, -230});
    ListPage(pages->Menus[3]->transform(), "ChestList", TreasureChestProduct::kSerialName,
             "Shop/ChestCard");
    SpecialsPage(pages->Menus[4]->transform());
    StoreCards::PlaceOffersPage(pages->Menus[0]->transform());
    StoreCards::PlaceChestTurntable(pages->Menus[3]->transform());
    StoreCards::PlacePremiumPage(pages->Menus[5]->transform());
    auto* back = ui::LabelledButton("Back", panel, {0, -450}, {300, 80}, "BACK", kArrow, 36);
    ui::ClosesCurrentMenu(*back->gameObject());
});

}  // namespace

void Shop::PlaceHubButton(engine::Transform* parent, engine::Vector2 position) {
    auto* button = ui::LabelledButton(kHubButton, parent, position, {240, 90}, "SHOP",
                                      {0.55f, 0.2f, 0.45f, 1.0f}, 36);
    // The shop service and the account are looked up at the tap and not when the button is made,
    // so the harbour can be built before them, but both have to exist by the time it is tapped.
    button->onClick.AddListener(button, [] {
        providers::Provider<IShop>::Get().OpenShop(Account::Instance()->ShopMenu, kGemsPage);
    });
}

void Shop::PlaceShipyardCards(engine::Transform* menu, Quorvale::Garage::GarageMenu* garage,
                              Quorvale::Garage::GarageSelectionHandler& selection) {
    // The ship card sits with the purchase panel: shown while the ship can be bought, bound to
    // the shown ship by its selection button.
    engine::GameObject* panel = selection.CurrencyContainer.Get();
    // Without a currency container the card hangs on the menu itself. The position changes with
    // it, since it is relative to the parent.
    engine::Transform* cardParent = panel ? panel->transform() : menu;
    const engine::Vector2 cardAt = panel ? engine::Vector2{560, 180} : engine::Vector2{560, -200};
    GameObject* holder = ui::Box("ShipCard", cardParent, cardAt, {0, 0});
    // The holder stays off until everything below is wired, so its components do not start with
    // empty fields.
    holder->SetActive(false);
    ShipPack* card = ShipCard(*holder, {380, 240}, "ShipCardBuy");
    auto* gems = holder->AddComponent<GemBuyButton>();
    gems->GarageMenu = garage;
    gems->IAPCurrencyButton = card;
    // With a panel, the group sits there and not on the card's holder, so hiding the card does not
    // switch the group off.
    auto* both = (panel ? panel : holder)->AddComponent<PurchaseButtons>();
    // The handler's present button has to be copied into the list before the next statement
    // replaces it. The other way round the group would hold itself, and its first Init would call
    // itself without end.
    both->Buttons = {selection.BuyButton,
                     engine::Ref<Quorvale::Garage::GarageSelectionButton>(gems)};
    // From here on the handler's calls reach both the gold button and the ship card; one made
    // before this line reaches the gold button alone.
    selection.BuyButton = both;
    auto* store = ui::LabelledButton("ShipStoreBuy", menu, {560, -390}, {380, 90}, "BUY WITH CASH",
                                     {0.55f, 0.2f, 0.45f, 1.0f}, 30);
    store->gameObject()->SetActive(false);
    auto* cash = store->gameObject()->AddComponent<IAPShopButton>();
    cash->button = store;
    cash->PriceText = ui::Label("Price", store->transform(), {0, -60}, {380, 40}, 26);
    cash->GarageMenu = garage;
    // Both objects are switched on last, when the garage, the card and the price text are all in
    // place.
    holder->SetActive(true);
    store->gameObject()->SetActive(true);
}

}  // namespace content
