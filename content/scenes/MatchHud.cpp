// The match HUD (see MatchHud.h) and the kill feed's line, template "Multiplayer/KillFeedEntry".
#include "content/scenes/MatchHud.h"

#include <type_traits>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/arena/NetworkInputManager.h"
#include "game/arena/ui/CombatText.h"
#include "game/arena/ui/CooldownButton.h"
#include "game/arena/ui/GameTimeDisplay.h"
#include "game/arena/ui/QuitMultiplayerGame.h"
#include "game/ships/control/SteeringWheel.h"
#include "game/ships/control/TouchPanel.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace net = Tindrel::Networking;

// The lookup in KillFeed and the registration of kEntry below share this key, so both have to
// change together or the feed is left without its line template.
constexpr const char* kKillFeedEntry = "Multiplayer/KillFeedEntry";
// The control colour is partly see-through (alpha 0.75), so the sea stays visible behind it; the
// fire and power faces are opaque.
const Color kControl{0.12f, 0.16f, 0.22f, 0.75f};
const Color kMark{0.95f, 0.85f, 0.45f, 1.0f};
const Color kFire{0.55f, 0.2f, 0.1f, 1.0f};
const Color kPower{0.15f, 0.3f, 0.45f, 1.0f};

// The drain overlay over a button's face: a radial fill that lets presses through.
engine::Image* Overlay(engine::Transform* face, Vector2 size) {
    // The shade covers the whole face, and black at 0.55 darkens the picture under it without
    // hiding it.
    engine::Image* overlay = ui::Panel("Cooldown", face, {0, 0}, size, {0, 0, 0, 0.55f});
    overlay->SetRaycastTarget(false);
    overlay->SetType(engine::Image::Type::Filled);
    overlay->SetFillMethod(engine::Image::FillMethod::Radial360);
    // A fill of 0 draws nothing, so a button starts out looking ready; a fill of 0.25 would shade
    // a quarter turn.
    overlay->SetFillAmount(0.0f);
    return overlay;
}

// A button of the HUD of type T (a cooldown button or the plain UIButton) with its label.
template <class T>
T* HudButton(const char* name, engine::Transform* parent, Vector2 at, Vector2 size,
             const char* text, Color colour, int fontSize = 30) {
    // The panel is both the picture and the object that carries the button component, so `rect` is
    // the face's own rectangle. Listeners are left to the caller, which gets the component back.
    engine::Image* face = ui::Panel(name, parent, at, size, colour);
    auto* button = face->gameObject()->AddComponent<T>();
    button->rect = face->gameObject()->GetComponent<engine::RectTransform>();
    // Decided at compile time: for a plain UIButton the branch is discarded, so that type needs no
    // `Cooldown` member.
    if constexpr (std::is_base_of_v<net::CooldownButton, T>) {
        button->Cooldown = engine::Ref<engine::Image>(Overlay(face->transform(), size));
    }
    // Created after the overlay, so the label is the later sibling and stays readable above the
    // shade.
    button->SetTextComponent(ui::Label("Label", face->transform(), {0, 0}, size, fontSize, text));
    return button;
}

// The thin bar "Set" is the toggle's graphic and so shows the on state, while the back panel is
// what gets pressed. The bar is 14 high and centred at -38, so it spans -45 to -31: inside the
// panel's lower edge at -50 and just clear of the label's box, which ends at -30.
engine::Toggle* SailToggle(const char* name, engine::Transform* parent, Vector2 at) {
    engine::Image* back = ui::Panel(name, parent, at, {160, 100}, kControl);
    engine::Image* mark = ui::Panel("Set", back->transform(), {0, -38}, {140, 14}, kMark);
    mark->SetRaycastTarget(false);
    ui::Label("Label", back->transform(), {0, 0}, {160, 60}, 26, "SAIL");
    auto* toggle = back->gameObject()->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(back);
    toggle->SetGraphic(mark);
    return toggle;
}

