// The story enemy template "Enemies/StoryEnemy" (see Enemies.h).
#include "game/ai/ships/StoryEnemy.h"
#include "content/prefabs/Enemies/AiShipParts.h"
#include "content/prefabs/Enemies/Enemies.h"
#include "engine/bt/ExternalBehavior.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "game/ai/ships/EnemyHealth.h"

namespace content {
namespace {

// Assembles a story enemy from the shared ship parts, then fills in the ship component that the
// first step returns. The parts have to be built before the lookup of "Cones", which searches the
// root's children.
void StoryEnemyTemplate(engine::GameObject& root) {
    auto* ship = AiShipParts::Build<StoryEnemy, EnemyHealth>(root, "Enemy", "");
    ship->FireLayer = engine::LayerMask::GetMask({"Player", "Ally", "Ground", "Default"});
    // This builder only stores the two loaded trees on the ship.
    ship->AttackBehaviour =
        engine::Resources::Load<engine::bt::ExternalBehavior>(Enemies::kEnemyAttackTree);
    ship->MoveToPointBehaviour =
        engine::Resources::Load<engine::bt::ExternalBehavior>(Enemies::kEnemyMoveTree);
    // Without a "Cones" child the lookup gives null and FiringCones keeps its initial value.
    if (engine::Transform* cones = root.transform()->Find("Cones")) {
        ship->FiringCones = cones->gameObject();
    }
}

const engine::RegisterTemplate kStoryEnemy(Enemies::kStoryEnemy, StoryEnemyTemplate);

}  // namespace
}  // namespace content
