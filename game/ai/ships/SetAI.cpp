/*
 * Assembles a working AI ship on its object while it wakes. Awake finds the tree and the
 * navigation agent, hands out avoidance priorities and calls AssignBehaviour, which adds the
 * components, picks the tree, fills the tree's variables and sets the tag, in that order.
 * Separately, while the object is active, size announcements arrive through EventManager and are
 * combined into the tree's distance values once both sizes are known.
 */
#include "game/ai/ships/SetAI.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/GlobalVariables.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/ships/AllyHealth.h"
#include "game/ai/ships/AllyShip.h"
#include "game/ai/ships/Enemy.h"
#include "game/ai/ships/EnemyHealth.h"
#include "game/ai/tasks/Follow.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/IsShipVisibleListener.h"
#include "game/ships/core/ShipDeath.h"
#include "game/ships/damage/Health.h"

namespace {

constexpr int kUnassignedPriority = 50;  // the navigation default: nobody assigned one

// Falls back to the number when a value has no registered name, so an unnamed hull 7 on a patrol
// ship gives the object name "enemy_Patrol 7".
template <class E>
std::string NameOf(E value) {
    const auto name = engine::serial::EnumName(value);
    return name ? std::string(*name) : std::to_string(static_cast<int>(value));
}

// Returns the object that carries the tree, which may be a child of `root`, inactive ones
// included; null when there is no root or no tree.
engine::GameObject* FirstTreeObject(engine::GameObject* root) {
    auto* tree = root ? root->GetComponentInChildren<engine::bt::BehaviorTree>(true) : nullptr;
    return tree ? tree->gameObject() : nullptr;
}

}  // namespace

void SetAI::OnEnable() {
    // Sizes announced while this ship is inactive are not received, as the handler is attached
    // only between OnEnable and OnDisable.
    EventManager::OnRegisterShipSize.Add(this, &SetAI::EventManager_OnRegisterShipSize);
}

void SetAI::OnDisable() {
    EventManager::OnRegisterShipSize.Remove(this, &SetAI::EventManager_OnRegisterShipSize);
}

void SetAI::Awake() {
    // Without any trees the ship is left as it was placed: no components, name, tag or priority
    // are set.
    if (behaviortrees.empty()) {
        engine::Log::Error("No behavoir tree's found!");
        return;
    }
    bt = GetComponentInChildren<engine::bt::BehaviorTree>(true);
    navAgent = GetComponentInChildren<engine::NavMeshAgent>(true);
    // One pass numbers all tagged ships, so a tagged ship that wakes later normally finds its
    // priority already changed and skips this. It has to run before AssignBehaviour, which
    // replaces this ship's own tag and would take it out of the search.
    if (navAgent && navAgent->avoidancePriority() == kUnassignedPriority) {
        int index = 0;
        for (engine::GameObject* go :
             engine::GameObject::FindGameObjectsWithTag("UnassignedShip")) {
            if (auto* agent = go->GetComponentInChildren<engine::NavMeshAgent>(true)) {
                agent->SetAvoidancePriority(index);
            }
            // Counts objects without an agent too: if the second of three has none, the others get
            // 0 and 2.
            ++index;
        }
    }
    AssignBehaviour();
}

bool SetAI::IsEnemyRole() const {
    return AI == AItype::enemy_ambush || AI == AItype::enemy_Patrol ||
           AI == AItype::enemy_protector || AI == AItype::enemy_Wanderer;
}

// Both roles are handled through the Enemy type, which AllyShip shares. Null until AddComponents
// has run.
Enemy* SetAI::AddedShip() const {
    return AI == AItype::ally_convoy ? newAlly.Get() : newEnemy.Get();
}