// The steering: the wheel, or the left and right buttons (held), one shown at a time.
void Steering(net::NetworkInputManager& input, GameObject& screen) {
    engine::Transform* parent = screen.transform();
    // The listeners run long after this function has returned, so they copy this Ref and test it
    // before each call instead of keeping the `input` reference.
    const engine::Ref<net::NetworkInputManager> manager(&input);
    GameObject* wheel = ui::Box("Wheel", parent, {-730, -400}, {340, 160});
    ui::Panel("SteeringWheel", wheel->transform(), {0, 0}, {340, 160}, kControl)
        ->gameObject()
        ->AddComponent<SteeringWheel>();
    ui::Label("Label", wheel->transform(), {0, 0}, {340, 60}, 26, "< WHEEL >");
    GameObject* arrows = ui::Box("Arrows", parent, {-730, -400}, {340, 160});
    // Steering is a held state: the press sends true and the release sends false to the same side,
    // so both listeners are needed or the rudder command would stay on. The lambda itself captures
    // by reference because it is used only within this function, but the listeners copy `manager`
    // and `right`. Buttons 160 wide at -90 and 90 fill the 340 box with a gap of 20 between them.
    const auto steer = [&](const char* name, Vector2 at, const char* text, bool right) {
        auto* button = HudButton<Quorvale::UI::UIButton>(name, arrows->transform(), at, {160, 160},
                                                         text, kControl, 60);
        button->onDown.AddListener(&screen, [manager, right] {
            if (!manager) return;
            right ? manager->ToggleRight(true) : manager->ToggleLeft(true);
        });
        button->onUp.AddListener(&screen, [manager, right] {
            if (!manager) return;
            right ? manager->ToggleRight(false) : manager->ToggleLeft(false);
        });
    };
    steer("SteerLeft", {-90, 0}, "<", false);
    steer("SteerRight", {90, 0}, ">", true);
    // The wheel is entry 0 and the arrows entry 1. They occupy the same rectangle, and both are
    // still active here; the switching is left to the input manager, which also receives the
    // toggle button without a listener.
    input.ThrottleControls = {engine::Ref<GameObject>(wheel), engine::Ref<GameObject>(arrows)};
    input.ControlToggleBtn = engine::Ref<Quorvale::UI::UIButton>(HudButton<Quorvale::UI::UIButton>(
        "ControlToggle", parent, {-460, -300}, {120, 60}, "WHEEL", kControl, 24));
}

// The two broadsides (starboard on the right), and the mortar button that takes their place while
// a mortar is loaded.
void Guns(net::NetworkInputManager& input, GameObject& screen) {
    engine::Transform* parent = screen.transform();
    const engine::Ref<net::NetworkInputManager> manager(&input);
    // Both broadside buttons hang under this one box, so a single object can be switched to show
    // or hide the pair.
    GameObject* splitter =
        ui::Box("FiringButtons", parent, {0, 0}, {BattleCanvas::kWidth, BattleCanvas::kHeight});
    // The position in this table becomes the index in FiringButtons, while `dir` is the number
    // sent to the manager; the two differ. For example, "FireLeft" is entry 1 but fires with
    // direction 3.
    const struct {
        const char* name;
        const char* text;
        Vector2 at;
        int dir;
    } sides[] = {{"FireRight", "FIRE >", {800, -380}, 1}, {"FireLeft", "< FIRE", {560, -380}, 3}};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& side = sides[i];
        auto* button = HudButton<net::CooldownButton>(side.name, splitter->transform(), side.at,
                                                      {200, 200}, side.text, kFire, 36);
        const int dir = side.dir;
        // Press and click are reported separately: OnFireDown as the finger lands, PressFire when
        // the click completes. Both carry the direction copied for this button, so neither depends
        // on the loop's variables.
        button->onDown.AddListener(&screen, [manager, dir] {
            if (manager) manager->OnFireDown(dir);
        });
        button->onClick.AddListener(&screen, [manager, dir] {
            if (manager) manager->PressFire(dir);
        });
        input.FiringButtons[i] = engine::Ref<net::CooldownButton>(button);
    }
    input.FiringButtonsSplitter = engine::Ref<GameObject>(splitter);
    // Centred at 680, midway between the broadsides at 560 and 800, so it covers the place they
    // leave. It calls PressFire without a direction and is not part of FiringButtons.
    auto* mortar = HudButton<Quorvale::UI::UIButton>("MortarFire", parent, {680, -380}, {260, 200},
                                                     "MORTAR", kFire, 36);
    mortar->onClick.AddListener(&screen, [manager] {
        if (manager) manager->PressFire();
    });
    // Starts hidden, so the broadsides are what a new match shows. The manager is given the
    // object, not the button component, because it is the object that gets switched on and off.
    mortar->gameObject()->SetActive(false);
    input.MortarFireButton = engine::Ref<GameObject>(mortar->gameObject());
}

