/*
 * Runs a boss battle whose waves stand in a circle around the boss. StartWave, also registered as
 * a message, places waveAmounts[wavenumber] members and hooks their deaths to OnEnemykilled, which
 * counts them and moves wavenumber on; calling StartWave after the last wave wins the mission.
 * Apart from the waves, the boss's health thresholds and death drive NextPhase, the player's death
 * leads to defeat, and Attack launches pooled attack patterns. NestWaveMission reuses all this and
 * adds animators that hide between waves and members that are told to spawn.
 */
#include "game/missions/kinds/BossWaveMission.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/serial/Fields.h"
#include "engine/tween/Tweens.h"
#include "game/ai/bosses/BossHealth.h"
#include "game/ai/bosses/ChasingTentacles.h"
#include "game/ai/bosses/IBossAttackObjects.h"
#include "game/ai/bosses/KrakenTentacleAttack.h"
#include "game/ai/ships/Enemy.h"
#include "game/ai/ships/StoryAlly.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace {

using Quorvale::Saltreign::Bosses::BossAttackPatternChasingTentacle;
using Quorvale::Saltreign::Bosses::IBossAttackObjects;
using Quorvale::Saltreign::Bosses::IBossAttackPattern;
using Quorvale::Saltreign::Bosses::KrakenTentacleEnemy;

// The yardstick for health values left negative: with a damage of 50 the boss starts at 5000 and a
// wave member at 500. The account must exist by the time this is called.
float PlayerDamage() {
    return Account::Instance()->GetPlayerStats(true, true)->Damage();
}

void OpenBossWaveMenu(const std::string& id, bool saveInHistory) {
    if (Quorvale::UI::MenuManager* menus = Quorvale::UI::MenuManager::Instance()) {
        menus->OpenMenu(id, true, saveInHistory);
    } else {
        engine::Log::Warning("BossWaveMission: no menu manager to open \"" + id + "\"");
    }
}

// Gives a spawned ship its encounter values; its stats are built once its hull is set up.
void ConfigureShip(Enemy& ship, const MissionMap::EnemyShipData& data) {
    ship.SetLevel(data.MainShipTypeLevel ? data.MainShipTypeLevel->level : 1);
    ship.Name = data.Name;
    ship.Faction = data.Faction;
    // The listener holds a Ref instead of the raw pointer, so it can tell whether the ship still
    // exists when it runs.
    engine::Ref<Enemy> ref(&ship);
    ship.OnShipInitialize.Add(&ship, [ref] {
        if (ref) ref->TryEntityStats();
    });
}

}  // namespace

// ---- lifecycle ----

void BossWaveMission::Awake() {
    BossBattleManager::Awake();
    // An object that is not the active instance stops here: it registers no messages and leaves
    // the boss and the current encounter untouched.
    if (!IsInstance()) return;
    engine::Messages::Register<BossWaveMission>("StartWave", &BossWaveMission::StartWave);
    engine::Messages::Register<BossWaveMission>("MissionComplete",
                                                &BossWaveMission::MissionComplete);
    currentEnemies.clear();
    wavenumber = 0;
    killedamount = 0;
    if (auto* health = boss.Get()) {
        // A negative StartHealth means that the value is to be worked out from the player's
        // damage. It has to be settled before the reset and the thresholds.
        if (health->StartHealth < 0.0f) health->StartHealth = PlayerDamage() * 100.0f;
        health->ResetHealth();
        health->SetThressholds(MaxPhases);
    }
    // This encounter serves twice: SpawnEnemy copies its name, level and faction to each enemy
    // ship, and it is published as the player's current enemy.
    enemyShipData = MissionMap::Encounters::ForLevel(Account::Instance()->Level(), false, false);
    enemyShipData->Faction = Factions::Christmas;
    enemyShipData->IgnoreDeath = true;
    PlayerData::CurrentEnemy = enemyShipData;
}

