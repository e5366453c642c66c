// The shop's smaller store pieces (see StoreCards.h): the random offer card and the
// remote-chosen offer layout of the offers page, the chest turntable, the premium page's ship
// deal and its owned badge, and the settings' restore button.
#include "content/prefabs/UI/StoreCards.h"

#include <string>

#include "content/prefabs/UI/ShopColours.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/liveops/offers/RemoteConfigOffer.h"
#include "game/liveops/offers/offerviews/OfferButtons.h"
#include "game/liveops/store/shop/ShopCards.h"
#include "game/liveops/store/shop/Turntables.h"
#include "game/liveops/store/shopbuttons/IAPButton.h"
#include "game/liveops/store/shopbuttons/ShopButtonParts.h"
#include "game/presentation/widgets/TouchPanelUniform.h"
#include "game/presentation/widgets/UIButton.h"

namespace content {
namespace {

using engine::GameObject;
using namespace Quorvale::IAP::UI;

using ui::shop::kBanner;
using ui::shop::kBuy;
using ui::shop::kCard;
using ui::shop::kOffer;

// One layout of the admiral's package: its caption, the price label and the buy button.
GameObject* TrapLayout(engine::Transform* parent, const char* name, const char* caption,
                       engine::Color colour) {
    // Both layouts are built at the centre of the same 520 by 420 parent, so they lie exactly on
    // top of each other and only one of them may be shown at a time. The callers pass a parent
    // that is already inactive, which lets the store components below get their fields before they
    // can first become active.
    GameObject* layout = ui::Box(name, parent, {0, 0}, {520, 420});
    layout->AddComponent<engine::Image>()->SetColor(colour);
    ui::Label("Caption", layout->transform(), {0, 150}, {500, 70}, 40, caption);
    ui::Label("Name", layout->transform(), {0, 80}, {500, 60}, 34, "ADMIRAL'S PACKAGE");
    auto* price = layout->AddComponent<IAPGetPrice>();
    price->IAPProduct = "AdmiralsPackage";
    price->PriceText = ui::Label("TrapOfferPrice", layout->transform(), {0, 0}, {500, 70}, 44);
    auto* face = ui::LabelledButton("TrapOfferBuy", layout->transform(), {0, -130}, {300, 90},
                                    "BUY", kBuy, 38);
    auto* buy = face->gameObject()->AddComponent<IAPButtonDefault>();
    buy->button = face;
    // The price label above and this button each carry the product id on their own. Change both
    // together, or the layout shows the price of one product and sells another.
    buy->ProductId = "AdmiralsPackage";
    buy->ProductPurchaseState = IAPButton::ButtonState::DisableInteractable;
    // Handed back switched off: RemoteConfigTrapOffer gets the whole list of layouts and decides
    // which one to show.
    layout->SetActive(false);
    return layout;
}

}  // namespace

void StoreCards::PlaceOffersPage(engine::Transform* page) {
    using Quorvale::IAP::SpecialOffers::UI::IAPButtonRandomSpecialOffer;
    // One of the running offers, drawn again each time the page shows.
    GameObject* holder = ui::Box("RandomOffer", page, {-420, 0}, {520, 420});
    // The card's fields can only be set after AddComponent, so the holder stays off until all of
    // them are filled in. Switching it on last means that the card's first activation finds its
    // button, labels and timer in place.
    holder->SetActive(false);
    auto* face = ui::LabelledButton("RandomOfferCard", holder->transform(), {0, 0}, {520, 420}, "",
                                    kOffer, 40);
    // LabelledButton centres its label on the face. Moving it up by 120 leaves the middle for the
    // timer at 0 and the bottom for the price at -120. The text starts empty because this label
    // becomes the card's TitleText.
    face->Text()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 120});
    // The component sits on the holder, not on the face it is given as SpecialOfferObject.
    // Switching the face off therefore leaves the component itself active.
    auto* card = holder->AddComponent<IAPButtonRandomSpecialOffer>();
    card->ProductPurchaseState = IAPButton::ButtonState::DisableObject;
    // Button and card are on different objects, so the press is passed on by hand. The buy button
    // of TrapLayout shares its object with its IAP component and gets no such listener.
    face->onClick.AddListener(card, [card] { card->OnPointerClick(); });
    card->button = face;
    card->SpecialOfferObject = face->gameObject();
    card->TitleText = face->Text();
    card->PriceText = ui::Label("RandomOfferPrice", face->transform(), {0, -120}, {480, 70}, 44);
    // The text has a box of its own around it, so that hiding TimerObject hides the text as well.
    GameObject* timer = ui::Box("RandomOfferTimer", face->transform(), {0, 0}, {480, 60});
    card->TimerObject = timer;
    card->TimerText = ui::Label("Timer", timer->transform(), {0, 0}, {480, 60}, 34);
    holder->SetActive(true);

    // The admiral's package in the layout the remote value chooses.
    GameObject* trap = ui::Box("TrapOffer", page, {420, 0}, {520, 420});
    // Off for the same reason as the offer holder: the key and the complete list must be there
    // before the component first becomes active.
    trap->SetActive(false);
    auto* layouts = trap->AddComponent<RemoteConfigTrapOffer>();
    layouts->RemoteConfigID = kTrapOfferKey;
    // The remote value is a position in this list, so the order matters: 0 picks the plain layout,
    // 1 the banner. Add a new layout at the end; inserting one earlier would change what an
    // already configured value shows.
    layouts->Configurations.emplace_back(
        TrapLayout(trap->transform(), "TrapOfferPlain", "FOR THE FLEET", kCard));
    layouts->Configurations.emplace_back(
        TrapLayout(trap->transform(), "TrapOfferBanner", "TODAY ONLY", kBanner));
    trap->SetActive(true);
}

