/*
 * Keeps one device's view of a match: the ships present, those in the local ship's two cones, the
 * placed pickups, the cooldowns of the specials and the round's finishers. Events drive it:
 * OnEnable binds the handlers and takes in ships already there, and OnDisable unbinds them. A shot
 * goes through Predict, which asks the AreaManager for the ships covered and raises one damage
 * event for each; until Start has found an AreaManager, shots yield nothing. OnEndTimer has to
 * store the finishers before OnSetFinishPositions can place them.
 */
#include "game/arena/NetworkGameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/arena/AreaManager.h"
#include "game/arena/ui/NetworkPlayerStatus.h"
#include "game/foundation/events/EventManager.h"
#include "game/items/api/SkillUpgradeItemData.h"
#include "game/items/upgrades/BaseUpgradeItem.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/profile/account/Account.h"

namespace Tindrel::Networking {
namespace {

using NEM = NetworkEventManager;
// The side value for right; the comparisons below take any other value as left.
constexpr int kRight = 1;

NetworkPlayerShip* ShipOf(engine::Transform* t) {
    return t ? t->GetComponent<NetworkPlayerShip>() : nullptr;
}

// Takes out every occurrence and does nothing when the ship is not in the list.
void Erase(std::vector<NetworkPlayerShip*>& list, NetworkPlayerShip* ship) {
    list.erase(std::remove(list.begin(), list.end(), ship), list.end());
}

// Whole numbers, halves to even.
int RoundEven(float v) {
    // Relies on the default rounding mode of nearbyint: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

NetworkGameManager::NetworkGameManager() {
    // -1 marks a special as not used yet, so its first click is not held back.
    specialsCooldowns.fill(-1.0f);
}

int NetworkGameManager::Cooldown(SpecialAbility type) {
    const Account* account = Account::UnSafeInstance();
    return account ? Cooldown(type, account->Skills) : DefaultCooldown;
}

// Subtracting 2 to get the skill is valid only for the four types let through here, so another
// special timed by a skill needs its own mapping. The first skill of the matching kind decides;
// when the list has none, DefaultCooldown applies.
int NetworkGameManager::Cooldown(SpecialAbility type,
                                 const std::vector<std::shared_ptr<SkillUpgradeItem>>& skills) {
    if (type != SpecialAbility::Mortar && type != SpecialAbility::FlamingShots &&
        type != SpecialAbility::FireBarrel && type != SpecialAbility::Reload)
        return DefaultCooldown;
    // Mortar, FlamingShots, FireBarrel and Reload are timed by the skills Mortar, Beserk,
    // Barrel and Reload.
    const auto kind = static_cast<SkillNames>(static_cast<int>(type) - 2);
    // For example, a linear cooldown range from 30 to 20 at a multiplier of 0.25 gives 27.5, which
    // rounds to 28.
    for (const auto& skill : skills) {
        if (skill && skill->SkillData() && skill->SkillData()->Type == kind)
            return RoundEven(skill->SkillData()->Cooldown.Lerp(skill->NormalizedMultiplier()));
    }
    return DefaultCooldown;
}

// ---- the ships ----

void NetworkGameManager::OnNetworkPlayerSpawned(engine::Transform* player) {
    NetworkPlayerShip* ship = ShipOf(player);
    // A ship can come in twice, from its own event and from the search in OnEnable. A second entry
    // would make each shot that covers it raise two damage events.
    if (!ship || std::find(players.begin(), players.end(), ship) != players.end()) return;
    players.push_back(ship);
    if (ship->IsMaster()) localPlayer = engine::Ref<NetworkPlayerShip>(ship);
}

void NetworkGameManager::OnNetworkPlayerDestroyed(engine::Transform* player) {
    NetworkPlayerShip* ship = ShipOf(player);
    // The lists hold raw pointers, so a destroyed ship has to leave all three of them.
    Erase(players, ship);
    Erase(localRightCone, ship);
    Erase(localLeftCone, ship);
}

void NetworkGameManager::OnNetworkPlayerLeft(const std::string&, NetworkPlayerShip* player) {
    auto* handler = NetworkGameHandler::UnSafeInstance();
    // Once the game is finished a leaver's ship stays visible. Before that it is only hidden here;
    // it leaves `players` with the destroyed event.
    if (handler && handler->gameState() == NetworkGameHandler::GameState::Finished) return;
    if (player) player->gameObject()->SetActive(false);
}

void NetworkGameManager::OnShipInLocalFiringRange(NetworkPlayerShip* enemy, int dir) {
    if (!enemy) return;
    (dir == kRight ? localRightCone : localLeftCone).push_back(enemy);
}

void NetworkGameManager::OnShipLeftLocalFiringRange(NetworkPlayerShip* enemy, int dir) {
    auto& list = dir == kRight ? localRightCone : localLeftCone;
    auto it = std::find(list.begin(), list.end(), enemy);
    // Takes out a single entry, as the counterpart of one push_back: a ship reported in range
    // twice stays listed until it has been reported out twice.
    if (it != list.end()) list.erase(it);
}

// ---- broadsides ----

std::vector<AreaDamageData> NetworkGameManager::Areas(
    NetworkPlayerShip* shooter, const std::vector<NetworkPlayerShip*>& targets, bool right) {
    // Returned by value, because the AreaManager refills its own list on the next call and a
    // handler of a damage event could cause one while Predict is still looping.
    if (!shooter || !areaManager) return {};
    return areaManager->CalculateDamage(shooter->transform(), AreaManager::ConeSize(*shooter),
                                        targets, right);
}

void NetworkGameManager::OnRequestDamageData(
    const std::function<void(std::vector<AreaDamageData>)>& callback, int dir) {
    if (!callback) return;
    // The cone reports the ships of its left trigger with side 1 and asks for side 1 when it
    // fires to the right: the two crossings cancel.
    callback(dir == kRight ? Areas(localPlayer.Get(), localLeftCone, true)
                           : Areas(localPlayer.Get(), localRightCone, false));
}

void NetworkGameManager::Predict(NetworkPlayerShip* shooter, int dir, std::int64_t timestamp,
                                 int gunCount, bool remote) {
    if (!shooter) return;
    // The damage of the full broadside, before the share that each covered ship takes.
    const float broadside = shooter->TotalDamage * shooter->DamageModifier;
    const engine::Vector3 from = shooter->transform()->localPosition();
    for (const AreaDamageData& area : Areas(shooter, players, dir == kRight)) {
        NetworkFireEvent hit;
        hit.TimeStamp = timestamp;
        // Both shares scale the damage: with a broadside of 300, a width share of 0.5 and a height
        // share of 0.8 the hit is 120.
        hit.Damage = area.WidthPercentage * area.HeightPercentage * broadside;
        // Only the width share counts here: 0.5 of 5 guns is 2.5, which rounds to 2 hits.
        hit.ApproximateHits = RoundEven(area.WidthPercentage * static_cast<float>(gunCount));
        // Both positions are local, so the distance is right only while the two ships share the
        // same parent space.
        hit.Distance = area.Player ? (area.Player->localPosition() - from).Magnitude() : 0.0f;
        engine::Log::Info(std::string(remote ? "Remote Fire event update for timestamp: "
                                             : "Fire event update for timestamp: ") +
                          std::to_string(timestamp) +
                          ", Damage is: " + std::to_string(remote ? broadside : hit.Damage) +
                          " and approximate hits is: " + std::to_string(hit.ApproximateHits));
        // The ID is that of the ship hit, not of the shooter. Both branches send this ship's share
        // of the damage, although the remote log line shows the full broadside.
        if (remote) {
            NEM::PlayerDamagedRemotely(area.ID, hit);
        } else {
            NEM::PlayerDamagedLocally(area.ID, hit);
        }
    }
}

void NetworkGameManager::OnPlayerFiredLocally(int dir, std::int64_t timestamp, int gunCount) {
    Predict(localPlayer.Get(), dir, timestamp, gunCount, false);
}

void NetworkGameManager::OnRemoteFiredLocally(int dir, std::int64_t timestamp, int gunCount,
                                              NetworkPlayerShip* shooter) {
    Predict(shooter, dir, timestamp, gunCount, true);
}

// ---- pickups ----

void NetworkGameManager::OnServerDropPickup(int id, PickupType type, engine::Vector3 pos) {
    // Pickup types count from 1 and the prefab list from 0, so type 1 takes slot 0, while type 0
    // gives -1 and ends in the warning.
    const int index = static_cast<int>(type) - 1;
    engine::Transform* prefab = index >= 0 && index < static_cast<int>(Pickups.size())
                                    ? Pickups[static_cast<std::size_t>(index)].Get()
                                    : nullptr;
    if (!prefab) {
        engine::Log::Warning("NetworkGameManager: ignored a pickup of unknown type " +
                             std::to_string(static_cast<int>(type)));
        return;
    }
    // A fresh drop under an id still placed replaces the old pickup.
    if (auto old = spawnedPickups.find(id); old != spawnedPickups.end()) {
        NetworkPickup* placed = old->second.Get();
        // The old object may be gone or may serve another id by now, so it is taken away only if
        // it is still active under this one. The map entry goes in either case.
        if (placed && placed->PickupID == id && !placed->destroyed &&
            placed->gameObject()->activeSelf())
            placed->OnPickup();
        spawnedPickups.erase(old);
    }
    engine::Transform* instance = NEM::RequestSpawnPickup(prefab);
    // The old entry is already erased, so after a failed spawn the id has none and a later removal
    // only logs.
    if (!instance) return;
    instance->SetLocalPosition(pos);
    auto* pickup = instance->GetComponent<NetworkPickup>();
    if (!pickup) return;
    // The id is kept on the pickup as well as in the map, so that a later comparison can tell when
    // the object has been reused.
    pickup->PickupID = id;
    spawnedPickups[id] = engine::Ref<NetworkPickup>(pickup);
}

void NetworkGameManager::OnRemovePickup(int id) {
    auto it = spawnedPickups.find(id);
    NetworkPickup* pickup = it != spawnedPickups.end() ? it->second.Get() : nullptr;
    if (!pickup) {
        engine::Log::Info("Could not find pickup!");
        return;
    }
    // A pickup this device took already (gone, going, or handed out again by the pool under
    // another id) has had its removal.
    if (pickup->destroyed || pickup->PickupID != id || !pickup->gameObject()->activeInHierarchy())
        return;
    // The map entry stays behind until a new drop under the same id replaces it.
    pickup->OnPickup();
}

// ---- special powers ----

void NetworkGameManager::OnSpecialClicked(SpecialAbility type) {
    const int t = static_cast<int>(type);
    // Specials count from 1 and NumberOfTypes is one past the last. This check also keeps the
    // index into the cooldowns, type less 1, from falling below 0.
    if (t < 1 || t >= static_cast<int>(SpecialAbility::NumberOfTypes)) {
        engine::Log::Warning("NetworkGameManager: ignored a click on special " + std::to_string(t));
        return;
    }
    const int cooldown = Cooldown(type);
    float& last = specialsCooldowns[static_cast<std::size_t>(t - 1)];
    const float now = engine::Time::time();
    // A click at the very end of the cooldown passes: used at 100 with a cooldown of 30, the
    // special is refused at 129.9 and accepted at 130.
    if (last != -1.0f && now < last + static_cast<float>(cooldown)) return;
    // Stored before the event goes out, so a handler that clicks the same special again is already
    // held to the cooldown.
    last = now;
    NEM::SpecialActivated(type, cooldown);
    // The activation above does not wait for the server; without a handler it still takes place,
    // only unsent.
    if (auto* handler = NetworkGameHandler::UnSafeInstance())
        handler->SendMessageToServer(MessageConstants::ACTIVATESPECIALABILITY, true, {t});
    const auto k = static_cast<std::size_t>(t - 1);
    // The sound list may be shorter than the list of specials or have empty slots; such a special
    // stays silent.
    if (k < SpecialAbilitySounds.size() && SpecialAbilitySounds[k]) {
        if (auto* audio = Quorvale::Audio::AudioManager::UnSafeInstance())
            audio->PlayOneShot(SpecialAbilitySounds[k], 1.0f, Quorvale::Audio::SoundType::FX, 1.0f);
    }
}

void NetworkGameManager::OnPlayerDied() {
    // Clears the running cooldowns, so each special can be used again at once after a death.
    specialsCooldowns.fill(-1.0f);
}

// ---- the end of a round ----

void NetworkGameManager::OnEndTimer(const ServerMessageData& data) {
    // Each round names its own finishers; a short list leaves the other places empty.
    finishers.fill("");
    // The count sits at index 1 and groups of three values follow from index 2, each led by a
    // player's id: the first ids are at 2, 5 and 8. A missing count reads as 0, and a count above
    // Finishers is cut off.
    const int n = data.GetInt(1).value_or(0);
    for (int i = 0; i < n && i < Finishers; ++i)
        finishers[static_cast<std::size_t>(i)] =
            data.GetString(2 + 3 * static_cast<unsigned>(i)).value_or("");
}

void NetworkGameManager::OnRequestPlayerFinishers(
    const std::function<void(std::vector<std::string>)>& callback) {
    if (callback) callback({finishers.begin(), finishers.end()});
}

void NetworkGameManager::OnSetFinishPositions() {
    std::vector<engine::Transform*> places;
    // The answer has to arrive before this method returns, since the lambda writes to a local
    // variable. With no answer or too few places, a finisher is given a null place.
    NEM::RequestFinishPositions([&places](std::vector<engine::Transform*> p) { places = p; });
    for (int i = 0; i < Finishers; ++i) {
        const std::string& id = finishers[static_cast<std::size_t>(i)];
        if (id.empty()) continue;
        // The search sees only ships not yet placed, so an id listed twice is placed once, at its
        // first position.
        auto it = std::find_if(players.begin(), players.end(),
                               [&](NetworkPlayerShip* s) { return s && s->GetPlayerID() == id; });
        if (it == players.end()) {
            engine::Log::Info("Finishing player could not be found");
            continue;
        }
        (*it)->SetVictoryState(i, static_cast<std::size_t>(i) < places.size()
                                      ? places[static_cast<std::size_t>(i)]
                                      : nullptr);
        // Placed ships leave the list, so the loop at the end hides just the others. From then on
        // they are no longer targets for Predict either.
        players.erase(it);
    }
    for (NetworkPlayerShip* ship : players)
        if (ship) ship->gameObject()->SetActive(false);
}

// ---- bindings ----

void NetworkGameManager::Start() {
    areaManager = FindObjectOfType<AreaManager>();
}

// Each binding made here has its removal in OnDisable. A new one needs both, or its event would go
// on calling a disabled manager and call it twice after the next enabling.
void NetworkGameManager::OnEnable() {
    NEM::OnNetworkPlayerSpawned.Add(this, &NetworkGameManager::OnNetworkPlayerSpawned);
    NEM::OnNetworkPlayerDestroyed.Add(this, &NetworkGameManager::OnNetworkPlayerDestroyed);
    NEM::OnNetworkPlayerLeft.Add(this, &NetworkGameManager::OnNetworkPlayerLeft);
    NEM::OnPlayerFiredLocally.Add(this, &NetworkGameManager::OnPlayerFiredLocally);
    NEM::OnRemoteFiredLocally.Add(this, &NetworkGameManager::OnRemoteFiredLocally);
    NEM::OnShipInLocalFiringRange.Add(this, &NetworkGameManager::OnShipInLocalFiringRange);
    NEM::OnShipLeftLocalFiringRange.Add(this, &NetworkGameManager::OnShipLeftLocalFiringRange);
    NEM::OnRequestDamageData.Add(this, &NetworkGameManager::OnRequestDamageData);
    NEM::OnServerDropPickup.Add(this, &NetworkGameManager::OnServerDropPickup);
    NEM::OnRemovePickup.Add(this, &NetworkGameManager::OnRemovePickup);
    NEM::OnSpecialClicked.Add(this, &NetworkGameManager::OnSpecialClicked);
    NEM::OnSetFinishPositions.Add(this, &NetworkGameManager::OnSetFinishPositions);
    NEM::OnRequestPlayerFinishers.Add(this, &NetworkGameManager::OnRequestPlayerFinishers);
    EventManager::OnPlayerDied.Add(this, &NetworkGameManager::OnPlayerDied);
    MessageHandler::SubscribeToServerMessages(MessageConstants::ENDTIMER, this,
                                              &NetworkGameManager::OnEndTimer);
    // Ships that woke before the manager (a remote ship can arrive before the arena's manager
    // is enabled) are not missed.
    for (NetworkPlayerShip* ship : FindObjectsOfType<NetworkPlayerShip>())
        OnNetworkPlayerSpawned(ship->transform());
}

void NetworkGameManager::OnDisable() {
    // These two events have the same type, so one loop can serve both.
    for (auto* slot : {&NEM::OnNetworkPlayerSpawned, &NEM::OnNetworkPlayerDestroyed})
        slot->RemoveAll(this);
    NEM::OnNetworkPlayerLeft.RemoveAll(this);
    NEM::OnPlayerFiredLocally.RemoveAll(this);
    NEM::OnRemoteFiredLocally.RemoveAll(this);
    NEM::OnShipInLocalFiringRange.RemoveAll(this);
    NEM::OnShipLeftLocalFiringRange.RemoveAll(this);
    NEM::OnRequestDamageData.RemoveAll(this);
    NEM::OnServerDropPickup.RemoveAll(this);
    NEM::OnRemovePickup.RemoveAll(this);
    NEM::OnSpecialClicked.RemoveAll(this);
    NEM::OnSetFinishPositions.RemoveAll(this);
    NEM::OnRequestPlayerFinishers.RemoveAll(this);
    EventManager::OnPlayerDied.Remove(this, &NetworkGameManager::OnPlayerDied);
    MessageHandler::UnsubscribeFromServerMessages(MessageConstants::ENDTIMER, this,
                                                  &NetworkGameManager::OnEndTimer);
}

}  // namespace Tindrel::Networking
