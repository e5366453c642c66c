/*
 * Runs a scripted ally ship that is waiting with its tree disabled, moving between destinations,
 * or hostile with the attack tree. Script messages switch between these states, and a hit makes
 * the ship hostile. Enemy events maintain a list from which one current target is kept, and each
 * change of it is passed to both the global tree variable and the weapon groups. Health set-up
 * depends on the current settlement quest, since a convoy carries its damage along as a saved
 * fraction.
 */
#include "game/ai/ships/StoryAlly.h"

#include <algorithm>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/GlobalVariables.h"
#include "engine/bt/Shared.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "game/ai/ships/AllyFireable.h"
#include "game/foundation/events/EventManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuests.h"
#include "game/ships/damage/Health.h"

namespace {

// The name under which the repeating fire is started and stopped; both must use the same one, or
// leaving the cone would not end the firing.
constexpr const char* kAllyRepeatingFire = "RepeatingFireCommand";

// The settlement quest that decides how the ship's health is set up.
enum class SettlementKind { None, Convoy, Other };

SettlementKind CurrentSettlementKind() {
    const std::shared_ptr<QuestData> quest = QuestManager::GetCurrentSettlementQuestData();
    if (!quest) return SettlementKind::None;
    if (std::dynamic_pointer_cast<SettlementConvoyQuestData>(quest)) return SettlementKind::Convoy;
    return SettlementKind::Other;
}

}  // namespace

// ---- lifecycle ----

void StoryAlly::Awake() {
    // Scene content binds the script to the ship by operation name.
    engine::Messages::Register<StoryAlly>("Wait", &StoryAlly::Wait);
    engine::Messages::Register<StoryAlly>("MoveToPoint", &StoryAlly::MoveToPoint);
    engine::Messages::Register<StoryAlly>("BecomeHostile", &StoryAlly::BecomeHostile);
    Enemy::Awake();
    currentTarget = nullptr;
    // Installs a fresh, empty variable, so the tree does not begin with a target left by an
    // earlier ship. It precedes the subscriptions below, whose handlers write to it.
    engine::bt::GlobalVariables::Instance().SetVariable(
        "AllyTarget", std::make_shared<engine::bt::SharedValue<engine::Ref<engine::GameObject>>>());
    for (const auto& group : allyFireables) {
        if (group) group->SetTarget(true);
    }
    EventManager::OnRegisterEnemy.Add(this, &StoryAlly::EventManager_OnRegisterEnemy);
    EventManager::OnEnemyKilled.Add(this, &StoryAlly::EventManager_OnEnemyKilled);
    // An enemy that is merely removed is dropped from the target list just like a killed one, so
    // one handler serves both events.
    EventManager::OnEnemyRemoved.Add(this, &StoryAlly::EventManager_OnEnemyKilled);
    EventManager::OnSaveAllyHealth.Add(this, &StoryAlly::EventManager_OnSaveAllyHealth);
    if (engine::bt::BehaviorTree* tree = behaviorTree()) {
        tree->SetVariableValue(
            "WayPoint", std::make_shared<engine::bt::GameObjectList>(DestinationsHolder.begin(),
                                                                     DestinationsHolder.end()));
    }
}

void StoryAlly::Start() {
    // Goes straight to Ship's version, so a Start defined in a class between Ship and this one
    // does not run.
    Ship::Start();
    const auto id = engine::serial::EnumName(ShipType);
    SpawnShip(id ? std::string(*id) : std::to_string(static_cast<int>(ShipType)));
    if (WaitOnStart) Wait();
    EventManager::RegisterAlly(transform());
}

void StoryAlly::Update() {
    Enemy::Update();
}

