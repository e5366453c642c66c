// The lobby's online screens on the road, each game in a process of its own: a season's end
// opens the season reward screen in the lobby, its claim pays the gold and gems, opens the
// treasure room once with the season's chest and clears the reward on the backend, and a game
// started again keeps what it paid; in two games on one match server a chat line typed in one
// shows as typed in the other, one finds the other by the player search, a clan founded in one
// is joined from the other, and a friend challenge from one, accepted by the other, starts a
// match of the two; and the clans of the two fight a clan battle whose score the match screens
// show raised by a round one of them won.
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
#include "game/arena/NetworkGameManager.h"
#include "game/economy/chests/OpenTreasureAnimation.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/items/upgrades/UpgradeMaterial.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/net/account/NetworkAccount.h"
#include "game/net/backend/GameSparksNetworkTransport.h"
#include "game/net/community/clans/ChatAndSearch.h"
#include "game/net/community/clans/ClanBattleScreens.h"
#include "game/net/community/clans/ClanScreens.h"
#include "game/net/community/clans/FriendChallenges.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/lobby/NetworkMenuHandler.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/SaltreignNetworkGameHandler.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "platform/gamesparks/LocalGameSparks.h"
#include "tests/game/mainroad/RoadArena.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/RoadScriptedPlaces.h"
#include "tests/game/mainroad/TwoGames.h"

