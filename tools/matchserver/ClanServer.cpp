/*
 * Runs the clans, their invitations and the clan battles in memory and mirrors them to a
 * BackendStore. Handle advances the battles, checks the attributes and passes the request to a
 * handler, which changes the state and queues messages. Commit then stores the state if it differs
 * from the last kept copy and only afterwards delivers the queue; if the store refuses, it
 * restores that copy and drops the messages. Tick and RoundFinished end in the same way, while
 * chat lines are stored one by one outside this cycle.
 */
#include "ClanServer.h"

#include <algorithm>
#include <cctype>

#include "PeerChecks.h"
#include "engine/core/Log.h"

namespace matchserver {

namespace {

// A full clan, for example, answers {"error":{"clan":"FULL"}}. The field is either the attribute
// at fault or the subject of the refusal.
nlohmann::json Error(const std::string& field, const std::string& reason) {
    return {{"error", {{field, reason}}}};
}

nlohmann::json Ok(nlohmann::json data = nlohmann::json::object()) {
    return {{"scriptData", std::move(data)}};
}

// The text attribute `key`: present, text, printable and at most `max` bytes (empty only when
// `mayBeEmpty`).
bool Attribute(const nlohmann::json& a, const char* key, std::size_t max, std::string& out,
               bool mayBeEmpty = false) {
    auto it = a.find(key);
    // A missing key fails even when `mayBeEmpty` is set: that flag admits an empty text, not an
    // absent one.
    if (it == a.end() || !it->is_string()) return false;
    // `out` is filled before the last checks, so it can hold a refused text; use it only after a
    // true answer.
    out = it->get<std::string>();
    return (mayBeEmpty || !out.empty()) && Printable(out, max);
}

std::string Lower(std::string text) {
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF. The text is handled byte by byte, so a character of several bytes is not
    // folded as a whole.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Appends `item` while the array's text stays within `budget` bytes.
bool AddWhileFits(nlohmann::json& list, nlohmann::json item, std::size_t& budget) {
    // The extra byte is for the comma. With a budget of 10, an item of 7 bytes costs 8 and leaves
    // 2, so a second one is refused and the list stays as it was. The budget is the caller's
    // variable and may be shared by several lists.
    const std::size_t size = item.dump().size() + 1;
    if (size > budget) return false;
    budget -= size;
    list.push_back(std::move(item));
    return true;
}

std::int64_t SecondsUntil(ClanServer::Clock::time_point at, ClanServer::Clock::time_point now) {
    // Rounded up, so that 0 is reported only once the time has come: 1200 ms left gives 2, and a
    // moment already past gives 0.
    const auto left = std::chrono::ceil<std::chrono::seconds>(at - now).count();
    return left > 0 ? left : 0;
}

}  // namespace

// The offset between the wall clock and Clock is measured once and then stays fixed. If it moved,
// the same battle time would convert to different stored values, and Commit would see changes
// where there are none.
ClanServer::ClanServer(Config config, Push push, ChatPush chat, BackendStore& store)
    : config_(config),
      deliverPush_(std::move(push)),
      deliverChat_(std::move(chat)),
      store_(store),
      wallOffsetMs_(
          std::chrono::duration_cast<std::chrono::milliseconds>(
              std::chrono::system_clock::now().time_since_epoch())
              .count() -
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
              .count()) {
    // The queued call owns copies of its arguments, because the clan, battle or string they came
    // from may be gone by the time Deliver runs it.
    push_ = [this](const std::string& userId, const std::string& extCode,
                   const nlohmann::json& data) {
        pending_.push_back([this, userId, extCode, data] { deliverPush_(userId, extCode, data); });
    };
    chat_ = [this](const std::string& userId, const nlohmann::json& line) {
        pending_.push_back([this, userId, line] { deliverChat_(userId, line); });
    };
    // The order matters: Load takes the names from `saved_` before they are cleared. They must
    // then be cleared because Records leaves them out; with names still in `saved_`, every Commit
    // would find a difference and write all the clans again.
    saved_ = store_.Clans();
    Load(saved_);
    saved_.names.clear();
}

// ---- the store ----

std::int64_t ClanServer::WallMs(Clock::time_point at) const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count() +
           wallOffsetMs_;
}

// The inverse of WallMs. With an offset of 999,600, a Clock time of 500 ms is stored as 1,000,100
// and comes back as 500. A time once cut to whole milliseconds converts to the same number again,
// so loaded records compare equal to what Records makes of them.
ClanServer::Clock::time_point ClanServer::FromWallMs(std::int64_t ms) const {
    return Clock::time_point(
        std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(ms - wallOffsetMs_)));
}

// Builds the snapshot that Commit compares and stores. What is missing here does not count as a
// change: the chat lines, the names and a battle's `remindedAt`. A new field that must survive a
// restart has to be added here, in Load and in ClanRecords.
ClanRecords ClanServer::Records() const {
    ClanRecords r;
    for (const auto& [id, clan] : clans_)
        r.clans.push_back({clan.id, clan.name, clan.ownerId, clan.members, clan.applications});
    r.invitations = invitations_;
    for (const auto& b : battles_) {
        ClanRecords::Battle kept{b.id,         b.inviterClan,  b.inviteeClan,  std::nullopt,
                                 std::nullopt, b.inviterScore, b.inviteeScore, b.joined};
        if (b.startsAt) kept.startsAtMs = WallMs(*b.startsAt);
        if (b.endsAt) kept.endsAtMs = WallMs(*b.endsAt);
        r.battles.push_back(std::move(kept));
    }
    r.lastId = lastId_;  // the names are kept one by one
    return r;
}

