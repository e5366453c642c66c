/*
 * Keeps the books of one battle: who takes part, how many enemy ships are still afloat and which
 * ship is targeted. It is driven by events hooked up in OnEnable: registrations fill the shared
 * lists and the kill count, and the last counted kill starts the loot or victory sequence.
 * Visibility events feed a coroutine that moves ships between visibleTargets and inRangeTargets,
 * and ChooseBestTarget picks from the latter. A choice is announced through TargetChanged, whose
 * handler here stores it in curTarget.
 */
#include "game/missions/battle/GameManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/bt/GlobalVariables.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/ai/land/GroundEnemy.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/presentation/api/LostFocusState.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/PlayMusic.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/ships/damage/PlayerHealth.h"

namespace {

// The active manager, and how many managers this run made.
engine::Ref<GameManager> instance_;
int battleNumber_ = 0;
SALTREIGN_RESET_STATIC(instance_, instance_ = {});
SALTREIGN_RESET_STATIC(battleNumber_, battleNumber_ = 0);

template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* item) {
    // Compares the objects behind the references; a null item therefore matches entries whose
    // Get() gives null.
    return std::any_of(list.begin(), list.end(),
                       [item](const engine::Ref<T>& r) { return r.Get() == item; });
}

template <class T>
void Erase(std::vector<engine::Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const engine::Ref<T>& r) { return r.Get() == item; });
}

// Leaves out the square root, so limits compared with the result must be squared too. An offset of
// (3, 0, 4) gives 25, not 5.
float DistanceSqr(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

void OpenMenu(const std::string& id) {
    if (Quorvale::UI::MenuManager* menus = Quorvale::UI::MenuManager::Instance()) {
        menus->OpenMenu(id, true, true);
    } else {
        engine::Log::Warning("GameManager: no menu manager to open \"" + id + "\"");
    }
}

}  // namespace

// Null until a manager has been enabled. OnEnable overwrites the reference, so the manager enabled
// last is the one returned, and OnDisable does not clear it.
GameManager* GameManager::Instance() {
    return instance_.Get();
}

int GameManager::BattleNumber() {
    return battleNumber_;
}

// Both lists exist from construction, so registration can append without a null check and Publish
// always has a list to hand over.
GameManager::GameManager()
    : allyTargetsList(std::make_shared<engine::bt::GameObjectList>()),
      AllEnemysList(std::make_shared<engine::bt::GameObjectList>()) {}

void GameManager::Awake() {
    ++battleNumber_;
    playMusic = engine::Ref<PlayMusic>(GetComponent<PlayMusic>());
    InitQuests();
}

void GameManager::InitQuests() {
    // Every active quest hears that a battle starts, in list order (a copy: a record may
    // change the list).
    const auto quests = QuestManager::Quests;
    for (const auto& quest : quests) {
        if (quest && quest->QuestData) quest->QuestData->EnterBattleMap();
    }
}

void GameManager::OnEnable() {
    instance_ = engine::Ref<GameManager>(this);
    EventManager::OnRegisterPlayer.Add(this, &GameManager::EventManager_OnRegisterPlayer);
    // The player also goes through the ally handler, which puts the ship on the ally list and uses
    // up one ally priority.
    EventManager::OnRegisterPlayer.Add(this, &GameManager::EventManager_OnRegisterAlly);
    EventManager::OnRegisterAlly.Add(this, &GameManager::EventManager_OnRegisterAlly);
    EventManager::OnRegisterEnemy.Add(this, &GameManager::EventManager_OnRegisterEnemy);
    EventManager::OnEnemyKilled.Add(this, &GameManager::EventManager_OnEnemyKilled);
    EventManager::OnPreKillPlayer.Add(this, &GameManager::EventManager_OnPreKillPlayer);
    EventManager::OnEmergencyRepairShip.Add(this, &GameManager::EventManager_OnEmergencyRepairShip);
    EventManager::OnTargetChanged.Add(this, &GameManager::EventManager_OnTargetChanged);
    EventManager::OnRequestBestVisibleTarget.Add(
        this, &GameManager::EventManager_OnRequestBestVisibleTarget);
    EventManager::OnShipBecameVisible.Add(this, &GameManager::EventManager_OnShipBecameVisible);
    EventManager::OnShipBecameInvisible.Add(this, &GameManager::EventManager_OnShipBecameInvisible);
    EventManager::OnRequestDifficulty.Add(this, &GameManager::EventManager_OnRequestDifficulty);
    EventManager::OnFreezeGame.Add(this, &GameManager::EventManager_OnFreezeGame);
    EventManager::OnBoardingComplete.Add(this, &GameManager::EventManager_OnBoardingComplete);
    EventManager::OnIsBoardingComplete.Add(this, &GameManager::EventManager_OnIsBoardingComplete);
    MissionEvents::OnMissionComplete.Add(this, &GameManager::MissionEvents_OnMissionComplete);
    EventManager::OnRequestTarget.Add(this, &GameManager::EventManager_OnRequestTarget);

    // Enemy ship priorities start again at 1 with each enable; the ally counter is not touched
    // here.
    priorityCounter = 1;
    Quorvale::Analytics::AnalyticsManager::CreateScreen("Gameplay");
    Quorvale::Analytics::AnalyticsFacilitator::IAPLocation = "Gameplay";
    LoadInScenes::Instance()->ShowAdvertisement = true;
    // A freeze left over from before would otherwise keep the new battle standing still.
    engine::Time::SetTimeScale(1.0f);
    engine::Input::SetMultiTouchEnabled(true);
}

