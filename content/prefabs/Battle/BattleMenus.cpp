// The battle's ways out: the quit button, the abandon dialog and the pause menu.
#include "content/prefabs/Battle/BattleMenus.h"

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/Battle/EndScreens.h"
#include "content/prefabs/UI/CurrencyIcons.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/missions/battle/AbandonBattleUI.h"
#include "game/missions/battle/GamePlayButtonUI.h"
#include "game/missions/battle/MissionQuitButton.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"

namespace content {
namespace {

using Quorvale::UI::UIButton;

using ui::Box;

// The child is always called "Label" and its font size is fixed at 26. Where a label needs its own
// name or size, the dialog below calls ui::Label instead.
engine::Text* Label(engine::Transform* parent, const char* text, engine::Vector2 size) {
    auto* label = Box("Label", parent, {0, 0}, size)->AddComponent<engine::Text>();
    label->SetFontSize(26);
    label->SetText(text);
    return label;
}

// The common button: a brown 260 x 70 image with a centred label. The label's box of 240 x 60
// leaves 10 units free at each side and 5 above and below. Callers get the UIButton back and add
// their own behaviour to its game object.
UIButton* MakeButton(const char* name, engine::Transform* parent, engine::Vector2 position,
                     const char* text) {
    engine::GameObject* go = Box(name, parent, position, {260, 70});
    go->AddComponent<engine::Image>()->SetColor({0.55f, 0.35f, 0.12f, 1});
    auto* button = go->AddComponent<UIButton>();
    button->rect = go->GetComponent<engine::RectTransform>();
    button->SetTextComponent(Label(go->transform(), text, {240, 60}));
    return button;
}

// The button sits under a separate parent object, which MissionQuitButton receives as
// ButtonParent, so the place on the screen belongs to the parent and the button stays at its
// centre.
void QuitButtonTemplate(engine::GameObject& root) {
    // Over the battle screen, in its top right corner.
    BattleCanvas::Make(root, 1);
    // The 260 wide button is centred on x 830, so its right edge falls on 960, exactly half the
    // layout's width of 1920. Moving it further right would push it off the layout.
    engine::GameObject* parent = Box("QuitButton", root.transform(), {830, 480}, {200, 70});
    UIButton* button = MakeButton("Quit", parent->transform(), {0, 0}, "");
    auto* fx =
        Box("CompleteFx", button->transform(), {0, 0}, {200, 70})->AddComponent<engine::Image>();
    // Switched off while MissionQuitButton is added and its fields are filled, and switched on
    // again at the end. Activation code then runs with ButtonParent, CompleteFx and QuitReadySound
    // already set; without this it would run on the bare component.
    button->gameObject()->SetActive(false);
    auto* quit = button->gameObject()->AddComponent<MissionQuitButton>();
    quit->ButtonParent = parent;
    quit->CompleteFx = fx;
    quit->QuitReadySound = engine::AudioClip::Create("QuitReady", 0.5f);
    button->gameObject()->SetActive(true);
}

// The three ways to leave stand in one row at y -60 (x -300, 0 and 300). At 260 wide they leave
// gaps of 40 and reach x 430, inside the dialog's half width of 450. The dialog component holds
// references to these buttons and decides what a press does; only "Back" is bound here.
void AbandonBattleTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({900, 500});
    // Nearly opaque: the battle and the story's lines behind it must not read through.
    root.AddComponent<engine::Image>()->SetColor({0.04f, 0.06f, 0.1f, 0.94f});
    auto* dialog = root.AddComponent<AbandonBattleUI>();
    ui::Label("Title", root.transform(), {0, 200}, {500, 60}, 34, "LEAVE THE BATTLE?");
    // The glow behind the price, which reads over it.
    dialog->GlowFx = Box("Glow", root.transform(), {0, 120}, {320, 80});
    dialog->GlowFx->AddComponent<engine::Image>()->SetColor({1, 0.9f, 0.5f, 0.3f});
    engine::Text* price = ui::Label("Price", root.transform(), {0, 120}, {300, 60}, 40);
    dialog->BribeCostText.emplace_back(price);
    dialog->RemoveBribeDisableButton = Box("NoBribe", root.transform(), {0, 40}, {300, 40});
    dialog->FreeLeaveAreaButton = MakeButton("FreeLeave", root.transform(), {0, -60}, "LEAVE");
    dialog->PayLeaveAreaButton = MakeButton("PayLeave", root.transform(), {-300, -60}, "PAY");
    dialog->VideoAdBribeButton = MakeButton("VideoBribe", root.transform(), {0, -160}, "VIDEO");
    // The text is fixed here and is not derived from a price in this code, so a different gem
    // price needs this label changed too.
    dialog->GemBribeButton = MakeButton("GemBribe", root.transform(), {300, -60}, "10 GEMS");
    // Back to the battle without leaving it (the phone's back button does the same).
    ui::ClosesCurrentMenu(*MakeButton("Back", root.transform(), {300, -160}, "BACK")->gameObject());
    // The bribe is paid in gold or gems: the purse in the dialog's corner.
    ui::CurrencyCounters::PlacePurse(root.transform(), {-345, 200});
    // A menu starts hidden: the dialog's activation runs when it opens.
    root.SetActive(false);
}

// `name` is both the object's name and the text on the button, so renaming the object changes what
// the player reads.
void PlayButton(engine::Transform* parent, const char* name, engine::Vector2 position,
                GamePlayButtonUI::ButtonType type) {
    UIButton* button = MakeButton(name, parent, position, name);
    auto* play = button->gameObject()->AddComponent<GamePlayButtonUI>();
    play->Type = type;
    play->UIButton = button;
    play->VariableState = true;
}

// Rows are 100 apart (y 120, 20 and -80), which leaves 30 between the 70 high buttons. "Resume" is
// bound right here, while the other two carry a GamePlayButtonUI whose type selects the action.
void PauseMenuTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({600, 500});
    root.AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.7f});
    MakeButton("Resume", root.transform(), {0, 120}, "RESUME")->onClick.AddListener(&root, [] {
        // The manager is looked up at the press and not when the template is built, so the menu
        // can be built before a manager exists. With no manager the press does nothing.
        if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseCurrentMenu(false);
    });
    PlayButton(root.transform(), "Abort", {0, 20}, GamePlayButtonUI::ButtonType::LoadMenu);
    PlayButton(root.transform(), "Restart", {0, -80}, GamePlayButtonUI::ButtonType::RestartMission);
    root.SetActive(false);
}

// These objects enter the builders under the header's keys when they are constructed, so no
// function has to be called to make the templates known.
const engine::RegisterTemplate kQuit(BattleMenus::kQuitButton, QuitButtonTemplate);
const engine::RegisterTemplate kAbandon(BattleMenus::kAbandonBattle, AbandonBattleTemplate);
const engine::RegisterTemplate kPause(BattleMenus::kPauseMenu, PauseMenuTemplate);

}  // namespace

// The first string is the menu's name and the second the template's key, "AbandonBattle" against
// "Battle/AbandonBattle"; the two are separate and must not be swapped.
void BattleMenus::AddMenus(Quorvale::UI::MenuManager& manager) {
    EndScreens::AddMenu(manager, "AbandonBattle", kAbandonBattle, 0.0f);
    EndScreens::AddMenu(manager, "PauseMenu", kPauseMenu, 0.0f);
}

}  // namespace content