void BossWaveMission::Start() {
    if (auto* animator = bossAnimator.Get()) animator->SetBool("Active", true);
    if (useAlly) {
        auto allyData = MissionMap::Encounters::ForLevel(Account::Instance()->Level(), true, false);
        allyData->Faction = Factions::None;
        allyData->Name = "General/Greyhelm";
        allyData->LocalisedName = true;
        // A template set beforehand wins; the database entry is only the fallback.
        if (!allyTemplate) {
            Database* db = Database::Instance();
            if (Database::Enemy* entry = db ? db->GetEnemy("Ally") : nullptr)
                allyTemplate = entry->Prefab;
        }
        engine::GameObject* target = Target();
        const engine::Vector3 at = target ? target->transform()->position() : engine::Vector3();
        const engine::Quaternion turn =
            target ? target->transform()->rotation() : engine::Quaternion::Identity();
        // The ally starts from a point 10 units beside the target, and SpawnAlly scatters it
        // further.
        if (engine::Transform* ally =
                SpawnAlly(allyTemplate, at + engine::Vector3(10.0f, 0.0f, 0.0f), turn, *allyData)) {
            if (auto* health = ally->gameObject()->GetComponentInChildren<Health>(true))
                health->ActivateGodMode();
        }
    }
    Invoke("Attack", 10.0f);
}

void BossWaveMission::OnEnable() {
    if (!IsInstance()) return;
    EventManager::OnPlayerKilled.Add(this, &BossWaveMission::EventManager_OnPlayerKilled);
    if (auto* health = boss.Get()) {
        health->OnHealthThressholdReached.AddListener(this, &BossWaveMission::OnThresholdReached);
        // The boss's death takes the same route as a threshold, so it also advances the phase.
        health->OnBossDeath.AddListener(this, &BossWaveMission::OnThresholdReached);
    }
}

void BossWaveMission::OnDisable() {
    EventManager::OnPlayerKilled.Remove(this, &BossWaveMission::EventManager_OnPlayerKilled);
    if (auto* health = boss.Get()) {
        // Clears every listener of these two events, including those added elsewhere or set up
        // persistently, and not just the ones from OnEnable.
        health->OnHealthThressholdReached.RemoveAllListeners();
        health->OnHealthThressholdReached.ClearPersistentListeners();
        health->OnBossDeath.RemoveAllListeners();
        health->OnBossDeath.ClearPersistentListeners();
    }
}

// ---- spawning ----

engine::Transform* BossWaveMission::SpawnEnemy(const engine::Template& shipTemplate,
                                               const engine::Vector3& position) {
    engine::GameObject* go =
        engine::Object::Instantiate(shipTemplate, position, engine::Quaternion::Identity());
    if (!go) return nullptr;
    // Without encounter data the ship keeps the values of its template.
    if (auto* enemy = go->GetComponentInChildren<Enemy>(true); enemy && enemyShipData) {
        ConfigureShip(*enemy, *enemyShipData);
        if (enemyShipData->MainShipTypeLevel) {
            // A type name that matches no enum entry leaves the template's ship type in place.
            if (auto type =
                    engine::EnumFromName<::ShipType>(enemyShipData->MainShipTypeLevel->shipType))
                enemy->ShipType = *type;
        }
    }
    return go->transform();
}

engine::Transform* BossWaveMission::SpawnAlly(const engine::Template& shipTemplate,
                                              const engine::Vector3& position,
                                              const engine::Quaternion& rotation,
                                              const MissionMap::EnemyShipData& allyData) {
    // A random point in the unit circle, scaled to 100 units on the ground plane: (0.3, -0.5)
    // moves the ally by 30 in x and -50 in z.
    const engine::Vector2 spread = engine::Random::insideUnitCircle();
    engine::GameObject* go = engine::Object::Instantiate(
        shipTemplate, position + engine::Vector3(spread.x * 100.0f, 0.0f, spread.y * 100.0f),
        rotation);
    if (!go) return nullptr;
    if (auto* ally = go->GetComponentInChildren<StoryAlly>(true)) {
        ConfigureShip(*ally, allyData);
        ally->LocalisedName = allyData.LocalisedName;
        ally->ShipType = AllyShip;
    }
    return go->transform();
}

// ---- waves ----

