#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace matchserver {

// The rating the server decided for a player: its rating and its division's tier index.
struct StoredRating {
    std::int32_t elo = 0;
    int division = 0;
    bool operator==(const StoredRating&) const = default;
};

// The clans, their invitations and clan battles as the store keeps them (ClanServer's state).
// Times are wall-clock milliseconds since the epoch, so that they mean the same after a restart.
struct ClanRecords {
    struct Person {
        std::string id, displayName;
        bool operator==(const Person&) const = default;
    };
    struct Application {
        std::string id;
        Person player;
        bool operator==(const Application&) const = default;
    };
    struct Clan {
        std::string id, name, ownerId;
        std::vector<Person> members;  // the owner first
        std::vector<Application> applications;
        bool operator==(const Clan&) const = default;
    };
    struct Invitation {
        std::string id, clanId;
        Person inviter, invitee;
        bool declined = false;
        bool operator==(const Invitation&) const = default;
    };
    struct Battle {
        std::string id, inviterClan, inviteeClan;
        std::optional<std::int64_t> startsAtMs, endsAtMs;
        std::int32_t inviterScore = 0, inviteeScore = 0;
        std::vector<std::string> joined;
        bool operator==(const Battle&) const = default;
    };
    std::vector<Clan> clans;
    std::vector<Invitation> invitations;
    std::vector<Battle> battles;
    // The display names players greeted with: read with the clans, kept one by one (PutName).
    std::map<std::string, std::string> names;
    std::uint64_t lastId = 0;  // the last number an id was made with
    bool operator==(const ClanRecords&) const = default;
};

// What the backend keeps for every game process: the accounts (a user id's sign-in token),
// the ratings and divisions, the friends each player names, the chat teams' recent lines and
// the clans. Every Put is one transaction: it is kept whole or not at all, and false (logged)
// when it could not be kept. Reads answer what the last successful Put left.
class BackendStore {
public:
    virtual ~BackendStore() = default;

    virtual std::optional<std::string> Token(const std::string& userId) = 0;
    virtual bool PutToken(const std::string& userId, const std::string& token) = 0;

    virtual std::optional<StoredRating> Rating(const std::string& userId) = 0;
    virtual bool PutRating(const std::string& userId, const StoredRating& rating) = 0;

    virtual std::vector<std::string> Friends(const std::string& userId) = 0;
    virtual bool PutFriends(const std::string& userId, const std::vector<std::string>& ids) = 0;

    // A team's lines (each the JSON text pushed to its members), oldest first.
    virtual std::vector<std::string> ChatLines(const std::string& team) = 0;
    // Adds a line and keeps the team's newest `keep` lines.
    virtual bool AddChatLine(const std::string& team, const std::string& line,
                             std::size_t keep) = 0;

    virtual ClanRecords Clans() = 0;
    // Replaces the clans, invitations, battles and the id counter (not the names).
    virtual bool PutClans(const ClanRecords& clans) = 0;
    virtual bool PutName(const std::string& userId, const std::string& displayName) = 0;
};

// The store in memory only: gone with the process (tests, benchmarks, the load tool).
std::unique_ptr<BackendStore> MemoryStore();

// The store in one SQLite file. Null, with `error` saying why, when the file cannot be opened
// or made, is not a database, is damaged or holds a layout this server does not know.
std::unique_ptr<BackendStore> OpenSqliteStore(const std::filesystem::path& file,
                                              std::string& error);

}  // namespace matchserver
