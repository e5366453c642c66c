// The player's side of the world maps (see MissionMapView.h).
#include "content/scenes/MissionMapView.h"

#include <cmath>
#include <memory>

#include "content/prefabs/MissionMap/MapShips.h"
#include "content/prefabs/Ships/ShipBody.h"
#include "content/prefabs/UI/CurrencyIcons.h"
#include "content/prefabs/UI/PlayerStats.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/hub/scene/LoadHubButton.h"
#include "game/missions/objectives/TriggerObject.h"
#include "game/worldmap/mapscene/CombatTimer.h"
#include "game/worldmap/mapscene/MapLayers.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/locations/MissionMapHiddenTreasureUI.h"
#include "game/worldmap/mapscene/view/CloudFade.h"
#include "game/worldmap/mapscene/view/EngageCombatUI.h"
#include "game/worldmap/mapscene/view/MapIconWidgets.h"
#include "game/worldmap/mapscene/view/MissionMapCamera.h"
#include "game/worldmap/mapscene/view/MissionMapIcons.h"
#include "game/worldmap/mapscene/view/MissionMapPlayerIcon.h"
#include "game/worldmap/mapscene/view/MissionMapShipInfo.h"
#include "game/worldmap/mapscene/view/MissionMapTouchPanel.h"
#include "game/worldmap/mapscene/view/MissionMapUI.h"
#include "game/worldmap/mapscene/view/TimeSlider.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

// `at` is in the parent's space and defaults to the parent's origin, so the child keeps its place
// relative to the ship wherever the ship is put.
GameObject* Child(GameObject& parent, const char* name, Vector3 at = {}) {
    GameObject* go = GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition(at);
    return go;
}

// Turns a layer's name into a one-bit mask: a layer at index 4 gives 1 << 4 = 16. A negative
// index, for a name that is not found, gives the empty mask 0, since shifting by a negative count
// is undefined in C++.
int Mask(const char* layer) {
    const int index = engine::LayerMask::NameToLayer(layer);
    return index < 0 ? 0 : 1 << index;
}

// Stretches the object over its parent: the anchors sit in opposite corners, and a zero size delta
// adds nothing to the area between them. The object must already carry a RectTransform, as those
// made by ui::Box and ui::Panel do, because the component is used without a check.
engine::RectTransform* FullScreen(GameObject& go) {
    auto* rect = go.GetComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

}  // namespace

// Builds the ship with its parts as children, then hands those parts to PlayerMapShip. `start` is
// a world position, used both for the ship and for the separate start marker, which stays behind
// when the ship sails. Returns the ship already active.
GameObject* MissionMapView::PlacePlayer(const char* name, Vector3 start) {
    // Has to come before the layers are looked up by name below: a name not found would leave the
    // ship without its layer and turn its enemy mask into 0.
    MissionMap::MapLayers::Ensure();
    GameObject* place = GameObject::Create(kPlayerStart);
    place->transform()->SetPosition(start);
    place->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));

    GameObject* player = GameObject::Create(name);
    // Kept inactive until the last field is set, so that PlayerMapShip does not wake with its
    // references still empty.
    player->SetActive(false);
    player->SetLayer(engine::LayerMask::NameToLayer(MissionMap::MapLayers::MapShip));
    player->transform()->SetPosition(start);
    AddShipBody(*player);
    // The agent sits on a child and writes neither position nor rotation back to its transform. It
    // serves for path finding, and moving and turning the ship is left to other code. With the
    // updates on, the child would drift away from the ship.
    auto* agent = Child(*player, "Agent")->AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(MapShips::kAgentRadius);
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
    GameObject* model = Child(*player, "Model");
    model->transform()->SetLocalScale(Vector3(2.5f, 2.5f, 2.5f));
    GameObject* contact = Child(*player, "ContactTrigger");
    // The contact sphere is far wider than a touch on the ship should be, so it goes on the layer
    // that default raycasts skip. As a trigger it reports overlaps without pushing anything away.
    contact->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    auto* sphere = contact->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(kContactRadius);
    sphere->SetIsTrigger(true);
    contact->AddComponent<TriggerObject>();
    auto* route = Child(*player, "Route")->AddComponent<engine::LineRenderer>();
    // The route line starts switched off, so no stray line shows before there is a course to draw.
    route->SetEnabled(false);
    GameObject* target = Child(*player, "TargetMarker", {0.0f, 0.5f, 0.0f});
    // Pitched by 90 degrees the sprite lies flat on the sea instead of standing upright, and its
    // half unit of height keeps it from sharing a plane with the water at height 0. The player's
    // marker below is laid out the same way.
    target->transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    target->AddComponent<engine::SpriteRenderer>()->SetColor({1.0f, 0.85f, 0.3f, 0.9f});
    GameObject* marker = Child(*player, "PlayerMarker", {0.0f, 0.5f, 0.0f});
    marker->transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    marker->transform()->SetLocalScale(Vector3(14.0f, 14.0f, 14.0f));
    marker->AddComponent<engine::SpriteRenderer>()->SetColor({0.3f, 0.7f, 1.0f, 0.6f});

    auto* ship = player->AddComponent<MissionMap::PlayerMapShip>();
    ship->AgentSpeed = kPlayerSpeed;
    ship->Acceleration = 1.5f;
    ship->RotationSpeed = 3.0f;
    ship->RotationMultiplier = 4.0f;
    // The model is handed over apart from the root, so the visible hull can be turned without
    // turning the contact sphere or the markers beside it.
    ship->MeshParent = model->transform();
    // The start marker built above, a root object of its own. It gives the ship a fallback pose of
    // `start` with a heading of 45 degrees.
    ship->DefaultLocation = place->transform();
    ship->targetSprite = target->transform();
    ship->playerMarker = marker->transform();
    // Both fields take bit masks, whereas SetLayer above takes a plain index. Mixing them up
    // compiles but selects other layers: index 4 read as a mask is binary 100, which means layer
    // 2.
    ship->WaterLayer = Mask("Water");
    ship->EnemyLayer = Mask(MissionMap::MapLayers::MapEnemy);
    // This is the template, not a ship: nothing is spawned here, and the name must be registered
    // by the time this line runs.
    ship->compagnion = engine::Templates::Find(MapShips::kAllyShip);
    ship->EnemyAttackSound = engine::AudioClip::Create("EnemyAttack", 1.0f);
    player->SetActive(true);
    return player;
}

