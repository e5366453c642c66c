// The pieces of the battle's "Essentials" scene: the battle manager with its voice lines and
// the sinking effect, the input manager, the spawn manager with its pools "Projectiles" and
// "Ships", the player's ship, the chase camera, the crosshair and the special-power buttons.
#include "content/prefabs/Battle/Essentials.h"
#include "content/prefabs/Ships/ShipBody.h"

#include "content/prefabs/Battle/AnchorRope.h"
#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/Battle/SeaCombat.h"

#include "content/prefabs/Effects/Effects.h"
#include "content/prefabs/Enemies/Enemies.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/missions/battle/GameManager.h"
#include "game/missions/kinds/PickupMissionUIBehaviour.h"
#include "game/missions/objectives/MissionObjectiveUI.h"
#include "game/presentation/audio/GameSounds.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/ships/control/CameraCollisionDetection.h"
#include "game/ships/control/CameraShake.h"
#include "game/ships/control/Player.h"
#include "game/ships/control/Targetting.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipDeath.h"
#include "game/ships/damage/PlayerHealth.h"
#include "game/ships/damage/PurchaseSpecialPower.h"
#include "game/ships/damage/SpecialPowers.h"
#include "game/ships/damage/SpecialTypes.h"
#include "game/ships/weapons/HitEffect.h"
#include "game/ships/weapons/MortarFireable.h"
#include "game/ships/weapons/SpawnManager.h"
#include "game/ships/weapons/SpawnPool.h"
#include "game/ships/weapons/TemplateRoots.h"

