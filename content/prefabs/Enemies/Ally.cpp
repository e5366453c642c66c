// The allied ship template "Enemies/Ally" (see Enemies.h).
#include "content/prefabs/Enemies/AiShipParts.h"
#include "content/prefabs/Enemies/Enemies.h"
#include "engine/bt/ExternalBehavior.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "game/ai/ships/StoryAlly.h"
#include "game/ships/damage/Health.h"

namespace content {
namespace {

void AllyTemplate(engine::GameObject& root) {
    auto* ship = AiShipParts::Build<StoryAlly, Health>(root, "Ally", Enemies::kAllyAttackTree);
    ship->FireLayer = engine::LayerMask::GetMask({"Enemy", "Ground", "Default"});
    ship->AttackBehaviour =
        engine::Resources::Load<engine::bt::ExternalBehavior>(Enemies::kAllyAttackTree);
    ship->MoveToPointBehaviour =
        engine::Resources::Load<engine::bt::ExternalBehavior>(Enemies::kAllyMoveTree);
    if (engine::Transform* cones = root.transform()->Find("Cones")) {
        ship->FiringCones = cones->gameObject();
    }
}

const engine::RegisterTemplate kAlly(Enemies::kAlly, AllyTemplate);

}  // namespace
}  // namespace content