void StoreCards::PlaceChestTurntable(engine::Transform* page) {
    GameObject* table = ui::Box("ChestTurntable", page, {0, -230}, {300, 150});
    // A pivot without size, used only as a point to turn about. The chest is centred on it, so
    // turning the pivot spins the chest around its own middle.
    GameObject* pivot = ui::Box("ChestPivot", table->transform(), {0, 0}, {0, 0});
    auto* model = ui::Panel("ChestModel", pivot->transform(), {0, 0}, {120, 120}, {1, 1, 1, 1});
    // Touches are meant for the swipe panel, which covers the full 300 by 150 of the table, and
    // not for the picture.
    model->SetRaycastTarget(false);
    // White leaves the sprite's own colours as they are. When the asset does not load, the panel
    // remains a plain white square and the rest of the turntable is still built.
    if (const auto asset = engine::Resources::Load<SpriteAsset>("ui/shop/ProductChest"))
        model->SetSprite(asset->Sprite());
    auto* swipe = ui::Panel("ChestSwipe", table->transform(), {0, 0}, {300, 150}, {0, 0, 0, 0.2f})
                      ->gameObject()
                      ->AddComponent<Quorvale::UI::TouchPanelUniform>();
    // A swipe across the panel turns the chest by about a degree a frame.
    swipe->Multiplier = 30.0f;
    // Only IAPSpin needs this pause: it must have its pivot and touch panel before it is first
    // active.
    table->SetActive(false);
    auto* spin = table->AddComponent<IAPSpin>();
    spin->rotationPivot = pivot->transform();
    spin->touchPanel = swipe;
    table->SetActive(true);
}

void StoreCards::PlacePremiumPage(engine::Transform* page) {
    // The Rising Sun for money, until the ship or the starter pack that carries it is owned.
    GameObject* deal = ui::Box("RisingSunDeal", page, {-300, 0}, {420, 300});
    deal->SetActive(false);
    deal->AddComponent<engine::Image>()->SetColor(kCard);
    // Assembled by hand, since the card has separate title, description and price labels where
    // LabelledButton would add a single one. That makes setting `rect` this function's job.
    auto* face = deal->AddComponent<Quorvale::UI::UIButton>();
    face->rect = deal->GetComponent<engine::RectTransform>();
    auto* card = deal->AddComponent<IAPButtonDefault>();
    card->button = face;
    card->ProductId = "ShipRisingSun";
    card->TitleText = ui::Label("Title", deal->transform(), {0, 100}, {400, 60}, 36);
    card->DescriptionText = ui::Label("Description", deal->transform(), {0, 20}, {400, 60}, 28);
    GameObject* frame = ui::Box("PriceFrame", deal->transform(), {0, -100}, {400, 70});
    frame->AddComponent<engine::Image>()->SetColor(kBuy);
    // The frame lets touches through, as the labels do, so that a press on the price counts as a
    // press on the card.
    frame->GetComponent<engine::Image>()->SetRaycastTarget(false);
    card->PriceText = ui::Label("Price", frame->transform(), {0, 0}, {400, 66}, 36);
    card->PriceFrame = frame;
    auto* gone = deal->AddComponent<IAPDisableOnPurchased>();
    gone->ProductId = "ShipRisingSun";
    gone->OtherProductId = "StarterPack";
    deal->SetActive(true);

    // The badge of the owned ship.
    GameObject* owned =
        ui::Panel("RisingSunOwned", page, {300, 0}, {420, 120}, {0.1f, 0.3f, 0.15f, 1})
            ->gameObject();
    ui::Label("Label", owned->transform(), {0, 0}, {400, 110}, 36, "RISING SUN IS YOURS");
    owned->SetActive(false);
    // The watcher lives on an object of its own because the badge starts hidden, and a component
    // on an inactive object would not get to run and show it.
    GameObject* badges = ui::Box("OwnedBadges", page, {0, 0}, {0, 0});
    badges->SetActive(false);
    auto* badge = badges->AddComponent<IAPButtonShowOnPurchased>();
    badge->ProductID = "ShipRisingSun";
    badge->Objects.emplace_back(owned);
    badges->SetActive(true);
}

// Makes no platform check of its own: the button is created wherever this is called.
void StoreCards::PlaceRestoreButton(engine::Transform* parent, engine::Vector2 position) {
    auto* face = ui::LabelledButton("RestorePurchasesButton", parent, position, {220, 70},
                                    "Restore", {0.20f, 0.31f, 0.50f, 1.0f}, 28);
    face->gameObject()->AddComponent<Quorvale::IAP::IAPButtonRestorePurchases>()->Button = face;
}

}  // namespace content
