/*
 * Checks the static network events: raising them with nobody subscribed, adding and removing
 * handlers, the order handlers run in, and the log lines of the match events. Each test raises
 * through NetworkEvents functions and watches the result in a handler, in a captured log, or in
 * both. Handlers are registered under an owner address, and removal has to name that same owner.
 * The events and the debug level are reached through class names, with no instance, so their state
 * lives outside the fixture object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/library/NetworkPlayer.h"

namespace network_events_test {
namespace {

using Tindrel::Networking::AuthType;
using Tindrel::Networking::ClanBattleInvitation;
using Tindrel::Networking::ClanBattleScoreUpdate;
using Tindrel::Networking::ClanInfo;
using Tindrel::Networking::ClanMember;
using Tindrel::Networking::ClanMembershipApplication;
using Tindrel::Networking::ClanMembershipInvitation;
using Tindrel::Networking::NetworkEvents;
using Tindrel::Networking::NetworkGameHandler;
using Tindrel::Networking::NetworkPlayer;
using Tindrel::Networking::SearchPlayersResult;

// GoogleTest builds a fresh fixture object for each test, so lines starts empty each time. The
// addresses of the fixture and of lines also serve as owner keys for subscriptions.
class NetworkEventsTest : public ::testing::Test {
public:
    // Public because a test body is a class derived from the fixture, and C++ does not let a
    // derived class form &NetworkEventsTest::OnChat on a protected member.
    void OnChat(const std::string& sender, const std::string& message) {
        lines.push_back(sender + ": " + message);
    }
    std::vector<std::string> lines;
};

TEST_F(NetworkEventsTest, RaisingWithoutSubscribersDoesNothing) {
    // The capture has to exist before the first raise, or a complaint from an early event would go
    // uncounted.
    engine::LogCapture log;
    auto player = std::make_shared<NetworkPlayer>("abc", "1", true, "Anne");
    auto clan = std::make_shared<ClanInfo>();
    auto member = std::make_shared<ClanMember>();
    auto application = std::make_shared<ClanMembershipApplication>();
    auto invitation = std::make_shared<ClanMembershipInvitation>();
    auto battle = std::make_shared<ClanBattleInvitation>();
    NetworkEvents::Authenticated(AuthType::Device, true);
    NetworkEvents::AuthenticationFailure("timeout");
    NetworkEvents::RegistrationFailure("taken");
    NetworkEvents::NetworkReady();
    NetworkEvents::MatchMakingFailure("none");
    NetworkEvents::HasInvitation("Bea");
    NetworkEvents::MatchHasBeenFound(player);
    NetworkEvents::MatchStarted(player);
    NetworkEvents::PlayerLeftTheMatch();
    NetworkEvents::AllLeft();
    NetworkEvents::ReceivedGlobalChatMessage("Bea", "hi");
    NetworkEvents::ReceivedClanChatMessage("Bea", "hi");
    NetworkEvents::AchievementEarned("id", "title", "message");
    NetworkEvents::ClanCreated();
    NetworkEvents::ClanListReceived({clan});
    NetworkEvents::ClanInfoReceived(clan);
    NetworkEvents::ClanInvitationListReceived({invitation});
    NetworkEvents::DroppedClan();
    NetworkEvents::JoinedClan(member);
    NetworkEvents::LeftClan(member);
    NetworkEvents::KickedFromClan(member);
    NetworkEvents::ClanInvitationReceived(invitation);
    NetworkEvents::ClanApplicationCreated(application);
    NetworkEvents::ClanApplicationRemoved(application);
    NetworkEvents::ClanApplicationApproved(application);
    NetworkEvents::ClanApplicationRejected(application);
    NetworkEvents::ClanInvitationDeclined(invitation);
    NetworkEvents::ClanInvitationAccepted(invitation);
    NetworkEvents::ClanBattleInvitationListReceived({battle});
    NetworkEvents::ClanBattleInvitationCreated(battle);
    NetworkEvents::ClanBattleInvitationCanceled(battle);
    NetworkEvents::ClanBattleInvitationRejected(battle);
    NetworkEvents::ClanBattleInvitationAccepted(battle);
    NetworkEvents::ClanBattleJoined(battle);
    NetworkEvents::ClanBattleReminder(battle);
    NetworkEvents::ClanBattleStarted(battle);
    NetworkEvents::ClanBattleScoreChanged(std::make_shared<ClanBattleScoreUpdate>());
    NetworkEvents::ClanBattleEnded(true);
    NetworkEvents::PlayerListReceived(std::make_shared<SearchPlayersResult>());
    NetworkEvents::ScriptMessageReceived(NetworkEvents::ScriptMessage());
    NetworkEvents::ErrorOccurred(NetworkEvents::GSData());
    // Only warnings and errors count here, so a raiser may still log at another level without
    // failing the test.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

TEST_F(NetworkEventsTest, AHandlerAddedTwiceRunsTwiceAndLeavesAfterTwoRemovals) {
    NetworkEvents::OnGlobalChatMessageReceived.Add(this, &NetworkEventsTest::OnChat);
    // The same owner and method go in a second time, and the event keeps both entries instead of
    // merging them, so one raise appends two lines.
    NetworkEvents::OnGlobalChatMessageReceived.Add(this, &NetworkEventsTest::OnChat);
    NetworkEvents::ReceivedGlobalChatMessage("Bea", "hi");
    EXPECT_EQ(lines, (std::vector<std::string>{"Bea: hi", "Bea: hi"}));

    NetworkEvents::OnGlobalChatMessageReceived.Remove(this, &NetworkEventsTest::OnChat);
    NetworkEvents::ReceivedGlobalChatMessage("Bea", "again");
    // One removal takes out one of the two entries: 2 lines from before plus 1 from this raise
    // make 3.
    EXPECT_EQ(lines.size(), 3u);
    NetworkEvents::OnGlobalChatMessageReceived.Remove(this, &NetworkEventsTest::OnChat);
    NetworkEvents::ReceivedGlobalChatMessage("Bea", "gone");
    EXPECT_EQ(lines.size(), 3u);

    // Removing what was never added changes nothing; the clan chat is its own event.
    NetworkEvents::OnClanChatMessageReceived.Add(this, &NetworkEventsTest::OnChat);
    // The method matches the subscription but the owner does not (&lines instead of this), so the
    // entry stays.
    NetworkEvents::OnClanChatMessageReceived.Remove(&lines, &NetworkEventsTest::OnChat);
    NetworkEvents::ReceivedClanChatMessage("Cid", "ahoy");
    EXPECT_EQ(lines.back(), "Cid: ahoy");
    EXPECT_EQ(NetworkEvents::OnClanChatMessageReceived.Count(), 1);
}

TEST_F(NetworkEventsTest, HandlersRunInSubscriptionOrderWithTheRaisedRecords) {
    std::vector<std::string> order;
    auto battle = std::make_shared<ClanBattleInvitation>();
    // The address of order is only the owner key; the lambda writes to the vector through its
    // reference capture.
    NetworkEvents::OnClanBattleStarted.Add(&order, [&](const auto& b) {
        order.push_back("first");
        EXPECT_EQ(b, battle);  // the same shared record
    });
    NetworkEvents::OnClanBattleStarted.Add(&lines, [&](const auto&) { order.push_back("second"); });
    NetworkEvents::ClanBattleStarted(battle);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));

    // The profile's name for the achievement raiser reaches the same event.
    int earned = 0;
    NetworkEvents::OnAchievementUnlocked.Add(
        &earned, [&](const std::string& id, const std::string&, const std::string&) {
            // The id is lower case and the title is not, so a raiser that swapped the two would
            // leave the counter unchanged.
            if (id == "pirate") ++earned;
        });
    NetworkEvents::AchievementEarned("pirate", "Pirate", "");
    NetworkEvents::AchievementUnlocked("pirate", "Pirate", "");
    // One hit comes from AchievementEarned and one from AchievementUnlocked.
    EXPECT_EQ(earned, 2);
}

TEST_F(NetworkEventsTest, TheMatchEventsAreLoggedWhileTheLibraryIsVerbose) {
    auto self = std::make_shared<NetworkPlayer>("abc", "1", true, "Anne");
    std::shared_ptr<NetworkPlayer> found;
    NetworkEvents::OnMatchFound.Add(&found, [&](const auto& p) { found = p; });
    {
        // The inner block ends this capture before the second one begins, so the lines logged here
        // cannot reach the check for silence below.
        engine::LogCapture log;
        NetworkEvents::MatchHasBeenFound(self);
        NetworkEvents::MatchStarted(self);
        EXPECT_TRUE(log.Contains("Match has been found event"));
        EXPECT_TRUE(log.Contains("Match started event"));
    }
    EXPECT_EQ(found, self);

    // The level is lowered before the second capture starts; from here on the same two raisers
    // must write nothing.
    NetworkGameHandler::debug = 0;
    engine::LogCapture quiet;
    NetworkEvents::MatchHasBeenFound(self);
    NetworkEvents::MatchStarted(self);
    // Stricter than searching for the two texts: an entry of whatever level or wording fails the
    // test.
    EXPECT_TRUE(quiet.Entries().empty());
}

}  // namespace
}  // namespace network_events_test