void BossWaveMission::StartWave() {
    if (wavenumber >= static_cast<int>(waveAmounts.size())) {
        // Starting a wave past the last one is how the mission is won.
        engine::Log::Info("StartWave was called without an amount of enemies for this wave");
        MissionComplete();
        return;
    }
    const int count = waveAmounts[static_cast<std::size_t>(wavenumber)];
    // An empty wave places nothing, and the check also keeps the division below from dividing by
    // zero.
    if (count <= 0) return;
    // Each member's share of the circle in whole degrees, as the division is done on integers: 4
    // members get 90, 7 get 51.
    const float cone = static_cast<float>(360 / count);
    // Whether the members are ships: a look at the template, made under an inactive holder
    // so that nothing of it wakes up.
    const bool ships = [&] {
        engine::GameObject* holder = engine::GameObject::Create("TemplateProbe");
        holder->SetActive(false);
        engine::GameObject* probe = engine::Object::Instantiate(enemyTemplate, holder->transform());
        const bool any = probe && probe->GetComponentInChildren<Enemy>(true);
        engine::Object::DestroyImmediate(holder);
        return any;
    }();
    // With no boss the circle is laid around the mission object itself.
    engine::Transform* bossTransform = boss ? boss->transform() : transform();
    const engine::Vector3 own = transform()->eulerAngles();
    for (int i = 0; i < count; ++i) {
        // Spreads the members evenly: with 4 of them, member 1 sits at a quarter turn, which is
        // straight along z from the boss.
        const float a =
            2.0f * engine::Mathf::PI / static_cast<float>(count) * static_cast<float>(i);
        const engine::Vector3 offset =
            engine::Vector3(std::cos(a), 0.0f, std::sin(a)) * distanceFromBoss;
        engine::GameObject* member = nullptr;
        // Ships are made anew for each wave. Other members are taken over from the previous wave
        // when slot i existed there and its object is still alive; only the rest are instantiated.
        // With amounts 3 and then 5, slots 0 to 2 can be reused and 3 and 4 are new.
        if (ships) {
            engine::Transform* spawned = SpawnEnemy(enemyTemplate, engine::Vector3());
            member = spawned ? spawned->gameObject() : nullptr;
        } else if (wavenumber > 0 && i < waveAmounts[static_cast<std::size_t>(wavenumber - 1)] &&
                   i < static_cast<int>(currentEnemies.size()) &&
                   currentEnemies[static_cast<std::size_t>(i)]) {
            member = currentEnemies[static_cast<std::size_t>(i)]->gameObject();
        } else {
            member = engine::Object::Instantiate(enemyTemplate, transform());
        }
        if (!member) continue;
        if (auto* tentacle = member->GetComponentInChildren<KrakenTentacleEnemy>(true)) {
            if (auto* cone_ = tentacle->AttackCone.Get()) cone_->SetAngle(cone);
            tentacle->forcedConeSize = cone;
        }
        engine::Transform* t = member->transform();
        const engine::Vector3 position = bossTransform->position() + offset;
        engine::Vector3 away = position - bossTransform->position();
        // Only the heading away from the boss is wanted; pitch and roll come from the mission
        // object.
        away.y = 0.0f;
        const float yaw = engine::Quaternion::LookRotation(away).EulerAngles().y;
        t->SetPosition(position);
        t->SetRotation(engine::Quaternion::Euler(own.x, yaw, own.z));
        // New non-ship members were created under this object. They are detached after being
        // placed, and the world position is kept, so later movement of the mission object does not
        // drag them along.
        t->SetParent(nullptr, true);
        member->SetActive(true);
        // The member may be destroyed during the 8 seconds, so the delayed call checks a Ref
        // first.
        engine::Ref<engine::GameObject> memberRef(member);
        engine::tween::Tweens::DelayedCall(8.0f, [memberRef] {
            if (memberRef) memberRef->SetActive(true);
        });
        Health* health = member->GetComponentInChildren<Health>(true);
        // A member without health is placed but never hooked up or listed, so it cannot add to the
        // kill count.
        if (!health) continue;
        if (health->StartHealth < 0.0f) health->StartHealth = PlayerDamage() * 10.0f;
        health->ResetHealth();
        // A reused member lost this handler in ClearWave, so adding it again still counts one
        // death once.
        health->OnDeath.Add(this, &BossWaveMission::OnEnemykilled);
        // A reused member is already in the list. A second entry would make ClearWave and the
        // nest's SpawnEnemies handle it twice.
        const bool known =
            std::any_of(currentEnemies.begin(), currentEnemies.end(),
                        [health](const engine::Ref<Health>& h) { return h.Get() == health; });
        if (!known) currentEnemies.emplace_back(health);
    }
    // Comes last because the nest variant walks currentEnemies, which the loop has just filled.
    SpawnEnemies();
}

