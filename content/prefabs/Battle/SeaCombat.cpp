/*
 * Builds the battle's strike, whirlpool, boarding window and loot screen out of components, and
 * registers each builder under the path by which other code asks for it. A builder receives an
 * empty root, adds child objects and components, then stores pointers to those parts in the game
 * component that will drive them. Control comes back through button and slider listeners bound to
 * that component. The boarding screen contains a copy of the loot template, which it looks up by
 * path, so the builders must not run before the registrations at the end of the unnamed namespace
 * are done.
 */
#include "content/prefabs/Battle/SeaCombat.h"

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/Goods.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/items/goods/InventoryTransfer.h"
#include "game/items/goods/ShipInventory.h"
#include "game/ships/core/WhirlPool.h"
#include "game/ships/damage/Boarding.h"
#include "game/ships/damage/CrewTransfer.h"
#include "game/ships/damage/DefeatedShipInventory.h"
#include "game/ships/weapons/Mortar.h"

namespace content {
namespace {

using ui::Box;

engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 position,
                    const char* text) {
    auto* label = Box(name, parent, position, {240, 40})->AddComponent<engine::Text>();
    label->SetText(text);
    return label;
}

// Returns the button with no listener attached; the caller connects it, as BoardingTemplate does
// for its four buttons.
engine::Button* TextButton(const char* name, engine::Transform* parent, engine::Vector2 position,
                           const char* text) {
    engine::GameObject* go = Box(name, parent, position, {200, 60});
    go->AddComponent<engine::Image>();
    Label("Label", go->transform(), {0, 0}, text);
    return go->AddComponent<engine::Button>();
}

// The trigger and the body sit on the root and the visual is a child, so the visual can be turned
// or scaled without changing the trigger.
void WhirlPoolTemplate(engine::GameObject& root) {
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(40.0f);
    sphere->SetIsTrigger(true);
    root.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    engine::GameObject* visual = engine::GameObject::Create("Visual", root.transform());
    // The scale is twice the trigger's radius: 2 * 40 = 80, so a visual one unit wide spans the
    // trigger's full diameter. Change the two numbers together.
    visual->transform()->SetLocalScale({80.0f, 1.0f, 80.0f});
    visual->AddComponent<engine::SpriteRenderer>()->SetColor({0.1f, 0.3f, 0.5f, 0.8f});
    root.AddComponent<WhirlPool>()->whirlPool = visual;
}

void BoardingTemplate(engine::GameObject& root) {
    // A canvas of its own: the window follows the ships in screen pixels, and a player's
    // finger reaches its buttons.
    BattleCanvas::Make(root, 2);
    root.AddComponent<engine::CanvasGroup>();
    // Created before the buttons, because their listeners bind to this component.
    auto* boarding = root.AddComponent<Boarding>();
    engine::GameObject* window = Box("Window", root.transform(), {0, 0}, {360, 160});
    window->AddComponent<engine::Image>();
    boarding->Window = window->GetComponent<engine::RectTransform>();
    engine::Button* board = TextButton("Board", window->transform(), {0, -40}, "Board");
    board->onClick.AddListener(boarding, &Boarding::InitiateCombat);
    // The order of the names fixes the order in StatWindows: index 0 is the player's crew label
    // and index 1 the enemy's.
    for (const char* name : {"PlayerCrew", "EnemyCrew"}) {
        engine::GameObject* frame = Box(name, root.transform(), {0, 0}, {240, 40});
        engine::Text* crew = Label("Crew", frame->transform(), {0, 0}, "");
        crew->SetRaycastTarget(false);  // a label over the sea: the finger passes through
        boarding->StatWindows.push_back({frame->GetComponent<engine::RectTransform>(), crew});
    }
    // The end screen holds the loot screen: the crews, the two holds and their transfer.
    engine::GameObject* end = Box("EndScreen", root.transform(), {0, 0}, {1100, 700});
    end->AddComponent<engine::Image>();
    // The copy is a child of the end screen, so it is shown and hidden together with it.
    engine::Object::Instantiate(engine::Templates::Find(SeaCombat::kBoardingLoot), end->transform())
        ->SetName("BoardingLoot");
    // The buttons added below become children of the inactive screen, so they too stay hidden
    // until it is activated.
    end->SetActive(false);
    boarding->EndScreen = end->GetComponent<engine::RectTransform>();
    TextButton("TakeAll", end->transform(), {-250, -300}, "Take all")
        ->onClick.AddListener(boarding, &Boarding::TakeAll);
    TextButton("Leave", end->transform(), {0, -300}, "Sink her")
        ->onClick.AddListener(boarding, &Boarding::LeaveShip);
    // Unlike the two buttons before it, this one is also kept in a field, so Boarding can still
    // reach it after the build.
    boarding->SendToDockButton = TextButton("SendToDock", end->transform(), {250, -300}, "To dock");
    boarding->SendToDockButton->onClick.AddListener(boarding, &Boarding::SendToDock);
}

void BoardingLootTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({1100, 700});
    // The goods transfer sits above the two holds, so that it hears them announce themselves.
    auto* goods = root.AddComponent<InventoryTransfer>();
    goods->disableThrowOverboard = true;
    auto* transfer = root.AddComponent<CrewTransfer>();
    // Builds one side's label and slider and stores them in the given screen. Capturing by
    // reference is fine here because the lambda is only called inside this function.
    const auto side = [&](const char* name, float x, CrewTransfer::CrewTransferScreen& screen) {
        engine::GameObject* panel = Box(name, root.transform(), {x, 260}, {400, 120});
        screen.CrewAmount = Label("CrewAmount", panel->transform(), {0, 30}, "0/0");
        screen.CrewSlider = Box("CrewSlider", panel->transform(), {0, -20}, {360, 30})
                                ->AddComponent<engine::Slider>();
        // The slider's new value is dropped: both sliders call the same handler, which gets no
        // argument telling it which side moved. The pointer is captured by value because the
        // listener outlives this function.
        screen.CrewSlider->onValueChanged.AddListener(
            [transfer](float) { transfer->OnValueChanged(); });
    };
    side("PlayerCrew", -300, transfer->PlayerScreen);
    side("DefeatedCrew", 300, transfer->EnemyScreen);
    engine::GameObject* shipArea = Box("ShipHold", root.transform(), {-300, -40}, {400, 400});
    // Four by four cells of 100 units fill the 400 by 400 box exactly, so a change to the count or
    // the cell size needs a new box size too. The defeated ship's hold below follows the same sum.
    Goods::AddCells(*shipArea->AddComponent<ShipInventory>(), shipArea->transform(), "ShipHoldSlot",
                    4, 4, {100, 100});
    engine::GameObject* holdArea = Box("DefeatedHold", root.transform(), {300, -40}, {400, 400});
    Goods::AddCells(*holdArea->AddComponent<DefeatedShipInventory>(), holdArea->transform(),
                    "DefeatedHoldSlot", 4, 4, {100, 100});
    // The four callbacks run in the order transfer, all, none, close. They hold a plain pointer to
    // the transfer component, which sits on the root that also carries the panel.
    goods->TransferScreen = Goods::AddAmountPanel(
        *goods, root.transform(), "GoodsTransfer",
        {[goods] { goods->DoTransfer(); }, [goods] { goods->OnAllClick(); },
         [goods] { goods->OnNoneClick(); }, [goods] { goods->CloseTransferScreen(); }});
}

