/*
 * Checks how the CommunityRecords functions turn backend JSON into member, clan, invitation,
 * search and score records, above all when keys are missing or hold the wrong type. A test parses
 * a literal with Json, hands it to one converter and reads the fields back. Texts, nested records
 * and a clan's lists stay unset when they are not given, while flags become false and totals and
 * scores become 0. The number secondsLeft is an exception and stays unset, and a search result has
 * an empty player list rather than none.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/Log.h"
#include "game/net/community/CommunityRecords.h"

namespace community_records_test {
namespace {

namespace records = Tindrel::Networking::CommunityRecords;
using platform::gamesparks::GSData;

// A malformed literal makes parse throw, so a typing error in a test shows up as an exception and
// not as a record with unset fields.
GSData Json(const char* text) {
    return GSData(nlohmann::json::parse(text));
}

TEST(CommunityRecords, AMemberIsOnlineOnlyWhenItsObjectSaysSo) {
    struct Case {
        const char* json;
        bool online;
    };
    // Only the JSON boolean true counts as online. The text "yes" and null are not converted, and
    // the rest of the record is still read.
    const Case cases[] = {
        {R"({"id":"u1","displayName":"Anne","online":true})", true},
        {R"({"id":"u1","displayName":"Anne","online":false})", false},
        {R"({"id":"u1","displayName":"Anne"})", false},                 // absent
        {R"({"id":"u1","displayName":"Anne","online":"yes"})", false},  // mistyped
        {R"({"id":"u1","displayName":"Anne","online":null})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto member = records::MemberFromObject(Json(c.json));
        EXPECT_EQ(member->id, "u1");
        EXPECT_EQ(member->displayName, "Anne");
        EXPECT_EQ(member->online, c.online);
    }
    // A player object never carries the flag.
    EXPECT_FALSE(records::PlayerFromObject(Json(R"({"id":"u1","online":true})"))->online);
    // A missing or mistyped text is no text, not the empty one.
    auto nameless = records::MemberFromObject(Json(R"({"id":7})"));
    // The id is present as the number 7 and is not turned into the text "7"; displayName is
    // absent. Both end up unset.
    EXPECT_FALSE(nameless->id.has_value());
    EXPECT_FALSE(nameless->displayName.has_value());
}

TEST(CommunityRecords, AClanBattleInvitationWithoutSecondsLeftLeavesItUnset) {
    // Here secondsLeft is 0, which must survive as a value: a battle with no time left differs
    // from one whose time is unknown.
    const char* full = R"({
        "id": "b1",
        "inviterClan": {"id": "c1", "name": "Gulls"},
        "inviteeClan": {"id": "c2", "name": "Sharks"},
        "inviterMembers": [{"id": "u1", "displayName": "Anne", "online": true}],
        "inviteeMembers": [{"id": "u2", "displayName": "Bea"}, {"id": "u3"}],
        "secondsLeft": 0
    })";
    auto battle = records::ClanBattleInvitationFromObject(Json(full));
    EXPECT_EQ(battle->id, "b1");
    // The lines below dereference both clans, so a missing one has to end the test here.
    ASSERT_TRUE(battle->inviterClan && battle->inviteeClan);
    EXPECT_EQ(battle->inviterClan->clanId, "c1");
    EXPECT_EQ(battle->inviteeClan->clanName, "Sharks");
    ASSERT_TRUE(battle->inviterMembers && battle->inviteeMembers);
    ASSERT_EQ(battle->inviterMembers->size(), 1u);
    EXPECT_TRUE(battle->inviterMembers->at(0)->online);
    // The second invitee has only an id and still counts as a member; incomplete rows are not
    // dropped.
    EXPECT_EQ(battle->inviteeMembers->size(), 2u);
    ASSERT_TRUE(battle->secondsLeft.has_value());
    EXPECT_EQ(*battle->secondsLeft, 0);

    // The text "9" is not read as the number 9, so secondsLeft is unset just as if the key were
    // absent.
    auto bare = records::ClanBattleInvitationFromObject(Json(R"({"id":"b2","secondsLeft":"9"})"));
    EXPECT_FALSE(bare->secondsLeft.has_value());
    EXPECT_FALSE(bare->inviterClan);
    EXPECT_FALSE(bare->inviterMembers.has_value());

    auto later = records::ClanBattleInvitationFromObject(Json(R"({"secondsLeft":86400})"));
    EXPECT_EQ(later->secondsLeft, 86400);
}

TEST(CommunityRecords, ASearchReplyWithoutPlayersGivesAnEmptyList) {
    // The total stands on its own: 12 is kept although no players came with it, and returnedCount
    // falls to 0.
    auto empty = records::SearchPlayersResultFromReply(Json(R"({"totalCount":12})"));
    EXPECT_EQ(empty->totalCount, 12);
    EXPECT_EQ(empty->returnedCount, 0);
    EXPECT_TRUE(empty->players.empty());

    // The text "3" gives a total of 0, and a single object under players is not taken for a list
    // of one.
    auto mistyped = records::SearchPlayersResultFromReply(
        Json(R"({"totalCount":"3","returnedCount":1.0,"players":{"playerId":"p"}})"));
    EXPECT_EQ(mistyped->totalCount, 0);
    EXPECT_TRUE(mistyped->players.empty());

    auto found = records::SearchPlayersResultFromReply(Json(R"({
        "totalCount": 40, "returnedCount": 2,
        "players": [{"playerId": "p1", "displayName": "Anne", "isOnline": true},
                    {"playerId": "p2"}]
    })"));
    EXPECT_EQ(found->totalCount, 40);
    EXPECT_EQ(found->returnedCount, 2);
    // The elements are indexed below, so a wrong size must stop the test first.
    ASSERT_EQ(found->players.size(), 2u);
    EXPECT_EQ(found->players[0]->displayName, "Anne");
    // Search rows use playerId and isOnline, where member objects use id and online.
    EXPECT_TRUE(found->players[0]->isOnline);
    EXPECT_EQ(found->players[1]->playerId, "p2");
    EXPECT_FALSE(found->players[1]->isOnline);
    EXPECT_FALSE(found->players[1]->displayName.has_value());
}

TEST(CommunityRecords, TheClanInfoReplyAndTheClanObjectsHaveTheirOwnKeys) {
    // In an application row of this reply the two ids have different owners: applicationId "a1"
    // becomes the application's id, while id "u9" and the name beside it become the player.
    auto reply = records::ClanFromInfoReply(Json(R"({
        "clanId": "c1", "clanName": "Gulls", "role": "Owner",
        "members": [{"id": "u1", "displayName": "Anne", "online": true}],
        "applications": [{"applicationId": "a1", "id": "u9", "displayName": "Ivo"}]
    })"));
    EXPECT_EQ(reply->clanId, "c1");
    EXPECT_EQ(reply->clanName, "Gulls");
    EXPECT_EQ(reply->role, "Owner");
    ASSERT_TRUE(reply->members && reply->members->size() == 1);
    EXPECT_EQ(reply->members->at(0)->displayName, "Anne");
    EXPECT_FALSE(reply->members->at(0)->online);  // a member row carries no online flag
    ASSERT_TRUE(reply->applications && reply->applications->size() == 1);
    const auto& row = reply->applications->at(0);
    EXPECT_EQ(row->id, "a1");
    // The row names no clan, so the field stays null even though the surrounding reply is about
    // one.
    EXPECT_FALSE(row->clan);
    ASSERT_TRUE(row->player);
    EXPECT_EQ(row->player->id, "u9");
    EXPECT_EQ(row->player->displayName, "Ivo");

    // A clan object: "id" and "name"; the reply's keys mean nothing there, and no lists.
    auto clan = records::ClanFromObject(Json(R"({"id":"c2","name":"Sharks","clanId":"x"})"));
    EXPECT_EQ(clan->clanId, "c2");
    EXPECT_EQ(clan->clanName, "Sharks");
    EXPECT_FALSE(clan->role.has_value());
    EXPECT_FALSE(clan->members.has_value());
    EXPECT_FALSE(clan->applications.has_value());
    // Members that were not sent are unset, not an empty list, so a caller can tell the two apart.
    EXPECT_FALSE(records::ClanFromInfoReply(Json(R"({"clanId":"c1"})"))->members.has_value());

    // A free-standing application differs from the row above: id is its own, the player is a
    // nested object, and that player's online flag does count.
    auto application = records::ApplicationFromObject(Json(R"({
        "id": "a2", "clan": {"id": "c1", "name": "Gulls"},
        "player": {"id": "u9", "displayName": "Ivo", "online": true}
    })"));
    EXPECT_EQ(application->id, "a2");
    ASSERT_TRUE(application->clan && application->player);
    EXPECT_EQ(application->clan->clanName, "Gulls");
    EXPECT_TRUE(application->player->online);

    // The invitee is the bare text "u2" instead of an object. That field alone becomes null; the
    // id, the declined flag, the clan and the inviter are still read.
    auto invitation = records::InvitationFromObject(Json(R"({
        "id": "i1", "declined": true, "clan": {"id": "c1"},
        "inviter": {"id": "u1"}, "invitee": "u2"
    })"));
    EXPECT_EQ(invitation->id, "i1");
    EXPECT_TRUE(invitation->declined);
    ASSERT_TRUE(invitation->clan && invitation->inviter);
    EXPECT_EQ(invitation->inviter->id, "u1");
    EXPECT_FALSE(invitation->invitee);  // not an object
    EXPECT_FALSE(records::InvitationFromObject(Json(R"({"id":"i2"})"))->declined);
}

TEST(CommunityRecords, AScoreUpdateWithoutAScoreIsLoggedAndReadsZero) {
    auto update = records::ScoreUpdateFromObject(Json(R"({
        "inviterClan": {"id": "c1"}, "inviteeClan": {"id": "c2"},
        "inviterScore": 3, "inviteeScore": 5
    })"));
    ASSERT_TRUE(update->inviterClan && update->inviteeClan);
    EXPECT_EQ(update->inviteeClan->clanId, "c2");
    EXPECT_EQ(update->inviterScore, 3);
    EXPECT_EQ(update->inviteeScore, 5);

    // Opened after the complete update, so the count below covers the partial one only.
    engine::LogCapture log;
    auto partial = records::ScoreUpdateFromObject(Json(R"({"inviterScore": 3})"));
    EXPECT_EQ(partial->inviterScore, 3);
    EXPECT_EQ(partial->inviteeScore, 0);
    // One warning for the one missing score. The clans are absent from this object too and add no
    // warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("inviteeScore"));
}

}  // namespace
}  // namespace community_records_test
