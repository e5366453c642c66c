// The special offers' screens and cards. The tiered daily offer's products each have a
// full-screen screen of the catalogue ("Global/FullScreenOffer/<product>", the product's
// `FullScreenPopup`) that the full-screen offer service opens after counted events; a screen
// whose product is owned gives way to the default screen. The harbour shows the panel of the
// product on offer: the starter pack's card, which opens the pack's screen listing its contents,
// or the daily offer's card for anything else. The screens do not pause the game.
#include "content/prefabs/UI/Offers.h"

#include <string>

#include "content/prefabs/UI/ShopColours.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/i18n/Localize.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/liveops/offers/offerviews/FullScreenOfferHandler.h"
#include "game/liveops/offers/offerviews/OfferButtons.h"
#include "game/liveops/store/shopbuttons/ShopButtonParts.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/presentation/widgets/UIButton.h"

namespace content::Offers {
namespace {

using engine::GameObject;
using namespace Quorvale::IAP::SpecialOffers;
using namespace Quorvale::IAP::SpecialOffers::UI;

constexpr int kScreenSortingOrder = 15;
constexpr engine::Color kScreen{0.05f, 0.08f, 0.12f, 0.92f};
using ui::shop::kBanner;
using ui::shop::kBuy;
using ui::shop::kOffer;

// The products of the tiered daily offer, each with a screen of its own.
const char* const kTieredProducts[] = {"GemsSmall", "GoldenChest", "GemsLarge", "ShipRisingSun",
                                       "AdmiralsPackage"};

engine::Transform* Screen(GameObject& root) {
    ui::Backdrop(root, kScreen);
    // In front of the screens' own canvases (the harbour's house-advert slots among them), behind
    // the message windows (the purchase's thanks).
    auto* front = root.AddComponent<engine::Canvas>();
    front->SetOverrideSorting(true);
    front->SetSortingOrder(kScreenSortingOrder);
    return root.transform();
}

// The way out of a screen: it closes the current menu (the back key does the same).
void CloseButton(engine::Transform* parent) {
    auto* close = ui::LabelledButton("OfferClose", parent, {480, -300}, {320, 100}, "CLOSE",
                                     {0.3f, 0.3f, 0.35f, 1.0f}, 40);
    ui::ClosesCurrentMenu(*close->gameObject());
}

// The texts every offer button fills: title, description and the price on the button.
template <class B>
B* BuyButton(engine::Transform* parent, const char* product) {
    auto* face = ui::LabelledButton("OfferBuy", parent, {-480, -300}, {460, 130}, "", kBuy, 48);
    GameObject* go = face->gameObject();
    go->SetActive(false);
    auto* button = go->AddComponent<B>();
    button->button = face;
    button->ProductId = product;
    button->PriceText = face->Text();
    button->TitleText = ui::Label("OfferTitle", parent, {0, 300}, {1200, 110}, 80);
    button->DescriptionText = ui::Label("OfferDescription", parent, {0, 170}, {1200, 80}, 44);
    return button;
}

// A full-screen screen for one product: its texts, old price and discount, and the buy button.
void FullScreenOffer(GameObject& root, const char* product) {
    engine::Transform* screen = Screen(root);
    root.AddComponent<SetAnalyticsPurchaseLocation>()->SpecialOfferType = "Daily";
    auto* button = BuyButton<IAPButtonFullScreenOffer>(screen, product);
    button->DefaultPrice = ui::Label("OfferOldPrice", screen, {0, 40}, {600, 70}, 44);
    button->DiscountText = ui::Label("OfferDiscount", screen, {520, 300}, {220, 90}, 52);
    button->OnAlreadyPurchasedOrUnavailable = [] {
        if (auto* handler = FullScreenOfferHandler::UnSafeInstance()) handler->ShowDefaultOffer();
    };
    button->OnClose = [] {
        if (auto* handler = FullScreenOfferHandler::UnSafeInstance()) handler->OfferClosed();
    };
    CloseButton(screen);
    button->gameObject()->SetActive(true);
}

// Registers the screen of every tiered product under "Global/FullScreenOffer/<product>".
struct FullScreenOffers {
    FullScreenOffers() {
        for (const char* product : kTieredProducts) {
            engine::Templates::Register(
                std::string("Global/FullScreenOffer/") + product,
                [product](GameObject& root) { FullScreenOffer(root, product); });
        }
    }
};
const FullScreenOffers kFullScreenOffers;

// Shown instead of a screen whose product is already owned: the gem chest, always for sale.
const engine::RegisterTemplate kDefaultOffer("Global/DefaultOffer", [](GameObject& root) {
    FullScreenOffer(root, "GemsLarge");
});

// The localised label over a countdown.
void TimerLabel(engine::Transform* parent, engine::Vector2 at, engine::Vector2 size, int fontSize) {
    ui::Label("TimerLabel", parent, at, size, fontSize)
        ->gameObject()
        ->AddComponent<engine::Localize>()
        ->SetTerm("IAP Screen/Special Offer Timer Text");
}

// The starter pack's screen: its gold, gems, ammunition, chests and ship.
const engine::RegisterTemplate kStarterPack("Global/StarterPackOffer", [](GameObject& root) {
    engine::Transform* screen = Screen(root);
    root.AddComponent<SetAnalyticsPurchaseLocation>()->SpecialOfferType = "StarterPack";
    auto* button = BuyButton<IAPStarterPackButton>(screen, "StarterPack");
    button->ProductPurchaseState = IAPStarterPackButton::ButtonState::DisableInteractable;
    // A row of the pack, named by its caption; hidden until the pack fills it.
    auto row = [screen](const char* name, engine::Vector2 at, const char* caption = "") {
        GameObject* go = ui::Box(name, screen, at, {420, 60});
        if (*caption) ui::Label("Caption", go->transform(), {-110, 0}, {200, 60}, 32, caption);
        go->SetActive(false);
        return go;
    };
    auto amount = [](GameObject* row) {
        return ui::Label("Amount", row->transform(), {110, 0}, {200, 60}, 40);
    };
    GameObject* gold = row("PackGold", {-460, 80}, "GOLD");
    button->HardCurrencyObject = gold;
    button->HardCurrencyText = amount(gold);
    GameObject* gems = row("PackGems", {0, 80}, "GEMS");
    button->IAPCurrencyObject = gems;
    button->IAPCurrencyText = amount(gems);
    GameObject* fire = row("PackFireShots", {460, 80}, "FIRE SHOTS");
    button->AmmoUIItems.push_back({ProjectileType::Fireball, amount(fire), fire});
    for (int i = 0; i < 2; ++i) {
        GameObject* chest = row("PackChest", {-460.0f + 460.0f * i, 0});
        IAPStarterPackButton::TreasureUIInfo info;
        info.TreasureObject = chest;
        info.AmountText = ui::Label("Amount", chest->transform(), {-150, 0}, {100, 60}, 40);
        info.NameText = ui::Label("Name", chest->transform(), {60, 0}, {300, 60}, 36);
        button->TreasuresUI.push_back(info);
    }
    GameObject* ship = row("PackShip", {460, 0}, "SHIP");
    IAPStarterPackButton::TreasureUIInfo shipRow;
    shipRow.TreasureObject = ship;
    shipRow.NameText = ui::Label("Name", ship->transform(), {110, 0}, {200, 60}, 36);
    button->ShipUI.push_back(shipRow);
    GameObject* best =
        ui::Panel("PackBestOffer", screen, {-520, 300}, {260, 90}, kBanner)->gameObject();
    ui::Label("Label", best->transform(), {0, 0}, {260, 90}, 40, "BEST OFFER");
    best->SetActive(false);
    button->BestOffer = best;
    button->DiscountObject = row("PackDiscount", {520, 300});
    button->DiscountText =
        ui::Label("Label", button->DiscountObject->transform(), {0, 0}, {260, 90}, 52);
    CloseButton(screen);
    button->gameObject()->SetActive(true);
});

// The service, with the remote keys it reads.
const engine::RegisterTemplate kHandler("Singleton/FullScreenOfferHandler", [](GameObject& root) {
    auto* handler = root.AddComponent<FullScreenOfferHandler>();
    handler->FullScreenOfferState.Key = "Old_fullscreen_offers_active";
    handler->FullScreenOfferCooldown.Key = "fullscreen_offer_cooldown";
    for (const char* key : {"After_a_battle_WON", "After_a_battle_LOST", "After_3_sessions_STARTUP",
                            "HUB_returning_from_worldmap"}) {
        handler->ConfigObjects.emplace_back();
        handler->ConfigObjects.back().Key = key;
    }
    handler->DefaultOfferMenu = "Global/DefaultOffer";
});

// A card over one special offer (`B` a current-offer button), its face showing while the offer
// presents something; its holder keeps listening. Returned with its holder still inactive.
template <class B>
B* OfferCard(engine::Transform* panels, const char* holderName, const char* faceName,
             const char* offer) {
    GameObject* holder = ui::Box(holderName, panels, {0, 0}, {420, 190});
    holder->SetActive(false);
    auto* face =
        ui::LabelledButton(faceName, holder->transform(), {0, 0}, {420, 190}, "", kOffer, 36);
    GameObject* card = face->gameObject();
    face->Text()->transform()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 55});
    auto* button = holder->AddComponent<B>();
    // The face follows the offer: shown while it presents a product to buy.
    button->ProductPurchaseState = B::ButtonState::DisableObject;
    face->onClick.AddListener(button, [button] { button->OnPointerClick(); });
    button->button = face;
    button->ProductId = offer;
    button->SpecialOfferObject = card;
    button->TitleText = face->Text();
    button->PriceText = ui::Label("Price", card->transform(), {-100, -55}, {200, 60}, 36);
    GameObject* timer = ui::Box("OfferTimer", card->transform(), {0, 0}, {400, 50});
    button->TimerObject = timer;
    TimerLabel(timer->transform(), {-90, 0}, {220, 50}, 28);
    button->TimerText = ui::Label("Timer", timer->transform(), {110, 0}, {180, 50}, 32);
    return button;
}

