// The battle screen's pieces: the player's firing cones, the floating status bars, and the
// screen with the player's and the target's status, the radar, damage feedback and markers.
#include "content/prefabs/Battle/BattleScreen.h"

#include <memory>

#include "content/prefabs/Battle/AllyOrdersPanel.h"
#include "content/prefabs/Battle/BattleCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/screen/HudObjective.h"
#include "game/presentation/screen/ObjectiveIcon.h"
#include "game/presentation/text/PlayerStatus.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/damage/BossSliderUI.h"
#include "game/ships/damage/BossStatusFollow.h"
#include "game/ships/damage/CriticalHitUI.h"
#include "game/ships/damage/DamageUIFX.h"
#include "game/ships/damage/EnemyStatus.h"
#include "game/ships/damage/FloatingText.h"
#include "game/ships/damage/GameRadar.h"
#include "game/ships/damage/StatusUISpawner.h"
#include "game/ships/weapons/FiringConeFx.h"
#include "game/ships/weapons/FiringConeMesh.h"
#include "game/ships/weapons/TriggerEvents.h"

namespace content {
namespace {

using engine::Vector2;
using engine::Vector3;

// The base of the screen's parts: a named child with a RectTransform at `position` from its
// anchor. The helpers below add an Image or a Text to what it returns.
engine::GameObject* Item(const char* name, engine::Transform* parent, Vector2 position,
                         Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return go;
}

// A Filled image shows its value by how much of it is drawn along the horizontal, so the rect
// keeps its full size while the value falls.
engine::Image* Bar(const char* name, engine::Transform* parent, Vector2 position, Vector2 size) {
    auto* bar = Item(name, parent, position, size)->AddComponent<engine::Image>();
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    return bar;
}

// The font size is left at the Text's default; a caller that needs another one sets it on the
// returned Text.
engine::Text* Label(const char* name, engine::Transform* parent, Vector2 position, Vector2 size) {
    return Item(name, parent, position, size)->AddComponent<engine::Text>();
}

// ---- the firing cones ----

// The band each cone draws on the sea (ship units from the ship's middle).
constexpr float kConeNear = 6.0f;
// With the near edge at 6, the band is 89 units long.
constexpr float kConeFar = 95.0f;
// Half widths count from the cone's axis to one side, so the band is 24 units across at its near
// edge and 60 across at its far edge.
constexpr float kConeNearHalfWidth = 12.0f;
constexpr float kConeFarHalfWidth = 30.0f;

// Creates four cones from one table and stores each cone and its trigger in the FiringConeFx on
// the root. The cones differ only in yaw: the mesh and the trigger box are built along the local
// forward axis with the same numbers, and the turned parent brings them to the right side of the
// ship.
void FiringConeTemplate(engine::GameObject& root) {
    // Comes before the lookup of the "FiringCone" layer by name in the loop; keep that order.
    BattleLayers::Ensure();
    auto* fx = root.AddComponent<FiringConeFx>();
    // One material object is shared by the four renderers, so a change of its colour shows on all
    // the cones at once.
    fx->ConeMaterial = std::make_shared<engine::Material>("FiringCone");
    fx->Max = 2.0f;
    fx->PulseSpeed = 4.0f;
    fx->Color1 = {1.0f, 1.0f, 1.0f, 0.35f};
    fx->Color2 = {1.0f, 0.3f, 0.2f, 0.6f};
    // Each cone lies on the sea along its own forward axis, beside the hull, and widens away
    // from it; its trigger is the box that holds the drawn band.
    const struct {
        const char* name;
        float yaw;
        // Pointers to the fields of `fx`, so the loop can fill the matching pair for each side.
        // They stay valid because the table is used up before this function returns.
        engine::Ref<engine::GameObject>* cone;
        engine::Ref<TriggerEvents>* trigger;
    } sides[] = {
        {"FrontCone", 0.0f, &fx->FrontCone, &fx->FrontTrigger},
        {"BackCone", 180.0f, &fx->BackCone, &fx->BackTrigger},
        {"LeftCone", -90.0f, &fx->LeftCone, &fx->LeftTrigger},
        {"RightCone", 90.0f, &fx->RightCone, &fx->RightTrigger},
    };
    for (const auto& side : sides) {
        engine::GameObject* cone = engine::GameObject::Create(side.name, root.transform());
        // Yaw turns around the vertical axis: 0 looks ahead, 180 astern, -90 to the left and 90 to
        // the right. The trigger is a child of the cone and turns with it.
        cone->transform()->SetLocalEulerAngles({0.0f, side.yaw, 0.0f});
        cone->AddComponent<engine::MeshRenderer>()->SetMaterial(fx->ConeMaterial);
        auto* band = cone->AddComponent<FiringConeMesh>();
        band->Near = kConeNear;
        band->Far = kConeFar;
        band->NearHalfWidth = kConeNearHalfWidth;
        band->FarHalfWidth = kConeFarHalfWidth;
        engine::GameObject* volume = engine::GameObject::Create("Trigger", cone->transform());
        // The layer goes on the trigger object only; the cone that draws the band keeps its
        // default layer.
        volume->SetLayer(engine::LayerMask::NameToLayer("FiringCone"));
        auto* box = volume->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        // The middle is 0.5 * (6 + 95) = 50.5, and with a length of 89 the box reaches from 6 to
        // 95, exactly the drawn band's length.
        box->SetCenter({0.0f, 0.0f, 0.5f * (kConeNear + kConeFar)});
        // The box has the far width of 60 along its whole length, so near the hull it is wider
        // than the band: at 6 units out the band reaches 12 to each side and the box 30. It is 10
        // high, 5 above and 5 below the ship's origin.
        box->SetSize({2.0f * kConeFarHalfWidth, 10.0f, kConeFar - kConeNear});
        *side.cone = engine::Ref<engine::GameObject>(cone);
        *side.trigger = engine::Ref<TriggerEvents>(volume->AddComponent<TriggerEvents>());
    }
}

// ---- the floating bars ----

template <class BarType>
BarType* StatusBar(engine::GameObject& root) {
    // Shared by the enemy, ally and boss bars. BarType has to be a component with the fields
    // filled in below; the function returns it so that the caller can add what is special to its
    // kind.
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({160, 48});
    // Parent of both the on-screen and the off-screen part, so switching it off hides the bar
    // whichever part is in use. The status component sits on the root above it and stays active
    // meanwhile.
    engine::GameObject* container = Item("Container", root.transform(), {0, 0}, {160, 48});
    engine::GameObject* onScreen = Item("OnScreenUI", container->transform(), {0, 0}, {160, 48});
    // Holds just the arrow, with no bars or texts, so switching between the two parts trades the
    // full status for a bare pointer.
    engine::GameObject* offScreen = Item("OffScreenUI", container->transform(), {0, 0}, {48, 48});
    engine::GameObject* arrow = Item("Arrow", offScreen->transform(), {0, 0}, {32, 32});
    arrow->AddComponent<engine::Image>();
    auto* status = root.AddComponent<BarType>();
    status->Container = engine::Ref<engine::GameObject>(container);
    status->OnScreenUI = engine::Ref<engine::GameObject>(onScreen);
    status->OffScreenUI = engine::Ref<engine::GameObject>(offScreen);
    status->DirectionalArrow =
        engine::Ref<engine::RectTransform>(arrow->GetComponent<engine::RectTransform>());
    status->HealthBar.emplace_back(Bar("HealthBar", onScreen->transform(), {0, 8}, {150, 10}));
    status->CrewBar.emplace_back(Bar("CrewBar", onScreen->transform(), {0, -4}, {150, 6}));
    status->CrewText.emplace_back(Label("CrewText", onScreen->transform(), {0, -16}, {150, 14}));
    status->Level.emplace_back(Label("Level", onScreen->transform(), {-90, 8}, {24, 20}));
    // A long ship's name shrinks to stay on its one line over the bars.
    engine::Text* name = Label("Name", onScreen->transform(), {0, 22}, {150, 16});
    name->SetResizeTextForBestFit(true);
    name->SetResizeTextMinSize(8);
    // The upper limit is the size the Text already has, so a short name keeps its normal size and
    // best fit can only shrink a name, down to 8.
    name->SetResizeTextMaxSize(name->fontSize());
    status->TargetName.emplace_back(name);
    // Copied from the bar after it is made, so the stored colour and the shown one start equal. A
    // caller that tints the bar has to change both.
    status->startColor = status->HealthBar.front()->color();
    return status;
}

void EnemyStatusTemplate(engine::GameObject& root) {
    StatusBar<EnemyStatusFollow>(root);
}

// Allies use the same component as enemies and differ only in the blue tint. StatusBar has already
// stored the untinted colour, so startColor is replaced first and the bar is then set from it.
void AllyStatusTemplate(engine::GameObject& root) {
    auto* status = StatusBar<EnemyStatusFollow>(root);
    status->startColor = {0.3f, 0.8f, 1.0f, 1.0f};
    status->HealthBar.front()->SetColor(status->startColor);
}

void BossStatusTemplate(engine::GameObject& root) {
    auto* status = StatusBar<BossStatusFollow>(root);
    // Mirrors the level text, which stands at x -90 on the same height of 8, so the two frame the
    // health bar between them.
    auto* icon = Item("BossIcon", status->OnScreenUI->transform(), {90, 8}, {24, 24})
                     ->AddComponent<engine::Image>();
    status->BossIcon.emplace_back(icon);
}

// ---- the screen ----

void PlayerStatusPanel(engine::Transform* parent) {
    // Sits in the upper left: the panel reaches from x -920 to -600 and up to y 500, inside the
    // layout's edges at -960 and 540.
    engine::GameObject* panel = Item("PlayerStatus", parent, {-760, 460}, {320, 80});
    auto* status = panel->AddComponent<PlayerStatus>();
    status->HealthBar.emplace_back(Bar("HealthBar", panel->transform(), {0, 10}, {300, 16}));
    status->CrewBar.emplace_back(Bar("CrewBar", panel->transform(), {0, -10}, {300, 10}));
    status->CrewText.emplace_back(Label("CrewText", panel->transform(), {0, -26}, {300, 16}));
    // Lies left of the panel's own rect: centred on -170 and 32 wide it ends at -154, just short
    // of the bars, which begin at -150.
    status->Level.emplace_back(Label("Level", panel->transform(), {-170, 10}, {32, 24}));
    status->ShipNamePlate =
        engine::Ref<engine::Text>(Label("ShipName", panel->transform(), {0, 32}, {300, 20}));
    status->startColor = status->HealthBar.front()->color();
}

// The component is on the panel and all that is drawn is under "Container". The container can
// therefore be switched off while there is no target, and the component on the panel keeps
// running.
void TargetPanel(engine::Transform* parent) {
    engine::GameObject* panel = Item("TargetStatus", parent, {0, 460}, {360, 90});
    engine::GameObject* container = Item("Container", panel->transform(), {0, 0}, {360, 90});
    auto* status = panel->AddComponent<Quorvale::UI::EnemyStatus>();
    status->Container = engine::Ref<engine::GameObject>(container);
    status->HealthBar.emplace_back(Bar("HealthBar", container->transform(), {0, 14}, {340, 16}));
    // The three bars are stacked under each other: health covers y 6 to 22, sails -6 to 2 and crew
    // -18 to -10, so a taller bar needs the others moved.
    status->SailsBar.emplace_back(Bar("SailsBar", container->transform(), {0, -2}, {340, 8}));
    status->CrewBar.emplace_back(Bar("CrewBar", container->transform(), {0, -14}, {340, 8}));
    status->CrewText.emplace_back(Label("CrewText", container->transform(), {0, -30}, {340, 16}));
    status->Level.emplace_back(Label("Level", container->transform(), {-190, 14}, {32, 24}));
    status->TargetName.emplace_back(Label("Name", container->transform(), {0, 36}, {340, 20}));
    status->startColor = status->HealthBar.front()->color();
}

// Stands at y 380, below the target panel, whose lower edge is at 460 - 45 = 415, so both can show
// at once.
void BossBar(engine::Transform* parent) {
    engine::GameObject* bar = Item("BossBar", parent, {0, 380}, {800, 40});
    auto* slider = bar->AddComponent<BossSliderUI>();
    slider->BossSlider =
        engine::Ref<engine::Image>(Bar("Fill", bar->transform(), {0, 0}, {780, 24}));
    slider->BossName =
        engine::Ref<engine::Text>(Label("Name", bar->transform(), {0, 24}, {780, 20}));
    engine::GameObject* hide = Item("Defeated", bar->transform(), {0, 0}, {800, 40});
    // Starts switched off and is handed to the slider as HideObject, so nothing of it shows when
    // the screen is built.
    hide->SetActive(false);
    slider->HideObject = engine::Ref<engine::GameObject>(hide);
}

// The blips are children of the disc, so their positions count from the disc's centre. GameRadar
// itself sits on the holder and gets the disc as thisRadar.
void RadarDisc(engine::Transform* parent) {
    engine::GameObject* holder = Item("Radar", parent, {-790, 140}, {300, 300});
    engine::GameObject* disc = Item("Disc", holder->transform(), {0, 0}, {300, 300});
    disc->AddComponent<engine::Image>();
    auto* radar = holder->AddComponent<GameRadar>();
    radar->thisRadar =
        engine::Ref<engine::RectTransform>(disc->GetComponent<engine::RectTransform>());
    // Makes one blip in its colour and size, switched off so that a new radar shows an empty disc.
    // The lambda keeps a copy of the `disc` pointer and is used only within this function.
    const auto blip = [disc](const char* name, engine::Color colour, Vector2 size) {
        engine::GameObject* go = Item(name, disc->transform(), {0, 0}, size);
        auto* image = go->AddComponent<engine::Image>();
        image->SetColor(colour);
        go->SetActive(false);
        return engine::Ref<engine::Image>(image);
    };
    radar->EnemySprite = blip("EnemyBlip", engine::Color::Red(), {12, 12});
    radar->AllySprite = blip("AllyBlip", engine::Color::Green(), {12, 12});
    radar->DestinationSprite = blip("DestinationBlip", engine::Color::Yellow(), {14, 14});
    radar->TargetSprite = blip("TargetBlip", engine::Color::White(), {18, 18});
}

// Sets up three separate effects: the red bands at the screen's edges, the numbers that float over
// hits, and the critical hit banner.
void Feedback(engine::Transform* parent) {
    engine::GameObject* edges = Item("DamageFx", parent, {0, 0}, {1920, 1080});
    auto* fx = edges->AddComponent<DamageUIFX>();
    // Thin bands at the very edges, so that a ship under fire keeps its controls readable.
    fx->Settings.MaxAlpha = 0.4f;
    fx->Settings.MinScale = {1.0f, 1.0f, 1.0f};
    fx->Settings.maxScale = {1.1f, 1.1f, 1.0f};
    // In order around the screen: right, top, left, bottom.
    const struct {
        const char* name;
        // Each band is centred half its thickness inside the edge: 936 + 24 = 960 and 516 + 24 =
        // 540, so the bands end flush with the 1920 x 1080 layout.
        Vector2 position;
        Vector2 size;
    } sides[] = {{"Right", {936, 0}, {48, 1080}},
                 {"Top", {0, 516}, {1920, 48}},
                 {"Left", {-936, 0}, {48, 1080}},
                 {"Bottom", {0, -516}, {1920, 48}}};
    for (const auto& side : sides) {
        auto* image = Item(side.name, edges->transform(), side.position, side.size)
                          ->AddComponent<engine::Image>();
        // Alpha 0 keeps the band invisible until damage raises it; the red itself is already set.
        image->SetColor({0.8f, 0.0f, 0.0f, 0.0f});
        // A transparent image would still catch touches, and these bands run the full length of
        // the edges, over controls placed there.
        image->SetRaycastTarget(false);
        fx->DamageFx.push_back({engine::Ref<engine::Image>(image)});
    }
    engine::GameObject* numbers = Item("FloatingText", parent, {0, 0}, {1920, 1080});
    auto* floating = numbers->AddComponent<FloatingText>();
    floating->textTemplate = engine::Templates::Find(BattleScreen::kFloatingNumber);

    // CriticalHitUI sits on the banner object, which stays active, and only the text child in
    // Objects is switched off. Were the banner itself off, its component could not run to show the
    // text.
    engine::GameObject* banner = Item("CriticalHit", parent, {0, 200}, {600, 120});
    banner->AddComponent<CriticalHitUI>();
    auto* text = Label("Banner", banner->transform(), {0, 0}, {600, 120});
    banner->GetComponent<CriticalHitUI>()->Objects.emplace_back(text->gameObject());
    text->gameObject()->SetActive(false);
}

// Puts the whole screen together. Children added later are drawn over earlier ones, so the damage
// bands lie over the bars and the radar, and the order panel over them all; moving a call changes
// what covers what.
void BattleScreenTemplate(engine::GameObject& root) {
    // Uses the default sorting order of 0, which places this canvas under the quit button's canvas
    // at 1.
    BattleCanvas::Make(root);
    PlayerStatusPanel(root.transform());
    TargetPanel(root.transform());
    engine::GameObject* bars = Item("StatusBars", root.transform(), {0, 0}, {1920, 1080});
    auto* spawner = bars->AddComponent<StatusUISpawner>();
    // The bars are not built here: the spawner gets the templates for the three kinds and a
    // full-screen parent, which is the rect of the object it sits on.
    spawner->enemyStatusUI = engine::Templates::Find(BattleScreen::kEnemyStatus);
    spawner->allyStatusUI = engine::Templates::Find(BattleScreen::kAllyStatus);
    spawner->bossStatusUI = engine::Templates::Find(BattleScreen::kBossStatus);
    spawner->spawnParent =
        engine::Ref<engine::RectTransform>(bars->GetComponent<engine::RectTransform>());
    BossBar(root.transform());
    RadarDisc(root.transform());
    Feedback(root.transform());
    auto* hud = Item("Objectives", root.transform(), {0, 0}, {1920, 1080})
                    ->AddComponent<Quorvale::Hud::HudObjective>();
    // Both this offset and the screen offset in ObjectiveTemplate below are set in this file;
    // neither is derived from the other.
    hud->Offset = {40, 40};
    // The orders to the allies, shown while a story ally sails or fights.
    engine::Object::Instantiate(engine::Templates::Find(AllyOrdersPanel::kTemplate),
                                root.transform(), false);
}

void FloatingNumberTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({160, 80});
    auto* text = root.AddComponent<engine::Text>();
    text->SetFontSize(60);
    // A number over a hit is only shown: a finger on it reaches the sea behind.
    text->SetRaycastTarget(false);
}

// Stores no reference to the arrow or the four texts, so code that uses them has to find them by
// name or by order. Keep the names as they are spelled, "TextBottem" included, and the order of
// the children too.
void ObjectiveMarkerTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({48, 48});
    root.AddComponent<engine::Image>();
    Item("Arrow", root.transform(), {0, 0}, {24, 24})->AddComponent<engine::Image>();
    Label("TextLeft", root.transform(), {-60, 0}, {80, 20});
    Label("TextRight", root.transform(), {60, 0}, {80, 20});
    Label("TextTop", root.transform(), {0, 36}, {80, 20});
    Label("TextBottem", root.transform(), {0, -36}, {80, 20});
}

