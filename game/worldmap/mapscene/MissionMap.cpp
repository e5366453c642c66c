/*
 * Keeps the world map's traffic moving by circulating a fixed set of ships between two lists,
 * npcDespawnedShips (parked) and npcSpawnedShips (at sea). A timer and each reported arrival send
 * a parked ship out between two registered locations, and TakeParkedShip, Launch and SetOut carry
 * it from the parked list to open water. A convoy quest reserves parked ships for attackers, which
 * chase the player until ClearConvoy recalls them; the ally ship lives outside both lists. The
 * same code caps how many ships may hunt at once, places the profile's death piles and treasures,
 * and relays quest refreshes. ShipPool stores models between lives, and MapShipManager records the
 * ships created.
 */
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/RecordFields.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuests.h"
#include "game/worldmap/MissionMapShipData.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/DeathPile.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/locations/MapTreasure.h"
#include "game/worldmap/mapscene/view/MapIconManager.h"
// Last: inside the namespace the controller's name hides the namespace's.
#include "engine/core/StaticState.h"
#include "game/worldmap/mapscene/MissionMap.h"

namespace MissionMap {

namespace {

// A function-local static is built on first use, so it is ready whichever caller comes first.
// Awake sets it and OnDestroy clears it, so Instance returns null outside that span.
engine::Ref<MissionMap>& Current() {
    static engine::Ref<MissionMap> current;
    SALTREIGN_RESET_LOCAL(current, current = {});
    return current;
}

// The heading (degrees about y) that faces from `from` to `to`.
engine::Quaternion Facing(engine::Vector3 from, engine::Vector3 to) {
    // The x difference comes first because yaw 0 faces +z: from (0, 0, 0) to (10, 0, 0) gives 90
    // degrees. Two equal points give 0.
    const float yaw = engine::Mathf::Atan2(to.x - from.x, to.z - from.z) * engine::Mathf::Rad2Deg;
    return engine::Quaternion::Euler(0.0f, yaw, 0.0f);
}

// Puts a parked ship back to sea with a new encounter: model and hunting decision.
void Launch(MapShip* ship, std::shared_ptr<EnemyShipData> data, bool always, bool ally) {
    // Activation comes first, so the ship is live before it is set up. The data and both flags
    // must be in place before SpawnShip, which chooses the model and the hunt from them. The
    // colliders are not touched here; the caller turns them on with SetShipActive after a frame.
    ship->gameObject()->SetActive(true);
    ship->ShipData = std::move(data);
    ship->AlwaysPersue = always;
    ship->SetAlly(ally);
    ship->SpawnShip();
}

// A repositioned ship would otherwise drift on with the speed and spin it had before the move.
void Still(MapShip* ship) {
    if (engine::Rigidbody* body = ship->body()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

}  // namespace

MissionMap* MissionMap::Instance() {
    return Current().Get();
}

void MissionMap::Awake() {
    Current() = this;
    SecurePlayerPrefs::SetInt("LoadHub", 0);
    // Locations registered before the controller are replayed; later ones are heard.
    MapIconManager* icons = MapIconManager::Instance();
    icons->GetMapIcon([this](engine::Transform* icon, std::shared_ptr<DatabaseFields::Location> r,
                             engine::Vector2 offset) { OnRegisterMapIcon(icon, r, offset); });
    currentPersuingShips = 0;
    // The profile's death piles of this map.
    if (DeathPileTemplate) {
        Account* account = Account::Instance();
        const ::MissionMapState here = LoadInScenes::Instance()->MissionMapState;
        for (int i = 0; account && i < account->DeathInventoryPileCount(); ++i) {
            std::shared_ptr<Account::DeathInventoryPile> pile = account->DeathPilePosition(i);
            // The profile holds piles of other maps as well; only those recorded for the map now
            // loaded are placed.
            if (!pile || pile->MissionMap != here) continue;
            engine::GameObject* go = engine::Object::Instantiate(DeathPileTemplate, pile->Position,
                                                                 engine::Quaternion::Identity());
            if (auto* component = go->GetComponent<DeathPile>())
                component->DeathPileInstance = pile;
        }
    }
    lastSpawnIndex = -1;
    PlaceTreasures();
}

void MissionMap::PlaceTreasures() {
    Account* account = Account::Instance();
    if (!TreasureTemplate || !account) return;
    const Account::TreasureList& active = account->ActiveTreasureMaps.HardSetProperty();
    // An active id without a matching place in this scene, or whose place has no transform, is
    // skipped, so the list may name treasures that lie elsewhere.
    for (auto id = active.rbegin(); id != active.rend(); ++id) {
        const auto at =
            std::find_if(TreasureLocations.begin(), TreasureLocations.end(),
                         [&](const TreasureLocation& t) { return t.TreasureID == *id; });
        if (at == TreasureLocations.end() || !at->Transform) continue;
        engine::GameObject* go = engine::Object::Instantiate(
            TreasureTemplate, at->Transform->position(), engine::Quaternion::Identity());
        if (auto* treasure = go ? go->GetComponent<MapTreasure>() : nullptr)
            treasure->TreasureID = *id;
    }
}

void MissionMap::OnEnable() {
    MissionMapEvents::OnShipPathComplete.Add(this, &MissionMap::OnShipPathComplete);
    MissionMapEvents::OnRequestPersuingEnemy.Add(this, &MissionMap::OnRequestPersuingEnemy);
    MissionMapEvents::OnDespawnPersuingEnemy.Add(this, &MissionMap::OnDespawnPersuingEnemy);
    MissionMapEvents::OnRequestSettlementLocation.Add(this,
                                                      &MissionMap::OnRequestSettlementLocation);
    MissionMapEvents::OnSpawnConvoyAttackers.Add(this, &MissionMap::OnSpawnConvoyAttackers);
    MissionMapEvents::OnEnterSettlement.Add(this, &MissionMap::OnEnterSettlement);
    MissionMapEvents::OnAbandonConvoyQuest.Add(this, &MissionMap::OnAbandonConvoyQuest);
    EventManager::OnApplicationLostFocus.Add(this, &MissionMap::OnFocusLost);
    EventManager::OnApplicationPaused.Add(this, &MissionMap::OnFocusLost);
    // The icon handlers stay subscribed through OnDisable and are removed only in OnDestroy, so
    // places that come or go while this object is disabled still reach locationsList. The flag
    // keeps a later enable from adding them twice.
    if (!iconsSubscribed_) {
        MapIconManager* icons = MapIconManager::Instance();
        icons->OnRegisterMapIcon.Add(this, &MissionMap::OnRegisterMapIcon);
        icons->OnRemoveMapIcon.Add(this, &MissionMap::OnRemoveMapIcon);
        iconsSubscribed_ = true;
    }
    Quorvale::Analytics::AnalyticsFacilitator::IAPLocation = "MissionMap";
    Quorvale::Analytics::AnalyticsManager::CreateScreen("MissionMap");
}

void MissionMap::OnDisable() {
    MissionMapEvents::OnShipPathComplete.RemoveAll(this);
    MissionMapEvents::OnRequestPersuingEnemy.RemoveAll(this);
    MissionMapEvents::OnDespawnPersuingEnemy.RemoveAll(this);
    MissionMapEvents::OnRequestSettlementLocation.RemoveAll(this);
    MissionMapEvents::OnSpawnConvoyAttackers.RemoveAll(this);
    MissionMapEvents::OnEnterSettlement.RemoveAll(this);
    MissionMapEvents::OnAbandonConvoyQuest.RemoveAll(this);
    EventManager::OnApplicationLostFocus.RemoveAll(this);
    EventManager::OnApplicationPaused.RemoveAll(this);
}

void MissionMap::OnDestroy() {
    if (MapIconManager* icons = MapIconManager::Existing()) {
        icons->OnRegisterMapIcon.RemoveAll(this);
        icons->OnRemoveMapIcon.RemoveAll(this);
    }
    // Cleared only while it still points here: if another instance has woken in the meantime, its
    // registration must survive this one's destruction.
    if (Current().Get() == this) Current() = nullptr;
}

void MissionMap::Start() {
    player = MissionMapEvents::RequestPlayer();
    Initialise();
    if (QuestManager::init) {
        QuestManager::CheckMainQuest();
        QuestManager::CheckStoryQuest();
    }
    // Works on a copy of the list, so a quest that adds or removes quests from within
    // EnterMissionMap cannot invalidate the iterators.
    const std::vector<std::shared_ptr<Quest>> quests = QuestManager::Quests;
    for (auto it = quests.rbegin(); it != quests.rend(); ++it) {
        if (*it && (*it)->QuestData) (*it)->QuestData->EnterMissionMap();
    }
    if (!stopSpawning) StartCoroutine(UpdateQuestRequiredLocations());
    if (Account* account = Account::Instance(); account && !account->SessionStarted()) {
        EventManager::SessionStart();
    }
    engine::Log::Info(std::string("EnemyShipData of last battle/mission is now null: ") +
                      (PlayerData::CurrentEnemy ? "False" : "True"));
}

// Creates the whole stock of ships up front, inactive and parked; later code only moves them
// between the lists. Without a template both lists stay empty, and the spawn routines then find
// nothing to launch.
void MissionMap::Initialise() {
    npcDespawnedShips.clear();
    for (int i = 0; NpcShipTemplate && i < maxShips; ++i) {
        engine::GameObject* ship = engine::Object::Instantiate(NpcShipTemplate);
        ship->SetActive(false);
        npcDespawnedShips.emplace_back(ship);
        MapShipManager::RegisterMapShip(ship->transform());
    }
    if (NpcShipTemplate) {
        // The ally is kept out of npcDespawnedShips, so ordinary traffic and convoy attackers
        // cannot take it.
        engine::GameObject* ally = engine::Object::Instantiate(NpcShipTemplate);
        ally->SetName("AllyShip");
        ally->SetActive(false);
        allyShip = ally;
    }
    if (!stopSpawning) {
        initialRoutine_ = StartCoroutine(SpawnInitialShips());
        StartCoroutine(ShipSpawnDelay());
    }
    initialised = true;
}

void MissionMap::StopSpawning() {
    // ShipSpawnDelay sees the flag after its current wait and ends by itself. SpawnInitialShips
    // does not test it, which is why that routine is stopped directly. Ships already at sea sail
    // on.
    stopSpawning = true;
    if (initialRoutine_.IsRunning()) StopCoroutine(initialRoutine_);
}

void MissionMap::StopAndDisableAllShips() {
    StopSpawning();
    for (const auto& ship : npcSpawnedShips) {
        if (ship) ship->SetActive(false);
        npcDespawnedShips.push_back(ship);
    }
    npcSpawnedShips.clear();
}

// Picks two different places, the start also differing from the last one used. Both searches draw
// at random and share one counter, so they end even when no valid pair exists, and the result is
// then false. With places 0 to 2 and lastSpawnIndex 1, a first draw of 1 is repeated; a draw of 2
// is kept, and the end is drawn until it is 0 or 1.
bool MissionMap::ChooseRoute(int& start, int& end) const {
    const int count = static_cast<int>(locationsList.size());
    if (count < 2) return false;
    int draws = 0;
    start = engine::Random::Range(0, count);
    while (start == lastSpawnIndex && ++draws < kMaxRouteDraws) {
        start = engine::Random::Range(0, count);
    }
    if (start == lastSpawnIndex) return false;
    end = start;
    while (end == start && ++draws < 2 * kMaxRouteDraws) end = engine::Random::Range(0, count);
    return end != start;
}

std::shared_ptr<EnemyShipData> MissionMap::ChooseShipData() const {
    if (lockedFactions.empty()) return MissionMapShipData::GenerateShip();
    if (lockedFactions.size() == 1) {
        return lockedFactions[0] == ::Factions::None
                   ? MissionMapShipData::GenerateShip()
                   : MissionMapShipData::GenerateShip(lockedFactions[0]);
    }
    // A None entry anywhere in the list lifts the restriction, so {None, X} behaves like an empty
    // list. Only a list made up of real factions leads to the random pick below.
    if (std::find(lockedFactions.begin(), lockedFactions.end(), ::Factions::None) !=
        lockedFactions.end()) {
        return MissionMapShipData::GenerateShip();
    }
    // The upper bound is exclusive: two factions give index 0 or 1.
    const int pick = engine::Random::Range(0, static_cast<int>(lockedFactions.size()));
    return MissionMapShipData::GenerateShip(lockedFactions[pick]);
}

// Hands out the ship that has been parked longest and books it as spawned before returning. The
// caller therefore has to launch it or give it back through Park. References to ships that no
// longer exist are dropped on the way; null means that none was left.
MapShip* MissionMap::TakeParkedShip() {
    while (!npcDespawnedShips.empty()) {
        engine::Ref<engine::GameObject> ship = npcDespawnedShips.front();
        npcDespawnedShips.erase(npcDespawnedShips.begin());
        if (!ship) continue;
        npcSpawnedShips.push_back(ship);
        return ship->GetComponent<MapShip>();
    }
    return nullptr;
}

void MissionMap::Park(engine::GameObject* ship) {
    ship->SetActive(false);
    // Joins the back of the queue while TakeParkedShip takes from the front, so a ship just parked
    // is the last to sail again.
    npcDespawnedShips.emplace_back(ship);
    npcSpawnedShips.erase(std::remove(npcSpawnedShips.begin(), npcSpawnedShips.end(),
                                      engine::Ref<engine::GameObject>(ship)),
                          npcSpawnedShips.end());
}

engine::Routine MissionMap::ShipSpawnDelay() {
    while (true) {
        co_await engine::WaitForSeconds(engine::Random::Range(kSpawnDelayMin, kSpawnDelayMax));
        // Tested after the wait, so a stop that arrives during the wait prevents the spawn that
        // was due.
        if (stopSpawning) co_return;
        SpawnShip();
    }
}

void MissionMap::SpawnShip() {
    const int owed = reservedAttackers - activeAttackers;
    // Leaves enough parked ships for the attackers still to come: with 3 reserved and 1 sent, 2
    // are owed, so 2 parked ships are not enough and a third may sail. Without a convoy both
    // numbers are 0 and one parked ship will do.
    if (static_cast<int>(npcDespawnedShips.size()) <= owed) return;
    int start = 0, end = 0;
    // Without two places to sail between the spawn is skipped (the ship stays parked).
    if (!ChooseRoute(start, end)) return;
    MapShip* ship = TakeParkedShip();
    if (!ship) return;
    lastSpawnIndex = start;
    // The positions are copied now, because SetOut runs on into the next frame and the list of
    // places may have changed by then.
    const engine::Vector3 from = locationsList[start].Transform->position();
    const engine::Vector3 to = locationsList[end].Transform->position();
    Launch(ship, ChooseShipData(), false, false);
    StartCoroutine(SetOut(ship, from, to, false));
}

// Takes a Ref instead of a plain pointer because the ship may be destroyed during the one-frame
// wait; both halves look it up again.
engine::Routine MissionMap::SetOut(engine::Ref<MapShip> ref, engine::Vector3 from,
                                   engine::Vector3 to, bool towardsPlayer) {
    if (MapShip* ship = ref.Get()) {
        ship->transform()->SetPositionAndRotation(from, Facing(from, to));
        Still(ship);
        ship->PlaySpawnAnimation();
    }
    co_await engine::NextFrame();
    if (MapShip* ship = ref.Get()) {
        // Colliders come on one frame after the move, so the ship starts touching things at its
        // new place and not at the one it left.
        ship->SetShipActive(true);
        engine::Transform* now =
            towardsPlayer ? (player.Get() ? player.Get() : MissionMapEvents::RequestPlayer())
                          : nullptr;
        ship->SetTarget(now ? now->position() : to);
    }
}

engine::Routine MissionMap::SpawnInitialShips() {
    // The places of the scene register in their own start hooks, which may come after this
    // one: the first ships set out once every place has had its frame.
    co_await engine::NextFrame();
    std::vector<std::pair<engine::Ref<MapShip>, engine::Vector3>> placed;
    // Counted after the wait and limited by the stock: 5 wanted with 3 parked gives 3.
    const int count = std::min(initialShipSpawns, static_cast<int>(npcDespawnedShips.size()));
    for (int i = 0; i < count; ++i) {
        MapShip* ship = TakeParkedShip();
        if (!ship) break;
        bool accepted = false;
        int start = 0, end = 0;
        // Bounded: without room to keep 50 units between the initial ships the ship is parked
        // again.
        for (int attempt = 0; attempt < kMaxRouteDraws && !accepted; ++attempt) {
            // Without a valid route further attempts are pointless. Leaving the loop with accepted
            // still false sends the ship to the parking branch below.
            if (!ChooseRoute(start, end)) break;
            ship->MoveToRandomPointOnPath(locationsList[start].Transform->position(),
                                          locationsList[end].Transform->position());
            const engine::Vector3 at = ship->transform()->position();
            // Compares the candidate with the ships accepted so far. The first ship has none to
            // compare with, so it is accepted at its first position.
            accepted = std::none_of(placed.begin(), placed.end(), [&](const auto& other) {
                return other.first && (other.first->transform()->position() - at).SqrMagnitude() <
                                          SHIP_SPAWN_DISTANCE;
            });
        }
        if (!accepted) {
            Park(ship->gameObject());
            continue;
        }
        lastSpawnIndex = start;
        Launch(ship, ChooseShipData(), false, false);
        Still(ship);
        // These ships are meant to be under way already, so they appear at full size instead of
        // growing in.
        ship->SkipSpawnAnimation();
        placed.emplace_back(ship, locationsList[end].Transform->position());
    }
    co_await engine::NextFrame();
    // A second pass, so that the initial ships turn on their colliders and set sail in the same
    // frame, after all of them have been placed.
    for (const auto& [ref, destination] : placed) {
        if (MapShip* ship = ref.Get()) {
            ship->SetShipActive(true);
            ship->SetTarget(destination);
        }
    }
}

void MissionMap::OnShipPathComplete(engine::Transform* ship) {
    if (!ship) return;
    engine::GameObject* go = ship->gameObject();
    const auto found = std::find(npcSpawnedShips.begin(), npcSpawnedShips.end(),
                                 engine::Ref<engine::GameObject>(go));
    // A ship that is not booked as spawned, such as the ally or one parked in the meantime, is
    // ignored; parking it would enter it in the list twice.
    if (found == npcSpawnedShips.end()) return;
    Park(go);
    // A replacement leaves at once, without waiting for the timer. With B parked when A arrives,
    // the queue becomes B, A, and B sails.
    SpawnShip();
}

bool MissionMap::OnRequestPersuingEnemy() {
    // Counts the slot as it grants it: with a limit of 3, requests at counts 0, 1 and 2 succeed
    // and one at 3 is refused. A ship that was granted a slot owes a DespawnPersuingEnemy, which
    // MapShip tracks in canPersue.
    if (currentPersuingShips > MAX_PERSUING_SHIPS - 1) return false;
    ++currentPersuingShips;
    return true;
}

engine::Transform* MissionMap::OnRequestSettlementLocation(::LocationID location) {
    for (const MissionMapLocation& entry : locationsList) {
        if (entry.Location && entry.Location->LocationID == location && entry.Transform)
            return entry.Transform.Get();
    }
    engine::Log::Error("Could not find location: " +
                       std::string(engine::EnumName(location).value_or("?")) + ", returning null");
    return nullptr;
}

void MissionMap::OnRegisterMapIcon(engine::Transform* icon,
                                   std::shared_ptr<DatabaseFields::Location> record,
                                   engine::Vector2) {
    // Icons without a real location are left out, so no route can start or end at one.
    if (!icon || !record || record->LocationID == ::LocationID::None) return;
    locationsList.push_back({std::move(record), icon});
}

void MissionMap::OnRemoveMapIcon(engine::Transform* icon) {
    locationsList.erase(std::remove_if(locationsList.begin(), locationsList.end(),
                                       [icon](const MissionMapLocation& entry) {
                                           // Entries whose transform has died are swept out along
                                           // with the one asked for. Removal shifts the later
                                           // indices, so a stored index into this list may
                                           // afterwards name another place.
                                           return !entry.Transform || entry.Transform.Get() == icon;
                                       }),
                        locationsList.end());
}

void MissionMap::OnSpawnConvoyAttackers(std::shared_ptr<SettlementConvoyQuest> quest) {
    if (!quest) return;
    const int n = PlayerData::RemainingConvoySpawns;
    // Room for the attackers: the newest ships leave the map, without replacements.
    int despawn = std::min(std::max(n - static_cast<int>(npcDespawnedShips.size()), 0),
                           static_cast<int>(npcSpawnedShips.size()));
    while (despawn-- > 0) {
        engine::Ref<engine::GameObject> newest = npcSpawnedShips.back();
        if (newest) {
            // The model and the pursuit slot are returned before the object is switched off; the
            // next launch then starts without either.
            if (auto* ship = newest->GetComponent<MapShip>()) ship->ForceDespawn();
            newest->SetActive(false);
        }
        npcSpawnedShips.pop_back();
        npcDespawnedShips.push_back(newest);
    }
    // From here on SpawnShip holds this many parked ships back, so ordinary traffic cannot use up
    // the ships just recalled.
    reservedAttackers = n;
    activeAttackers = 0;
    attackerFaction = quest->EnemyFaction;
    convoyQuest = quest;
    attackerSpawnLocation = -1;
    for (int i = 0; i < static_cast<int>(locationsList.size()); ++i) {
        if (locationsList[i].Location &&
            locationsList[i].Location->LocationID == quest->DeliveryLocation) {
            attackerSpawnLocation = i;
            break;
        }
    }
    if (attackerSpawnLocation < 0) {
        // Falls back to the first place, so the attackers still have a starting point when the
        // delivery location is not registered.
        attackerSpawnLocation = 0;
        engine::Log::Error("Delivery location not found!");
    }
    StartCoroutine(SpawnAllyShip());
    attackerRoutine_ = StartCoroutine(AttackingShipsSpawner());
    attackerRunning_ = true;
}

engine::Routine MissionMap::AttackingShipsSpawner() {
    while (true) {
        // The spawn comes before the wait, so the first attacker does not sit out a delay. Once
        // the reserve is used up the loop keeps running idle until ClearConvoy stops it.
        if (activeAttackers < reservedAttackers) {
            SpawnAttackingShip();
            ++activeAttackers;
        }
        co_await engine::WaitForSeconds(
            engine::Random::Range(kAttackerDelayMin, kAttackerDelayMax));
    }
}

void MissionMap::SpawnAttackingShip() {
    if (npcDespawnedShips.empty() || locationsList.empty()) return;
    MapShip* ship = TakeParkedShip();
    if (!ship) return;
    // The list may have shrunk since the index was chosen: index 4 with 3 places left becomes 2.
    // The empty list was ruled out above.
    const int index = std::min(attackerSpawnLocation, static_cast<int>(locationsList.size()) - 1);
    const engine::Vector3 from = locationsList[index].Transform->position();
    engine::Transform* target = player.Get() ? player.Get() : MissionMapEvents::RequestPlayer();
    const engine::Vector3 to = target ? target->position() : from;
    // As an always-hunter the attacker needs no pursuit slot, so a convoy can exceed the cap on
    // ordinary hunters.
    Launch(ship, MissionMapShipData::GenerateShip(attackerFaction), true, false);
    StartCoroutine(SetOut(ship, from, to, true));
}

engine::Routine MissionMap::SpawnAllyShip() {
    engine::GameObject* go = allyShip.Get();
    MapShip* ship = go ? go->GetComponent<MapShip>() : nullptr;
    engine::Transform* target = player.Get() ? player.Get() : MissionMapEvents::RequestPlayer();
    if (!ship || !target) co_return;
    Launch(ship, PlayerData::CurrentAlly, false, true);
    const engine::Vector2 disc = engine::Random::insideUnitCircle() * kAllySpawnRadius;
    // The disc's y becomes z, because the ships sail in the xz plane and the height is the
    // player's.
    engine::Vector3 at = target->position() + engine::Vector3(disc.x, 0.0f, disc.y);
    engine::NavMeshHit hit;
    // Moves the random point onto the navigation mesh, since it may lie on land. If nothing is
    // found within 1000 units the point is used as it is.
    if (engine::NavMesh::SamplePosition(at, hit, 1000.0f, engine::NavMesh::AllAreas))
        at = hit.position;
    ship->transform()->SetPositionAndRotation(at, target->rotation());
    Still(ship);
    ship->SkipSpawnAnimation();
    const engine::Ref<MapShip> ref(ship);
    co_await engine::NextFrame();
    if (MapShip* s = ref.Get()) {
        // For an ally this leaves the colliders off and only announces the ship, because Launch
        // has set the ally flag.
        s->SetShipActive(true);
        s->SetTarget(target->position());
        MissionMapEvents::RegisterAlly(s->transform());
    }
}

void MissionMap::OnEnterSettlement(::LocationID location,
                                   std::shared_ptr<Quorvale::Hub::ShopData>) {
    if (!convoyQuest || location != convoyQuest->DeliveryLocation) return;
    // The ally and the attackers leave before the quest is completed, so whatever completion sets
    // off finds the map without them.
    ClearConvoy();
    if (std::shared_ptr<::QuestData> current = QuestManager::GetCurrentSettlementQuestData())
        current->OnQuestTasksComplete();
}

void MissionMap::ClearConvoy() {
    if (engine::GameObject* ally = allyShip.Get()) {
        // ForceDespawn needs the model still attached and has to come before the deactivation,
        // which does not return the model itself.
        if (auto* ship = ally->GetComponent<MapShip>()) ship->ForceDespawn();
        ally->SetActive(false);
        MissionMapEvents::DespawnAlly(ally->transform());
    }
    // Runs backwards because Park removes the entry from this same list; the entries still to be
    // visited keep their indices.
    for (int i = static_cast<int>(npcSpawnedShips.size()) - 1; i >= 0; --i) {
        engine::Ref<engine::GameObject> go = npcSpawnedShips[i];
        MapShip* ship = go ? go->GetComponent<MapShip>() : nullptr;
        // AlwaysPersue is what tells attackers from ordinary traffic, which stays at sea.
        if (!ship || !ship->AlwaysPersue) continue;
        MissionMapEvents::DespawnConvoyAttacker(go->transform());
        ship->ForceDespawn();
        Park(go.Get());
    }
    // With both counts at zero SpawnShip owes nothing, and ordinary traffic may use the whole
    // stock again.
    reservedAttackers = 0;
    activeAttackers = 0;
    if (attackerRunning_) {
        StopCoroutine(attackerRoutine_);
        attackerRunning_ = false;
    }
}

engine::Routine MissionMap::UpdateQuestRequiredLocations() {
    while (true) {
        // Read before the wait, so a stop during the wait still lets that pass refresh the quests;
        // the routine ends after the following wait. The wait uses real time and goes on while the
        // game's time scale is zero.
        const bool stoppedBefore = stopSpawning;
        co_await engine::WaitForSecondsRealtime(kQuestRefresh);
        if (stoppedBefore) co_return;
        QuestManager::HandleRequirements();
        HubEvents::QuestListUpdated();
    }
}

void MissionMap::OnFocusLost() {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    // A time scale of zero means that the game is already halted, and a video ad takes the focus
    // away by itself; neither should bring up the settings menu.
    if (!menus || engine::Time::timeScale() <= 0.0f || Quorvale::Ads::VideoAdHandler::WatchingAd())
        return;
    menus->OpenMenu("Global/Settings", true, true);
}

void ShipPool::OnEnable() {
    // This subscription is what MapShip::SendModelToPool tests with HasListeners: while the pool
    // is disabled, ships destroy their models instead of handing them over.
    MissionMapEvents::OnSendToShipPool.Add(this, &ShipPool::OnSendToShipPool);
    MissionMapEvents::OnRequestFromShipPool.Add(this, &ShipPool::OnRequestFromShipPool);
}

void ShipPool::OnDisable() {
    MissionMapEvents::OnSendToShipPool.RemoveAll(this);
    MissionMapEvents::OnRequestFromShipPool.RemoveAll(this);
}

void ShipPool::OnSendToShipPool(engine::GameObject* model, const std::string& id) {
    if (!model) return;
    pool.push_back({id, model->transform()});
    model->SetActive(false);
}

// Returns the earliest stored model with this id and removes it from the pool, so it cannot be
// given out twice. It comes back inactive, as OnSendToShipPool left it. Null means that the pool
// has none.
engine::GameObject* ShipPool::OnRequestFromShipPool(const std::string& id) {
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        if (it->ShipId != id) continue;
        engine::Transform* model = it->Transform.Get();
        pool.erase(it);
        // A model destroyed with its scene part is no answer.
        if (model) return model->gameObject();
        // The erase has invalidated the iterator, so the search starts over. The pool is one entry
        // shorter each time, so the recursion ends.
        return OnRequestFromShipPool(id);
    }
    return nullptr;
}

namespace {
engine::Ref<MapShipManager>& CurrentManager() {
    static engine::Ref<MapShipManager> current;
    SALTREIGN_RESET_LOCAL(current, current = {});
    return current;
}
}  // namespace

void MapShipManager::Awake() {
    CurrentManager() = this;
}

void MapShipManager::OnDestroy() {
    if (CurrentManager().Get() == this) CurrentManager() = nullptr;
}

// Creates the manager on first demand, so ships can register without one being placed in the
// scene. The new component records itself in Awake, and later calls find it there.
MapShipManager* MapShipManager::GetInstance() {
    if (MapShipManager* existing = CurrentManager().Get()) return existing;
    return engine::GameObject::Create("MapShipManager")->AddComponent<MapShipManager>();
}

void MapShipManager::RegisterMapShip(engine::Transform* ship) {
    if (!ship) return;
    MapShipManager* manager = GetInstance();
    manager->MapShipInfoList.push_back({ship->root(), true});
    manager->ShipCount = static_cast<int>(manager->MapShipInfoList.size());
    // Raised after the list and ShipCount are updated, so listeners already see the new ship
    // counted. The list keeps the ship's root, while listeners receive the transform that was
    // passed in.
    manager->OnRegisterShip.Invoke(ship);
}

}  // namespace MissionMap