namespace content {
namespace {

// Only the first clips and the sinking effect are wired here. Every asset is fetched by its path
// while this function runs, so the paths must match the names they were registered or stored
// under.
void GameManagerTemplate(engine::GameObject& root) {
    auto* manager = root.AddComponent<GameManager>();
    manager->ShipSpotted = engine::Resources::Load<engine::AudioClip>("audio/ShipSpotted");
    manager->AbandonShip = engine::Resources::Load<engine::AudioClip>("audio/AbandonShip");
    manager->ShipsDestroyedCheer =
        engine::Resources::Load<engine::AudioClip>("audio/ShipsDestroyedCheer");
    // The effect is found by path and kept as the root transform of its template. That template is
    // registered further down in this file, which works because the lookup waits until the manager
    // is built.
    manager->EnemyDestroyedEffect = engine::Ref<engine::Transform>(
        TemplateRoot(engine::Templates::Find(Essentials::kShipDestroyedEffect)));
    // The battle's gun and impact sounds.
    root.AddComponent<GameSounds>()->FireSounds = {
        engine::Resources::Load<engine::AudioClip>("audio/CannonFire")};
}

// The smoke and debris where a ship sank, from the "Projectiles" pool.
void ShipDestroyedTemplate(engine::GameObject& root) {
    root.AddComponent<HitEffect>()->selfDestructTime = 4.0f;
}

// The manager is added before its pools exist, so it can't find them while it is being added, only
// later. The pools are direct children of its object.
void SpawnManagerTemplate(engine::GameObject& root) {
    root.AddComponent<SpawnManager>();
    // One string serves as both the child object's name and the poolName, so the two can't drift
    // apart. A further pool needs only another name in this list.
    for (const char* name : {Essentials::kProjectilePool, Essentials::kShipPool}) {
        engine::GameObject* pool = engine::GameObject::Create(name, root.transform());
        pool->AddComponent<SpawnPool>()->poolName = name;
    }
}

}  // namespace

// Shared builder for the player's ship. The caller supplies the control component through
// addPlayer, which must add it to the given object and return it; the result is used without a
// null check. The content types and battle layers are set up first because the tag, layer and mask
// lines below look things up by name.
void Essentials::BuildPlayer(engine::GameObject& root, Player* (*addPlayer)(engine::GameObject&)) {
    RegisterContentTypes();
    BattleLayers::Ensure();
    root.SetTag("Player");
    // SetLayer takes the index of one layer, while the mask fields below take a set of bits. A
    // layer with index 8, for example, is the bit 1 << 8 = 256 in a mask, so the two lookups can't
    // be swapped.
    root.SetLayer(engine::LayerMask::NameToLayer("Player"));
    AddShipBody(root);
    root.AddComponent<PlayerHealth>();
    engine::GameObject* model = engine::GameObject::Create("ShipModel", root.transform());
    // PlayerHealth and the ShipModel child are already in place when addPlayer runs. The fields
    // below are written after it returns, so they replace any value it gave them; a variant that
    // wants its own speed or curve must set it after BuildPlayer.
    Player* player = addPlayer(root);
    player->Acceleration = 4.0f;
    player->RotationSpeed = 25.0f;
    // Both fields point at the same child. Turning or tilting that child carries the spawned hull
    // model along and leaves the root, with its body and collider, as it was.
    player->SpawnParent = model->transform();
    player->ShipObject = model->transform();
    // A flat curve: it gives 1 at 0, at 0.5 and at 1, so the input has no effect on the result.
    // The camera's YawCurve, by contrast, rises from 0 to 1.
    player->BankCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    // Shots consider enemies, ground and default objects, but ramming damage is limited to
    // enemies. Neither mask names "Player" or "Ally", which leaves out the ship's own layer and
    // that of the merchant.
    player->FireLayer = engine::LayerMask::GetMask({"Enemy", "Ground", "Default"});
    player->RamDamageLayer = engine::LayerMask::GetMask({"Enemy"});
    player->RamHitEffectTemplate = engine::Templates::Find(Effects::kRamHit);
    player->CompanionTemplate = engine::Templates::Find(Enemies::kCompanion);
    player->ramAudioClip = engine::Resources::Load<engine::AudioClip>(Effects::kRamClip);
    player->FireYell = {engine::Resources::Load<engine::AudioClip>("audio/CrewYell")};
    // The mortar: its strike rides 30 units ahead until the player aims it.
    engine::GameObject* strike = engine::GameObject::Create("Mortar", root.transform());
    SeaCombat::BuildPlayerStrike(*strike);
    auto* mortar = root.AddComponent<MortarFireable>();
    mortar->SlotType = SlotType::Mortar;
    mortar->_mortar = strike;
    // Everything in hittableMask is also in layerMask. "Ground" and "Default" are in layerMask
    // alone, so they count for that wider test without being hittable targets. A new kind of
    // target belongs in both.
    mortar->hittableMask = engine::LayerMask::GetMask({"Enemy"});
    mortar->layerMask = engine::LayerMask::GetMask({"Enemy", "Ground", "Default"});
    // The player's ship sinks when the defeat is complete; it stays for the defeat screen.
    root.AddComponent<ShipDeath>()->CanDestroyObject = false;
    // The developer's anchor rope (keys O and P), in development builds.
    AnchorRope::Attach(root);
}

namespace {

void PlayerTemplate(engine::GameObject& root) {
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // BuildPlayer takes. A capturing lambda would not compile here.
    Essentials::BuildPlayer(root, [](engine::GameObject& go) { return go.AddComponent<Player>(); });
}

// The rig is split over two objects: the root carries the chase logic and the child carries the
// camera and its shake. The shake can then act on the child without disturbing the transform the
// chase logic works on.
void GameCameraTemplate(engine::GameObject& root) {
    BattleLayers::Ensure();
    root.SetTag("GameCamera");
    auto* rig = root.AddComponent<CameraCollisionDetection>();
    // A straight line, so half input gives 0.5 and full input gives 1.
    rig->YawCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    rig->distance = 40.0f;
    rig->height = 25.0f;
    rig->heightOffset = 2.0f;
    // Only "Ground" is in this mask, so enemy and allied ships passing between the camera and the
    // player don't count as obstacles.
    rig->layerMask = engine::LayerMask::GetMask({"Ground"});
    engine::GameObject* view = engine::GameObject::Create("MainCamera", root.transform());
    view->SetTag("MainCamera");
    // Anything farther than 1000 units from the camera is not drawn.
    view->AddComponent<engine::Camera>()->SetFarClipPlane(1000.0f);
    view->AddComponent<CameraShake>();
}

// Makes a named child with a RectTransform and no graphic, and returns the object so that callers
// can chain the component they need. Position is relative to the parent's anchor point, with
// positive y upwards, and size is in canvas units.
engine::GameObject* ScreenItem(const char* name, engine::Transform* parent,
                               engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return go;
}

void OverlayCanvas(engine::GameObject& root) {
    BattleCanvas::Make(root);
}

// The canvas goes on the root before any item is made, since the marks and the panel are drawn
// through it. Targetting then receives direct references to them, so renaming an item doesn't
// break these fields.
void TargettingTemplate(engine::GameObject& root) {
    BattleLayers::Ensure();
    OverlayCanvas(root);
    auto* targetting = root.AddComponent<Targetting>();
    // Allies are included, unlike in the player's FireLayer, so the lock-on can also meet a ship
    // on the "Ally" layer.
    targetting->TargetLayer = engine::LayerMask::GetMask({"Enemy", "Ally"});
    // The camera looks over the ship along the side that fires, so a mark above the screen's
    // middle lies over the middle of that side's cone: the ship the guns bear on is the one
    // the lock-on ray meets.
    constexpr engine::Vector2 kAimMark{0.0f, 180.0f};
    targetting->Center = ScreenItem("Center", root.transform(), kAimMark, {8, 8})
                             ->GetComponent<engine::RectTransform>();
    // Marks only: a finger on them turns the camera.
    targetting->Center->gameObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
    // The crosshair shares kAimMark with the 8-unit centre mark, so the two stay concentric. Move
    // the constant, not one of the items, to shift the aim.
    engine::GameObject* crosshair =
        ScreenItem("AimCrosshair", root.transform(), kAimMark, {64, 64});
    crosshair->AddComponent<engine::Image>()->SetRaycastTarget(false);
    targetting->AimCrosshair = crosshair->GetComponent<engine::RectTransform>();
    // The panel is 40 high, from -20 to 20 around its middle. The name takes 0 to 20 and the bar
    // takes -14 to -2, which leaves 2 units between them.
    engine::GameObject* panel = ScreenItem("TargetHealth", root.transform(), {0, 0}, {160, 40});
    targetting->TargetHealth = panel->GetComponent<engine::RectTransform>();
    auto* bar = ScreenItem("HealthBar", panel->transform(), {0, -8}, {150, 12})
                    ->AddComponent<engine::Image>();
    // The filled type makes the bar's visible length follow its fill amount, so the health display
    // needs no resizing of the rect.
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    targetting->HealthBar = bar;
    targetting->Name =
        ScreenItem("Name", panel->transform(), {0, 10}, {160, 20})->AddComponent<engine::Text>();
}

// The dash button spans y -248 to -152. The counter built by SpecialPowersTemplate at the same x
// spans -140 to -100, so it sits 12 units above it; since they are on separate canvases, moving
// one means moving the other by hand.
void SpecialTypesTemplate(engine::GameObject& root) {
    OverlayCanvas(root);
    engine::GameObject* dash = ScreenItem("Dash", root.transform(), {-420, -200}, {96, 96});
    dash->AddComponent<engine::Image>();
    SpecialTypes::Special special;
    special.Type = SpecialType::Dash;
    special.Button = dash->AddComponent<engine::Button>();
    auto* ring =
        ScreenItem("Cooldown", dash->transform(), {0, 0}, {96, 96})->AddComponent<engine::Image>();
    ring->SetType(engine::Image::Type::Filled);
    ring->SetFillMethod(engine::Image::FillMethod::Radial360);
    // The ring starts empty, so the button shows no cooldown before the first dash.
    ring->SetFillAmount(0.0f);
    special.Cooldown = ring;
    // The filled entry is moved into the list, so special must not be read after this line.
    root.AddComponent<SpecialTypes>()->Specials.push_back(std::move(special));
}

void SpecialPowersTemplate(engine::GameObject& root) {
    OverlayCanvas(root);
    engine::GameObject* counter = ScreenItem("DashCount", root.transform(), {-420, -120}, {96, 40});
    SpecialPowers::Power power;
    power.Type = SpecialType::Dash;
    power.Button = counter->AddComponent<engine::Button>();
    power.Label =
        ScreenItem("Label", counter->transform(), {0, 0}, {96, 40})->AddComponent<engine::Text>();
    root.AddComponent<SpecialPowers>()->Specials.push_back(power);

    // The buy button spans x -368 to -272 and the counter -468 to -372, which leaves a gap of 4
    // units between them.
    engine::GameObject* buy = ScreenItem("BuyDash", root.transform(), {-320, -120}, {96, 40});
    buy->AddComponent<engine::Image>();
    buy->AddComponent<engine::Button>();
    auto* price =
        ScreenItem("Price", buy->transform(), {0, 0}, {96, 40})->AddComponent<engine::Text>();
    auto* purchase = buy->AddComponent<PurchaseSpecialPower>();
    purchase->SpecialType = SpecialType::Dash;
    // One purchase costs 5 of the currency chosen below and adds PowerUpAmount, here 1. Changing
    // one of the two alone changes the price per dash.
    purchase->Price = 5;
    purchase->PowerUpAmount = 1;
    purchase->PriceText = price;
    purchase->currencyType = CurrencyType::IAPCurrency;
}

// These constants are never read by name: constructing them at program start ties each path to its
// builder function. A builder must be defined above its registration.
const engine::RegisterTemplate kGameManager(Essentials::kGameManager, GameManagerTemplate);
const engine::RegisterTemplate kShipDestroyed(Essentials::kShipDestroyedEffect,
                                              ShipDestroyedTemplate);
void ObjectiveDisplayTemplate(engine::GameObject& root) {
    OverlayCanvas(root);
    auto* display = root.AddComponent<MissionObjectiveUI>();
    engine::GameObject* frame = ScreenItem("ObjectiveFrame", root.transform(), {0, 200}, {480, 36});
    frame->AddComponent<engine::Image>();
    display->ObjectiveTextTemplate = frame;
    display->ObjectiveText = ScreenItem("ObjectiveText", frame->transform(), {0, 0}, {460, 30})
                                 ->AddComponent<engine::Text>();
    // Hidden only after the text has been made and both references stored. The text is a child of
    // the frame, so it appears and disappears with it.
    frame->SetActive(false);
}

engine::GameObject* ImageItem(const char* name, engine::Transform* parent, engine::Vector2 position,
                              engine::Vector2 size) {
    engine::GameObject* go = ScreenItem(name, parent, position, size);
    go->AddComponent<engine::Image>();
    return go;
}

// The order of crew first and cargo second is the same in the icon list and the button list. Keep
// both in step, since an entry's place is all that tells its kind.
void PickupHudTemplate(engine::GameObject& root) {
    OverlayCanvas(root);
    auto* hud = root.AddComponent<PickupMissionUIBehaviour>();
    hud->compassIndicator = ImageItem("Compass", root.transform(), {0, 240}, {48, 48});
    // Both icons share one place, so only one should show at a time. Each spans x -80 to -40 and
    // meets the left edge of the counter, which spans -40 to 40.
    hud->gameTypeIcons = {ImageItem("CrewIcon", root.transform(), {-60, 200}, {40, 40}),
                          ImageItem("CargoIcon", root.transform(), {-60, 200}, {40, 40})};
    hud->collectText =
        ScreenItem("Counter", root.transform(), {0, 200}, {80, 40})->AddComponent<engine::Text>();
    engine::GameObject* button =
        ImageItem("CollectButton", root.transform(), {0, -160}, {120, 120});
    hud->collectButton = button->AddComponent<engine::Button>();
    hud->collectButton->onClick.AddListener(hud, &PickupMissionUIBehaviour::OnLoadCollect);
    hud->gameTypeButtons = {ImageItem("CrewButton", button->transform(), {0, 0}, {120, 120}),
                            ImageItem("CargoButton", button->transform(), {0, 0}, {120, 120})};
    // The fill is made after the two button looks, so as a later sibling it draws over them.
    auto* fill = ImageItem("LoadingFill", button->transform(), {0, 0}, {120, 120})
                     ->GetComponent<engine::Image>();
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Radial360);
    fill->SetFillAmount(0.0f);
    hud->loadingImage = fill;
    button->SetActive(false);
    engine::GameObject* panel = ImageItem("ItemPanel", root.transform(), {0, 0}, {320, 240});
    hud->ItemUI = panel;
    hud->collectedItem =
        ImageItem("Item", panel->transform(), {0, 20}, {160, 160})->GetComponent<engine::Image>();
    // The button spans y -120 to -80, flush with the panel's lower edge, and the picture spans -60
    // to 100, so they don't overlap.
    hud->ItemUIBtn = ImageItem("Close", panel->transform(), {0, -100}, {120, 40})
                         ->AddComponent<Quorvale::UI::UIButton>();
    panel->SetActive(false);
    // The button and the item panel have their own inactive flags, so activating the root brings
    // up the compass, icons and counter but leaves those two hidden until they are activated
    // themselves.
    root.SetActive(false);
}

const engine::RegisterTemplate kSpawn(Essentials::kSpawnManager, SpawnManagerTemplate);
const engine::RegisterTemplate kPlayer(Essentials::kPlayer, PlayerTemplate);
const engine::RegisterTemplate kCamera(Essentials::kGameCamera, GameCameraTemplate);
const engine::RegisterTemplate kTargetting(Essentials::kTargetting, TargettingTemplate);
const engine::RegisterTemplate kSpecialTypes(Essentials::kSpecialTypes, SpecialTypesTemplate);
const engine::RegisterTemplate kSpecialPowers(Essentials::kSpecialPowers, SpecialPowersTemplate);
const engine::RegisterTemplate kObjectiveDisplay(Essentials::kObjectiveDisplay,
                                                 ObjectiveDisplayTemplate);
const engine::RegisterTemplate kPickupHud(Essentials::kPickupHud, PickupHudTemplate);

}  // namespace
}  // namespace content
