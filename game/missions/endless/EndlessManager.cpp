/*
 * Runs one wave at a time: a player ship registering leads to StartWave, which draws the wave's
 * ships into timeline, and SpawnEnemies moves them onto the scene while enemyCounter stays below
 * kMaxAlive. Each kill of a wave ship either schedules another SpawnEnemies call or, once both
 * timeline and enemyCounter are used up, ends the wave. WaveFinished and WaveFailed only record
 * the result and open the menu; the wave number moves later, in LoadNextWave. An emergency repair
 * clears the scene in the same way but replays the current wave. PlayerHealth carries the hull
 * damage from one wave to the next.
 */
#include "game/missions/endless/EndlessManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/endless/EndlessHealthStore.h"
#include "game/missions/kinds/NodeNetwork.h"
#include "game/presentation/api/LostFocusState.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/control/Player.h"
#include "game/ships/core/PlayerSpawner.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/damage/HealthModifierSaveData.h"
#include "game/ships/weapons/Projectile.h"

namespace {
// The active manager.
engine::Ref<EndlessManager> endlessInstance_;
SALTREIGN_RESET_STATIC(endlessInstance_, endlessInstance_ = {});
}  // namespace

EndlessManager* EndlessManager::Instance() {
    return endlessInstance_.Get();
}

void EndlessManager::BecomeActive() {
    endlessInstance_ = this;
}

namespace {

// Awake registers SpawnEnemies under this name, and Invoke and CancelInvoke look it up by the same
// name, so all three must share the constant.
constexpr const char* kSpawnCall = "SpawnEnemies";

void OpenEndlessMenu(const char* id) {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->OpenMenu(id, true, true);
}

}  // namespace

// Gives the configured starting values, not the running curWeight and weightIncrease that Step
// changes.
void EndlessManager::GetWeightValues(float& startWeight, float& weightIncreasePerLevel,
                                     float& exponentialWeightIncrease) const {
    startWeight = StartWeight;
    weightIncreasePerLevel = WeightIncreasePerLevel;
    exponentialWeightIncrease = ExponentialWeightIncrease;
}

// ---- lifecycle ----

void EndlessManager::Awake() {
    engine::Messages::Register<EndlessManager>(kSpawnCall, &EndlessManager::SpawnEnemies);
    SetWave();
    enemyCounter = 0;
    totalWaveStats = std::make_shared<WaveStats>();
    PlayerData::CurrentEnemy = nullptr;
}

void EndlessManager::OnEnable() {
    BecomeActive();
    Subscribe(true);
    PlayerHealth = EndlessHealthStore::Load();
}

void EndlessManager::OnDisable() {
    Unsubscribe(true);
}

// If the player registered after OnEnable, the event has already started the wave, and the check
// on player keeps it from being started twice.
void EndlessManager::Start() {
    if (player) return;
    if (engine::Transform* ship = EventManager::RequestPlayer())
        EventManager_OnRegisterPlayer(ship);
}

// The flag given here must also be given to Unsubscribe, or the repair handler stays attached to a
// disabled manager.
void EndlessManager::Subscribe(bool withRepair) {
    EventManager::OnEnemyKilled.Add(this, &EndlessManager::EventManager_OnEnemyKilled);
    EventManager::OnRegisterPlayer.Add(this, &EndlessManager::EventManager_OnRegisterPlayer);
    EventManager::OnPlayerKilled.Add(this, &EndlessManager::EventManager_OnPlayerKilled);
    if (withRepair) {
        EventManager::OnEmergencyRepairShip.Add(
            this, &EndlessManager::EventManager_OnEmergencyRepairShip);
    }
}

void EndlessManager::Unsubscribe(bool withRepair) {
    EventManager::OnEnemyKilled.Remove(this, &EndlessManager::EventManager_OnEnemyKilled);
    EventManager::OnRegisterPlayer.Remove(this, &EndlessManager::EventManager_OnRegisterPlayer);
    EventManager::OnPlayerKilled.Remove(this, &EndlessManager::EventManager_OnPlayerKilled);
    if (withRepair) {
        EventManager::OnEmergencyRepairShip.Remove(
            this, &EndlessManager::EventManager_OnEmergencyRepairShip);
    }
}

// ---- budget ----

void EndlessManager::Step() {
    statsModifier += static_cast<float>(StatsIncreasePerLevel);
    curWeight += weightIncrease;
    weightIncrease += ExponentialWeightIncrease;
}

// Rebuilds the budget and level by replaying every step from wave 0, so a resumed run has the same
// values as one played through. With StatsIncreasePerLevel 2, checkpoint 3 gives level 1 + 3 * 2 =
// 7.
void EndlessManager::SetWave() {
    statsModifier = 1.0f;
    curWeight = StartWeight;
    weightIncrease = WeightIncreasePerLevel;
    wave = SecurePlayerPrefs::GetInt(kCheckpointKey, 0);
    for (int i = 0; i < wave; ++i) Step();
}

