/*
 * Carries an AI warship from spawn to removal. Start spawns the hull named after ShipType, gives
 * the behaviour tree its target and then announces the ship, while SetHullLayer keeps the hull
 * whose sails Update works. The cone handlers aim the groups that AddFireableComponent collected
 * and run one named firing loop, which leaving a cone or a fatal hit stops. Several handlers are
 * reached by message name, so Awake has to register them before a message can arrive.
 */
#include "game/ai/ships/Enemy.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/bt/VariableValue.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Messages.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serial/Fields.h"
#include "game/ai/ships/EnemyFireable.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/EnemyShipData.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/api/FactionFlagName.h"
#include "game/quests/api/INations.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/IsShipVisible.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/core/ShipObject.h"
#include "game/ships/damage/Health.h"
#include "game/ships/weapons/Fireable.h"

namespace {

// The loop is started and stopped by this name, so every StartCoroutine and StopCoroutine call for
// it must use the same constant.
constexpr const char* kRepeatingFire = "RepeatingFireCommand";

ShipInfo* InfoOf(engine::GameObject* hull) {
    return hull ? hull->GetComponent<ShipInfo>() : nullptr;
}

}  // namespace

// ---- lifecycle ----

void Enemy::Awake() {
    engine::Messages::Register<Enemy, int>("OnPlayerEnteredCone", &Enemy::OnPlayerEnteredCone);
    engine::Messages::Register<Enemy>("OnPlayerExitedCone", &Enemy::OnPlayerExitedCone);
    engine::Messages::Register<Enemy, bool>("BoardingTriggered", &Enemy::BoardingTriggered);
    engine::Messages::Register<Enemy, bool>("SetAIActive", &Enemy::SetAIActive);
    EnemyShip::Awake();
}

void Enemy::Start() {
    EnemyShip::Start();
    if (Navigator) Navigator->SetSpeed(Speed);
    // A value that has no enumerator name is spawned under its number written as text.
    const auto id = engine::serial::EnumName(ShipType);
    SpawnShip(id ? std::string(*id) : std::to_string(static_cast<int>(ShipType)));
    if (engine::bt::BehaviorTree* tree = behaviorTree()) {
        // The tree receives the player object found at this moment; nothing in this class sets the
        // variable again later.
        tree->SetVariableValue("Target", engine::bt::VariableValue(engine::Ref<engine::GameObject>(
                                             engine::GameObject::FindWithTag("Player"))));
    }
    // Announced last, so whatever reacts to it meets a ship whose spawn call and tree target are
    // already done.
    if (registerOnStart()) EventManager::RegisterEnemy(transform());
}

void Enemy::Update() {
    EnemyShip::Update();
    ::ShipInfo* info = InfoOf(hull_.Get());
    if (!info) return;
    bool first = true;
    for (const auto& anim : info->SailAnim) {
        if (!anim) continue;
        // The first sail reacts above speed 2 and the others above 10, so at speed 5 only the
        // first gets true. The absolute value makes sailing backwards count as well. Empty entries
        // do not use up the lower threshold, which goes to the first animator that exists.
        anim->SetBool("LowerSails", std::fabs(Speed) > (first ? 2.0f : 10.0f));
        first = false;
    }
}

void Enemy::OnDestroy() {
    if (Navigator && Navigator->isOnNavMesh()) Navigator->Stop();
    EventManager::EnemyRemoved(transform());
}

engine::bt::BehaviorTree* Enemy::behaviorTree() {
    // A search that finds nothing is remembered too: a tree added to the ship afterwards is not
    // picked up unless bt is assigned directly.
    if (!btLooked_ && !bt) {
        bt = GetComponentInChildren<engine::bt::BehaviorTree>(true);
        btLooked_ = true;
    }
    return bt.Get();
}

// ---- hull ----

std::shared_ptr<StatsModifierData> Enemy::SetEntityStats() {
    if (!Data) return nullptr;
    // _level is public and starts at 0, so it can bypass the clamp in SetLevel; here 0 is read as
    // level 1.
    const int level = Level() < 1 ? 1 : Level();
    return StatsForLevel(level, *Data);
}

void Enemy::InitializeShip(ShipObject* obj) {
    // Data of another kind, or no object at all, leaves the pointer null, so readers of shipData
    // and playerData must check it.
    shipData = obj ? std::dynamic_pointer_cast<EnemyShipData>(obj->EnemyData) : nullptr;
    playerData = obj ? std::dynamic_pointer_cast<PlayerShipData>(obj->ShipData) : nullptr;
    InitHealth(1.0f, 1.0f);
    CharacterShip::InitializeShip(obj);
    // Works on the hull kept by SetHullLayer, so without an earlier call to that the sails are
    // left alone.
    if (::ShipInfo* info = InfoOf(hull_.Get())) info->SetSails(Faction);
}

// The slot makes no difference; only the deck decides between the two catalogue guns. Without a
// database or a matching entry the caller gets an empty template.
engine::Template Enemy::GetGunForSlot(::SlotType /*slot*/, bool isBelowDeck) {
    Database* db = Database::Instance();
    Database::Gun* gun = db ? db->GetGun(isBelowDeck ? "HullCannon" : "DeckCannon") : nullptr;
    return gun ? gun->Prefab : engine::Template();
}

::ProjectileType Enemy::GetProjectileForSlot(::SlotType /*slot*/) {
    return ::ProjectileType::Cannonball;
}

