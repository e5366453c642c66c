// The armed coast structures' templates (see Structures.h).
#include "content/prefabs/Structures/Structures.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapeMeshes.h"
#include "game/ai/land/FortBehaviour.h"
#include "game/ai/land/GroundDeath.h"
#include "game/ai/land/GroundEnemy.h"
#include "game/ai/land/GroundEnemySettlement.h"
#include "game/ai/ships/ConeTrigger.h"
#include "game/ai/ships/EnemyHealth.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/content/EnemyShipData.h"
#include "game/ships/api/SlotType.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipObject.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;

// A shape one unit across and tall from its foot, scaled to `size`, drawn with the default
// material, its base at the object's origin.
void Block(GameObject& parent, const char* name, Vector3 size, std::shared_ptr<engine::Mesh> mesh) {
    // The mesh hangs on a child of its own and only that child is scaled. The parent keeps its
    // scale, so the colliders put on it can be given in plain units.
    GameObject* go = GameObject::Create(name, parent.transform());
    go->transform()->SetLocalScale(size);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>();
}

// A fort's walls seen from above: a square with a bastion on each corner.
std::shared_ptr<engine::Mesh> FortShape() {
    // The points run once round the outline, and a new one has to go in at its place along it.
    // Bastion tips lie at 0.5 and the walls between them at 0.42: with the keep's width of 14 the
    // tips are 7 units from the centre and the long walls 5.88.
    return engine::ShapeMeshes::Prism({{-0.5f, -0.5f},
                                       {-0.3f, -0.42f},
                                       {0.3f, -0.42f},
                                       {0.5f, -0.5f},
                                       {0.42f, -0.3f},
                                       {0.42f, 0.3f},
                                       {0.5f, 0.5f},
                                       {0.3f, 0.42f},
                                       {-0.3f, 0.42f},
                                       {-0.5f, 0.5f},
                                       {-0.42f, 0.3f},
                                       {-0.42f, -0.3f}},
                                      1.0f);
}

// The keep of a fort: a collider tall enough for the shots aimed above its origin.
ShipObject* Keep(GameObject& root, const char* data) {
    // The content types are registered before the load below asks for an EnemyShipData by its
    // path.
    RegisterContentTypes();
    BattleLayers::Ensure();
    Block(root, "Keep", {14.0f, 6.0f, 16.0f}, FortShape());
    auto* box = root.AddComponent<engine::BoxCollider>();
    // With a height of 8 and its centre at 4 the box stands on the ground and reaches from 0 to 8,
    // two units above the drawn walls, which end at 6.
    box->SetSize({14.0f, 8.0f, 16.0f});
    box->SetCenter({0.0f, 4.0f, 0.0f});
    auto* holder = root.AddComponent<ShipObject>();
    // Both fields of the holder point at the same loaded data, so code reading either one sees the
    // same fort.
    holder->ShipData = engine::Resources::Load<EnemyShipData>(data);
    holder->EnemyData = holder->ShipData;
    return holder;
}

// A trigger box reaching `kConeLength` out of one wall, bound to the structure's cone
// operations.
void AddCone(engine::Transform* holder, const char* name, ::SlotType slot, float side,
             GroundEnemy* structure) {
    // The cone copies its layer from the holder, so the holder's layer must be set before this is
    // called.
    GameObject* cone = GameObject::Create(name, holder);
    cone->SetLayer(holder->gameObject()->layer());
    auto* box = cone->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({Structures::kConeLength, 8.0f, Structures::kConeDepth});
    // The 7 is half the keep's width and has to follow it. On the right the centre is 7 + 60 = 67,
    // so the box runs from 7, at the wall, to 127; a side of -1 mirrors this to -127 up to -7.
    box->SetCenter({side * (7.0f + 0.5f * Structures::kConeLength), 4.0f, 0.0f});
    auto* trigger = cone->AddComponent<ConeTrigger>();
    // The operations are bound by name, so renaming them in the structure means changing these
    // strings too. Entering passes the slot as a number, which tells the structure which side the
    // player is on; leaving passes nothing.
    trigger->OnPlayerEnter.AddPersistentListener(
        {structure, "OnPlayerEnteredCone", static_cast<int>(slot)});
    trigger->OnPlayerExit.AddPersistentListener({structure, "OnPlayerExitedCone", {}});
}