// Serves both the start and the undo in Commit, so it replaces the clans, invitations and battles
// completely instead of merging. The chat is read from the store again because the records do not
// carry it.
void ClanServer::Load(const ClanRecords& r) {
    clans_.clear();
    for (const auto& k : r.clans) {
        Clan clan;
        clan.id = k.id;
        clan.name = k.name;
        clan.ownerId = k.ownerId;
        clan.members = k.members;
        clan.applications = k.applications;
        for (const auto& text : store_.ChatLines(ChatTeam(k.id))) {
            // With exceptions turned off, unreadable text parses to a discarded value, which is no
            // object, so a damaged line is skipped and the rest of the chat still loads.
            auto line = nlohmann::json::parse(text, nullptr, false);
            if (line.is_object()) clan.chat.push_back(std::move(line));
        }
        clans_[clan.id] = std::move(clan);
    }
    invitations_ = r.invitations;
    battles_.clear();
    const auto now = Clock::now();
    for (const auto& k : r.battles) {
        Battle b;
        b.id = k.id;
        b.inviterClan = k.inviterClan;
        b.inviteeClan = k.inviteeClan;
        if (k.startsAtMs) b.startsAt = FromWallMs(*k.startsAtMs);
        if (k.endsAtMs) b.endsAt = FromWallMs(*k.endsAtMs);
        // The time of the last reminder is not stored, so after a restart or an undo the next one
        // comes a full interval from now.
        b.remindedAt = now;
        b.inviterScore = k.inviterScore;
        b.inviteeScore = k.inviteeScore;
        b.joined = k.joined;
        battles_.push_back(std::move(b));
    }
    // During an undo the records carry no names, since the constructor cleared them. Assigning
    // them regardless would forget every known name, and Invite could find nobody.
    if (!r.names.empty()) names_ = r.names;
    // An undo also takes back the ids handed out since the last kept state. They can be given out
    // again because the messages that mentioned them were dropped.
    lastId_ = r.lastId;
}

// The single point where changes become lasting. When nothing differs, the store is not touched
// and only the queued messages go out.
bool ClanServer::Commit() {
    ClanRecords now = Records();
    if (now != saved_) {
        if (!store_.PutClans(now)) {
            engine::Log::Error("Clans: the store did not keep a change; it is undone");
            // The messages describe changes that are about to be undone, so they must not be sent.
            // Load then rebuilds the clans and battles, which leaves pointers and iterators into
            // them invalid after a false answer.
            pending_.clear();
            Load(saved_);
            return false;
        }
        saved_ = std::move(now);
    }
    // Delivery comes after the store has accepted the change, so no player hears of something a
    // restart would lose.
    Deliver();
    return true;
}

void ClanServer::Deliver() {
    // The queue is emptied before the first call, so a message queued by one of the callbacks does
    // not disturb this loop. The clear is needed because a moved-from container is not guaranteed
    // to be empty.
    auto told = std::move(pending_);
    pending_.clear();
    for (auto& tell : told) tell();
}

// Applicants do not count here, while the owner does, being listed among the members.
bool ClanServer::Clan::Has(const std::string& userId) const {
    return std::any_of(members.begin(), members.end(),
                       [&](const Person& p) { return p.id == userId; });
}

// Searching backwards from position 0 can match only at the start, so this tests the prefix.
// GET_CLAN_BATTLE_INFO has neither prefix and is named in full.
bool ClanServer::Handles(const std::string& key) {
    return key.rfind("CLAN_", 0) == 0 || key.rfind("CLANBATTLE_", 0) == 0 ||
           key == "GET_CLAN_BATTLE_INFO";
}

nlohmann::json ClanServer::Handle(const std::string& userId, const std::string& displayName,
                                  const std::string& key, const nlohmann::json& a,
                                  Clock::time_point now) {
    // Battles that are due start or end before the request looks at them. Tick commits on its own,
    // so a failure to store this request does not take those steps back.
    Tick(now);
    if (!a.is_object()) return Error("attributes", "INVALID");
    // Checks every attribute sent, even those the request does not use. A clan name therefore has
    // to satisfy kMaxId here as well as kMaxName in its handler.
    for (const auto& [name, value] : a.items()) {
        if (!value.is_string() || !Printable(value.get<std::string>(), kMaxId))
            return Error(name, "INVALID");
    }
    // An error answer undoes nothing by itself, and Commit keeps whatever was changed. Handlers
    // must therefore finish all their refusals before the first change, including the call to
    // NewId.
    auto answer = Request({userId, displayName}, key, a, now);
    // If the change was not kept, the handler's answer no longer holds and is replaced.
    return Commit() ? answer : Error("clan", "UNAVAILABLE");
}

nlohmann::json ClanServer::Request(const Person& who, const std::string& key,
                                   const nlohmann::json& a, Clock::time_point now) {
    if (key == "CLAN_CREATE") return Create(who, a);
    if (key == "CLAN_DROP") return Drop(who);
    if (key == "CLAN_JOIN") return Join(who, a);
    if (key == "CLAN_LEAVE") return Leave(who);
    if (key == "CLAN_APPLICATION_APPROVE") return Decide(who, a, true);
    if (key == "CLAN_APPLICATION_REJECT") return Decide(who, a, false);
    if (key == "CLAN_SEARCH") return Search(a);
    if (key == "CLAN_INFO") return Info(who, a);
    if (key == "CLAN_INVITE") return Invite(who, a);
    if (key == "CLAN_KICK_MEMBER") return Kick(who, a);
    if (key == "CLAN_INVITATION_LIST") return InvitationList(who, a);
    if (key == "CLAN_INVITATION_ACCEPT") return Answer(who, a, true);
    if (key == "CLAN_INVITATION_DECLINE") return Answer(who, a, false);
    if (key == "CLANBATTLE_INVITATION_CREATE") return BattleCreate(who, a, now);
    if (key == "CLANBATTLE_INVITATION_CANCEL") return BattleCancel(who);
    if (key == "CLANBATTLE_INVITATION_ACCEPT") return BattleDecide(who, a, true, now);
    if (key == "CLANBATTLE_INVITATION_REJECT") return BattleDecide(who, a, false, now);
    if (key == "CLANBATTLE_INVITATION_LIST") return BattleList(who, now);
    if (key == "CLANBATTLE_JOIN") return BattleJoin(who, a, now);
    if (key == "GET_CLAN_BATTLE_INFO") return BattleInfo(who);
    // Handles goes by prefix, so a key such as CLAN_OTHER is accepted there and ends here.
    return Error("eventKey", "UNKNOWN");
}

