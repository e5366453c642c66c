// Time per server message through the game's match handler: a ship's position (op 25) routed to
// its ship among five, and a fire command (op 26) fanned out to the shooter and four hit
// players, each with a subscriber.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/library/SyncTransform.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/SaltreignNetworkGameHandler.h"
#include "platform/gamesparks/IGameSparks.h"
#include "platform/gamesparks/RTPacket.h"

namespace {

using namespace Tindrel::Networking;
namespace gs = platform::gamesparks;

// A backend that is there and plays no match.
class QuietBackend : public gs::IGameSparks {
public:
    // The callbacks given to this backend are dropped, so it never reports a change, a response or
    // a message: the handler hears only what Match::Receive passes in.
    void AddAvailabilityListener(const void*, std::function<void(bool)>) override {}
    void RemoveAvailabilityListener(const void*) override {}
    bool Available() const override { return true; }
    void Send(const gs::GSRequest&, std::function<void(const gs::GSResponse&)>) override {}
    // Every listener gets the same id, which does no harm here because removal ignores it.
    int AddMessageListener(const std::string&, std::function<void(const gs::GSData&)>) override {
        return 0;
    }
    void RemoveMessageListener(int) override {}
    std::string DeviceID() const override { return "bench"; }
};

// The game's handler in the Playing state with five ships, owned by "user-1" to "user-5". It
// changes global state (engine, log level, backend), so only one should exist at a time.
struct Match {
    Match() {
        engine::Engine::Reset();
        level = engine::Log::MinLevel();
        engine::Log::SetMinLevel(engine::LogLevel::Warning);
        // Set before the handler component is created, so that the backend is already in place by
        // then.
        NetworkGameHandler::SetBackend(std::make_shared<QuietBackend>());
        handler = engine::GameObject::Create("NetworkGameHandler")
                      ->AddComponent<SaltreignNetworkGameHandler>();
        handler->SwitchGameState(NetworkGameHandler::GameState::Playing);
        for (int i = 1; i <= 5; ++i) {
            auto* go = engine::GameObject::Create("Ship");
            auto* sync = go->AddComponent<SyncTransform>();
            sync->owner = std::make_shared<NetworkPlayer>("user-" + std::to_string(i),
                                                          std::to_string(i), i == 1, "P");
            // The player's number followed by 1: the third ship is "31". Field 1 of the packets
            // below names a ship by this ID.
            sync->ID = std::to_string(i) + "1";
            // Called last, once the ship has its owner and ID.
            go->AddComponent<NetworkPlayerShip>()->NetworkAwake();
            for (int op : {26, 37}) {
                // The address of the counter serves as the subscriber's key, and the callback
                // captures this, so the Match must stay where it is while subscribed.
                MessageHandler::SubscribeToPlayerMessages(
                    op, "user-" + std::to_string(i), &heard,
                    [this](const ServerMessageData&) { ++heard; });
            }
        }
    }
    // The log level comes back last, so the teardown still runs at the quieter level.
    ~Match() {
        engine::Engine::Reset();
        engine::StaticState::ResetAll();
        engine::Log::SetMinLevel(level);
    }
    void Receive(const gs::RTPacket& packet) {
        handler->OnRealTimeMessageReceived(true, "0", packet);
    }

    engine::LogLevel level;
    SaltreignNetworkGameHandler* handler = nullptr;
    long heard = 0;
};

// The packets are built once, outside the time. Packet 3, for example, names ship "31" and carries
// 30 in field 5 and 90 in field 7.
void BM_RouteShipPositionsToFiveShips(benchmark::State& state) {
    Match match;
    std::vector<gs::RTPacket> packets;
    for (int i = 1; i <= 5; ++i) {
        gs::RTPacket p;
        p.OpCode = 25;
        p.Data = gs::RTData();
        p.Data->SetString(1, std::to_string(i) + "1").SetLong(2, 1000).SetFloat(3, 0.5f);
        p.Data->SetInt(4, 2).SetFloat(5, 10.0f * i).SetFloat(6, -4.0f).SetFloat(7, 30.0f * i);
        p.Data->SetFloat(8, 3.0f).SetFloat(9, 0.1f);
        packets.push_back(p);
    }
    for (auto _ : state) {
        for (const auto& p : packets) match.Receive(p);
    }
    // One iteration handles five packets, so the time per message is a fifth of the time per
    // iteration.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(packets.size()));
}
BENCHMARK(BM_RouteShipPositionsToFiveShips);

void BM_FanOutAFireCommandToTheShooterAndFourHits(benchmark::State& state) {
    Match match;
    gs::RTPacket p;
    p.OpCode = 26;
    p.Data = gs::RTData();
    // Field 4 holds the number of hit entries, and must agree with the passes of the loop below.
    p.Data->SetString(1, "11").SetInt(2, 1).SetLong(3, 1000).SetInt(4, 4);
    for (int i = 0; i < 4; ++i) {
        // Each hit takes three fields from 5 on, so k is 5, 8, 11 and 14. The last hit puts
        // "user-5" in 14, 0 in 15 and 50 in 16. The users start at 2 because "user-1" owns the
        // firing ship "11".
        const auto k = static_cast<std::uint16_t>(5 + 3 * i);
        p.Data->SetString(k, "user-" + std::to_string(i + 2)).SetInt(k + 1, 0).SetInt(k + 2, 50);
    }
    for (auto _ : state) match.Receive(p);
    // Counts fire commands, not the players each one reaches.
    state.SetItemsProcessed(state.iterations());
    benchmark::DoNotOptimize(match.heard);
}
BENCHMARK(BM_FanOutAFireCommandToTheShooterAndFourHits);

}  // namespace
