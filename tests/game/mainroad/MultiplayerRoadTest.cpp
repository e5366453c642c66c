// A match from the harbour to the victory screen. Two game processes start in the harbour,
// press the multiplayer button, meet on the match server through the lobby's matchmaking, load
// the arena the server names, watch from the score screen with both ships there, join the fight
// with its respawn control, see the round end on the server's clock with the victory screen 2 s
// later, and leave for the lobby. Each writes what it saw; the two views must agree. Without the
// remote switch the button takes no press.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/scenes/Hub.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Settings.h"
#include "engine/render/Screen.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkEntities.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/lobby/LoadMatchMaker.h"
#include "game/net/lobby/LobbyLoadingScreen.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/SaltreignNetworkGameHandler.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "platform/common/Dispatcher.h"
#include "platform/gamesparks/LocalGameSparks.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/RoadTitle.h"
#include "tests/game/mainroad/TwoGames.h"

namespace multiplayer_road_test {
namespace {

using Tindrel::Networking::NetworkGameHandler;
using Tindrel::Networking::SaltreignNetworkGameHandler;
using GameState = NetworkGameHandler::GameState;

constexpr float kFrame = 1.0f / 30.0f;

std::string Menu() {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    return menus ? menus->CurrentMenuName() : std::string();
}

// One player's game: the harbour, reached as a later start reaches it.
class Side {
public:
    Side(const std::filesystem::path& data, unsigned seed) {
        mainroad::PrepareRun(data, seed);
        engine::Screen::SetResolution(1280, 720);
    }
    ~Side() { mainroad::TearDownRun(); }

    // Comes into the harbour; what it waited for in vain, or "" once there.
    std::string StartInTheHub() {
        // The remote values come first, as the start-up waits for them (on the wall clock: a
        // loaded machine may take long).
        Quorvale::RemoteConfig::RemoteConfig::Instance();
        if (!Play([] { return Quorvale::RemoteConfig::RemoteConfig::Initialized(); }, 30))
            return "remote values";
        Account::Instance()->SetCurrentStoryQuestIndex(1);
        SecurePlayerPrefs::SetInt("SaveGameExists", 1);
        if (!mainroad::StartFromTheTitle(engine, finger, "ContinueButton"))
            return "the title screen";
        if (!engine.StepUntil(
                [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); },
                30 * 20))
            return "hub scenes";
        if (!engine.StepUntil([] { return Menu() == "Hub"; }, 30 * 5)) return "hub menu: " + Menu();
        return "";
    }

    // Frames at the pace of the wall clock (the match server keeps real time) until `done`;
    // false after `seconds`.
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

    // Presses the control once it takes the finger; false when it never does.
    bool Press(const char* name) {
        if (!Play([name] { return road::Finger::Blocked(name).empty(); }, 10)) return false;
        return finger.Tap(name);
    }