// Places the tilted map camera and its cloud layer. `mapHalfSize` is half the side of the square
// sea, measured from the origin, and sets how far the view may travel.
void MissionMapView::PlaceCamera(float mapHalfSize) {
    GameObject* view = GameObject::Create(kCamera);
    // Inactive until the whole rig is built, so that MissionMapCamera wakes with its offsets,
    // limits and drag curve in place.
    view->SetActive(false);
    view->SetTag("MainCamera");
    view->transform()->SetPosition({0.0f, kCameraHeight, 0.0f});
    view->transform()->SetRotation(engine::Quaternion::Euler(kCameraPitch, 0.0f, 0.0f));
    auto* camera = view->AddComponent<engine::Camera>();
    camera->SetFarClipPlane(2000.0f);
    auto* map = view->AddComponent<MissionMapCamera>();
    // Looking down at the pitch, the point under the screen's centre lies this far ahead.
    const float ahead = kCameraHeight / std::tan(kCameraPitch * engine::Mathf::Deg2Rad);
    // The camera stands this far behind the point it looks at, so that point lands in the screen's
    // centre. At a height of 100 and a pitch of 45 degrees the tangent is 1 and the offset is -100
    // along z. Equal ends leave the offset no range to vary in. A pitch of 0 would divide by zero.
    map->MinOffset = map->MaxOffset = Vector3(0.0f, 0.0f, -ahead);
    // Of the two limits, Min holds the wider one: a half size of 1000 gives 1000 here and 700 for
    // Max. Both are extents on x and z, with the height left at 0.
    map->MapLimitsMin = Vector3(mapHalfSize, 0.0f, mapHalfSize);
    map->MapLimitsMax = Vector3(mapHalfSize * 0.7f, 0.0f, mapHalfSize * 0.7f);
    // The drag speed grows evenly along the curve, from 0.15 at 0 to 0.4 at 1; halfway it is
    // 0.275.
    map->DragSpeedCurve = engine::AnimationCurve::Linear(0.0f, 0.15f, 1.0f, 0.4f);
    map->ExtraY = 0.0f;

    // The clouds between the camera and the sea, seen only from far out.
    GameObject* clouds = GameObject::Create("Clouds");
    clouds->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
    auto* renderer = clouds->AddComponent<engine::MeshRenderer>();
    // A material made for this object alone, so that changing the cloud alpha on it touches no
    // other renderer.
    auto material = std::make_shared<engine::Material>();
    material->SetFloat(CloudFade::CLOUD_ALPHA_PROPERTY, 0.5f);
    renderer->SetSharedMaterial(material);
    // The slab starts unseen. Without this it would show at the alpha of 0.5 set above until
    // CloudFade first has its say.
    renderer->SetEnabled(false);
    auto* fade = clouds->AddComponent<CloudFade>();
    fade->camera = camera;
    fade->Offset = Vector3(0.0f, 0.0f, 60.0f);
    // Clear at 0.8 of the curve's input and fully opaque at 1.0; at 0.9 the alpha is 0.5. Lowering
    // the first key makes the clouds set in earlier.
    fade->alphaCurve = engine::AnimationCurve::Linear(0.8f, 0.0f, 1.0f, 1.0f);
    // Flattens the unit cube into a slab 400 wide and deep but 1 thick.
    clouds->transform()->SetLocalScale(Vector3(400.0f, 1.0f, 400.0f));
    view->SetActive(true);
}

