/*
 * Drives simulated game clients against a match server over loopback and reports how many states
 * and broadsides come back and how fast. RunLoad checks the config, creates the clients up front
 * and splits them among worker threads; each thread steps its own clients in rounds and counts
 * into its own tally, so counting takes no lock. A client goes from connecting through matchmaking
 * and joining to spawning and sailing, moved on by the messages Step polls and ended by two
 * deadlines. Once the threads are joined, the tallies are merged and the latencies sorted for the
 * percentiles.
 */
#include "LoadGenerator.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "engine/io/DatagramHost.h"
#include "platform/gamesparks/MatchProtocol.h"

namespace matchserver {
namespace match = platform::gamesparks::match;
using platform::gamesparks::DeliveryIntent;
using platform::gamesparks::RTData;
using Clock = std::chrono::steady_clock;

namespace {

// The arena's op codes the clients speak (ArenaRules).
constexpr int kSync = 25, kFire = 26, kSpawn = 28;
// The key of a state that carries its sending time (µs of the steady clock), relayed unchanged.
constexpr std::uint16_t kSentAt = 20;
// How long the clients keep listening after the last state, for those still on their way.
constexpr auto kDrain = std::chrono::milliseconds(500);
// The circle a ship sails round its spawn place: slow and small enough for every hull.
// How often a thread polls each of its clients at most.
constexpr auto kRound = std::chrono::milliseconds(2);
// At 4 units a second on a radius of 8 the ship turns 0.5 rad/s, so one lap takes about 12.6 s.
constexpr float kCircleRadius = 8.0f, kShipSpeed = 4.0f;

// Sender and receiver live in one process and read the same steady clock, so two of these values
// can be subtracted even when different threads took them.
std::int64_t Micros(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
}

// One thread's counts. latencyUs gains an entry for each relayed state heard, so at 10 states a
// second a 30 s run adds up to about 300 per client.
struct Tally {
    std::uint64_t statesSent = 0, statesRelayed = 0, broadsides = 0, broadsidesAnswered = 0,
                  refused = 0, sinkings = 0;
    std::vector<std::uint32_t> latencyUs;
};

// One client: its connection and where it stands in the match's life.
class LoadClient {
public:
    // The order matters: Step compares phases with <, so the phases of the setup must stay in
    // front of Sailing.
    enum class Phase { Connecting, Matchmaking, Joining, Waiting, Spawning, Sailing, Done };

    // Keeps a reference to config, which must outlive the client. The setup deadline counts from
    // the run's common start, not from this client's creation. Without a host or peer the client
    // is Done from the outset, and that is what keeps Step and Leave from using a null host_.
    LoadClient(const LoadConfig& config, std::string userId, Clock::time_point start,
               Clock::duration phase)
        : config_(config), userId_(std::move(userId)), phaseOffset_(phase) {
        host_ = engine::DatagramHost::Create({});
        if (host_) peer_ = host_->Connect(config.address, config.port);
        setupUntil_ = start + config.setup;
        if (!host_ || peer_ == 0) phase_ = Phase::Done;
    }

    Phase State() const { return phase_; }
    bool SignedIn() const { return signedIn_; }
    bool Matched() const { return matched_; }
    bool Sailed() const { return sailed_; }

    // Handles what arrived and sends what is due; false once the client is done.
    bool Step(Clock::time_point now, Tally& tally) {
        if (phase_ == Phase::Done) return false;
        // Arrivals are handled before the deadlines are tested, so a message that brings the
        // client into its match in this round still counts against the setup limit.
        for (auto& e : host_->Poll(0)) {
            if (e.type == engine::DatagramEvent::Type::Connected) {
                if (phase_ == Phase::Connecting) Matchmake();
            } else if (e.type == engine::DatagramEvent::Type::Disconnected) {
                phase_ = Phase::Done;
                return false;
            } else if (auto message = match::Decode(e.data)) {
                OnMessage(*message, now, tally);
            }
        }
        // Spawning sorts before Sailing but already belongs to the match, hence the extra test.
        // From there on sailUntil_ decides the end, not the setup deadline.
        if (phase_ < Phase::Sailing && phase_ != Phase::Spawning && now >= setupUntil_) {
            Leave();
            return false;
        }
        if (phase_ == Phase::Sailing || phase_ == Phase::Spawning) {
            // With a 30 s duration the last state goes out before 30 s and the client leaves at
            // 30.5 s; in between it only listens.
            if (now >= sailUntil_ + kDrain) {
                Leave();
                return false;
            }
            if (phase_ == Phase::Sailing && now < sailUntil_) SendDue(now, tally);
        }
        return true;
    }

