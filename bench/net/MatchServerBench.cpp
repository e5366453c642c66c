// The match server's cost per message: a ship's state (25) received, checked by the arena's
// rules and relayed to the other player, through the server's own polling over loopback, among
// a number of idle matches; and a broadside (26) measured by the rules alone.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ArenaScripts.h"
#include "MatchServer.h"
#include "engine/core/Log.h"
#include "engine/io/DatagramHost.h"
#include "platform/gamesparks/MatchProtocol.h"

namespace {

namespace match = platform::gamesparks::match;
using platform::gamesparks::DeliveryIntent;
using platform::gamesparks::RTData;

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A raw client of the bench's server.
struct Client {
    explicit Client(std::uint16_t port) : host(engine::DatagramHost::Create({})) {
        peer = host->Connect("127.0.0.1", port);
    }
    void Post(const match::Message& m, engine::DatagramChannel channel) {
        host->Send(peer, channel, match::Encode(m));
    }
    void Send(int opCode, const RTData& data, DeliveryIntent intent) {
        match::Send s;
        s.opCode = opCode;
        s.intent = intent;
        s.targets = {0};
        s.body.data = data;
        Post(s, intent == DeliveryIntent::Reliable ? engine::DatagramChannel::Reliable
                                                   : engine::DatagramChannel::Unreliable);
    }
    std::unique_ptr<engine::DatagramHost> host;
    std::uint32_t peer = 0;
    std::vector<match::Message> got;
};

// A server with the arena's rules and `pairs` matches of two raw clients, every one joined and
// come into its round. Pumps everything until `done` holds (false after five seconds).
struct Arena {
    explicit Arena(int pairs) : level(engine::Log::MinLevel()) {
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        matchserver::MatchServerConfig config;
        config.port = 0;
        server = std::make_unique<matchserver::MatchServer>(config);
        scripts = std::make_unique<matchserver::ArenaScripts>(matchserver::ArenaConfig{}, NowMs);
        scripts->Install(*server);
        for (int i = 0; i < 2 * pairs; ++i) {
            clients.push_back(std::make_unique<Client>(server->Port()));
            Pump([&] { return clients.back()->host->Peers().size() == 1; });
            match::Matchmake m{"bench-" + std::to_string(i), "B", "BENCH", "", 1000, {}};
            clients.back()->Post(m, engine::DatagramChannel::Reliable);
            if (i % 2 == 0) Pump([&] { return !clients.back()->got.empty(); });  // first in line
        }
        for (auto& c : clients) {
            Pump([&] { return Has<match::MatchFound>(*c); });
            for (const auto& m : c->got)
                if (const auto* f = std::get_if<match::MatchFound>(&m))
                    c->Post(match::Join{f->matchId, f->token}, engine::DatagramChannel::Reliable);
        }
        for (auto& c : clients) {
            Pump([&] { return Has<match::Ready>(*c); });
            c->Send(28, RTData(), DeliveryIntent::Reliable);  // comes into the round
        }
        Pump([&] {
            for (auto& c : clients)
                if (!HasOp(*c, 28)) return false;
            return true;
        });
    }
    ~Arena() { engine::Log::SetMinLevel(level); }

    // Polls the clients once; the number of messages they got.
    std::size_t Pumped() {
        std::size_t n = 0;
        for (auto& c : clients) {
            for (auto& e : c->host->Poll(0)) {
                if (e.type != engine::DatagramEvent::Type::Received) continue;
                if (auto m = match::Decode(e.data)) {
                    c->got.push_back(std::move(*m));
                    ++n;
                }
            }
        }
        return n;
    }
    template <typename Done>
    bool Pump(Done done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            server->Poll(0);
            Pumped();
            if (done()) return true;
        }
        return false;
    }
    template <typename T>
    static bool Has(const Client& c) {
        for (const auto& m : c.got)
            if (std::holds_alternative<T>(m)) return true;
        return false;
    }
    static bool HasOp(const Client& c, int op) {
        for (const auto& m : c.got)
            if (const auto* p = std::get_if<match::Packet>(&m); p && p->opCode == op) return true;
        return false;
    }
    // Where the client came in (the first 28 naming it).
    static std::array<float, 2> SpawnOf(const Client& c, const std::string& userId) {
        for (const auto& m : c.got) {
            const auto* p = std::get_if<match::Packet>(&m);
            if (p && p->opCode == 28 && p->body.data.GetString(1) == userId)
                return {p->body.data.GetFloat(2).value_or(0), p->body.data.GetFloat(3).value_or(0)};
        }
        return {0, 0};
    }

