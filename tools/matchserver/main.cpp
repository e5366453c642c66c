// The match server: matchmaking and real-time sessions for the game processes on this machine.
//
//   saltreign_matchserver [--bind ADDR] [--port N] [--port-file FILE] [--players N]
//                         [--wait-seconds N] [--max-connections N] [--greeting-seconds N]
//                         [--rooms N] [--data-dir DIR]
//                         [--round-seconds N] [--restart-seconds N]
//                         [--clan-battle-wait-seconds N] [--clan-battle-seconds N]
//   saltreign_matchserver --relay [--bind ADDR] [--port N] [--port-file FILE]
//                         [--max-connections N]
//
// Listens on 127.0.0.1:25020 unless told otherwise (port 0: the system chooses; --port-file
// then receives the port, written whole). Runs until SIGTERM or SIGINT. With --relay it is the
// relay stand-in instead (matchmaking and relay of the relay transport), on 127.0.0.1:25012.
// What the backend keeps (accounts, ratings and divisions, friends, chat, clans) is in
// DIR/backend.sqlite3 (DIR: <data>/matchserver unless told); a store that cannot be opened or is
// damaged stops the server at start.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ArenaScripts.h"
#include "BackendStore.h"
#include "CommunityServer.h"
#include "DivisionLadder.h"
#include "MatchServer.h"
#include "RelayServer.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/arena/geometry/SeaArea.h"
#include "game/arena/server/HullCatalogue.h"

namespace {

volatile std::sig_atomic_t stopping = 0;

void Stop(int) {
    stopping = 1;
}

bool Number(const char* text, long min, long max, long& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

bool WritePortFile(const std::string& portFile, std::uint16_t port) {
    if (portFile.empty() || engine::WriteFileAtomically(portFile, std::to_string(port))) {
        return true;
    }
    std::cerr << "saltreign_matchserver: cannot write " << portFile << "\n";
    return false;
}

int RunRelay(const matchserver::MatchServerConfig& config, bool portGiven,
             const std::string& portFile) {
    matchserver::RelayServerConfig relay;
    relay.bindAddress = config.bindAddress;
    if (portGiven) relay.port = config.port;
    relay.maxConnections = config.maxConnections;
    matchserver::RelayServer server(relay);
    if (!server.Ok()) {
        std::cerr << "saltreign_matchserver: cannot listen on " << relay.bindAddress << ":"
                  << relay.port << "\n";
        return 1;
    }
    if (!WritePortFile(portFile, server.Port())) return 1;
    engine::Log::Info("Relay: listening on " + relay.bindAddress + ":" +
                      std::to_string(server.Port()));
    while (!stopping) server.Poll(20);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    matchserver::MatchServerConfig config;
    matchserver::ArenaConfig arena;
    matchserver::ClanServer::Config clans;
    std::string portFile;
    std::filesystem::path dataDir;
    bool relay = false;
    bool portGiven = false;
    // Options come in pairs, a name and its value; --relay stands alone.
    for (int i = 1; i < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--relay") {
            relay = true;
            --i;
            continue;
        }
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long n = 0;
        bool ok = value != nullptr;
        if (ok && arg == "--bind") {
            config.bindAddress = value;
        } else if (ok && arg == "--port" && (ok = Number(value, 0, 65535, n))) {
            config.port = static_cast<std::uint16_t>(n);
            portGiven = true;
        } else if (ok && arg == "--port-file") {
            portFile = value;
        } else if (ok && arg == "--data-dir" && (ok = *value != '\0')) {
            dataDir = value;
        } else if (ok && arg == "--players" && (ok = Number(value, 1, 32, n))) {
            config.playersPerMatch = static_cast<std::size_t>(n);
        } else if (ok && arg == "--wait-seconds" && (ok = Number(value, 1, 86400, n))) {
            config.matchmakingWait = std::chrono::seconds(n);
        } else if (ok && arg == "--max-connections" && (ok = Number(value, 1, 4000, n))) {
            config.maxConnections = static_cast<std::size_t>(n);
        } else if (ok && arg == "--greeting-seconds" && (ok = Number(value, 1, 3600, n))) {
            config.greetingWait = std::chrono::seconds(n);
        } else if (ok && arg == "--rooms" && (ok = Number(value, 1, 64, n))) {
            config.rooms = static_cast<int>(n);
        } else if (ok && arg == "--clan-battle-wait-seconds" && (ok = Number(value, 1, 86400, n))) {
            clans.battleWait = std::chrono::seconds(n);
        } else if (ok && arg == "--clan-battle-seconds" && (ok = Number(value, 1, 86400, n))) {
            clans.battleLength = std::chrono::seconds(n);
        } else if (ok && arg == "--round-seconds" && (ok = Number(value, 1, 86400, n))) {
            arena.round = std::chrono::seconds(n);
        } else if (ok && arg == "--restart-seconds" && (ok = Number(value, 1, 86400, n))) {
            arena.restart = std::chrono::seconds(n);
        } else {
            ok = false;
        }
        if (!ok) {
            std::cerr << "saltreign_matchserver: bad option " << arg << "\n";
            return 2;
        }
    }
    std::signal(SIGTERM, Stop);
    std::signal(SIGINT, Stop);
    if (relay) return RunRelay(config, portGiven, portFile);

    // The arenas' sea areas in room order, as the content stores them; a missing one is logged
    // and that arena is open water.
    for (const char* name : {"Multiplayer_Islands", "Multiplayer_Tropical"}) {
        auto area = Tindrel::Arena::LoadSeaArea(
            (engine::Paths::ContentDir() / "data" / "arena" / (std::string(name) + ".area.json"))
                .string());
        arena.seaAreas.push_back(area ? std::move(*area) : Tindrel::Arena::ArenaSeaArea());
    }
    // The catalogue's hulls by network id, as every device's match ship takes them.
    arena.hulls =
        Tindrel::ArenaServer::LoadHullStats(engine::Paths::ContentDir() / "data" / "ships");
    if (dataDir.empty()) dataDir = engine::Paths::DataDir() / "matchserver";
    std::string storeError;
    const auto store = matchserver::OpenSqliteStore(dataDir / "backend.sqlite3", storeError);
    if (!store) {
        std::cerr << "saltreign_matchserver: the backend's store " << storeError << "\n";
        return 1;
    }
    matchserver::MatchServer server(config, store.get());
    server.SetDivisions(matchserver::DivisionLadder::Load(engine::Paths::ContentDir() / "data" /
                                                          "divisions" / "DivisionsData.json"));
    matchserver::ArenaScripts scripts(arena, [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    });
    scripts.Install(server);
    matchserver::CommunityServer community(clans, *store);
    community.Install(server);
    // Each round's result counts in the clan battles its players fight.
    scripts.SetRoundEnded([&community](const matchserver::ArenaScripts::Results& results) {
        std::vector<matchserver::ClanServer::Finisher> finishers;
        for (const auto& r : results)
            finishers.push_back({r.userId, r.score.kills, r.score.deaths});
        community.RoundFinished(finishers);
    });
    if (!server.Ok()) {
        std::cerr << "saltreign_matchserver: cannot listen on " << config.bindAddress << ":"
                  << config.port << "\n";
        return 1;
    }
    if (!WritePortFile(portFile, server.Port())) return 1;
    engine::Log::Info("Match server: listening on " + config.bindAddress + ":" +
                      std::to_string(server.Port()));
    while (!stopping) {
        server.Poll(20);
        community.Tick();
    }
    return 0;
}
