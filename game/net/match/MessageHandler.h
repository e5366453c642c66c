#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/ships/core/ServerMessageData.h"

namespace Tindrel::Networking {

// The router of the match server's messages: subscribers by op code, and per-player
// subscribers by the player's backend user id and op code. Every callback of an entry gets the
// very same record, in the order the callbacks were added. An entry is made by its first
// subscription and never removed; one whose callbacks all left simply calls nothing. Adding or
// removing a callback replaces the entry's list atomically; the maps themselves are touched on
// the main loop only.
class MessageHandler {
public:
    MessageHandler() = delete;

    using Callback = GenericDelegate<ServerMessageData>;
    class MessageCallback {
    public:
        EventSlot<Callback> Callbacks;
    };
    class PlayerMessageCallback {
    public:
        std::map<int, std::unique_ptr<MessageCallback>> Callbacks;
    };

    // Subscriptions take the forms of an event slot: (object, member function) or (owner key,
    // lambda).
    template <class... A>
    static void SubscribeToServerMessages(int opcode, const A&... callback) {
        Entry(ServerCallbacks(), opcode).Callbacks.Add(callback...);
    }
    template <class... A>
    static void UnsubscribeFromServerMessages(int opcode, const A&... callback) {
        if (MessageCallback* entry = Find(ServerCallbacks(), opcode))
            entry->Callbacks.Remove(callback...);
    }
    template <class... A>
    static void SubscribeToPlayerMessages(int opcode, const std::string& playerID,
                                          const A&... callback) {
        auto& player = PlayerCallbacks()[playerID];
        if (!player) player = std::make_unique<PlayerMessageCallback>();
        Entry(player->Callbacks, opcode).Callbacks.Add(callback...);
    }
    template <class... A>
    static void UnsubscribeFromPlayerMessages(int opcode, const std::string& playerID,
                                              const A&... callback) {
        auto it = PlayerCallbacks().find(playerID);
        if (it == PlayerCallbacks().end()) return;
        if (MessageCallback* entry = Find(it->second->Callbacks, opcode))
            entry->Callbacks.Remove(callback...);
    }

    static void BroadcastServerMessage(int opcode, const ServerMessageData& data);
    static void BroadcastPlayerMessage(int opcode, const std::string& playerID,
                                       const ServerMessageData& data);

private:
    using Entries = std::map<int, std::unique_ptr<MessageCallback>>;
    static Entries& ServerCallbacks();
    static std::map<std::string, std::unique_ptr<PlayerMessageCallback>>& PlayerCallbacks();
    static MessageCallback& Entry(Entries& entries, int opcode);
    static MessageCallback* Find(Entries& entries, int opcode);
};

}  // namespace Tindrel::Networking