// Each removal matches one Add in OnEnable, including the second handler on OnRegisterPlayer. A
// handler added there needs its counterpart here, or enabling again would subscribe it twice.
void GameManager::OnDisable() {
    EventManager::OnRegisterPlayer.Remove(this, &GameManager::EventManager_OnRegisterPlayer);
    EventManager::OnRegisterPlayer.Remove(this, &GameManager::EventManager_OnRegisterAlly);
    EventManager::OnRegisterAlly.Remove(this, &GameManager::EventManager_OnRegisterAlly);
    EventManager::OnRegisterEnemy.Remove(this, &GameManager::EventManager_OnRegisterEnemy);
    EventManager::OnEnemyKilled.Remove(this, &GameManager::EventManager_OnEnemyKilled);
    EventManager::OnPreKillPlayer.Remove(this, &GameManager::EventManager_OnPreKillPlayer);
    EventManager::OnEmergencyRepairShip.Remove(this,
                                               &GameManager::EventManager_OnEmergencyRepairShip);
    EventManager::OnTargetChanged.Remove(this, &GameManager::EventManager_OnTargetChanged);
    EventManager::OnRequestBestVisibleTarget.Remove(
        this, &GameManager::EventManager_OnRequestBestVisibleTarget);
    EventManager::OnShipBecameVisible.Remove(this, &GameManager::EventManager_OnShipBecameVisible);
    EventManager::OnShipBecameInvisible.Remove(this,
                                               &GameManager::EventManager_OnShipBecameInvisible);
    EventManager::OnRequestDifficulty.Remove(this, &GameManager::EventManager_OnRequestDifficulty);
    EventManager::OnFreezeGame.Remove(this, &GameManager::EventManager_OnFreezeGame);
    EventManager::OnBoardingComplete.Remove(this, &GameManager::EventManager_OnBoardingComplete);
    EventManager::OnIsBoardingComplete.Remove(this,
                                              &GameManager::EventManager_OnIsBoardingComplete);
    MissionEvents::OnMissionComplete.Remove(this, &GameManager::MissionEvents_OnMissionComplete);
    EventManager::OnRequestTarget.Remove(this, &GameManager::EventManager_OnRequestTarget);
}

void GameManager::Start() {
    if (Account* account = Account::Instance()) account->LockSave();
    // The device's tilt at battle start is passed on as the acceleration values, one axis at a
    // time.
    const engine::Vector3 rest = engine::Input::acceleration();
    EventManager::SetXAcceleration(rest.x);
    EventManager::SetYAcceleration(rest.y);
    ChooseBestTarget();
}

void GameManager::Publish(const char* name,
                          const std::shared_ptr<engine::bt::GameObjectList>& list) {
    // The name is the key of the global variable, so it must match what the behaviour trees read.
    // The value holds the shared list itself, not a copy of its entries.
    engine::bt::GlobalVariables::Instance().SetVariableValue(name, engine::bt::VariableValue(list));
}

void GameManager::AddAllyTarget(engine::GameObject* object) {
    // A null or already listed object is not appended, but the list is published either way.
    if (object && !Holds(*allyTargetsList, object)) {
        allyTargetsList->push_back(engine::Ref<engine::GameObject>(object));
    }
    Publish("AllyList", allyTargetsList);
}

