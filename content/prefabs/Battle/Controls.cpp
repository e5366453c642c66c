// The battle's controls: the input manager with the event system and the back-key table of
// the battle, and its canvas of on-screen controls (the camera drag panel behind everything,
// the sail toggles, the two steering layouts, the brake, the layout switch, the fire button
// with its reload fill, the ammunition selector, the quick turn and the loot button), and the
// desktop's keys.
#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/Battle/Essentials.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/ships/control/BattleKeys.h"
#include "game/ships/control/GUIInputController.h"
#include "game/ships/control/InputManager.h"
#include "game/ships/control/SteeringWheel.h"
#include "game/ships/control/TouchPanel.h"
#include "game/ships/core/QuickTurn.h"
#include "game/ships/weapons/AmmoTypes.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;
using ui::Box;

const Color kControl{0.12f, 0.16f, 0.22f, 0.75f};
const Color kMark{0.95f, 0.85f, 0.45f, 1.0f};

engine::Image* Picture(const char* name, engine::Transform* parent, Vector2 position, Vector2 size,
                       Color colour) {
    auto* image = Box(name, parent, position, size)->AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
}

// A control's label, centred in it (below the middle by `drop`, for a count above it).
void Caption(engine::Transform* parent, Vector2 size, const char* text, int fontSize = 26,
             float drop = 0.0f) {
    engine::Text* label = ui::TextBox("Label", parent, {0, -drop}, size, fontSize, text);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
}

engine::Button* PlainButton(const char* name, engine::Transform* parent, Vector2 position,
                            Vector2 size, const char* text, int fontSize = 26, float drop = 0.0f) {
    engine::Image* image = Picture(name, parent, position, size, kControl);
    Caption(image->transform(), size, text, fontSize, drop);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    return button;
}

// A sail toggle: its mark shows while the sail is set.
engine::Toggle* SailToggle(const char* name, engine::Transform* parent, Vector2 position,
                           const char* text) {
    engine::Image* back = Picture(name, parent, position, {160, 100}, kControl);
    engine::Image* mark = Picture("Set", back->transform(), {0, -38}, {140, 14}, kMark);
    mark->SetRaycastTarget(false);
    Caption(back->transform(), {160, 60}, text);
    auto* toggle = back->gameObject()->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(back);
    toggle->SetGraphic(mark);
    return toggle;
}

// A button that steers while it is held.
Quorvale::UI::UIButton* HoldButton(const char* name, engine::Transform* parent, Vector2 position,
                                   const char* text) {
    engine::Image* image = Picture(name, parent, position, {160, 160}, kControl);
    Caption(image->transform(), {160, 160}, text, 60);
    return image->gameObject()->AddComponent<Quorvale::UI::UIButton>();
}