namespace lobby_community_road_test {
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

// One game from its start into the lobby, signed in with its account loaded, then `play`. The
// player signs in as `name` (none: the name the game draws).
nlohmann::json InTheLobby(const std::filesystem::path& data, std::uint16_t port,
                          const std::function<nlohmann::json(Lobby&)>& play,
                          const std::string& name = {}) {
    road::WriteMatchServerPort(data, port);
    std::ofstream(data / "remote_config_override.json") << R"({"EnableMultiplayer": 1})";
    mainroad::PrepareRun(data, 7);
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
    if (const auto harbour = mainroad::EnterHarbour(engine, finger); !harbour) {
        // A later start greets the player with the day's reward first.
        if (mainroad::CurrentMenu() != "DailyRewards" || !lobby.Press("DailyRewardsClose") ||
            !engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 5))
            return {{"stopped", std::string("harbour: ") + harbour.message()}};
    }
    engine::PlayerPrefs::SetInt(Tindrel::Networking::NetworkMenuHandler::DeclinedPreference, 1);
    if (!name.empty())
        engine::PlayerPrefs::SetString(
            Tindrel::Networking::GameSparksNetworkTransport::PlayerDisplayNameKey, name);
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

// What the player holds of everything a season's rewards and chests pay.
nlohmann::json Holdings() {
    Account* account = Account::Instance();
    nlohmann::json held;
    held["gold"] = account->HardCurrency();
    held["gems"] = account->IAPCurrency();
    held["materials"] = UpgradeMaterials::OwnedUpgradeMaterials();
    nlohmann::json goods = nlohmann::json::object();
    for (const auto& stack : account->HubInventory.HardSetProperty())
        if (stack && stack->Amount != 0.0f)
            goods[std::to_string(static_cast<int>(stack->Type))] = stack->Amount;
    held["goods"] = goods;
    held["firstMates"] = account->OwnedFirstMates.size();
    held["spins"] = SecurePlayerPrefs::GetInt("SpinTheWheel_SpinCount", 2);
    return held;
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
    nlohmann::json kinds = nlohmann::json::array();
    OpenTreasureAnimation::OnOpenComplete().Add(&visits,
                                                [&](const std::string&, const auto& items) {
                                                    ++shown;
                                                    contents += items.size();
                                                    for (const auto& item : items)
                                                        if (item) kinds.push_back(item->TypeName());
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
    view["kinds"] = kinds;
    view["held"] = Holdings();
    return view;
}

// The game started again over the same data folder: what the player holds, and whether the
// season's reward asks again.
nlohmann::json AfterARestart(Lobby& lobby) {
    int visits = 0;
    if (auto* loader = TreasureSceneLoaderUI::Instance())
        loader->StartLoading.AddListener([&visits] { ++visits; });
    Paced(
        lobby.engine, [] { return mainroad::CurrentMenu() == "SeasonReward"; }, 5);
    nlohmann::json view;
    view["menu"] = mainroad::CurrentMenu();
    view["visits"] = visits;
    view["pending"] = NetworkAccount::Instance().SeasonReward;
    view["held"] = Holdings();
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

    // Started again over the same data folder: the gold, the gems and the chest's contents
    // are still the player's, and the claimed season asks no more.
    const auto again = road::RunGames(dir.path(), {}, 1, [](const auto& data, auto port, int) {
        return InTheLobby(data, port, AfterARestart);
    });
    ASSERT_TRUE(again.ok);
    const auto& restarted = again.views[0];
    SCOPED_TRACE(restarted.dump());
    EXPECT_EQ(restarted["held"], view["held"]);
    EXPECT_EQ(restarted["pending"], -1);
    EXPECT_EQ(restarted["menu"], "Lobby");
    EXPECT_EQ(restarted["visits"], 0);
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

// The text a file of the other game holds once it is written ("" after `seconds`).
std::string WaitForWord(engine::EngineTestHarness& engine, const std::filesystem::path& file,
                        float seconds) {
    std::string word;
    Paced(
        engine,
        [&] {
            std::ifstream in(file);
            return in && std::getline(in, word) && !word.empty();
        },
        seconds);
    return word;
}
std::string WaitForWord(Lobby& lobby, const std::filesystem::path& file, float seconds) {
    return WaitForWord(lobby.engine, file, seconds);
}

void Say(const std::filesystem::path& file, const std::string& word) {
    const auto part = file.string() + ".part";
    std::ofstream(part) << word << "\n";
    std::filesystem::rename(part, file);
}

// The texts of the rows a list panel shows (children of `container` with a `T` row).
template <class T>
std::vector<std::string> Rows(const char* container) {
    std::vector<std::string> texts;
    auto* list = engine::GameObject::Find(container);
    if (!list) return texts;
    for (engine::Transform* child : list->transform()->children()) {
        auto* row = child->gameObject()->GetComponent<T>();
        if (!row || !child->gameObject()->activeSelf()) continue;
        if constexpr (requires { row->displayNameText; }) {
            if (auto* t = row->displayNameText.Get()) texts.push_back(t->text());
        } else {
            if (auto* t = row->clanNameText.Get()) texts.push_back(t->text());
        }
    }
    return texts;
}

// The first game stays online; the second types part of the first's name, in other letters'
// case, into the player search and reads the rows found.
nlohmann::json SearchForThePlayer(Lobby& lobby, const std::filesystem::path& dir, int side) {
    namespace net = Tindrel::Networking;
    if (!lobby.Press("Community")) return {{"stopped", "community: " + lobby.failed}};
    auto* backend =
        dynamic_cast<gs::LocalGameSparks*>(net::NetworkGameHandler::Instance()->Backend().get());
    if (!backend) return {{"stopped", "no local backend"}};
    // Online once the match server has heard of the player.
    if (!Paced(
            lobby.engine, [&] { return backend->MatchServerConnected(); }, 20))
        return {{"stopped", "the match server"}};
    Paced(
        lobby.engine, [] { return false; }, 1);
    if (side == 0) {
        Say(dir / "online0", "online");
        if (WaitForWord(lobby, dir / "searched", 60).empty()) return {{"stopped", "the search"}};
        return nlohmann::json::object();
    }
    if (WaitForWord(lobby, dir / "online0", 30).empty()) return {{"stopped", "the other game"}};
    if (!lobby.finger.Tap("SearchField")) return {{"stopped", "the search field"}};
    lobby.finger.Type("bONNY");
    std::vector<std::string> found;
    const bool shown = Paced(
        lobby.engine,
        [&] {
            found = Rows<net::SearchPlayersPanelItem>("Players");
            return !found.empty();
        },
        20);
    Say(dir / "searched", "done");
    if (!shown) return {{"stopped", "no player found"}};
    auto* indicator = engine::GameObject::Find("Searching");
    return {{"found", found}, {"searching", indicator && indicator->activeInHierarchy()}};
}

TEST(LobbyCommunityRoadTest, APlayerSearchFindsTheOtherGamesPlayerByPartOfTheNameInAnyCase) {
    engine::TempFolder dir{"searchroad"};
    const auto folder = dir.path();
    const auto games =
        road::RunTwoGames(folder, {}, [folder](const auto& data, auto port, int side) {
            return InTheLobby(
                data, port,
                [&folder, side](Lobby& lobby) { return SearchForThePlayer(lobby, folder, side); },
                side == 0 ? "Anne Bonny" : "Mary Read");
        });
    ASSERT_TRUE(games.ok);
    const auto& view = games.views[1];
    SCOPED_TRACE(view.dump());
    EXPECT_EQ(view["found"], nlohmann::json::array({"Anne Bonny"}));
    EXPECT_EQ(view["searching"], false) << "the indicator goes once the result is shown";
}

// The first game founds a clan by its name; the second finds it by the clan search, looks at
// it and applies; the founder approves the application and the second game's page shows it a
// member.
nlohmann::json FoundAndJoinAClan(Lobby& lobby, const std::filesystem::path& dir, int side) {
    namespace net = Tindrel::Networking;
    if (!lobby.Press("Clans")) return {{"stopped", "clans: " + lobby.failed}};
    auto* info = engine::GameObject::Find("ClanInfo");
    auto* panel = info ? info->GetComponent<net::ClanInfoPanel>() : nullptr;
    if (!panel || !panel->roleText) return {{"stopped", "the clan panel"}};
    auto role = [panel] { return panel->roleText.Get()->text(); };
    auto waitForRole = [&](const std::string& wanted) {
        return Paced(
            lobby.engine, [&] { return role() == wanted; }, 20);
    };
    nlohmann::json view;
    if (side == 0) {
        // No clan yet: the name may be typed.
        if (!Paced(
                lobby.engine, [&] { return panel->clanNameField.Get()->IsInteractable(); }, 20))
            return {{"stopped", "the clan name field"}};
        if (!lobby.finger.Tap("ClanName")) return {{"stopped", "the clan name field"}};
        lobby.finger.Type("Salt Dogs");
        if (!lobby.Press("CreateClan")) return {{"stopped", "create: " + lobby.failed}};
        if (!waitForRole("Owner")) return {{"stopped", "founding: " + role()}};
        Say(dir / "founded", "founded");
        std::vector<std::string> applied;
        if (!Paced(
                lobby.engine,
                [&] {
                    applied = Rows<net::ClanInfoPanelApplication>("Members");
                    return !applied.empty();
                },
                30))
            return {{"stopped", "no application"}};
        view["applicant"] = applied;
        if (!lobby.Press("Approve")) return {{"stopped", "approve: " + lobby.failed}};
        if (!Paced(
                lobby.engine, [&] { return Rows<net::ClanInfoPanelMember>("Members").size() == 2; },
                20))
            return {{"stopped", "the new member"}};
        view["members"] = Rows<net::ClanInfoPanelMember>("Members");
        if (WaitForWord(lobby, dir / "joined", 40).empty()) return {{"stopped", "the member"}};
        return view;
    }
    if (WaitForWord(lobby, dir / "founded", 40).empty()) return {{"stopped", "the founder"}};
    if (!lobby.finger.Tap("ClanSearchField")) return {{"stopped", "the clan search field"}};
    lobby.finger.Type("sALT");
    if (!Paced(
            lobby.engine, [&] { return Rows<net::SearchClansPanelItem>("Clans").size() == 1; }, 20))
        return {{"stopped", "the clan never showed in the search"}};
    view["found"] = Rows<net::SearchClansPanelItem>("Clans");
    if (!lobby.Press("Info")) return {{"stopped", "info: " + lobby.failed}};
    if (!waitForRole("None")) return {{"stopped", "looking at the clan: " + role()}};
    if (!lobby.Press("JoinClan")) return {{"stopped", "join: " + lobby.failed}};
    if (!waitForRole("Pending")) return {{"stopped", "applying: " + role()}};
    if (!Paced(
            lobby.engine, [&] { return role() == "Member"; }, 40))
        return {{"stopped", "approval: " + role()}};
    view["members"] = Rows<net::ClanInfoPanelMember>("Members");
    view["clan"] = panel->clanNameField.Get()->text();
    Say(dir / "joined", "joined");
    return view;
}

TEST(LobbyCommunityRoadTest, AClanFoundedInOneGameIsFoundJoinedAndApprovedFromTheOther) {
    engine::TempFolder dir{"clanroad"};
    const auto folder = dir.path();
    const auto games =
        road::RunTwoGames(folder, {}, [folder](const auto& data, auto port, int side) {
            return InTheLobby(
                data, port,
                [&folder, side](Lobby& lobby) { return FoundAndJoinAClan(lobby, folder, side); },
                side == 0 ? "Anne Bonny" : "Mary Read");
        });
    ASSERT_TRUE(games.ok);
    const auto& founder = games.views[0];
    const auto& member = games.views[1];
    SCOPED_TRACE(founder.dump() + " / " + member.dump());
    EXPECT_EQ(member["found"], nlohmann::json::array({"Salt Dogs"}));
    EXPECT_EQ(founder["applicant"], nlohmann::json::array({"Mary Read"}));
    const auto both = nlohmann::json::array({"Anne Bonny", "Mary Read"});
    EXPECT_EQ(founder["members"], both);
    EXPECT_EQ(member["members"], both);
    EXPECT_EQ(member["clan"], "Salt Dogs");
}

// Each game makes the other its friend (the ids go through files of the run's folder), opens
// the community page and waits for the friend's button. The first game selects the friend and
// challenges; the second accepts the invitation its box shows. Both then wait for the match
// with the two ships.
nlohmann::json Challenge(Lobby& lobby, const std::filesystem::path& dir, int side) {
    namespace net = Tindrel::Networking;
    auto* backend =
        dynamic_cast<gs::LocalGameSparks*>(net::NetworkGameHandler::Instance()->Backend().get());
    if (!backend || backend->SignedInUser().empty()) return {{"stopped", "no signed-in backend"}};
    const auto mine = dir / ("id" + std::to_string(side));
    const auto theirs = dir / ("id" + std::to_string(1 - side));
    Say(mine, backend->SignedInUser());
    const std::string other = WaitForWord(lobby, theirs, 30);
    if (other.empty()) return {{"stopped", "the other game's id"}};
    if (!backend->AddFriend(other)) return {{"stopped", "add friend"}};
    if (!lobby.Press("Community")) return {{"stopped", "community: " + lobby.failed}};
    auto* friends = engine::GameObject::Find("Friends");
    auto* panel = friends ? friends->GetComponent<net::ChallengeFriendsPanel>() : nullptr;
    if (!panel) return {{"stopped", "the friends panel"}};
    net::FriendButton* button = nullptr;
    Paced(
        lobby.engine,
        [&] {
            button = panel->_friendButtons.empty() ? nullptr : panel->_friendButtons[0].Get();
            return button != nullptr;
        },
        40);
    if (!button) return {{"stopped", "the friend never showed online"}};
    nlohmann::json view;
    view["friends"] = panel->_friendButtons.size();
    auto* challenge = panel->_challengeButton.Get();
    if (!challenge) return {{"stopped", "the challenge button"}};
    view["challengeShownBefore"] = challenge->gameObject()->activeInHierarchy();
    if (side == 0) {
        if (WaitForWord(lobby, dir / "ready1", 30).empty())
            return {{"stopped", "the friend's panel"}};
        // The friend's button by a name the finger can look up (the copy's name holds a '/').
        button->gameObject()->SetName("OnlineFriend");
        if (!lobby.Press("OnlineFriend")) return {{"stopped", "select: " + lobby.failed}};
        if (!lobby.Press("Challenge")) return {{"stopped", "challenge: " + lobby.failed}};
    } else {
        Say(dir / "ready1", "ready");
        auto* box = panel->_invitationBox.Get();
        if (!box) return {{"stopped", "the challenge box"}};
        if (!Paced(
                lobby.engine, [&] { return box->activeInHierarchy(); }, 30))
            return {{"stopped", "the invitation never showed"}};
        view["inviter"] = panel->_invitationText.Get()->text();
        if (!lobby.Press("AcceptChallenge")) return {{"stopped", "accept: " + lobby.failed}};
    }
    auto* handler =
        dynamic_cast<net::SaltreignNetworkGameHandler*>(net::NetworkGameHandler::UnSafeInstance());
    net::NetworkGameManager* manager = nullptr;
    const bool matched = Paced(
        lobby.engine,
        [&] {
            manager = engine::Object::FindObjectOfType<net::NetworkGameManager>();
            return handler &&
                   handler->gameState() == net::NetworkGameHandler::GameState::Spectator &&
                   manager && manager->players.size() == 2 && handler->playerObjects.size() == 2;
        },
        60);
    if (!matched) return {{"stopped", "the match of the two: " + mainroad::CurrentMenu()}};
    view["ships"] = manager->players.size();
    // Neither leaves the match before the other holds both ships: a ship announced while the
    // other game was still loading the arena is announced again when that game's arena starts.
    Say(dir / ("matched" + std::to_string(side)), "matched");
    if (WaitForWord(lobby, dir / ("matched" + std::to_string(1 - side)), 60).empty())
        return {{"stopped", "the other game's match"}};
    view["id"] = backend->SignedInUser();
    return view;
}

TEST(LobbyCommunityRoadTest, AFriendChallengeAcceptedByTheOtherGameStartsAMatchOfTheTwo) {
    engine::TempFolder dir{"challengeroad"};
    const auto folder = dir.path();
    const auto games =
        road::RunTwoGames(folder, {}, [folder](const auto& data, auto port, int side) {
            return InTheLobby(
                data, port,
                [&folder, side](Lobby& lobby) { return Challenge(lobby, folder, side); },
                side == 0 ? "Anne Bonny" : "Mary Read");
        });
    ASSERT_TRUE(games.ok);
    const auto& challenger = games.views[0];
    const auto& challenged = games.views[1];
    SCOPED_TRACE(challenger.dump() + " / " + challenged.dump());
    for (const auto& view : games.views) {
        EXPECT_EQ(view["friends"], 1) << "the other game's player is the one friend online";
        EXPECT_EQ(view["challengeShownBefore"], false) << "no challenge before a selection";
        EXPECT_EQ(view["ships"], 2);
    }
    // The box names the challenger as its backend knows the player.
    std::ifstream in(folder / "game0" / "gamesparks" / "store.json");
    const auto store = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object());
    const auto id = challenger.value("id", std::string());
    ASSERT_TRUE(store["players"].contains(id));
    EXPECT_EQ(challenged.value("inviter", std::string()),
              store["players"][id].value("displayName", std::string()));
}

// Whether the container shows a row of kind `T`.
template <class T>
bool ShowsRow(const char* container) {
    auto* list = engine::GameObject::Find(container);
    if (!list) return false;
    for (engine::Transform* child : list->transform()->children())
        if (child->gameObject()->activeSelf() && child->gameObject()->GetComponent<T>())
            return true;
    return false;
}

// In the lobby, each game founds a clan: the first "Reef", the second "Shoal". The first finds
// the other clan, looks at it and challenges it to a battle; the second accepts the invitation
// its page shows; both join the accepted battle and go back to the lobby once it has started.
std::string ClanBattleInTheLobby(road::ArenaGame& game, const std::filesystem::path& dir,
                                 int side) {
    namespace net = Tindrel::Networking;
    if (!game.Press("Clans")) return "press clans";
    auto* info = engine::GameObject::Find("ClanInfo");
    auto* panel = info ? info->GetComponent<net::ClanInfoPanel>() : nullptr;
    if (!panel || !panel->roleText || !panel->clanNameField) return "the clan panel";
    auto role = [panel] { return panel->roleText.Get()->text(); };
    if (!game.Play([&] { return panel->clanNameField.Get()->IsInteractable(); }, 20))
        return "the clan name field";
    if (!game.finger.Tap("ClanName")) return "tap the clan name";
    game.finger.Type(side == 0 ? "Reef" : "Shoal");
    if (!game.Press("CreateClan")) return "press create";
    if (!game.Play([&] { return role() == "Owner"; }, 20)) return "founding: " + role();
    Say(dir / ("founded" + std::to_string(side)), "founded");
    if (side == 0) {
        if (WaitForWord(game.engine, dir / "founded1", 60).empty()) return "the other clan";
        if (!game.finger.Tap("ClanSearchField")) return "the clan search field";
        game.finger.Type("Shoal");
        if (!game.Play([] { return ShowsRow<net::SearchClansPanelItem>("Clans"); }, 20))
            return "the other clan in the search";
        if (!game.Press("Info")) return "press info";
        if (!game.Play([&] { return role() == "None"; }, 20)) return "looking at it: " + role();
        if (!game.Press("ClanBattle")) return "press battle";
    } else {
        if (!game.Play([] { return ShowsRow<net::ClanBattleInvitationReceivedItem>("Battles"); },
                       60))
            return "the invitation";
        if (!game.Press("Accept")) return "press accept";
    }
    if (!game.Play([] { return ShowsRow<net::ClanBattleInvitationAcceptedItem>("Battles"); }, 30))
        return "the accepted battle";
    if (!game.Press("Join")) return "press join";
    auto* handler = net::NetworkGameHandler::Instance();
    if (!game.Play([&] { return handler->IsClanBattleInProgress(); }, 30))
        return "the battle's start";
    if (!game.Press("Back")) return "press back";
    if (!game.Play([] { return mainroad::CurrentMenu() == "Lobby"; }, 10))
        return "the lobby: " + mainroad::CurrentMenu();
    return "";
}

// The texts of the match's clan battle scores, invited clan first (none while hidden or before
// the first score).
nlohmann::json BattleScores() {
    nlohmann::json texts = nlohmann::json::array();
    for (const char* name : {"ClanAScore", "ClanBScore"}) {
        auto* go = engine::GameObject::Find(name);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        if (text && text->enabled() && go->activeInHierarchy() && !text->text().empty())
            texts.push_back(text->text());
    }
    return texts;
}

// After the lobby, the two meet in a match: the first ship in seat order sinks the other with
// its starboard broadsides, and both wait for the round's end.
nlohmann::json FightAClanBattle(const std::filesystem::path& data, std::uint16_t port, int side,
                                const std::filesystem::path& dir) {
    namespace net = Tindrel::Networking;
    road::PrepareArenaRun(data, port, 71 + static_cast<unsigned>(side));
    nlohmann::json view;
    {
        road::ArenaGame game;
        const road::ArenaJoin join =
            road::JoinArena(game, [&] { return ClanBattleInTheLobby(game, dir, side); });
        if (!join.stopped.empty()) return {{"stopped", join.stopped}};
        const auto ships = road::ShipsInSeatOrder(*join.manager);
        net::NetworkPlayerShip* shooter = ships[0];
        net::NetworkPlayerShip* target = ships[1];
        net::NetworkPlayerShip* own = join.manager->localPlayer.Get();
        view["sinker"] = own == shooter;
        // The match asked for the battle's score as it opened.
        if (!game.Play([] { return BattleScores().size() == 2; }, 20))
            return {{"stopped", "the battle's scores in the match"}};
        view["before"] = BattleScores();
        if (const auto stopped = road::RespawnAtScriptedPlaces(game, own, shooter, target);
            !stopped.empty())
            return {{"stopped", stopped}};
        own->_curSyncTime = 1e9f;  // the ships keep their places (no state goes out any more)
        auto sunk = [&] { return target->GetPlayerState() == net::PlayerState::Dead; };
        for (int fired = 0; own == shooter && fired < 8 && !sunk(); ++fired) {
            if (!game.Press("FireRight")) return {{"stopped", "press fire"}};
            game.Play(sunk, 1.5f);
        }
        if (!game.Play(sunk, 30)) return {{"stopped", "the target sunk"}};
        // The round's end raises the battle's score.
        nlohmann::json after;
        if (!game.Play(
                [&] {
                    if (BattleScores().size() == 2) after = BattleScores();
                    return !after.is_null() && after != view["before"];
                },
                120))
            return {{"stopped", "the score after the round"}, {"scores", after}};
        view["after"] = after;
    }
    mainroad::TearDownRun();
    return view;
}

TEST(LobbyCommunityRoadTest, AClanBattlesScoreRisesOnBothMatchScreensWithTheRoundItsMemberWon) {
    engine::TempFolder dir{"clanbattleroad"};
    const auto folder = dir.path();
    const auto games =
        road::RunTwoGames(folder,
                          {"--round-seconds", "75", "--restart-seconds", "60",
                           "--clan-battle-wait-seconds", "5", "--clan-battle-seconds", "600"},
                          [folder](const auto& data, auto port, int side) {
                              return FightAClanBattle(data, port, side, folder);
                          });
    ASSERT_TRUE(games.ok);
    const auto& reef = games.views[0];
    const auto& shoal = games.views[1];
    SCOPED_TRACE(reef.dump() + " / " + shoal.dump());
    ASSERT_TRUE(reef.contains("after") && shoal.contains("after"));
    EXPECT_NE(reef["sinker"], shoal["sinker"]);
    // The invited clan first, then the clan that sent the invitation; a point for the sinker's.
    const auto before = nlohmann::json::array({"Shoal: 0", "Reef: 0"});
    const auto after = reef["sinker"] == true ? nlohmann::json::array({"Shoal: 0", "Reef: 1"})
                                              : nlohmann::json::array({"Shoal: 1", "Reef: 0"});
    for (const auto& view : games.views) {
        EXPECT_EQ(view["before"], before);
        EXPECT_EQ(view["after"], after);
    }
}

}  // namespace
}  // namespace lobby_community_road_test