void SetAI::AssignBehaviour() {
    gameObject()->SetName(NameOf(AI) + " " + NameOf(ship));
    // The role's number doubles as the index into `behaviortrees`, so the order of that list must
    // follow the enum values: enemy_Patrol takes entry 2.
    const int role = static_cast<int>(AI);
    const bool known = AI == AItype::ally_convoy || IsEnemyRole();
    if (known) {
        AddComponents();
        if (bt) {
            if (role < static_cast<int>(behaviortrees.size())) {
                bt->SetExternalBehavior(behaviortrees[static_cast<std::size_t>(role)]);
            } else {
                engine::Log::Error("No behaviour tree for the role " + NameOf(AI) + " on " +
                                   gameObject()->name());
            }
        }
    }
    // Comes after the role's tree so that it replaces it, and before the variables are written so
    // that they go to the tree finally chosen. It applies even to an unknown role, which gets
    // nothing further.
    if (TestingBehavoirTree && bt) bt->SetExternalBehavior(TestingBehavoirTree);
    if (!known) return;

    if (setAiVariables) {
        SetSpecificVariables();
    } else {
        // SetSpecificVariables ends by setting the tag itself, so the ship is tagged on either
        // path.
        SetTag();
    }
    Enemy* added = AddedShip();
    Health* h = added ? added->health() : nullptr;
    if (ForceSetHealth > 0.0f && h) h->ResetHealth();
    gameObject()->AddComponent<IsShipVisibleListener>();
    gameObject()->AddComponent<ShipDeath>();
}

void SetAI::AddComponents() {
    Enemy* added = nullptr;
    // The health goes first, so that the ship finds it when it is set up.
    if (AI == AItype::ally_convoy) {
        gameObject()->AddComponent<AllyHealth>();
        added = gameObject()->AddComponent<AllyShip>();
        newAlly = added;
        added->FireLayer = engine::LayerMask::GetMask({"Enemy", "Ground", "Default"});
    } else {
        gameObject()->AddComponent<EnemyHealth>();
        added = gameObject()->AddComponent<Enemy>();
        newEnemy = added;
        added->FireLayer = engine::LayerMask::GetMask({"Player", "Ally", "Ground", "Default"});
    }
    added->Navigator = navAgent;
    added->ShipType = ship;
    // Starting values; SetSpecificVariables may replace the speed and rotation speed afterwards,
    // while the acceleration stays.
    added->Speed = 5.0f;
    added->Acceleration = 0.3f;
    added->RotationSpeed = 0.3f;
}