void EndlessManager::NextWave() {
    // After a failure the checkpoint is read again and no step is added. Failed must still be set
    // here, which is why StartWave, which clears it, comes after this call.
    if (Failed) {
        SetWave();
        return;
    }
    Step();
    ++wave;
}

// ---- the wave's ships ----

int EndlessManager::GetHighestPossibleEnemy() const {
    // Scanning from the end finds the highest unlocked type first, which holds only while Enemies
    // is sorted by StartLevel.
    for (int i = static_cast<int>(Enemies.size()) - 1; i >= 0; --i) {
        if (Enemies[static_cast<std::size_t>(i)].StartLevel <= wave) return i;
    }
    return 0;
}

void EndlessManager::FillTimeLine() {
    if (Enemies.empty()) {
        engine::Log::Error("The endless enemy table is empty; the wave has no ships");
        return;
    }
    const int h = GetHighestPossibleEnemy();
    const auto weightOf = [this](int index) {
        return Enemies[static_cast<std::size_t>(index)].Weight;
    };
    // The fraction of the budget is dropped: 12.9 buys as much as 12.
    int budget = static_cast<int>(curWeight);
    int count = 0;
    int i = h;
    // Each pass goes from type h down to 0 and buys at most one ship of each type it can afford.
    // With weights 1, 3 and 5 and a budget of 10, the first pass buys 5, 3 and 1, and the second
    // buys another 1, which leaves 0.
    while (budget > 0) {
        if (weightOf(i) <= budget) {
            timeline.push_back(Enemies[static_cast<std::size_t>(i)]);
            budget -= weightOf(i);
            ++count;
        }
        --i;
        if (i < 0) {
            // A new pass starts only if type 0 is affordable, so each further pass buys something
            // and the loop ends. The cap on count also ends it when a weight of 0 leaves the
            // budget unchanged.
            if (weightOf(0) > budget) break;
            i = h;
        }
        if (count >= kMaxAlive) break;
    }
    // The extra ship costs no budget and is not held to the cap, so a full wave can queue six
    // ships. With an interval of 5 it comes on waves 4, 9 and 14, counted from 0, provided the
    // table has a type after h.
    if (BossSpawnInterval != 0 && (wave + 1) % BossSpawnInterval == 0 &&
        h + 1 < static_cast<int>(Enemies.size())) {
        timeline.push_back(Enemies[static_cast<std::size_t>(h + 1)]);
    }
    // A wave without ships would never end: it gets one of the cheapest unlocked type.
    if (timeline.empty()) {
        int cheapest = 0;
        for (int k = 1; k <= h; ++k) {
            if (weightOf(k) < weightOf(cheapest)) cheapest = k;
        }
        timeline.push_back(Enemies[static_cast<std::size_t>(cheapest)]);
    }
}

engine::GameObject* EndlessManager::SpawnShip(const EndlessEnemy& entry,
                                              const engine::Vector3& position,
                                              const engine::Quaternion& rotation) {
    if (!EnemyTemplate) {
        engine::Log::Error("The endless enemy template is missing");
        return nullptr;
    }
    engine::GameObject* ship = engine::Object::Instantiate(EnemyTemplate, position, rotation);
    if (!ship) return nullptr;
    if (auto* enemy = ship->GetComponent<Enemy>()) {
        // The ship takes its combat stats for this level and type when it starts.
        enemy->SetLevel(static_cast<int>(statsModifier));
        enemy->ShipType = entry.Type;
        enemy->Name = "";
    }
    waveShips_.emplace_back(ship->transform());
    return ship;
}

void EndlessManager::SpawnEnemies() {
    engine::GameObject* holder = engine::GameObject::FindGameObjectWithTag("EnemyNodeNetwork");
    auto* network = holder ? holder->GetComponent<NodeNetwork>() : nullptr;
    if (!network) return;
    if (enemyCounter > kMaxAlive - 1) return;
    if (network->Nodes.empty()) {
        engine::Log::Error("The endless spawn graph has no nodes");
        return;
    }
    // Fills every free place at once: with three ships afloat and four queued, two spawn and two
    // wait for a later kill.
    while (!timeline.empty()) {
        const auto& node = network->Nodes[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(network->Nodes.size())))];
        engine::Vector3 position;
        engine::Quaternion rotation = engine::Quaternion::Identity();
        if (node.myTransform) {
            position = node.myTransform->position();
            rotation = node.myTransform->rotation();
        }
        const EndlessEnemy entry = timeline.front();
        timeline.erase(timeline.begin());
        SpawnShip(entry, position, rotation);
        ++enemyCounter;
        if (enemyCounter >= kMaxAlive) break;
    }
}