    // Can be called again at no cost: RunLoad calls it every round while stop is set, and Done
    // turns the repeats into nothing. Events from the last Poll are dropped, as the client is
    // finished.
    void Leave() {
        if (phase_ == Phase::Done) return;
        host_->Send(peer_, engine::DatagramChannel::Reliable, match::Encode(match::Leave{}));
        host_->Disconnect(peer_);
        host_->Poll(0);
        phase_ = Phase::Done;
    }

private:
    void Post(const match::Message& message, engine::DatagramChannel channel) {
        const auto bytes = match::Encode(message);
        if (!bytes.empty()) host_->Send(peer_, channel, bytes);
    }

    void Matchmake() {
        match::Matchmake m;
        m.userId = userId_;
        m.displayName = userId_;
        m.shortCode = config_.shortCode;
        m.skill = 1000;
        Post(m, engine::DatagramChannel::Reliable);
        phase_ = Phase::Matchmaking;
    }

    void Send(int opCode, const RTData& data, DeliveryIntent intent) {
        match::Send s;
        s.opCode = opCode;
        s.intent = intent;
        s.targets = {0};
        s.body.data = data;
        // Every intent other than Reliable goes by the unreliable channel; the exact intent still
        // travels inside the message.
        Post(s, intent == DeliveryIntent::Reliable ? engine::DatagramChannel::Reliable
                                                   : engine::DatagramChannel::Unreliable);
    }

    void OnMessage(const match::Message& message, Clock::time_point now, Tally& tally) {
        if (const auto* push = std::get_if<match::CommunityPush>(&message)) {
            if (push->kind == "SignedIn") signedIn_ = true;
        } else if (const auto* found = std::get_if<match::MatchFound>(&message)) {
            // A match found in any other phase is ignored, so the client joins no second match.
            if (phase_ != Phase::Matchmaking) return;
            matched_ = true;
            phase_ = Phase::Joining;
            Post(match::Join{found->matchId, found->token}, engine::DatagramChannel::Reliable);
        } else if (const auto* ready = std::get_if<match::Ready>(&message)) {
            peerId_ = ready->peerId;
            // The ship id is the peer id with a 1 appended: peer 2 sails ship "21". Later packets
            // are told apart as own or foreign by this string.
            shipId_ = std::to_string(peerId_) + "1";
            phase_ = Phase::Waiting;
            // The client that is told of a peer on joining comes in at once; the other stays in
            // Waiting until PeerConnected.
            if (!ready->activePeers.empty()) ComeIn(now);
        } else if (std::holds_alternative<match::PeerConnected>(message)) {
            if (phase_ == Phase::Waiting) ComeIn(now);
        } else if (std::holds_alternative<match::PeerDisconnected>(message)) {
            // The other ship left: nothing more of this match is relayed.
            if (phase_ == Phase::Sailing || phase_ == Phase::Spawning) sailUntil_ = now;
        } else if (std::holds_alternative<match::Refused>(message)) {
            // A refusal is counted but does not change the phase. A client that gets no further
            // because of it leaves at the setup deadline.
            ++tally.refused;
        } else if (const auto* packet = std::get_if<match::Packet>(&message)) {
            OnPacket(packet->opCode, packet->body.data, now, tally);
        }
    }

    // Both ships are in the match: the client asks for its spawn place and sails from it.
    void ComeIn(Clock::time_point now) {
        // The epoch value means not set yet. The end is fixed the first time, and a respawn goes
        // through RequestSpawn alone, so sinking does not lengthen the run.
        if (sailUntil_ == Clock::time_point{}) sailUntil_ = now + config_.duration;
        RequestSpawn();
    }

    void RequestSpawn() {
        // Spawning holds back states and broadsides until the server's answer in OnPacket gives a
        // place.
        phase_ = Phase::Spawning;
        Send(kSpawn, RTData(), DeliveryIntent::Reliable);
    }