namespace {

// A ship's info card: a frame turned towards the player's ship, with the level, the crew bar,
// the cargo and the faction kept upright.
void ShipInfoCard(GameObject& root, engine::Color frame) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({150.0f, 80.0f});
    auto* card = root.AddComponent<MissionMapShipInfoUI>();
    // One group on the root lets the whole card be faded together instead of image by image.
    card->Group = root.AddComponent<engine::CanvasGroup>();
    // The frame hangs 70 above the root's origin, so a root placed on a ship's screen position
    // leaves the ship itself uncovered.
    engine::Image* back =
        ui::Panel("Frame", root.transform(), {0.0f, 70.0f}, {150.0f, 80.0f}, frame);
    // As with the card's other images, raycasts are off, so that a touch on a card goes through to
    // the sea or the ship beneath.
    back->SetRaycastTarget(false);
    GameObject* upright = ui::Box("Upright", back->transform(), {0.0f, 0.0f}, {150.0f, 80.0f});
    // Whatever has to stay readable hangs under this box, which the card can turn against the
    // frame. A part parented to the frame directly would tilt with it.
    card->RotationGroups.emplace_back(upright->GetComponent<engine::RectTransform>());
    engine::Transform* u = upright->transform();
    card->LevelText = ui::Label("Level", u, {-50.0f, 18.0f}, {50.0f, 36.0f}, 26);
    engine::Image* crew = ui::Panel("Crew", u, {25.0f, 18.0f}, {90.0f, 14.0f}, {0, 1, 0, 1});
    crew->SetRaycastTarget(false);
    // A filled image is cut off by its fill amount and keeps its rect, so a crew at half strength
    // shows half of the 90 units without any resizing.
    crew->SetType(engine::Image::Type::Filled);
    crew->SetFillMethod(engine::Image::FillMethod::Horizontal);
    card->CrewBar = crew;
    card->CargoText = ui::Label("Cargo", u, {-30.0f, -20.0f}, {60.0f, 30.0f}, 22);
    engine::Image* cargoMark =
        ui::Panel("CargoQuest", u, {5.0f, -12.0f}, {14.0f, 14.0f}, {1.0f, 0.85f, 0.1f, 1.0f});
    cargoMark->SetRaycastTarget(false);
    card->CargoQuestRequirement = cargoMark;
    engine::Image* faction = ui::Panel("Faction", u, {45.0f, -20.0f}, {30.0f, 30.0f}, {1, 1, 1, 1});
    faction->SetRaycastTarget(false);
    card->FactionImage = faction;
    engine::Image* factionMark =
        ui::Panel("FactionQuest", u, {62.0f, -8.0f}, {14.0f, 14.0f}, {1.0f, 0.85f, 0.1f, 1.0f});
    factionMark->SetRaycastTarget(false);
    card->FactionQuestRequirement = factionMark;
}

// Registered while the program's statics are initialised, so that the name can be found when
// PlaceControls looks it up. The lambda builds the card on the root it is given.
const engine::RegisterTemplate kShipInfoCardTemplate(
    MissionMapView::kShipInfoCard, [](GameObject& r) {
        ShipInfoCard(r, {0.08f, 0.1f, 0.16f, 0.85f});
    });
// The same layout with a gold frame; any change to ShipInfoCard reaches both kinds.
const engine::RegisterTemplate kLegendaryCardTemplate(
    MissionMapView::kLegendaryInfoCard, [](GameObject& r) {
        ShipInfoCard(r, {0.45f, 0.35f, 0.1f, 0.9f});
    });

}  // namespace

