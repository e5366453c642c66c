#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"
#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/foundation/events/HubMacros.h"
#include "game/worldmap/api/CameraTarget.h"
#include "game/worldmap/api/IconType.h"
#include "game/worldmap/api/LocationID.h"
#include "game/worldmap/api/QuestLocationRequest.h"
#include "game/worldmap/api/TreasureHuntType.h"

class Inventory;
class Quest;
class SettlementConvoyQuest;
namespace Quorvale::Hub {
class ShopData;
}
struct CameraTargetSettings;
namespace MissionMap {
class EnemyShipData;
}

// Every event of the world map's hub, in one table. A row reads
//   EVENT(event, raiser, (handler type), (raiser parameters), (arguments passed on))
//   REQUEST(event, raiser, (handler type), (result), answer with no listener, log line or
//           nullptr, (parameters), (arguments)) - the raiser returns the last handler's answer;
//           with nobody listening it writes the log line (at error level) and gives the default
// Ships, the player and places are passed as their Transform; "none" answers are nullptr.
// clang-format off
#define SALTREIGN_MISSION_MAP_EVENTS(EVENT, REQUEST) \
    /* encounter and pursuit */ \
    EVENT(OnStartCombat, StartCombat, (GenericDelegate<engine::Transform*>), (engine::Transform* ship), (ship)) \
    EVENT(OnStartCombatData, StartCombatData, (GenericDelegate<std::shared_ptr<MissionMap::EnemyShipData>>), (const std::shared_ptr<MissionMap::EnemyShipData>& enemy), (enemy)) \
    EVENT(OnSetPersuitCombat, SetPersuitCombat, (Event), (), ()) \
    EVENT(OnSetPersistantCombat, SetPersistantCombat, (Event), (), ()) \
    EVENT(OnEscapePersuitCombat, EscapePersuitCombat, (Event), (), ()) \
    EVENT(OnUpdateCombatTimer, UpdateCombatTimer, (GenericDoubleDelegate<float, IconType>), (float progress, IconType icon), (progress, icon)) \
    EVENT(OnEnemyPersue, EnemyPersue, (GenericDelegate<engine::Transform*>), (engine::Transform* ship), (ship)) \
    EVENT(OnEnemyPersuePersistant, EnemyPersuePersistant, (GenericDelegate<engine::Transform*>), (engine::Transform* ship), (ship)) \
    EVENT(OnEnemyPassive, EnemyPassive, (GenericDelegate<engine::Transform*>), (engine::Transform* ship), (ship)) \
    EVENT(OnDespawnPersuingEnemy, DespawnPersuingEnemy, (Event), (), ()) \
    EVENT(OnShowMainQuest, ShowMainQuest, (Event), (), ()) \
    EVENT(OnShowStoryQuest, ShowStoryQuest, (Event), (), ()) \
    EVENT(OnCombatTutorialShip, CombatTutorialShip, (Event), (), ()) \
    /* touch and camera */ \
    EVENT(OnMapTouch, MapTouch, (GenericDelegate<engine::Vector3>), (engine::Vector3 position), (position)) \
    EVENT(OnMapRelease, MapRelease, (GenericDelegate<engine::Vector3>), (engine::Vector3 position), (position)) \
    EVENT(OnMapDrag, MapDrag, (GenericDoubleDelegate<engine::Vector3, engine::Vector3>), (engine::Vector3 position, engine::Vector3 movement), (position, movement)) \
    EVENT(OnCameraDrag, CameraDrag, (GenericDoubleDelegate<engine::Vector3, engine::Vector3>), (engine::Vector3 position, engine::Vector3 movement), (position, movement)) \
    EVENT(OnMapPinch, MapPinch, (GenericDoubleDelegate<engine::Touch, engine::Touch>), (const engine::Touch& first, const engine::Touch& second), (first, second)) \
    EVENT(OnCameraMoveToTarget, CameraMoveToTarget, (engine::Event<engine::Transform*, std::function<void()>>), (engine::Transform* target, std::function<void()> onComplete), (target, onComplete)) \
    EVENT(OnCameraMoveToTargetV2, CameraMoveToTarget, (engine::Event<engine::Transform*, std::shared_ptr<CameraTargetSettings>, std::function<void()>>), (engine::Transform* target, std::shared_ptr<CameraTargetSettings> settings, std::function<void()> onComplete), (target, settings, onComplete)) \
    EVENT(OnSetCameraTarget, SetCameraTarget, (GenericDelegate<CameraTarget>), (CameraTarget target), (target)) \
    EVENT(OnCameraTargetChanged, CameraTargetChanged, (GenericDelegate<CameraTarget>), (CameraTarget target), (target)) \
    EVENT(OnCameraZoom, CameraZoom, (GenericDelegate<float>), (float zoom), (zoom)) \
    EVENT(OnPlayerClicked, PlayerClicked, (Event), (), ()) \
    EVENT(OnPortClicked, PortClicked, (Event), (), ()) \
    EVENT(OnMapPaused, MapPaused, (GenericDelegate<bool>), (bool paused), (paused)) \
    /* ships */ \
    EVENT(OnRegisterPlayerShip, RegisterPlayerShip, (GenericDelegate<engine::Transform*>), (engine::Transform* player), (player)) \
    EVENT(OnShipBecameInactive, ShipBecameInactive, (GenericDelegate<engine::Transform*>), (engine::Transform* ship), (ship)) \
    EVENT(OnShipBecameActive, ShipBecameActive, (GenericDelegate<engine::Transform*>), (engine::Transform* ship), (ship)) \
    EVENT(OnShipPathComplete, ShipPathComplete, (GenericDelegate<engine::Transform*>), (engine::Transform* ship), (ship)) \
    EVENT(OnShipTargeted, ShipTargeted, (GenericDelegate<engine::Transform*>), (engine::Transform* ship), (ship)) \
    EVENT(OnShipTargetReleased, ShipTargetReleased, (Event), (), ()) \
    EVENT(OnRegisterAlly, RegisterAlly, (GenericDelegate<engine::Transform*>), (engine::Transform* ally), (ally)) \
    EVENT(OnDespawnAlly, DespawnAlly, (GenericDelegate<engine::Transform*>), (engine::Transform* ally), (ally)) \
    EVENT(OnSendToShipPool, SendToShipPool, (GenericDoubleDelegate<engine::GameObject*, std::string>), (engine::GameObject* ship, const std::string& shipType), (ship, shipType)) \
    EVENT(OnDespawnConvoyAttacker, DespawnConvoyAttacker, (GenericDelegate<engine::Transform*>), (engine::Transform* ship), (ship)) \
    /* places, quests and seasons */ \
    EVENT(OnEnterSettlement, EnterSettlement, (GenericDoubleDelegate<LocationID, std::shared_ptr<Quorvale::Hub::ShopData>>), (LocationID location, std::shared_ptr<Quorvale::Hub::ShopData> shop), (location, shop)) \
    EVENT(OnEnterSettlementMissionLocation, EnterSettlementMissionLocation, (GenericDelegate<int>), (int index), (index)) \
    EVENT(OnEnterHub, EnterHub, (Event), (), ()) \
    EVENT(OnEnterTreasureLocation, EnterTreasureLocation, (Event), (), ()) \
    EVENT(OnSpawnConvoyAttackers, SpawnConvoyAttackers, (GenericDelegate<std::shared_ptr<SettlementConvoyQuest>>), (std::shared_ptr<SettlementConvoyQuest> quest), (quest)) \
    EVENT(OnAbandonConvoyQuest, AbandonConvoyQuest, (Event), (), ()) \
    EVENT(OnNewMainQuestAvailible, NewMainQuestAvailible, (GenericDelegate<bool>), (bool available), (available)) \
    EVENT(OnChristmasTreasureFound, ChristmasTreasureFound, (GenericDelegate<TreasureHuntType>), (TreasureHuntType hunt), (hunt)) \
    /* menus and tutorial switches */ \
    EVENT(OnOpenMenu, OpenMenu, (Event), (), ()) \
    EVENT(OnCloseMenu, CloseMenu, (Event), (), ()) \
    EVENT(OnTutorialDisableAbandonQuest, TutorialDisableAbandonQuest, (Event), (), ()) \
    EVENT(OnTutorialDisableShipInfo, TutorialDisableShipInfo, (Event), (), ()) \
    EVENT(OnTutorialEnableShipInfo, TutorialEnableShipInfo, (Event), (), ()) \
    /* maze */ \
    EVENT(OnMazeFinished, MazeFinished, (Event), (), ()) \
    EVENT(OnUpdateMazePoints, UpdateMazePoints, (GenericDelegate<engine::Transform*>), (engine::Transform* point), (point)) \
    EVENT(OnRequestMazePoint, RequestMazePoints, (GenericDelegate<std::function<void(engine::Transform*)>>), (std::function<void(engine::Transform*)> callback), (callback)) \
    /* declared, raised and handled by nobody */ \
    EVENT(OnShowShipInfo, ShowShipInfo, (Event), (), ()) \
    EVENT(OnHideShipInfo, HideShipInfo, (Event), (), ()) \
    EVENT(OnAcceptQuest, AcceptQuest, (GenericDelegate<int>), (int questID), (questID)) \
    /* requests */ \
    REQUEST(OnRequestPlayer, RequestPlayer, (GenericReturn<engine::Transform*>), (engine::Transform*), nullptr, nullptr, (), ()) \
    REQUEST(OnRequestSettlementLocation, RequestSettlementLocation, (ReturnDelegate<engine::Transform*, LocationID>), (engine::Transform*), nullptr, "No listeners found for OnRequestSettlementLocation, returning null", (LocationID location), (location)) \
    REQUEST(OnRequestCameraTargetType, RequestCameraTargetType, (GenericReturn<CameraTarget>), (CameraTarget), CameraTarget::Player, "No listeners found for OnRequestCameraTargetType, defaulting to player camera target", (), ()) \
    REQUEST(OnRequestPersuingEnemy, RequestPersuingEnemy, (GenericReturn<bool>), (bool), false, "No listeners for OnRequestPersuingEnemy found, returning false", (), ()) \
    REQUEST(OnRequestFromShipPool, RequestFromShipPool, (ReturnDelegate<engine::GameObject*, std::string>), (engine::GameObject*), nullptr, nullptr, (const std::string& shipType), (shipType)) \
    REQUEST(OnRequestShipInventory, RequestShipInventory, (GenericReturn<Inventory*>), (Inventory*), nullptr, "No listeners found for OnRequestShipInventory, returning null", (), ()) \
    REQUEST(OnRequestWarehouseInventory, RequestWarehouseInventory, (GenericReturn<Inventory*>), (Inventory*), nullptr, "No listeners found for OnRequestWarehouseInventory, returning null", (), ()) \
    REQUEST(OnPlaceQuestLocation, PlaceQuestLocation, (ReturnDelegate<engine::GameObject*, const QuestLocationRequest&>), (engine::GameObject*), nullptr, "No listeners found for OnPlaceQuestLocation, returning null", (const QuestLocationRequest& request), (request)) \
    REQUEST(OnRequestSettlementQuests, RequestSettlementQuests, (ReturnDelegate<std::shared_ptr<std::vector<std::shared_ptr<Quest>>>, LocationID>), (std::shared_ptr<std::vector<std::shared_ptr<Quest>>>), nullptr, "No listeners found for OnRequestSettlementQuests, returning null", (LocationID location), (location))
