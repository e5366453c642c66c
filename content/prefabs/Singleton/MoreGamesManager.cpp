// The more-games page's template: a canvas above the menus with the loading indicator and two
// containers (landscape and portrait), each with its layout (the large first entry and the list
// of small entries), its no-items and no-connection panels, an update text and a close button.
// Everything starts hidden; the templates of a small entry and of a picture's loading indicator
// come with it.
#include "game/liveops/houseads/moregames/MoreGamesManager.h"

#include <memory>
#include <string>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Texture2D.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/liveops/houseads/moregames/BannerItem.h"
#include "game/liveops/houseads/moregames/MoreGamesContent.h"
#include "game/liveops/houseads/moregames/TweenIn.h"
#include "game/liveops/houseads/moregames/TweenRotate.h"

namespace {

using namespace Quorvale::MoreGames;
using content::ui::Box;
using content::ui::Panel;
using content::ui::TextBox;

// The page is slightly see-through, while the cards on it are opaque.
const engine::Color kPage{0.06f, 0.09f, 0.14f, 0.97f};
const engine::Color kCard{0.14f, 0.2f, 0.3f, 1.0f};

engine::RawImage* Picture(const char* name, engine::Transform* parent, engine::Vector2 position,
                          engine::Vector2 size, TweenDirection from) {
    auto* image = Box(name, parent, position, size)->AddComponent<engine::RawImage>();
    // Alpha starts at 0, because a raw image without a texture would otherwise show as a plain
    // white rectangle.
    image->SetColor({1, 1, 1, 0});
    // Pictures lie on top of the card, so they must let taps through to it.
    image->SetRaycastTarget(false);
    auto* in = image->gameObject()->AddComponent<TweenIn>();
    in->direction = from;
    in->From = 60.0f;
    in->Speed = 0.4f;
    in->Easing = engine::tween::Ease::OutQuad;
    return image;
}

// Wraps TextBox to switch off raycasts, since these labels often lie on a button that has to
// receive the tap. The text defaults to empty for labels that are filled in later, such as an
// entry's name.
engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 position,
                    engine::Vector2 size, int fontSize, const char* text = "") {
    engine::Text* label = TextBox(name, parent, position, size, fontSize, text);
    label->SetRaycastTarget(false);
    return label;
}

// An entry's view: a card that opens its store link when tapped, with an icon, a name and an
// install button; the large view also has a picture and a message.
BannerItem* EntryView(engine::GameObject& root, engine::Vector2 size, bool large) {
    // The card is the only part of the view left as a raycast target, so a tap anywhere on it
    // counts as a press of the whole entry.
    auto* card = root.AddComponent<engine::Image>();
    card->SetColor(kCard);
    auto* item = root.AddComponent<BannerItem>();
    // Positions are worked out from the size passed in, not read from the root's rectangle, so the
    // caller must give the same size it gave the root.
    const float w = size.x, h = size.y;
    // Face and MessageText are set only in the large view. A small one leaves both references
    // unset, so code that uses them has to allow for that.
    if (large) {
        // For the 900 by 800 card the picture is 860 by 480 and sits 96 above the middle, so its
        // top is at 336. The message is centred at 370, between it and the card's upper edge at
        // 400.
        item->Face = engine::Ref<engine::RawImage>(Picture("Face", root.transform(), {0, h * 0.12f},
                                                           {w - 40, h * 0.6f}, TweenDirection::Up));
        item->MessageText = engine::Ref<engine::Text>(
            Label("Message", root.transform(), {0, h / 2 - 30}, {w - 40, 40}, 26));
    }
    // Icon, name and install button share one row. In the large view it lies 70 above the lower
    // edge, at -330 for a height of 800; in the small view it runs through the middle.
    const float row = large ? -h / 2 + 70 : 0.0f;
    // Half the width less 70 leaves a margin of 20 beside the 100 wide icon. The install button's
    // offset of 110 gives its 180 width the same margin on the right.
    item->Icon = engine::Ref<engine::RawImage>(
        Picture("Icon", root.transform(), {-w / 2 + 70, row}, {100, 100}, TweenDirection::Left));
    item->NameField =
        engine::Ref<engine::Text>(Label("Name", root.transform(), {-30, row}, {w - 400, 60}, 30));
    engine::Image* install = Panel("InstallButton", root.transform(), {w / 2 - 110, row}, {180, 70},
                                   {0.41f, 0.62f, 0.22f, 1.0f});
    // The install button is only drawn; the press belongs to the card's button.
    install->SetRaycastTarget(false);
    item->InstallButtonImage = engine::Ref<engine::Image>(install);
    item->InstallButtonText = engine::Ref<engine::Text>(
        Label("InstallText", install->transform(), {0, 0}, {170, 60}, 24, "INSTALL"));
    auto* press = root.AddComponent<engine::Button>();
    press->SetTargetGraphic(card);
    // The handler keeps a Ref instead of the raw pointer and tests it on each press, so a press
    // after the view is gone does nothing.
    const engine::Ref<BannerItem> ref(item);
    press->onClick.AddListener(&root, [ref] {
        if (auto* view = ref.Get()) view->OnClicked();
    });
    return item;
}

