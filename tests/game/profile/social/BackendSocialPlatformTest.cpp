/*
 * Runs the social platform against a local backend and checks match scores, leagues, achievements,
 * friends, providers and the parsing of board entries. Most tests register players first, then let
 * Platform() build the transport and platform over the same backend, and pump frames so that
 * replies arrive before results are read. The backend's store file and event log give a second
 * view of what was kept and sent. The last test replaces the backend with fixed replies to control
 * exactly which fields an entry has.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/net/GameSparksNetworkTransport.h"
#include "game/profile/social/GameSparksLocalUser.h"
#include "game/profile/social/GameSparksSocialPlatform.h"
#include "game/profile/social/GameSparksSocialPlatformProvider.h"
#include "platform/gamesparks/LocalGameSparks.h"
#include "tests/platform/PlatformFixture.h"

namespace backend_social_platform_test {
namespace {

namespace gs = platform::gamesparks;

// Keeps each pushed unlock as its own entry, so a repeated push would show up in the count.
struct Listener : ITransportListener {
    void OnAchievementUnlocked(const std::string& id, const std::string& title,
                               const std::string& message) override {
        unlocked.emplace_back(id, title, message);
    }
    std::vector<std::tuple<std::string, std::string, std::string>> unlocked;
};

// The backend stand-in over a fresh data folder, a transport over it and the platform, with
// every warning and error kept.
class BackendSocialPlatformTest : public platform::testing_support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        backend_ = std::make_shared<gs::LocalGameSparks>(context_);
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view m) {
            if (level >= engine::LogLevel::Warning) log_.emplace_back(m);
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        // The platform was built on the transport, so it has to go before the transport does.
        platform_.reset();
        transport_.reset();
        // The registered providers hold this fixture's backend: they go before it does.
        engine::StaticState::ResetAll();
        PlatformTest::TearDown();
    }

    gs::GSResponse Send(const gs::GSRequest& request) {
        // The reply writes into this local, so it has to arrive during Pump(); if none came, the
        // default response would be returned.
        gs::GSResponse out;
        backend_->Send(request, [&](const gs::GSResponse& r) { out = r; });
        Pump();
        return out;
    }
    void Pump() {
        for (int i = 0; i < 6; ++i) Frame();
    }
    // A new player signed in with a user name; answers the user id.
    std::string Register(const std::string& name) {
        // Login() derives the password from the name by the same rule, so a player registered here
        // can sign in again by name alone. Registering also changes who is signed in, which is why
        // the tests register "me" last.
        auto answer = Send(gs::RegistrationRequest(name, name, "pw-" + name));
        // A fatal assertion needs a function returning void, so this helper uses EXPECT and still
        // returns the id.
        EXPECT_FALSE(answer.HasErrors()) << answer.JSON();
        return answer.UserId();
    }
    void Login(const std::string& name) {
        // A fatal failure here leaves this helper only; the calling test carries on.
        ASSERT_FALSE(Send(gs::AuthenticationRequest(name, "pw-" + name)).HasErrors());
    }
    // Edits the backend's store as its operator would, then restarts it and signs `name` in.
    void EditStore(const std::function<void(nlohmann::json&)>& edit, const std::string& name) {
        auto path = dataDir_ / "gamesparks" / "store.json";
        auto store = platform::JsonFile::Read(path);
        edit(store);
        platform::JsonFile::Write(path, store);
        // Edit the store before the first Platform() call: the transport made there is given the
        // backend of that moment, and later calls do not build it again.
        backend_ = std::make_shared<gs::LocalGameSparks>(context_);
        Login(name);
    }
    // The platform over a transport, made once the player is signed in to the backend.
    GameSparksSocialPlatform& Platform() {
        if (!platform_) {
            transport_ = std::make_unique<GameSparksNetworkTransport>(backend_, &listener_);
            platform_ = std::make_unique<GameSparksSocialPlatform>(*transport_);
            // Lets the loads begun by construction finish, so callers get a platform whose
            // leaderboard is no longer loading.
            Pump();
        }
        return *platform_;
    }
    GameSparksScore& LocalScore() {
        // Casting to a reference throws std::bad_cast for another score type, where a pointer cast
        // would give null.
        return dynamic_cast<GameSparksScore&>(*Platform().Leaderboard()->localUserScore());
    }
    // The log events the backend took, oldest first.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> out;
        // Each line is one JSON document. A file that does not exist gives an empty list, while a
        // malformed line throws from parse().
        std::ifstream in(dataDir_ / "gamesparks" / "events.log");
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : log_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // Members are destroyed in reverse order, so the backend and the listener declared here
    // outlive the transport that uses them, even if TearDown has not reset it.
    std::shared_ptr<gs::LocalGameSparks> backend_;
    Listener listener_;
    std::unique_ptr<GameSparksNetworkTransport> transport_;
    std::unique_ptr<GameSparksSocialPlatform> platform_;
    std::vector<std::string> log_;
    int sink_ = 0;
};

TEST_F(BackendSocialPlatformTest, ScoresReportMatchResultsAndTheBackendCreditsOnlyKnownOpponents) {
    const std::string rival = Register("rival");
    const std::string other = Register("other");
    const std::string me = Register("me");
    // Platform() has already pumped, so the first load is over by now.
    EXPECT_FALSE(Platform().Leaderboard()->loading());

    // A lost match: no attributes; the board then lists the player with nothing won.
    Platform().ReportScore(-1, "ignored", nullptr);
    Pump();
    ASSERT_FALSE(Events().empty());
    EXPECT_EQ(Events().back()["eventKey"], "LOSE_MATCH_EVENT");
    EXPECT_EQ(Events().back()["attributes"], nlohmann::json::object());
    // The user id shows that a row now exists for the player; before any match it is empty, as the
    // next test checks.
    EXPECT_EQ(LocalScore().userID, me);
    EXPECT_EQ(LocalScore().value, 0);

    // Won against nobody connected: sent with an empty list, credited nothing.
    Platform().ReportScore(0, "ignored", nullptr);
    Pump();
    EXPECT_EQ(Events().back()["eventKey"], "WIN_MATCH_EVENT");
    EXPECT_EQ(Events().back()["attributes"]["OPPONENT_IDS_ATTR"], nlohmann::json::array());
    EXPECT_EQ(LocalScore().value, 0);

    // Won against players the backend cannot vouch for (unknown, the reporter) and one rival
    // named twice: sent as given, credited once.
    const std::vector<std::string> claimed = {rival, rival, "ghost", me};
    transport_->SetConnectedOpponentGlobalIds(claimed);
    Platform().ReportScore(5, "ignored", nullptr);
    Pump();
    EXPECT_EQ(Events().back()["attributes"]["OPPONENT_IDS_ATTR"], nlohmann::json(claimed));
    EXPECT_EQ(LocalScore().value, 1);
    EXPECT_EQ(LocalScore().rank, 1);
    EXPECT_EQ(LocalScore().leaderboardID, "MATCHES_WON_LEADERBOARD");
    EXPECT_EQ(LocalScore().league, 0);
    EXPECT_EQ(LocalScore().leagueName, "Bronze");

    transport_->SetConnectedOpponentGlobalIds({other});
    // The connected ids stay set on the transport, so each of the nine reports names the same
    // opponent and is credited once: 1 + 9 = 10. By then the league has moved from 0 to 1.
    for (int i = 0; i < 9; ++i) Platform().ReportScore(1, "", nullptr);
    Pump();
    EXPECT_EQ(LocalScore().value, 10);
    EXPECT_EQ(LocalScore().league, 1);
    EXPECT_EQ(LocalScore().leagueName, "Silver");

    Platform().LoadScores(std::string("any"), nullptr);
    Pump();
    auto rows = Platform().Leaderboard()->scores();
    // The two opponents are registered but have reported no match themselves, and neither has a
    // row.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->userID, me);
    EXPECT_EQ(rows[0]->value, 10);
    EXPECT_EQ(rows[0]->rank, 1);
}

TEST_F(BackendSocialPlatformTest, AFreshPlayersScoreKeepsItsStartValues) {
    Register("me");
    // Called for its effect: it builds the platform and pumps, so the start values below are what
    // is left after loading, not before it.
    Platform();
    EXPECT_EQ(LocalScore().value, 0);
    EXPECT_EQ(LocalScore().rank, 0);
    EXPECT_EQ(LocalScore().userID, "");
    EXPECT_EQ(LocalScore().leagueName, "");
    EXPECT_TRUE(Platform().Leaderboard()->scores().empty());
}

TEST_F(BackendSocialPlatformTest, AchievementsAreEarnedByEventAndPushedToTheListener) {
    Register("me");
    EditStore(
        [](nlohmann::json& store) {
            // Progress is reported by eventKey, but the achievement comes back under its
            // shortCode: ACH_FIRST_WIN is sent, and FIRST_WIN is what the listener and the lists
            // receive.
            store["achievements"] = {{{"shortCode", "FIRST_WIN"},
                                      {"name", "First win"},
                                      {"description", "Win a match"},
                                      {"eventKey", "ACH_FIRST_WIN"}},
                                     {{"shortCode", "TEN_WINS"},
                                      {"name", "Ten wins"},
                                      {"description", "Win ten"},
                                      {"eventKey", "ACH_TEN_WINS"}}};
        },
        "me");
    bool reported = false;
    Platform().ReportProgress("ACH_FIRST_WIN", 100.0, [&](bool ok) { reported = ok; });
    Pump();
    EXPECT_TRUE(reported);
    ASSERT_EQ(listener_.unlocked.size(), 1u);
    EXPECT_EQ(listener_.unlocked[0], std::make_tuple("FIRST_WIN", "First win", "Win a match"));

    std::vector<IAchievement> held;
    Platform().LoadAchievements([&](const std::vector<IAchievement>& list) { held = list; });
    Pump();
    // Holds just the earned achievement, while the descriptions loaded below cover both entries of
    // the store.
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].id, "FIRST_WIN");
    EXPECT_DOUBLE_EQ(held[0].percentCompleted, 100.0);

    std::vector<IAchievementDescription> described;
    Platform().LoadAchievementDescriptions(
        [&](const std::vector<IAchievementDescription>& list) { described = list; });
    Pump();
    ASSERT_EQ(described.size(), 2u);
    EXPECT_EQ(described[0].id, "FIRST_WIN");
    EXPECT_TRUE(described[0].hidden);  // earned
    EXPECT_EQ(described[1].title, "Ten wins");
    EXPECT_EQ(described[1].unachievedDescription, "Win ten");
    EXPECT_FALSE(described[1].hidden);

    // Failures: the report answers false; a failed load keeps the list and calls nobody back.
    script_->Push("gamesparks.Send", {.fail = true});
    // The flag is still true from the first report, so reading false afterwards proves that the
    // callback ran.
    Platform().ReportProgress("ACH_TEN_WINS", 100.0, [&](bool ok) { reported = ok; });
    Pump();
    EXPECT_FALSE(reported);
    // A failure is queued separately for each request that is meant to fail.
    script_->Push("gamesparks.Send", {.fail = true});
    bool called = false;
    Platform().LoadAchievements([&](const std::vector<IAchievement>&) { called = true; });
    Pump();
    EXPECT_FALSE(called);
    EXPECT_EQ(Platform().Achievements().PlayerGainedAchievements().size(), 1u);
    EXPECT_TRUE(Logged("GameSparksAchievementsManager: "));
}

TEST_F(BackendSocialPlatformTest, SigningInLoadsTheFriendsList) {
    const std::string anna = Register("anna");
    const std::string bart = Register("bart");
    Register("me");
    EditStore(
        [&](nlohmann::json& store) {
            for (auto& [id, p] : store["players"].items()) {
                if (p["userName"] == "me") p["friends"] = {anna, bart};
                // Only anna gets an online flag and an external id; bart stays as registered, to
                // show what a friend without them looks like.
                if (p["userName"] == "anna") {
                    p["online"] = true;
                    // The double braces make an object with the key FB. Single braces, as in the
                    // friends list above, would make an array of two strings.
                    p["externalIds"] = {{"FB", "fb-anna"}};
                }
            }
        },
        "me");
    auto user = std::make_shared<GameSparksLocalUser>(*backend_, "me-id", "", "me", false,
                                                      UserState::Online);
    bool ok = false;
    // Starts as a value the platform would not send, so an empty message afterwards proves that
    // the callback wrote it.
    std::string message = "unset";
    Platform().Authenticate(user, [&](bool s, const std::string& m) {
        ok = s;
        message = m;
    });
    Pump();
    EXPECT_TRUE(ok);
    EXPECT_EQ(message, "");
    EXPECT_TRUE(user->authenticated());
    EXPECT_EQ(Platform().localUser(), user);
    auto friends = user->friends();
    ASSERT_EQ(friends.size(), 2u);
    auto first = std::dynamic_pointer_cast<GameSparksLocalUser>(friends[0]);
    auto second = std::dynamic_pointer_cast<GameSparksLocalUser>(friends[1]);
    // Both casts must have succeeded before the fields are read, as a failed one gives a null
    // pointer.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->id, anna);
    EXPECT_EQ(first->externalId, "fb-anna");
    EXPECT_EQ(first->state, UserState::Online);
    EXPECT_TRUE(first->isFriend);
    EXPECT_EQ(second->userName, "bart");
    EXPECT_EQ(second->externalId, "");  // no social-network id: still listed
    EXPECT_EQ(second->state, UserState::Offline);

    auto stranger =
        std::make_shared<GameSparksLocalUser>(*backend_, "x", "", "x", false, UserState::Offline);
    script_->Push("gamesparks.Send", {.fail = true});
    // Naming the function type picks the overload whose callback takes just the success flag; the
    // first call used the one that also passes a message. The flag is still true from that call,
    // so false has to come from this one.
    Platform().Authenticate(stranger, std::function<void(bool)>([&](bool s) { ok = s; }));
    Pump();
    EXPECT_FALSE(ok);
    EXPECT_FALSE(stranger->authenticated());
}

TEST_F(BackendSocialPlatformTest, UnsupportedOperationsWarnOrFail) {
    Register("me");
    bool called = false;
    Platform().LoadUsers({"a"}, [&](const auto&) { called = true; });
    EXPECT_EQ(Platform().CreateAchievement(), nullptr);
    Platform().ShowAchievementsUI();
    Platform().ShowLeaderboardUI();
    // Gives a late callback the chance to arrive, so the flag staying false means that LoadUsers
    // really drops it.
    Pump();
    EXPECT_FALSE(called);
    for (const char* text : {"GameSparksSocialPlatform: LoadUsers not implemented !",
                             "GameSparksSocialPlatform: CreateAchievement not implemented !",
                             "GameSparksSocialPlatform: ShowAchievementsUI not implemented !",
                             "GameSparksSocialPlatform: ShowLeaderboardUI not implemented !"}) {
        EXPECT_TRUE(Logged(text)) << text;
    }
    // Unlike the calls above, the filter throws instead of logging a warning.
    EXPECT_THROW(Platform().Leaderboard()->SetUserFilter({"a"}), std::logic_error);
    // Creating a leaderboard hands back the existing board, not a new one.
    EXPECT_EQ(Platform().CreateLeaderboard(), Platform().Leaderboard());
}

TEST_F(BackendSocialPlatformTest, TheFirstBackendProviderIsTheCurrentOne) {
    Register("me");
    GameSparksNetworkTransport transport(backend_, &listener_);
    auto first = GameSparksSocialPlatformProvider::Create(transport);
    auto second = GameSparksSocialPlatformProvider::Create(transport);
    Pump();
    // Creating the second provider must not replace the first as the current one.
    EXPECT_EQ(SocialPlatformFactory::GetCurrentProvider(), first);
    EXPECT_EQ(first->CreateLeaderboard(), first->Platform().Leaderboard());
    EXPECT_FALSE(second->GetLoading(nullptr));
    // The provider passes the report on to its platform: -1 reaches the backend as the same
    // lost-match event as a direct report.
    first->ReportScore(-1, "", nullptr);
    Pump();
    EXPECT_EQ(Events().back()["eventKey"], "LOSE_MATCH_EVENT");
}

// A backend that answers every request of a kind with a fixed reply at once.
class CannedBackend : public gs::IGameSparks {
public:
    void AddAvailabilityListener(const void*, std::function<void(bool)>) override {}
    void RemoveAvailabilityListener(const void*) override {}
    bool Available() const override { return true; }
    void Send(const gs::GSRequest& request,
              std::function<void(const gs::GSResponse&)> reply) override {
        // A request type with no canned reply gets an empty object, which is an answer without
        // errors or data.
        auto it = replies.find(request.Type());
        reply(gs::GSResponse(it == replies.end() ? nlohmann::json::object() : it->second));
    }
    int AddMessageListener(const std::string&, std::function<void(const gs::GSData&)>) override {
        return 0;
    }
    void RemoveMessageListener(int) override {}
    std::string DeviceID() const override { return "canned"; }
    std::map<std::string, nlohmann::json> replies;
};

TEST_F(BackendSocialPlatformTest, BoardEntriesWithoutARankAreSkipped) {
    CannedBackend canned;
    // The entries differ in what they lack: ann has everything, bob has no rank and is dropped,
    // and cid has a rank but no skill value, so he is kept with value 0.
    canned.replies["LeaderboardDataRequest"] = {
        {"data",
         {{{"userId", "a"},
           {"userName", "ann"},
           {"rank", 1},
           {"SKILL_ATTR", 30},
           {"when", "2024-03-01T12:00Z"}},
          {{"userId", "b"}, {"userName", "bob"}, {"SKILL_ATTR", 20}},
          {{"userId", "c"}, {"userName", "cid"}, {"rank", 2}}}}};
    // The canned reply arrives inside the call that sends the request, so the board can be read at
    // once without pumping frames.
    GameSparksLeaderboard board(canned);
    ASSERT_EQ(board.scores().size(), 2u);
    EXPECT_EQ(board.scores()[0]->value, 30);
    // The stamp carries no seconds, and they read as 0.
    EXPECT_EQ(board.scores()[0]->date, engine::DateTime(2024, 3, 1, 12, 0, 0));
    EXPECT_EQ(board.scores()[1]->userID, "c");
    EXPECT_EQ(board.scores()[1]->value, 0);
    EXPECT_TRUE(Logged("GameSparksLeaderboards: Leaderboard entry has no score ! bob"));
    EXPECT_FALSE(board.loading());
    // An entry answer with no date reads as file time 0.
    auto& score = dynamic_cast<GameSparksScore&>(*board.localUserScore());
    // Value, rank and user id sit under the board's name, while the league comes from scriptData
    // beside it.
    score.InitScoreFromGSResponse(gs::GSResponse(nlohmann::json{
        {"MATCHES_WON_LEADERBOARD", {{"SKILL_ATTR", 7}, {"rank", 3}, {"userId", "me"}}},
        {"scriptData", {{"LEAGUE", 2}, {"LEAGUE_NAME", "Gold"}}}}));
    EXPECT_EQ(score.value, 7);
    // File time counts from 1 January 1601, so zero is that day.
    EXPECT_EQ(score.date, engine::DateTime(1601, 1, 1, engine::DateTimeKind::Local));
    EXPECT_EQ(score.leagueName, "Gold");
}

}  // namespace
}  // namespace backend_social_platform_test
