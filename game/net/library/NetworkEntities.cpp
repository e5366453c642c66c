/*
 * Keeps the objects of a match alike on every device by announcing spawns and destructions to the
 * peers and replaying theirs here. A local spawn runs through NetworkInstantiate, which creates
 * the object, sends SPAWNOBJECT and registers it; a peer's spawn arrives in OnMessageReceived and
 * ends in the same RegisterObject. Two maps share the id as key: instantiatedObjects leads to the
 * entity, while objectIdAndPrefabId holds only what this device spawned, with its template index.
 * Static methods reach the maps through instance_, so nothing can be registered before Awake has
 * set it.
 */
#include "game/net/library/NetworkEntities.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/library/NetworkReader.h"
#include "game/net/library/NetworkWriter.h"
#include "game/net/library/SyncTransform.h"

namespace Tindrel::Networking {

decltype(NetworkEntities::OnObjectSpawned) NetworkEntities::OnObjectSpawned;
// Both public statics are reset through the same function, so resetting either one resets the
// other as well.
SALTREIGN_RESET_STATIC(NetworkEntities::OnObjectSpawned, NetworkEntities::ResetForTests());
decltype(NetworkEntities::nextObjectId) NetworkEntities::nextObjectId = 1;
SALTREIGN_RESET_STATIC(NetworkEntities::nextObjectId, NetworkEntities::ResetForTests());
decltype(NetworkEntities::instance_) NetworkEntities::instance_ = nullptr;
// The initialiser of a static member has the access rights of its class, which is how this lambda
// can name the private instance_. The reset only forgets the pointer; it destroys no object.
const bool NetworkEntities::staticResets_ = [] {
    engine::StaticState::Add(&instance_, sizeof(instance_),
                             [] { NetworkEntities::instance_ = nullptr; });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

namespace {

// One NaN or infinite component fails the whole vector.
bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A handler that is no longer alive counts as none, so callers need only a null test.
NetworkGameHandler* Handler() {
    auto* handler = NetworkGameHandler::UnSafeInstance();
    return handler && engine::IsAlive(handler) ? handler : nullptr;
}

bool InNetworkGame() {
    return NetworkGameHandler::IsNetworkGame();
}

// Empty while there is no live handler or no local player yet.
std::string LocalPeerId() {
    auto* handler = Handler();
    auto self = handler ? handler->GetSelf() : nullptr;
    return self ? self->PeerId() : std::string();
}

// A peer id that can prefix an object id: one digit, 1 to 9.
bool UsablePeerId(const std::string& peer) {
    // Two digits would make ids ambiguous: object 12 of peer 1 and object 2 of a peer 11 would
    // both be "112".
    return peer.size() == 1 && peer[0] >= '1' &&
           peer[0] <= static_cast<char>('0' + NetworkEntities::MaxPeerId);
}

// A template without a NetworkEntity gets one here, since the id and the owner have to be stored
// somewhere.
NetworkEntity* EntityOf(engine::GameObject* object) {
    auto* entity = object->GetComponent<NetworkEntity>();
    return entity ? entity : object->AddComponent<NetworkEntity>();
}

}  // namespace

// The map is built on the first call, so a registration made from another file's static
// initialiser finds it ready.
std::map<std::string, std::vector<NetworkEntities::RemoteCall>>& NetworkEntities::RemoteCalls() {
    static std::map<std::string, std::vector<RemoteCall>> calls;
    SALTREIGN_RESET_LOCAL(calls, calls.clear());
    return calls;
}

// Cleanup leaves the counter running; going back to 1 during a session would hand out ids that
// peers may still hold.
void NetworkEntities::ResetForTests() {
    nextObjectId = 1;
    OnObjectSpawned.Clear();
}

void NetworkEntities::Awake() {
    // A registry that is no longer alive does not count, so a new one can take its place.
    if (instance_ && engine::IsAlive(instance_) && instance_ != this) {
        // The duplicate leaves before it subscribes; otherwise each spawn message would be handled
        // twice.
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
    // Subscribed under this as the key, which OnDestroy uses to remove the handler before the
    // captured pointer goes stale.
    NetworkGameHandler::OnMessageReceived.Add(
        this, [this](const std::string& sender, NetworkReader& reader) {
            OnMessageReceived(sender, reader);
        });
}

void NetworkEntities::OnDestroy() {
    NetworkGameHandler::OnMessageReceived.Remove(this);
    // A duplicate that Awake turned away also ends up here and must not clear the surviving
    // registry's pointer.
    if (instance_ == this) instance_ = nullptr;
}

// The first match wins, so a template listed twice travels under its lower index. The result is -1
// when the template is not listed.
int NetworkEntities::IndexOf(const engine::Template& prefab) const {
    for (std::size_t i = 0; i < networkPrefabs.size(); ++i) {
        if (networkPrefabs[i] == prefab) return static_cast<int>(i);
    }
    return -1;
}

// Spawn reads the fields in exactly this order: code byte, template index, id, position, Euler
// angles. A change here needs the same change there, on every device. The rotation travels as
// three angles and is rebuilt with Quaternion::Euler.
std::vector<std::uint8_t> NetworkEntities::GetSpawnMessage(
    const engine::Template& prefab, const std::string& networkId, const engine::Vector3& position,
    const engine::Quaternion& rotation) const {
    NetworkWriter writer(64);
    writer.Write(MessageConstants::SPAWNOBJECT);
    writer.Write(static_cast<std::int32_t>(IndexOf(prefab)));
    writer.Write(networkId);
    writer.Write(position);
    writer.Write(rotation.EulerAngles());
    return writer.ToArray();
}

// Announces a new object and returns its id, which the caller must put on the entity before
// registering it. The id is the owner's peer id followed by the counter: peer 3 with the counter
// at 12 gives "312", and the next object gets "313".
std::string NetworkEntities::SendSpawnObjectMessage(const std::shared_ptr<NetworkPlayer>& owner,
                                                    const engine::Template& prefab,
                                                    const engine::Vector3& position,
                                                    const engine::Quaternion& rotation) {
    const std::string id = (owner ? owner->PeerId() : std::string()) + std::to_string(nextObjectId);
    if (NetworkGameHandler::debug > 0) engine::Log::Info("Created an object with ID: " + id);
    ++nextObjectId;
    const auto message = GetSpawnMessage(prefab, id, position, rotation);
    // Remembered so that the spawn message can be built again for a peer that comes later.
    objectIdAndPrefabId[id] = IndexOf(prefab);
    engine::Log::Info("Sending SPAWNOBJECT message of size: " + std::to_string(message.size()));
    NetworkGameHandler::SendMessageToAll(true, message);
    return id;
}

// Creates an object here and on the peers. Outside a network game it is a plain instantiation with
// no id, owner or message. Returns null when the template is not registered or no usable owner is
// found.
engine::GameObject* NetworkEntities::NetworkInstantiate(const engine::Template& prefab,
                                                        const engine::Vector3& position,
                                                        const engine::Quaternion& rotation,
                                                        std::shared_ptr<NetworkPlayer> player) {
    if (!InNetworkGame()) {
        engine::GameObject* plain = engine::Object::Instantiate(prefab, position, rotation);
        if (plain) {
            if (auto* entity = plain->GetComponent<NetworkEntity>(); entity && entity->enabled()) {
                // Offline the entity component stays on the object but is switched off.
                entity->SetEnabled(false);
            }
        }
        return plain;
    }
    NetworkEntities* registry = instance_;
    // This check and the owner check come before anything is created, so a refusal leaves no
    // object behind and sends no message.
    if (!registry || registry->IndexOf(prefab) < 0) {
        engine::Log::Error("No prefab registered: " + prefab.name() + " in NetworkEntities");
        return nullptr;
    }
    // Without an explicit owner the object belongs to the local player.
    if (!player) player = Handler() ? Handler()->GetSelf() : nullptr;
    if (!player || !UsablePeerId(player->PeerId())) {
        engine::Log::Error("NetworkEntities: no owner with a peer id from 1 to 9 for a new " +
                           prefab.name());
        return nullptr;
    }
    engine::GameObject* object = engine::Object::Instantiate(prefab, position, rotation);
    if (!object) return nullptr;
    object->SetActive(true);
    // The announcement goes out before RegisterObject, so that anything sent from OnNetworkAwake
    // or from an OnObjectSpawned handler follows the spawn it refers to.
    const std::string id = registry->SendSpawnObjectMessage(player, prefab, position, rotation);
    NetworkEntity* entity = EntityOf(object);
    // Owner and id must be in place first: RegisterObject files the entity under its ID, and the
    // handlers it calls may ask who owns it.
    entity->owner = player;
    entity->ID = id;
    RegisterObject(entity);
    return object;
}

// Files an entity under its ID, then tells the object itself and after it the subscribers. If the
// id is taken, the first entity keeps it and the second gets neither call.
void NetworkEntities::RegisterObject(NetworkEntity* entity) {
    NetworkEntities* registry = instance_;
    if (!registry) return;
    if (registry->instantiatedObjects.contains(entity->ID)) {
        engine::Log::Error("Object with id: " + entity->ID + " already registered");
        return;
    }
    engine::Log::Info("Registering object with id:" + entity->ID);
    // Entered before the notifications, so that a handler can already look the object up by its
    // id.
    registry->instantiatedObjects[entity->ID] = entity;
    entity->OnNetworkAwake();
    OnObjectSpawned.Invoke(entity);
}

void NetworkEntities::UnregisterObjectOnDestroy(NetworkEntity* entity) {
    NetworkEntities* registry = instance_;
    if (!registry || entity->ID.empty()) return;
    // The entry must point to this very entity. One that RegisterObject refused as a duplicate
    // carries the same id, and its end must not remove the entity that holds the entry.
    if (auto it = registry->instantiatedObjects.find(entity->ID);
        it != registry->instantiatedObjects.end() && it->second == entity) {
        registry->instantiatedObjects.erase(it);
        registry->objectIdAndPrefabId.erase(entity->ID);
    }
}

void NetworkEntities::NetworkDestroy(engine::GameObject* object, float delay) {
    if (!object) return;
    auto* entity = object->GetComponent<NetworkEntity>();
    if (!entity) {
        engine::Log::Info("Object " + object->name() +
                          " was not instantiated as NetworkEntities.NetworkInstantiate");
        engine::Object::Destroy(object);
        return;
    }
    // Set before the object goes, so that NetworkEntity::OnDestroy sees the announcement as made
    // and does not send a second one.
    entity->destroying = true;
    engine::Log::Info("Sending Destroy object " + entity->ID + " message !");
    NetworkWriter writer(32);
    writer.Write(MessageConstants::DESTROYOBJECT);
    writer.Write(entity->ID);
    // The delay travels along, so that the peers wait as long as this device does.
    writer.Write(delay);
    // When the call comes from the entity's own OnDestroy, the object is already on its way out
    // and only the message is left to send.
    if (!entity->selfDestroying) engine::Object::Destroy(object, delay);
    NetworkGameHandler::SendMessageToAll(true, writer.ToArray());
}

void NetworkEntities::OnMessageReceived(const std::string& sender, NetworkReader& reader) {
    if (NetworkGameHandler::debug > 9) engine::Log::Info("message received from: " + sender);
    // This device's own objects were created before they were announced; its own messages have
    // nothing to add.
    if (sender == LocalPeerId()) return;
    const auto bytes = reader.Data();
    if (bytes.empty()) return;
    // The code byte is only looked at here; Spawn and Destroyed each read it again to get past it.
    // Other codes are ignored.
    if (bytes[0] == MessageConstants::SPAWNOBJECT) {
        Spawn(sender, reader);
    } else if (bytes[0] == MessageConstants::DESTROYOBJECT) {
        Destroyed(sender, reader);
    }
}

// Replays a peer's spawn. All fields are read and checked before an object is created, so an
// ill-formed message has no effect beyond a log line.
void NetworkEntities::Spawn(const std::string& sender, NetworkReader& reader) {
    reader.ReadByte();
    const std::int32_t index = reader.ReadInt();
    const std::string id = reader.ReadString();
    if (!reader.Ok()) return;
    // Expected rather than an error: AnnounceOwnObjectsTo sends objects again that the peer may
    // already have. The first copy stays as it is.
    if (instantiatedObjects.contains(id)) return;  // a repeated announcement
    const engine::Vector3 position = reader.ReadVector3();
    const engine::Vector3 euler = reader.ReadVector3();
    // The id is the sender's own: its one-digit peer id, then its counter.
    const bool ownId = UsablePeerId(sender) && id.size() > 1 && id.rfind(sender, 0) == 0 &&
                       id.find_first_not_of("0123456789") == std::string::npos;
    // From sender "3" the id "312" passes, while "3" has no counter, "412" carries another peer's
    // prefix and "3x1" is not all digits. The index is tested on both sides because it is used
    // directly on networkPrefabs.
    if (!reader.Ok() || index < 0 || index >= static_cast<std::int32_t>(networkPrefabs.size()) ||
        !Finite(position) || !Finite(euler) || !ownId) {
        engine::Log::Warning("NetworkEntities: dropped an ill-formed SPAWNOBJECT from " + sender);
        return;
    }
    const engine::Template& prefab = networkPrefabs[static_cast<std::size_t>(index)];
    engine::GameObject* object =
        engine::Object::Instantiate(prefab, position, engine::Quaternion::Euler(euler));
    if (!object) return;
    object->SetActive(true);
    object->SetName(prefab.name() + "_networkClone_" + id);
    NetworkEntity* entity = EntityOf(object);
    auto* handler = Handler();
    auto owner = handler ? handler->GetParticipant(sender) : nullptr;
    if (!owner) {
        engine::Log::Error("Owner with PeerId: [" + sender + "] who owns the ObjectId: [" + id +
                           "] not found in connected players, Instantiation failed, destroying "
                           "object....");
        // The ID is still empty here, so the entity's OnDestroy neither sends a message nor
        // touches the registry.
        engine::Object::Destroy(object);
        return;
    }
    entity->owner = owner;
    entity->ID = id;
    RegisterObject(entity);
    if (NetworkGameHandler::debug > 0) engine::Log::Info("Creating an object with ID: " + id);
    // The sender's arena is up now: what this device announced before it was would be lost.
    if (announcedTo_.insert(sender).second) AnnounceOwnObjectsTo(sender);
}

// Sends a peer the objects the local player owns, leaving out those of others, those no longer
// alive and those without a known template index. The peer string must be a number, as std::stoi
// throws otherwise; Spawn calls this only after UsablePeerId has accepted the sender.
void NetworkEntities::AnnounceOwnObjectsTo(const std::string& peer) {
    for (const auto& [id, entity] : instantiatedObjects) {
        if (!entity || !engine::IsAlive(entity) || !entity->owner || !entity->owner->IsOurself())
            continue;
        const auto prefab = objectIdAndPrefabId.find(id);
        if (prefab == objectIdAndPrefabId.end() || prefab->second < 0 ||
            prefab->second >= static_cast<int>(networkPrefabs.size()))
            continue;
        // The current place is sent, not the one at creation, so the peer's copy appears where the
        // object stands now.
        const engine::Transform* at = entity->transform();
        NetworkGameHandler::SendMessageToPeer(
            std::stoi(peer), true,
            GetSpawnMessage(networkPrefabs[static_cast<std::size_t>(prefab->second)], id,
                            at->position(), at->rotation()));
    }
}

void NetworkEntities::Destroyed(const std::string& sender, NetworkReader& reader) {
    reader.ReadByte();
    const std::string id = reader.ReadString();
    const float delay = reader.ReadFloat();
    // The finiteness test is needed beside the sign test, because NaN < 0 is false.
    if (!reader.Ok() || !std::isfinite(delay) || delay < 0) {
        engine::Log::Warning("NetworkEntities: dropped an ill-formed DESTROYOBJECT from " + sender);
        return;
    }
    engine::Log::Info("Destroying an object with ID: " + id +
                      " with delay: " + std::to_string(delay));
    auto it = instantiatedObjects.find(id);
    if (it == instantiatedObjects.end()) {
        engine::Log::Error("No such object to destroy:" + id);
        return;
    }
    NetworkEntity* entity = it->second;
    // An object without an owner, such as one placed in a scene, cannot be destroyed by a peer at
    // all.
    if (!entity->owner || entity->owner->PeerId() != sender) return;
    // The map entry stays until the entity's OnDestroy unregisters it. As the owner is a remote
    // player, that OnDestroy announces nothing back.
    engine::Object::Destroy(entity->gameObject(), delay);
}

void NetworkEntities::SendRPC(const std::string& id, const std::string& method,
                              const NetworkArguments& parameters) {
    SendRPC(id, true, method, parameters);
}

// ObjectRPC reads these fields in the same order: code byte, id, method name, arguments. Callers
// choose unreliable sending where a lost call does no harm.
void NetworkEntities::SendRPC(const std::string& id, bool isReliable, const std::string& method,
                              const NetworkArguments& parameters) {
    if (NetworkGameHandler::debug > 2) {
        engine::Log::Info("Sending RPC:" + id + " m:" + method +
                          " params size:" + std::to_string(parameters.size()));
    }
    NetworkWriter writer(256);
    writer.Write(MessageConstants::OBJECTRPC);
    writer.Write(id);
    writer.Write(method);
    writer.WriteArray(parameters);
    NetworkGameHandler::SendMessageToAll(isReliable, writer.ToArray());
}

// Runs a received call on the components of the object it names. The arguments are read in full
// first, so a message that breaks off calls nothing.
void NetworkEntities::ObjectRPC(NetworkReader& reader) {
    reader.ReadByte();
    const std::string id = reader.ReadString();
    const std::string method = reader.ReadString();
    if (NetworkGameHandler::debug > 1) {
        engine::Log::Info("Received RPC for: " + id + " method: " + method);
    }
    const NetworkArguments args = reader.ReadArray();
    if (!reader.Ok()) return;
    NetworkEntities* registry = instance_;
    // Without a registry the iterator is only a placeholder; the test below checks the registry
    // first and never compares it.
    auto it = registry ? registry->instantiatedObjects.find(id)
                       : std::map<std::string, NetworkEntity*>::iterator();
    if (!registry || it == registry->instantiatedObjects.end()) {
        engine::Log::Error("Key: " + id + " is not present in Instantiated Objects");
        return;
    }
    auto calls = RemoteCalls().find(method);
    bool delivered = false;
    if (calls != RemoteCalls().end()) {
        for (engine::Component* component :
             it->second->gameObject()->GetComponents<engine::Component>()) {
            // One message can reach several components, and one component more than once: matches
            // uses dynamic_cast, so calls registered under this name for a base and for a derived
            // type both run on the derived component.
            for (const auto& call : calls->second) {
                if (call.matches(*component)) {
                    call.call(*component, args);
                    delivered = true;
                }
            }
        }
    }
    if (!delivered) {
        engine::Log::Error("NetworkEntities: " + method + " is no remote call of object " + id);
    }
}

// Only the id is read here; the rest of the message is left in the reader for ReceiveData.
void NetworkEntities::SyncTransform(NetworkReader& reader, const std::string& senderID) {
    reader.ReadByte();
    const std::string id = reader.ReadString();
    if (!reader.Ok()) return;
    if (NetworkGameHandler::debug > 9) engine::Log::Info("SYNCTRANSFORM for: " + id);
    NetworkEntities* registry = instance_;
    auto it = registry ? registry->instantiatedObjects.find(id)
                       : std::map<std::string, NetworkEntity*>::iterator();
    if (!registry || it == registry->instantiatedObjects.end()) {
        // An update can arrive before the object's spawn has been handled, so this is no error and
        // shows only at a high debug level.
        if (NetworkGameHandler::debug > 8) {
            engine::Log::Info("SyncTransform: Object not yet created: " + id);
        }
        return;
    }
    // The word class is needed: inside this method the plain name SyncTransform means the method
    // and hides the type.
    auto* sync = dynamic_cast<class SyncTransform*>(it->second);
    if (!sync) {
        engine::Log::Error("NetworkEntities: " + it->second->gameObject()->name() +
                           " has no SyncTransform for its SYNCTRANSFORM");
        return;
    }
    if (!sync->owner || sync->owner->PeerId() != senderID) return;
    sync->ReceiveData(reader);
}

// Sends one peer a spawn message for each object this device announced that is still registered,
// at its current place.
void NetworkEntities::SyncEntitiesToPeer(const std::string& peerID) {
    char* end = nullptr;
    const long peer = std::strtol(peerID.c_str(), &end, 10);
    // The whole string must be a positive number: "7" passes, while "7a" stops at the letter and
    // "0" is out of range.
    if (peerID.empty() || *end != '\0' || peer <= 0) return;
    for (const auto& [id, index] : objectIdAndPrefabId) {
        auto it = instantiatedObjects.find(id);
        if (it == instantiatedObjects.end() || index < 0 ||
            index >= static_cast<int>(networkPrefabs.size())) {
            continue;
        }
        engine::Transform* t = it->second->transform();
        NetworkGameHandler::SendMessageToPeer(
            static_cast<int>(peer), true,
            GetSpawnMessage(networkPrefabs[static_cast<std::size_t>(index)], id, t->position(),
                            t->rotation()));
    }
}

// Entries are not erased here; each entity's OnDestroy does that. The loop therefore needs Destroy
// not to run OnDestroy on the spot, as an erase would invalidate its iterator.
void NetworkEntities::ClearEntitiesOfPeer(const std::string& peerID) {
    for (const auto& [id, entity] : instantiatedObjects) {
        if (entity->owner && entity->owner->PeerId() == peerID) {
            engine::Object::Destroy(entity->gameObject());
        }
    }
}

// Both maps are emptied whatever the flag says: an entity that asks to survive keeps its game
// object but can no longer be found by its id.
void NetworkEntities::Cleanup() {
    NetworkEntities* registry = instance_;
    if (!registry) return;
    for (const auto& [id, entity] : registry->instantiatedObjects) {
        if (entity->shouldDestroyOnNetworkCleanup) engine::Object::Destroy(entity->gameObject());
    }
    registry->instantiatedObjects.clear();
    registry->objectIdAndPrefabId.clear();
}

}  // namespace Tindrel::Networking
