/*
 * Builds the quest markers of the mission map in code: a blockade, a sea monster and watch fires,
 * and on the winter map also a treasure hunt and a tree. Place loads one ShopData and hands it to
 * the three quest markers, which keep it beside the quest numbers they are set up with. Every
 * marker follows the same order: its root is created inactive, the component is added and its
 * fields are filled, and then the root is activated. That order matters, because a component on an
 * active object would wake before its fields are set. The artifact window is registered separately
 * as a template, under the same menu id that the hunt carries.
 */
#include "content/scenes/MapMarkers.h"

#include <memory>
#include <string>

#include "content/prefabs/UI/UiParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/achievements/AchievementData.h"
#include "game/economy/achievements/AchievementManager.h"
#include "game/hub/api/ShopData.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/ships/weapons/TriggerEvents.h"
#include "game/worldmap/mapscene/locations/ArtifactFoundWindows.h"
#include "game/worldmap/mapscene/locations/ChristmasTreasureLocation.h"
#include "game/worldmap/mapscene/locations/MissionMapPlayAnimation.h"
#include "game/worldmap/mapscene/locations/NewItemOnTheMap.h"
#include "game/worldmap/mapscene/locations/TreasureHunt.h"
#include "game/worldmap/mapscene/locations/TreasureLocation.h"

namespace content {
namespace {

using engine::Vector3;

constexpr const char* kHavannaData = "hub/Havanna";

// `at` is local to the parent and `size` becomes the local scale of a cube centred on its origin.
// A block 24 high therefore needs y 12 to stand on the parent's level. Anything parented to a
// block would inherit its stretched scale, so further parts belong under the root instead.
engine::GameObject* Block(const char* name, engine::Transform* parent, Vector3 at, Vector3 size,
                          const char* material) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>(material));
    return go;
}

// Builds a controller with one layer whose states have a name and nothing more: no motion and no
// transition is set. The names are what an animation component can refer to, so they must match
// what it plays. Both parameters are added to every graph, whichever states are asked for.
std::shared_ptr<engine::AnimatorController> Graph(std::vector<const char*> states) {
    auto graph = std::make_shared<engine::AnimatorController>();
    engine::AnimatorController::Parameter death;
    death.name = "Death";
    death.type = engine::AnimatorControllerParameterType::Bool;
    engine::AnimatorController::Parameter offset;
    // Offset keeps the default type of a Parameter, while Death is explicitly a Bool.
    offset.name = "Offset";
    graph->parameters = {death, offset};
    engine::AnimatorController::Layer layer;
    for (const char* name : states) {
        engine::AnimatorController::State state;
        state.name = name;
        layer.states.push_back(state);
    }
    graph->layers.push_back(layer);
    return graph;
}

void PlaceBlockade(const std::shared_ptr<Quorvale::Hub::ShopData>& havanna) {
    engine::GameObject* root = engine::GameObject::Create("HavannaBlockade");
    // Inactive while it is being set up, so the blockade component does not wake before its quest
    // data, tentacles and hedges are in place.
    root->SetActive(false);
    root->transform()->SetPosition(MapMarkers::kBlockade);
    auto* blockade = root->AddComponent<MissionMap::MissionMapBlockadeAnimation>();
    blockade->Id = "HavannaBlockade";
    blockade->ShopData = havanna;
    blockade->QuestLevel = 0;
    blockade->QuestNumber = MapMarkers::kBlockadeQuests;
    blockade->EqualType = MissionMap::EqualType::Greater;
    blockade->CompleteOnQuestComplete = true;
    // One controller serves all three tentacles; each of them still has its own Animator.
    const auto graph = Graph({"Idle"});
    for (int i = 0; i < 3; ++i) {
        // The tentacles stand at x -40, 0 and 40, and with a height of 24 at y 12 their feet are
        // at the root's level.
        engine::GameObject* tentacle =
            Block("Tentacle", root->transform(), {(i - 1) * 40.0f, 12.0f, 0.0f},
                  {8.0f, 24.0f, 8.0f}, "MapMonster");
        auto* animator = tentacle->AddComponent<engine::Animator>();
        // Unscaled time keeps the animation running even when the game's time scale is zero.
        animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
        animator->SetRuntimeAnimatorController(graph);
        blockade->TentaclesAnimators.emplace_back(animator);
    }
    for (int i = 0; i < 2; ++i) {
        // The hedges are centred at x -50 and 50. Being 60 wide, they cover -80 to -20 and 20 to
        // 80 and leave an opening of 40 in the middle.
        engine::GameObject* hedge =
            Block("Hedge", root->transform(), {(i - 0.5f) * 100.0f, 2.0f, 20.0f},
                  {60.0f, 4.0f, 6.0f}, "MapHedge");
        blockade->Hedges.emplace_back(hedge->transform());
    }
    blockade->HedgeEndPos = -6.0f;
    // Everything the component refers to now exists, so it may wake.
    root->SetActive(true);
}