const engine::RegisterTemplate kSmallGame("UI/MoreGames/SmallGame", [](engine::GameObject& root) {
    // This size and the one passed to EntryView must agree, or the parts no longer line up with
    // the card.
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({760, 130});
    EntryView(root, {760, 130}, false);
});

// Serves two purposes: the layouts use it as their loading template, and the manager's builder
// makes the page's preloader from it.
const engine::RegisterTemplate kLoading("UI/MoreGames/Loading", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({64, 64});
    auto* image = root.AddComponent<engine::Image>();
    image->SetColor({1, 1, 1, 0.8f});
    image->SetRaycastTarget(false);
    // Neither the image nor the group takes raycasts, so the spinner does not swallow taps meant
    // for what lies under it.
    root.AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    root.AddComponent<TweenRotate>()->Speed = 1.0f;
});

// Carries one container's parts from Container to the manager's builder, which wraps them in Refs.
// The pointers own nothing; the objects belong to the hierarchy they were created in.
struct Built {
    engine::GameObject* container;
    MoreGamesContent* layout;
    engine::GameObject* noItems;
    engine::GameObject* noInternet;
    engine::Text* update;
};

// One orientation's container, `size` big (landscape 1920 x 1080, portrait 1080 x 1920 scaled
// into the same canvas).
Built Container(MoreGamesManager& manager, engine::Transform* parent, const char* name,
                bool portrait) {
    // Both orientations are 1060 high, so title, update text and close button sit at the same
    // heights in each. Only the button's horizontal place differs: 870 in landscape, 420 in
    // portrait.
    const engine::Vector2 size =
        portrait ? engine::Vector2{1000, 1060} : engine::Vector2{1900, 1060};
    engine::Image* backdrop = Panel(name, parent, {0, 0}, size, kPage);
    engine::GameObject* container = backdrop->gameObject();
    Label("Title", container->transform(), {0, size.y / 2 - 50}, {600, 70}, 40, "MORE GAMES");
    engine::Text* update =
        Label("UpdateMessage", container->transform(), {0, size.y / 2 - 110}, {900, 40}, 24);

    engine::Image* close =
        Panel("MoreGamesClose", container->transform(), {size.x / 2 - 80, size.y / 2 - 60},
              {110, 90}, {0.55f, 0.2f, 0.1f, 1.0f});
    Label("Label", close->transform(), {0, 0}, {110, 90}, 40, "X");
    auto* closePress = close->gameObject()->AddComponent<engine::Button>();
    closePress->SetTargetGraphic(close);
    const engine::Ref<MoreGamesManager> ref(&manager);
    closePress->onClick.AddListener(close->gameObject(), [ref] {
        if (auto* page = ref.Get()) page->Close();
    });

    // The layout area is 900 high and shifted down by 60, so it spans -510 to 390. That leaves 20
    // to the page's lower edge and 10 to the update text above, whose box ends at 400.
    engine::GameObject* layoutObject =
        Box(portrait ? "LayoutPortrait" : "LayoutLandscape", container->transform(), {0, -60},
            {size.x - 40, size.y - 160});
    auto* layout = layoutObject->AddComponent<MoreGamesContent>();
    layout->LoadingTemplate = engine::Templates::Find("UI/MoreGames/Loading");
    layout->SmallGameTemplate = engine::Templates::Find("UI/MoreGames/SmallGame");
    const engine::Vector2 largeSize =
        portrait ? engine::Vector2{900, 420} : engine::Vector2{900, 800};
    // In portrait the large entry is centred at 450 - 220 = 230 and spans 20 to 440, with the list
    // below it from -20 to -480. In landscape they stand side by side, from -920 to -20 and from
    // 70 to 870.
    const engine::Vector2 largeAt =
        portrait ? engine::Vector2{0, (size.y - 160) / 2 - 220} : engine::Vector2{-470, 0};
    engine::GameObject* large =
        Box("MoreGamesEntry", layoutObject->transform(), largeAt, largeSize);
    // At this point Items holds just the large view; small entries have their own template and
    // parent.
    layout->Items.emplace_back(EntryView(*large, largeSize, true));
    engine::GameObject* list =
        Box("SmallGames", layoutObject->transform(),
            portrait ? engine::Vector2{0, -250} : engine::Vector2{470, 0},
            portrait ? engine::Vector2{900, 460} : engine::Vector2{800, 800});
    // With height neither controlled nor expanded, each row keeps the 130 of its template. Three
    // rows with two gaps of 10 take 410, which fits the 460 of the portrait list; five take 690 of
    // the 800 in landscape.
    auto* stack = list->AddComponent<engine::VerticalLayoutGroup>();
    stack->SetSpacing(10);
    stack->SetChildForceExpandHeight(false);
    stack->SetChildControlHeight(false);
    layout->SmallGameContent =
        engine::Ref<engine::RectTransform>(list->GetComponent<engine::RectTransform>());
    layoutObject->SetActive(false);

    // Both message panels take the same spot and size, so showing the two together would put one
    // text over the other.
    engine::GameObject* noItems = Box("NoItems", container->transform(), {0, 0}, {900, 200});
    Label("Text", noItems->transform(), {0, 0}, {900, 200}, 32, "No games to show right now.");
    noItems->SetActive(false);
    engine::GameObject* noInternet = Box("NoInternet", container->transform(), {0, 0}, {900, 200});
    Label("Text", noInternet->transform(), {0, 0}, {900, 200}, 32,
          "No connection. Try again later.");
    noInternet->SetActive(false);
    // Layout and panels have been switched off individually as well, so showing the container
    // alone brings up only title, update text and close button.
    container->SetActive(false);
    return {container, layout, noItems, noInternet, update};
}