    void OnPacket(int opCode, const RTData& data, Clock::time_point now, Tally& tally) {
        if (opCode == kSync) {
            // A state of its own ship is the server's correction, no relayed copy.
            if (data.GetString(1) == shipId_) return;
            if (const auto sent = data.GetLong(kSentAt)) {
                ++tally.statesRelayed;
                // now is taken at the start of the thread's round, so a state stamped and relayed
                // within that same round would give a negative time; it counts as 0. The upper
                // bound keeps the cast to 32 bits from wrapping.
                const auto us = std::max<std::int64_t>(Micros(now) - *sent, 0);
                tally.latencyUs.push_back(static_cast<std::uint32_t>(
                    std::min<std::int64_t>(us, std::numeric_limits<std::uint32_t>::max())));
            }
        } else if (opCode == kSpawn && data.GetString(1) == userId_) {
            const auto x = data.GetFloat(2), z = data.GetFloat(3);
            if (!x || !z) return;
            // At angle 0 the ship stands at centre plus radius: a spawn at x 100 gives centre 92,
            // and 92 + 8 is 100 again. Resetting sailFrom_ restarts the angle, so the ship does
            // not jump after a respawn.
            centreX_ = *x - kCircleRadius;  // the spawn place is on the circle
            centreZ_ = *z;
            sailFrom_ = now;
            nextState_ = now + phaseOffset_;
            nextFire_ = now + config_.fireEvery + phaseOffset_;
            sailed_ = true;
            if (phase_ == Phase::Spawning) phase_ = Phase::Sailing;
        } else if (opCode == kFire) {
            if (data.GetString(1) == shipId_) ++tally.broadsidesAnswered;
            const int hits = data.GetInt(4).value_or(0);
            for (int i = 0; i < hits && i < 32; ++i) {
                // Each hit takes three keys from 5 on, so the second one has its user id at 8 and
                // its flag at 9. A client counts only its own sinking, which keeps the two clients
                // of a match from counting it twice.
                const auto key = static_cast<std::uint16_t>(5 + 3 * i);
                if (data.GetString(key) == userId_ && data.GetInt(key + 1) == 1) {
                    ++tally.sinkings;
                    // Further hits in the same packet find the phase already Spawning and ask for
                    // no second spawn.
                    if (phase_ == Phase::Sailing) RequestSpawn();
                }
            }
        }
    }

    void SendDue(Clock::time_point now, Tally& tally) {
        const float t = std::chrono::duration<float>(now - sailFrom_).count();
        const float angle = t * kShipSpeed / kCircleRadius;
        if (now >= nextState_) {
            // The next state is due one period after the last due time, not after now, so small
            // polling delays do not lower the rate. At 10 a second, a state due at 0 ms and sent
            // at 3 ms is followed by one due at 100 ms.
            nextState_ +=
                std::chrono::microseconds(1'000'000 / std::max(config_.statesPerSecond, 1));
            if (nextState_ < now) nextState_ = now;  // a late client does not burst
            RTData state;
            state.SetString(1, shipId_)
                .SetLong(2, Micros(now) / 1000)
                .SetFloat(3, 0.0f)
                .SetFloat(4, 1.0f)
                .SetFloat(5, centreX_ + kCircleRadius * std::cos(angle))
                .SetFloat(6, centreZ_ + kCircleRadius * std::sin(angle))
                .SetFloat(7, std::fmod(angle * 57.29578f + 90.0f, 360.0f))
                .SetFloat(8, kShipSpeed)
                .SetFloat(9, kShipSpeed / kCircleRadius)
                .SetLong(kSentAt, Micros(Clock::now()));
            Send(kSync, state, DeliveryIntent::UnreliableSequenced);
            ++tally.statesSent;
        }
        if (now >= nextFire_) {
            // Counted from now, unlike the states, so two broadsides are never closer than
            // fireEvery.
            nextFire_ = now + config_.fireEvery;
            RTData fire;
            fire.SetString(1, shipId_).SetInt(2, 1).SetLong(3, Micros(now) / 1000);
            Send(kFire, fire, DeliveryIntent::Reliable);
            ++tally.broadsides;
        }
    }

