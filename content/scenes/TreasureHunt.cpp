/*
 * Registers the treasure template, the battle scene and one small scene per treasure during static
 * initialisation, and builds them only when they are asked for. The battle scene puts its
 * interface under a root that stays switched off until the mission's fields and the collect button
 * are wired. It then searches for a treasure and makes one itself only if none is found. A
 * treasure's own scene therefore has to be loaded first, or the battle ends up with two treasures.
 * Both ways use the same template, found by name.
 */
#include "content/scenes/TreasureHunt.h"

#include <memory>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/missions/kinds/HiddenTreasureMission.h"
#include "game/missions/kinds/TreasureObjectMission.h"
#include "game/missions/objectives/TriggerObject.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/ships/core/BattleLayers.h"

namespace content {
namespace {

// Makes a plain coloured rectangle and returns its object rather than its image, because the
// mission keeps most of these as objects to show and hide. A caller that needs the picture fetches
// the Image from the result.
engine::GameObject* Box(const char* name, engine::Transform* parent, engine::Vector2 position,
                        engine::Vector2 size, engine::Color colour) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    go->AddComponent<engine::Image>()->SetColor(colour);
    return go;
}

void TreasureTemplate(engine::GameObject& root) {
    // Has to come before the layer is looked up by name below.
    BattleLayers::Ensure();
    auto* trigger = root.AddComponent<TriggerObject>();
    const int layer = engine::LayerMask::NameToLayer("PlayerTriggers");
    // A negative number means that no layer has this name; the trigger then keeps the layer it
    // has.
    if (layer >= 0) trigger->SetLayer(layer);
    trigger->SetRadius(TreasureHunt::kTriggerRadius);

    auto* treasure = root.AddComponent<TreasureObjectMission>();
    engine::GameObject* marker = engine::GameObject::Create("Marker", root.transform());
    auto* renderer = marker->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("TreasureMarker");
    material->SetColor("_Color", engine::Color(1.0f, 0.85f, 0.2f, 1.0f));
    renderer->SetSharedMaterial(material);
    // The mission fades renderers in groups; this treasure has a single group with the marker as
    // its one member. A further renderer that should fade must be added to a group as well.
    TreasureObjectMission::RendererGroup group;
    group.Renderers.emplace_back(renderer);
    treasure->fadeRenderers.push_back(group);
    engine::GameObject* sign = engine::GameObject::Create("Sign", root.transform());
    // The sign floats 8 units above the treasure and is the only part listed to face the camera;
    // the marker keeps its own direction.
    sign->transform()->SetLocalPosition({0.0f, 8.0f, 0.0f});
    treasure->faceCameraTransforms.emplace_back(sign->transform());
}

// The root is off while the parts are made and wired, so that the mission is not activated with
// empty fields. Each part hangs below this root and is switched on and off with it.
void BuildMissionScene(engine::Scene) {
    engine::GameObject* root = engine::GameObject::Create(TreasureHunt::kMissionScene);
    root->SetActive(false);
    // Laid out on the battle's 1920 x 1080 and scaled to the screen.
    BattleCanvas::Make(*root);
    auto* mission = root->AddComponent<HiddenTreasureMission>();
    mission->CloseSound = engine::AudioClip::Create("TreasureClose", 0.5f);
    mission->MediumFarSound = engine::AudioClip::Create("TreasureMediumFar", 0.5f);

    // Counted from the centre of the 1920 x 1080 layout, the map's right edge is at 910 of 960 and
    // its top at 490 of 540, 50 units from both borders. The picture inside is 280 wide, leaving a
    // rim of 10.
    engine::GameObject* map =
        Box("TreasureMap", root->transform(), {760, 340}, {300, 300}, {0.9f, 0.8f, 0.6f, 1});
    mission->TreasureMapObject = map;
    mission->TreasureMapImage = Box("Location", map->transform(), {0, 0}, {280, 280}, {1, 1, 1, 1})
                                    ->GetComponent<engine::Image>();
    // The map is a picture: presses go through it to the menus under it.
    map->GetComponent<engine::Image>()->SetRaycastTarget(false);
    mission->TreasureMapImage->SetRaycastTarget(false);
    map->SetActive(false);

    engine::GameObject* bar =
        Box("DistanceBar", root->transform(), {0, 480}, {600, 40}, {0, 0, 0, 0.4f});
    const engine::Color segment(0.9f, 0.7f, 0.2f, 1);
    // Three segments of 190 at a spacing of 200 leave gaps of 10 and reach from -295 to 295 within
    // the bar's 600.
    mission->BarFar = Box("BarFar", bar->transform(), {-200, 0}, {190, 30}, segment);
    mission->BarMedium = Box("BarMedium", bar->transform(), {0, 0}, {190, 30}, segment);
    mission->BarClose = Box("BarClose", bar->transform(), {200, 0}, {190, 30}, segment);
    const engine::Color ship(1, 1, 1, 1);
    // Each ship has the x of its segment. At 40 up and 40 tall its lower edge is at 20, exactly
    // the top of the bar.
    mission->ShipFar = Box("ShipFar", bar->transform(), {-200, 40}, {40, 40}, ship);
    mission->ShipMedium = Box("ShipMedium", bar->transform(), {0, 40}, {40, 40}, ship);
    mission->ShipClose = Box("ShipClose", bar->transform(), {200, 40}, {40, 40}, ship);
    // Walks over the addresses of the mission's own fields, so a field left unset above would be
    // dereferenced here. All six parts start hidden.
    for (const auto* part : {&mission->BarFar, &mission->BarMedium, &mission->BarClose,
                             &mission->ShipFar, &mission->ShipMedium, &mission->ShipClose}) {
        (*part)->SetActive(false);
    }

    engine::GameObject* panel =
        Box("ShowTreasure", root->transform(), {0, -300}, {400, 140}, {0, 0, 0, 0.6f});
    mission->ShowTreasureUI = panel;
    engine::GameObject* collect =
        Box("Collect", panel->transform(), {0, 0}, {260, 80}, {0.55f, 0.35f, 0.12f, 1});
    auto* button = collect->AddComponent<Quorvale::UI::UIButton>();
    button->rect = collect->GetComponent<engine::RectTransform>();
    auto* label =
        engine::GameObject::Create("Label", collect->transform())->AddComponent<engine::Text>();
    label->SetText("COLLECT");
    button->SetTextComponent(label);
    // The mission sits on the root and the button below it, so the two live in the same hierarchy.
    button->onClick.AddListener(mission, &HiddenTreasureMission::OnCollectTreasure);
    root->SetActive(true);

    // The treasure's own scene, loaded before this one, has placed it; without one the
    // treasure lies ahead of the start.
    if (!engine::Object::FindObjectOfType<TreasureObjectMission>()) {
        // The fallback lies straight ahead at x 0, the same place as TreasureSpot(5).
        engine::Object::Instantiate(engine::Templates::Find(TreasureHunt::kTreasure),
                                    engine::Vector3(0.0f, 0.0f, TreasureHunt::kTreasureSpotZ),
                                    engine::Quaternion::Identity());
    }
}

// The scene of treasure `index` (from 0): its treasure at a spot of its own ahead of the start.
void BuildTreasureScene(int index) {
    // The spots are 4 units apart along x: index 0 gives -20 and index 9 gives 16, all at the same
    // z.
    engine::Object::Instantiate(engine::Templates::Find(TreasureHunt::kTreasure),
                                TreasureHunt::TreasureSpot(index), engine::Quaternion::Identity());
}

const engine::RegisterTemplate kTreasure(TreasureHunt::kTreasure, TreasureTemplate);
const engine::RegisterScene kMission(TreasureHunt::kMissionScene, BuildMissionScene);

// The value is not used; the variable gives the loop a place in static initialisation. Indices 0
// to 9 become the scenes "HiddenTreasure_1" to "HiddenTreasure_10".
const bool kTreasureScenes = [] {
    for (int i = 0; i < TreasureHunt::kTreasures; ++i) {
        // The index is captured by value, since the builder runs long after the loop variable is
        // gone.
        engine::SceneBuilders::Register(TreasureHunt::TreasureScene(i),
                                        [i](engine::Scene) { BuildTreasureScene(i); });
    }
    return true;
}();

}  // namespace
}  // namespace content
