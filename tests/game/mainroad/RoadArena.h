#pragma once
// The way of one forked game into a two-player arena: from the harbour's MULTIPLAYER button to
// FIND A MATCH, until the match manager and the handler both hold the two ships. Frames run at
// the pace of the wall clock, as the match server's clock does.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "game/arena/NetworkGameManager.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/net/account/NetworkAccount.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/lobby/NetworkMenuHandler.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/SaltreignNetworkGameHandler.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/TwoGames.h"

namespace road {

struct ArenaGame {
    static constexpr float kFrame = 1.0f / 30.0f;

    engine::ScriptedInput script;
    engine::EngineTestHarness engine{kFrame};
    road::Finger finger{script, engine};

    // Frames at the pace of the wall clock until `done`; false after `seconds`.
    template <class F>
    bool Play(F&& done, float seconds) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 1; frame <= static_cast<int>(seconds / kFrame); ++frame) {
            engine.Step();
            if (done()) return true;
            std::this_thread::sleep_until(start + std::chrono::duration<float>(frame * kFrame));
        }
        return false;
    }
    bool Press(const char* name) {
        return Play([name] { return road::Finger::Blocked(name).empty(); }, 10) && finger.Tap(name);
    }
    // Frames until the game is back in the lobby's scene and menu; false after 20 s.
    bool ReachLobby() {
        return Play(
            [] {
                return engine::SceneManager::IsLoaded("MultiplayerStartScene") &&
                       mainroad::CurrentMenu() == "Lobby";
            },
            20);
    }
};

// Before the game's harness: the data folder names the match server's port and switches the
// multiplayer on, and the run starts with `seed`.
inline void PrepareArenaRun(const std::filesystem::path& data, std::uint16_t port, unsigned seed) {
    road::WriteMatchServerPort(data, port);
    std::ofstream(data / "remote_config_override.json") << R"({"EnableMultiplayer": 1})";
    mainroad::PrepareRun(data, seed);
    engine::Screen::SetResolution(1280, 720);
}

// A one-player match of the real server for a game of this process: the server started on a
// store in `dir` (`extra` after its options), the settings and services of an earlier test of
// this program forgotten and the run prepared in dir/game with `seed`. `started` is false when
// the server did not start.
struct SoloMatch {
    SoloMatch(const std::filesystem::path& dir, const std::vector<std::string>& extra,
              unsigned seed) {
        const auto portFile = dir / "port";
        std::vector<std::string> args{"--port",    "0", "--port-file", portFile.string(),
                                      "--players", "1", "--data-dir",  (dir / "store").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        server = std::make_unique<engine::ChildProcess>(test_support::MatchServerProgram(), args);
        const std::string port = engine::ChildProcess::WaitForFile(portFile);
        if (port.empty()) return;
        started = true;
        engine::Settings::ForgetShared();
        platform::PlatformServices::ForgetShared();
        PrepareArenaRun(dir / "game", static_cast<std::uint16_t>(std::stoi(port)), seed);
    }
    std::unique_ptr<engine::ChildProcess> server;
    bool started = false;
};

struct ArenaJoin {
    Tindrel::Networking::SaltreignNetworkGameHandler* handler = nullptr;
    Tindrel::Networking::NetworkGameManager* manager = nullptr;
    std::string stopped;  // where the way stopped; empty when both ships are in the arena
};

// After the harness (whose static resets would drop the backend): the way into the arena.
// `inLobby`, when given, plays in the lobby before FIND A MATCH, once the account is loaded: it
// answers where it stopped, "" when it went through. It may start the search itself (the
// shipyard's select control does); FIND A MATCH is then not pressed.
// `players` is the match's size.
inline ArenaJoin JoinArena(ArenaGame& game, const std::function<std::string()>& inLobby = {},
                           std::size_t players = 2) {
    namespace net = Tindrel::Networking;
    ArenaJoin join;
    road::UseMatchBackend();
    Quorvale::RemoteConfig::RemoteConfig::Instance();
    if (!game.Play([] { return Quorvale::RemoteConfig::RemoteConfig::Initialized(); }, 30)) {
        join.stopped = "remote values";
        return join;
    }
    if (auto harbour = mainroad::EnterHarbour(game.engine, game.finger); !harbour) {
        join.stopped = std::string("harbour: ") + harbour.message();
        return join;
    }
    bool loaded = false;
    auto& account = Tindrel::Networking::NetworkAccount::Instance();
    if (inLobby) {
        // The player declined the platform's sign-in before: the lobby signs in with the device
        // and loads the account.
        engine::PlayerPrefs::SetInt(Tindrel::Networking::NetworkMenuHandler::DeclinedPreference, 1);
        account.OnChanged.Add(&loaded, [&loaded] { loaded = true; });
    }
    if (!game.Press("Multiplayer")) {
        account.OnChanged.RemoveAll(&loaded);
        join.stopped = "press multiplayer";
        return join;
    }
    if (inLobby) {
        const bool there =
            game.Play([&] { return loaded && mainroad::CurrentMenu() == "Lobby"; }, 20);
        account.OnChanged.RemoveAll(&loaded);
        if (!there) {
            join.stopped = "lobby with the account";
            return join;
        }
        join.stopped = inLobby();
        if (!join.stopped.empty()) return join;
    }
    // A search started in the lobby may already have found its match and left the searching
    // screen by now (the other game waited for it): the handler's state tells, not the menu.
    const auto handler = [] {
        return dynamic_cast<net::SaltreignNetworkGameHandler*>(
            net::NetworkGameHandler::UnSafeInstance());
    };
    const bool searching =
        inLobby && game.Play(
                       [&handler] {
                           auto* h = handler();
                           return mainroad::CurrentMenu() == "Searching" ||
                                  (h && h->gameState() != net::NetworkGameHandler::GameState::None);
                       },
                       3);
    if (!searching && !game.Press("FindMatch")) {
        join.stopped = "press find a match";
        return join;
    }
    join.handler = handler();
    if (!join.handler) {
        join.stopped = "no game handler";
        return join;
    }
    if (!game.Play(
            [&] {
                join.manager = engine::Object::FindObjectOfType<net::NetworkGameManager>();
                return join.handler->gameState() == net::NetworkGameHandler::GameState::Spectator &&
                       join.manager && join.manager->players.size() == players &&
                       join.handler->playerObjects.size() == players;
            },
            60))
        join.stopped = "spectator with both ships";
    return join;
}

// The match's ships in the same order on every device: by their players' ids.
inline std::vector<Tindrel::Networking::NetworkPlayerShip*> ShipsInSeatOrder(
    const Tindrel::Networking::NetworkGameManager& manager) {
    std::vector<Tindrel::Networking::NetworkPlayerShip*> ships = manager.players;
    std::sort(ships.begin(), ships.end(),
              [](auto* a, auto* b) { return a->GetPlayerID() < b->GetPlayerID(); });
    return ships;
}

}  // namespace road
