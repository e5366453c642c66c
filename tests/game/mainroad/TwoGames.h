#pragma once

// Game processes on one match server: each is forked, plays its side and writes its view (a
// JSON object; "stopped" names the step it stopped at); the test reads the views back.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/testing/ChildProcess.h"
#include "engine/io/Settings.h"
#include "game/net/library/NetworkGameHandler.h"
#include "platform/common/Dispatcher.h"
#include "platform/gamesparks/LocalGameSparks.h"
#include "platform/services/PlatformServices.h"
#include "tests/support/MatchServerProgram.h"

namespace road {

// A game's data folder whose settings name the match server's port (before the run starts).
inline void WriteMatchServerPort(const std::filesystem::path& data, std::uint16_t port) {
    std::filesystem::create_directories(data);
    std::ofstream(data / "settings.json")
        << nlohmann::json{{"platform", {{"gamesparks", {{"match_server", {{"port", port}}}}}}}}
               .dump();
}

// The run's backend over the data folder's settings, for the match handler (once the run has
// started in that folder).
inline std::shared_ptr<platform::gamesparks::LocalGameSparks> UseMatchBackend() {
    platform::ServiceContext context;
    context.settings = engine::Settings::Load();
    context.dispatcher = std::make_shared<platform::MainLoopDispatcher>();
    auto backend = std::make_shared<platform::gamesparks::LocalGameSparks>(context);
    Tindrel::Networking::NetworkGameHandler::SetBackend(backend);
    return backend;
}

// Starts the match server program (`serverArgs` after its port options), then runs
// `play(data folder, port, side)` in each child, and stops the server. The views come back in
// side order; `ok` is false (and the failures are reported) when the server did not start or
// stop cleanly, or a child crashed, wrote no view or stopped.
struct TwoGames {
    std::array<nlohmann::json, 2> views;
    bool ok = true;
};

// The same for `count` game processes, all started at once (a side that should come later waits
// inside `play`).
struct Games {
    std::vector<nlohmann::json> views;
    bool ok = true;
};

inline Games RunGames(
    const std::filesystem::path& dir, const std::vector<std::string>& serverArgs, int count,
    const std::function<nlohmann::json(const std::filesystem::path&, std::uint16_t, int)>& play) {
    Games games;
    games.views.resize(static_cast<std::size_t>(count));
    const auto portFile = dir / "port";
    std::vector<std::string> args{"--port",          "0",          "--port-file",
                                  portFile.string(), "--data-dir", (dir / "store").string()};
    args.insert(args.end(), serverArgs.begin(), serverArgs.end());
    engine::ChildProcess server(test_support::MatchServerProgram(), args);
    const std::string text = engine::ChildProcess::WaitForFile(portFile);
    if (text.empty()) {
        ADD_FAILURE() << "the match server did not start";
        games.ok = false;
        return games;
    }
    const auto port = static_cast<std::uint16_t>(std::stoi(text));
    std::vector<pid_t> children;
    for (int side = 0; side < count; ++side) {
        const pid_t child = fork();
        if (child == 0) {
            // The parent's threads do not live on in the child, the dispatcher's timer among
            // them (started by any earlier test of this program): its delayed answers come on
            // the frame clock instead.
            platform::MainLoopDispatcher::SharedLoop()->UseFrameClock(true);
            // The process-wide settings and services were built by an earlier test of this
            // program, from its data folder (its match server port among them): the child builds
            // them again from its own once `play` has moved there.
            engine::Settings::ForgetShared();
            platform::PlatformServices::ForgetShared();
            const auto view = play(dir / ("game" + std::to_string(side)), port, side);
            std::ofstream(dir / ("view" + std::to_string(side) + ".json")) << view.dump();
            _exit(view.contains("stopped") ? 1 : 0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "a game process crashed";
    }
    for (int side = 0; side < count; ++side) {
        std::ifstream in(dir / ("view" + std::to_string(side) + ".json"));
        auto& view = games.views[static_cast<std::size_t>(side)];
        view = nlohmann::json::parse(in, nullptr, false);
        if (!view.is_object() || view.contains("stopped")) {
            ADD_FAILURE() << "side " << side << ": " << view.dump();
            games.ok = false;
        }
    }
    if (server.Stop() != 0) {
        ADD_FAILURE() << "the match server did not stop cleanly";
        games.ok = false;
    }
    return games;
}

inline TwoGames RunTwoGames(
    const std::filesystem::path& dir, const std::vector<std::string>& serverArgs,
    const std::function<nlohmann::json(const std::filesystem::path&, std::uint16_t, int)>& play) {
    const Games games = RunGames(dir, serverArgs, 2, play);
    return {{games.views[0], games.views[1]}, games.ok};
}

}  // namespace road
