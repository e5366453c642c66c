// The lobby's online screens on the road, each game in a process of its own: a season's end
// opens the season reward screen in the lobby, its claim pays the gold and gems, opens the
// treasure room once with the season's chest and clears the reward on the backend; and in two
// games on one match server a chat line typed in one shows as typed in the other.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/OpenTreasureAnimation.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/net/account/NetworkAccount.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/lobby/NetworkMenuHandler.h"
#include "game/profile/account/Account.h"
#include "platform/gamesparks/LocalGameSparks.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/TwoGames.h"

namespace {

using Tindrel::Networking::NetworkAccount;
namespace gs = platform::gamesparks;

constexpr float kFrame = 1.0f / 30.0f;

// Frames on the wall clock's pace until `done`; false after `seconds`.
template <class F>
bool Paced(engine::EngineTestHarness& engine, F&& done, float seconds) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 1; frame <= static_cast<int>(seconds / kFrame); ++frame) {
        engine.Step();
        if (done()) return true;
        std::this_thread::sleep_until(start + std::chrono::duration<float>(frame * kFrame));
    }
    return false;
}

struct Lobby {
    engine::EngineTestHarness& engine;
    road::Finger& finger;
    std::string failed;
    bool Press(const char* name) {
        const auto pressed = mainroad::PressWhenFree(engine, finger, name);
        if (!pressed) failed = pressed.message();
        return static_cast<bool>(pressed);
    }
};

// One game from its start into the lobby, signed in with its account loaded, then `play`.
nlohmann::json InTheLobby(const std::filesystem::path& data, std::uint16_t port,
                          const std::function<nlohmann::json(Lobby&)>& play) {
    road::WriteMatchServerPort(data, port);
    std::ofstream(data / "remote_config_override.json") << R"({"EnableMultiplayer": 1})";
    mainroad::PrepareRun(data, 7);
    engine::PlayerPrefs::ResetCache();
    engine::Screen::SetResolution(1280, 720);
    road::UseMatchBackend();
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{kFrame};
    road::Finger finger{script, engine};
    Lobby lobby{engine, finger, {}};
    Quorvale::RemoteConfig::RemoteConfig::Instance();
    if (!Paced(
            engine, [] { return Quorvale::RemoteConfig::RemoteConfig::Initialized(); }, 30))
        return {{"stopped", "remote values"}};
    if (const auto harbour = mainroad::EnterHarbour(engine, finger); !harbour)
        return {{"stopped", std::string("harbour: ") + harbour.message()}};
    engine::PlayerPrefs::SetInt(Tindrel::Networking::NetworkMenuHandler::DeclinedPreference, 1);
    if (!lobby.Press("Multiplayer")) return {{"stopped", "multiplayer: " + lobby.failed}};
    bool loaded = false;
    NetworkAccount::Instance().OnChanged.Add(&loaded, [&loaded] { loaded = true; });
    const bool there = Paced(
        engine, [&] { return loaded && mainroad::CurrentMenu() == "Lobby"; }, 20);
    NetworkAccount::Instance().OnChanged.RemoveAll(&loaded);
    if (!there) return {{"stopped", "lobby: " + mainroad::CurrentMenu()}};
    nlohmann::json view = play(lobby);
    mainroad::TearDownRun();
    return view;
}

nlohmann::json ClaimTheSeason(Lobby& lobby) {
    Account* account = Account::Instance();
    const int gold = account->HardCurrency();
    const int gems = account->IAPCurrency();
    // The backend the lobby signed in with.
    auto* backend = dynamic_cast<gs::LocalGameSparks*>(
        Tindrel::Networking::NetworkGameHandler::Instance()->Backend().get());
    if (!backend) return {{"stopped", "no local backend"}};
    backend->EndSeason(3);
    if (!Paced(
            lobby.engine, [] { return mainroad::CurrentMenu() == "SeasonReward"; }, 10))
        return {{"stopped", "season reward screen: " + mainroad::CurrentMenu()}};
    if (!lobby.Press("SeasonNext")) return {{"stopped", "next: " + lobby.failed}};
    int visits = 0, shown = 0;
    std::size_t contents = 0;
    OpenTreasureAnimation::OnOpenComplete().Add(&visits,
                                                [&](const std::string&, const auto& items) {
                                                    ++shown;
                                                    contents += items.size();
                                                });
    if (auto* loader = TreasureSceneLoaderUI::Instance())
        loader->StartLoading.AddListener([&visits] { ++visits; });
    if (!lobby.Press("SeasonClaim")) return {{"stopped", "claim: " + lobby.failed}};
    // The player closes the chest the room shows.
    const bool done = Paced(
        lobby.engine,
        [&] {
            if (auto* room = OpenTreasureAnimation::Instance(); room && room->Presenting())
                room->OnCloseButton();
            return shown > 0 && mainroad::CurrentMenu() == "Lobby";
        },
        20);
    OpenTreasureAnimation::OnOpenComplete().RemoveAll(&visits);
    if (!done) return {{"stopped", "the treasure room: " + mainroad::CurrentMenu()}};
    Paced(
        lobby.engine, [] { return false; }, 1);
    nlohmann::json view;
    view["gold"] = account->HardCurrency() - gold;
    view["gems"] = account->IAPCurrency() - gems;
    view["visits"] = visits;
    view["chests"] = shown;
    view["contents"] = contents;
    view["pending"] = NetworkAccount::Instance().SeasonReward;
    view["menu"] = mainroad::CurrentMenu();
    return view;
}

