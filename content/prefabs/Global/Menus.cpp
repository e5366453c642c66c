// The catalogue's shared menus (content record "GlobalMenuData"): the settings menu and one
// message window per kind the game shows. Each is a full-screen panel; a message window has a
// title, a message and one button per choice, in choice order.
#include <string>
#include <vector>

#include "content/prefabs/Global/ProfileMenus.h"
#include "content/prefabs/UI/Referrals.h"
#include "content/prefabs/UI/ScreenEffects.h"
#include "content/prefabs/UI/StoreCards.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/foundation/quality/QualitySettingsUI.h"
#include "game/presentation/audio/AudioSettingsUI.h"
#include "game/presentation/audio/SoundType.h"
#include "game/presentation/menus/ControlsUI.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/presentation/menus/MessageMenu.h"
#include "game/presentation/widgets/ColorTint.h"
#include "game/presentation/widgets/LocalScale.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/NewGame.h"
#include "game/profile/screens/CloudRows.h"
#include "game/profile/screens/CloudSettingsMenu.h"
#include "game/profile/social/SocialManager.h"
#include "game/ships/control/ControlPicker.h"

namespace {

using Quorvale::UI::MessageType;

constexpr int kMessageSortingOrder = 20;

engine::RectTransform* Panel(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    root.AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
    return rect;
}

engine::Text* Label(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                    engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(28);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

// The face of the shared menus' buttons, light text on it.
constexpr engine::Color kButtonFace{0.20f, 0.31f, 0.50f, 1.0f};
// The face of the chosen one of a pair (the steering layout in use).
constexpr engine::Color kChosenFace{0.55f, 0.35f, 0.12f, 1.0f};

// A button with a label, a tint and a press scale.
Quorvale::UI::UIButton* Button(engine::Transform* parent, const std::string& label,
                               engine::Vector2 position) {
    engine::GameObject* go = engine::GameObject::Create(label + "Button", parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta({220, 70});
    go->AddComponent<engine::Image>()->SetColor(kButtonFace);
    auto* button = go->AddComponent<Quorvale::UI::UIButton>();
    button->rect = rect;
    engine::Text* text = Label(go->transform(), "Label", {0, 0}, {200, 60});
    text->SetText(label);
    button->text = text;
    auto* tint = go->AddComponent<Quorvale::UI::ColorTint>();
    tint->normalColor = tint->highlightedColor = kButtonFace;
    tint->SelectedColor = kChosenFace;
    tint->pressedColor = {kButtonFace.r * 0.7f, kButtonFace.g * 0.7f, kButtonFace.b * 0.7f, 1.0f};
    tint->disabledColor = {kButtonFace.r, kButtonFace.g, kButtonFace.b, 0.5f};
    button->buttonBehaviours = {tint, go->AddComponent<Quorvale::UI::LocalScale>()};
    return button;
}

void MessageWindow(engine::GameObject& root, MessageType type,
                   const std::vector<std::string>& choices) {
    engine::Transform* panel = Panel(root);
    // In front of every screen's own canvases (the harbour's house-advert slots among them),
    // so that its choices take the player's touch.
    auto* front = root.AddComponent<engine::Canvas>();
    front->SetOverrideSorting(true);
    front->SetSortingOrder(kMessageSortingOrder);
    auto* window = root.AddComponent<Quorvale::UI::MessageMenu>();
    window->MessageType = type;
    window->TitelText = Label(panel, "Title", {0, 160}, {600, 80});
    window->Text = Label(panel, "Message", {0, 40}, {600, 160});
    const float width = 260.0f;
    float x = -(static_cast<float>(choices.size()) - 1) * width / 2;
    for (const std::string& choice : choices) {
        window->Buttons.push_back({{Button(panel, choice, {x, -120})}});
        x += width;
    }
}

// A page over the settings, hidden until `open` is pressed; its "Done" button hides it again.
engine::GameObject* SubPage(engine::Transform* panel, const std::string& name,
                            const std::string& title, Quorvale::UI::UIButton* open) {
    engine::GameObject* page = engine::GameObject::Create(name, panel);
    // Hidden before anything is added, so nothing on it starts while the menu is built.
    page->SetActive(false);
    Panel(*page)->gameObject()->GetComponent<engine::Image>()->SetColor(
        {0.03f, 0.04f, 0.07f, 0.98f});
    Label(page->transform(), name + "Title", {0, 250}, {600, 80})->SetText(title);
    const engine::Ref<engine::GameObject> shown(page);
    open->onClick.AddListener(page, [shown] {
        engine::GameObject* p = shown.Get();
        if (!p) return;
        // Over everything else of the settings, whatever was placed after it.
        p->transform()->SetAsLastSibling();
        p->SetActive(true);
    });
    Button(page->transform(), "Done", {0, -330})->onClick.AddListener(page, [shown] {
        if (engine::GameObject* p = shown.Get()) p->SetActive(false);
    });
    return page;
}

// A horizontal slider from 0 to 1 named `name`, its fill growing from the left.
engine::Slider* Slider(engine::Transform* parent, const std::string& name,
                       engine::Vector2 position) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta({420, 40});
    go->AddComponent<engine::Image>()->SetColor({0.30f, 0.32f, 0.38f, 1.0f});
    engine::GameObject* fill = engine::GameObject::Create("Fill", go->transform());
    auto* fillRect = fill->AddComponent<engine::RectTransform>();
    fillRect->SetAnchorMin({0, 0});
    fillRect->SetAnchorMax({1, 1});
    fillRect->SetSizeDelta({0, 0});
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->SetColor(kButtonFace);
    fillImage->SetRaycastTarget(false);
    auto* slider = go->AddComponent<engine::Slider>();
    slider->SetFillRect(fillRect);
    return slider;
}

// The sound page: one volume slider per channel the player sets (the voices follow the
// effects); the volumes are kept when the page closes.
void SoundPage(engine::Transform* panel, engine::Vector2 position) {
    using Quorvale::Audio::SoundType;
    Quorvale::UI::UIButton* open = Button(panel, "Sound", position);
    engine::GameObject* page = SubPage(panel, "SoundPage", "Sound", open);
    struct Channel {
        const char* name;
        const char* label;
        SoundType type;
    };
    const Channel channels[] = {{"Music", "Music", SoundType::Music},
                                {"Effects", "Effects", SoundType::FX},
                                {"Interface", "Interface", SoundType::UI}};
    std::vector<Quorvale::Audio::UI::AudioSettingsUI::AudioSlider> sliders;
    float y = 140;
    for (const Channel& channel : channels) {
        Label(page->transform(), std::string(channel.name) + "Label", {0, y}, {600, 50})
            ->SetText(channel.label);
        Quorvale::Audio::UI::AudioSettingsUI::AudioSlider entry;
        entry.SoundType = channel.type;
        entry.Slider = Slider(page->transform(), std::string(channel.name) + "Slider", {0, y - 55});
        sliders.push_back(entry);
        y -= 140;
    }
    page->AddComponent<Quorvale::Audio::UI::AudioSettingsUI>()->AudioSliders = std::move(sliders);
}

// The graphics page: the texture resolution (full at the right end, each step left halves it),
// the anti-aliasing level and the hard difficulty. The graphics settings are kept when the page
// closes, the difficulty with the profile.
void QualityPage(engine::Transform* panel, engine::Vector2 position) {
    Quorvale::UI::UIButton* open = Button(panel, "Graphics", position);
    engine::GameObject* page = SubPage(panel, "QualityPage", "Graphics", open);
    auto* quality = page->AddComponent<Quorvale::Quality::UI::QualitySettingsUI>();
    quality->ButtonSound = engine::Resources::Load<engine::AudioClip>("audio/UIClick");
    Label(page->transform(), "TextureLabel", {0, 140}, {600, 50})->SetText("Textures");
    engine::Slider* texture = Slider(page->transform(), "TextureSlider", {0, 85});
    texture->SetWholeNumbers(true);
    texture->SetMaxValue(3);
    quality->TextureQuality = texture;
    Label(page->transform(), "AntiAliasingLabel", {0, 0}, {600, 50})->SetText("Anti-aliasing");
    engine::Slider* smoothing = Slider(page->transform(), "AntiAliasingSlider", {0, -55});
    smoothing->SetWholeNumbers(true);
    smoothing->SetMaxValue(3);
    quality->AntiAliasingSilder = smoothing;
    Label(page->transform(), "HardModeLabel", {-60, -160}, {300, 60})->SetText("Hard mode");
    engine::GameObject* box = engine::GameObject::Create("HardModeToggle", page->transform());
    auto* boxRect = box->AddComponent<engine::RectTransform>();
    boxRect->SetAnchoredPosition({140, -160});
    boxRect->SetSizeDelta({60, 60});
    auto* boxImage = box->AddComponent<engine::Image>();
    boxImage->SetColor(kButtonFace);
    engine::GameObject* tick = engine::GameObject::Create("Tick", box->transform());
    tick->AddComponent<engine::RectTransform>()->SetSizeDelta({36, 36});
    auto* tickImage = tick->AddComponent<engine::Image>();
    tickImage->SetColor({0.95f, 0.85f, 0.45f, 1.0f});
    tickImage->SetRaycastTarget(false);
    auto* toggle = box->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(boxImage);
    toggle->SetGraphic(tickImage);
    quality->DifficulyToggle = toggle;
}

constexpr const char* kCloudRow = "Global/CloudRow";

// One saved game of the cloud saves page: its device and time, "In use" on the one in use, and
// the level, gold and gems stored in it; pressing it offers to take that saved game over.
const engine::RegisterTemplate kCloudRowTemplate(kCloudRow, [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({760, 80});
    root.AddComponent<engine::Image>()->SetColor(kButtonFace);
    auto* row = root.AddComponent<Quorvale::Cloud::UI::SaltreignSaveUI>();
    row->Button = root.AddComponent<Quorvale::UI::UIButton>();
    row->SelectedColor = {0.95f, 0.85f, 0.45f, 1.0f};
    row->DeviceText = Label(root.transform(), "Device", {-230, 15}, {280, 40});
    row->LastModifiedTimeText = Label(root.transform(), "Time", {-230, -20}, {280, 36});
    row->CurrentText = Label(root.transform(), "InUse", {0, 0}, {160, 40});
    row->CurrentText->SetText("In use");
    engine::GameObject* stats = engine::GameObject::Create("Stats", root.transform());
    stats->AddComponent<engine::RectTransform>()->SetSizeDelta({760, 80});
    row->LevelText = Label(stats->transform(), "Level", {150, 0}, {110, 40});
    row->GoldText = Label(stats->transform(), "Gold", {250, 0}, {100, 40});
    row->GemsText = Label(stats->transform(), "Gems", {340, 0}, {80, 40});
    stats->SetActive(false);
    row->Stats = stats;
});

// The cloud saves page: the saved games of the player's account, one row each; signed out it
// offers signing in.
void CloudPage(engine::Transform* panel, engine::Vector2 position) {
    Quorvale::UI::UIButton* open = Button(panel, "Cloud", position);
    open->gameObject()->SetName("CloudSavesButton");
    // Saved games are not taken over in the middle of a battle.
    open->gameObject()->AddComponent<Quorvale::Cloud::UI::CloudSavesButton>();
    engine::GameObject* page = SubPage(panel, "CloudPage", "Cloud saves", open);
    engine::GameObject* view = engine::GameObject::Create("CloudRows", page->transform());
    auto* viewRect = view->AddComponent<engine::RectTransform>();
    viewRect->SetAnchoredPosition({0, 0});
    viewRect->SetSizeDelta({780, 400});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    engine::GameObject* rows = engine::GameObject::Create("Content", view->transform());
    auto* rowsRect = rows->AddComponent<engine::RectTransform>();
    rowsRect->SetSizeDelta({780, 400});
    auto* layout = rows->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    scroll->SetContent(rowsRect);
    auto* menu = page->AddComponent<Quorvale::Cloud::UI::CloudSettingsMenu>();
    menu->ScrollRect = scroll;
    menu->RowTemplate = engine::Templates::Find(kCloudRow);
    Quorvale::UI::UIButton* refresh = Button(page->transform(), "Refresh", {250, -250});
    menu->RefreshBtn = refresh;
    Quorvale::UI::UIButton* signIn = Button(page->transform(), "Sign in", {-250, -250});
    signIn->gameObject()->SetName("SignInButton");
    signIn->onClick.AddListener(page,
                                [] { Quorvale::SocialPlatforms::SocialManager::SignIn(false); });
    menu->SignInButton = signIn->gameObject();
}

const engine::RegisterTemplate kSettings("Global/Settings", [](engine::GameObject& root) {
    engine::Transform* panel = Panel(root);
    Label(panel, "Title", {0, 250}, {600, 80})->SetText("Settings");
    // The battle's steering layout, and how the camera turns (above the harbour's more-games
    // button, which its own canvas keeps in front).
    Label(panel, "SteeringLabel", {0, 160}, {600, 60})->SetText("Steering");
    auto* controls = root.AddComponent<ControlsUI>();
    controls->WheelsButton = Button(panel, "Wheel", {-130, 90});
    controls->ArrowsButton = Button(panel, "Arrows", {130, 90});
    Label(panel, "CameraLabel", {0, 10}, {600, 60})->SetText("Camera");
    auto* camera = Button(panel, "Touch", {0, -60});
    camera->gameObject()->SetName("CameraControlButton");
    auto* picker = camera->gameObject()->AddComponent<ControlPicker>();
    picker->buttonText = camera->text;
    camera->onClick.AddListener(picker, [picker] { picker->SwitchControls(); });
    // The referral page, with the badge of the friends' installs waiting for their gems.
    content::Referrals::PlaceButton(panel, {0, -170});
    // The privacy policy, the store page and the community page.
    content::Referrals::PlaceLinks(panel, {0, -250});
    // The sound volumes and the graphics, each on a page of its own.
    SoundPage(panel, {-450, 90});
    QualityPage(panel, {-450, -60});
    // The saved games in the cloud, on a page of their own.
    CloudPage(panel, {450, 90});
    // The player's profile: the avatar card, the games service, the statistics and the links.
    content::ProfileMenus::PlaceButton(panel, {450, -60});
    auto* back = Button(panel, "Back", {0, -330});
    auto* menuButton = back->gameObject()->AddComponent<Quorvale::UI::MenuButton>();
    menuButton->Type = Quorvale::UI::MenuButton::ButtonType::CloseCurrentMenu;
    menuButton->OpenOnEscapeButton = false;  // the menu manager's back step closes it
    // Restoring the store's purchases, where the store offers it.
    content::StoreCards::PlaceRestoreButton(panel, {300, -330});
    // Starting over (outside a battle only), behind a warning that asks first.
    auto* restart = root.AddComponent<NewGame>();
    Quorvale::UI::UIButton* fresh = Button(panel, "New Game", {-300, -330});
    fresh->gameObject()->SetName("RestartGameButton");
    fresh->onClick.AddListener(restart, &NewGame::PressNewGame);
    restart->NewGameButton = fresh->gameObject();
    engine::GameObject* warning = engine::GameObject::Create("RestartWarning", panel);
    Panel(*warning)->gameObject()->GetComponent<engine::Image>()->SetColor(
        {0.03f, 0.04f, 0.07f, 0.98f});
    Label(warning->transform(), "RestartText", {0, 80}, {700, 160})
        ->SetText("All progress is lost. Gems bought are kept.");
    Button(warning->transform(), "Restart", {-140, -80})
        ->onClick.AddListener(restart, &NewGame::DoRestart);
    Quorvale::UI::UIButton* keep = Button(warning->transform(), "Keep", {140, -80});
    const engine::Ref<engine::GameObject> shown(warning);
    keep->onClick.AddListener(warning, [shown] {
        if (engine::GameObject* w = shown.Get()) w->SetActive(false);
    });
    warning->SetActive(false);
    restart->NewGameWarning = warning;
    // The paused screen behind the settings, blurred.
    content::ScreenEffects::PlaceBlur(panel, 2.0f);
});

const engine::RegisterTemplate kOkay("Global/MessageOkay", [](engine::GameObject& root) {
    MessageWindow(root, MessageType::Okay, {"OK"});
});
const engine::RegisterTemplate kError("Global/MessageError", [](engine::GameObject& root) {
    MessageWindow(root, MessageType::Error, {"OK"});
});
const engine::RegisterTemplate kYesNo("Global/MessageYesNo", [](engine::GameObject& root) {
    MessageWindow(root, MessageType::YesNo, {"Yes", "No"});
});
const engine::RegisterTemplate kRateMe("Global/MessageRateMe", [](engine::GameObject& root) {
    MessageWindow(root, MessageType::RateMe, {"Rate", "Later", "Never"});
});
const engine::RegisterTemplate kCustom2("Global/MessageCustom2", [](engine::GameObject& root) {
    MessageWindow(root, MessageType::Custom2, {"OK", "Cancel"});
});

}  // namespace