void FortTemplate(GameObject& root) {
    root.SetTag("Enemy");
    root.SetLayer(engine::LayerMask::NameToLayer("Enemy"));
    ShipObject* holder = Keep(root, "structures/Fort");
    root.AddComponent<EnemyHealth>();
    root.AddComponent<GroundDeath>();
    auto* fort = root.AddComponent<GroundEnemy>();
    // The structure is handed the holder that Keep filled, which is why the keep is built first.
    fort->shipData = holder;
    // The mask names the player's side and the default layer; the fort's own layer, "Enemy", is
    // not in it.
    fort->FireLayer = engine::LayerMask::GetMask({"Player", "Ally", "Default"});
    // This object only groups the two cones. It gets the root's layer before AddCone runs, since
    // the cones copy theirs from it.
    GameObject* cones = GameObject::Create("Cones", root.transform());
    cones->SetLayer(root.layer());
    AddCone(cones->transform(), "Right", ::SlotType::Right, 1.0f, fort);
    AddCone(cones->transform(), "Left", ::SlotType::Left, -1.0f, fort);
}

void AlliedFortTemplate(GameObject& root) {
    root.SetTag("Ally");
    root.SetLayer(engine::LayerMask::NameToLayer("Ally"));
    // Added ahead of the keep, the health and the structure, and it has to stay first among them.
    root.AddComponent<FortBehaviour>();
    ShipObject* holder = Keep(root, "structures/Fort");
    root.AddComponent<EnemyHealth>();
    auto* fort = root.AddComponent<GroundEnemy>();
    fort->shipData = holder;
    fort->registerOnStart = false;
    // The mirror of the hostile fort's mask: "Enemy" takes the place of "Player" and "Ally", so
    // the fort's own side is left out here as well.
    fort->FireLayer = engine::LayerMask::GetMask({"Enemy", "Default"});
}

// The tower is smaller than a fort's keep, so this template does not go through Keep and makes the
// same two preparing calls itself, before it looks up a layer or loads data.
void SettlementDefenceTemplate(GameObject& root) {
    RegisterContentTypes();
    BattleLayers::Ensure();
    root.SetTag("Enemy");
    root.SetLayer(engine::LayerMask::NameToLayer("Enemy"));
    Block(root, "Tower", {10.0f, 4.0f, 10.0f}, engine::ShapeMeshes::Tower(0.5f, 1.0f));
    auto* box = root.AddComponent<engine::BoxCollider>();
    // Here the collider matches the drawn tower, from 0 to 4 in height, without the extra room a
    // fort's box has.
    box->SetSize({10.0f, 4.0f, 10.0f});
    box->SetCenter({0.0f, 2.0f, 0.0f});
    auto* holder = root.AddComponent<ShipObject>();
    // Only the enemy data is filled in here, while a fort's holder gets both fields.
    holder->EnemyData = engine::Resources::Load<EnemyShipData>("structures/SettlementDefence");
    root.AddComponent<EnemyHealth>();
    root.AddComponent<GroundDeath>();
    auto* defence = root.AddComponent<GroundEnemySettlement>();
    defence->shipData = holder;
    defence->FireLayer = engine::LayerMask::GetMask({"Player", "Ally", "Default"});

    // The range is a child object because it needs another layer than the tower, whose own box
    // stays solid on "Enemy".
    GameObject* range = GameObject::Create("Range", root.transform());
    // Out of the turrets' line-of-sight rays, which start inside it.
    range->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    auto* sphere = range->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(Structures::kDefenceRange);
    // It listens for the player's ship only: the shots in flight and the enemy side's ships
    // and cones inside it are left out.
    sphere->SetExcludeLayers(engine::LayerMask::GetMask({"PlayerFire", "EnemyFire", "Enemy"}));
    auto* trigger = range->AddComponent<ConeTrigger>();
    // There is a single range all round, so unlike a fort's cones neither call carries a slot.
    trigger->OnPlayerEnter.AddPersistentListener({defence, "OnPlayerEnterRange", {}});
    trigger->OnPlayerExit.AddPersistentListener({defence, "OnPlayerExitRange", {}});
}

// A ruin is only something to look at: it gets no collider, tag, layer or health. Its uneven
// outline is scaled to the same 14 by 16 ground as a fort, but only 1.5 high.
void RuinTemplate(GameObject& root) {
    Block(root, "Rubble", {14.0f, 1.5f, 16.0f},
          engine::ShapeMeshes::Prism({{-0.5f, -0.3f},
                                      {0.0f, -0.5f},
                                      {0.5f, -0.3f},
                                      {0.45f, 0.35f},
                                      {0.0f, 0.5f},
                                      {-0.4f, 0.3f}},
                                     1.0f));
}

// These objects register the builders under the names held in Structures.h, so code that asks for
// a structure can use the same constants and never spell a name out.
const engine::RegisterTemplate kFort(Structures::kFort, FortTemplate);
const engine::RegisterTemplate kAlliedFort(Structures::kAlliedFort, AlliedFortTemplate);
const engine::RegisterTemplate kSettlementDefence(Structures::kSettlementDefence,
                                                  SettlementDefenceTemplate);
const engine::RegisterTemplate kRuin(Structures::kRuin, RuinTemplate);

}  // namespace
}  // namespace content