// Built like the blockade, but with a single body and a single Animator. CompleteOnQuestComplete
// is not set here and keeps its default, unlike at the blockade and the watch fires.
void PlaceMonster(const std::shared_ptr<Quorvale::Hub::ShopData>& havanna) {
    engine::GameObject* root = engine::GameObject::Create("SeaMonster");
    root->SetActive(false);
    root->transform()->SetPosition(MapMarkers::kMonster);
    auto* monster = root->AddComponent<MissionMap::MissionMapMonsterAnimation>();
    monster->Id = "SeaMonster";
    monster->ShopData = havanna;
    monster->QuestLevel = 0;
    monster->QuestNumber = 1;
    monster->EqualType = MissionMap::EqualType::Greater;
    engine::GameObject* body = Block("Monster", root->transform(), {0.0f, 10.0f, 0.0f},
                                     {30.0f, 20.0f, 30.0f}, "MapMonster");
    auto* animator = body->AddComponent<engine::Animator>();
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    // This graph needs three states where the blockade's has one; renaming a state here breaks
    // whatever plays it by name.
    animator->SetRuntimeAnimatorController(Graph({"Idle", "MonsterIntro", "MonsterEnd"}));
    monster->Animators = animator;
    // The animated body is also the object listed for enabling, so switching it off stops its
    // Animator as well. The root with the monster component is not in the list and stays active.
    monster->EnableObjects.emplace_back(body);
    root->SetActive(true);
}

// Sets up objects that change with the quest rather than an animation. Two lists are filled:
// Objects for the fires and the beacon, and QuestCompleteObjects for the flag that belongs to the
// finished quest.
void PlaceWatchFires(const std::shared_ptr<Quorvale::Hub::ShopData>& havanna) {
    engine::GameObject* root = engine::GameObject::Create("HavannaWatch");
    root->SetActive(false);
    root->transform()->SetPosition(MapMarkers::kWatch);
    auto* watch = root->AddComponent<MissionMap::MissionMapEnableObjects>();
    watch->Id = "HavannaWatch";
    watch->ShopData = havanna;
    watch->QuestLevel = 0;
    watch->QuestNumber = MapMarkers::kWatchQuest;
    watch->EqualType = MissionMap::EqualType::Greater;
    watch->CompleteOnQuestComplete = true;
    using Info = MissionMap::MissionMapEnableObjects::ObjectInfo;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* fire =
            Block("WatchFire", root->transform(), {(i - 0.5f) * 60.0f, 6.0f, 0.0f},
                  {6.0f, 12.0f, 6.0f}, "MapWatchFire");
        // The fires stand at x -30 and 30, on either side of the beacon. Their entry carries
        // false, the beacon's true: the flag turns the sense around, so the beacon is there while
        // the fires are not.
        watch->Objects.push_back(Info{false, fire});
    }
    // The beacon stands dark until the fires are lit.
    engine::GameObject* dark =
        Block("UnlitBeacon", root->transform(), {0.0f, 4.0f, 0.0f}, {5.0f, 8.0f, 5.0f}, "MapHedge");
    watch->Objects.push_back(Info{true, dark});
    // The governor's flag: the watch is done, the governor waits for the report.
    engine::GameObject* flag = Block("GovernorFlag", root->transform(), {0.0f, 20.0f, 0.0f},
                                     {2.0f, 16.0f, 10.0f}, "MapQuestFlag");
    watch->QuestCompleteObjects.push_back(Info{false, flag});
    root->SetActive(true);
}

