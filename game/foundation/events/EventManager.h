/*
 * Connects the parts of a battle and the game flow through static events, so that the code raising
 * one needs no knowledge of who listens. A single table describes the events and is expanded
 * twice: in the class below for the declarations and in EventManager.cpp for the definitions,
 * which keeps the two in step. A raiser passes its arguments to the handlers in the slot, and a
 * request also brings an answer back to the caller. The slots are shared by the whole process and
 * do not belong to a scene, so a listener has to remove its handler before it goes away.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bt/SharedInt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/arena/api/PickupType.h"
#include "game/foundation/content/ShipType.h"
#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/foundation/events/HubMacros.h"
#include "game/items/api/InventoryItem.h"
#include "game/ships/api/ProjectileType.h"
#include "game/ships/api/SpecialType.h"

// The forward declaration is enough because the table only passes `Health*` along, in the boarding
// event, and never looks inside it. Code that uses the pointer's members has to include the full
// type itself. Keeping that include out of this header spares the hub's many users from depending
// on it.
class Health;

// Every event of the battle and game-flow hub, in one table. A row reads
//   EVENT(event, raiser, (handler type), (raiser parameters), (arguments passed on))
//   REQUEST(event, raiser, (handler type), (result), answer with no listener, (parameters),
//           (arguments))   - the raiser returns the last handler's answer
//   CUSTOM(event, raiser, (handler type), (parameters), (arguments)) - a raiser that does more
//           than raise, written out in EventManager.cpp
// Arguments: a ship, projectile, target or destination is its Transform ("node"), a pooled
// template its GameObject; "none" answers are nullptr.
// clang-format off
#define SALTREIGN_EVENT_MANAGER_EVENTS(EVENT, REQUEST, CUSTOM) \
    EVENT(OnSteeringInputChanged, UpdateSteeringInputChanged, (GenericDelegate<float>), (float input), (input)) \
    EVENT(OnThrottleInputChanged, UpdateThrottleInputChanged, (GenericDelegate<float>), (float input), (input)) \
    EVENT(OnBrakeInputChanged, UpdateBrakeInputChanged, (GenericDelegate<float>), (float input), (input)) \
    EVENT(OnFireInput, FireInput, (Event), (), ()) \
    EVENT(OnSteeringWheelReleased, SteeringWheelReleased, (Event), (), ()) \
    EVENT(OnTouchPanelInput, TouchPanelInput, (GenericDelegate<engine::Vector3>), (engine::Vector3 input), (input)) \
    EVENT(OnDragInputBattleMap, DragInputBattleMap, (GenericDoubleDelegate<engine::Vector3, engine::Vector3>), (engine::Vector3 pos, engine::Vector3 pos2), (pos, pos2)) \
    EVENT(OnXAccelerationSet, SetXAcceleration, (GenericDelegate<float>), (float input), (input)) \
    EVENT(OnYAccelerationSet, SetYAcceleration, (GenericDelegate<float>), (float input), (input)) \
    EVENT(OnXAccelerationChanged, UpdateXAcceleration, (GenericDelegate<float>), (float input), (input)) \
    EVENT(OnYAccelerationChanged, UpdateYAcceleration, (GenericDelegate<float>), (float input), (input)) \
    EVENT(OnFreezeGame, FreezeGame, (GenericDelegate<bool>), (bool state), (state)) \
    EVENT(OnFireDirectionsSet, FireDirectionsSet, (GenericDelegate<std::vector<bool>>), (const std::vector<bool>& directions), (directions)) \
    EVENT(OnSailSpeed, SailSpeed, (GenericDoubleDelegate<int, bool>), (int SailType, bool active), (SailType, active)) \
    EVENT(OnKeyDrag, KeyDrag, (GenericDoubleDelegate<std::string, bool>), (const std::string& _string, bool _bool), (_string, _bool)) \
    EVENT(OnKeyPoolRefresh, KeyPoolRefresh, (Event), (), ()) \
    EVENT(OnMovementSetupChanged, SetMovementControl, (GenericDelegate<int>), (int controls), (controls)) \
    EVENT(OnRequestRotateControlSetup, GetCameraControl, (GenericDelegate<std::function<void(int)>>), (std::function<void(int)> callback), (callback)) \
    EVENT(OnRotateControlSetupChanged, SetCameraControl, (GenericDelegate<int>), (int controls), (controls)) \
    EVENT(OnZoomChanged, ZoomChanged, (GenericDelegate<float>), (float input), (input)) \
    EVENT(OnSetZoom, SetZoom, (GenericDelegate<float>), (float zoom), (zoom)) \
    EVENT(OnGunsFired, GunsFired, (GenericDelegate<float>), (float intensity), (intensity)) \
    EVENT(OnShipRammed, ShipRammed, (GenericDelegate<float>), (float intensity), (intensity)) \
    EVENT(OnCameraYawChanged, CameraYawChanged, (GenericDelegate<float>), (float yaw), (yaw)) \
    EVENT(OnSetCameraYaw, SetCameraYaw, (GenericDelegate<float>), (float yaw), (yaw)) \
    EVENT(OnRegisterCameraPoint, RegisterCameraPoint, (GenericDelegate<engine::Transform*>), (engine::Transform* tr), (tr)) \
    EVENT(OnRegisterShipSize, RegisterShipSize, (GenericDoubleDelegate<engine::Transform*, float>), (engine::Transform* tr, float size), (tr, size)) \
    REQUEST(OnRequestSpawnProjectile, RequestSpawnProjectile, (ReturnDelegate<engine::Transform*>), (engine::Transform*), nullptr, (engine::Transform* projectile), (projectile)) \
    EVENT(OnDespawnProjectile, DespawnProjectile, (GenericDelegate<engine::Transform*>), (engine::Transform* projectile), (projectile)) \
    EVENT(OnAmmoTypeChanged, AmmoTypeChanged, (GenericDelegate<ProjectileType>), (ProjectileType type), (type)) \
    EVENT(OnShipInFiringRange, ShipInFiringRange, (GenericDoubleDelegate<engine::Transform*, float>), (engine::Transform* tr, float size), (tr, size)) \
    EVENT(OnNoShipInFiringRange, NoShipInFiringRange, (Event), (), ()) \
    EVENT(OnFireSpecial, FireSpecial, (Event), (), ()) \
    EVENT(OnSpecialUsed, SpecialUsed, (GenericDelegate<SpecialType>), (SpecialType type), (type)) \
    EVENT(OnPlayerHealthChanged, PlayerHealthChanged, (GenericDelegate<float>), (float amount), (amount)) \
    EVENT(OnPlayerSailIntegrityChanged, PlayerSailIntegrityChanged, (GenericDelegate<float>), (float amount), (amount)) \
    EVENT(OnPlayerCrewChanged, PlayerCrewChanged, (Event), (), ()) \
    EVENT(OnPlayerSpeedChanged, PlayerSpeedChanged, (GenericDelegate<float>), (float amount), (amount)) \
    EVENT(OnCooldownChanged, CooldownChanged, (GenericDoubleDelegate<float, float>), (float CoolDownStart, float CooldownTime), (CoolDownStart, CooldownTime)) \
    EVENT(OnPlayerDied, PlayerDied, (Event), (), ()) \
    EVENT(OnRequestAmmoAmounts, RequestAmmoAmounts, (GenericDelegate<std::function<void(ProjectileType, int)>>), (std::function<void(ProjectileType, int)> action), (action)) \
    REQUEST(OnRequestAmmoAmount, RequestAmmoAmount, (ReturnDelegate<int, ProjectileType>), (int), 0, (ProjectileType type), (type)) \
    EVENT(OnAmmoUsed, AmmoUsed, (GenericDoubleDelegate<ProjectileType, int>), (ProjectileType type, int value), (type, value)) \
    EVENT(OnUseSpecialWeapon, UseSpecialWeapon, (GenericDelegate<ProjectileType>), (ProjectileType type), (type)) \
    REQUEST(OnRequestEnemy, RequestEnemy, (ReturnDelegate<engine::GameObject*>), (engine::GameObject*), nullptr, (engine::GameObject* enemy), (enemy)) \
    EVENT(OnShipRecycle, ShipRecycle, (GenericDelegate<engine::Transform*>), (engine::Transform* ship), (ship)) \
    EVENT(OnRegisterPlayer, RegisterPlayer, (GenericDelegate<engine::Transform*>), (engine::Transform* tr), (tr)) \
    EVENT(OnRegisterBoss, RegisterBoss, (GenericDoubleDelegate<engine::Transform*, std::string>), (engine::Transform* tr, const std::string& name), (tr, name)) \
    REQUEST(OnRequestPlayer, RequestPlayer, (GenericReturn<engine::Transform*>), (engine::Transform*), nullptr, (), ()) \
    EVENT(OnRegisterEnemy, RegisterEnemy, (GenericDelegate<engine::Transform*>), (engine::Transform* tr), (tr)) \
    EVENT(OnUnregisterEnemy, UnregisterEnemy, (GenericDelegate<engine::Transform*>), (engine::Transform* tr), (tr)) \
    EVENT(OnUnregisterBoss, UnregisterBoss, (GenericDelegate<engine::Transform*>), (engine::Transform* tr), (tr)) \
    EVENT(OnRegisterTargetEnemy, RegisterTargetEnemy, (GenericDelegate<engine::Transform*>), (engine::Transform* tr), (tr)) \
    EVENT(OnRegisterAlly, RegisterAlly, (GenericDelegate<engine::Transform*>), (engine::Transform* tr), (tr)) \
    EVENT(OnEntityDisabled, EntityDisabled, (GenericDelegate<engine::Transform*>), (engine::Transform* tr), (tr)) \
    EVENT(OnRegisterCompanion, RegisterCompanion, (GenericDelegate<engine::Transform*>), (engine::Transform* tr), (tr)) \
    EVENT(OnTargetChanged, TargetChanged, (GenericDelegate<engine::Transform*>), (engine::Transform* target), (target)) \
    EVENT(OnRequestBestVisibleTarget, RequestBestVisibleTarget, (GenericDelegate<std::function<void(engine::Transform*)>>), (std::function<void(engine::Transform*)> callback), (callback)) \
    EVENT(OnShipBecameVisible, ShipBecameVisible, (GenericDelegate<engine::Transform*>), (engine::Transform* enemy), (enemy)) \
    EVENT(OnShipBecameInvisible, ShipBecameInvisible, (GenericDelegate<engine::Transform*>), (engine::Transform* enemy), (enemy)) \
    EVENT(OnRegisterDestination, RegisterDestination, (GenericDelegate<engine::Transform*>), (engine::Transform* tr), (tr)) \
    EVENT(OnUnregisterDestination, UnregisterDestination, (GenericDelegate<engine::Transform*>), (engine::Transform* tr), (tr)) \
    CUSTOM(OnSetDifficulty, SetDifficulty, (GenericDelegate<std::shared_ptr<engine::bt::SharedInt>>), (int value), (value)) \
    REQUEST(OnRequestDifficulty, RequestDifficulty, (GenericReturn<float>), (float), 1.0f, (), ()) \
    EVENT(OnRequestTargettingLocation, RequestTargettingPosition, (GenericDelegate<std::function<void(engine::Vector2)>>), (std::function<void(engine::Vector2)> callback), (callback)) \
    EVENT(OnRequestTarget, RequestTarget, (GenericDelegate<std::function<void(engine::Transform*)>>), (std::function<void(engine::Transform*)> callback), (callback)) \
    EVENT(OnSaveAllyHealth, SaveAllyHealth, (Event), (), ()) \
    EVENT(OnBoardingTriggered, BoardingTriggered, (GenericDoubleDelegate<bool, Health*>), (bool state, Health* enemy), (state, enemy)) \
    EVENT(OnBoardingComplete, BoardingComplete, (GenericDelegate<bool>), (bool state), (state)) \
    REQUEST(OnIsBoardingComplete, IsBoardingComplete, (GenericReturn<bool>), (bool), false, (), ()) \
    EVENT(OnBoardingIsOver, BoardingIsOver, (Event), (), ()) \
    EVENT(OnEnemyRemoved, EnemyRemoved, (GenericDelegate<engine::Transform*>), (engine::Transform* enemy), (enemy)) \
    EVENT(OnPreKillPlayer, PreKillPlayer, (Event), (), ()) \
    EVENT(OnPlayerKilled, PlayerKilled, (Event), (), ()) \
    EVENT(OnEnemyKilled, EnemyKilled, (GenericDelegate<engine::Transform*>), (engine::Transform* tr), (tr)) \
    EVENT(OnAllyKilled, AllyKilled, (GenericDelegate<engine::Transform*>), (engine::Transform* tr), (tr)) \
    EVENT(OnCompanionKilled, CompanionKilled, (GenericDelegate<engine::Transform*>), (engine::Transform* tr), (tr)) \
    EVENT(OnEmergencyRepairShip, EmergencyRepairShip, (Event), (), ()) \
    EVENT(OnTreasureCloseDistance, TreasureCloseDistance, (Event), (), ()) \
    EVENT(OnTreasureMediumDistance, TreasureMediumDistance, (Event), (), ()) \
    EVENT(OnTreasureFarDistance, TreasureFarDistance, (Event), (), ()) \
    EVENT(OnStartTreasureMission, StartTreasureMission, (Event), (), ()) \
    EVENT(OnDropPickup, DropPickup, (GenericDelegate<engine::Vector3>), (engine::Vector3 position), (position)) \
    EVENT(OnPickup, Pickup, (GenericDoubleDelegate<PickupType, float>), (PickupType type, float value), (type, value)) \
    EVENT(OnPlayerLootEnter, PlayerLootEnter, (Event), (), ()) \
    EVENT(OnPlayerLootExit, PlayerLootExit, (Event), (), ()) \
    EVENT(OnShowLoot, ShowLoot, (Event), (), ()) \
    REQUEST(OnRequestObtainedLoot, RequestObtainedLoot, (GenericReturn<std::shared_ptr<InventoryItemList>>), (std::shared_ptr<InventoryItemList>), nullptr, (), ()) \
    EVENT(OnPlayerTreasureEnter, PlayerTreasureEnter, (Event), (), ()) \
    EVENT(OnPlayerTreasureExit, PlayerTreasureExit, (Event), (), ()) \
    EVENT(OnShowTreasure, ShowTreasure, (Event), (), ()) \
    EVENT(OnHideTreasure, HideTreasure, (Event), (), ()) \
    EVENT(OnLegendaryDestroyed, LegendaryDestroyed, (GenericDelegate<ShipType>), (ShipType type), (type)) \
    EVENT(OnWaveKilled, WaveKilled, (Event), (), ()) \
    EVENT(OnBossThresholdReached, BossThresholdReached, (Event), (), ()) \
    EVENT(OnWaveStart, WaveStart, (GenericDelegate<int>), (int index), (index)) \
    EVENT(OnWaveClear, WaveClear, (GenericDelegate<int>), (int index), (index)) \
    EVENT(OnWaveFailed, WaveFailed, (GenericDelegate<int>), (int index), (index)) \
    EVENT(OnWaveClearAnimationFinished, WaveClearAnimationFinished, (Event), (), ()) \
    EVENT(OnWaveFailAnimationFinished, WaveFailAnimationFinished, (Event), (), ()) \
    EVENT(OnRestartEndless, RestartEndless, (Event), (), ()) \
    CUSTOM(OnShowVictoryAnimation, ShowVictoryAnimation, (GenericDelegate<std::function<void()>>), (std::function<void()> cb), (cb)) \
    CUSTOM(OnShowDefeatAnimation, ShowDefeatAnimation, (GenericDelegate<std::function<void()>>), (std::function<void()> cb), (cb)) \
    EVENT(OnPreMissionComplete, PreMissionComplete, (Event), (), ()) \
    EVENT(OnMissionComplete, MissionComplete, (Event), (), ()) \
    EVENT(OnMissionFail, MissionFail, (Event), (), ()) \
    EVENT(OnLoadMenu, LoadMenu, (Event), (), ()) \
    EVENT(OnDifficultyCompleted, DifficultyCompleted, (Event), (), ()) \
    EVENT(OnShowWinScreen, ShowWinScreen, (Event), (), ()) \
    EVENT(OnShowFailScreen, ShowFailScreen, (Event), (), ()) \
    EVENT(OnMissionWon, MissionWon, (Event), (), ()) \
    EVENT(OnMissionLost, MissionLost, (Event), (), ()) \
    EVENT(OnOrderAttack, OrderAttack, (Event), (), ()) \
    EVENT(OnOrderFollow, OrderFollow, (Event), (), ()) \
    EVENT(OnOrderStay, OrderStay, (Event), (), ()) \
    EVENT(OnOrderTakeCommand, OrderTakeCommand, (Event), (), ()) \
    EVENT(OnShowAllyCommandScreen, ShowAllyCommandScreen, (Event), (), ()) \
    EVENT(OnHideAllyCommandScreen, HideAllyCommandScreen, (Event), (), ()) \
    EVENT(OnFactionChanged, FactionChanged, (GenericDelegate<int>), (int index), (index)) \
    EVENT(OnPlayQuestCompleteEffect, PlayQuestCompleteEffect, (GenericDelegate<engine::Rect>), (engine::Rect questPosition), (questPosition)) \
    EVENT(OnTurnOffSpecialOffers, TurnOffSpecialOffers, (Event), (), ()) \
    EVENT(OnTravelingMerchantPurchase, TravelingMerchantPurchase, (Event), (), ()) \
    EVENT(OnIsAnyTutorialActive, IsAnyTutorialActive, (GenericDelegate<std::function<void()>>), (std::function<void()> callback), (callback)) \
    EVENT(OnTutorialBecameActive, TutorialBecameActive, (Event), (), ()) \
    EVENT(OnFreeGoldAdWatched, FreeGoldAdWatched, (Event), (), ()) \
    EVENT(OnLanguageChanged, LanguageChanged, (Event), (), ()) \
    EVENT(OnLoadScene, LoadScene, (Event), (), ()) \
    EVENT(OnApplicationQuit, ApplicationQuit, (Event), (), ()) \
    EVENT(OnApplicationPaused, ApplicationPause, (Event), (), ()) \
    EVENT(OnApplicationLostFocus, ApplicationLostFocus, (Event), (), ()) \
    EVENT(OnSaveIAPPurchase, SaveIAPPurchase, (Event), (), ()) \
    EVENT(OnSessionStart, SessionStart, (Event), (), ()) \
    EVENT(OnReturnToHub, ReturnToHub, (Event), (), ()) \
    EVENT(OnMultiplayerMatchCompleted, MultiplayerMatchCompleted, (Event), (), ()) \
    EVENT(OnShipyardTierUpgraded, ShipyardTierUpgraded, (GenericDelegate<int>), (int level), (level)) \
    EVENT(OnBossKilled, BossKilled, (GenericDelegate<std::string>), (const std::string& ID), (ID))

// clang-format on

// The battle and game-flow event hub: static members only. For every event `OnX` there is a
// slot (`EventManager::OnX.Add(...)`, `EventManager::OnX.Remove(...)`) and one raiser.
class EventManager {
public:
    // There is no instance to create, pass around or reset: listeners and raisers name the class
    // directly, as in `EventManager::OnWaveStart.Add(...)` and `EventManager::WaveStart(3)`. A
    // subscription therefore lasts until it is removed or its slot is cleared, whatever happens to
    // the object that made it.
    EventManager() = delete;
    // The three macros are matched to the table's EVENT, REQUEST and CUSTOM parameters by
    // position, so their order here and in EventManager.cpp must be the same. A new event takes
    // one row, and a CUSTOM row also needs its raiser written by hand, or calls to it fail to
    // link. Each row but the last ends in a backslash, and a `//` comment inside the table would
    // swallow the rows after it. The parentheses around types such as `(GenericDoubleDelegate<int,
    // bool>)` keep their commas from splitting the macro argument. With no listener,
    // RequestDifficulty answers 1.0 and RequestAmmoAmount 0.
    SALTREIGN_EVENT_MANAGER_EVENTS(SALTREIGN_HUB_DECLARED_EVENT, SALTREIGN_HUB_DECLARED_REQUEST,
                                   SALTREIGN_HUB_DECLARED_CUSTOM)
};
