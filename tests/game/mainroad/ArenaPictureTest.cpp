// The arena of a two-player match drawn in an off-screen window, as the first player sees it
// once both ships have sailed in from the score screen: the sea, the islands and the ships have
// colours of their own, nothing is drawn in the palette's missing colour or left plain white.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/WindowBackend.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/render/Palette.h"
#include "game/arena/NetworkGameManager.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "tests/game/mainroad/RoadArena.h"
#include "tests/game/mainroad/RoadPicture.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/TwoGames.h"

namespace arena_picture_test {
namespace {

// The first game looks at its arena in a window; the second only sails in beside it.
nlohmann::json SailInAndLook(const std::filesystem::path& data, std::uint16_t port, int side) {
    nlohmann::json view;
    {
        // The harness first: its fresh start forgets the palette and the pictures, which the
        // run's start then loads for the window to draw with.
        road::ArenaGame game;
        road::PrepareArenaRun(data, port, 71 + static_cast<unsigned>(side));
        std::unique_ptr<engine::WindowBackend> window;
        if (side == 0) {
            engine::WindowOptions options;
            options.visible = false;
            options.frameTime = road::ArenaGame::kFrame;
            window = engine::WindowBackend::Create(options);
            if (!window) view["noWindow"] = true;  // it still sails in, for the other game
        }
        const road::ArenaJoin join = road::JoinArena(game);
        if (!join.stopped.empty()) return {{"stopped", join.stopped}};
        // From the score screen into the arena: both ships alive, the camera behind the own.
        if (!game.Press("Respawn")) return {{"stopped", "press respawn"}};
        if (!game.Play(
                [&join] {
                    const auto& ships = join.manager->players;
                    return std::all_of(ships.begin(), ships.end(),
                                       [](const auto* ship) { return ship->alive; });
                },
                20))
            return {{"stopped", "both alive"}};
        game.Play([] { return false; }, 2);  // the camera settles behind the ship
        if (window) {
            const road::Picture shot = road::Picture::Shot();
            const road::FrameShares shares = road::Shares(shot);
            view["width"] = shot.pixels.width;
            view["missing"] = shares.missing;
            view["white"] = shares.white;
            // Lit but colourless: what a shape without its palette colour looks like.
            int pale = 0;
            for (const engine::Color32& c : shot.pixels.pixels)
                pale += c.r > 220 && c.g > 220 && c.b > 220;
            view["pale"] =
                static_cast<double>(pale) / static_cast<double>(shot.pixels.pixels.size());
        }
        view["noColour"] = engine::Palette::Missing();
        window.reset();
    }
    mainroad::TearDownRun();
    return view;
}

TEST(ArenaPictureTest, TheArenaIsDrawnInThePalettesColours) {
    engine::TempFolder dir{"arenapicture"};
    const auto games = road::RunTwoGames(dir.path(), {}, SailInAndLook);
    ASSERT_TRUE(games.ok);
    const nlohmann::json& first = games.views[0];
    if (first.contains("noWindow")) GTEST_SKIP() << "no off-screen GL context on this machine";
    for (const auto& view : games.views) {
        SCOPED_TRACE(view.dump());
        ASSERT_FALSE(view.contains("stopped"));
        EXPECT_TRUE(view["noColour"].empty()) << "names the palette lacks";
    }
    ASSERT_GT(first["width"].get<int>(), 0);
    EXPECT_LT(first["missing"].get<double>(), 0.002) << "drawn in the missing colour";
    EXPECT_LT(first["white"].get<double>(), 0.02) << "left plain white";
    EXPECT_LT(first["pale"].get<double>(), 0.02) << "shapes without their colours";
}

}  // namespace
}  // namespace arena_picture_test