void BossWaveMission::ClearWave() {
    // Only the handlers go. The list keeps its entries, because the next StartWave looks there for
    // members to reuse.
    for (const auto& health : currentEnemies) {
        if (health) health->OnDeath.Remove(this, &BossWaveMission::OnEnemykilled);
    }
}

void BossWaveMission::OnEnemykilled() {
    ++killedamount;
    // The range check comes first, as the kill target is read from waveAmounts at this index. With
    // amounts 3 and 5, the third kill gets past this point, resets the count to 0 and makes
    // wavenumber 1.
    if (wavenumber >= static_cast<int>(waveAmounts.size()) ||
        killedamount < waveAmounts[static_cast<std::size_t>(wavenumber)])
        return;
    ClearWave();
    killedamount = 0;
    ++wavenumber;
    // Runs after wavenumber has moved on, so this hook and the event's listeners already see the
    // index of the coming wave.
    WaveKilled();
    EventManager::WaveKilled();
}

void BossWaveMission::OnThresholdReached() {
    EventManager::BossThresholdReached();
    NextPhase();
}

// ---- the end ----

void BossWaveMission::MissionComplete() {
    EventManager::MissionComplete();
    EventManager::ShowVictoryAnimation(
        [] { OpenBossWaveMenu(PlayerData::MissionCompleteMenu(), false); });
}

void BossWaveMission::EventManager_OnPlayerKilled() {
    EventManager::ShowDefeatAnimation([] { OpenBossWaveMenu(PlayerData::MissionFail(), true); });
}

// ---- attacks ----

void BossWaveMission::Attack() {
    if (attacksPatterns.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(attacksPatterns.size()));
    engine::GameObject* pattern = nullptr;
    // An inactive pooled object with the chasing-tentacle pattern is reused first, whatever index
    // was drawn; the random choice counts only when a new pattern has to be made. New ones join
    // the pool for later attacks.
    for (const auto& pooled : AttackPatternPool) {
        if (pooled && !pooled->activeSelf() &&
            pooled->GetComponent<BossAttackPatternChasingTentacle>()) {
            pattern = pooled.Get();
            break;
        }
    }
    if (!pattern) {
        pattern = engine::Object::Instantiate(attacksPatterns[static_cast<std::size_t>(index)]);
        if (!pattern) return;
        AttackPatternPool.emplace_back(pattern);
    }
    pattern->SetActive(true);
    if (auto* attack = pattern->GetComponent<IBossAttackPattern>())
        attack->AttackTarget(Target(), 2, 6.0f, attackDoneCallback);
}

// ---- the nest variant ----

void NestWaveMission::StartWave() {
    // The base places the members and calls SpawnEnemies before the animators come out of hiding.
    // Hide is also cleared when the base call has only completed the mission.
    BossWaveMission::StartWave();
    for (const auto& animator : animators) {
        if (animator) animator->SetBool("Hide", false);
    }
}

// Called from OnEnemykilled when a wave is beaten; the animators stay hidden until the next
// StartWave.
void NestWaveMission::WaveKilled() {
    for (const auto& animator : animators) {
        if (animator) animator->SetBool("Hide", true);
    }
}

void NestWaveMission::SpawnEnemies() {
    for (const auto& health : currentEnemies) {
        if (!health) continue;
        // The attack object may sit below or above the object that carries the health, so both
        // directions are searched.
        auto* member = health->gameObject()->GetComponentInChildren<IBossAttackObjects>(true);
        if (!member) member = health->gameObject()->GetComponentInParent<IBossAttackObjects>(true);
        if (!member) continue;
        // The first wave spawns at once, while later ones wait 10 seconds.
        if (wavenumber == 0) {
            member->Spawn(0.0f);
            continue;
        }
        // The delayed call keeps only a Ref to the health and looks the attack object up again,
        // because a raw pointer found now could be stale after 10 seconds.
        engine::Ref<Health> ref = health;
        engine::tween::Tweens::DelayedCall(10.0f, [ref] {
            if (!ref) return;
            auto* m = ref->gameObject()->GetComponentInChildren<IBossAttackObjects>(true);
            if (!m) m = ref->gameObject()->GetComponentInParent<IBossAttackObjects>(true);
            if (m) m->Spawn(0.0f);
        });
    }
}
