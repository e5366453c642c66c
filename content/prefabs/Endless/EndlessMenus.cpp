// The endless mode's menus and the reward track's pieces (see EndlessMenus.h).
#include "content/prefabs/Endless/EndlessMenus.h"

#include <memory>
#include <string>

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/economy/core/CurrencyAnim.h"
#include "game/economy/rewards/RewardKinds.h"
#include "game/missions/endless/EmergencyRepair.h"
#include "game/missions/endless/EndlessFinishUI.h"
#include "game/missions/endless/EndlessHealthUI.h"
#include "game/missions/endless/EndlessRewardsData.h"
#include "game/missions/endless/EndlessRewardsUI.h"
#include "game/missions/endless/WaveDummy.h"
#include "game/missions/endless/WaveReward.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"

namespace content {
namespace {

using engine::Color;
using Quorvale::Endless::EndlessHealthUI;
using Quorvale::Endless::EndlessRewardsUI;
using Quorvale::Endless::PayWith;
using Quorvale::Endless::WaveButton;
using Quorvale::Endless::WaveReward;
using Quorvale::UI::UIButton;
using ui::Box;
using ui::Panel;
using ui::TextBox;

constexpr Color kWood{0.45f, 0.3f, 0.12f, 1.0f};
constexpr Color kDark{0.1f, 0.08f, 0.06f, 0.92f};

// The panel's image is the button's face and its object carries the UIButton. The label is a child
// with the same size as the face, so text centres over the whole button.
UIButton* MakeButton(const char* name, engine::Transform* parent, engine::Vector2 position,
                     engine::Vector2 size, const char* label) {
    engine::Image* image = Panel(name, parent, position, size, kWood);
    auto* button = image->gameObject()->AddComponent<UIButton>();
    button->rect = image->gameObject()->GetComponent<engine::RectTransform>();
    button->SetTextComponent(TextBox("Label", image->transform(), {0, 0}, size, 24, label));
    return button;
}

// The lock, selection and completion marks and the wave label of a track button.
void ButtonParts(WaveButton& button, engine::Vector2 size) {
    // Every offset derives from the button's size, so small wave buttons and large rewards share
    // this code. A height of 110 puts the wave label at y = -73 and the arrow offset at 95; a
    // height of 40 gives -38 and 60.
    engine::Transform* t = button.transform();
    button.Wave = TextBox("Wave", t, {0, -size.y * 0.5f - 18}, {size.x + 60, 30}, 20);
    button.Locked = Panel("Locked", t, {0, 0}, size, {0.2f, 0.2f, 0.2f, 0.8f})->gameObject();
    button.Selected = Panel("Selected", t, {0, 0}, size, {0.9f, 0.75f, 0.2f, 0.6f})->gameObject();
    button.Completed = Panel("Completed", t, {0, 0}, size, {0.2f, 0.7f, 0.3f, 0.6f})->gameObject();
    button.ArrowOffset = {0, size.y * 0.5f + 40, 0};
    button.SetUnlockDelay(0.3f);
}

// Fills a reward of either size; the parts are placed as fractions of it. WaveReward is passed to
// ButtonParts as a WaveButton, so it also gets the lock, selection and completion marks.
void RewardButton(engine::GameObject& root, engine::Vector2 size) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    root.AddComponent<engine::Image>()->SetColor(kDark);
    auto* reward = root.AddComponent<WaveReward>();
    reward->CanvasGroup = root.AddComponent<engine::CanvasGroup>();
    ButtonParts(*reward, size);
    engine::Transform* t = root.transform();
    reward->WavePreset = "Endless/Wave";
    // Both sides use the width, which keeps the icon square: 50 x 50 on a 100 x 110 reward and 100
    // x 100 on a 200 x 150 one.
    reward->Icon = Panel("Icon", t, {0, 10}, {size.x * 0.5f, size.x * 0.5f}, {1, 1, 1, 1});
    reward->ItemAmountText = TextBox("Amount", t, {0, -size.y * 0.25f}, {size.x, 26}, 20);
    reward->ItemNameText = TextBox("Name", t, {0, size.y * 0.35f}, {size.x, 26}, 18);
    // Starts with zero alpha, so the glow is invisible until its colour is changed.
    reward->Glow = Panel("Glow", t, {0, 0}, size, {1, 1, 1, 0});
    reward->Cross = Panel("Cross", t, {0, 0}, size * 0.6f, {0.6f, 0.1f, 0.1f, 0.8f})->gameObject();
    // Measured up from the bottom edge: at height 110 the centre is at y = -35, and the 36-unit
    // button ends 2 units above the edge.
    UIButton* claim = MakeButton("Claim", t, {0, -size.y * 0.5f + 20}, {size.x, 36}, "Claim");
    reward->ClaimButton = claim->gameObject();
    reward->Buttons = {claim};
}

// Builds one bar with its own button; `pay` is what sets the gem bar apart from the video bar. The
// bar's references must point at the children of this same object, since two of these sit on each
// menu.
EndlessHealthUI* RepairBar(const char* name, engine::Transform* parent, engine::Vector2 position,
                           PayWith pay, const char* label) {
    engine::GameObject* go = Box(name, parent, position, {420, 70});
    auto* bar = go->AddComponent<EndlessHealthUI>();
    bar->PayWith = pay;
    bar->canvasGroup = go->AddComponent<engine::CanvasGroup>();
    Panel("Back", go->transform(), {-60, 0}, {280, 30}, kDark);
    // Has exactly the rectangle of "Back", so the dark panel shows wherever the filled image is
    // cut short.
    engine::Image* fill =
        Panel("Fill", go->transform(), {-60, 0}, {280, 30}, {0.8f, 0.15f, 0.1f, 1});
    fill->SetType(engine::Image::Type::Filled);
    bar->shipHealthBar = fill;
    bar->HealthAnimationTarget = fill->transform();
    // Yields the names the header lists: "GemRepair" becomes "GemRepairButton".
    const std::string buttonName = std::string(name) + "Button";
    UIButton* repair = MakeButton(buttonName.c_str(), go->transform(), {150, 0}, {120, 56}, label);
    bar->repairShipButton = repair;
    bar->shipRepairCostText = TextBox("Cost", repair->transform(), {0, -36}, {120, 24}, 18);
    bar->GoldLocation = repair->transform();
    bar->HealthFXTemplate = engine::Templates::Find("Endless/HealthFX");
    return bar;
}

}  // namespace