// Handbrake, surge and the two equipped skills, in a row above the fire buttons.
void Powers(net::NetworkInputManager& input, GameObject& screen) {
    // The order here fixes the index in SpecialButtons: 0 handbrake, 1 surge, 2 and 3 the skills.
    // The skills have no text because a picture identifies them.
    const struct {
        const char* name;
        const char* text;
    } powers[] = {{"Handbrake", "BRAKE"}, {"Surge", "SURGE"}, {"Skill1", ""}, {"Skill2", ""}};
    // Centres run 400, 560, 720 and 880, which leaves 20 between buttons 140 wide; the last one
    // ends at 950.
    float x = 400.0f;  // the last one's right edge stays inside the layout's 960
    for (std::size_t i = 0; i < 4; ++i) {
        auto* button = HudButton<net::NetworkSkillCooldownButton>(
            powers[i].name, screen.transform(), {x, -170}, {140, 140}, powers[i].text, kPower, 26);
        x += 160.0f;
        // Only the two skill slots get pictures, so `Icon` is not assigned here for the handbrake
        // and surge. Both pictures ignore raycasts, so a press in the middle lands on the button's
        // face.
        if (i >= 2) {
            // An empty skill slot shows the empty slot's picture; an equipped skill's icon
            // covers it.
            engine::Image* empty =
                ui::Panel("Empty", button->transform(), {0, 0}, {110, 110}, {1, 1, 1, 1});
            empty->SetRaycastTarget(false);
            empty->SetSprite(ui::SpriteAt("ui/equipment/EmptySlot"));
            engine::Image* icon =
                ui::Panel("Icon", button->transform(), {0, 0}, {110, 110}, {1, 1, 1, 1});
            icon->SetRaycastTarget(false);
            button->Icon = engine::Ref<engine::Image>(icon);
        }
        input.SpecialButtons[i] = engine::Ref<net::NetworkSkillCooldownButton>(button);
    }
}

// The layout group stacks the lines, so entries carry no position of their own. Five lines of 50
// with four gaps of 6 take 274, which fits the column's height of 300; raising the message count
// or the line height means enlarging the column too.
void KillFeed(GameObject& screen) {
    GameObject* column = ui::Box("KillFeed", screen.transform(), {620, 380}, {640, 300});
    auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(6);
    auto* feed = column->AddComponent<net::CombatText>();
    feed->MessageTemplate = engine::Templates::Find(kKillFeedEntry);
    feed->MaxMessageCount = 5;
}

// One display component, placed on the small clock's object, drives both texts: the clock it sits
// on and the big countdown it is handed together with its rectangle.
void Clock(GameObject& screen) {
    engine::Text* countdown = ui::Label("Countdown", screen.transform(), {0, 120}, {800, 300}, 90);
    countdown->SetSupportRichText(false);
    engine::Text* clock = ui::Label("MatchClock", screen.transform(), {0, 490}, {260, 80}, 48);
    auto* display = clock->gameObject()->AddComponent<net::GameTimeDisplay>();
    display->Type = net::GameTimeDisplay::TimerType::MatchTimer;
    display->Countdown = engine::Ref<engine::Text>(countdown);
    display->CountdownTransform =
        engine::Ref<engine::RectTransform>(countdown->GetComponent<engine::RectTransform>());
}

