// The loading screen's template: a canvas above every menu with the loading overlay (picture,
// progress bar with its percentage, spinner, animated label and a tip), the list of the players of
// a match being loaded, the black cover shown before an advert and the test-build marker. All start
// hidden.
#include "game/presentation/loading/LoadingScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/net/lobby/LobbyLoadingScreen.h"
#include "game/presentation/loading/LoadingIcon.h"
#include "game/presentation/loading/LoadingScreenImage.h"
#include "game/presentation/loading/LoadingScreenTips.h"
#include "game/presentation/loading/LoadingText.h"
#include "game/startup/app/ProgressBar.h"

namespace {

using namespace Quorvale::LoadingScreen;

// Anchors on opposite corners with a zero size delta make the rectangle follow its parent's size
// exactly, whatever the resolution.
engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return go;
}

// Unlike FullScreen, this leaves the anchors at their defaults, so the item keeps a fixed size at
// a fixed offset and does not stretch with the parent.
engine::GameObject* Item(const std::string& name, engine::Transform* parent,
                         engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return go;
}

// One row of the player list: name and rating.
const engine::RegisterTemplate kLobbyEntry("UI/LobbyLoadingEntry", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({700, 60});
    auto* entry = root.AddComponent<Tindrel::Networking::LobbyLoadingEntry>();
    // Offsets count from the middle of the 700 wide row. The name spans -350 to 150 and the rating
    // 210 to 350, so together they reach both ends with a gap of 60 between them.
    auto* name =
        Item("DisplayName", root.transform(), {-100, 0}, {500, 60})->AddComponent<engine::Text>();
    auto* elo = Item("Elo", root.transform(), {280, 0}, {140, 60})->AddComponent<engine::Text>();
    name->SetFontSize(36);
    elo->SetFontSize(36);
    entry->DisplayName = name;
    entry->Elo = elo;
});

const engine::RegisterTemplate kLoadingScreen(
    "Singleton/LoadingScreen", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        // Higher than the 900 of the achievement banners, which therefore stay underneath while
        // loading.
        root.AddComponent<engine::Canvas>()->SetSortingOrder(1000);
        auto* screen = root.AddComponent<Tindrel::Networking::LobbyLoadingScreen>();

        // Bar, percentage, spinner, label and tip are all children of this object, so switching it
        // on or off shows or hides them together.
        engine::GameObject* overlay = FullScreen("OverLay", root.transform());
        overlay->AddComponent<engine::RawImage>();
        overlay->AddComponent<LoadingScreenImage>();

        engine::GameObject* bar = Item("LoadingBar", overlay->transform(), {0, -300}, {800, 24});
        auto* fill = bar->AddComponent<engine::Image>();
        // The fill amount only affects an image of the Filled type. At 0 the bar is empty; at 0.25
        // a quarter of its 800 units, 200, would be drawn.
        fill->SetType(engine::Image::Type::Filled);
        fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
        fill->SetFillAmount(0.0f);

        // The same progress as a whole percentage beside the bar.
        engine::GameObject* percent =
            Item("LoadingPercent", overlay->transform(), {-480, -300}, {120, 40});
        auto* percentText = percent->AddComponent<engine::Text>();
        percentText->SetFontSize(28);
        percentText->SetAlignment(engine::TextAnchor::MiddleCenter);
        // The progress component sits on the root, not on the overlay, so hiding the overlay does
        // not deactivate it. It reaches the bar and the text through the two pointers set below.
        auto* progress = root.AddComponent<ProgressBar>();
        progress->Bar = fill;
        progress->Text = percentText;

        // The bar spans -400 to 400. The percentage ends at -420 on its left and the spinner
        // starts at 448 on its right, so a wider bar would run into them.
        engine::GameObject* spinner = Item("Spinner", overlay->transform(), {480, -300}, {64, 64});
        spinner->AddComponent<engine::Image>();
        spinner->AddComponent<LoadingIcon>();

        engine::GameObject* label = Item("Label", overlay->transform(), {0, -250}, {400, 50});
        auto* labelText = label->AddComponent<engine::Text>();
        labelText->SetText("Loading");
        labelText->SetAlignment(engine::TextAnchor::MiddleCenter);
        // The component gets the same text object that was just given its starting word.
        label->AddComponent<LoadingText>()->textComponent = labelText;

        engine::GameObject* tip = Item("Tip", overlay->transform(), {0, -350}, {1000, 60});
        auto* tipText = tip->AddComponent<engine::Text>();
        // Text starts at the top of its box, at -320, just under the bar's lower edge at -312, so
        // a tip of one line stays close to the bar.
        tipText->SetAlignment(engine::TextAnchor::UpperCenter);
        tip->AddComponent<LoadingScreenTips>()->text = tipText;
        // Hidden only once all its children are in place and wired.
        overlay->SetActive(false);
        screen->OverLay = overlay;

        engine::GameObject* players = Item("LobbyOverLay", root.transform(), {0, 60}, {800, 480});
        // The list starts without rows; EntryPrefab, set below, is the template for them.
        players->SetActive(false);
        screen->LobbyOverLay = players;
        screen->EntryPrefab = engine::Templates::Find("UI/LobbyLoadingEntry");

        // Created after the overlay and the player list, which makes it a later sibling that is
        // drawn over both. The test marker is created after it in turn, so changing the order of
        // creation changes what the cover hides.
        engine::GameObject* black = FullScreen("BlackOverLay", root.transform());
        black->AddComponent<engine::Image>()->SetColor({0, 0, 0, 1});
        black->SetActive(false);
        screen->BlackOverLay = black;

        engine::GameObject* test = Item("TestCanvas", root.transform(), {0, 320}, {400, 40});
        // No text is set here, so the marker has nothing to show until TestText is filled.
        screen->TestText = test->AddComponent<engine::Text>();
        test->SetActive(false);
        screen->TestCanvas = test;
    });

}  // namespace