    engine::LogLevel level;
    std::unique_ptr<matchserver::MatchServer> server;
    std::unique_ptr<matchserver::ArenaScripts> scripts;
    std::vector<std::unique_ptr<Client>> clients;
};

// Per ship state: the first client of every match sends a batch of states (its ship still at
// its spawn place); the time is the server's two polls that take them in, check them and send
// their copies to the other clients. The clients' side is outside the time.
void BM_MatchServerRelaysShipStates(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0));
    constexpr int kBatch = 16;  // states per match and poll
    Arena arena(pairs);
    std::vector<RTData> states;
    for (int p = 0; p < pairs; ++p) {
        const auto& c = *arena.clients[static_cast<std::size_t>(2 * p)];
        int peer = 0;
        for (const auto& m : c.got)
            if (const auto* r = std::get_if<match::Ready>(&m)) peer = r->peerId;
        const auto at = Arena::SpawnOf(c, "bench-" + std::to_string(2 * p));
        RTData s;
        s.SetString(1, std::to_string(peer) + "1")
            .SetLong(2, 0)
            .SetFloat(3, 0)
            .SetFloat(4, 1)
            .SetFloat(5, at[0])
            .SetFloat(6, at[1])
            .SetFloat(7, 90)
            .SetFloat(8, 4)
            .SetFloat(9, 0);
        states.push_back(s);
    }
    std::int64_t relayed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int p = 0; p < pairs; ++p) {
            auto& c = *arena.clients[static_cast<std::size_t>(2 * p)];
            for (int k = 0; k < kBatch; ++k)
                c.Send(25, states[static_cast<std::size_t>(p)],
                       DeliveryIntent::UnreliableSequenced);
            c.host->Poll(0);
        }
        state.ResumeTiming();
        arena.server->Poll(0);
        arena.server->Poll(0);
        state.PauseTiming();
        for (auto& c : arena.clients) {
            for (auto& e : c->host->Poll(0))
                if (e.type == engine::DatagramEvent::Type::Received) ++relayed;
            c->got.clear();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * pairs * kBatch);
    state.counters["relayed"] = benchmark::Counter(
        static_cast<double>(relayed) / static_cast<double>(state.iterations() * pairs * kBatch));
}
BENCHMARK(BM_MatchServerRelaysShipStates)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

// A room of the rules alone: two peers, what is sent is counted.
class QuietRoom : public Tindrel::ArenaServer::ArenaRoom {
public:
    const std::string& Id() const override { return id_; }
    std::vector<int> Peers() const override { return {1, 2}; }
    std::string UserIdOf(int peer) const override { return peer == 1 ? "a" : peer == 2 ? "b" : ""; }
    void Send(int, const RTData&, const std::vector<int>&) override { ++sent; }
    long sent = 0;

private:
    std::string id_ = "bench";
};

// Per broadside of peer 1 at peer 2 abeam of it, its reload over (the clock moves a reload on
// each time), the hit ship come back in when it sinks.
void BM_ArenaRulesAnswerABroadside(benchmark::State& state) {
    const auto level = engine::Log::MinLevel();
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    std::int64_t now = 1'000'000;
    Tindrel::ArenaServer::ArenaRules rules({}, [&now] { return now; });
    QuietRoom room;
    RTData a, b;
    a.SetString(1, "11").SetFloat(5, 0).SetFloat(6, 0).SetFloat(7, 0).SetFloat(8, 0);
    b.SetString(1, "21").SetFloat(5, 30).SetFloat(6, 0).SetFloat(7, 0).SetFloat(8, 0);
    RTData fire;
    fire.SetString(1, "11").SetInt(2, 1).SetLong(3, 1);
    rules.OnMessage(room, 28, 1, RTData());
    rules.OnMessage(room, 28, 2, RTData());
    for (auto _ : state) {
        now += 2000;
        rules.OnMessage(room, 25, 1, a);
        rules.OnMessage(room, 25, 2, b);
        rules.OnMessage(room, 26, 1, fire);
        rules.OnMessage(room, 28, 2, RTData());
    }
    state.SetItemsProcessed(state.iterations() * 4);
    benchmark::DoNotOptimize(room.sent);
    engine::Log::SetMinLevel(level);
}
BENCHMARK(BM_ArenaRulesAnswerABroadside);

}  // namespace