// A card of what `offer` presents now, bought with a tap.
GameObject* CurrentOfferCard(engine::Transform* panels, const char* holderName,
                             const char* faceName, const char* offer) {
    auto* button = OfferCard<IAPButtonCurrentSpecialOffer>(panels, holderName, faceName, offer);
    button->OldPriceText =
        ui::Label("OldPrice", button->SpecialOfferObject->transform(), {110, -55}, {200, 60}, 30);
    button->OldPriceObject = button->OldPriceText->gameObject();
    return button->gameObject();
}

// The starter pack's card, while the daily deals present the pack: a tap opens the pack's own
// screen (its `FullScreenPopup`), which lists what is in it and sells it.
GameObject* StarterPackCard(engine::Transform* panels) {
    auto* button =
        OfferCard<IAPButtonSelectable>(panels, "StarterPackPanel", "StarterPackCard", "DailyDeals");
    button->SpecificProductId = "StarterPack";
    return button->gameObject();
}

}  // namespace

void PlaceHub(engine::Transform* main) {
    ui::Box("PurchaseMessage", main, {0, 0}, {0, 0})->AddComponent<Quorvale::IAP::UI::IAPMessage>();

    // The offer panels share one place: the panel of the product on offer shows, the starter
    // pack's own card for the pack, the daily offer's card for anything else; a holiday offer's
    // card instead while one runs.
    GameObject* panels = ui::Box("OfferPanels", main, {-700, -70}, {420, 190});
    panels->SetActive(false);
    auto* handler = panels->AddComponent<SpecialOfferHandler>();
    handler->DefaultOffer =
        CurrentOfferCard(panels->transform(), "DailyOffer", "DailyOfferCard", "DailyDeals");
    handler->SpecificOffers.push_back({"StarterPack", StarterPackCard(panels->transform())});
    // While a holiday offer runs, its card alone, from the harbour's opening on.
    handler->RemoteConfigID = "HolidayOffers";
    handler->RemoteConfigOffers.push_back(
        CurrentOfferCard(panels->transform(), "HolidayOffer", "HolidayOfferCard", "HolidayOffers"));
    panels->SetActive(true);
}

}  // namespace content::Offers
