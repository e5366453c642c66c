// A bounded load on the match server of this machine (LoadGenerator.h).
//
//   saltreign_matchload [--address 127.0.0.1] [--port N] [--clients N] [--seconds N]
//                       [--setup-seconds N] [--rate N] [--threads N] [--server-pid N]
//
// Starts --clients clients (2), which sign in, matchmake in pairs, join and sail for --seconds
// (30) at --rate states a second (10), firing a broadside every 1.1 s; then they leave and the
// report is printed. Loopback addresses only. Stops by itself, or on SIGINT / SIGTERM.
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <string>

#include "LoadGenerator.h"
#include "engine/core/Log.h"

namespace {

// Shared by the signal handler and the run: main passes its address to RunLoad, so it must outlive
// that call.
std::atomic<bool> stopping{false};

// Only stores to an atomic, as a signal handler may interrupt the program anywhere and must not
// log, allocate or lock.
void Stop(int) {
    stopping = true;
}

// Takes the whole text or nothing: "12x" and "" are refused, and `out` keeps its value on failure.
// A number too large for long comes back from strtol as the largest long, which the range check
// then refuses.
bool Number(const char* text, long min, long max, long& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    matchserver::LoadConfig config;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long n = 0;
        // A last argument without a value leaves ok false, so every branch below is passed over
        // and the error is reported.
        bool ok = value != nullptr;
        if (ok && arg == "--address") {
            config.address = value;
        } else if (ok && arg == "--port" && (ok = Number(value, 1, 65535, n))) {
            // When Number fails inside a condition it also clears ok, so no later branch is tried:
            // "--port 70000" ends in the error branch. The cast cannot truncate, as the range ends
            // at 65535.
            config.port = static_cast<std::uint16_t>(n);
        } else if (ok && arg == "--clients" &&
                   (ok = Number(value, 2, matchserver::kMaxLoadClients, n))) {
            // At least 2, because the clients matchmake in pairs.
            config.clients = static_cast<std::size_t>(n);
        } else if (ok && arg == "--seconds" && (ok = Number(value, 1, 3600, n))) {
            config.duration = std::chrono::seconds(n);
        } else if (ok && arg == "--setup-seconds" && (ok = Number(value, 1, 600, n))) {
            config.setup = std::chrono::seconds(n);
        } else if (ok && arg == "--rate" && (ok = Number(value, 1, 100, n))) {
            config.statesPerSecond = static_cast<int>(n);
        } else if (ok && arg == "--threads" && (ok = Number(value, 1, 64, n))) {
            config.threads = static_cast<std::size_t>(n);
        } else if (ok && arg == "--server-pid" && (ok = Number(value, 1, 1L << 30, n))) {
            config.serverPid = static_cast<int>(n);
        } else {
            std::cerr << "saltreign_matchload: unknown or invalid argument " << arg << "\n";
            return 2;
        }
        // Steps over the value just used; the loop's own ++i then reaches the next option.
        ++i;
    }
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    // The handlers are in place before the run starts, so an early SIGINT already sets the flag.
    const auto outcome = matchserver::RunLoad(config, &stopping);
    if (!outcome.report) {
        std::cerr << "saltreign_matchload: " << outcome.error << "\n";
        // The same exit code as for a bad argument; 0 means that a report was printed.
        return 2;
    }
    const auto& r = *outcome.report;
    std::cout << std::fixed << std::setprecision(2);
    // The precision stays set on the stream until changed, so the share gets three decimals and
    // the latencies switch back to two: a share of 0.98765 prints as 98.765 %.
    std::cout << "clients " << r.clients << ", signed in " << r.signedIn << ", matched "
              << r.matched << ", sailing " << r.sailing << "\n"
              << "states sent " << r.statesSent << ", relayed " << r.statesRelayed << " ("
              << std::setprecision(3) << 100.0 * r.RelayedShare() << " %)\n"
              << std::setprecision(2) << "latency ms: p50 " << r.latencyP50 << ", p99 "
              << r.latencyP99 << ", max " << r.latencyMax << "\n"
              << "broadsides " << r.broadsides << ", answered " << r.broadsidesAnswered
              << ", sinkings " << r.sinkings << ", refusals " << r.refused << "\n"
              << "run " << r.seconds << " s\n";
    // The three memory figures are read on the strength of serverCores alone, so whoever fills the
    // report must set all four together.
    if (r.serverCores) {
        std::cout << "server: " << *r.serverCores << " cores busy; resident memory "
                  << *r.serverMemoryStartKb << " kB once all sailed, " << *r.serverMemoryEndKb
                  << " kB at the end, peak " << *r.serverMemoryPeakKb << " kB\n";
    }
    return 0;
}