// The winter map's tree by the harbour: it fades in while the player's ship is inside its
// sensing sphere.
void PlaceChristmasTree() {
    engine::GameObject* root = engine::GameObject::Create("ChristmasTree");
    root->SetActive(false);
    root->transform()->SetPosition(MapMarkers::kChristmasTree);
    auto* tree = root->AddComponent<ChristmasTreasureLocation>();
    engine::GameObject* crown = Block("Crown", root->transform(), {0.0f, 10.0f, 0.0f},
                                      {10.0f, 20.0f, 10.0f}, "ChristmasTree");
    // The group is copied into the fade's list, so its renderers must be added before the push; a
    // renderer added to the local group afterwards would not be faded.
    TreasureFade::RendererGroup group;
    group.Renderers.emplace_back(crown->GetComponent<engine::MeshRenderer>());
    tree->fade.fadeRenderers.push_back(group);
    // The star is an empty object without a mesh. It is listed as a transform that faces the
    // camera and not among the faded renderers.
    engine::GameObject* star = engine::GameObject::Create("Star", root->transform());
    star->transform()->SetLocalPosition({0.0f, 24.0f, 0.0f});
    tree->fade.faceCameraTransforms.emplace_back(star->transform());

    // The sensing sphere sits on a child of its own, so its layer can differ from the tree's. The
    // child stays at the root's origin, and no parent is scaled, so the radius holds in world
    // units around the tree.
    engine::GameObject* sensor = engine::GameObject::Create("TreeSensor", root->transform());
    auto* sphere = sensor->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(MapMarkers::kChristmasTreeRange);
    // The layer is found by this exact spelling. An unknown name gives a negative index, and the
    // sensor then stays on its default layer instead of being given an invalid one.
    const int layer = engine::LayerMask::NameToLayer("EnemyPersuit");
    if (layer >= 0) sensor->SetLayer(layer);
    auto* events = sensor->AddComponent<TriggerEvents>();
    // The callbacks hold a Ref and test it when they run, so a trigger that fires after the tree
    // is gone does nothing.
    const engine::Ref<ChristmasTreasureLocation> ref(tree);
    events->OnTriggerEntered.Add(sensor, [ref] {
        if (ref) ref->FadeStart();
    });
    events->OnTriggerLeft.Add(sensor, [ref] {
        if (ref) ref->FadeStop();
    });
    root->SetActive(true);
}