void StoryAlly::OnDestroy() {
    Enemy::OnDestroy();
    // Attached in Awake and detached only here, so the ship keeps tracking enemies while it is
    // inactive.
    EventManager::OnRegisterEnemy.Remove(this, &StoryAlly::EventManager_OnRegisterEnemy);
    EventManager::OnEnemyKilled.Remove(this, &StoryAlly::EventManager_OnEnemyKilled);
    EventManager::OnEnemyRemoved.Remove(this, &StoryAlly::EventManager_OnEnemyKilled);
    EventManager::OnSaveAllyHealth.Remove(this, &StoryAlly::EventManager_OnSaveAllyHealth);
}

// ---- script ----

void StoryAlly::Wait() {
    if (state == StoryEnemyState::Waiting) return;
    EventManager::HideAllyCommandScreen();
    // The tree keeps its content while disabled; MoveToPoint and BecomeHostile give it new content
    // and enable it again.
    if (engine::bt::BehaviorTree* tree = behaviorTree()) tree->SetEnabled(false);
    state = StoryEnemyState::Waiting;
}

void StoryAlly::MoveToPoint() {
    // The tree and cones change only on entering the state, but the destination advances on every
    // call: two calls in a row set the tree once and move `curDestination` on by two.
    if (state != StoryEnemyState::Moving) {
        if (engine::bt::BehaviorTree* tree = behaviorTree()) {
            tree->SetExternalBehavior(MoveToPointBehaviour);
            tree->SetEnabled(true);
        }
        if (FiringCones) FiringCones->SetActive(false);
    }
    EventManager::ShowAllyCommandScreen();
    state = StoryEnemyState::Moving;
    ++curDestination;
}

void StoryAlly::BecomeHostile() {
    // Every hit leads here through OnTakenDamage, so without this return each one would set the
    // attack tree again.
    if (state == StoryEnemyState::Hostile) return;
    if (engine::bt::BehaviorTree* tree = behaviorTree()) {
        tree->SetExternalBehavior(AttackBehaviour);
        tree->SetEnabled(true);
    }
    if (FiringCones) FiringCones->SetActive(true);
    state = StoryEnemyState::Hostile;
    EventManager::ShowAllyCommandScreen();
}

// ---- health ----

void StoryAlly::InitHealth(float amount, float crew) {
    if (CurrentSettlementKind() != SettlementKind::Convoy) {
        // Outside a convoy quest (any other settlement quest included) the ship's health is
        // set up as any ship's, so that it takes hits and sinks.
        CharacterShip::InitHealth(amount, crew);
        return;
    }
    Health* h = health();
    if (!h) return;
    // The start health comes from the ship's stats: read them now, so that their own reset
    // does not later undo the carried fraction.
    TryEntityStats();
    // The given `amount` and `crew` play no part in a convoy. With a start health of 200 and a
    // carried fraction of 0.6 the ship begins at 120.
    h->ResetHealth(h->StartHealth * PlayerData::ConvoyHealthModifier);
    // This branch bypasses CharacterShip::InitHealth, so it attaches the hit handler itself.
    h->OnHit.Add(this, &StoryAlly::OnTakenDamage);
}

void StoryAlly::OnTakenDamage(DamageInfo damageInfo) {
    Enemy::OnTakenDamage(damageInfo);
    // Comes before the death check, so a fatal first hit also turns the ship hostile before its
    // death is reported.
    BecomeHostile();
    Health* h = health();
    if (h && !h->IsAlive()) {
        OnKilled.Invoke();
        EventManager::AllyKilled(transform());
    }
}

void StoryAlly::EventManager_OnSaveAllyHealth() {
    Health* h = health();
    if (!h) return;
    // The fraction below divides by the start health, which therefore has to be positive.
    if (h->StartHealth <= 0.0f) {
        engine::Log::Warning("Story ally " + gameObject()->name() +
                             " has no start health; its health is not saved");
        return;
    }
    // Stores a fraction, not points: 120 left of 200 gives 0.6, which InitHealth multiplies by the
    // start health again.
    PlayerData::ConvoyHealthModifier = h->CurrentHealth() / h->StartHealth;
    SecurePlayerPrefs::SetFloat("SettlementConvoyHealth", PlayerData::ConvoyHealthModifier);
}