void InputManagerTemplate(engine::GameObject& root) {
    // Pointers become interface events only through an event system in the scene; the back
    // key runs the battle's own table.
    root.AddComponent<engine::EventSystem>();
    root.AddComponent<EscapeHandler>();

    engine::GameObject* screen = engine::GameObject::Create("Controls", root.transform());
    // Below the battle's other screens: the drag panel takes only what they leave.
    BattleCanvas::Make(*screen, -10);
    screen->AddComponent<GUIInputController>();
    engine::Transform* parent = screen->transform();

    // The camera: a drag anywhere else on the sea turns it.
    engine::Image* panel = Picture("CameraPanel", parent, {0, 0},
                                   {BattleCanvas::kWidth, BattleCanvas::kHeight}, {0, 0, 0, 0});
    // A swipe of about a tenth of the screen turns the camera a quarter round.
    panel->gameObject()->AddComponent<TouchPanel>()->Multiplier = 0.1f;

    auto* input = root.AddComponent<InputManager>();
    input->PauseMenu = "PauseMenu";
    const engine::Ref<InputManager> manager(input);

    // The sails: each adds half the throttle.
    engine::Toggle* sail1 = SailToggle("Sail1", parent, {-820, -190}, "SAIL");
    engine::Toggle* sail2 = SailToggle("Sail2", parent, {-640, -190}, "SAIL");
    sail1->onValueChanged.AddListener(screen, [manager](bool on) {
        if (manager) manager->Sail1Toggle(on);
    });
    sail2->onValueChanged.AddListener(screen, [manager](bool on) {
        if (manager) manager->Sail2Toggle(on);
    });
    input->SailControls = {engine::Ref<engine::Toggle>(sail1), engine::Ref<engine::Toggle>(sail2)};

    // The steering layouts, one per ThrottleType: the wheel, or the left and right buttons.
    engine::GameObject* wheelLayout = Box("Wheel", parent, {-730, -400}, {340, 160});
    Picture("SteeringWheel", wheelLayout->transform(), {0, 0}, {340, 160}, kControl)
        ->gameObject()
        ->AddComponent<SteeringWheel>();
    Caption(wheelLayout->transform(), {340, 60}, "< WHEEL >");
    engine::GameObject* arrows = Box("Arrows", parent, {-730, -400}, {340, 160});
    const auto steer = [&](const char* name, Vector2 at, const char* text, bool right) {
        Quorvale::UI::UIButton* button = HoldButton(name, arrows->transform(), at, text);
        button->onDown.AddListener(screen, [manager, right] {
            if (!manager) return;
            right ? manager->ToggleRight(true) : manager->ToggleLeft(true);
        });
        button->onUp.AddListener(screen, [manager, right] {
            if (!manager) return;
            right ? manager->ToggleRight(false) : manager->ToggleLeft(false);
        });
    };
    steer("SteerLeft", {-90, 0}, "<", false);
    steer("SteerRight", {90, 0}, ">", true);
    input->ThrottleControls = {engine::Ref<engine::GameObject>(wheelLayout),
                               engine::Ref<engine::GameObject>(arrows)};

    Quorvale::UI::UIButton* brake = HoldButton("Brake", parent, {-460, -420}, "");
    Caption(brake->transform(), {120, 60}, "BRAKE");
    brake->GetComponent<engine::RectTransform>()->SetSizeDelta({120, 120});
    brake->onDown.AddListener(screen, [manager] {
        if (manager) manager->ToggleBrake(true);
    });
    brake->onUp.AddListener(screen, [manager] {
        if (manager) manager->ToggleBrake(false);
    });
    input->ControlToggleBtn = engine::Ref<engine::Button>(
        PlainButton("ControlToggle", parent, {-460, -300}, {120, 60}, "WHEEL"));

    // The fire button with the reload of the current weapon, and the ammunition row.
    engine::Image* fire = Picture("Fire", parent, {790, -370}, {220, 220}, {0.55f, 0.2f, 0.1f, 1});
    auto* fireButton = fire->gameObject()->AddComponent<engine::Button>();
    fireButton->SetTargetGraphic(fire);
    engine::Image* reload =
        Picture("Reload", fire->transform(), {0, 0}, {220, 220}, {0.0f, 0.0f, 0.0f, 0.45f});
    reload->SetRaycastTarget(false);
    reload->SetType(engine::Image::Type::Filled);
    reload->SetFillMethod(engine::Image::FillMethod::Radial360);
    reload->SetFillAmount(0.0f);
    input->Cooldown = engine::Ref<engine::Image>(reload);
    Caption(fire->transform(), {220, 80}, "FIRE", 40);

    auto* ammo = screen->AddComponent<AmmoTypes>();
    ammo->MainFireButton.Type = ::ProjectileType::Cannonball;
    ammo->MainFireButton.Button = engine::Ref<engine::Button>(fireButton);
    ammo->MainFireButton.Icon = engine::Ref<engine::Image>(fire);
    const struct {
        const char* name;
        const char* text;
        ::ProjectileType type;
    } kinds[] = {{"Cannonball", "BALL", ::ProjectileType::Cannonball},
                 {"Fireball", "FIRE", ::ProjectileType::Fireball},
                 {"Chain", "CHAIN", ::ProjectileType::Chain},
                 {"Scatter", "GRAPE", ::ProjectileType::Scatter},
                 {"MortarBall", "MORTAR", ::ProjectileType::MortarBall}};
    auto* keys = screen->AddComponent<BattleKeys>();
    keys->Sails = input->SailControls;
    keys->Fire = engine::Ref<engine::Button>(fireButton);
    float x = 110.0f;
    for (const auto& kind : kinds) {
        engine::Button* button =
            PlainButton(kind.name, parent, {x, -470}, {110, 90}, kind.text, 22, 14.0f);
        x += 120.0f;
        AmmoTypes::Ammo slot;
        slot.Type = kind.type;
        slot.Button = engine::Ref<engine::Button>(button);
        slot.Icon = engine::Ref<engine::Image>(button->GetComponent<engine::Image>());
        engine::GameObject* amount = Box("Amount", button->transform(), {36, 30}, {36, 26});
        slot.AmountObject = engine::Ref<engine::GameObject>(amount);
        slot.Label = engine::Ref<engine::Text>(
            ui::TextBox("Count", amount->transform(), {0, 0}, {36, 26}, 20));
        engine::GameObject* infinite = Box("Infinite", button->transform(), {36, 30}, {36, 26});
        ui::TextBox("Sign", infinite->transform(), {0, 0}, {36, 26}, 20, "oo");
        infinite->SetActive(false);
        slot.Infinite = engine::Ref<engine::GameObject>(infinite);
        ammo->AmmoSlots.push_back(slot);
        if (kind.type == ::ProjectileType::MortarBall) {
            keys->Mortar = slot.Button;
        } else {
            keys->Ammo.push_back(slot.Button);
        }
    }

    // The quick turn: two buttons swing the camera to a broadside, the dial shows the camera's
    // heading from the deck while the lock toggle leaves it free.
    engine::Image* dial =
        Picture("QuickTurnDial", parent, {790, -205}, {90, 90}, {0.2f, 0.25f, 0.32f, 0.85f});
    dial->SetRaycastTarget(false);
    Picture("Needle", dial->transform(), {0, 25}, {10, 40}, kMark)->SetRaycastTarget(false);
    engine::Toggle* lock = SailToggle("TurnLock", parent, {600, -290}, "");
    lock->GetComponent<engine::RectTransform>()->SetSizeDelta({110, 40});
    lock->graphic()->GetComponent<engine::RectTransform>()->SetSizeDelta({90, 8});
    lock->graphic()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -14});
    engine::Text* locked = ui::TextBox("Locked", lock->transform(), {0, 4}, {110, 30}, 20, "LOCK");
    locked->SetRaycastTarget(false);
    engine::Text* unlocked =
        ui::TextBox("Unlocked", lock->transform(), {0, 4}, {110, 30}, 20, "FREE");
    unlocked->SetRaycastTarget(false);
    auto* turn = screen->AddComponent<QuickTurn>();
    turn->Anchor = engine::Ref<engine::Transform>(dial->transform());
    turn->LockToggle = engine::Ref<engine::Toggle>(lock);
    turn->ToggleLocked = engine::Ref<engine::GameObject>(locked->gameObject());
    turn->ToggleUnlocked = engine::Ref<engine::GameObject>(unlocked->gameObject());
    turn->DirectionButtons = {
        engine::Ref<engine::Button>(PlainButton("TurnLeft", parent, {680, -205}, {90, 90}, "<<")),
        engine::Ref<engine::Button>(PlainButton("TurnRight", parent, {900, -205}, {90, 90}, ">>"))};
    turn->Yaw = {270.0f, 90.0f};

    // The loot button, shown while the ship lies beside a wreck.
    engine::Button* loot = PlainButton("Loot", parent, {0, -300}, {220, 100}, "LOOT");
    input->LootButton = engine::Ref<engine::GameObject>(loot->gameObject());
    input->LootScale = engine::Ref<engine::Transform>(loot->transform());
}

const engine::RegisterTemplate kInput(Essentials::kInputManager, InputManagerTemplate);

}  // namespace
}  // namespace content