// Builds three things: the hunt with its possible spots, one treasure shared by all the spots, and
// a separate marker that introduces the hunt on the map.
void PlaceHunt() {
    engine::GameObject* root = engine::GameObject::Create("ChristmasHunt");
    root->SetActive(false);
    auto* hunt = root->AddComponent<MissionMap::TreasureHunt>();
    hunt->HuntType = TreasureHuntType::Christmas;
    // The same id names the window template registered below, so the hunt can open it by that
    // name.
    hunt->Menu = MapMarkers::kArtifactMenu;
    // The authored record, taken from the manager's list without loading the achievements: the
    // load asks the trusted clock, a service that, first made while this scene is being built,
    // is not there before the build ends (a game resumed on this map). The hunt's enabling,
    // after the build, loads them.
    using Quorvale::Achievements::AchievementManager;
    // If there is no manager, or no record with this id, the hunt's record stays unset. Null
    // entries in the list are skipped.
    if (AchievementManager* achievements = AchievementManager::Instance()) {
        for (const auto& data : achievements->AchievementsData)
            if (data && data->AchievementId() == MapMarkers::kHuntAchievement)
                hunt->achievemntData = data;
    }
    int index = 0;
    for (const Vector3& at : MapMarkers::kHuntSpots) {
        engine::GameObject* spot =
            engine::GameObject::Create("HuntSpot" + std::to_string(index++), root->transform());
        // The hunt's root is never moved from the origin, so these local positions are world
        // positions too. The marker below relies on that when it uses the first spot as a world
        // position.
        spot->transform()->SetLocalPosition(at);
        hunt->TreasureLocations.emplace_back(spot->transform());
    }
    // The treasure starts hidden: it shows at the spot the ship enters.
    engine::GameObject* treasure =
        engine::GameObject::Create("ChristmasTreasure", root->transform());
    // The treasure's own active flag is off, so activating the root below wakes the hunt but
    // leaves the treasure hidden.
    treasure->SetActive(false);
    // The sphere is on the same object as TreasureLocation, which is where trigger callbacks
    // arrive.
    auto* sensor = treasure->AddComponent<engine::SphereCollider>();
    sensor->SetIsTrigger(true);
    sensor->SetRadius(15.0f);
    auto* location = treasure->AddComponent<MissionMap::TreasureLocation>();
    engine::GameObject* gift = Block("Gift", treasure->transform(), {0.0f, 3.0f, 0.0f},
                                     {6.0f, 6.0f, 6.0f}, "TreasureMarker");
    TreasureFade::RendererGroup group;
    group.Renderers.emplace_back(gift->GetComponent<engine::MeshRenderer>());
    location->fade.fadeRenderers.push_back(group);
    hunt->TreasureTrigger = location;
    root->SetActive(true);

    // The marker is not a child of the hunt, so it has its own inactive set-up and its own
    // activation. It stands at the first hunt spot.
    engine::GameObject* marker = engine::GameObject::Create("NewOnTheMap");
    marker->SetActive(false);
    marker->transform()->SetPosition(MapMarkers::kHuntSpots[0]);
    auto* intro = marker->AddComponent<MissionMap::NewItemOnTheMap>();
    intro->ResetCamera = MissionMap::NewItemOnTheMap::ResetCameraType::Player;
    marker->SetActive(true);
}

// The artifact window: what was found and the claim.
const engine::RegisterTemplate kArtifactWindow(
    MapMarkers::kArtifactMenu, [](engine::GameObject& root) {
        // Runs when the template is built, not when it is registered. The backdrop is made first
        // so that it lies behind the panel.
        ui::Backdrop(root, {0, 0, 0, 0.6f});
        engine::Image* panel = ui::Panel("ArtifactPanel", root.transform(), {0, 0}, {700, 420},
                                         {0.1f, 0.14f, 0.2f, 0.96f});
        ui::Label("ArtifactTitle", panel->transform(), {0, 130}, {640, 60}, 40, "A BEACON IS LIT!");
        auto* window = root.AddComponent<MissionMap::ArtifactFoundWindows>();
        // The button is stored on the window component, which needs it for the claim. Its name
        // comes from a shared constant, so other code can find it by that name.
        window->ClaimButton =
            ui::LabelledButton(MapMarkers::kClaimButton, panel->transform(), {0, -120}, {260, 80},
                               "CLAIM", {0.2f, 0.5f, 0.3f, 1}, 30);
    });

}  // namespace

// The quest markers are placed on every map, the hunt and the tree just when `winter` is true. The
// ShopData is loaded once and shared, so the three quest markers look at the same object.
void MapMarkers::Place(bool winter) {
    const auto havanna = engine::Resources::Load<Quorvale::Hub::ShopData>(kHavannaData);
    PlaceBlockade(havanna);
    PlaceMonster(havanna);
    PlaceWatchFires(havanna);
    if (winter) {
        PlaceHunt();
        PlaceChristmasTree();
    }
}

}  // namespace content