// ---- lookups and objects ----

ClanServer::Clan* ClanServer::ClanOf(const std::string& userId) {
    // The first match is enough because a player has at most one clan or one application, never
    // both. Create, Join and Answer refuse when either exists, and approval turns the one into the
    // other. A new way into a clan has to keep this rule.
    for (auto& [id, clan] : clans_)
        if (clan.Has(userId)) return &clan;
    return nullptr;
}

const ClanServer::Clan* ClanServer::ClanOf(const std::string& userId) const {
    // Shares the lookup above. Casting const away is harmless because that lookup changes nothing,
    // and the result is const again for the caller.
    return const_cast<ClanServer*>(this)->ClanOf(userId);
}

ClanServer::Clan* ClanServer::AppliedTo(const std::string& userId, Application** application) {
    for (auto& [id, clan] : clans_) {
        for (auto& a : clan.applications) {
            if (a.player.id != userId) continue;
            // Points into the clan's vector, so it is valid only until the applications change.
            // When nothing is found, the caller's pointer is left untouched.
            if (application) *application = &a;
            return &clan;
        }
    }
    return nullptr;
}

const ClanServer::Clan* ClanServer::AppliedTo(const std::string& userId) const {
    return const_cast<ClanServer*>(this)->AppliedTo(userId);
}

// Finds a battle at any stage: an open invitation, one waiting to start or one running.
// BattleCreate refuses a clan that already has one, so there is at most one to find, and ended
// battles are erased.
ClanServer::Battle* ClanServer::BattleOf(const std::string& clanId) {
    for (auto& b : battles_)
        if (b.inviterClan == clanId || b.inviteeClan == clanId) return &b;
    return nullptr;
}

const ClanServer::Battle* ClanServer::BattleOf(const std::string& clanId) const {
    return const_cast<ClanServer*>(this)->BattleOf(clanId);
}

// Battle ids reach the games as invitation ids, so BattleDecide and BattleJoin pass an
// `invitationId` here.
ClanServer::Battle* ClanServer::BattleById(const std::string& id) {
    for (auto& b : battles_)
        if (b.id == id) return &b;
    return nullptr;
}

std::string ClanServer::NewId(const char* kind) {
    // All kinds share one counter: after 7 come, say, clan8 and then application9. The counter is
    // part of the stored records, so a restart does not repeat ids.
    return std::string(kind) + std::to_string(++lastId_);
}

nlohmann::json ClanServer::ClanObject(const std::string& clanId) const {
    auto it = clans_.find(clanId);
    // A clan that no longer exists still gives an object, with its id and an empty name.
    return {{"id", clanId}, {"name", it != clans_.end() ? it->second.name : std::string()}};
}

nlohmann::json ClanServer::MemberObject(const Person& p) {
    return {{"id", p.id}, {"displayName", p.displayName}, {"online", false}};
}

nlohmann::json ClanServer::ApplicationObject(const Clan& clan, const Application& a) const {
    return {{"id", a.id}, {"clan", ClanObject(clan.id)}, {"player", MemberObject(a.player)}};
}

nlohmann::json ClanServer::InvitationObject(const Invitation& i) const {
    return {{"id", i.id},
            {"declined", i.declined},
            {"clan", ClanObject(i.clanId)},
            {"inviter", MemberObject(i.inviter)},
            {"invitee", MemberObject(i.invitee)}};
}

nlohmann::json ClanServer::BattleObject(const Battle& b, Clock::time_point now) const {
    // The member lists stay within the size of one message.
    std::size_t budget = kMaxAnswer / 2;
    // Both lists draw on the same budget and the inviter's is filled first, so a large inviting
    // clan can shorten the other side's list. Members who do not fit are left out without a sign.
    auto members = [&](const std::string& clanId) {
        nlohmann::json list = nlohmann::json::array();
        if (auto it = clans_.find(clanId); it != clans_.end())
            for (const auto& p : it->second.members)
                if (!AddWhileFits(list, MemberObject(p), budget)) break;
        return list;
    };
    nlohmann::json o = {{"id", b.id},
                        {"inviterClan", ClanObject(b.inviterClan)},
                        {"inviteeClan", ClanObject(b.inviteeClan)},
                        {"inviterMembers", members(b.inviterClan)},
                        {"inviteeMembers", members(b.inviteeClan)}};
    // Before the start the seconds count towards the start, and once running towards the end. An
    // invitation not yet accepted has neither time and carries no `secondsLeft`.
    if (b.startsAt && !b.endsAt) o["secondsLeft"] = SecondsUntil(*b.startsAt, now);
    if (b.endsAt) o["secondsLeft"] = SecondsUntil(*b.endsAt, now);
    return o;
}

nlohmann::json ClanServer::ScoreObject(const Battle& b) const {
    return {{"inviterClan", ClanObject(b.inviterClan)},
            {"inviteeClan", ClanObject(b.inviteeClan)},
            {"inviterScore", b.inviterScore},
            {"inviteeScore", b.inviteeScore}};
}

