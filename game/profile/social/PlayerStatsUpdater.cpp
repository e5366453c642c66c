/*
 * Listens to game events and turns each into one-step increases of named counters, mostly paired
 * with achievement collections of the same name. Play time works differently: it is measured from
 * the app clock and added in whole seconds whenever one of four events suggests the session may be
 * interrupted. Subscriptions last from OnEnable to OnDisable, and the two lists must stay
 * identical.
 */
#include "game/profile/social/PlayerStatsUpdater.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/profile/social/PlayerStatsManager.h"
#include "game/profile/social/SocialStatsManager.h"

namespace Quorvale::SocialPlatforms {
namespace {

// A counter +1 and, when `achievement`, the collection of the same name +1.
void Count(const char* name, bool achievement = true) {
    // The counter goes up for every event; failures of missions and plain shots pass false and
    // leave achievements alone.
    PlayerStatsManager::Instance().IncrementStat(name, 1);
    if (achievement) SocialStatsManager::Instance().IncrementCollection(name, 1);
}

}  // namespace

void PlayerStatsUpdater::OnEnable() {
    EventManager::OnEnemyKilled.Add(this, &PlayerStatsUpdater::EnemyKilled);
    EventManager::OnMissionComplete.Add(this, &PlayerStatsUpdater::MissionComplete);
    EventManager::OnMissionFail.Add(this, &PlayerStatsUpdater::MissionFail);
    EventManager::OnBoardingComplete.Add(this, &PlayerStatsUpdater::BoardingComplete);
    HubEvents::OnQuestCompleted.Add(this, &PlayerStatsUpdater::QuestCompleted);
    EventManager::OnAmmoUsed.Add(this, &PlayerStatsUpdater::AmmoUsed);
    EventManager::OnLoadScene.Add(this, &PlayerStatsUpdater::SaveGameTime);
    EventManager::OnApplicationQuit.Add(this, &PlayerStatsUpdater::SaveGameTime);
    EventManager::OnApplicationPaused.Add(this, &PlayerStatsUpdater::SaveGameTime);
    EventManager::OnApplicationLostFocus.Add(this, &PlayerStatsUpdater::SaveGameTime);
}

// Each Remove names the same object and method as its Add. A handler missing here would stay
// subscribed after the component is disabled.
void PlayerStatsUpdater::OnDisable() {
    EventManager::OnEnemyKilled.Remove(this, &PlayerStatsUpdater::EnemyKilled);
    EventManager::OnMissionComplete.Remove(this, &PlayerStatsUpdater::MissionComplete);
    EventManager::OnMissionFail.Remove(this, &PlayerStatsUpdater::MissionFail);
    EventManager::OnBoardingComplete.Remove(this, &PlayerStatsUpdater::BoardingComplete);
    HubEvents::OnQuestCompleted.Remove(this, &PlayerStatsUpdater::QuestCompleted);
    EventManager::OnAmmoUsed.Remove(this, &PlayerStatsUpdater::AmmoUsed);
    EventManager::OnLoadScene.Remove(this, &PlayerStatsUpdater::SaveGameTime);
    EventManager::OnApplicationQuit.Remove(this, &PlayerStatsUpdater::SaveGameTime);
    EventManager::OnApplicationPaused.Remove(this, &PlayerStatsUpdater::SaveGameTime);
    EventManager::OnApplicationLostFocus.Remove(this, &PlayerStatsUpdater::SaveGameTime);
}

void PlayerStatsUpdater::EnemyKilled(engine::Transform*) {
    Count(Destroyed_Ship);
}

void PlayerStatsUpdater::MissionComplete() {
    Count(Mission_Complete);
}

void PlayerStatsUpdater::MissionFail() {
    Count(Mission_Failed, false);
}

void PlayerStatsUpdater::BoardingComplete(bool success) {
    Count(success ? Boarding_Success : Boarding_Failed);
}

void PlayerStatsUpdater::QuestCompleted() {
    Count(Quest_Completed);
}

// Every event counts one salvo, whatever amount it carries.
void PlayerStatsUpdater::AmmoUsed(ProjectileType type, int) {
    switch (type) {
        // A shot without a type counts as a plain cannonball.
        case ProjectileType::None:
        case ProjectileType::Cannonball:
            Count(Cannon_Normal, false);
            break;
        case ProjectileType::Fireball:
            Count(Cannon_Fire);
            break;
        case ProjectileType::Chain:
            Count(Cannon_Chain);
            break;
        case ProjectileType::Scatter:
            Count(Cannon_Scatter);
            break;
        // Other kinds have no counter of their own but still raise the total below.
        default:
            break;
    }
    // Reached for every kind, so a chain shot adds 1 to both "cannon_chain" and "cannon_used". The
    // total feeds achievement progress rather than a collection.
    PlayerStatsManager::Instance().IncrementStat(Cannon_Used, 1);
    SocialStatsManager::Instance().IncrementProgress(Cannon_Used, 1);
}

void PlayerStatsUpdater::SaveGameTime() {
    // A call arriving while another is still saving would see the old lastSaveTime and add the
    // same seconds twice, so it returns at once.
    if (savingTime) return;
    savingTime = true;
    // Truncating the clock rather than the difference loses no fractions over time: saves at 12.9
    // s and 20.1 s add 12 and then 8, together the 20 whole seconds elapsed.
    const auto now =
        static_cast<std::int64_t>(std::trunc(engine::Time::realtimeSinceStartupAsDouble()));
    PlayerStatsManager::Instance().IncrementStat(Game_Time, now - lastSaveTime);
    lastSaveTime = now;
    savingTime = false;
}

}  // namespace Quorvale::SocialPlatforms