// Registered during static initialisation, before any match places its HUD; the builder fills the
// root it is given. The entry component gets references to the two name labels, while "sank"
// between them is fixed text.
const engine::RegisterTemplate kEntry(kKillFeedEntry, [](GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({640, 50});
    // One group on the root lets touches pass through the whole line, so its labels need no
    // raycast setting each. It has to be added before the entry looks it up below.
    root.AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    auto* entry = root.AddComponent<net::CombatTextEntry>();
    entry->CanvasGroup = engine::Ref<engine::CanvasGroup>(root.GetComponent<engine::CanvasGroup>());
    engine::Text* source = ui::Label("SourceText", root.transform(), {-210, 0}, {260, 50}, 30);
    ui::Label("Sank", root.transform(), {0, 0}, {140, 50}, 26, "sank");
    engine::Text* victim = ui::Label("VictimText", root.transform(), {210, 0}, {260, 50}, 30);
    for (engine::Text* name : {source, victim}) name->SetSupportRichText(false);  // plain names
    entry->SourceText = engine::Ref<engine::Text>(source);
    entry->VictimText = engine::Ref<engine::Text>(victim);
});

}  // namespace

// Child order matters: the touch panel fills the canvas and is created first, so the controls made
// after it lie above it and get their presses first.
void PlaceMatchHud(GameObject& root, GameObject& menuCanvas) {
    GameObject* screen = GameObject::Create("MatchHud", root.transform());
    // Below the match's menu pages: the score screen covers the controls while it shows.
    BattleCanvas::Make(*screen, -5);
    engine::Transform* parent = screen->transform();
    // The sea behind the controls: a press aims the mortar, a drag turns the camera.
    ui::Panel("TouchPanel", parent, {0, 0}, {BattleCanvas::kWidth, BattleCanvas::kHeight},
              {0, 0, 0, 0})
        ->gameObject()
        ->AddComponent<TouchPanel>()
        ->Multiplier = 0.1f;

    // Created before the controls, since the helpers below fill its fields and bind their
    // listeners to it.
    auto* input = screen->AddComponent<net::NetworkInputManager>();
    const engine::Ref<net::NetworkInputManager> manager(input);
    engine::Toggle* sail1 = SailToggle("Sail1", parent, {-820, -190});
    engine::Toggle* sail2 = SailToggle("Sail2", parent, {-640, -190});
    sail1->onValueChanged.AddListener(screen, [manager](bool on) {
        if (manager) manager->Sail1Toggle(on);
    });
    sail2->onValueChanged.AddListener(screen, [manager](bool on) {
        if (manager) manager->Sail2Toggle(on);
    });
    input->SailControls = {engine::Ref<engine::Toggle>(sail1), engine::Ref<engine::Toggle>(sail2)};
    Steering(*input, *screen);
    Guns(*input, *screen);
    Powers(*input, *screen);
    KillFeed(*screen);
    Clock(*screen);
    // The quit component sits on the button's own object, and no listener is attached here.
    HudButton<Quorvale::UI::UIButton>("QuitMatch", parent, {-860, 490}, {160, 70}, "QUIT", kControl,
                                      28)
        ->gameObject()
        ->AddComponent<net::QuitMultiplayerGame>();

    // The countdown to the next match, on the score screen.
    if (engine::Transform* page = menuCanvas.transform()->Find("ScoreScreen")) {
        // Depends on the menus being placed first: if the canvas has no "ScoreScreen" child yet,
        // this clock is skipped. Unlike the match clock, it is given no big countdown.
        auto* restart = ui::Label("RestartClock", page, {700, 380}, {400, 70}, 44)
                            ->gameObject()
                            ->AddComponent<net::GameTimeDisplay>();
        restart->Type = net::GameTimeDisplay::TimerType::RestartTimer;
    }
}

}  // namespace content
