#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BackendStore.h"

namespace matchserver {

// Clans and clan battles, as the backend's clan scripts keep them, for every game process on
// this server. The community server hands over each clan request of a greeted player (the log
// event's key and its attributes, all text) and sends the answer back: {"scriptData": {...}} or
// {"error": {field: reason}}. Every attribute is checked (present, text, printable, within its
// limit); a request that breaks a rule of the clans is refused with an error and changes
// nothing. What changes is told to the players it concerns as script messages
// (`push(userId, extCode, data)`), one message per change and player.
//
// Clans: a player belongs to one clan at most, as its owner or a member, or has applied to one
// ("Pending"). Creating makes the player the owner; joining applies, and the owner approves or
// rejects; the owner invites players by id, and the invitee accepts or declines; members leave,
// the owner kicks members and drops the clan. A clan holds at most kMaxMembers.
//
// Clan battles: an owner or member invites another clan; the invited clan accepts or rejects,
// the inviting clan cancels while it is not accepted. Once accepted, the battle starts after
// `battleWait` (the invitation carries the whole seconds left, reminded to both clans every
// `reminder`) and ends `battleLength` later with the clan of the higher score the winner. A
// clan takes part in one battle (sent, received or accepted) at a time. The members who joined
// the battle score in the match rounds they play while it runs: in each round, every such
// member who finishes ahead of such a member of the other clan (more kills, or as many and
// fewer deaths) wins a point for the clan, and both clans hear the new score. A clan dropped
// while its battle runs ends the battle at once.
//
// The clan chat team "CLAN": a member's line goes to every member of the clan, and the clan's
// last lines are kept for members who greet again.
//
// Everything is kept in the backend's store: what a request, a battle's start or end or a
// round's result changed is written in one transaction before anyone is told of it or the
// request is answered. A change the store cannot keep is undone and the request refused
// ({"clan": "UNAVAILABLE"}); the players hear nothing of it.
class ClanServer {
public:
    using Clock = std::chrono::steady_clock;
    using Push = std::function<void(const std::string& userId, const std::string& extCode,
                                    const nlohmann::json& data)>;
    using ChatPush = std::function<void(const std::string& userId, const nlohmann::json& line)>;

    struct Config {
        std::chrono::seconds battleWait{60};
        std::chrono::seconds battleLength{300};
        std::chrono::seconds reminder{30};
    };

    static constexpr std::size_t kMaxMembers = 8;
    static constexpr std::size_t kMaxName = 24;     // a clan's name
    static constexpr std::size_t kMaxId = 128;      // a user's, clan's or invitation's id
    static constexpr std::size_t kMaxFound = 10;    // clans a search answers
    static constexpr std::size_t kMaxHistory = 20;  // chat lines kept per clan
    static constexpr std::size_t kMaxAnswer = 900;  // bytes of an answer's JSON text

    // Starts from what `store` keeps (it must outlive the clan server).
    ClanServer(Config config, Push push, ChatPush chat, BackendStore& store);

    // Whether a log event of this key is a clan or clan battle request.
    static bool Handles(const std::string& eventKey);
    // A request of the player `userId` (shown as `displayName`), at `now`.
    nlohmann::json Handle(const std::string& userId, const std::string& displayName,
                          const std::string& eventKey, const nlohmann::json& attributes,
                          Clock::time_point now);
    // Starts, reminds and ends the battles whose time has come.
    void Tick(Clock::time_point now);
    // One player of a match round that has just ended, in finishing order.
    struct Finisher {
        std::string userId;
        std::int32_t kills = 0, deaths = 0;
    };
    // A match round's result at `now`: raises the scores of the running battles its players
    // fight in.
    void RoundFinished(const std::vector<Finisher>& finishers, Clock::time_point now);
    // A clan chat line of `userId`; false (logged) when the player is in no clan.
    bool Chat(const std::string& userId, const std::string& displayName,
              const std::string& message);
    // The last chat lines of the player's clan, oldest first (none outside a clan).
    std::vector<nlohmann::json> ChatLines(const std::string& userId) const;
    // The player greeted under this display name: invitations name it, and the clans' rows
    // show it from now on.
    void Rename(const std::string& userId, const std::string& displayName);

private:
    using Person = ClanRecords::Person;
    using Application = ClanRecords::Application;
    using Invitation = ClanRecords::Invitation;
    struct Clan {
        std::string id, name;
        std::string ownerId;
        std::vector<Person> members;  // the owner first
        std::vector<Application> applications;
        std::deque<nlohmann::json> chat;
        bool Has(const std::string& userId) const;
    };
    struct Battle {
        std::string id, inviterClan, inviteeClan;
        std::optional<Clock::time_point> startsAt;  // set once accepted
        std::optional<Clock::time_point> endsAt;    // set once started
        Clock::time_point remindedAt;
        int inviterScore = 0, inviteeScore = 0;
        std::vector<std::string> joined;
    };