void ClanServer::TellClan(const std::string& clanId, const std::string& extCode,
                          const nlohmann::json& data, const std::vector<std::string>& also) {
    // The ids are gathered before anything is queued so that nobody gets the message twice. `also`
    // reaches people outside the member list, such as someone just kicked or the applicants of a
    // dropped clan. For an unknown clan only they are told.
    std::vector<std::string> told;
    if (auto it = clans_.find(clanId); it != clans_.end())
        for (const auto& p : it->second.members) told.push_back(p.id);
    for (const auto& id : also)
        if (std::find(told.begin(), told.end(), id) == told.end()) told.push_back(id);
    for (const auto& id : told) push_(id, extCode, data);
}

void ClanServer::TellBattle(const Battle& b, const std::string& extCode,
                            const nlohmann::json& data) {
    TellClan(b.inviterClan, extCode, data);
    TellClan(b.inviteeClan, extCode, data);
}

// ---- clans ----

nlohmann::json ClanServer::Create(const Person& who, const nlohmann::json& a) {
    std::string name;
    if (!Attribute(a, "name", kMaxName, name)) return Error("name", "INVALID");
    if (ClanOf(who.id) || AppliedTo(who.id)) return Error("clan", "ALREADY_IN_CLAN");
    // Names are unique regardless of case: "Wolves" blocks "wolves".
    for (const auto& [id, clan] : clans_)
        if (Lower(clan.name) == Lower(name)) return Error("name", "TAKEN");
    Clan clan;
    // The id is taken after the last refusal, since the raised counter alone would make Commit
    // write to the store.
    clan.id = NewId("clan");
    clan.name = name;
    clan.ownerId = who.id;
    clan.members.push_back(who);
    // Invitations to other clans lapse once the player has one.
    std::erase_if(invitations_, [&](const Invitation& i) { return i.invitee.id == who.id; });
    clans_[clan.id] = std::move(clan);
    return Ok();
}

nlohmann::json ClanServer::Drop(const Person& who) {
    Clan* clan = ClanOf(who.id);
    if (!clan || clan->ownerId != who.id) return Error("clan", "NOT_OWNER");
    // A copy is needed because the string in the clan is destroyed by the erase at the end. The
    // clan itself stays until then, since TellClan and BattleObject look up its members and name.
    const std::string id = clan->id;
    std::vector<std::string> also;
    for (const auto& app : clan->applications) also.push_back(app.player.id);
    TellClan(id, "DroppedClanMessage", nlohmann::json::object(), also);
    if (Battle* b = BattleOf(id)) {
        if (b->endsAt) {
            // A running battle ends here, for both clans: their games stop asking for its score.
            TellEnded(*b);
        } else {
            // The battle has not started, so only the other clan learns of the cancellation; this
            // clan's members already get the message that it was dropped.
            const nlohmann::json data = {{"invitation", BattleObject(*b, Clock::now())}};
            TellClan(b->inviterClan == id ? b->inviteeClan : b->inviterClan,
                     "ClanBattleInvitationCanceledMessage", data);
        }
    }
    // Only now may the battle go, since `b` above points into the list this changes.
    RemoveBattlesOf(id);
    std::erase_if(invitations_, [&](const Invitation& i) { return i.clanId == id; });
    clans_.erase(id);
    return Ok();
}

void ClanServer::RemoveBattlesOf(const std::string& clanId) {
    std::erase_if(battles_, [&](const Battle& b) {
        return b.inviterClan == clanId || b.inviteeClan == clanId;
    });
}

nlohmann::json ClanServer::Join(const Person& who, const nlohmann::json& a) {
    std::string clanId;
    if (!Attribute(a, "clanId", kMaxId, clanId)) return Error("clanId", "INVALID");
    auto it = clans_.find(clanId);
    if (it == clans_.end()) return Error("clanId", "NOT_FOUND");
    if (ClanOf(who.id) || AppliedTo(who.id)) return Error("clan", "ALREADY_IN_CLAN");
    Clan& clan = it->second;
    // Open applications hold a place. If the limit were 50, 47 members and 3 applications would
    // already refuse the next applicant.
    if (clan.members.size() + clan.applications.size() >= kMaxMembers) return Error("clan", "FULL");
    clan.applications.push_back({NewId("application"), who});
    const nlohmann::json data = {
        {"application", ApplicationObject(clan, clan.applications.back())}};
    push_(clan.ownerId, "ClanApplicationCreatedMessage", data);
    push_(who.id, "ClanApplicationCreatedMessage", data);
    return Ok();
}

nlohmann::json ClanServer::Leave(const Person& who) {
    Application* application = nullptr;
    // The application is looked for first. Its message has to be built before the erase, because
    // `application` points into the vector being changed.
    if (Clan* pending = AppliedTo(who.id, &application)) {
        // Leaving a clan applied to takes the application back.
        const nlohmann::json data = {{"application", ApplicationObject(*pending, *application)}};
        std::erase_if(pending->applications,
                      [&](const Application& x) { return x.player.id == who.id; });
        push_(pending->ownerId, "ClanApplicationRemovedMessage", data);
        push_(who.id, "ClanApplicationRemovedMessage", data);
        return Ok();
    }
    Clan* clan = ClanOf(who.id);
    if (!clan) return Error("clan", "NOT_IN_CLAN");
    // The owner can only drop the clan, so a clan never stands without its owner.
    if (clan->ownerId == who.id) return Error("clan", "OWNER_DROPS");
    const std::string id = clan->id;
    std::erase_if(clan->members, [&](const Person& p) { return p.id == who.id; });
    // The player is already out of the member list and is added by hand to get the message too.
    TellClan(id, "LeftClanMessage",
             {{"player", {{"id", who.id}, {"displayName", who.displayName}}}}, {who.id});
    return Ok();
}

