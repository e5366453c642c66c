/*
 * Replaces the backend and its realtime session with objects in memory, so that a test decides
 * when anything happens. FakeBackend stores requests, reply callbacks and message listeners and
 * runs them only when the test says so, on the test's own call stack. It owns one FakeSession,
 * which the transport gets through RealtimeSession and whose handlers the test calls directly.
 * Journal sits at the other end as the transport's listener and keeps one ordered list of lines
 * across rooms, peers, packets and chat.
 */
#pragma once

// A backend that records what the transport sends and lets the test answer and push, and a
// listener that writes down every callback it hears.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/net/library/ITransportListener.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/library/NetworkReader.h"
#include "platform/gamesparks/IGameSparks.h"
#include "platform/gamesparks/RTPacket.h"

namespace nettest {

namespace gs = platform::gamesparks;

// Connecting only counts the call. The session becomes ready, gains peers or receives packets when
// a test calls the matching function in handlers.
class FakeSession : public gs::IRTSession {
public:
    struct Sent {
        int opCode;
        gs::DeliveryIntent intent;
        std::vector<std::uint8_t> bytes;
        std::vector<int> targets;
    };
    // A match without a matchId, or with an empty one, is refused. The handlers are stored before
    // that is decided, so a refused call replaces them too.
    bool Configure(const gs::GSData& found, Handlers h) override {
        configuredWith = found.GetString("matchId").value_or("");
        handlers = std::move(h);
        return !configuredWith.empty();
    }
    void Connect() override { ++connects; }
    void Disconnect() override { ++disconnects; }
    // The list is whatever the test has put into active; connecting and disconnecting do not
    // change it.
    std::vector<int> ActivePeers() const override { return active; }
    int SendBytes(int opCode, gs::DeliveryIntent intent, std::span<const std::uint8_t> bytes,
                  const std::vector<int>& targets) override {
        // The span does not own its bytes, so they are copied here to stay readable after the
        // sender's buffer is gone.
        sent.push_back({opCode, intent, {bytes.begin(), bytes.end()}, targets});
        return 0;
    }
    int SendData(int opCode, gs::DeliveryIntent intent, const gs::RTData& data,
                 const std::vector<int>& targets) override {
        sentData.push_back({opCode, intent, data, targets});
        return 0;
    }
    struct SentData {
        int opCode;
        gs::DeliveryIntent intent;
        gs::RTData data;
        std::vector<int> targets;
    };
    // Kept apart from sent, so the order between a SendBytes and a SendData call cannot be read
    // from the two lists.
    std::vector<SentData> sentData;

    std::string configuredWith;
    Handlers handlers;
    int connects = 0, disconnects = 0;
    std::vector<int> active;
    std::vector<Sent> sent;
};

class FakeBackend : public gs::IGameSparks {
public:
    // The callback stays beside its request, so a test can answer late, out of order or not at
    // all.
    struct Sent {
        gs::GSRequest request;
        std::function<void(const gs::GSResponse&)> reply;
    };
    // There is one slot and the owner pointer is ignored: a second listener replaces the first.
    void AddAvailabilityListener(const void*, std::function<void(bool)> listener) override {
        availability = std::move(listener);
    }
    void RemoveAvailabilityListener(const void*) override { availability = nullptr; }
    // True from the start, although the listener hears nothing until the test calls availability.
    // A transport that waits for the report therefore stays idle until then.
    bool Available() const override { return true; }
    void Send(const gs::GSRequest& request,
              std::function<void(const gs::GSResponse&)> reply) override {
        sent.push_back({request, std::move(reply)});
    }
    int AddMessageListener(const std::string& kind,
                           std::function<void(const gs::GSData&)> listener) override {
        // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a
        // newer listener.
        listeners[++last] = {kind, std::move(listener)};
        return last;
    }
    void RemoveMessageListener(int id) override { listeners.erase(id); }
    std::string DeviceID() const override { return "device-1"; }
    gs::IRTSession* RealtimeSession() override { return &session; }