const engine::RegisterTemplate kPlayerStrikeTemplate(SeaCombat::kPlayerStrike,
                                                     SeaCombat::BuildPlayerStrike);
const engine::RegisterTemplate kWhirlPoolTemplate(SeaCombat::kWhirlPool, WhirlPoolTemplate);
const engine::RegisterTemplate kBoardingTemplate(SeaCombat::kBoarding, BoardingTemplate);
const engine::RegisterTemplate kBoardingLootTemplate(SeaCombat::kBoardingLoot,
                                                     BoardingLootTemplate);

}  // namespace

// Adds to a root that the caller already owns and does not place it. Each call creates another
// ring and shell, so call it once per root.
void SeaCombat::BuildPlayerStrike(engine::GameObject& root) {
    engine::GameObject* ring = engine::GameObject::Create("TargetRing", root.transform());
    ring->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* shell = engine::GameObject::Create("Shell", root.transform());
    auto* mortar = root.AddComponent<Mortar>();
    mortar->MortarTarget = ring;
    mortar->MortarObj = shell;
    // The factor drops in a straight line from 1 at the centre to 0.4 at the edge; halfway out it
    // is 1 - 0.5 * 0.6 = 0.7.
    mortar->DamageFallOff = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.4f);
    mortar->TargetCircleColor.SetColorKeys(
        {{{0.2f, 0.9f, 0.6f, 1.0f}, 0.0f}, {{0.9f, 0.15f, 0.1f, 1.0f}, 1.0f}});
    // Opacity has keys of its own, apart from the colours: it rises from 0.7 to 0.9 over the same
    // 0 to 1 span.
    mortar->TargetCircleColor.SetAlphaKeys({{0.7f, 0.0f}, {0.9f, 1.0f}});
}

}  // namespace content