nlohmann::json ClanServer::Decide(const Person& who, const nlohmann::json& a, bool approve) {
    std::string applicationId;
    if (!Attribute(a, "applicationId", kMaxId, applicationId))
        return Error("applicationId", "INVALID");
    Clan* clan = ClanOf(who.id);
    if (!clan || clan->ownerId != who.id) return Error("clan", "NOT_OWNER");
    auto it = std::find_if(clan->applications.begin(), clan->applications.end(),
                           [&](const Application& x) { return x.id == applicationId; });
    if (it == clan->applications.end()) return Error("applicationId", "NOT_FOUND");
    // Copied because the erase below destroys the original, while the player is still needed
    // afterwards.
    const Application application = *it;
    const nlohmann::json data = {{"application", ApplicationObject(*clan, application)}};
    // Members who came by invitation may have filled the clan since the application was made.
    // Checking before the erase leaves the application open, so the owner can approve it later.
    if (approve && clan->members.size() >= kMaxMembers) return Error("clan", "FULL");
    clan->applications.erase(it);
    if (approve) {
        clan->members.push_back(application.player);
        std::erase_if(invitations_,
                      [&](const Invitation& i) { return i.invitee.id == application.player.id; });
        // Sent after the player was added, so the new member receives it along with the others. A
        // rejection goes only to the owner and the applicant.
        TellClan(clan->id, "ClanApplicationApprovedMessage", data);
    } else {
        push_(who.id, "ClanApplicationRejectedMessage", data);
        push_(application.player.id, "ClanApplicationRejectedMessage", data);
    }
    return Ok();
}

nlohmann::json ClanServer::Search(const nlohmann::json& a) const {
    std::string name;
    if (!Attribute(a, "name", kMaxName, name, true)) return Error("name", "INVALID");
    const std::string wanted = Lower(name);
    nlohmann::json found = nlohmann::json::array();
    std::size_t budget = kMaxAnswer;
    for (const auto& [id, clan] : clans_) {
        if (found.size() >= kMaxFound) break;
        // An empty search text is found in every name and so lists all clans up to the limits.
        // Otherwise a part is enough, in any case: "wol" finds "Wolves".
        if (Lower(clan.name).find(wanted) == std::string::npos) continue;
        if (!AddWhileFits(found, {{"id", clan.id}, {"name", clan.name}}, budget)) break;
    }
    return Ok({{"result", found}});
}

nlohmann::json ClanServer::Info(const Person& who, const nlohmann::json& a) const {
    std::string clanId;
    if (!Attribute(a, "clanId", kMaxId, clanId, true)) return Error("clanId", "INVALID");
    const Clan* clan = nullptr;
    // An empty id asks for the player's own clan or, failing that, the one applied to. Having
    // neither is a normal state and is answered with empty data, not an error.
    if (clanId.empty()) {
        clan = ClanOf(who.id);
        if (!clan) clan = AppliedTo(who.id);
        if (!clan) return Ok();  // no clan
    } else {
        auto it = clans_.find(clanId);
        if (it == clans_.end()) return Error("clanId", "NOT_FOUND");
        clan = &it->second;
    }
    std::string role = "None";
    // The owner is also a member, so this test has to come before the one for members.
    if (clan->ownerId == who.id) {
        role = "Owner";
    } else if (clan->Has(who.id)) {
        role = "Member";
    } else if (std::any_of(clan->applications.begin(), clan->applications.end(),
                           [&](const Application& x) { return x.player.id == who.id; })) {
        role = "Pending";
    }
    // AddWhileFits counts only list entries, so some room is held back for the id, name and role
    // around them. Members are added first and applications get what they leave.
    std::size_t budget = kMaxAnswer - 200;
    nlohmann::json members = nlohmann::json::array();
    for (const auto& p : clan->members)
        if (!AddWhileFits(members, {{"id", p.id}, {"displayName", p.displayName}}, budget)) break;
    nlohmann::json data = {
        {"clanId", clan->id}, {"clanName", clan->name}, {"role", role}, {"members", members}};
    // Only the clan's own see who applied.
    if (role == "Owner" || role == "Member") {
        nlohmann::json applications = nlohmann::json::array();
        for (const auto& x : clan->applications)
            if (!AddWhileFits(applications,
                              {{"applicationId", x.id},
                               {"id", x.player.id},
                               {"displayName", x.player.displayName}},
                              budget))
                break;
        data["applications"] = applications;
    }
    return Ok(data);
}

nlohmann::json ClanServer::Invite(const Person& who, const nlohmann::json& a) {
    std::string inviteeId;
    if (!Attribute(a, "inviteeId", kMaxId, inviteeId)) return Error("inviteeId", "INVALID");
    Clan* clan = ClanOf(who.id);
    if (!clan || clan->ownerId != who.id) return Error("clan", "NOT_OWNER");
    // A player who has applied elsewhere can still be invited; Answer refuses the acceptance for
    // as long as that application stands.
    if (inviteeId == who.id || ClanOf(inviteeId)) return Error("inviteeId", "ALREADY_IN_CLAN");
    // A declined invitation does not count, so the same player can be invited again.
    const bool again = std::any_of(invitations_.begin(), invitations_.end(), [&](const auto& i) {
        return i.clanId == clan->id && i.invitee.id == inviteeId && !i.declined;
    });
    if (again) return Error("inviteeId", "ALREADY_INVITED");
    // Open invitations do not reserve a place, which is why Answer tests the limit once more.
    if (clan->members.size() >= kMaxMembers) return Error("clan", "FULL");
    // The invitee's name is the one it last greeted with.
    auto known = names_.find(inviteeId);
    if (known == names_.end()) return Error("inviteeId", "NOT_FOUND");
    Invitation i{NewId("invitation"), clan->id, who, {inviteeId, known->second}, false};
    invitations_.push_back(i);
    push_(inviteeId, "InvitedToClanMessage", {{"invitation", InvitationObject(i)}});
    return Ok();
}