TEST(LobbyCommunityRoadTest, ASeasonRewardClaimedInTheLobbyPaysAndOpensTheTreasureRoomOnce) {
    engine::TempFolder dir{"seasonroad"};
    const auto games = road::RunGames(dir.path(), {}, 1, [](const auto& data, auto port, int) {
        return InTheLobby(data, port, ClaimTheSeason);
    });
    ASSERT_TRUE(games.ok);
    const auto& view = games.views[0];
    SCOPED_TRACE(view.dump());
    // The shipped table up to tier 3: gold 250 + 500 + 750 + 1000, gems 5 + 10 + 15, one chest.
    EXPECT_EQ(view["gold"], 2500);
    EXPECT_EQ(view["gems"], 30);
    EXPECT_EQ(view["visits"], 1) << "the room opens once";
    EXPECT_EQ(view["chests"], 1);
    EXPECT_GT(view["contents"], 0);
    EXPECT_EQ(view["pending"], -1);
    EXPECT_EQ(view["menu"], "Lobby");
    // The backend's store holds the claim: no reward is pending there any more.
    std::ifstream in(dir.path() / "game0" / "gamesparks" / "store.json");
    const auto store = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object());
    for (const auto& [id, player] : store["players"].items())
        EXPECT_EQ(player["scriptData"].value("SeasonReward", 0), 0) << id;
}

// The chat line one game types, and what the other game's chat shows.
constexpr const char* kLine = "<color=red>Ahoy</color> mates";

nlohmann::json Chat(Lobby& lobby, int side) {
    if (!lobby.Press("Community")) return {{"stopped", "community: " + lobby.failed}};
    auto* input = engine::GameObject::Find("ChatInput");
    auto* lines = engine::GameObject::Find("ChatText");
    if (!input || !lines) return {{"stopped", "the chat panel"}};
    engine::Text* text = lines->GetComponent<engine::Text>();
    if (side == 0) {
        input->GetComponent<engine::InputField>()->SetText(kLine);
        if (!lobby.Press("ChatSend")) return {{"stopped", "send: " + lobby.failed}};
    }
    const std::string wanted = std::string(": ") + kLine + "\n";
    const bool heard = Paced(
        lobby.engine, [&] { return text->text().find(wanted) != std::string::npos; }, 20);
    if (!heard) return {{"stopped", "the line never showed: " + text->text()}};
    std::string shown;
    for (const auto& c : engine::RichText::Parse(text->text(), text->supportRichText(), {}))
        shown += engine::RichText::Encode(c.codePoint);
    return {{"text", text->text()}, {"shown", shown}};
}

TEST(LobbyCommunityRoadTest, AChatLineTypedInOneGameShowsAsTypedInTheOther) {
    engine::TempFolder dir{"chatroad"};
    const auto games = road::RunTwoGames(dir.path(), {}, [](const auto& data, auto port, int side) {
        return InTheLobby(data, port, [side](Lobby& lobby) { return Chat(lobby, side); });
    });
    ASSERT_TRUE(games.ok);
    const auto& heard = games.views[1];
    SCOPED_TRACE(heard.dump());
    EXPECT_NE(heard["shown"].get<std::string>().find(kLine), std::string::npos)
        << "the tags are shown as typed, not applied";
    EXPECT_EQ(heard["shown"], heard["text"]);
}

}  // namespace