const engine::RegisterTemplate kMoreGames(
    "Singleton/MoreGamesManager", [](engine::GameObject& root) {
        // This comes first because the canvas scaler fetched below is expected on the root by
        // then.
        content::BattleCanvas::Make(root, 900);
        auto* manager = root.AddComponent<MoreGamesManager>();
        manager->canvasScaler =
            engine::Ref<engine::CanvasScaler>(root.GetComponent<engine::CanvasScaler>());
        manager->UseHWBackButtonToClose = true;
        manager->UseHWBackButtonToShow = false;
        manager->AlwaysShowPreloader = false;
        manager->FallbackImg = std::make_shared<engine::Texture2D>("MoreGamesFallback", 640, 360);
        manager->FallbackIconImg =
            std::make_shared<engine::Texture2D>("MoreGamesFallbackIcon", 100, 100);

        const Built landscape = Container(*manager, root.transform(), "MoreGamesLandscape", false);
        const Built portrait = Container(*manager, root.transform(), "MoreGamesPortrait", true);
        manager->ContainerLandscape = engine::Ref<engine::GameObject>(landscape.container);
        manager->ContainerPortrait = engine::Ref<engine::GameObject>(portrait.container);
        // The order matters: currentLayout is picked below by using MoreGamesManager::Landscape as
        // an index into this list, so landscape and portrait must keep the positions that the
        // manager's constants give them.
        manager->Layouts = {engine::Ref<MoreGamesContent>(landscape.layout),
                            engine::Ref<MoreGamesContent>(portrait.layout)};
        manager->NoItemsLandscape = engine::Ref<engine::GameObject>(landscape.noItems);
        manager->NoInternetLandscape = engine::Ref<engine::GameObject>(landscape.noInternet);
        manager->NoItemsPortrait = engine::Ref<engine::GameObject>(portrait.noItems);
        manager->NoInternetPortrait = engine::Ref<engine::GameObject>(portrait.noInternet);
        manager->UpdateMessage = {engine::Ref<engine::Text>(landscape.update),
                                  engine::Ref<engine::Text>(portrait.update)};

        // Instantiated after both containers, as a sibling of them and not a child, so it can be
        // shown while either is hidden.
        engine::GameObject* preloader = engine::Object::Instantiate(
            engine::Templates::Find("UI/MoreGames/Loading"), root.transform());
        preloader->SetActive(false);
        manager->PreLoader = engine::Ref<engine::GameObject>(preloader);
        // Has to follow the filling of Layouts, since indexing the list while it is empty would be
        // undefined.
        manager->currentLayout = manager->Layouts[MoreGamesManager::Landscape];
    });

}  // namespace