nlohmann::json ClanServer::Kick(const Person& who, const nlohmann::json& a) {
    std::string memberId;
    if (!Attribute(a, "memberId", kMaxId, memberId)) return Error("memberId", "INVALID");
    Clan* clan = ClanOf(who.id);
    if (!clan || clan->ownerId != who.id) return Error("clan", "NOT_OWNER");
    if (memberId == who.id) return Error("memberId", "OWNER_DROPS");
    auto it = std::find_if(clan->members.begin(), clan->members.end(),
                           [&](const Person& p) { return p.id == memberId; });
    if (it == clan->members.end()) return Error("memberId", "NOT_FOUND");
    // Copied before the erase, because the message needs the id and name, and the id also adds the
    // player to those told.
    const Person kicked = *it;
    clan->members.erase(it);
    TellClan(clan->id, "KickedFromClanMessage",
             {{"player", {{"id", kicked.id}, {"displayName", kicked.displayName}}}}, {kicked.id});
    return Ok();
}

nlohmann::json ClanServer::InvitationList(const Person& who, const nlohmann::json& a) const {
    std::string clanId, inviteeId;
    if (!Attribute(a, "clanId", kMaxId, clanId, true)) return Error("clanId", "INVALID");
    if (!Attribute(a, "inviteeId", kMaxId, inviteeId, true)) return Error("inviteeId", "INVALID");
    // A clan's invitations are its members' to see; a player's are the player's own.
    if (!clanId.empty()) {
        const Clan* own = ClanOf(who.id);
        if (!own || own->id != clanId) return Error("clanId", "NOT_MEMBER");
    }
    if (!inviteeId.empty() && inviteeId != who.id) return Error("inviteeId", "NOT_ALLOWED");
    // Without a clan the list is narrowed to the caller's own invitations. With a clan and no
    // invitee it holds all of that clan's, including declined ones, which are marked as such.
    if (clanId.empty()) inviteeId = who.id;
    nlohmann::json list = nlohmann::json::array();
    std::size_t budget = kMaxAnswer;
    for (const auto& i : invitations_) {
        if (!clanId.empty() && i.clanId != clanId) continue;
        if (!inviteeId.empty() && i.invitee.id != inviteeId) continue;
        if (!AddWhileFits(list, InvitationObject(i), budget)) break;
    }
    return Ok({{"invitations", list}});
}

nlohmann::json ClanServer::Answer(const Person& who, const nlohmann::json& a, bool accept) {
    std::string invitationId;
    if (!Attribute(a, "invitationId", kMaxId, invitationId))
        return Error("invitationId", "INVALID");
    // Matching the invitee as well gives someone else's invitation the same answer as an unknown
    // one, so ids reveal nothing.
    auto it = std::find_if(invitations_.begin(), invitations_.end(), [&](const Invitation& i) {
        return i.id == invitationId && i.invitee.id == who.id;
    });
    if (it == invitations_.end() || it->declined) return Error("invitationId", "NOT_FOUND");
    auto clan = clans_.find(it->clanId);
    if (clan == clans_.end()) return Error("invitationId", "NOT_FOUND");
    if (!accept) {
        // The invitation is marked and stays in the list, where the clan can see the refusal. It
        // can no longer be answered.
        it->declined = true;
        push_(it->inviter.id, "ClanInvitationDeclinedMessage",
              {{"invitation", InvitationObject(*it)}});
        return Ok();
    }
    // Tested after the decline branch, so a player who already has a clan can still turn
    // invitations down.
    if (ClanOf(who.id) || AppliedTo(who.id)) return Error("clan", "ALREADY_IN_CLAN");
    if (clan->second.members.size() >= kMaxMembers) return Error("clan", "FULL");
    // Copied first because the erase below removes every invitation to this player, this one
    // included, and leaves `it` invalid.
    Invitation accepted = *it;
    accepted.invitee.displayName = who.displayName;
    std::erase_if(invitations_, [&](const Invitation& i) { return i.invitee.id == who.id; });
    clan->second.members.push_back(who);
    push_(accepted.inviter.id, "ClanInvitationAcceptedMessage",
          {{"invitation", InvitationObject(accepted)}});
    // The new member is already in the list and receives this message as well.
    TellClan(clan->first, "JoinedClanMessage",
             {{"player", {{"id", who.id}, {"displayName", who.displayName}}}});
    return Ok();
}

// ---- clan battles ----

nlohmann::json ClanServer::BattleCreate(const Person& who, const nlohmann::json& a,
                                        Clock::time_point now) {
    std::string inviteeClanId;
    if (!Attribute(a, "inviteeClanId", kMaxId, inviteeClanId))
        return Error("inviteeClanId", "INVALID");
    Clan* own = ClanOf(who.id);
    if (!own) return Error("clan", "NOT_IN_CLAN");
    if (!clans_.contains(inviteeClanId)) return Error("inviteeClanId", "NOT_FOUND");
    if (inviteeClanId == own->id) return Error("inviteeClanId", "OWN_CLAN");
    // Neither clan may have a battle at any stage, open invitations included. BattleOf relies on
    // this.
    if (BattleOf(own->id) || BattleOf(inviteeClanId)) return Error("clanBattle", "BUSY");
    Battle b;
    b.id = NewId("battle");
    b.inviterClan = own->id;
    b.inviteeClan = inviteeClanId;
    b.remindedAt = now;
    // The list gets a copy without a start time, which is what marks an invitation as open. Any
    // member may send one, not only the owner.
    battles_.push_back(b);
    TellBattle(b, "ClanBattleInvitationCreatedMessage", {{"invitation", BattleObject(b, now)}});
    return Ok();
}

