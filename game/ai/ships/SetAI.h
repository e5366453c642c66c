#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/bt/Shared.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RecordFields.h"
#include "engine/core/Ref.h"
#include "game/foundation/content/ShipType.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine
namespace engine::bt {
class BehaviorTree;
class ExternalBehavior;
}  // namespace engine::bt
class Enemy;

// Turns an AI ship placed in a battle scene into a working enemy or ally from one setting, its
// role. When created it adds the ship and health components (an Enemy and an EnemyHealth for
// the four enemy roles, an AllyShip and an AllyHealth for the convoy ally), names the object
// after role and hull, runs the role's tree from `behaviortrees` (or the testing tree), fills
// the role's tree variables, tags the ship ("Enemy" or "Ally") and numbers the avoidance
// priorities of the "UnassignedShip" objects. While active it keeps the tree's
// "moveDistance" and "stopDistance" in step with the sizes of this ship and the player's
// ship as they announce them.
//
// The added ship aims at the player's side ("Player", "Ally") or, for the ally, at the
// enemies' ("Enemy"), always also at "Ground" and "Default".
class SetAI : public engine::Behaviour {
public:
    enum class AItype : int {
        ally_convoy = 0,
        enemy_ambush = 1,
        enemy_Patrol = 2,
        enemy_protector = 3,
        enemy_Wanderer = 4,
    };

    struct SetSpeedValues {
        bool setSpeed = false;
        float movementSpeed = 30.0f;
        float rotationSpeed = 120.0f;
    };
    struct SetConvoy {
        bool followPlayer = true;
        engine::Ref<engine::GameObject> wayPoint;
        bool useTagsForAttack = false;
        std::string costumTag;
        engine::Ref<engine::GameObject> costumAttackTarget;
        engine::bt::SharedGameObject target;  // not read
    };
    struct SetPatrol {
        std::vector<engine::Ref<engine::GameObject>> wayPoints;
        engine::bt::SharedGameObjectList convertedWayPoints;
    };
    struct SetProtector {
        engine::Ref<engine::GameObject> leader;
        std::vector<engine::Ref<engine::GameObject>> otherAgents;
        engine::bt::SharedGameObjectList convertedAgents;
    };

    AItype AI = AItype::ally_convoy;
    ::ShipType ship = static_cast<::ShipType>(0);
    std::shared_ptr<engine::bt::ExternalBehavior> TestingBehavoirTree;
    bool setAiVariables = true;
    std::vector<std::shared_ptr<engine::bt::ExternalBehavior>> behaviortrees;  // by role value
    SetSpeedValues speedValues;
    SetConvoy convoyVariables;
    SetPatrol patrolVariables;
    SetProtector protectorVariables;
    engine::Ref<engine::bt::BehaviorTree> bt;
    engine::Ref<engine::NavMeshAgent> navAgent;
    engine::Ref<Enemy> newEnemy;
    engine::Ref<Enemy> newAlly;
    float playerShipSize = 0.0f;  // the other ship's size for the keep-distance values
    float aiShipSize = 0.0f;
    float ForceSetHealth = -1.0f;  // positive: the added health is reset after set-up

    void EventManager_OnRegisterShipSize(engine::Transform* tr, float size);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AssignBehaviour();
    void AddComponents();
    void SetSpecificVariables();
    void SetTag();
    bool IsEnemyRole() const;
    Enemy* AddedShip() const;
};

SALTREIGN_ENUM(SetAI::AItype, "SetAI.AItype", {SetAI::AItype::ally_convoy, "ally_convoy"},
               {SetAI::AItype::enemy_ambush, "enemy_ambush"},
               {SetAI::AItype::enemy_Patrol, "enemy_Patrol"},
               {SetAI::AItype::enemy_protector, "enemy_protector"},
               {SetAI::AItype::enemy_Wanderer, "enemy_Wanderer"})
