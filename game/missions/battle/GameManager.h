#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/bt/VariableValue.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class PlayMusic;

// The manager of a single-player sea battle, one per battle scene. Every ship announces itself
// through the event hub: the player (also counted as an ally), the allies and the enemies. The
// manager keeps those registries and publishes them to the behaviour trees as the globals
// "AllyList" and "EnemyList" (its own list objects, so later additions reach the trees),
// hands out navigation priorities (allies and the player share 1, 2, 3 ...; enemies have their
// own sequence), tracks the visible ships and those within 400 units of the player and picks
// the best target, counts the enemy ships down to victory and answers a few battle-wide
// requests (current target, difficulty, boarding result, freeze, emergency repair).
//
// Victory: the enemy ships are counted once each, when first registered (land targets are
// never counted), and a kill counts down only a counted ship that is still afloat in the
// count, once; so a ship that registers twice or a prop's kill cannot end a battle early or
// keep it from ending. On the last counted kill, unless the current encounter ignores death,
// the cheer plays and 1.5 s of real time later the loot window (cargo aboard) or the victory
// sequence (which then opens the encounter's mission-complete menu) starts; a story-quest
// enemy without cargo leaves the end to its quest.
//
// Distances are measured between world positions. `Instance()` is the active manager, held by
// handle: it reads empty once that manager is destroyed.
class GameManager : public engine::Behaviour {
public:
    static constexpr float kRangeCheckInterval = 0.1f;   // s, game time
    static constexpr float kFiringRangeSqr = 160000.0f;  // 400 units, squared
    static constexpr float kNearTargetSqr = 15000.0f;    // about 122.5 units, squared
    static constexpr float kVictoryDelay = 1.5f;         // s, real time
    static constexpr float kSpottedVolume = 1.5f;
    static constexpr float kAbandonShipVolume = 2.0f;
    static constexpr float kCheerVolume = 2.0f;

    // ---- fields ----
    int allyCounter = 1;       // next avoidance priority of an ally or the player
    int priorityCounter = 11;  // next avoidance priority of an enemy; 1 on every activation
    engine::Ref<engine::Transform> EnemyDestroyedEffect;  // pooled effect where an enemy dies
    engine::Ref<engine::GameObject> loot;
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> curTarget;
    engine::Ref<PlayMusic> playMusic;
    bool _boardingSuccess = false;
    int killCount = 0;  // counted enemy ships still afloat
    std::shared_ptr<engine::bt::GameObjectList> allyTargetsList;  // "AllyList"
    std::shared_ptr<engine::bt::GameObjectList> AllEnemysList;    // "EnemyList"
    std::vector<engine::Ref<engine::Transform>> visibleTargets;
    std::vector<engine::Ref<engine::Transform>> inRangeTargets;
    std::shared_ptr<engine::AudioClip> ShipSpotted;
    std::shared_ptr<engine::AudioClip> AbandonShip;
    std::shared_ptr<engine::AudioClip> ShipsDestroyedCheer;
    bool shipSpottedPlayed = false;
    bool TreasureHandled = false;  // set by the loot window and the treasure screen

    GameManager();

    // The active manager; none once it is destroyed.
    static GameManager* Instance();
    // Which battle this is: counts the battle managers made, one per loaded battle scene set,
    // so the end screen tells one battle from the next against the same encounter record.
    static int BattleNumber();

    engine::Transform* Player() const { return player.Get(); }
    engine::Transform* Target() const { return curTarget.Get(); }
    int KillCount() const { return killCount; }

    // Adds the object to "AllyList" unless it is there already; publishes the list.
    void AddAllyTarget(engine::GameObject* object);
    void DestroyLoot();
    void PileEnter();
    void PileExit();
    // Tells every active quest that a battle begins (nothing to tell while the quest log
    // keeps no active quests).
    void InitQuests();

    // ---- hub handlers ----
    void EventManager_OnRegisterPlayer(engine::Transform* tr);
    void EventManager_OnRegisterAlly(engine::Transform* tr);
    void EventManager_OnRegisterEnemy(engine::Transform* tr);
    void EventManager_OnEnemyKilled(engine::Transform* tr);
    void EventManager_OnPreKillPlayer();
    void EventManager_OnEmergencyRepairShip();
    void EventManager_OnTargetChanged(engine::Transform* target);
    void EventManager_OnRequestBestVisibleTarget(const std::function<void(engine::Transform*)>& cb);
    void EventManager_OnShipBecameVisible(engine::Transform* ship);
    void EventManager_OnShipBecameInvisible(engine::Transform* ship);
    float EventManager_OnRequestDifficulty();
    void EventManager_OnFreezeGame(bool state);
    void EventManager_OnBoardingComplete(bool state);
    bool EventManager_OnIsBoardingComplete();
    void MissionEvents_OnMissionComplete();
    void EventManager_OnRequestTarget(const std::function<void(engine::Transform*)>& callback);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // The timed range check (started and stopped by its name, "CheckTargetsInRange").
    engine::Routine CheckTargetsInRange();

private:
    void Publish(const char* name, const std::shared_ptr<engine::bt::GameObjectList>& list);
    bool InRange(engine::Transform* ship) const;
    void PlayVoice(const std::shared_ptr<engine::AudioClip>& clip, float volume);
    void ChooseBestTarget();

    // The enemy ships that count towards victory and are not yet sunk.
    std::vector<engine::Ref<engine::GameObject>> counted_;
};