// clang-format on

#define SALTREIGN_MISSION_MAP_REQUEST(event, raiser, handler, result, fallback, line, params, \
                                      args)                                                   \
    static inline EventSlot<SALTREIGN_HUB_UNPAREN(handler)> event;                            \
    static SALTREIGN_HUB_UNPAREN(result) raiser params {                                      \
        using Result = SALTREIGN_HUB_UNPAREN(result);                                         \
        if (!event.HasListeners()) {                                                          \
            const char* text = line;                                                          \
            if (text) engine::Log::Error(text);                                               \
            return static_cast<Result>(fallback);                                             \
        }                                                                                     \
        return event.Request(static_cast<Result>(fallback) SALTREIGN_HUB_COMMA_ARGS args);    \
    }

// The world map's event hub: static members only. Its parts, and the parts of other screens
// that act on the map, tell each other what happened and ask each other for things through it
// without holding references. For every event `OnX` there is a slot
// (`MissionMapEvents::OnX.Add(...)`, `.Remove(...)`) and one raiser; the three-argument
// `CameraMoveToTarget` raises `OnCameraMoveToTargetV2` and `RequestMazePoints` raises
// `OnRequestMazePoint`. Handler lists outlive scenes: a subscriber removes itself when it is
// disabled or destroyed. A request answers with its last handler's answer, or with its
// default (and its log line, where it has one) when nobody listens. Main loop only.
class MissionMapEvents {
public:
    MissionMapEvents() = delete;
    SALTREIGN_MISSION_MAP_EVENTS(SALTREIGN_HUB_EVENT, SALTREIGN_MISSION_MAP_REQUEST)

    // Empties every slot, as at program start (tests).
    static void ClearAll() {
#define SALTREIGN_MISSION_MAP_CLEAR(event, ...) event.Clear();
        SALTREIGN_MISSION_MAP_EVENTS(SALTREIGN_MISSION_MAP_CLEAR, SALTREIGN_MISSION_MAP_CLEAR)
#undef SALTREIGN_MISSION_MAP_CLEAR
    }

private:
    // Registers every slot's reset with the program's statics (itself a constant). Here, not in
    // a unit of the world map, since the hub is header-only for the libraries below it.
    static bool RegisterResets() {
#define SALTREIGN_MISSION_MAP_RESET(event, ...) \
    engine::StaticState::Add(                   \
        &event, sizeof(event), [] { event.Clear(); }, engine::StaticState::Phase::Events);
        SALTREIGN_MISSION_MAP_EVENTS(SALTREIGN_MISSION_MAP_RESET, SALTREIGN_MISSION_MAP_RESET)
#undef SALTREIGN_MISSION_MAP_RESET
        return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
    }
    static inline const bool staticResets_ = RegisterResets();
};