void GameManager::DestroyLoot() {
    if (engine::GameObject* pile = loot.Get()) engine::Object::Destroy(pile);
}

void GameManager::PileEnter() {
    EventManager::PlayerLootEnter();
}

void GameManager::PileExit() {
    EventManager::PlayerLootExit();
}

// ---- registration ----

void GameManager::EventManager_OnRegisterPlayer(engine::Transform* tr) {
    player = engine::Ref<engine::Transform>(tr);
}

void GameManager::EventManager_OnRegisterAlly(engine::Transform* tr) {
    engine::GameObject* ally = tr ? tr->gameObject() : nullptr;
    AddAllyTarget(ally);
    // The priority handed out is the counter's value before the increment. The counter moves on
    // even when the object has no Enemy component or is already listed.
    if (Enemy* ai = ally ? ally->GetComponent<Enemy>() : nullptr)
        ai->SetNavAgentPriority(allyCounter);
    ++allyCounter;
}

void GameManager::EventManager_OnRegisterEnemy(engine::Transform* tr) {
    engine::GameObject* enemy = tr ? tr->gameObject() : nullptr;
    if (!enemy) return;
    // A ship that announces itself again (a story ship turning hostile a second time) is
    // already listed and already counted.
    if (Holds(*AllEnemysList, enemy)) return;
    AllEnemysList->push_back(engine::Ref<engine::GameObject>(enemy));
    Publish("EnemyList", AllEnemysList);
    // Ground enemies are listed as targets but leave here, before the count, so the battle can be
    // won while some of them still stand.
    if (enemy->GetComponent<GroundEnemy>()) return;
    // The first ship after OnEnable gets priority 1, the second 2, and so on. A ship without an
    // Enemy component still uses up a number.
    if (Enemy* ai = enemy->GetComponent<Enemy>()) ai->SetNavAgentPriority(priorityCounter);
    ++priorityCounter;
    ++killCount;
    // killCount and counted_ change together: a ship is counted down later only if it is found in
    // this list.
    counted_.push_back(engine::Ref<engine::GameObject>(enemy));
}

// ---- kills ----

void GameManager::EventManager_OnEnemyKilled(engine::Transform* tr) {
    if (!tr) return;
    // The effect comes from the spawn request and may be null; the kill is counted regardless.
    if (engine::Transform* effect =
            EventManager::RequestSpawnProjectile(EnemyDestroyedEffect.Get())) {
        effect->SetPosition(tr->position());
    }
    engine::GameObject* ship = tr->gameObject();
    if (ship->GetComponent<GroundEnemy>()) return;
    // Only a counted ship still afloat in the count counts down, and only once.
    if (!Holds(counted_, ship)) return;
    // Removed before counting down, so a second kill event for the same ship stops at the check
    // above.
    Erase(counted_, ship);
    // Only the step from 1 to 0 ends the battle. With two ships counted, the first kill sees 2 and
    // returns, and the second sees 1 and goes on.
    const int before = killCount--;
    engine::Log::Info("Ship sunk: " + ship->name() + " (" + std::to_string(std::max(0, killCount)) +
                      " left)");
    if (before != 1) return;

    const std::shared_ptr<MissionMap::EnemyShipData> enemy = PlayerData::CurrentEnemy;
    // Without an encounter, or with one that ignores deaths, sinking the last ship starts no
    // cheer, loot or victory menu from here.
    if (!enemy || enemy->IgnoreDeath) return;
    PlayVoice(ShipsDestroyedCheer, kCheerVolume);
    // Cargo is tested first, so a story enemy with cargo still shows its loot. A story enemy
    // without cargo gets only the cheer and the focus flag, and no menu is opened here.
    if (!enemy->Cargo.empty()) {
        engine::tween::Tweens::DelayedCall(
            kVictoryDelay, [] { EventManager::ShowLoot(); }, true);
    } else if (enemy->IsStoryQuest) {
        LostFocusState::PauseOnLostFocus = false;
        return;
    } else {
        // The menu opens from the victory animation's callback, and its id is read at that point.
        // The lambdas capture nothing, so they do not depend on this manager still being alive.
        engine::tween::Tweens::DelayedCall(
            kVictoryDelay,
            [] {
                EventManager::ShowVictoryAnimation(
                    [] { OpenMenu(PlayerData::MissionCompleteMenu()); });
            },
            true);
    }
    LostFocusState::PauseOnLostFocus = false;
}