    using Reply = nlohmann::json;
    Reply Request(const Person& who, const std::string& eventKey, const nlohmann::json& a,
                  Clock::time_point now);
    // The state as the store keeps it, and back.
    ClanRecords Records() const;
    void Load(const ClanRecords& records);
    std::int64_t WallMs(Clock::time_point at) const;
    Clock::time_point FromWallMs(std::int64_t ms) const;
    static std::string ChatTeam(const std::string& clanId) { return "CLAN/" + clanId; }
    // Writes what changed since the last write and then tells the players; when the store
    // cannot keep it, the last state kept comes back and nobody is told. False then.
    bool Commit();
    // The pushes of a change wait in `pending_` until it is kept.
    void Deliver();

    Reply Create(const Person& who, const nlohmann::json& a);
    Reply Drop(const Person& who);
    Reply Join(const Person& who, const nlohmann::json& a);
    Reply Leave(const Person& who);
    Reply Decide(const Person& who, const nlohmann::json& a, bool approve);
    Reply Search(const nlohmann::json& a) const;
    Reply Info(const Person& who, const nlohmann::json& a) const;
    Reply Invite(const Person& who, const nlohmann::json& a);
    Reply Kick(const Person& who, const nlohmann::json& a);
    Reply InvitationList(const Person& who, const nlohmann::json& a) const;
    Reply Answer(const Person& who, const nlohmann::json& a, bool accept);
    Reply BattleCreate(const Person& who, const nlohmann::json& a, Clock::time_point now);
    Reply BattleCancel(const Person& who);
    Reply BattleDecide(const Person& who, const nlohmann::json& a, bool accept,
                       Clock::time_point now);
    Reply BattleList(const Person& who, Clock::time_point now) const;
    Reply BattleJoin(const Person& who, const nlohmann::json& a, Clock::time_point now);
    Reply BattleInfo(const Person& who) const;

    // The clan the player owns or belongs to (none: nullptr).
    Clan* ClanOf(const std::string& userId);
    const Clan* ClanOf(const std::string& userId) const;
    // The clan the player has applied to and the application.
    Clan* AppliedTo(const std::string& userId, Application** application = nullptr);
    const Clan* AppliedTo(const std::string& userId) const;
    Battle* BattleOf(const std::string& clanId);
    const Battle* BattleOf(const std::string& clanId) const;
    Battle* BattleById(const std::string& id);
    void RemoveBattlesOf(const std::string& clanId);

    nlohmann::json ClanObject(const std::string& clanId) const;
    static nlohmann::json MemberObject(const Person& p);
    nlohmann::json ApplicationObject(const Clan& clan, const Application& a) const;
    nlohmann::json InvitationObject(const Invitation& i) const;
    nlohmann::json BattleObject(const Battle& b, Clock::time_point now) const;
    nlohmann::json ScoreObject(const Battle& b) const;
    // Tells every member of the clan (and the extra players named).
    void TellClan(const std::string& clanId, const std::string& extCode, const nlohmann::json& data,
                  const std::vector<std::string>& also = {});
    void TellBattle(const Battle& b, const std::string& extCode, const nlohmann::json& data);
    // Tells both clans the battle has ended, each whether it won.
    void TellEnded(const Battle& b);
    std::string NewId(const char* kind);

    Config config_;
    Push push_;  // queues into pending_
    ChatPush chat_;
    Push deliverPush_;
    ChatPush deliverChat_;
    std::vector<std::function<void()>> pending_;
    BackendStore& store_;
    ClanRecords saved_;                  // what the store holds
    std::int64_t wallOffsetMs_;          // the wall clock less the steady clock, in ms
    std::map<std::string, Clan> clans_;  // by id
    std::vector<Invitation> invitations_;
    std::vector<Battle> battles_;
    std::map<std::string, std::string> names_;  // display names of the players greeted, by id
    std::uint64_t lastId_ = 0;
};

}  // namespace matchserver
