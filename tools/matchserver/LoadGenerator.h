#pragma once

// A bounded load on a match server on this machine: clients that sign in, matchmake in pairs,
// join, come into the round, sail their ships at a steady rate of states and fire broadsides, as
// the devices do, then leave. It counts what the server relays and how long that takes.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace matchserver {

struct LoadConfig {
    std::string address = "127.0.0.1";  // a loopback address only
    std::uint16_t port = 25020;
    std::size_t clients = 2;  // an even number, at most kMaxLoadClients
    // How long the clients sail once their match has begun (each from its own start).
    std::chrono::seconds duration{30};
    // How long the clients may take to sign in, be matched and join; those not in a match by
    // then leave, and the run goes on with the others.
    std::chrono::seconds setup{30};
    int statesPerSecond = 10;
    std::chrono::milliseconds fireEvery{1100};  // above the hulls' reload
    std::size_t threads = 4;                    // the clients are shared among them
    std::string shortCode = "LOAD";
    // The server's process, when known: its processor time and memory are sampled (from /proc).
    int serverPid = 0;
};

inline constexpr std::size_t kMaxLoadClients = 4000;

struct LoadReport {
    std::size_t clients = 0, signedIn = 0, matched = 0, sailing = 0;
    // States sent while both ships of the match sailed, and those the other client heard.
    std::uint64_t statesSent = 0, statesRelayed = 0;
    std::uint64_t broadsides = 0, broadsidesAnswered = 0, refused = 0, sinkings = 0;
    // The time from a state's sending to its relayed copy's arrival, in ms.
    double latencyP50 = 0, latencyP99 = 0, latencyMax = 0;
    double seconds = 0;  // the whole run
    // The server's, when its process was given: its processor time over the sailing time (1 is
    // one core busy) and its resident memory (kB) once every client sailed and at the end.
    std::optional<double> serverCores;
    std::optional<long> serverMemoryStartKb, serverMemoryEndKb, serverMemoryPeakKb;

    double RelayedShare() const {
        return statesSent == 0
                   ? 0.0
                   : static_cast<double>(statesRelayed) / static_cast<double>(statesSent);
    }
};

// Whether `address` names this machine's loopback (127.0.0.0/8, ::1 or "localhost").
bool IsLoopback(const std::string& address);

// Runs the load and returns its report; an error (and no traffic) when the config is not valid.
// Every client stops by itself once its time is over; `stop` set ends the run early.
struct LoadOutcome {
    std::optional<LoadReport> report;
    std::string error;
};
LoadOutcome RunLoad(const LoadConfig& config, const std::atomic<bool>* stop = nullptr);

}  // namespace matchserver
