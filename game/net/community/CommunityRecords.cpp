/*
 * Turns backend JSON objects into community records by composing small readers. Each public reader
 * allocates one record, copies its plain fields, and passes inner objects and arrays to Nested and
 * ListOf together with the reader for their shape. No reader rejects its input, so gaps show up as
 * unset fields, and callers test those rather than the returned pointer. No state is kept between
 * calls.
 */
#include "game/net/community/CommunityRecords.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Tindrel::Networking::CommunityRecords {

namespace {

// The record type is deduced from the reader passed in. The result is null only when the key
// yields no object; an object lacking the expected keys still gives a record with unset fields.
template <class Record>
std::shared_ptr<Record> Nested(const GSData& data, const std::string& key,
                               std::shared_ptr<Record> (*read)(const GSData&)) {
    auto object = data.GetGSData(key);
    return object ? read(*object) : nullptr;
}

// Keeps "no list" apart from "empty list": without "members" the result is nullopt, while
// "members": [] gives a list of size 0. Entries follow the order of the array, and the readers
// used here return a record for each row, so no entry is null.
template <class Record>
std::optional<std::vector<std::shared_ptr<Record>>> ListOf(
    const GSData& data, const std::string& key, std::shared_ptr<Record> (*read)(const GSData&)) {
    auto objects = data.GetGSDataList(key);
    if (!objects) return std::nullopt;
    std::vector<std::shared_ptr<Record>> list;
    list.reserve(objects->size());
    for (const GSData& object : *objects) list.push_back(read(object));
    return list;
}

std::int32_t RequiredInt(const GSData& data, const std::string& key) {
    auto value = data.GetInt(key);
    // Tests for presence, not for zero: a score sent as 0 passes without a warning.
    if (!value) {
        engine::Log::Warning("Clan battle score update without an integer \"" + key +
                             "\": read as 0");
    }
    return value.value_or(0);
}

std::shared_ptr<ClanMember> InfoReplyMemberRow(const GSData& row) {
    return PlayerFromObject(row);
}

// The row is flat and carries two identifiers. With "applicationId" "a7" and "id" "p3", the
// application gets "a7" and its player "p3". The clan pointer stays null.
std::shared_ptr<ClanMembershipApplication> InfoReplyApplicationRow(const GSData& row) {
    auto application = std::make_shared<ClanMembershipApplication>();
    application->id = row.GetString("applicationId");
    application->player = PlayerFromObject(row);
    return application;
}

std::shared_ptr<SearchPlayersItem> SearchItemFromObject(const GSData& item) {
    auto found = std::make_shared<SearchPlayersItem>();
    found->playerId = item.GetString("playerId");
    found->displayName = item.GetString("displayName");
    found->isOnline = item.GetBoolean("isOnline").value_or(false);
    return found;
}

}  // namespace

std::shared_ptr<ClanInfo> ClanFromObject(const GSData& clan) {
    auto info = std::make_shared<ClanInfo>();
    info->clanId = clan.GetString("id");
    info->clanName = clan.GetString("name");
    return info;
}

std::shared_ptr<ClanInfo> ClanFromInfoReply(const GSData& reply) {
    auto info = std::make_shared<ClanInfo>();
    info->clanId = reply.GetString("clanId");
    info->clanName = reply.GetString("clanName");
    // Copied as sent, without a check against the known roles.
    info->role = reply.GetString("role");
    info->members = ListOf(reply, "members", &InfoReplyMemberRow);
    info->applications = ListOf(reply, "applications", &InfoReplyApplicationRow);
    return info;
}

// Builds on PlayerFromObject, so a field added there also reaches members, inviters and invitees.
std::shared_ptr<ClanMember> MemberFromObject(const GSData& member) {
    auto read = PlayerFromObject(member);
    read->online = member.GetBoolean("online").value_or(false);
    return read;
}

std::shared_ptr<ClanMember> PlayerFromObject(const GSData& player) {
    auto read = std::make_shared<ClanMember>();
    read->id = player.GetString("id");
    read->displayName = player.GetString("displayName");
    return read;
}

std::shared_ptr<ClanMembershipApplication> ApplicationFromObject(const GSData& application) {
    auto read = std::make_shared<ClanMembershipApplication>();
    read->id = application.GetString("id");
    read->clan = Nested(application, "clan", &ClanFromObject);
    // Read as a member, so the applicant's online flag is filled in here; in an application taken
    // from the clan-info reply it stays false whatever the player's real state.
    read->player = Nested(application, "player", &MemberFromObject);
    return read;
}

std::shared_ptr<ClanMembershipInvitation> InvitationFromObject(const GSData& invitation) {
    auto read = std::make_shared<ClanMembershipInvitation>();
    read->id = invitation.GetString("id");
    read->declined = invitation.GetBoolean("declined").value_or(false);
    read->clan = Nested(invitation, "clan", &ClanFromObject);
    read->inviter = Nested(invitation, "inviter", &MemberFromObject);
    read->invitee = Nested(invitation, "invitee", &MemberFromObject);
    return read;
}

std::shared_ptr<ClanBattleInvitation> ClanBattleInvitationFromObject(const GSData& invitation) {
    auto read = std::make_shared<ClanBattleInvitation>();
    read->id = invitation.GetString("id");
    read->inviterClan = Nested(invitation, "inviterClan", &ClanFromObject);
    read->inviteeClan = Nested(invitation, "inviteeClan", &ClanFromObject);
    read->inviterMembers = ListOf(invitation, "inviterMembers", &MemberFromObject);
    read->inviteeMembers = ListOf(invitation, "inviteeMembers", &MemberFromObject);
    // Passed on without value_or, so that a missing time does not look like a battle starting now.
    read->secondsLeft = invitation.GetLong("secondsLeft");
    return read;
}

std::shared_ptr<ClanBattleScoreUpdate> ScoreUpdateFromObject(const GSData& update) {
    auto read = std::make_shared<ClanBattleScoreUpdate>();
    read->inviterClan = Nested(update, "inviterClan", &ClanFromObject);
    read->inviteeClan = Nested(update, "inviteeClan", &ClanFromObject);
    read->inviterScore = RequiredInt(update, "inviterScore");
    read->inviteeScore = RequiredInt(update, "inviteeScore");
    return read;
}

std::shared_ptr<SearchPlayersResult> SearchPlayersResultFromReply(const GSData& reply) {
    auto read = std::make_shared<SearchPlayersResult>();
    read->totalCount = reply.GetInt("totalCount").value_or(0);
    read->returnedCount = reply.GetInt("returnedCount").value_or(0);
    // Unlike the other lists, a missing one becomes empty, so callers can loop without a check.
    // The counts come from the reply and not from this list: "totalCount" 40 and "returnedCount"
    // 10 without "players" give 40, 10 and no entries.
    read->players = ListOf(reply, "players", &SearchItemFromObject)
                        .value_or(std::vector<std::shared_ptr<SearchPlayersItem>>{});
    return read;
}

}  // namespace Tindrel::Networking::CommunityRecords