// ---- hull and weapons ----

Fireable* StoryAlly::AddFireableComponent() {
    auto* group = gameObject()->AddComponent<AllyFireable>();
    // Remembers the group as it is created, since the target updates and cone handlers reach the
    // weapons through this list.
    allyFireables.emplace_back(group);
    return group;
}

void StoryAlly::SetShipLayer(engine::GameObject* instance) {
    SetHullLayer(instance, "Ally", engine::LayerMask::NameToLayer("Guns"), true);
}

// ---- targets ----

void StoryAlly::EventManager_OnRegisterEnemy(engine::Transform* enemy) {
    if (!enemy) return;
    // A repeated registration must not list an enemy twice, or it would be drawn more often as the
    // next target.
    const bool listed = std::any_of(enemyTransforms.begin(), enemyTransforms.end(),
                                    [enemy](const auto& e) { return e.Raw() == enemy; });
    if (!listed) enemyTransforms.emplace_back(enemy);
    // The first enemy becomes the target; later ones only join the list while that target remains.
    if (!currentTarget) {
        currentTarget = enemy;
        CurrentTargetChanged();
    }
}

void StoryAlly::EventManager_OnEnemyKilled(engine::Transform* enemy) {
    // Erased before the draw below, so the enemy that is gone cannot be picked again.
    std::erase_if(enemyTransforms, [enemy](const auto& e) { return e.Raw() == enemy; });
    if (enemyTransforms.empty()) {
        StopCoroutine(kAllyRepeatingFire);
        return;
    }
    // Losing any other enemy leaves the aim alone. With A, B and C listed and A the target, B's
    // death changes nothing, while A's death picks B or C at random.
    if (currentTarget.Raw() == enemy) {
        const int pick = engine::Random::Range(0, static_cast<int>(enemyTransforms.size()));
        currentTarget = enemyTransforms[static_cast<std::size_t>(pick)];
        CurrentTargetChanged();
    }
}

// Has to follow every change of `currentTarget`, because the tree and the weapon groups hold their
// own copy of the target.
void StoryAlly::CurrentTargetChanged() {
    engine::GameObject* target = currentTarget ? currentTarget->gameObject() : nullptr;
    engine::bt::GlobalVariables::Instance().SetVariableValue(
        "AllyTarget", engine::Ref<engine::GameObject>(target));
    for (auto it = allyFireables.rbegin(); it != allyFireables.rend(); ++it) {
        if (*it) (*it)->SetTarget(currentTarget.Get());
    }
}

// ---- cone firing ----

void StoryAlly::OnPlayerEnteredCone(int dir) {
    for (const auto& group : allyFireables) {
        if (group) group->SetTarget(true);
    }
    Health* h = health();
    // Only a living ship that cannot be boarded and has a listed enemy opens fire; the groups have
    // been switched over by then in any case.
    if (canBeBoarded || !h || !h->IsAlive() || enemyTransforms.empty()) return;
    // `dir` is cast without conversion, so callers must pass the number of a SlotType. This first
    // volley is immediate and the coroutine handles the repeats.
    FireCommand(static_cast<::SlotType>(dir));
    StartCoroutine(kAllyRepeatingFire, RepeatingFireCommand());
}

void StoryAlly::OnPlayerExitedCone() {
    StopCoroutine(kAllyRepeatingFire);
    // Undoes the switch made on entering the cone by giving the groups the current target back,
    // which may be null.
    for (const auto& group : allyFireables) {
        if (group) group->SetTarget(currentTarget.Get());
    }
}

void StoryAlly::RemapReferences(const engine::CloneMap& map) {
    Enemy::RemapReferences(map);
    FiringCones = map.Remap(FiringCones);
    for (auto& point : DestinationsHolder) point = map.Remap(point);
    currentTarget = map.Remap(currentTarget);
    for (auto& e : enemyTransforms) e = map.Remap(e);
    for (auto& group : allyFireables) group = map.Remap(group);
}