// Builds the markers for the player, the port, the settlement and the ally's health, and hands
// their parts to MissionMapPlayerIcon, which has to place and switch them. Apart from the
// player's, they start hidden, so none shows in the screen's centre before it has something to
// point at.
void MissionMapView::PlaceMarkers(engine::Transform* canvas) {
    GameObject* layer = ui::Box(kMarkerLayer, canvas, {0.0f, 0.0f}, {0.0f, 0.0f});
    FullScreen(*layer);
    auto* markers = layer->AddComponent<MissionMapPlayerIcon>();
    // The border markers stay inside the screen and clear of the corner controls (the speed
    // slider, the settlements switch), so that a marker in a corner can still be pressed.
    markers->screenScale = {0.78f, 0.72f};
    // The button callbacks hold this reference instead of the raw pointer and check it at each
    // click, so a click after the component is gone does nothing.
    const engine::Ref<MissionMapPlayerIcon> self(markers);
    // Makes a clear pivot of no size with a tip 48 above it and returns the pivot. Turning the
    // pivot swings the tip around the marker: a quarter turn anticlockwise moves it from (0, 48)
    // to (-48, 0). The tip, 24 high, reaches from 36 to 60, just outside the 72 wide port marker's
    // half of 36.
    auto arrow = [](engine::Transform* parent) {
        engine::Image* image =
            ui::Panel("Arrow", parent, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
        image->SetRaycastTarget(false);
        engine::Image* tip = ui::Panel("Tip", image->transform(), {0.0f, 48.0f}, {24.0f, 24.0f},
                                       {1.0f, 1.0f, 1.0f, 0.9f});
        tip->SetRaycastTarget(false);
        return image->GetComponent<engine::RectTransform>();
    };

    Quorvale::UI::UIButton* player =
        ui::LabelledButton(kPlayerMarker, layer->transform(), {0.0f, 0.0f}, {80.0f, 80.0f}, "",
                           {0.0f, 0.0f, 0.0f, 0.0f}, 20);
    player->onClick.AddListener(markers, [self] {
        if (auto* m = self.Get()) m->OnIconClicked();
    });
    markers->PlayerIcon = player->GetComponent<engine::RectTransform>();
    // Only the border variant takes the touch (the button's own frame is clear): the hidden
    // marker never covers the sea, and over the ship the touch belongs to the ship.
    player->GetComponent<engine::Image>()->SetRaycastTarget(false);
    engine::Image* on = ui::Panel("OnScreen", player->transform(), {0.0f, 0.0f}, {40.0f, 40.0f},
                                  {0.95f, 0.95f, 0.4f, 0.5f});
    on->SetRaycastTarget(false);
    // Both show the player's own arrowhead.
    const auto ship = ui::SpriteAt("ui/map/PlayerMarker");
    on->SetSprite(ship);
    markers->IconOnScreen = on->gameObject();
    // Keeps its raycast target, unlike the on-screen variant: the press lands on this image and
    // passes up to the button on its parent.
    engine::Image* off = ui::Panel("OffScreen", player->transform(), {0.0f, 0.0f}, {64.0f, 64.0f},
                                   {0.95f, 0.95f, 0.4f, 0.9f});
    off->SetSprite(ship);
    markers->IconOffScreen = off->gameObject();
    // Hangs under the off-screen variant, so the arrow disappears together with it when the ship
    // is in view.
    markers->PlayerArrow = arrow(off->transform());

    Quorvale::UI::UIButton* port =
        ui::LabelledButton(kPortMarker, layer->transform(), {0.0f, 0.0f}, {72.0f, 72.0f}, "PORT",
                           {0.95f, 0.8f, 0.3f, 0.9f}, 18);
    // The port marker has one look, and its own frame takes the touch, so it needs no split into
    // on-screen and off-screen images as the player's does.
    port->onClick.AddListener(markers, [self] {
        if (auto* m = self.Get()) m->OnPortClicked();
    });
    markers->PortIcon = port->GetComponent<engine::RectTransform>();
    markers->PortArrow = arrow(port->transform());
    port->gameObject()->SetActive(false);

    // A plain box without a button: this marker only points the way. Both of its images refuse
    // raycasts, so that it does not swallow touches meant for the sea.
    GameObject* bound =
        ui::Box(kSettlementMarker, layer->transform(), {0.0f, 0.0f}, {72.0f, 72.0f});
    markers->SettlementIcon = bound->GetComponent<engine::RectTransform>();
    engine::Image* near = ui::Panel("OnScreen", bound->transform(), {0.0f, 0.0f}, {40.0f, 40.0f},
                                    {0.4f, 0.75f, 0.95f, 0.9f});
    near->SetRaycastTarget(false);
    markers->SettlementOnScreen = near->gameObject();
    engine::Image* far = ui::Panel("OffScreen", bound->transform(), {0.0f, 0.0f}, {64.0f, 64.0f},
                                   {0.4f, 0.75f, 0.95f, 0.9f});
    far->SetRaycastTarget(false);
    markers->SettlementOffScreen = far->gameObject();
    markers->SettlementArrow = arrow(far->transform());
    bound->SetActive(false);

    engine::Image* health = ui::Panel(kAllyHealth, layer->transform(), {0.0f, 0.0f},
                                      {120.0f, 14.0f}, {0.0f, 0.0f, 0.0f, 0.7f});
    health->SetRaycastTarget(false);
    // Two units smaller than the backing on each side (116 by 10 within 120 by 14), which leaves a
    // dark rim around the bar.
    engine::Image* fill = ui::Panel("Fill", health->transform(), {0.0f, 0.0f}, {116.0f, 10.0f},
                                    {0.3f, 0.85f, 0.3f, 1.0f});
    fill->SetRaycastTarget(false);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    markers->AllyHealthBar = health->GetComponent<engine::RectTransform>();
    markers->AllyHealthImage = fill;
    health->gameObject()->SetActive(false);
}

// Places the map's touch panel and its standing controls. The order matters: later children of a
// canvas are drawn over earlier ones and get the touch first, so the full-screen touch panel has
// to stay first or it would cover the buttons.
void MissionMapView::PlaceControls(engine::Transform* canvas) {
    // Fully clear, yet still a raycast target, which is how touches on the open sea reach the
    // touch panel.
    engine::Image* panel =
        ui::Panel(kTouchPanel, canvas, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
    FullScreen(*panel->gameObject());
    panel->gameObject()->AddComponent<MissionMapTouchPanel>();

    // The places' icons over the sea, under every control.
    GameObject* icons = ui::Box(kIconLayer, canvas, {0.0f, 0.0f}, {0.0f, 0.0f});
    FullScreen(*icons);
    icons->AddComponent<MissionMapIcons>();
    // The info cards over the ships: one kind for every encounter, a gold one for the legends.
    GameObject* cards = ui::Box(kShipInfo, canvas, {0.0f, 0.0f}, {0.0f, 0.0f});
    FullScreen(*cards);
    auto* info = cards->AddComponent<MissionMapShipInfo>();
    info->ShipMenus.push_back({engine::Templates::Find(kShipInfoCard), "", {}});
    // The type is given as text, so the compiler will not notice if the class is renamed; this
    // string has to be changed along with it.
    info->ShipMenus.push_back(
        {engine::Templates::Find(kLegendaryInfoCard), "MissionMap::LegendaryEnemyShipData", {}});
    // Placed after the icons and cards but before the buttons, so that the markers lie over the
    // former and under the latter.
    PlaceMarkers(canvas);

    // The switch between compact and detailed settlement windows, in the upper right corner.
    ui::LabelledButton(kSettlementToggle, canvas, {800.0f, 470.0f}, {260.0f, 80.0f}, "SETTLEMENTS",
                       {0.2f, 0.3f, 0.45f, 1.0f}, 26)
        ->gameObject()
        ->AddComponent<SettlementToggleButton>();

    // The ship's hull, crew and cargo along the top, as in the harbour: the hull the last battle
    // left is what the next one starts with, until the harbour's shipyard repairs it. The way
    // back to the harbour stands under the settlements' switch.
    PlayerStats::Place(canvas, {0.0f, 470.0f});
    // Spans 330 to 410 in height, while the settlements' switch above spans 430 to 510, so 20
    // units stay free between the two.
    ui::LabelledButton(kHarbourButton, canvas, {800.0f, 370.0f}, {260.0f, 80.0f}, "HARBOUR",
                       {0.35f, 0.28f, 0.18f, 1.0f}, 26)
        ->gameObject()
        ->AddComponent<Quorvale::Hub::LoadHubButton>();

    // The speed slider in the lower left corner.
    engine::Image* track = ui::Panel(kSpeedSlider, canvas, {-740.0f, -480.0f}, {360.0f, 40.0f},
                                     {0.1f, 0.15f, 0.25f, 0.85f});
    GameObject* area = ui::Box("Fill Area", track->transform(), {0.0f, 0.0f}, {0.0f, 0.0f});
    FullScreen(*area);
    // The fill and the label refuse raycasts, so a drag anywhere on the track reaches the slider
    // itself.
    engine::Image* fill = ui::Panel("SpeedFill", area->transform(), {0.0f, 0.0f}, {0.0f, 0.0f},
                                    {0.9f, 0.75f, 0.3f, 1.0f});
    fill->SetRaycastTarget(false);
    auto* fillRect = fill->GetComponent<engine::RectTransform>();
    // Both anchors start at the left edge over the full height, and the slider widens the fill by
    // moving the right anchor: at half of kMaxSpeed it stands at 0.5. The size delta must stay
    // zero, or the bar would be off by that amount at each value.
    fillRect->SetAnchorMin({0.0f, 0.0f});
    fillRect->SetAnchorMax({0.0f, 1.0f});
    fillRect->SetSizeDelta({0.0f, 0.0f});
    ui::TextBox("SpeedLabel", track->transform(), {0.0f, 40.0f}, {360.0f, 40.0f}, 26, "SPEED")
        ->SetRaycastTarget(false);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fillRect);
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(kMaxSpeed);
    // TimeSlider is given the slider only after its range is set, so it does not see the default
    // range.
    track->gameObject()->AddComponent<TimeSlider>()->slider = slider;

    // The engagement bars over the middle of the screen.
    GameObject* timer = ui::Box("CombatTimer", canvas, {0.0f, 140.0f}, {320.0f, 28.0f});
    auto* bars = timer->AddComponent<MissionMap::CombatTimer>();
    // Builds one bar and enters it in the timer's list under its icon type. The captures are by
    // reference, which holds because the lambda is used only within this call. Both bars share one
    // spot, so the merchant's, built later, covers the other if both are shown.
    auto bar = [&](const char* name, ::IconType icon, engine::Color colour) {
        engine::Image* back =
            ui::Panel(name, timer->transform(), {0.0f, 0.0f}, {320.0f, 28.0f}, {0, 0, 0, 0.6f});
        back->SetRaycastTarget(false);
        engine::Image* filled =
            ui::Panel("Fill", back->transform(), {0.0f, 0.0f}, {320.0f, 28.0f}, colour);
        filled->SetRaycastTarget(false);
        filled->SetType(engine::Image::Type::Filled);
        filled->SetFillMethod(engine::Image::FillMethod::Horizontal);
        // Starts empty, so that a bar switched on for a new engagement does not flash full first.
        filled->SetFillAmount(0.0f);
        bars->CombatTimerObjects.push_back({icon, back->gameObject(), filled});
    };
    bar("CombatTimerBar", ::IconType::Combat, {0.85f, 0.2f, 0.15f, 1.0f});
    bar("MerchantTimerBar", ::IconType::TravellingMerchant, {0.9f, 0.75f, 0.3f, 1.0f});
}

namespace {

using Quorvale::UI::UIButton;

// One size and colour for the buttons of the encounter dialog and the treasure panel; `at` is
// measured from the centre of the parent.
UIButton* DialogButton(const char* name, engine::Transform* parent, engine::Vector2 at,
                       const char* label) {
    return ui::LabelledButton(name, parent, at, {260.0f, 80.0f}, label, {0.55f, 0.2f, 0.1f, 1.0f},
                              28);
}

// One cargo slot of the encounter dialog: the goods' icon, the amount under it and the quest
// mark in the upper right corner.
const engine::RegisterTemplate kCargoSlot(MissionMapView::kCargoSlot, [](GameObject& root) {
    // Sets the slot's real size. The cargo row leaves its children's width and height alone, so
    // this, not the preferred size below, decides how large a slot appears.
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({100.0f, 100.0f});
    // A slot switched on or off lays its row out again.
    auto* element = root.AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(100.0f);
    element->SetPreferredHeight(100.0f);
    auto* slot = root.AddComponent<EngageCombatSlotUI>();
    slot->Icon = ui::Panel("Icon", root.transform(), {0.0f, 10.0f}, {80.0f, 80.0f},
                           {1.0f, 1.0f, 1.0f, 1.0f});
    slot->Icon->SetRaycastTarget(false);
    // Sits below the icon and hangs 7 units out of the slot's 100 unit square (from -57 to -27),
    // so the row's neighbours below need that room.
    slot->Amount = ui::Label("Amount", root.transform(), {0.0f, -42.0f}, {100.0f, 30.0f}, 22);
    engine::Image* mark = ui::Panel("QuestMark", root.transform(), {38.0f, 42.0f}, {24.0f, 24.0f},
                                    {1.0f, 0.85f, 0.1f, 1.0f});
    mark->SetRaycastTarget(false);
    slot->QuestMarker = mark->gameObject();
});

}  // namespace

// Builds the encounter dialog, the quest popup and the treasure panel, and last the MissionMapUI
// that refers to them. The dialog and the treasure UI each live on a host beside their panel, so
// hiding the panel leaves the component active and able to open it again.
void MissionMapView::PlaceMenus(engine::Transform* canvas) {
    // The encounter dialog over the middle of the screen, closed until an encounter opens it.
    engine::Image* panel = ui::Panel(kCombatPanel, canvas, {0.0f, 40.0f}, {900.0f, 640.0f},
                                     {0.2f, 0.08f, 0.06f, 0.94f});
    GameObject* host = ui::Box("EngageCombatUI", canvas, {0.0f, 0.0f}, {0.0f, 0.0f});
    host->SetActive(false);  // the dialog wakes once its parts are in place
    auto* dialog = host->AddComponent<EngageCombatUI>();
    dialog->EngageCombatPanel = panel->gameObject();
    // The parts below are placed in the panel's own space, whose centre lies 40 above the
    // canvas's. A position meant for the canvas therefore has to lose 40 in height, as the purse's
    // does.
    engine::Transform* p = panel->transform();
    // Escaping an attack costs gems: while the dialog shows, the purse shows in the corner of
    // the screen where the harbour shows it.
    ui::CurrencyCounters::PlacePurse(p,
                                     ui::CurrencyCounters::kCorner - engine::Vector2{0.0f, 40.0f});

    // Centred at 295 and 50 high, the band ends at 320, flush with the top edge of the 640 high
    // panel.
    engine::Image* attack = ui::Panel("EnemyAttackWindow", p, {0.0f, 295.0f}, {900.0f, 50.0f},
                                      {0.8f, 0.1f, 0.05f, 1.0f});
    attack->SetRaycastTarget(false);
    ui::Label("EnemyAttackLabel", attack->transform(), {0.0f, 0.0f}, {880.0f, 50.0f}, 28,
              "THE ENEMY ATTACKS");
    attack->gameObject()->SetActive(false);
    dialog->EnemyAttackWindow = attack;

    // The block spans -160 to 260 in height, between the attack band, which starts at 270, and the
    // buttons, which end at -220. The chase panel further down uses the same rect to cover it
    // exactly.
    GameObject* info = ui::Box("CombatInfo", p, {0.0f, 50.0f}, {860.0f, 420.0f});
    dialog->CombatInfo = info;
    engine::Transform* i = info->transform();
    dialog->FactionIcon =
        ui::Panel("FactionIcon", i, {-370.0f, 170.0f}, {70.0f, 70.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    dialog->ShipNameText = ui::Label(kShipName, i, {0.0f, 170.0f}, {600.0f, 60.0f}, 36);
    ui::Label("LevelLabel", i, {340.0f, 190.0f}, {140.0f, 30.0f}, 20, "LEVEL");
    dialog->ShipLevelText = ui::Label("ShipLevel", i, {340.0f, 155.0f}, {140.0f, 40.0f}, 32);
    ui::Label("PowerLabel", i, {-300.0f, 95.0f}, {160.0f, 30.0f}, 22, "POWER");
    engine::Image* bar =
        ui::Panel(kStrengthBar, i, {20.0f, 95.0f}, {440.0f, 30.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetRaycastTarget(false);
    // The fields speak of the crew, but the player reads this bar and the number beside it as
    // POWER. The bar is a filled image, not a Slider component.
    dialog->CrewSlider = bar;
    dialog->CrewCountText = ui::Label("Power", i, {330.0f, 95.0f}, {140.0f, 40.0f}, 28);
    GameObject* cargo = ui::Box(kCargo, i, {0.0f, -20.0f}, {600.0f, 110.0f});
    // The slots side by side, centred, at their own size.
    auto* row = cargo->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(16.0f);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // With control and expansion off, the group only positions the slots. Five slots of 100 with
    // four gaps of 16 take 564 of the 600 units.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    dialog->LootContentParent = cargo->GetComponent<engine::RectTransform>();
    // The dialog gets the template and the parent for its slots here, before it wakes.
    dialog->SlotTemplate = engine::Templates::Find(kCargoSlot);
    // The goods still hidden and the bonus loot before its video is watched.
    dialog->spriteHidden = engine::Resources::Load<SpriteAsset>("ui/goods/GoodsHidden");
    dialog->spriteBonusLoot = engine::Resources::Load<SpriteAsset>("ui/goods/BonusLoot");
    ui::Label("BonusLabel", i, {0.0f, -100.0f}, {300.0f, 30.0f}, 22, "BONUS LOOT");
    // Built before the icon so that it lies behind it; 104 against 90 leaves a rim of 7 units
    // glowing on each side.
    dialog->BonusGlow =
        ui::Panel("BonusGlow", i, {0.0f, -160.0f}, {104.0f, 104.0f}, {1.0f, 0.85f, 0.3f, 0.6f});
    dialog->BonusGlow->SetRaycastTarget(false);
    dialog->UnlockedLootIcon =
        ui::Panel("BonusIcon", i, {0.0f, -160.0f}, {90.0f, 90.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    dialog->UnlockedLootIcon->SetRaycastTarget(false);
    dialog->BonusAmount = ui::Label("BonusAmount", i, {90.0f, -190.0f}, {90.0f, 30.0f}, 22);

    // The buttons along the bottom; the bonus video's glow lies under its button.
    dialog->EscapeButton = DialogButton(kEscapeButton, p, {-300.0f, -260.0f}, "ESCAPE");
    engine::Image* glow = ui::Panel("UnlockLootGlow", p, {0.0f, -260.0f}, {280.0f, 100.0f},
                                    {1.0f, 0.85f, 0.3f, 0.5f});
    glow->SetRaycastTarget(false);
    // Listed apart from the button, so the glow can be switched without touching the button over
    // it.
    dialog->UnlockLootGlow.push_back(glow->gameObject());
    dialog->UnlockLootButton = DialogButton(kBonusButton, p, {0.0f, -260.0f}, "BONUS VIDEO");
    // The same rect as the bonus button and built after it, so that once shown it covers the
    // button and takes its touches.
    engine::Image* done = ui::Panel("UnlockLootDisabled", p, {0.0f, -260.0f}, {260.0f, 80.0f},
                                    {0.3f, 0.3f, 0.3f, 1.0f});
    ui::Label("Label", done->transform(), {0.0f, 0.0f}, {260.0f, 80.0f}, 28, "UNLOCKED");
    done->gameObject()->SetActive(false);
    dialog->UnlockLootDisabled = done->gameObject();
    dialog->BattleButton = DialogButton(kBattleButton, p, {300.0f, -260.0f}, "BATTLE");

    // Over the information block while a chasing enemy is not simply escaped.
    engine::Image* chase =
        ui::Panel(kCannotEscape, p, {0.0f, 50.0f}, {860.0f, 420.0f}, {0.1f, 0.04f, 0.03f, 0.97f});
    ui::Label("CannotEscapeText", chase->transform(), {0.0f, 90.0f}, {800.0f, 120.0f}, 30,
              "THE ENEMY GIVES CHASE: YOU CANNOT SIMPLY SAIL AWAY");
    dialog->WatchAdToEscapeButton =
        DialogButton(kVideoEscapeButton, chase->transform(), {-180.0f, -80.0f}, "WATCH VIDEO");
    // The price is part of the label's text only; a change to the cost of the bribe has to be
    // repeated here.
    dialog->EscapeBribeButton =
        DialogButton(kBribeButton, chase->transform(), {180.0f, -80.0f}, "BRIBE: 10 GEMS");
    chase->gameObject()->SetActive(false);
    dialog->CannotEscapePanel = chase->gameObject();
    // Closed before the host wakes, and the host woken only after the last field is set. Waking it
    // earlier would start the dialog with missing parts.
    panel->gameObject()->SetActive(false);
    host->SetActive(true);
    // Runs after the host has woken, and skips entries that hold no slot. Slots stand 115 apart
    // around the third: entry 0 at -230, entry 2 at 0, entry 4 at 230. The index becomes a float
    // before 2 is taken off, since an unsigned 0 - 2 would wrap to a huge number.
    for (std::size_t n = 0; n < dialog->LootUI.size(); ++n) {
        if (EngageCombatSlotUI* slot = dialog->LootUI[n].Get())
            slot->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
                {(static_cast<float>(n) - 2.0f) * 115.0f, 0.0f});
    }

    // The main and the story quest's popup.
    // Its buttons take names of their own beside the quest spots' popup.
    GameObject* popup =
        engine::Object::Instantiate(engine::Templates::Find("UI/QuestPopup"), canvas);
    // Without the popup or its component the renaming is skipped. The names change on the game
    // objects alone, so the component's own button references stay valid.
    if (auto* quest = popup ? popup->GetComponent<StartMainQuestUI>() : nullptr) {
        if (quest->BattleButton) quest->BattleButton->gameObject()->SetName(kQuestBattleButton);
        if (quest->EscapeButton) quest->EscapeButton->gameObject()->SetName(kQuestEscapeButton);
    }

    // The hidden-treasure panel, closed until a treasure is entered.
    engine::Image* treasurePanel = ui::Panel(kTreasurePanel, canvas, {0.0f, 40.0f},
                                             {820.0f, 420.0f}, {0.16f, 0.11f, 0.05f, 0.95f});
    GameObject* treasureHost = ui::Box("HiddenTreasureUI", canvas, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The same order as for the encounter dialog: asleep while the fields are filled, the panel
    // closed, then woken.
    treasureHost->SetActive(false);
    auto* hidden = treasureHost->AddComponent<MissionMapHiddenTreasureUI>();
    hidden->TreasurePanel = treasurePanel->gameObject();
    GameObject* treasureInfo =
        ui::Box("TreasureInfo", treasurePanel->transform(), {0.0f, 60.0f}, {780.0f, 260.0f});
    hidden->TreasureInfo = treasureInfo;
    ui::Label("TreasureTitle", treasureInfo->transform(), {0.0f, 100.0f}, {760.0f, 50.0f}, 36,
              "A TREASURE MAP");
    hidden->TreasureDescription = ui::Label(kTreasureDescription, treasureInfo->transform(),
                                            {0.0f, -10.0f}, {760.0f, 150.0f}, 26);
    // The buttons hang on the panel, not in TreasureInfo, so they stay usable if the information
    // is hidden. They span -180 to -100 in height, below the information's lower edge at -70.
    hidden->EscapeButton = DialogButton(kTreasureEscapeButton, treasurePanel->transform(),
                                        {-200.0f, -140.0f}, "LEAVE");
    hidden->BattleButton =
        DialogButton(kTreasureBattleButton, treasurePanel->transform(), {200.0f, -140.0f}, "DIG");
    treasurePanel->gameObject()->SetActive(false);
    treasureHost->SetActive(true);

    // The root of the map's menus.
    GameObject* rootObject = ui::Box("MissionMapUI", canvas, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Asleep until its references are set, and built last because it needs the dialog, the popup
    // and the treasure UI to exist.
    rootObject->SetActive(false);
    auto* root = rootObject->AddComponent<MissionMapUI>();
    root->UIMenuRoot = rootObject->GetComponent<engine::RectTransform>();
    root->engageCombatUI = dialog;
    // If the popup could not be made, mainQuestUI keeps its initial value, so code using it has to
    // allow for a missing popup.
    if (popup) root->mainQuestUI = popup->GetComponent<StartMainQuestUI>();
    root->hiddenTreasureUI = hidden;
    rootObject->SetActive(true);
}

}  // namespace content