// Call RegisterTypes first, because the reward data is loaded here. The pieces are looked up by
// path at call time rather than during static initialisation, so the templates registered further
// down are available by then.
EndlessRewardsUI* EndlessMenus::BuildTrack(engine::GameObject& menu) {
    engine::GameObject* trackObject = Box("Track", menu.transform(), {0, 90}, {1200, 260});
    auto* viewport = Box("Viewport", trackObject->transform(), {0, 0}, {1200, 260})
                         ->GetComponent<engine::RectTransform>();
    auto* container =
        Box("Container", viewport, {0, 0}, {3000, 200})->GetComponent<engine::RectTransform>();
    // Anchors and pivot sit at the left middle, so the container grows only to the right as its
    // width changes. A centred pivot would push the first waves off the left side.
    container->SetAnchorMin({0.0f, 0.5f});
    container->SetAnchorMax({0.0f, 0.5f});
    container->SetPivot({0.0f, 0.5f});
    auto* row = container->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // The first dummy starts at 300. Dummies are 10 wide with 160 between them, so the next ones
    // start at 470 and 640.
    row->SetPadding({300, 0, 0, 0});
    row->SetSpacing(160.0f);
    // Children keep the widths set in their own templates, such as 10 for a dummy and 500 for the
    // spacer; the group only positions them.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    // Replaces the starting width of 3000 with what the laid-out children need, so the scroll
    // range follows the number of waves.
    container->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* view = trackObject->AddComponent<engine::ScrollRect>();
    view->SetContent(container);
    view->SetViewport(viewport);
    // The track scrolls sideways only, and clamping stops it at either end instead of letting it
    // spring past.
    view->SetVertical(false);
    view->SetMovementType(engine::ScrollRect::MovementType::Clamped);

    auto* track = trackObject->AddComponent<EndlessRewardsUI>();
    track->Data =
        engine::Resources::Load<Quorvale::Endless::EndlessRewardsData>(EndlessMenus::kRewards);
    track->DummyTemplate = engine::Templates::Find("Endless/WaveDummy");
    track->Spacer = engine::Templates::Find("Endless/Spacer");
    track->WaveButtonTemplate = engine::Templates::Find("Endless/WaveButton");
    track->RewardTemplate = engine::Templates::Find("Endless/WaveReward");
    track->BigRewardTemplate = engine::Templates::Find("Endless/BigWaveReward");
    track->Container = container;
    track->Viewport = viewport;
    track->ScrollRect = view;
    // A child of the viewport, not the container: inside the container the layout group would
    // place the arrow as one more wave.
    track->WaveIndicator =
        Panel("WaveIndicator", viewport, {0, 0}, {30, 40}, {1, 0.85f, 0.2f, 1})->transform();
    // A real big reward placed on the menu itself, so it stays put while the track scrolls. At
    // {520, 280} its 200 x 150 box fits in the top right corner of the 1280 x 720 menu.
    engine::GameObject* preview = engine::Object::Instantiate(
        engine::Templates::Find("Endless/BigWaveReward"), menu.transform());
    preview->SetName("Preview");
    preview->GetComponent<engine::RectTransform>()->SetAnchoredPosition({520, 280});
    track->RewardPreview = preview->GetComponent<WaveReward>();
    // The bars are 420 wide and centred at -300 and 300, which leaves a gap of 180 between them.
    track->GemHealthBar =
        RepairBar("GemRepair", menu.transform(), {-300, -120}, PayWith::Gems, "Repair");
    track->AdHealthBar = RepairBar("AdRepair", menu.transform(), {300, -120}, PayWith::Ad, "Watch");
    return track;
}

