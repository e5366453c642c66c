#include "content/prefabs/Battle/SeaCombat.h"

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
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

engine::Button* TextButton(const char* name, engine::Transform* parent, engine::Vector2 position,
                           const char* text) {
    engine::GameObject* go = Box(name, parent, position, {200, 60});
    go->AddComponent<engine::Image>();
    Label("Label", go->transform(), {0, 0}, text);
    return go->AddComponent<engine::Button>();
}

void WhirlPoolTemplate(engine::GameObject& root) {
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(40.0f);
    sphere->SetIsTrigger(true);
    root.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    engine::GameObject* visual = engine::GameObject::Create("Visual", root.transform());
    visual->transform()->SetLocalScale({80.0f, 1.0f, 80.0f});
    visual->AddComponent<engine::SpriteRenderer>()->SetColor({0.1f, 0.3f, 0.5f, 0.8f});
    root.AddComponent<WhirlPool>()->whirlPool = visual;
}

void BoardingTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::CanvasGroup>();
    auto* boarding = root.AddComponent<Boarding>();
    engine::GameObject* window = Box("Window", root.transform(), {0, 0}, {360, 160});
    window->AddComponent<engine::Image>();
    boarding->Window = window->GetComponent<engine::RectTransform>();
    engine::Button* board = TextButton("Board", window->transform(), {0, -40}, "Board");
    board->onClick.AddListener(boarding, &Boarding::InitiateCombat);
    for (const char* name : {"PlayerCrew", "EnemyCrew"}) {
        engine::GameObject* frame = Box(name, root.transform(), {0, 0}, {240, 40});
        boarding->StatWindows.push_back({frame->GetComponent<engine::RectTransform>(),
                                         Label("Crew", frame->transform(), {0, 0}, "")});
    }
    engine::GameObject* end = Box("EndScreen", root.transform(), {0, 0}, {600, 300});
    end->AddComponent<engine::Image>();
    end->SetActive(false);
    boarding->EndScreen = end->GetComponent<engine::RectTransform>();
    TextButton("TakeAll", end->transform(), {-210, -80}, "Take all")
        ->onClick.AddListener(boarding, &Boarding::TakeAll);
    TextButton("Leave", end->transform(), {0, -80}, "Sink her")
        ->onClick.AddListener(boarding, &Boarding::LeaveShip);
    boarding->SendToDockButton = TextButton("SendToDock", end->transform(), {210, -80}, "To dock");
    boarding->SendToDockButton->onClick.AddListener(boarding, &Boarding::SendToDock);
}

void BoardingLootTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* transfer = root.AddComponent<CrewTransfer>();
    const auto side = [&](const char* name, float x, CrewTransfer::CrewTransferScreen& screen) {
        engine::GameObject* panel = Box(name, root.transform(), {x, 200}, {400, 120});
        screen.CrewAmount = Label("CrewAmount", panel->transform(), {0, 30}, "0/0");
        screen.CrewSlider = Box("CrewSlider", panel->transform(), {0, -20}, {360, 30})
                                ->AddComponent<engine::Slider>();
        screen.CrewSlider->onValueChanged.AddListener(
            [transfer](float) { transfer->OnValueChanged(); });
    };
    side("PlayerCrew", -300, transfer->PlayerScreen);
    side("DefeatedCrew", 300, transfer->EnemyScreen);
    Box("ShipHold", root.transform(), {-300, -100}, {400, 400})->AddComponent<ShipInventory>();
    Box("DefeatedHold", root.transform(), {300, -100}, {400, 400})
        ->AddComponent<DefeatedShipInventory>();
}

const engine::RegisterTemplate kPlayerStrikeTemplate(SeaCombat::kPlayerStrike,
                                                     SeaCombat::BuildPlayerStrike);
const engine::RegisterTemplate kWhirlPoolTemplate(SeaCombat::kWhirlPool, WhirlPoolTemplate);
const engine::RegisterTemplate kBoardingTemplate(SeaCombat::kBoarding, BoardingTemplate);
const engine::RegisterTemplate kBoardingLootTemplate(SeaCombat::kBoardingLoot,
                                                     BoardingLootTemplate);

}  // namespace

void SeaCombat::BuildPlayerStrike(engine::GameObject& root) {
    engine::GameObject* ring = engine::GameObject::Create("TargetRing", root.transform());
    ring->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* shell = engine::GameObject::Create("Shell", root.transform());
    auto* mortar = root.AddComponent<Mortar>();
    mortar->MortarTarget = ring;
    mortar->MortarObj = shell;
    mortar->DamageFallOff = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.4f);
    mortar->TargetCircleColor.SetColorKeys(
        {{{0.2f, 0.9f, 0.6f, 1.0f}, 0.0f}, {{0.9f, 0.15f, 0.1f, 1.0f}, 1.0f}});
    mortar->TargetCircleColor.SetAlphaKeys({{0.7f, 0.0f}, {0.9f, 1.0f}});
}

}  // namespace content