void SetAI::SetSpecificVariables() {
    Enemy* added = AddedShip();
    // The ship and the tree get the same pair of numbers, so that steering and tree tasks agree.
    // With `setSpeed` on and the defaults untouched, that is 30 and 120 in place of 5 and 0.3.
    if (speedValues.setSpeed && added) {
        added->Speed = speedValues.movementSpeed;
        added->RotationSpeed = speedValues.rotationSpeed;
        if (bt) {
            bt->SetVariableValue("Speed", speedValues.movementSpeed);
            bt->SetVariableValue("RotationSpeed", speedValues.rotationSpeed);
        }
    }
    switch (AI) {
        case AItype::enemy_protector: {
            if (bt) bt->SetVariableValue("Leader", protectorVariables.leader);
            const engine::bt::GameObjectListPtr agents = protectorVariables.convertedAgents.Value();
            // A protector without listed companions becomes the sole agent of its own group.
            // Listed companions are entered by the object holding their tree, and one without a
            // tree adds a null entry, so positions still match `otherAgents`. The ship itself is
            // not added in that case.
            if (protectorVariables.otherAgents.empty()) {
                agents->emplace_back(FirstTreeObject(gameObject()));
            } else {
                for (const auto& other : protectorVariables.otherAgents) {
                    agents->emplace_back(FirstTreeObject(other.Get()));
                }
            }
            if (bt) bt->SetVariableValue("setAgents", agents);
            break;
        }
        case AItype::enemy_Patrol: {
            if (!patrolVariables.wayPoints.empty()) {
                const engine::bt::GameObjectListPtr points =
                    patrolVariables.convertedWayPoints.Value();
                // Appends in the order given and keeps whatever the list already holds.
                points->insert(points->end(), patrolVariables.wayPoints.begin(),
                               patrolVariables.wayPoints.end());
                if (bt) bt->SetVariableValue("WayPoints", points);
            } else {
                // No waypoints is a valid setting: the tree is told to patrol at random instead.
                if (bt) bt->SetVariableValue("RandomPatrol", true);
                engine::Log::Info("Patrol waypoints were empty on " + gameObject()->name() +
                                  ", random patrol started");
            }
            break;
        }
        case AItype::ally_convoy: {
            if (convoyVariables.followPlayer) {
                // Bound to the global itself: a replaced player's ship is followed too.
                Follow* follow = bt ? bt->FindTask<Follow>() : nullptr;
                auto player = engine::bt::GlobalVariables::Instance().GetVariable("Player");
                // If the tree has no Follow task or the global "Player" does not exist, the task's
                // target stays as the tree content set it.
                if (follow && player) {
                    follow->target = engine::bt::SharedGameObject::From(player);
                }
            } else {
                if (bt) bt->SetVariableValue("WayPoint", convoyVariables.wayPoint);
                engine::Log::Info("set target");
            }
            // The ally attacks either by tag or one fixed object; only the variables of the chosen
            // way are written.
            if (convoyVariables.useTagsForAttack) {
                if (bt) {
                    bt->SetVariableValue("useTags", true);
                    bt->SetVariableValue("TargetTag", convoyVariables.costumTag);
                }
            } else if (bt) {
                bt->SetVariableValue("Target", convoyVariables.costumAttackTarget);
            }
            break;
        }
        case AItype::enemy_ambush:
        case AItype::enemy_Wanderer:
            break;
    }
    SetTag();
}

void SetAI::SetTag() {
    gameObject()->SetTag(AI == AItype::ally_convoy ? "Ally" : "Enemy");
}

void SetAI::EventManager_OnRegisterShipSize(engine::Transform* tr, float size) {
    if (!tr) return;
    // The sender may be any transform in this ship's hierarchy, but the match needs this object to
    // be the root of it.
    if (tr->root() == transform()) {
        aiShipSize = size;
    } else {
        // The other ship is the player's: the first "Enemy"-tagged object may be this very
        // ship, whose size would then never be paired with another.
        engine::GameObject* player = engine::GameObject::FindWithTag("Player");
        if (!player || tr != player->transform()->root()) return;
        playerShipSize = size;
    }
    // Nothing is written until both sizes are positive, so the order in which the two ships
    // announce themselves does not matter. Later announcements recompute the distances.
    if (aiShipSize <= 0.0f || playerShipSize <= 0.0f || !bt) return;
    const float sum = aiShipSize + playerShipSize;
    // With sizes 10 and 20 the sum is 30: an enemy gets a moveDistance of 45, the ally 30, and
    // both a stopDistance of 42.
    bt->SetVariableValue("moveDistance", AI == AItype::ally_convoy ? sum : sum * 1.5f);
    bt->SetVariableValue("stopDistance", sum * 1.4f);
}

void SetAI::RemapReferences(const engine::CloneMap& map) {
    convoyVariables.wayPoint = map.Remap(convoyVariables.wayPoint);
    convoyVariables.costumAttackTarget = map.Remap(convoyVariables.costumAttackTarget);
    // Entries are replaced in place, so the route keeps its order and length in the clone.
    for (auto& p : patrolVariables.wayPoints) p = map.Remap(p);
    protectorVariables.leader = map.Remap(protectorVariables.leader);
    for (auto& a : protectorVariables.otherAgents) a = map.Remap(a);
    bt = map.Remap(bt);
    navAgent = map.Remap(navAgent);
    newEnemy = map.Remap(newEnemy);
    newAlly = map.Remap(newAlly);
}