nlohmann::json ClanServer::BattleCancel(const Person& who) {
    Clan* own = ClanOf(who.id);
    if (!own) return Error("clan", "NOT_IN_CLAN");
    auto it = std::find_if(battles_.begin(), battles_.end(), [&](const Battle& b) {
        // Only the inviting side can cancel, and only until the other accepts: from then on
        // `startsAt` is set.
        return b.inviterClan == own->id && !b.startsAt;
    });
    if (it == battles_.end()) return Error("clanBattle", "NOT_FOUND");
    // The message is built from the battle, so it is copied out before it is erased.
    const Battle b = *it;
    battles_.erase(it);
    TellBattle(b, "ClanBattleInvitationCanceledMessage",
               {{"invitation", BattleObject(b, Clock::now())}});
    return Ok();
}

nlohmann::json ClanServer::BattleDecide(const Person& who, const nlohmann::json& a, bool accept,
                                        Clock::time_point now) {
    std::string invitationId;
    if (!Attribute(a, "invitationId", kMaxId, invitationId))
        return Error("invitationId", "INVALID");
    Clan* own = ClanOf(who.id);
    Battle* b = BattleById(invitationId);
    // Only members of the invited clan may decide, and only once: an accepted battle has a start
    // time and is no longer found.
    if (!own || !b || b->inviteeClan != own->id || b->startsAt)
        return Error("invitationId", "NOT_FOUND");
    if (!accept) {
        // `b` points into the list about to change, so the copy serves both the comparison and the
        // message.
        const Battle gone = *b;
        std::erase_if(battles_, [&](const Battle& x) { return x.id == gone.id; });
        TellBattle(gone, "ClanBattleInvitationRejectedMessage",
                   {{"invitation", BattleObject(gone, now)}});
        return Ok();
    }
    // Acceptance sets only the start; Tick sets the end when the battle begins. Resetting
    // `remindedAt` puts the first reminder a full interval after the acceptance, not after the
    // invitation.
    b->startsAt = now + config_.battleWait;
    b->remindedAt = now;
    TellBattle(*b, "ClanBattleInvitationAcceptedMessage", {{"invitation", BattleObject(*b, now)}});
    return Ok();
}

nlohmann::json ClanServer::BattleList(const Person& who, Clock::time_point now) const {
    const Clan* own = ClanOf(who.id);
    if (!own) return Error("clan", "NOT_IN_CLAN");
    nlohmann::json list = nlohmann::json::array();
    std::size_t budget = kMaxAnswer;
    // A clan has at most one battle, so the list has one entry or none. A battle already running
    // is listed too.
    if (const Battle* b = BattleOf(own->id)) AddWhileFits(list, BattleObject(*b, now), budget);
    return Ok({{"invitations", list}});
}

nlohmann::json ClanServer::BattleJoin(const Person& who, const nlohmann::json& a,
                                      Clock::time_point now) {
    std::string invitationId;
    if (!Attribute(a, "invitationId", kMaxId, invitationId))
        return Error("invitationId", "INVALID");
    Clan* own = ClanOf(who.id);
    Battle* b = BattleById(invitationId);
    if (!own || !b || !b->startsAt || (b->inviterClan != own->id && b->inviteeClan != own->id))
        return Error("invitationId", "NOT_FOUND");
    // Joining again adds no second entry but is confirmed all the same. Joining is possible while
    // the battle waits and while it runs, and RoundFinished counts only players on this list.
    if (std::find(b->joined.begin(), b->joined.end(), who.id) == b->joined.end())
        b->joined.push_back(who.id);
    push_(who.id, "ClanBattleJoinedMessage", {{"invitation", BattleObject(*b, now)}});
    return Ok();
}

nlohmann::json ClanServer::BattleInfo(const Person& who) const {
    const Clan* own = ClanOf(who.id);
    const Battle* b = own ? BattleOf(own->id) : nullptr;
    if (!b || !b->endsAt) return Error("clanBattle", "NOT_RUNNING");
    // The score goes out twice, as a message to the asking player and in the answer. The message
    // waits in the queue until Handle commits.
    push_(who.id, "ClanBattleScoreUpdatedMessage", {{"clanBattleScore", ScoreObject(*b)}});
    return Ok({{"clanBattleScore", ScoreObject(*b)}});
}

// Moves each accepted battle by at most one step per call: it starts, sends a reminder or ends.
// Open invitations have no start time and wait without limit.
void ClanServer::Tick(Clock::time_point now) {
    std::vector<std::string> ended;
    bool started = false;
    for (auto& b : battles_) {
        if (!b.startsAt) continue;
        if (!b.endsAt && now >= *b.startsAt) {
            // The length counts from this tick, not from the planned start, so a late tick does
            // not shorten the battle. If the start was due at 100 s, the tick comes at 130 s and
            // the length is 600 s, it ends at 730 s. The end is set before the message so that
            // `secondsLeft` counts towards it.
            b.endsAt = now + config_.battleLength;
            started = true;
            TellBattle(b, "ClanBattleStartedMessage", {{"invitation", BattleObject(b, now)}});
            TellBattle(b, "ClanBattleScoreUpdatedMessage", {{"clanBattleScore", ScoreObject(b)}});
        } else if (!b.endsAt && now - b.remindedAt >= config_.reminder) {
            b.remindedAt = now;
            TellBattle(b, "ClanBattleReminderMessage", {{"invitation", BattleObject(b, now)}});
        } else if (b.endsAt && now >= *b.endsAt) {
            TellEnded(b);
            // Ids are collected and erased after the loop, since erasing inside it would
            // invalidate the iteration.
            ended.push_back(b.id);
        }
    }
    std::erase_if(battles_, [&](const Battle& b) {
        return std::find(ended.begin(), ended.end(), b.id) != ended.end();
    });
    // A reminder changes nothing the store keeps; a start or an end does.
    if (started || !ended.empty()) {
        // The answer can be ignored: a failed Commit restores the state before the step, and the
        // next Tick finds the battle due again.
        Commit();
    } else {
        Deliver();
    }
}