    const LoadConfig& config_;
    std::string userId_;
    Clock::duration phaseOffset_;
    std::unique_ptr<engine::DatagramHost> host_;
    std::uint32_t peer_ = 0;
    Phase phase_ = Phase::Connecting;
    bool signedIn_ = false, matched_ = false, sailed_ = false;
    int peerId_ = 0;
    std::string shipId_;
    Clock::time_point setupUntil_, sailUntil_, sailFrom_, nextState_, nextFire_;
    float centreX_ = 0, centreZ_ = 0;
};

// A process's processor time (s) and resident memory (kB), from /proc.
struct ProcessSample {
    double cpuSeconds = 0;
    long rssKb = 0;
};
// Gives nothing when the process is gone or its stat line is too short. The name in parentheses
// may itself hold spaces or brackets, so fields are split only after the last one; f[0] is then
// the third field of the line, and f[11], f[12] and f[21] are the 14th, 15th and 24th.
std::optional<ProcessSample> SampleProcess(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(close + 2));
    std::vector<std::string> f;
    for (std::string field; fields >> field;) f.push_back(field);
    if (f.size() < 22) return std::nullopt;
    ProcessSample sample;
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    sample.cpuSeconds = (std::stod(f[11]) + std::stod(f[12])) / tick;  // utime, stime
    // Resident memory is given in pages: with 4096-byte pages, 25600 of them are 102400 kB.
    sample.rssKb = std::stol(f[21]) * (sysconf(_SC_PAGESIZE) / 1024);
    return sample;
}

// Nearest rank on an ascending list, turned from µs into ms. With 5 samples, 0.50 gives ceil(2.5)
// - 1 = 2, the third; with 10, 0.99 gives index 9, the last. An unsorted list gives a meaningless
// value.
double Percentile(std::vector<std::uint32_t>& sorted, double share) {
    if (sorted.empty()) return 0;
    const auto at = static_cast<std::size_t>(
        std::min<double>(std::ceil(share * static_cast<double>(sorted.size())) - 1,
                         static_cast<double>(sorted.size() - 1)));
    return sorted[at] / 1000.0;
}

}  // namespace