    engine::ScriptedInput script;
    engine::EngineTestHarness engine{kFrame};
    road::Finger finger{script, engine};
};

Quorvale::UI::UIButton* MultiplayerButton() {
    for (auto* gate : engine::Object::FindObjectsOfType<Tindrel::Networking::LoadMatchMaker>()) {
        return gate->_UIButton.Get();
    }
    return nullptr;
}

// One game process: its view of the match, or the step it stopped at.
nlohmann::json PlayOneSide(const std::filesystem::path& data, std::uint16_t port, int tag) {
    // The shipped remote configuration switches the multiplayer on.
    road::WriteMatchServerPort(data, port);
    Side side(data, 11 + static_cast<unsigned>(tag));
    road::UseMatchBackend();

    nlohmann::json view;
    if (const std::string missing = side.StartInTheHub(); !missing.empty())
        return {{"stopped", "hub (" + missing + ")"}};
    Quorvale::UI::UIButton* gate = MultiplayerButton();
    if (!gate || !side.Play([gate] { return gate->Interactable(); }, 10))
        return {{"stopped", "the multiplayer button is not live"}};

    // The harbour's button leads to the lobby, whose button starts the search.
    if (!side.Press("Multiplayer")) return {{"stopped", "press multiplayer"}};
    if (!side.Play(
            [] {
                return engine::SceneManager::IsLoaded("MultiplayerStartScene") && Menu() == "Lobby";
            },
            20))
        return {{"stopped", "lobby"}};
    view["lobbyAlone"] = !engine::SceneManager::IsLoaded(content::HubScenes::kEssentials);
    auto* handler =
        dynamic_cast<SaltreignNetworkGameHandler*>(NetworkGameHandler::UnSafeInstance());
    if (!handler) return {{"stopped", "no game handler"}};
    std::vector<int> states;
    NetworkGameHandler::OnStateChanged.Add(&view, [&](GameState s) {
        if (states.empty() || states.back() != static_cast<int>(s))
            states.push_back(static_cast<int>(s));
    });
    // At the end of the round: the state it is heard in and the match clock then.
    Tindrel::Networking::MessageHandler::SubscribeToServerMessages(
        Tindrel::Networking::MessageConstants::ENDTIMER, &view, [&](const ServerMessageData&) {
            view["endHeardIn"] = static_cast<int>(handler->gameState());
            view["clockAtEnd"] = handler->GetUniversalTimeStamp();
            view["roundLength"] = handler->serverMatchTime;
        });
    if (!side.Press("FindMatch")) return {{"stopped", "press find a match"}};

    // The arena of the server's room, the score screen in Spectator, and both ships there.
    if (!side.Play(
            [&] {
                return handler->gameState() == GameState::Spectator &&
                       handler->playerObjects.size() == 2 && handler->localPlayer.Get();
            },
            60))
        return {{"stopped", "spectator with both ships"}};
    view["scoreScreen"] = Menu();
    // The loading screen listed the players found while the arena loaded.
    std::vector<std::string> listed;
    if (auto* loading = dynamic_cast<Tindrel::Networking::LobbyLoadingScreen*>(
            Quorvale::LoadingScreen::LoadingScreen::UnSafeInstance())) {
        for (const auto& row : loading->entries) {
            if (row.Get() && row.Get()->gameObject()->activeSelf())
                listed.push_back(row.Get()->DisplayName.Get()->text());
        }
    }
    view["listed"] = listed.size();
    view["arena"] = LoadInScenes::Instance()->lastMatch;
    view["networkEssentials"] = engine::SceneManager::IsLoaded("NetworkEssentials");
    view["self"] = handler->LocalPlayersID();
    std::vector<std::string> players;
    for (const auto& [id, ship] : handler->playerObjects)
        players.push_back(ship.Get() ? ship.Get()->GetPlayerID() : "");
    std::sort(players.begin(), players.end());
    view["players"] = players;

    // The score screen's respawn control: Playing, and the server's spawn place.
    if (!side.Press("Respawn")) return {{"stopped", "press respawn"}};
    if (!side.Play([&] { return handler->localPlayer.Get() && handler->localPlayer.Get()->alive; },
                   10))
        return {{"stopped", "spawned"}};
    view["playing"] = static_cast<int>(handler->gameState());
    view["scoreScreenAfterSpawn"] = Menu();
    const auto at = handler->localPlayer.Get()->transform()->position();
    view["spawn"] = {at.x, at.z};

    // The server's end of the round; the victory screen 2 s of real time later.
    if (!side.Play([&] { return handler->gameState() == GameState::Finished; }, 30))
        return {{"stopped", "finished"}};
    const float finishedAt = engine::Time::unscaledTime();
    if (!side.Play([] { return Menu() == "VictoryScreen"; }, 5)) return {{"stopped", "victory"}};
    view["victoryAfter"] = engine::Time::unscaledTime() - finishedAt;

    // Leaving: back to the lobby.
    if (!side.Press("Quit")) return {{"stopped", "press quit"}};
    if (!side.Play(
            [] {
                return engine::SceneManager::IsLoaded("MultiplayerStartScene") &&
                       !engine::SceneManager::IsLoaded("NetworkEssentials") && Menu() == "Lobby";
            },
            20))
        return {{"stopped", "back in the lobby"}};
    view["states"] = states;
    NetworkGameHandler::OnStateChanged.RemoveAll(&view);
    return view;
}

TEST(MultiplayerRoadTest, TwoPlayersMeetFromTheHarbourPlayARoundAndLeaveForTheLobby) {
    engine::TempFolder dir{"multiplayerroad"};
    const auto games = road::RunTwoGames(
        dir.path(), {"--round-seconds", "6", "--restart-seconds", "60"}, PlayOneSide);
    ASSERT_TRUE(games.ok);
    const auto& views = games.views;

    const std::vector<int> expectedStates = {
        static_cast<int>(GameState::SettingUp), static_cast<int>(GameState::LoadingGame),
        static_cast<int>(GameState::Spectator), static_cast<int>(GameState::Playing),
        static_cast<int>(GameState::Finished),  static_cast<int>(GameState::Aborted)};
    for (const auto& view : views) {
        SCOPED_TRACE(view.dump());
        EXPECT_EQ(view["lobbyAlone"], true);
        EXPECT_EQ(view["arena"], "Multiplayer_Islands") << "the server's first match, room 0";
        EXPECT_EQ(view["networkEssentials"], true);
        EXPECT_EQ(view["scoreScreen"], "ScoreScreen");
        EXPECT_EQ(view["listed"], 2) << "both players on the loading screen";
        EXPECT_EQ(view["playing"], static_cast<int>(GameState::Playing));
        EXPECT_NE(view["scoreScreenAfterSpawn"], "ScoreScreen") << "the spawn closes it";
        EXPECT_EQ(view["endHeardIn"], static_cast<int>(GameState::Playing));
        EXPECT_EQ(view["roundLength"], 6000);
        EXPECT_GE(view["victoryAfter"].get<float>(), 2.0f - kFrame);
        EXPECT_LE(view["victoryAfter"].get<float>(), 2.0f + 3 * kFrame);
        EXPECT_EQ(view["states"], expectedStates);
        EXPECT_NEAR(std::hypot(view["spawn"][0].get<float>(), view["spawn"][1].get<float>()), 30.0f,
                    0.01f)
            << "on the server's ring of spawn places";
    }
    // The same two players, each seeing itself and the other; the same clock at the end.
    EXPECT_EQ(views[0]["players"], views[1]["players"]);
    ASSERT_EQ(views[0]["players"].size(), 2u);
    EXPECT_NE(views[0]["self"], views[1]["self"]);
    EXPECT_NE(views[0]["spawn"], views[1]["spawn"]);
    EXPECT_NEAR(views[0]["clockAtEnd"].get<double>(), views[1]["clockAtEnd"].get<double>(), 100.0);
}

TEST(MultiplayerRoadTest, WithTheRemoteSwitchOffTheHarboursMultiplayerButtonTakesNoPress) {
    engine::TempFolder dir{"multiplayeroff"};
    std::ofstream(dir.path() / "remote_config_override.json") << R"({"EnableMultiplayer": 0})";
    Side side(dir.path(), 5);
    ASSERT_EQ(side.StartInTheHub(), "");
    Quorvale::UI::UIButton* gate = MultiplayerButton();
    ASSERT_NE(gate, nullptr);
    side.engine.Step(30);
    EXPECT_FALSE(gate->Interactable());
    ASSERT_TRUE(road::Finger::Blocked("Multiplayer").empty());
    side.finger.Tap("Multiplayer");
    side.engine.Step(30);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("MultiplayerStartScene"));
    EXPECT_EQ(Menu(), "Hub");
}

}  // namespace
}  // namespace multiplayer_road_test