// A tie counts as a win for neither: at 3 to 3 both clans are told false.
void ClanServer::TellEnded(const Battle& b) {
    TellClan(b.inviterClan, "ClanBattleEndedMessage",
             {{"hasWonClanBattle", b.inviterScore > b.inviteeScore}});
    TellClan(b.inviteeClan, "ClanBattleEndedMessage",
             {{"hasWonClanBattle", b.inviteeScore > b.inviterScore}});
}

void ClanServer::RoundFinished(const std::vector<Finisher>& finishers, Clock::time_point now) {
    Tick(now);  // a battle over by now counts the round no more
    auto ahead = [](const Finisher& a, const Finisher& b) {
        // More kills decide, and with equal kills fewer deaths. Two players equal in both are
        // ahead of neither, so their pair scores nothing.
        return a.kills > b.kills || (a.kills == b.kills && a.deaths < b.deaths);
    };
    for (auto& b : battles_) {
        if (!b.endsAt) continue;
        // The battle's players in the round, each once, by side: those who joined it and are
        // still members of one of its clans.
        std::vector<const Finisher*> inviters, invitees;
        std::vector<std::string> seen;
        for (const auto& f : finishers) {
            // If a player is listed twice, only the first entry counts.
            if (std::find(seen.begin(), seen.end(), f.userId) != seen.end()) continue;
            seen.push_back(f.userId);
            if (std::find(b.joined.begin(), b.joined.end(), f.userId) == b.joined.end()) continue;
            // Membership is looked up now, so someone who joined the battle and then left the clan
            // scores for no one.
            const Clan* clan = ClanOf(f.userId);
            if (clan && clan->id == b.inviterClan) inviters.push_back(&f);
            if (clan && clan->id == b.inviteeClan) invitees.push_back(&f);
        }
        int inviterPoints = 0, inviteePoints = 0;
        // Every inviter is compared with every invitee. Inviters with 5 kills and 2 deaths and
        // with 3 kills and 1 death, against one invitee with 3 kills and 4 deaths, give 2 to 0:
        // the first has more kills, the second fewer deaths.
        for (const Finisher* x : inviters) {
            for (const Finisher* y : invitees) {
                if (ahead(*x, *y)) ++inviterPoints;
                if (ahead(*y, *x)) ++inviteePoints;
            }
        }
        // Covers a round with players of only one side, where there are no pairs, and one of
        // equals only. Neither changes the score, so nobody is told.
        if (inviterPoints == 0 && inviteePoints == 0) continue;
        b.inviterScore += inviterPoints;
        b.inviteeScore += inviteePoints;
        TellBattle(b, "ClanBattleScoreUpdatedMessage", {{"clanBattleScore", ScoreObject(b)}});
    }
    // One Commit covers all battles of the round: if it fails, their new points and messages are
    // dropped together.
    Commit();
}

// ---- chat and names ----

bool ClanServer::Chat(const std::string& userId, const std::string& displayName,
                      const std::string& message) {
    Clan* clan = ClanOf(userId);
    if (!clan) {
        engine::Log::Warning("Community: dropped a clan chat line of a player in no clan");
        return false;
    }
    const nlohmann::json line = {{"teamId", "CLAN"},
                                 {"teamType", "CLAN"},
                                 {"who", displayName},
                                 {"fromId", userId},
                                 {"message", message}};
    // The line is stored before it is added to memory or sent, so a refused line is seen by
    // nobody. It bypasses Commit because chat is not part of the records.
    if (!store_.AddChatLine(ChatTeam(clan->id), line.dump(), kMaxHistory)) {
        engine::Log::Error("Community: the store did not keep a clan chat line; dropped");
        return false;
    }
    clan->chat.push_back(line);
    // Memory is cut to the same limit as the store, so a restart shows the same lines.
    if (clan->chat.size() > kMaxHistory) clan->chat.pop_front();
    for (const auto& p : clan->members) chat_(p.id, line);
    // Only the queue needs sending here. The sender is a member and gets the line back too.
    Deliver();
    return true;
}

std::vector<nlohmann::json> ClanServer::ChatLines(const std::string& userId) const {
    // Applicants are in no clan by this lookup and see no chat.
    const Clan* clan = ClanOf(userId);
    return clan ? std::vector<nlohmann::json>(clan->chat.begin(), clan->chat.end())
                : std::vector<nlohmann::json>{};
}

void ClanServer::Rename(const std::string& userId, const std::string& displayName) {
    // Indexing creates the entry for a player seen for the first time; Invite can only find
    // players who have one. The store is written only when the name differs, and if that fails the
    // new name still holds in memory.
    if (auto& known = names_[userId]; known != displayName) {
        known = displayName;
        if (!store_.PutName(userId, displayName))
            engine::Log::Error("Clans: the store did not keep the name of " + userId);
    }
    // Members, applications and invitations each carry their own copy of the name, so all of them
    // have to follow.
    for (auto& [id, clan] : clans_) {
        for (auto& p : clan.members)
            if (p.id == userId) p.displayName = displayName;
        for (auto& x : clan.applications)
            if (x.player.id == userId) x.player.displayName = displayName;
    }
    for (auto& i : invitations_) {
        if (i.inviter.id == userId) i.inviter.displayName = displayName;
        if (i.invitee.id == userId) i.invitee.displayName = displayName;
    }
    // Writes the clans only if one of those copies changed; for a player without any, the records
    // are equal and the store is left alone.
    Commit();
}

}  // namespace matchserver
