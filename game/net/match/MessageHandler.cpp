/*
 * Keeps the callback lists by op code, and by player id and op code, and raises a message on the
 * matching list. Subscribing goes through Entry, which creates; broadcasting and unsubscribing go
 * through Find, which doesn't.
 */
#include "game/net/match/MessageHandler.h"

#include "engine/core/StaticState.h"

namespace Tindrel::Networking {

MessageHandler::Entries& MessageHandler::ServerCallbacks() {
    // Built on first use, so a subscription made during static initialisation already finds the
    // map.
    static Entries entries;
    SALTREIGN_RESET_LOCAL_IN(Events, entries, entries.clear());
    return entries;
}

std::map<std::string, std::unique_ptr<MessageHandler::PlayerMessageCallback>>&
MessageHandler::PlayerCallbacks() {
    static std::map<std::string, std::unique_ptr<PlayerMessageCallback>> entries;
    SALTREIGN_RESET_LOCAL_IN(Events, entries, entries.clear());
    return entries;
}

MessageHandler::MessageCallback& MessageHandler::Entry(Entries& entries, int opcode) {
    // For a new op code the lookup inserts a null pointer, which the next line fills; no null
    // entry stays behind.
    auto& entry = entries[opcode];
    if (!entry) entry = std::make_unique<MessageCallback>();
    return *entry;
}

MessageHandler::MessageCallback* MessageHandler::Find(Entries& entries, int opcode) {
    auto it = entries.find(opcode);
    return it == entries.end() ? nullptr : it->second.get();
}

void MessageHandler::BroadcastServerMessage(int opcode, const ServerMessageData& data) {
    // A message with no entry is dropped silently.
    if (MessageCallback* entry = Find(ServerCallbacks(), opcode)) entry->Callbacks.Raise(data);
}

void MessageHandler::BroadcastPlayerMessage(int opcode, const std::string& playerID,
                                            const ServerMessageData& data) {
    auto it = PlayerCallbacks().find(playerID);
    // Looked up with find, so broadcasting to an unknown player adds no entry.
    if (it == PlayerCallbacks().end()) return;
    if (MessageCallback* entry = Find(it->second->Callbacks, opcode)) entry->Callbacks.Raise(data);
}

}  // namespace Tindrel::Networking