namespace {

// The 10-unit width takes part in the container's layout, so changing it shifts every later wave
// on the track.
const engine::RegisterTemplate kDummy("Endless/WaveDummy", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({10, 120});
    root.AddComponent<Quorvale::Endless::WaveDummy>();
});

// Carries no image or behaviour; its width alone lengthens the scrollable row.
const engine::RegisterTemplate kSpacer("Endless/Spacer", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({500, 100});
});

// The plain button for a wave, with the marks and label but none of the reward's icon, texts or
// claim button.
const engine::RegisterTemplate kWaveButton("Endless/WaveButton", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({40, 40});
    root.AddComponent<engine::Image>()->SetColor(kWood);
    ButtonParts(*root.AddComponent<WaveButton>(), {40, 40});
});

const engine::RegisterTemplate kWaveReward("Endless/WaveReward", [](engine::GameObject& root) {
    RewardButton(root, {100, 110});
});

// Also the template BuildTrack copies for its preview, so a change of size here moves the
// preview's edges too.
const engine::RegisterTemplate kBigReward("Endless/BigWaveReward", [](engine::GameObject& root) {
    RewardButton(root, {200, 150});
});

const engine::RegisterTemplate kHealthFx("Endless/HealthFX", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({24, 24});
    root.AddComponent<engine::Image>()->SetColor({0.9f, 0.2f, 0.2f, 1});
    root.AddComponent<CurrencyAnim>();
});

// Every menu is built inactive, so its screen starts only when the menu opens.
engine::GameObject& MenuRoot(engine::GameObject& root) {
    // Adds only the full-size backdrop and leaves the root active; each caller switches it off as
    // its last step.
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({1280, 720});
    root.AddComponent<engine::Image>()->SetColor(kDark);
    return root;
}

