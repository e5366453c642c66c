// The catalogue's shared menus (content record "GlobalMenuData"): the settings menu and one
// message window per kind the game shows. Each is a full-screen panel; a message window has a
// title, a message and one button per choice, in choice order.
#include <string>
#include <vector>

#include "content/prefabs/Global/ProfileMenus.h"
#include "content/prefabs/UI/ButtonLooks.h"
#include "content/prefabs/UI/Referrals.h"
#include "content/prefabs/UI/ScreenEffects.h"
#include "content/prefabs/UI/StoreCards.h"
#include "content/prefabs/UI/UiParts.h"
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
#include "game/foundation/quality/QualitySettingsUI.h"
#include "game/presentation/audio/AudioSettingsUI.h"
#include "game/presentation/audio/SoundType.h"
#include "game/presentation/menus/ControlsUI.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/presentation/menus/MessageMenu.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/NewGame.h"
#include "game/profile/servicescreens/CloudRows.h"
#include "game/profile/servicescreens/CloudSettingsMenu.h"
#include "game/profile/social/SocialManager.h"
#include "game/ships/control/ControlPicker.h"

namespace {

namespace ui = content::ui;
using Quorvale::UI::MessageType;

constexpr int kMessageSortingOrder = 20;
constexpr int kFontSize = 28;
constexpr engine::Vector2 kButtonSize{220, 70};

engine::RectTransform* Panel(engine::GameObject& root) {
    ui::Backdrop(root, {0, 0, 0, 0.6f});
    return root.GetComponent<engine::RectTransform>();
}

// The face of the shared menus' buttons, light text on it.
constexpr engine::Color kButtonFace{0.20f, 0.31f, 0.50f, 1.0f};
// The face of the chosen one of a pair (the steering layout in use).
constexpr engine::Color kChosenFace{0.55f, 0.35f, 0.12f, 1.0f};

// The button "<label>Button" of the shared menus, with their press look.
Quorvale::UI::UIButton* SharedButton(engine::Transform* parent, const std::string& label,
                                     engine::Vector2 position) {
    Quorvale::UI::UIButton* button =
        ui::LabelledButton((label + "Button").c_str(), parent, position, kButtonSize, label.c_str(),
                           kButtonFace, kFontSize);
    ui::PressLook(*button, kChosenFace);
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
    window->TitelText = ui::Label("Title", panel, {0, 160}, {600, 80}, kFontSize);
    window->Text = ui::Label("Message", panel, {0, 40}, {600, 160}, kFontSize);
    const float width = 260.0f;
    float x = -(static_cast<float>(choices.size()) - 1) * width / 2;
    for (const std::string& choice : choices) {
        window->Buttons.push_back({{SharedButton(panel, choice, {x, -120})}});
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
    ui::Label((name + "Title").c_str(), page->transform(), {0, 250}, {600, 80}, kFontSize,
              title.c_str());
    const engine::Ref<engine::GameObject> shown(page);
    open->onClick.AddListener(page, [shown] {
        engine::GameObject* p = shown.Get();
        if (!p) return;
        // Over everything else of the settings, whatever was placed after it.
        p->transform()->SetAsLastSibling();
        p->SetActive(true);
    });
    SharedButton(page->transform(), "Done", {0, -330})->onClick.AddListener(page, [shown] {
        if (engine::GameObject* p = shown.Get()) p->SetActive(false);
    });
    return page;
}

// A horizontal slider from 0 to 1 named `name`, its fill growing from the left.
engine::Slider* Slider(engine::Transform* parent, const std::string& name,
                       engine::Vector2 position) {
    engine::GameObject* go =
        ui::Panel(name.c_str(), parent, position, {420, 40}, {0.30f, 0.32f, 0.38f, 1.0f})
            ->gameObject();
    engine::Image* fillImage = ui::Panel("Fill", go->transform(), {0, 0}, {0, 0}, kButtonFace);
    fillImage->SetRaycastTarget(false);
    auto* fillRect = fillImage->gameObject()->GetComponent<engine::RectTransform>();
    fillRect->SetAnchorMin({0, 0});
    fillRect->SetAnchorMax({1, 1});
    auto* slider = go->AddComponent<engine::Slider>();
    slider->SetFillRect(fillRect);
    return slider;
}

// The sound page: one volume slider per channel the player sets (the voices follow the
// effects); the volumes are kept when the page closes.
void SoundPage(engine::Transform* panel, engine::Vector2 position) {
    using Quorvale::Audio::SoundType;
    Quorvale::UI::UIButton* open = SharedButton(panel, "Sound", position);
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
        ui::Label((std::string(channel.name) + "Label").c_str(), page->transform(), {0, y},
                  {600, 50}, kFontSize, channel.label);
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
    Quorvale::UI::UIButton* open = SharedButton(panel, "Graphics", position);
    engine::GameObject* page = SubPage(panel, "QualityPage", "Graphics", open);
    auto* quality = page->AddComponent<Quorvale::Quality::UI::QualitySettingsUI>();
    quality->ButtonSound = engine::Resources::Load<engine::AudioClip>("audio/UIClick");
    ui::Label("TextureLabel", page->transform(), {0, 140}, {600, 50}, kFontSize, "Textures");
    engine::Slider* texture = Slider(page->transform(), "TextureSlider", {0, 85});
    texture->SetWholeNumbers(true);
    texture->SetMaxValue(3);
    quality->TextureQuality = texture;
    ui::Label("AntiAliasingLabel", page->transform(), {0, 0}, {600, 50}, kFontSize,
              "Anti-aliasing");
    engine::Slider* smoothing = Slider(page->transform(), "AntiAliasingSlider", {0, -55});
    smoothing->SetWholeNumbers(true);
    smoothing->SetMaxValue(3);
    quality->AntiAliasingSilder = smoothing;
    ui::Label("HardModeLabel", page->transform(), {-60, -160}, {300, 60}, kFontSize, "Hard mode");
    engine::Image* boxImage =
        ui::Panel("HardModeToggle", page->transform(), {140, -160}, {60, 60}, kButtonFace);
    engine::Image* tickImage =
        ui::Panel("Tick", boxImage->transform(), {0, 0}, {36, 36}, {0.95f, 0.85f, 0.45f, 1.0f});
    tickImage->SetRaycastTarget(false);
    engine::GameObject* box = boxImage->gameObject();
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
    row->DeviceText = ui::Label("Device", root.transform(), {-230, 15}, {280, 40}, kFontSize);
    row->LastModifiedTimeText =
        ui::Label("Time", root.transform(), {-230, -20}, {280, 36}, kFontSize);
    row->CurrentText = ui::Label("InUse", root.transform(), {0, 0}, {160, 40}, kFontSize);
    row->CurrentText->SetText("In use");
    engine::GameObject* stats = ui::Box("Stats", root.transform(), {0, 0}, {760, 80});
    row->LevelText = ui::Label("Level", stats->transform(), {150, 0}, {110, 40}, kFontSize);
    row->GoldText = ui::Label("Gold", stats->transform(), {250, 0}, {100, 40}, kFontSize);
    row->GemsText = ui::Label("Gems", stats->transform(), {340, 0}, {80, 40}, kFontSize);
    stats->SetActive(false);
    row->Stats = stats;
});

// The cloud saves page: the saved games of the player's account, one row each; signed out it
// offers signing in.
void CloudPage(engine::Transform* panel, engine::Vector2 position) {
    Quorvale::UI::UIButton* open = SharedButton(panel, "Cloud", position);
    open->gameObject()->SetName("CloudSavesButton");
    // Saved games are not taken over in the middle of a battle.
    open->gameObject()->AddComponent<Quorvale::Cloud::UI::CloudSavesButton>();
    engine::GameObject* page = SubPage(panel, "CloudPage", "Cloud saves", open);
    engine::GameObject* view = ui::Box("CloudRows", page->transform(), {0, 0}, {780, 400});
    engine::ScrollRect* scroll = ui::VerticalScroll(*view, {780, 400}, 10);
    auto* menu = page->AddComponent<Quorvale::Cloud::UI::CloudSettingsMenu>();
    menu->ScrollRect = scroll;
    menu->RowTemplate = engine::Templates::Find(kCloudRow);
    Quorvale::UI::UIButton* refresh = SharedButton(page->transform(), "Refresh", {250, -250});
    menu->RefreshBtn = refresh;
    Quorvale::UI::UIButton* signIn = SharedButton(page->transform(), "Sign in", {-250, -250});
    signIn->gameObject()->SetName("SignInButton");
    signIn->onClick.AddListener(page,
                                [] { Quorvale::SocialPlatforms::SocialManager::SignIn(false); });
    menu->SignInButton = signIn->gameObject();
}

const engine::RegisterTemplate kSettings("Global/Settings", [](engine::GameObject& root) {
    engine::Transform* panel = Panel(root);
    ui::Label("Title", panel, {0, 250}, {600, 80}, kFontSize, "Settings");
    // The battle's steering layout, and how the camera turns (above the harbour's more-games
    // button, which its own canvas keeps in front).
    ui::Label("SteeringLabel", panel, {0, 160}, {600, 60}, kFontSize, "Steering");
    auto* controls = root.AddComponent<ControlsUI>();
    controls->WheelsButton = SharedButton(panel, "Wheel", {-130, 90});
    controls->ArrowsButton = SharedButton(panel, "Arrows", {130, 90});
    ui::Label("CameraLabel", panel, {0, 10}, {600, 60}, kFontSize, "Camera");
    auto* camera = SharedButton(panel, "Touch", {0, -60});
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
    auto* back = SharedButton(panel, "Back", {0, -330});
    ui::ClosesCurrentMenu(*back->gameObject());
    // Restoring the store's purchases, where the store offers it.
    content::StoreCards::PlaceRestoreButton(panel, {300, -330});
    // Starting over (outside a battle only), behind a warning that asks first.
    auto* restart = root.AddComponent<NewGame>();
    Quorvale::UI::UIButton* fresh = SharedButton(panel, "New Game", {-300, -330});
    fresh->gameObject()->SetName("RestartGameButton");
    fresh->onClick.AddListener(restart, &NewGame::PressNewGame);
    restart->NewGameButton = fresh->gameObject();
    engine::GameObject* warning = engine::GameObject::Create("RestartWarning", panel);
    Panel(*warning)->gameObject()->GetComponent<engine::Image>()->SetColor(
        {0.03f, 0.04f, 0.07f, 0.98f});
    ui::Label("RestartText", warning->transform(), {0, 80}, {700, 160}, kFontSize,
              "All progress is lost. Gems bought are kept.");
    SharedButton(warning->transform(), "Restart", {-140, -80})
        ->onClick.AddListener(restart, &NewGame::DoRestart);
    Quorvale::UI::UIButton* keep = SharedButton(warning->transform(), "Keep", {140, -80});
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
