#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Template.h"
#include "engine/core/Vector3.h"
#include "game/net/library/NetworkArgument.h"

namespace Tindrel::Networking {

class NetworkEntity;
class NetworkPlayer;
class NetworkReader;

// The registry of networked objects: the templates that may be created over the network (a
// template's place in `networkPrefabs` is its index on the wire, the same on every device), every
// registered object by id, and the objects this device announced (what a late peer is sent).
//
// Peers are outside input. A received spawn must name a template, carry finite numbers and an
// id made of its sender's peer id and a counter; peer ids run from 1 to 9, so that an id names
// its owner alone. A destroy needs finite delay and the owner as sender. A remote call reaches
// only the operations a component type registers with RegisterRemoteCall. Anything else is
// logged and dropped.
class NetworkEntities : public engine::Behaviour {
public:
    static NetworkEntities* Instance() { return instance_; }

    std::vector<engine::Template> networkPrefabs;

    static engine::Event<NetworkEntity*> OnObjectSpawned;
    static int nextObjectId;  // never reset: ids stay unique across matches
    static constexpr int MaxPeerId = 9;

    // A remote call of one component type.
    struct RemoteCall {
        std::type_index type;
        std::function<bool(engine::Component&)> matches;
        std::function<void(engine::Component&, const NetworkArguments&)> call;
    };

    // Remote calls by name: `method` on components of type T.
    template <class T>
    static void RegisterRemoteCall(const std::string& method,
                                   void (T::*fn)(const NetworkArguments&)) {
        auto& calls = RemoteCalls()[method];
        std::erase_if(calls, [](const RemoteCall& c) { return c.type == typeid(T); });
        calls.push_back({typeid(T),
                         [](engine::Component& c) { return dynamic_cast<T*>(&c) != nullptr; },
                         [fn](engine::Component& c, const NetworkArguments& args) {
                             (static_cast<T&>(c).*fn)(args);
                         }});
    }

    static engine::GameObject* NetworkInstantiate(const engine::Template& prefab,
                                                  const engine::Vector3& position,
                                                  const engine::Quaternion& rotation,
                                                  std::shared_ptr<NetworkPlayer> player = nullptr);
    static void NetworkDestroy(engine::GameObject* object, float delay = 0.0f);
    void SendRPC(const std::string& id, const std::string& method,
                 const NetworkArguments& parameters);
    void SendRPC(const std::string& id, bool isReliable, const std::string& method,
                 const NetworkArguments& parameters);
    static std::map<std::string, std::vector<RemoteCall>>& RemoteCalls();
    static void RegisterObject(NetworkEntity* entity);
    static void UnregisterObjectOnDestroy(NetworkEntity* entity);
    void SyncEntitiesToPeer(const std::string& peerID);
    void ClearEntitiesOfPeer(const std::string& peerID);
    static void Cleanup();

    std::vector<std::uint8_t> GetSpawnMessage(const engine::Template& prefab,
                                              const std::string& networkId,
                                              const engine::Vector3& position,
                                              const engine::Quaternion& rotation) const;
    std::string SendSpawnObjectMessage(const std::shared_ptr<NetworkPlayer>& owner,
                                       const engine::Template& prefab,
                                       const engine::Vector3& position,
                                       const engine::Quaternion& rotation);

    // Receivers: spawn and destroy (a subscriber of the handler's messages); remote calls
    // (the handler's dispatch).
    void OnMessageReceived(const std::string& sender, NetworkReader& reader);
    static void ObjectRPC(NetworkReader& reader);
    // A transform update: only its owner's moves a copy.
    static void SyncTransform(NetworkReader& reader, const std::string& senderID);

    const std::map<std::string, NetworkEntity*>& CurrentlySpawnedObejcts() const {
        return instantiatedObjects;
    }
    const std::map<std::string, int>& SpawnedObjIdWithPrefabIdx() const {
        return objectIdAndPrefabId;
    }

    static void ResetForTests();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int IndexOf(const engine::Template& prefab) const;
    void Spawn(const std::string& sender, NetworkReader& reader);
    void Destroyed(const std::string& sender, NetworkReader& reader);
    // Sends the spawn messages of this device's own objects to one peer.
    void AnnounceOwnObjectsTo(const std::string& peer);

    std::map<std::string, NetworkEntity*> instantiatedObjects;
    std::map<std::string, int> objectIdAndPrefabId;
    // The peers whose first object arrived here: each has been sent this device's own objects
    // once more, in case they were announced before its arena was up.
    std::set<std::string> announcedTo_;
    static NetworkEntities* instance_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};

}  // namespace Tindrel::Networking