const engine::RegisterTemplate kEndlessComplete("Endless/EndlessComplete", [](engine::GameObject&
                                                                                  root) {
    // BuildTrack below loads the reward data, so its type has to be known first.
    EndlessMenus::RegisterTypes();
    MenuRoot(root);
    TextBox("Title", root.transform(), {0, 300}, {800, 60}, 40, "Endless");
    auto* screen = root.AddComponent<Quorvale::Endless::EndlessFinishUI>();
    // The finish screen keeps the track it was built with, so both live under the same root.
    screen->RewardsUI = EndlessMenus::BuildTrack(root);
    screen->ContinueButton =
        MakeButton("Continue", root.transform(), {200, -280}, {240, 70}, "Continue");
    screen->QuitButton = MakeButton("Quit", root.transform(), {-200, -280}, {240, 70}, "Harbour");
    root.SetActive(false);
});

const engine::RegisterTemplate kWaveComplete("Endless/WaveComplete", [](engine::GameObject& root) {
    MenuRoot(root);
    TextBox("Title", root.transform(), {0, 0}, {800, 80}, 44, "Wave complete");
    root.SetActive(false);
});

const engine::RegisterTemplate kEndOfEndless("Endless/EndofEndless", [](engine::GameObject& root) {
    MenuRoot(root);
    TextBox("Title", root.transform(), {0, 0}, {800, 80}, 44, "The run is over");
    root.SetActive(false);
});

const engine::RegisterTemplate kEmergencyRepair(
    "Endless/EmergencyRepair", [](engine::GameObject& root) {
        MenuRoot(root);
        TextBox("Title", root.transform(), {0, 120}, {900, 80}, 40, "Emergency repair");
        // Sits on the menu's root, and both buttons call this one component, so watching and
        // giving up act on the same state.
        auto* repair = root.AddComponent<EmergencyRepair>();
        MakeButton("WatchAd", root.transform(), {180, -100}, {260, 70}, "Watch")
            ->onClick.AddListener(repair, &EmergencyRepair::WatchAd);
        MakeButton("Close", root.transform(), {-180, -100}, {260, 70}, "Give up")
            ->onClick.AddListener(repair, &EmergencyRepair::Close);
        root.SetActive(false);
    });

// Skips MenuRoot on purpose of its content: without the dark backdrop, nothing here covers the
// battle.
const engine::RegisterTemplate kGameUi("Endless/GameUI", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
    root.SetActive(false);
});

}  // namespace

// Runs from the harbour menu and again whenever "EndlessComplete" is built, so anything added here
// must tolerate repeated calls.
void EndlessMenus::RegisterTypes() {
    RegisterRewardKinds();
    engine::Resources::RegisterType<Quorvale::Endless::EndlessRewardsData>();
}

// Turns each id into a menu instance and a record. The id serves as template suffix, object name
// and record id at once, so "GameUI" comes from "Endless/GameUI" and is opened by that same id.
void EndlessMenus::AddTo(Quorvale::UI::MenuManager& manager) {
    for (const char* id : kIds) {
        engine::GameObject* menu = engine::Object::Instantiate(
            engine::Templates::Find(std::string("Endless/") + id), manager.transform());
        // A null instance is skipped without a record, and the remaining ids are still added.
        if (!menu) continue;
        menu->SetName(id);
        menu->SetActive(false);
        auto record = std::make_shared<Quorvale::UI::MenuInfo>();
        record->Id = id;
        record->Name = id;
        // The conversion to std::string makes this compare characters; comparing two const char*
        // values would compare addresses.
        record->TimeScale = std::string(id) == "GameUI" ? 1.0f : 0.0f;
        // The record points at the instance under the manager, not at the template.
        record->MenuRect = menu;
        manager.Menus.push_back(record);
    }
}

}  // namespace content