// The root gets no RectTransform and no picture of its own; what is drawn comes from the marker
// template handed over as UIIconTemplate.
void ObjectiveTemplate(engine::GameObject& root) {
    auto* icon = root.AddComponent<Quorvale::Hud::ObjectiveIcon>();
    icon->UIIconTemplate = engine::Templates::Find(BattleScreen::kObjectiveMarker);
    icon->ScreenOffset = {10, 10};
}

// The Find calls above and these registrations use the same constants as keys, so a renamed key
// stays in step on both sides.
const engine::RegisterTemplate kCone(BattleScreen::kFiringCone, FiringConeTemplate);
const engine::RegisterTemplate kEnemy(BattleScreen::kEnemyStatus, EnemyStatusTemplate);
const engine::RegisterTemplate kAlly(BattleScreen::kAllyStatus, AllyStatusTemplate);
const engine::RegisterTemplate kBoss(BattleScreen::kBossStatus, BossStatusTemplate);
const engine::RegisterTemplate kScreen(BattleScreen::kBattleScreen, BattleScreenTemplate);
const engine::RegisterTemplate kObjective(BattleScreen::kObjective, ObjectiveTemplate);
const engine::RegisterTemplate kMarker(BattleScreen::kObjectiveMarker, ObjectiveMarkerTemplate);
const engine::RegisterTemplate kNumber(BattleScreen::kFloatingNumber, FloatingNumberTemplate);

}  // namespace
}  // namespace content