bool EndlessManager::IsWaveShip(const engine::Transform* ship) const {
    if (!ship) return false;
    return std::any_of(waveShips_.begin(), waveShips_.end(), [ship](const auto& own) {
        // A transform below the ship's root counts as the ship too, so a kill may be reported for
        // a child part.
        return own.Raw() == ship || (own && ship->IsChildOf(own.Get()));
    });
}

// Uses the same test as IsWaveShip. A second report of the same sinking finds no entry and returns
// false, so the kill is counted once.
bool EndlessManager::ForgetWaveShip(const engine::Transform* ship) {
    if (!IsWaveShip(ship)) return false;
    std::erase_if(waveShips_, [ship](const auto& own) {
        return own.Raw() == ship || (own && ship->IsChildOf(own.Get()));
    });
    return true;
}

// ---- hub events ----

void EndlessManager::EventManager_OnEnemyKilled(engine::Transform* enemy) {
    // Ships that are not the wave's own (placed ships, forts) do not move the wave on.
    if (!ForgetWaveShip(enemy)) return;
    enemyCounter = std::max(0, enemyCounter - 1);
    if (currentWaveStats) ++currentWaveStats->Kills;
    if (totalWaveStats) ++totalWaveStats->Kills;
    if (enemyCounter < 1 && timeline.empty()) {
        WaveFinished();
        return;
    }
    // Another kill during the delay restarts it, so quick kills lead to one spawn call that fills
    // all the places they freed.
    CancelInvoke(kSpawnCall);
    Invoke(kSpawnCall, engine::Random::Range(2.5f, 5.0f));
}

void EndlessManager::EventManager_OnRegisterPlayer(engine::Transform* ship) {
    player = ship ? ship->GetComponent<::Player>() : nullptr;
    if (!player && ship) player = ship->gameObject()->GetComponentInChildren<::Player>();
    StartWave();
}

void EndlessManager::EventManager_OnPlayerKilled() {
    WaveFailed();
}

void EndlessManager::EventManager_OnEmergencyRepairShip() {
    if (auto* loader = LoadInScenes::Instance()) loader->ReloadAnimationScenes();
    ResetPlayer();
    RemoveProjectiles();
    ClearEnemies();
    StartWave();
}

// ---- waves ----

void EndlessManager::StartWave() {
    if (player && PlayerHealth) player->SetHealth(PlayerHealth);
    Failed = false;
    currentWaveStats = std::make_shared<WaveStats>();
    // FillTimeLine only appends, so ships left over from an earlier wave must go first.
    timeline.clear();
    FillTimeLine();
    SpawnEnemies();
    EventManager::WaveStart(wave);
}

void EndlessManager::WaveFinished() {
    engine::Log::Info("Finished!");
    if (!PlayerHealth) PlayerHealth = std::make_shared<HealthModifierSaveData>();
    // The wave number is 0-based, so the hull is made full after waves 4, 9 and 14. The reset
    // comes before Store so that the saved copy is full as well.
    if ((wave + 1) % 5 == 0) PlayerHealth->Reset(true);
    EndlessHealthStore::Store(*PlayerHealth);
    EventManager::WaveClear(wave);
    EventManager::ShowVictoryAnimation([] { OpenEndlessMenu("EndlessComplete"); });
}

void EndlessManager::WaveFailed() {
    engine::Log::Info("Failed!");
    Failed = true;
    EventManager::ShowDefeatAnimation([] { OpenEndlessMenu("EndlessComplete"); });
}

void EndlessManager::LoadNextWave() {
    engine::Time::SetTimeScale(1.0f);
    if (auto* loader = LoadInScenes::Instance()) loader->ReloadAnimationScenes();
    ResetPlayer();
    RemoveProjectiles();
    // ClearEnemies also empties timeline and zeroes enemyCounter, so it must run before StartWave
    // fills them for the new wave.
    ClearEnemies();
    NextWave();
    StartWave();
    LostFocusState::PauseOnLostFocus = true;
}

// ---- resets ----

void EndlessManager::ResetPlayer() {
    if (!spawner) {
        if (auto* found = engine::Object::FindObjectOfType<PlayerSpawner>()) {
            spawner = found->transform();
        }
    }
    if (player) {
        if (spawner) player->transform()->SetPosition(spawner->localPosition());
        player->ResetSpeed();
        if (player->ShipInfo) player->ShipInfo->ResetFlags();
    }
    EventManager::UpdateSteeringInputChanged(0.0f);
    EventManager::UpdateThrottleInputChanged(0.0f);
}

void EndlessManager::RemoveProjectiles() {
    for (Projectile* shot : engine::Object::FindObjectsOfType<Projectile>()) shot->DoSelfDestruct();
}

void EndlessManager::ClearEnemies() {
    // Destroys every object tagged "Enemy", including ships this manager did not spawn. Emptying
    // waveShips_ means a late kill report for one of them no longer moves the wave on.
    for (engine::GameObject* ship : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
        engine::Object::Destroy(ship);
    }
    timeline.clear();
    waveShips_.clear();
    enemyCounter = 0;
}