void GameManager::EventManager_OnPreKillPlayer() {
    engine::Log::Info("The player's ship is sunk");
    PlayVoice(AbandonShip, kAbandonShipVolume);
    EventManager::PlayerKilled();
}

void GameManager::EventManager_OnEmergencyRepairShip() {
    engine::Transform* ship = player.Get();
    PlayerHealth* health = ship ? ship->GetComponent<PlayerHealth>() : nullptr;
    if (!health) return;
    // Recovers health by the full starting amount but crew by only a tenth of the starting crew.
    // Without a registered player or a PlayerHealth on it, the request does nothing.
    health->RecoverHealth(health->StartHealth);
    health->RecoverCrew(static_cast<float>(health->StartCrew / 10));
}

// ---- targets ----

void GameManager::EventManager_OnTargetChanged(engine::Transform* target) {
    // The one place where curTarget is written. ChooseBestTarget only raises the event, so choices
    // made elsewhere and announced the same way are stored too.
    curTarget = engine::Ref<engine::Transform>(target);
    if (!shipSpottedPlayed) {
        PlayVoice(ShipSpotted, kSpottedVolume);
        shipSpottedPlayed = true;
    }
}

void GameManager::EventManager_OnRequestBestVisibleTarget(
    const std::function<void(engine::Transform*)>&) {
    // The callback is left unused; a changed choice reaches listeners through TargetChanged
    // instead.
    ChooseBestTarget();
}

void GameManager::ChooseBestTarget() {
    // Destroyed ships must go first, since the code below dereferences the remaining entries
    // without a check.
    std::erase_if(inRangeTargets, [](const engine::Ref<engine::Transform>& r) { return !r; });
    if (inRangeTargets.empty()) {
        if (curTarget) EventManager::TargetChanged(nullptr);
        return;
    }
    // A lone ship wins without looking at distance or camera.
    if (inRangeTargets.size() == 1) {
        engine::Transform* only = inRangeTargets.front().Get();
        if (only != curTarget.Get()) EventManager::TargetChanged(only);
        return;
    }
    std::vector<engine::Transform*> candidates;
    // Ships close to the player take precedence over those farther off; only when none is close,
    // or there is no player, do all ships in range compete.
    if (engine::Transform* ship = player.Get()) {
        for (const auto& t : inRangeTargets) {
            if (DistanceSqr(t->position(), ship->position()) < kNearTargetSqr) {
                candidates.push_back(t.Get());
            }
        }
    }
    if (candidates.empty()) {
        for (const auto& t : inRangeTargets) candidates.push_back(t.Get());
    }
    engine::Camera* camera = engine::Camera::main();
    engine::Transform* best = nullptr;
    float bestSqr = 0.0f;
    for (engine::Transform* t : candidates) {
        float sqr = 0.0f;
        if (camera) {
            const engine::Vector3 v = camera->WorldToViewportPoint(t->position());
            // Viewport coordinates put the screen centre at (0.5, 0.5), so the ship nearest to it
            // wins. A ship at (0.6, 0.4) scores 0.02 and beats one at (0.9, 0.5) with 0.16.
            // Without a camera all score 0.
            sqr = (v.x - 0.5f) * (v.x - 0.5f) + (v.y - 0.5f) * (v.y - 0.5f);
        }
        // The strict comparison keeps the earlier candidate on a tie. The candidates are never
        // empty here, so best is set after the loop.
        if (!best || sqr < bestSqr) {
            best = t;
            bestSqr = sqr;
        }
    }
    // The topmost transform of the winner's hierarchy is what gets compared and announced, not the
    // listed transform itself.
    engine::Transform* root = best->root();
    if (root != curTarget.Get()) {
        EventManager::TargetChanged(root);
        if (!shipSpottedPlayed) {
            PlayVoice(ShipSpotted, kSpottedVolume);
            shipSpottedPlayed = true;
        }
    }
}

void GameManager::EventManager_OnRequestTarget(
    const std::function<void(engine::Transform*)>& callback) {
    engine::Transform* target = curTarget.Get();
    engine::Log::Info("returning target: " + (target ? target->name() : std::string("null")));
    if (callback) callback(target);
}

// ---- visibility and range ----