bool IsLoopback(const std::string& address) {
    if (address == "localhost" || address == "::1") return true;
    in_addr v4{};
    return inet_pton(AF_INET, address.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

LoadOutcome RunLoad(const LoadConfig& config, const std::atomic<bool>* stop) {
    // The checks come before the first socket is opened. The one on statesPerSecond also keeps the
    // division for period below from dividing by zero.
    if (!IsLoopback(config.address))
        return {std::nullopt,
                "the load goes to this machine's loopback only, not to " + config.address};
    if (config.clients < 2 || config.clients % 2 != 0 || config.clients > kMaxLoadClients)
        return {std::nullopt,
                "the clients must be an even number from 2 to " + std::to_string(kMaxLoadClients)};
    if (config.statesPerSecond < 1 || config.statesPerSecond > 100)
        return {std::nullopt, "the states per second must be from 1 to 100"};
    if (config.duration.count() < 1 || config.duration.count() > 3600 || config.setup.count() < 1 ||
        config.setup.count() > 600)
        return {std::nullopt, "the sailing time must be 1 to 3600 s and the setup 1 to 600 s"};

    const auto start = Clock::now();
    // User ids of this run alone, so that a server that served another run signs them in anew.
    std::mt19937_64 random(std::random_device{}() ^ static_cast<std::uint64_t>(getpid()));
    const std::string run = std::to_string(random() % 1'000'000'000);
    const std::size_t threads = std::clamp<std::size_t>(config.threads, 1, 64);
    const auto period = std::chrono::microseconds(1'000'000 / config.statesPerSecond);

    std::vector<std::unique_ptr<LoadClient>> clients;
    for (std::size_t i = 0; i < config.clients; ++i) {
        // The clients' states spread evenly over one period.
        const auto phase = period * static_cast<long>(i) / static_cast<long>(config.clients);
        // With 4 clients and a 100 ms period the offsets are 0, 25, 50 and 75 ms, so the server
        // sees a steady stream and not a burst each period.
        clients.push_back(std::make_unique<LoadClient>(
            config, "load-" + run + "-" + std::to_string(i), start, phase));
    }

    // Sampled by the first thread: the server when every sailing client has begun, and its peak.
    std::optional<ProcessSample> serverStart, serverEnd;
    Clock::time_point serverStartAt, serverEndAt;
    long peakKb = 0;
    std::vector<Tally> tallies(threads);
    // Clients that have neither sailed nor ended yet. At 0 the server's baseline may be taken, so
    // setup work stays out of the measured load.
    std::atomic<std::size_t> waitingToSail{config.clients};
    std::mutex sampleMutex;

    auto work = [&](std::size_t shard) {
        Tally& tally = tallies[shard];
        std::vector<LoadClient*> mine;
        // Taking every threads-th client gives each one exactly one owner, so LoadClient needs no
        // lock. With 4 threads, shard 1 has clients 1, 5, 9 and so on; a shard without clients
        // ends at once.
        for (std::size_t i = shard; i < clients.size(); i += threads)
            mine.push_back(clients[i].get());
        std::vector<bool> counted(mine.size(), false);
        auto lastSample = Clock::now();
        for (std::size_t live = mine.size(); live > 0;) {
            const auto now = Clock::now();
            live = 0;
            for (std::size_t i = 0; i < mine.size(); ++i) {
                LoadClient& c = *mine[i];
                if (stop && stop->load()) c.Leave();
                if (c.Step(now, tally)) ++live;
                const bool settled = c.Sailed() || c.State() == LoadClient::Phase::Done;
                // Each client is subtracted once, though Sailed stays true for the rest of the
                // run. One that ended without sailing counts too, or the baseline would never be
                // taken.
                if (settled && !counted[i]) {
                    counted[i] = true;
                    waitingToSail.fetch_sub(1);
                }
            }
            // Shard 0 always has a client, as there are at least two. Sampling lasts as long as
            // its clients do.
            if (shard == 0 && config.serverPid > 0 && now - lastSample >= std::chrono::seconds(1)) {
                lastSample = now;
                std::lock_guard<std::mutex> lock(sampleMutex);
                if (const auto s = SampleProcess(config.serverPid)) {
                    if (!serverStart && waitingToSail.load() == 0) {
                        serverStart = s;
                        serverStartAt = now;
                    }
                    if (serverStart) {
                        serverEnd = s;
                        serverEndAt = now;
                        peakKb = std::max(peakKb, s->rssKb);
                    }
                }
            }
            // A round of the clients every 2 ms at most: polling idle sockets more often costs
            // the machine more than it measures.
            std::this_thread::sleep_until(now + kRound);
        }
    };
    std::vector<std::thread> pool;
    for (std::size_t t = 0; t < threads; ++t) pool.emplace_back(work, t);
    // After the joins no thread writes any more, so the clients, tallies and samples are read
    // below without locks.
    for (auto& t : pool) t.join();

    LoadReport report;
    report.clients = config.clients;
    for (const auto& c : clients) {
        report.signedIn += c->SignedIn() ? 1 : 0;
        report.matched += c->Matched() ? 1 : 0;
        report.sailing += c->Sailed() ? 1 : 0;
    }
    std::vector<std::uint32_t> latency;
    for (auto& t : tallies) {
        report.statesSent += t.statesSent;
        report.statesRelayed += t.statesRelayed;
        report.broadsides += t.broadsides;
        report.broadsidesAnswered += t.broadsidesAnswered;
        report.refused += t.refused;
        report.sinkings += t.sinkings;
        latency.insert(latency.end(), t.latencyUs.begin(), t.latencyUs.end());
    }
    std::sort(latency.begin(), latency.end());
    report.latencyP50 = Percentile(latency, 0.50);
    report.latencyP99 = Percentile(latency, 0.99);
    report.latencyMax = latency.empty() ? 0 : latency.back() / 1000.0;
    report.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Needs two samples at different times; otherwise the server's fields stay empty. Processor
    // time going from 15 s to 27 s over 8 s gives 1.5 cores.
    if (serverStart && serverEnd && serverEndAt > serverStartAt) {
        report.serverCores = (serverEnd->cpuSeconds - serverStart->cpuSeconds) /
                             std::chrono::duration<double>(serverEndAt - serverStartAt).count();
        report.serverMemoryStartKb = serverStart->rssKb;
        report.serverMemoryEndKb = serverEnd->rssKb;
        report.serverMemoryPeakKb = peakKb;
    }
    return {report, ""};
}

}  // namespace matchserver