    void Push(const std::string& kind, const nlohmann::json& message) {
        // The loop runs over a copy because a listener may add or remove listeners while it is
        // called. One added meanwhile hears the next push, and one removed meanwhile still gets
        // this one. The map is ordered by id, so listeners run in the order they were added.
        auto copy = listeners;
        for (auto& [id, entry] : copy) {
            if (entry.first == kind) entry.second(gs::GSData(message));
        }
    }
    // Answers the request sent at `index` (the last one when negative).
    void Reply(const nlohmann::json& answer, int index = -1) {
        // With nothing sent, size() - 1 wraps to a huge index and at() throws std::out_of_range.
        auto& s = sent.at(index < 0 ? sent.size() - 1 : static_cast<std::size_t>(index));
        if (s.reply) s.reply(gs::GSResponse(answer));
    }
    // Needs at least one sent request, since back() on an empty vector is undefined.
    const gs::GSRequest& Last() const { return sent.back().request; }

    std::function<void(bool)> availability;
    std::vector<Sent> sent;
    std::map<int, std::pair<std::string, std::function<void(const gs::GSData&)>>> listeners;
    int last = 0;
    FakeSession session;
};

// Tests compare these lines as whole strings, so a changed word or space here changes what they
// must expect.
struct Journal : Tindrel::Networking::ITransportListener {
    void OnRoomConnected(bool success) override {
        calls.push_back(std::string("RoomConnected ") + (success ? "true" : "false"));
    }
    void OnLeftRoom() override { calls.push_back("LeftRoom"); }
    void OnPeersConnected(const std::vector<std::string>& ids) override {
        std::string line = "PeersConnected";
        for (const auto& id : ids) line += " " + id;
        calls.push_back(line);
    }
    void OnPeersDisconnected(const std::vector<std::string>& ids) override {
        std::string line = "PeersDisconnected";
        for (const auto& id : ids) line += " " + id;
        calls.push_back(line);
    }
    void OnPeerConnected(const std::string& id) override { calls.push_back("PeerConnected " + id); }
    void OnPeerDisconnected(const std::string& id) override {
        calls.push_back("PeerDisconnected " + id);
    }
    // The word "player" separates this overload from the one that takes an id, as a single
    // disconnect can call both.
    void OnPeerDisconnected(const std::shared_ptr<Tindrel::Networking::NetworkPlayer>& p) override {
        calls.push_back("PeerDisconnected player " + (p ? p->GlobalUserId() : std::string("none")));
    }
    void OnRealTimeMessageReceived(bool reliable, const std::string& sender,
                                   Tindrel::Networking::NetworkReader& reader) override {
        // Only the first byte is read. Bytes 42, 1 sent reliably by peer 2 give "Bytes 2 reliable
        // first 42"; an unreliable message leaves the word "reliable" out.
        calls.push_back("Bytes " + sender + (reliable ? " reliable" : "") + " first " +
                        std::to_string(reader.ReadByte()));
    }
    void OnRealTimeMessageReceived(bool reliable, const std::string& sender,
                                   const gs::RTPacket& packet) override {
        calls.push_back("Data " + sender + " op " + std::to_string(packet.OpCode));
    }
    void OnGlobalChatMessageReceived(const std::string& s, const std::string& m) override {
        calls.push_back("Global " + s + ": " + m);
    }
    void OnClanChatMessageReceived(const std::string& s, const std::string& m) override {
        calls.push_back("Clan " + s + ": " + m);
    }
    void OnInvitation(const std::string& name) override { calls.push_back("Invitation " + name); }
    void OnAuthenticated(Tindrel::Networking::AuthType type, bool ok) override {
        // The type is written as its enumerator's number, so reordering AuthType would change
        // these lines: Device reads 0 and Register reads 2 in the transport tests.
        calls.push_back("Authenticated " + std::to_string(static_cast<int>(type)) +
                        (ok ? " true" : " false"));
    }
    void OnNetworkAvailable() override { calls.push_back("NetworkAvailable"); }
    std::vector<std::string> calls;
};

}  // namespace nettest
