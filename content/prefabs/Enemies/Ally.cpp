// The allied ship template "Enemies/Ally" (see Enemies.h).
#include "content/prefabs/Enemies/AiShipParts.h"
#include "content/prefabs/Enemies/Enemies.h"
#include "engine/bt/ExternalBehavior.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "game/ai/ships/StoryAlly.h"
#include "game/ships/damage/Health.h"

namespace content {
namespace {

// Sends the ally into the fight in its first frame at sea, once the battle's screens are
// awake: it turns to attack, which shows the player the orders it takes. An ally that a hit
// or a script already moved is left as it is.
class SetOutToFight : public engine::Behaviour {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override {
        SetEnabled(false);
        auto* ship = GetComponent<StoryAlly>();
        if (ship && ship->state == StoryEnemyState::None) ship->BecomeHostile();
    }
};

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
    root.AddComponent<SetOutToFight>();
}

const engine::RegisterTemplate kAlly(Enemies::kAlly, AllyTemplate);

}  // namespace
}  // namespace content
