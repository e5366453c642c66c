#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/net/match/MatchRecords.h"
#include "game/net/match/NetworkPickup.h"
#include "game/ships/core/ServerMessageData.h"

namespace engine {
class AudioClip;
}
class SkillUpgradeItem;

namespace Tindrel::Networking {

class AreaManager;
class NetworkPlayerShip;

// The match scene's manager. It keeps the match ships in start order, predicts the damage of
// every broadside (the local player's and the others') per ship from the firing cone, places
// and removes the server's pickups, gates the special powers by their cooldowns and tells the
// server of each one used, and puts the round's first three finishers on the podium. It works
// only through the match's event hub, the server's messages and the match handler.
class NetworkGameManager : public engine::Behaviour {
public:
    static constexpr int DefaultCooldown = 30;  // s, for a special without a skill to time it
    static constexpr int Finishers = 3;

    std::map<int, engine::Ref<NetworkPickup>> spawnedPickups;  // by the server's pickup id
    engine::Ref<AreaManager> areaManager;
    std::vector<NetworkPlayerShip*> players;  // started and not destroyed, in start order
    engine::Ref<NetworkPlayerShip> localPlayer;
    std::vector<NetworkPlayerShip*> localRightCone;  // reported by the local cone with side 1
    std::vector<NetworkPlayerShip*> localLeftCone;   // with any other side
    // Entry k is the template object of pickup type k + 1, entry k of the sounds is played for
    // special k + 1 (the list may be shorter or hold gaps).
    std::vector<engine::Ref<engine::Transform>> Pickups;
    std::vector<std::shared_ptr<engine::AudioClip>> SpecialAbilitySounds;
    // Game time (s) at which each special was last accepted, entry k for special k + 1; -1:
    // never.
    std::array<float, 11> specialsCooldowns;
    std::array<std::string, Finishers> finishers;

    NetworkGameManager();

    // The cooldown of a special in whole seconds: the player's skill for Mortar, FlamingShots,
    // FireBarrel and Reload, 30 s for every other special and for a skill the player lacks.
    static int Cooldown(SpecialAbility type);
    // The same from the skills given (the profile's `Skills`).
    static int Cooldown(SpecialAbility type,
                        const std::vector<std::shared_ptr<SkillUpgradeItem>>& skills);

    // ---- what the manager answers ----
    void OnNetworkPlayerSpawned(engine::Transform* player);
    void OnNetworkPlayerDestroyed(engine::Transform* player);
    void OnNetworkPlayerLeft(const std::string& id, NetworkPlayerShip* player);
    void OnPlayerFiredLocally(int dir, std::int64_t timestamp, int gunCount);
    void OnRemoteFiredLocally(int dir, std::int64_t timestamp, int gunCount,
                              NetworkPlayerShip* shooter);
    void OnShipInLocalFiringRange(NetworkPlayerShip* enemy, int dir);
    void OnShipLeftLocalFiringRange(NetworkPlayerShip* enemy, int dir);
    void OnRequestDamageData(const std::function<void(std::vector<AreaDamageData>)>& callback,
                             int dir);
    void OnServerDropPickup(int id, PickupType type, engine::Vector3 pos);
    void OnRemovePickup(int id);
    void OnSpecialClicked(SpecialAbility type);
    void OnPlayerDied();
    void OnEndTimer(const ServerMessageData& data);
    void OnSetFinishPositions();
    void OnRequestPlayerFinishers(const std::function<void(std::vector<std::string>)>& callback);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // The broadside of `shooter` against every ship in `players`; each hit is handed to `tell`.
    void Predict(NetworkPlayerShip* shooter, int dir, std::int64_t timestamp, int gunCount,
                 bool remote);
    std::vector<AreaDamageData> Areas(NetworkPlayerShip* shooter,
                                      const std::vector<NetworkPlayerShip*>& targets, bool right);
};

}  // namespace Tindrel::Networking