// Children already on "Guns" are exempt, so the guns keep their own layer when the rest of the
// hull moves to "Enemy".
void Enemy::SetShipLayer(engine::GameObject* instance) {
    SetHullLayer(instance, "Enemy", engine::LayerMask::NameToLayer("Guns"), true);
}

void Enemy::SetHullLayer(engine::GameObject* instance, const char* layer, int ignoredLayer,
                         bool marker) {
    // Assigned before the null check, so passing null also forgets the previous hull.
    hull_ = instance;
    if (!instance) return;
    Quorvale::Utility::UtilityFunctions::SetLayerRecursively(
        instance, engine::LayerMask::NameToLayer(layer), ignoredLayer);
    ::ShipInfo* info = InfoOf(instance);
    if (marker && info && info->ShipRenderer) {
        engine::GameObject* renderer = info->ShipRenderer->gameObject();
        // The check keeps a repeated call on the same hull from adding a second marker.
        if (!renderer->GetComponent<IsShipVisible>()) renderer->AddComponent<IsShipVisible>();
    }
}

Fireable* Enemy::AddFireableComponent() {
    // Besides being returned as a Fireable, the group is kept under its own type so the cone
    // handlers can call SetTarget without a cast.
    auto* group = gameObject()->AddComponent<EnemyFireable>();
    enemyFireables.emplace_back(group);
    return group;
}

std::string Enemy::GetFlagID() {
    // The cast goes by number, so Faction and FactionFlagName must keep matching values;
    // reordering one of them changes the flag a ship gets.
    const auto name = engine::serial::EnumName(static_cast<FactionFlagName>(Faction));
    return name ? std::string(*name) : std::to_string(static_cast<int>(Faction));
}

// ---- AI switch, pause, boarding ----

void Enemy::SetAIActive(bool value) {
    if (engine::bt::BehaviorTree* tree = behaviorTree()) tree->SetEnabled(value);
    if (engine::Rigidbody* body = rigidbody()) {
        // Only the vertical speed survives, so a velocity of (5, -2, 3) becomes (0, -2, 0). This
        // runs when switching on as well, so the ship gets under way from rest.
        const engine::Vector3 v = body->velocity();
        body->SetVelocity(engine::Vector3(0.0f, v.y, 0.0f));
    }
    // The flag changes even when there is no agent on the mesh; only Resume and Stop depend on
    // one.
    navigationActive = value;
    if (Navigator && Navigator->isOnNavMesh()) {
        if (value) {
            Navigator->Resume();
        } else {
            Navigator->Stop();
        }
    }
    if (!value) {
        currentSpeed = 0.0f;
        throttleInput = 0.0f;
    }
}

void Enemy::SetNavAgentPriority(int prio) {
    if (Navigator) Navigator->SetAvoidancePriority(prio);
}

void Enemy::OnPaused(bool state) {
    EnemyShip::OnPaused(state);
    if (engine::bt::BehaviorTree* tree = behaviorTree()) tree->SetEnabled(!state);
}

void Enemy::BoardingTriggered(bool state) {
    // Raised before beingBoarded changes, so code that runs inside this call still reads the old
    // value.
    EventManager::BoardingTriggered(state, health());
    beingBoarded = state;
}

float Enemy::GetDifficultyModifier() {
    return EventManager::RequestDifficulty();
}

// ---- cone firing ----

void Enemy::OnPlayerEnteredCone(int dir) {
    if (enemyFireables.empty()) return;
    // Every group is aimed before the first shot below, so that shot already has the player as its
    // target.
    for (const auto& group : enemyFireables) {
        if (group) group->SetTarget(false);
    }
    Health* h = health();
    if (!canBeBoarded && h && h->IsAlive()) {
        // For example, dir 3 fires the left side at once, and the loop makes its first offer 0.5 s
        // later.
        FireCommand(static_cast<::SlotType>(dir));
        StartCoroutine(kRepeatingFire, RepeatingFireCommand());
    }
}

engine::Routine Enemy::RepeatingFireCommand() {
    // Has no exit of its own and never looks at the ship's health, so whoever ends the firing must
    // stop it by name. It waits first because the cone handler has just fired.
    while (true) {
        co_await engine::WaitForSeconds(0.5f);
        FireCommand(lastDir);
    }
}

void Enemy::OnPlayerExitedCone() {
    StopCoroutine(kRepeatingFire);
    for (const auto& group : enemyFireables) {
        if (group) group->SetTarget(true);
    }
}

// ---- damage and death ----

void Enemy::OnTakenDamage(DamageInfo damageInfo) {
    EnemyShip::OnTakenDamage(damageInfo);
    Health* h = health();
    // Checked after the base step, on every hit. The loop has to be stopped here since it would go
    // on offering shots for a dead ship.
    if (h && !h->IsAlive()) {
        StopCoroutine(kRepeatingFire);
        for (const auto& group : fireables) {
            if (group) group->SetEnabled(false);
        }
    }
}

void Enemy::OnDeath() {
    EnemyShip::OnDeath();
    if (SelectedCircle) SelectedCircle->SetActive(false);
    if (AffectsAffinity) providers::Provider<INations>::Get().FactionShipKilled(Faction);
}

// Handles into the ship's own objects are redirected to their copies here; a new handle of that
// kind needs a line too, or a copied ship could go on using the original's object.
void Enemy::RemapReferences(const engine::CloneMap& map) {
    EnemyShip::RemapReferences(map);
    bt = map.Remap(bt);
    SelectedCircle = map.Remap(SelectedCircle);
    hull_ = map.Remap(hull_);
    for (auto& group : enemyFireables) group = map.Remap(group);
}