void GameManager::EventManager_OnShipBecameVisible(engine::Transform* ship) {
    if (!ship) return;
    if (!Holds(visibleTargets, ship))
        visibleTargets.push_back(engine::Ref<engine::Transform>(ship));
    // The range check starts when this is the only ship tracked; ships that appear later are
    // picked up by the loop already running.
    if (visibleTargets.size() == 1 && inRangeTargets.empty()) {
        StartCoroutine("CheckTargetsInRange", CheckTargetsInRange());
    }
}

void GameManager::EventManager_OnShipBecameInvisible(engine::Transform* ship) {
    Erase(visibleTargets, ship);
    Erase(inRangeTargets, ship);
    // The coroutine is stopped by the same name it was started with, so the two strings must stay
    // equal.
    if (visibleTargets.empty() && inRangeTargets.empty()) StopCoroutine("CheckTargetsInRange");
}

bool GameManager::InRange(engine::Transform* ship) const {
    engine::Transform* own = player.Get();
    // The limit itself counts as in range. Without a player nothing is in range.
    return own && ship && DistanceSqr(ship->position(), own->position()) <= kFiringRangeSqr;
}

engine::Routine GameManager::CheckTargetsInRange() {
    if (visibleTargets.empty() && inRangeTargets.empty()) {
        co_await engine::NextFrame();
        co_return;
    }
    do {
        // Visible pass: one ship per step; the first found within range moves over.
        bool moved = false;
        for (size_t i = 0; i < visibleTargets.size(); ++i) {
            engine::Transform* ship = visibleTargets[i].Get();
            if (ship && player && InRange(ship)) {
                inRangeTargets.push_back(visibleTargets[i]);
                visibleTargets.erase(visibleTargets.begin() + static_cast<long>(i));
                moved = true;
                co_await engine::WaitForSeconds(kRangeCheckInterval);
                // The erase has shifted the later entries, so the pass ends rather than going on
                // with a stale index.
                break;
            }
            // The waits spread the work over time. Three ships out of range cost three waits here,
            // one more because none moved and one at the end of the round: five intervals. If the
            // first ship moves over, the round takes two.
            co_await engine::WaitForSeconds(kRangeCheckInterval);
        }
        if (!moved) co_await engine::WaitForSeconds(kRangeCheckInterval);
        // Range pass: at most one ship leaves the range.
        if (player) {
            for (size_t i = 0; i < inRangeTargets.size(); ++i) {
                engine::Transform* ship = inRangeTargets[i].Get();
                if (!ship || InRange(ship)) continue;
                // Copied first, because the erase below would invalidate a reference into the
                // list.
                engine::Ref<engine::Transform> leaving = inRangeTargets[i];
                visibleTargets.push_back(leaving);
                inRangeTargets.erase(inRangeTargets.begin() + static_cast<long>(i));
                // The ship is already off the in-range list at this point, so the new choice
                // cannot fall on that entry again.
                if (leaving.Get() == curTarget.Get()) ChooseBestTarget();
                break;
            }
        }
        co_await engine::WaitForSeconds(kRangeCheckInterval);
    } while (!visibleTargets.empty() || !inRangeTargets.empty());
    co_await engine::NextFrame();
}

// ---- other requests ----

float GameManager::EventManager_OnRequestDifficulty() {
    return 1.0f;
}

void GameManager::EventManager_OnFreezeGame(bool state) {
    // Freezes are not counted: a single call with false resumes the game, however many calls with
    // true came before.
    engine::Time::SetTimeScale(state ? 0.0f : 1.0f);
}

void GameManager::EventManager_OnBoardingComplete(bool state) {
    // Keeps just the latest result, which the handler below returns to whoever asks later.
    _boardingSuccess = state;
}

bool GameManager::EventManager_OnIsBoardingComplete() {
    return _boardingSuccess;
}

void GameManager::MissionEvents_OnMissionComplete() {
    // Awake looked only on this object; if that found nothing, or the player has since gone, the
    // scene is searched.
    if (!playMusic)
        playMusic = engine::Ref<PlayMusic>(engine::Object::FindObjectOfType<PlayMusic>());
    if (PlayMusic* music = playMusic.Get()) music->StopMusic();
}

void GameManager::PlayVoice(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    // A missing clip or audio manager leaves the line unspoken without disturbing the caller.
    if (!clip) return;
    if (auto* audio = Quorvale::Audio::AudioManager::Instance()) {
        audio->PlayOneShot(clip, volume, Quorvale::Audio::SoundType::Voice, 1.0f);
    }
}
