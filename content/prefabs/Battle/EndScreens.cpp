// The battle end menus: the victory and the defeat form of MissionFinishUI.
#include "content/prefabs/Battle/EndScreens.h"

#include <memory>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/CurrencyIcons.h"
#include "content/prefabs/UI/ScreenEffects.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/end/MissionCompleteBossShipUI.h"
#include "game/missions/end/MissionCompleteLegendaryShipUI.h"
#include "game/missions/end/MissionFinishUI.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/LevelUpAnim.h"
#include "game/worldmap/legendary/EngageCombatLootUI.h"

namespace content {
namespace {

using Quorvale::UI::UIButton;

using ui::Box;

// Makes a box and puts a text in it, setting only the font size. String and alignment stay at the
// component's defaults, so a caller that needs them sets them itself, as Button does for its
// label.
engine::Text* TextBox(const char* name, engine::Transform* parent, engine::Vector2 position,
                      engine::Vector2 size, int fontSize) {
    auto* text = Box(name, parent, position, size)->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    return text;
}

// A button that runs `click` on the screen; `label` is its text.
UIButton* Button(const char* name, engine::Transform* parent, engine::Vector2 position,
                 const char* label, void (MissionFinishUI::*click)(), MissionFinishUI* screen) {
    // Every button here is 220 by 70. Its label box of 200 by 60 leaves a margin of 10 at the
    // sides and 5 above and below, which bounds how long a caption can be at font size 26.
    engine::GameObject* go = Box(name, parent, position, {220, 70});
    go->AddComponent<engine::Image>()->SetColor({0.55f, 0.35f, 0.12f, 1});
    auto* button = go->AddComponent<UIButton>();
    button->rect = go->GetComponent<engine::RectTransform>();
    // The text component has to be handed over first, because the next two lines reach the label
    // through Text().
    button->SetTextComponent(TextBox("Label", go->transform(), {0, 0}, {200, 60}, 26));
    button->Text()->SetText(label);
    button->Text()->SetAlignment(engine::TextAnchor::MiddleCenter);
    // A null `click` leaves the button without a listener. Callers use that where the action is
    // not a plain MissionFinishUI method, and attach one through the returned button or a screen
    // field.
    if (click) button->onClick.AddListener(screen, click);
    return button;
}

// One amount: the punched object holding its text.
MissionFinishUI::StatsBar Amount(const char* name, engine::Transform* parent,
                                 engine::Vector2 position) {
    // The holder, not the text, carries both the transform and the canvas group, so scaling or
    // fading it takes the number along. The bar is returned by value and only refers to the
    // objects created here.
    MissionFinishUI::StatsBar bar;
    engine::GameObject* holder = Box(name, parent, position, {200, 50});
    bar.AmountObject = holder->transform();
    bar.CanvasGroup = holder->AddComponent<engine::CanvasGroup>();
    bar.AmountText = TextBox("Amount", holder->transform(), {0, 0}, {200, 50}, 32);
    bar.AmountText->SetText("0");
    return bar;
}

// A flat coloured panel of 300 by 260. Centred at -200 and 200, two of them span -350 to -50 and
// 50 to 350, which leaves a gap of 100 between the offers.
engine::GameObject* Shade(const char* name, engine::Transform* parent, engine::Vector2 position,
                          engine::Color colour) {
    engine::GameObject* go = Box(name, parent, position, {300, 260});
    go->AddComponent<engine::Image>()->SetColor(colour);
    return go;
}

// One layer of the experience bar, the same 846 by 30 as its parent so that layers lie exactly
// over each other. The Filled type is what makes the fill amount count, and at 0 the layer shows
// nothing.
engine::Image* Fill(const char* name, engine::Transform* parent, engine::Color colour) {
    auto* image = Box(name, parent, {0, 0}, {846, 30})->AddComponent<engine::Image>();
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    image->SetFillAmount(0.0f);
    image->SetColor(colour);
    return image;
}

// The header's gold counter, to which the paid reward's coins fly.
void GoldCounter(engine::Transform* parent) {
    content::ui::CurrencyCounters::Counter(parent, "GoldCounter", CurrencyType::HardCurrency,
                                           {-520, 320}, 260);
}

// What both forms share: the canvas part, the screen, its sounds, the gold counter and the
// loot strip.
template <class S = MissionFinishUI>
S* Screen(engine::GameObject& root, MissionFinishUI::eFailType form) {
    // The backdrop covers the whole screen, so the battle's controls lie dimmed behind it.
    ui::Backdrop(root, {0, 0, 0, 0.6f});
    // The screen is added as the concrete class S and returned as such, so a legendary form can go
    // on to set fields that MissionFinishUI does not have.
    auto* screen = root.AddComponent<S>();
    screen->FailType = form;
    // XpBarAndWayHome later gives this same source to the level-up banner, so it must be set
    // before that call.
    screen->audioSouce = root.AddComponent<engine::AudioSource>();
    screen->GoldCountClip = engine::AudioClip::Create("GoldCount", 1.0f);
    screen->XpCountClip = engine::AudioClip::Create("XpCount", 1.0f);
    screen->XpBarClip = engine::AudioClip::Create("XpBar", 1.0f);
    screen->CurrentCurrency = Amount("Gold", root.transform(), {520, 320});
    GoldCounter(root.transform());
    screen->LootBar = Box("LootBar", root.transform(), {0, -200}, {900, 100});
    // The rows' parent is a separate child filling the strip, so rows can be added or cleared
    // under Container without touching LootBar itself.
    screen->Container =
        Box("LootRows", screen->LootBar->transform(), {0, 0}, {900, 100})->transform();
    return screen;
}

// The experience bar with its texts, the gem badge, the level-up banner, the skip control and
// the navigation buttons "NavButtons" ("Map" and "Port") of a victory form.
void XpBarAndWayHome(engine::GameObject& root, MissionFinishUI* screen) {
    engine::Transform* bar = Box("XpBar", root.transform(), {0, -120}, {846, 30})->transform();
    screen->OldXpBar = Fill("OldXp", bar, {0.4f, 0.4f, 0.4f, 1});
    // Created after the old-experience layer, so this one is drawn on top of it.
    screen->GainedXpBar = Fill("GainedXp", bar, {0.3f, 0.7f, 1, 1});
    // Both fields refer to one image: a fill set through either of them shows in the other.
    screen->XpGainBar = screen->GainedXpBar;
    engine::GameObject* glow = Box("Glow", bar, {0, 0}, {160, 40});
    // White with alpha 0, so the glow stays invisible until its alpha is raised. It is 40 high
    // against the bar's 30 and stands out by 5 above and below.
    glow->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    screen->XpBarGlow = glow->GetComponent<engine::RectTransform>();
    screen->LevelText = TextBox("Level", bar, {-470, 0}, {60, 60}, 36);
    screen->LevelPrecentText = TextBox("Percent", bar, {470, 0}, {80, 40}, 24);
    // The text spans -50 to -20 under the bar, whose lower edge is at -15, so 5 are left between
    // them.
    screen->XpProgressText = TextBox("Progress", bar, {0, -35}, {300, 30}, 22);

    engine::GameObject* gems = Box("GemReward", bar, {-520, 40}, {60, 60});
    gems->AddComponent<engine::Image>();
    screen->GemReward = gems->transform();
    screen->GemRewardGroup = gems->AddComponent<engine::CanvasGroup>();

    engine::GameObject* banner = Box("LevelUp", root.transform(), {0, 200}, {500, 200});
    auto* levelUp = banner->AddComponent<LevelUpAnim>();
    levelUp->LevelUpCanvasGroup = banner->AddComponent<engine::CanvasGroup>();
    engine::Text* number = TextBox("Number", banner->transform(), {0, 0}, {200, 120}, 72);
    levelUp->LevelTextAnimText = number;
    levelUp->LevelTextAnimRect = number->transform();
    levelUp->audioSource = screen->audioSouce;
    // The banner is switched off once its references are wired. The screen reaches it through
    // LevelUpAnimScript.
    banner->SetActive(false);
    screen->LevelUpAnimScript = levelUp;

    // No field keeps this button and no form switches it off here, so it is active from the moment
    // a victory form opens.
    Button("Skip", root.transform(), {0, 0}, "SKIP", &MissionFinishUI::SkipAllTweens, screen);

    engine::GameObject* nav = Box("NavButtons", root.transform(), {0, -300}, {900, 80});
    // Going to the map is a call on LoadInScenes, not a MissionFinishUI method, so the click is
    // attached as a lambda. The instance is looked up at the click, not while the form is built.
    Button("Map", nav->transform(), {-150, 0}, "MAP", nullptr, screen)
        ->onClick.AddListener(screen, [] { LoadInScenes::Instance()->LoadMissionMap(); });
    Button("Port", nav->transform(), {150, 0}, "PORT", &MissionFinishUI::OnPortClick, screen);
    // The victory forms hide this object after the call, whereas the defeat forms leave theirs,
    // made by DefeatNav, visible.
    screen->ButtomNavButtons = nav;
}

void VictoryForm(engine::GameObject& root) {
    MissionFinishUI* screen = Screen(root, MissionFinishUI::eFailType::Complete);
    engine::Transform* panel =
        Box("MissionStats", root.transform(), {0, 60}, {900, 360})->transform();
    screen->MissionStats = panel->gameObject();

    // Siblings are drawn in the order they are created: border, then the half-transparent dark
    // layer over it, then the amounts and buttons. Moving the shades below the amounts would cover
    // the numbers.
    screen->NormalBorder = Shade("NormalBorder", panel, {-200, 0}, {0.9f, 0.8f, 0.5f, 1});
    screen->NormalDark = Shade("NormalDark", panel, {-200, 0}, {0, 0, 0, 0.5f});
    screen->PremiumBorder = Shade("PremiumBorder", panel, {200, 0}, {1, 0.8f, 0.2f, 1});
    screen->PremiumDark = Shade("PremiumDark", panel, {200, 0}, {0, 0, 0, 0.5f});
    screen->NormalGoldReward = Amount("NormalGold", panel, {-200, 60});
    screen->NormalXpReward = Amount("NormalXp", panel, {-200, 0});
    screen->PremiumGoldReward = Amount("PremiumGold", panel, {200, 60});
    screen->PremiumXpReward = Amount("PremiumXp", panel, {200, 0});

    // Both claim buttons run the same DoClaim without an argument, so the click itself does not
    // tell the screen which of the two was pressed.
    screen->NormalClaimButton =
        Button("NormalClaim", panel, {-200, -100}, "CLAIM", &MissionFinishUI::DoClaim, screen)
            ->gameObject();
    screen->PremiumClaimButton =
        Button("PremiumClaim", panel, {200, -100}, "CLAIM", &MissionFinishUI::DoClaim, screen)
            ->gameObject();
    // The lower button row sits 70 below the claim row, exactly one button height. Claim spans
    // -135 to -65 and this one -205 to -135, so they touch without overlapping.
    screen->GetPremiumButton =
        Button("GetPremium", panel, {200, -170}, "GET PREMIUM", &MissionFinishUI::OpenShop, screen)
            ->gameObject();
    // The video button sits in a holder of its own size. Switching the holder on or off shows or
    // hides the offer, while the button inside stays active.
    engine::GameObject* video = Box("NormalDoubleReward", panel, {-200, -170}, {220, 70});
    screen->NormalDoubleReward = video;
    // The video button's click is hooked by the screen itself.
    screen->RewardVideo =
        Button("RewardVideo", video->transform(), {0, 0}, "x1.5", nullptr, screen);

    // Must run before the loop below, which dereferences ButtomNavButtons without a null check.
    XpBarAndWayHome(root, screen);

    // The braced list needs one element type, hence Get() on the references beside the raw `video`
    // pointer. A new control that should start hidden belongs in this list, after its field is
    // set.
    for (auto* object : {screen->NormalClaimButton.Get(), screen->PremiumClaimButton.Get(),
                         screen->GetPremiumButton.Get(), video, screen->ButtomNavButtons.Get()}) {
        object->SetActive(false);
    }
    // A menu starts hidden: the screen's creation and activation run when it first opens.
    root.SetActive(false);
}

// The defeat's way home: "Port" (leaving the cargo as a pile) and "KeepCargo" (the video).
void DefeatNav(engine::GameObject& root, MissionFinishUI* screen) {
    // Fills the same ButtomNavButtons field as the victory forms, but "Port" runs GoToPort here
    // and OnPortClick there. A change to one does not reach the other.
    engine::GameObject* nav = Box("NavButtons", root.transform(), {0, -300}, {900, 80});
    Button("Port", nav->transform(), {-150, 0}, "PORT", &MissionFinishUI::GoToPort, screen);
    Button("KeepCargo", nav->transform(), {150, 0}, "KEEP CARGO",
           &MissionFinishUI::OnKeepCargoClick, screen);
    screen->ButtomNavButtons = nav;
}

// Sets only what Screen and DefeatNav provide. The reward amounts, claim buttons and experience
// bar get no objects in this form, so screen code that uses them has to tell the forms apart
// first, for instance by FailType.
void DefeatForm(engine::GameObject& root) {
    DefeatNav(root, Screen(root, MissionFinishUI::eFailType::Failed));
    // The lost battle closes in from the edges.
    ScreenEffects::PlaceVignette(root.transform(), 0.5f, {0.25f, 0.0f, 0.0f, 0.9f});
    root.SetActive(false);
}

// One reward row of a legendary ship's list: its icon, title and amount.
void LootRowTemplate(engine::GameObject& root) {
    // A row's root is not made by Box, so it gets its rect here. At 160 by 90 it fits the strip's
    // height of 100, and five rows side by side would take 800 of its 900.
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({160, 90});
    auto* row = root.AddComponent<EngageCombatLootUI>();
    row->Icon = Box("Icon", root.transform(), {0, 15}, {50, 50})->AddComponent<engine::Image>();
    row->Title = TextBox("Title", root.transform(), {0, -25}, {160, 24}, 20);
    row->Amount = TextBox("Amount", root.transform(), {50, 35}, {60, 24}, 20);
}

// The legendary (or boss) victory: the ship's background, the one offer (gold and
// experience), the claim button and the rows of the other rewards in the loot strip.
template <class S>
void LegendaryVictoryForm(engine::GameObject& root) {
    // S must derive from MissionFinishUI and add Background, ClaimButton and LootContentTemplate.
    S* screen = Screen<S>(root, MissionFinishUI::eFailType::Complete);
    auto* background =
        Box("Background", root.transform(), {0, 0}, {BattleCanvas::kWidth, BattleCanvas::kHeight})
            ->AddComponent<engine::RawImage>();
    // Screen has already created the gold counter and the loot strip. Left as the last sibling,
    // this canvas-sized image would be drawn over them.
    background->transform()->SetAsFirstSibling();
    screen->Background = background;
    engine::Transform* panel =
        Box("MissionStats", root.transform(), {0, 60}, {900, 360})->transform();
    screen->MissionStats = panel->gameObject();
    // The single offer uses the Normal fields and is centred. The Premium fields are not set in
    // this form.
    screen->NormalGoldReward = Amount("NormalGold", panel, {0, 60});
    screen->NormalXpReward = Amount("NormalXp", panel, {0, 0});
    // No click is attached here, so the button does nothing until a listener is added through
    // ClaimButton.
    screen->ClaimButton = Button("Claim", panel, {0, -100}, "CLAIM", nullptr, screen);
    screen->ClaimButton->gameObject()->SetActive(false);
    screen->LootContentTemplate = engine::Templates::Find(EndScreens::kLootRow);
    XpBarAndWayHome(root, screen);
    screen->ButtomNavButtons->SetActive(false);
    root.SetActive(false);
}

// Uses the legendary ship's screen class for the defeat, without the vignette of DefeatForm.
// Background, ClaimButton and LootContentTemplate are not set here. No separate defeat form is
// registered for the boss.
void LegendaryDefeatForm(engine::GameObject& root) {
    DefeatNav(root,
              Screen<MissionCompleteLegendaryShipUI>(root, MissionFinishUI::eFailType::Failed));
    root.SetActive(false);
}

// Each registration ties a path to its builder. AddMenus and LegendaryVictoryForm look templates
// up by the same constants, so a new form needs an entry here as well as one in AddMenus.
const engine::RegisterTemplate kComplete(EndScreens::kMissionComplete, VictoryForm);
const engine::RegisterTemplate kFail(EndScreens::kMissionFail, DefeatForm);
const engine::RegisterTemplate kLootRow(EndScreens::kLootRow, LootRowTemplate);
const engine::RegisterTemplate kLegendary(EndScreens::kMissionCompleteLegendary,
                                          LegendaryVictoryForm<MissionCompleteLegendaryShipUI>);
const engine::RegisterTemplate kBoss(EndScreens::kMissionCompleteBoss,
                                     LegendaryVictoryForm<MissionCompleteBossShipUI>);
const engine::RegisterTemplate kFailLegendary(EndScreens::kMissionFailLegendary,
                                              LegendaryDefeatForm);

}  // namespace

// Creates the menu under the manager and appends a record pointing to it. The path must be
// registered, as the lookup's result goes straight to Instantiate. Nothing checks for duplicates:
// a second call with the same id adds a second object and record.
void EndScreens::AddMenu(Quorvale::UI::MenuManager& manager, const char* id, const char* path,
                         float timeScale) {
    engine::GameObject* menu =
        engine::Object::Instantiate(engine::Templates::Find(path), manager.transform());
    menu->SetName(id);
    auto record = std::make_shared<Quorvale::UI::MenuInfo>();
    record->Id = id;
    record->Name = id;
    record->TimeScale = timeScale;
    record->MenuRect = menu;
    manager.Menus.push_back(record);
}

// Adds the five end menus in list order, each with time scale 0. For example, "MissionFail"
// becomes the object's name and the record's Id and Name. A menu needing another time scale has to
// go through AddMenu directly.
void EndScreens::AddMenus(Quorvale::UI::MenuManager& manager) {
    struct Entry {
        const char* id;
        const char* path;
    };
    for (const Entry& entry :
         {Entry{"MissionComplete", kMissionComplete}, Entry{"MissionFail", kMissionFail},
          Entry{"MissionCompleteLegendary", kMissionCompleteLegendary},
          Entry{"MissionCompleteBoss", kMissionCompleteBoss},
          Entry{"MissionFailLegendary", kMissionFailLegendary}}) {
        AddMenu(manager, entry.id, entry.path, 0.0f);
    }
}

}  // namespace content
