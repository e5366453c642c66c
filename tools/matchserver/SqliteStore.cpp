// The backend's store in one SQLite file. Every statement is prepared with its values bound,
// never built from them; every change runs in one transaction.
#include <sqlite3.h>

#include <functional>
#include <utility>

#include "BackendStore.h"
#include "engine/core/Log.h"

namespace matchserver {
namespace {

// The layout's version, kept in the file's user_version.
constexpr int kLayout = 1;

// Run in order and only on an empty file, so an index must follow its table. The `position`
// columns hold a record's place in its list, because SQL rows have no order of their own. No
// foreign keys tie the tables together: whoever deletes a clan's row must delete its members and
// applications too. A change here also needs a new kLayout, or existing files would pass as
// current with the old tables.
constexpr const char* kSchema[] = {
    "CREATE TABLE accounts (user_id TEXT PRIMARY KEY, token TEXT NOT NULL)",
    "CREATE TABLE ratings (user_id TEXT PRIMARY KEY, elo INTEGER NOT NULL,"
    " division INTEGER NOT NULL)",
    "CREATE TABLE friends (user_id TEXT NOT NULL, position INTEGER NOT NULL,"
    " friend_id TEXT NOT NULL, PRIMARY KEY (user_id, position))",
    "CREATE TABLE chat_lines (id INTEGER PRIMARY KEY AUTOINCREMENT, team TEXT NOT NULL,"
    " line TEXT NOT NULL)",
    "CREATE INDEX chat_lines_by_team ON chat_lines (team, id)",
    "CREATE TABLE clans (id TEXT PRIMARY KEY, position INTEGER NOT NULL, name TEXT NOT NULL,"
    " owner_id TEXT NOT NULL)",
    "CREATE TABLE clan_members (clan_id TEXT NOT NULL, position INTEGER NOT NULL,"
    " user_id TEXT NOT NULL, display_name TEXT NOT NULL, PRIMARY KEY (clan_id, position))",
    "CREATE TABLE clan_applications (id TEXT PRIMARY KEY, clan_id TEXT NOT NULL,"
    " position INTEGER NOT NULL, user_id TEXT NOT NULL, display_name TEXT NOT NULL)",
    "CREATE TABLE clan_invitations (id TEXT PRIMARY KEY, position INTEGER NOT NULL,"
    " clan_id TEXT NOT NULL, inviter_id TEXT NOT NULL, inviter_name TEXT NOT NULL,"
    " invitee_id TEXT NOT NULL, invitee_name TEXT NOT NULL, declined INTEGER NOT NULL)",
    "CREATE TABLE clan_battles (id TEXT PRIMARY KEY, position INTEGER NOT NULL,"
    " inviter_clan TEXT NOT NULL, invitee_clan TEXT NOT NULL, starts_at INTEGER,"
    " ends_at INTEGER, inviter_score INTEGER NOT NULL, invitee_score INTEGER NOT NULL)",
    "CREATE TABLE clan_battle_players (battle_id TEXT NOT NULL, position INTEGER NOT NULL,"
    " user_id TEXT NOT NULL, PRIMARY KEY (battle_id, position))",
    "CREATE TABLE player_names (user_id TEXT PRIMARY KEY, display_name TEXT NOT NULL)",
    "CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL)",
};

// One prepared statement; a failure is remembered and logged once.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        // After a failed prepare `stmt_` stays null; the Bind calls then do nothing, and Row and
        // Run report false, so a chain of calls needs only one check at its end.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail();
    }
    // Finalizing a null statement does nothing, so a failed prepare needs no special case.
    ~Statement() { sqlite3_finalize(stmt_); }
    // A copy would finalize the same handle twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, while the columns read by Text and Int count from 0.
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the string may be gone or changed before
    // the statement runs.
    Statement& Bind(int at, const std::string& text) {
        if (stmt_ && sqlite3_bind_text(stmt_, at, text.data(), static_cast<int>(text.size()),
                                       SQLITE_TRANSIENT) != SQLITE_OK)
            Fail();
        return *this;
    }
    Statement& Bind(int at, std::int64_t value) {
        if (stmt_ && sqlite3_bind_int64(stmt_, at, value) != SQLITE_OK) Fail();
        return *this;
    }
    // An empty optional is stored as NULL, which MaybeInt turns back into an empty optional.
    Statement& Bind(int at, const std::optional<std::int64_t>& value) {
        if (value) return Bind(at, *value);
        if (stmt_ && sqlite3_bind_null(stmt_, at) != SQLITE_OK) Fail();
        return *this;
    }
    // The next row: true while there is one.
    bool Row() {
        // A failed Bind also stops here, so a statement with a missing value is not run. False
        // therefore means either the end of the rows or a failure; Failed tells them apart.
        if (!stmt_ || failed_) return false;
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Fail();
        return false;
    }
    // Runs a statement that answers no rows, and makes it ready for the next values.
    bool Run() {
        // Row's answer is ignored, since false is the normal end of a statement without rows;
        // `failed_` decides instead.
        Row();
        if (stmt_) {
            // Without the reset SQLite refuses new values on a statement that has been stepped.
            // Clearing the bindings makes a forgotten value NULL instead of the previous row's.
            // Callers that loop must therefore bind every parameter again.
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
        return !failed_;
    }
    // Valid only after Row has returned true. The text is fetched before its length, because
    // fetching may convert the value and so change the byte count. NULL reads as an empty string.
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(stmt_, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                    : std::string();
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::optional<std::int64_t> MaybeInt(int column) const {
        // Tested first because Int reads NULL as 0, which would make an unset time look like time
        // 0.
        if (sqlite3_column_type(stmt_, column) == SQLITE_NULL) return std::nullopt;
        return Int(column);
    }
    bool Failed() const { return failed_; }

private:
    // Must be called right after the failing SQLite call, since sqlite3_errmsg describes the
    // latest one on the connection. The flag is not cleared again, so a statement that has failed
    // once stays failed.
    void Fail() {
        if (!failed_) engine::Log::Error(std::string("Backend store: ") + sqlite3_errmsg(db_));
        failed_ = true;
    }
    // Borrowed: Sqlite owns the connection and closes it.
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
};

// Owns the connection. Reads prepare a statement and step through it directly; writes wrap theirs
// in Transaction and return whether the change was kept.
class Sqlite final : public BackendStore {
public:
    explicit Sqlite(sqlite3* db) : db_(db) {}
    // sqlite3_close refuses while statements are still open. The Statement objects are all locals
    // of the methods, so none is left by now. A null handle is accepted and ignored.
    ~Sqlite() override { sqlite3_close(db_); }

    // Checks the file and makes its tables when it is new; false with `error` when it is not
    // a store this server may use.
    bool Open(std::string& error) {
        auto pragma = [&](const char* sql, std::string* answer = nullptr) {
            Statement s(db_, sql);
            const bool row = s.Row();
            if (row && answer) *answer = s.Text(0);
            return !s.Failed() && (row || !answer);
        };
        // One server at a time: the file stays locked while this one runs.
        std::string version, check, mode;
        // The locking mode comes first, so that the lock taken by the first read is kept. Reading
        // user_version is that first read, and it shows whether the file is a database and whether
        // another process holds it.
        if (!pragma("PRAGMA locking_mode = EXCLUSIVE", &mode) ||
            !pragma("PRAGMA user_version", &version)) {
            // Extended codes are switched on, so the low byte is cut out to get the primary one:
            // SQLITE_BUSY_RECOVERY is 261, and 261 & 0xff is 5, SQLITE_BUSY.
            error = (sqlite3_errcode(db_) & 0xff) == SQLITE_BUSY
                        ? std::string("is in use by another server")
                        : std::string("is not a database, or is damaged: ") + sqlite3_errmsg(db_);
            return false;
        }
        if (!pragma("PRAGMA quick_check", &check) || check != "ok") {
            error = "is damaged: " + (check.empty() ? std::string(sqlite3_errmsg(db_)) : check);
            return false;
        }
        std::string journal;
        // With a write-ahead log, NORMAL syncs at checkpoints and not at every commit. A crash of
        // the server loses no commit; a power cut may lose the latest ones but does not damage the
        // file.
        if (!pragma("PRAGMA journal_mode = WAL", &journal) ||
            !pragma("PRAGMA synchronous = NORMAL")) {
            error = std::string("cannot be set up: ") + sqlite3_errmsg(db_);
            return false;
        }
        // Tables and version number are written in one transaction, so a file cannot be left with
        // half a layout. A file already at this layout passes through unchanged.
        const bool made = Transaction([&] {
            if (version == std::to_string(kLayout)) return true;
            Statement tables(db_, "SELECT count(*) FROM sqlite_master");
            // A new file has version 0 and no tables. Version 0 with tables is some other
            // program's database, and a version such as 7 is an unknown layout; both are left
            // untouched.
            if (version != "0" || !tables.Row() || tables.Int(0) != 0) return false;
            for (const char* sql : kSchema)
                if (!Statement(db_, sql).Run()) return false;
            return Statement(db_, "PRAGMA user_version = 1").Run();
        });
        // A write takes the file's lock, which this connection then holds until it closes.
        const bool locked =
            made && Transaction([&] {
                // The count starts at 1, because coalesce turns the missing row into 0, and grows
                // by one at each opening. The write is needed even for an existing file, where the
                // transaction above changes nothing; it also shows at the start whether the file
                // can be written.
                return Statement(
                           db_,
                           "INSERT OR REPLACE INTO counters (name, value) VALUES ('opened',"
                           " coalesce((SELECT value FROM counters WHERE name = 'opened'), 0) + 1)")
                    .Run();
            });
        if (!made) {
            error = "holds a layout this server does not know (version " + version + ")";
            return false;
        }
        if (!locked) error = std::string("cannot be written: ") + sqlite3_errmsg(db_);
        return locked;
    }

    // Empty when the user has no account, and also when the read fails, which Statement logs.
    std::optional<std::string> Token(const std::string& userId) override {
        Statement s(db_, "SELECT token FROM accounts WHERE user_id = ?");
        s.Bind(1, userId);
        if (!s.Row()) return std::nullopt;
        return s.Text(0);
    }
    // The user's id is the primary key, so a new token replaces the old one.
    bool PutToken(const std::string& userId, const std::string& token) override {
        return Transaction([&] {
            return Statement(db_, "INSERT OR REPLACE INTO accounts (user_id, token) VALUES (?, ?)")
                .Bind(1, userId)
                .Bind(2, token)
                .Run();
        });
    }

    std::optional<StoredRating> Rating(const std::string& userId) override {
        Statement s(db_, "SELECT elo, division FROM ratings WHERE user_id = ?");
        s.Bind(1, userId);
        if (!s.Row()) return std::nullopt;
        return StoredRating{static_cast<std::int32_t>(s.Int(0)), static_cast<int>(s.Int(1))};
    }
    bool PutRating(const std::string& userId, const StoredRating& rating) override {
        return Transaction([&] {
            return Statement(db_,
                             "INSERT OR REPLACE INTO ratings (user_id, elo, division)"
                             " VALUES (?, ?, ?)")
                .Bind(1, userId)
                .Bind(2, std::int64_t{rating.elo})
                .Bind(3, std::int64_t{rating.division})
                .Run();
        });
    }

    std::vector<std::string> Friends(const std::string& userId) override {
        Statement s(db_, "SELECT friend_id FROM friends WHERE user_id = ? ORDER BY position");
        s.Bind(1, userId);
        std::vector<std::string> ids;
        while (s.Row()) ids.push_back(s.Text(0));
        return ids;
    }
    // Replaces the whole list; an empty `ids` clears it. The old rows must go first, because
    // positions start again at 0 and would clash with them in the primary key. If an insert fails,
    // the rollback brings the old list back.
    bool PutFriends(const std::string& userId, const std::vector<std::string>& ids) override {
        return Transaction([&] {
            if (!Statement(db_, "DELETE FROM friends WHERE user_id = ?").Bind(1, userId).Run())
                return false;
            // Prepared once and run for each friend. Run clears the bindings, which is why the
            // user's id is bound again in every round.
            Statement insert(db_,
                             "INSERT INTO friends (user_id, position, friend_id) VALUES (?, ?, ?)");
            for (std::size_t i = 0; i < ids.size(); ++i) {
                if (!insert.Bind(1, userId).Bind(2, Position(i)).Bind(3, ids[i]).Run())
                    return false;
            }
            return true;
        });
    }

    // AUTOINCREMENT hands out rising ids, so ordering by id gives the oldest line first.
    std::vector<std::string> ChatLines(const std::string& team) override {
        Statement s(db_, "SELECT line FROM chat_lines WHERE team = ? ORDER BY id");
        s.Bind(1, team);
        std::vector<std::string> lines;
        while (s.Row()) lines.push_back(s.Text(0));
        return lines;
    }
    // Adds the line, then trims the team's history to the newest `keep` lines. Ids are shared by
    // all teams and have gaps within one, so the rows to keep are selected and not computed: with
    // ids 4, 9, 10 and 15 and `keep` 3, the query picks 15, 10 and 9, and 4 is deleted. With
    // `keep` 0 the new line goes too.
    bool AddChatLine(const std::string& team, const std::string& line, std::size_t keep) override {
        return Transaction([&] {
            return Statement(db_, "INSERT INTO chat_lines (team, line) VALUES (?, ?)")
                       .Bind(1, team)
                       .Bind(2, line)
                       .Run() &&
                   Statement(db_,
                             "DELETE FROM chat_lines WHERE team = ? AND id NOT IN (SELECT id FROM"
                             " chat_lines WHERE team = ? ORDER BY id DESC LIMIT ?)")
                       .Bind(1, team)
                       .Bind(2, team)
                       .Bind(3, Position(keep))
                       .Run();
        });
    }

    ClanRecords Clans() override;
    bool PutClans(const ClanRecords& clans) override;
    // Names are written one at a time here, not by PutClans, though Clans reads them back with the
    // other records.
    bool PutName(const std::string& userId, const std::string& displayName) override {
        return Transaction([&] {
            return Statement(db_,
                             "INSERT OR REPLACE INTO player_names (user_id, display_name)"
                             " VALUES (?, ?)")
                .Bind(1, userId)
                .Bind(2, displayName)
                .Run();
        });
    }

private:
    static std::int64_t Position(std::size_t i) { return static_cast<std::int64_t>(i); }

    // Runs `body` in one transaction: committed when it returns true, else rolled back.
    bool Transaction(const std::function<bool()>& body) {
        // IMMEDIATE takes the write lock at once, so a conflict shows before `body` has done any
        // work. Calls must not be nested: SQLite refuses a BEGIN inside a transaction.
        if (!Statement(db_, "BEGIN IMMEDIATE").Run()) return false;
        // A failed COMMIT is rolled back like a failed body. The statements made inside `body` are
        // finalized when it returns, before the commit.
        if (body() && Statement(db_, "COMMIT").Run()) return true;
        Statement(db_, "ROLLBACK").Run();
        engine::Log::Error("Backend store: a change was not kept");
        return false;
    }

    sqlite3* db_;
};

// Loads parents before children: clans and battles go in first, and their id maps then tell where
// each member, application or player belongs. Each query has its own block, so its statement is
// finalized before the next one begins.
ClanRecords Sqlite::Clans() {
    ClanRecords out;
    std::map<std::string, std::size_t> at;  // clans by id: their place in `out.clans`
    {
        Statement s(db_, "SELECT id, name, owner_id FROM clans ORDER BY position");
        while (s.Row()) {
            // The size before the push is the new clan's index. An index stays valid when the
            // vector grows, where a pointer would not.
            at[s.Text(0)] = out.clans.size();
            out.clans.push_back({s.Text(0), s.Text(1), s.Text(2), {}, {}});
        }
    }
    {
        // The order by position matters only within a clan; the map finds the clan itself. A row
        // whose clan is not in the map is skipped.
        Statement s(db_,
                    "SELECT clan_id, user_id, display_name FROM clan_members"
                    " ORDER BY clan_id, position");
        while (s.Row())
            if (auto it = at.find(s.Text(0)); it != at.end())
                out.clans[it->second].members.push_back({s.Text(1), s.Text(2)});
    }
    {
        Statement s(db_,
                    "SELECT clan_id, id, user_id, display_name FROM clan_applications"
                    " ORDER BY clan_id, position");
        while (s.Row())
            if (auto it = at.find(s.Text(0)); it != at.end())
                out.clans[it->second].applications.push_back({s.Text(1), {s.Text(2), s.Text(3)}});
    }
    {
        // Invitations form one list across all clans, so they are read in plain position order and
        // not looked up in the map.
        Statement s(db_,
                    "SELECT id, clan_id, inviter_id, inviter_name, invitee_id, invitee_name,"
                    " declined FROM clan_invitations ORDER BY position");
        while (s.Row())
            out.invitations.push_back({s.Text(0),
                                       s.Text(1),
                                       {s.Text(2), s.Text(3)},
                                       {s.Text(4), s.Text(5)},
                                       s.Int(6) != 0});
    }
    std::map<std::string, std::size_t> battleAt;
    {
        Statement s(db_,
                    "SELECT id, inviter_clan, invitee_clan, starts_at, ends_at, inviter_score,"
                    " invitee_score FROM clan_battles ORDER BY position");
        while (s.Row()) {
            // Players are attached through this index below, in the same way as members to clans.
            battleAt[s.Text(0)] = out.battles.size();
            out.battles.push_back({s.Text(0),
                                   s.Text(1),
                                   s.Text(2),
                                   s.MaybeInt(3),
                                   s.MaybeInt(4),
                                   static_cast<std::int32_t>(s.Int(5)),
                                   static_cast<std::int32_t>(s.Int(6)),
                                   {}});
        }
    }
    {
        Statement s(db_,
                    "SELECT battle_id, user_id FROM clan_battle_players"
                    " ORDER BY battle_id, position");
        while (s.Row())
            if (auto it = battleAt.find(s.Text(0)); it != battleAt.end())
                out.battles[it->second].joined.push_back(s.Text(1));
    }
    {
        Statement s(db_, "SELECT user_id, display_name FROM player_names");
        while (s.Row()) out.names[s.Text(0)] = s.Text(1);
    }
    {
        Statement s(db_, "SELECT value FROM counters WHERE name = 'clan_ids'");
        // Without the row, as in a new store, `lastId` keeps its initial value.
        if (s.Row()) out.lastId = static_cast<std::uint64_t>(s.Int(0));
    }
    return out;
}

// Replaces everything: `c` must hold the complete records, since whatever it lacks is deleted. Any
// failure, such as two clans with the same id, rolls the whole change back and leaves the former
// records in place.
bool Sqlite::PutClans(const ClanRecords& c) {
    return Transaction([&] {
        // `player_names` and `counters` are not cleared: names have their own writer, and the
        // counters hold more than this method's value.
        for (const char* sql : {"DELETE FROM clans", "DELETE FROM clan_members",
                                "DELETE FROM clan_applications", "DELETE FROM clan_invitations",
                                "DELETE FROM clan_battles", "DELETE FROM clan_battle_players"}) {
            if (!Statement(db_, sql).Run()) return false;
        }
        Statement clan(db_, "INSERT INTO clans (id, position, name, owner_id) VALUES (?, ?, ?, ?)");
        Statement member(db_,
                         "INSERT INTO clan_members (clan_id, position, user_id, display_name)"
                         " VALUES (?, ?, ?, ?)");
        Statement application(db_,
                              "INSERT INTO clan_applications (id, clan_id, position, user_id,"
                              " display_name) VALUES (?, ?, ?, ?, ?)");
        for (std::size_t i = 0; i < c.clans.size(); ++i) {
            const auto& k = c.clans[i];
            if (!clan.Bind(1, k.id).Bind(2, Position(i)).Bind(3, k.name).Bind(4, k.ownerId).Run())
                return false;
            // Positions start at 0 again for each clan, which works because the key is the pair of
            // clan and position.
            for (std::size_t m = 0; m < k.members.size(); ++m) {
                const auto& p = k.members[m];
                if (!member.Bind(1, k.id)
                         .Bind(2, Position(m))
                         .Bind(3, p.id)
                         .Bind(4, p.displayName)
                         .Run())
                    return false;
            }
            for (std::size_t a = 0; a < k.applications.size(); ++a) {
                const auto& x = k.applications[a];
                // The application's id alone is the key, so it must be unique across all clans,
                // not just within one.
                if (!application.Bind(1, x.id)
                         .Bind(2, k.id)
                         .Bind(3, Position(a))
                         .Bind(4, x.player.id)
                         .Bind(5, x.player.displayName)
                         .Run())
                    return false;
            }
        }
        Statement invitation(db_,
                             "INSERT INTO clan_invitations (id, position, clan_id, inviter_id,"
                             " inviter_name, invitee_id, invitee_name, declined)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        for (std::size_t i = 0; i < c.invitations.size(); ++i) {
            const auto& x = c.invitations[i];
            if (!invitation.Bind(1, x.id)
                     .Bind(2, Position(i))
                     .Bind(3, x.clanId)
                     .Bind(4, x.inviter.id)
                     .Bind(5, x.inviter.displayName)
                     .Bind(6, x.invitee.id)
                     .Bind(7, x.invitee.displayName)
                     .Bind(8, std::int64_t{x.declined ? 1 : 0})
                     .Run())
                return false;
        }
        Statement battle(db_,
                         "INSERT INTO clan_battles (id, position, inviter_clan, invitee_clan,"
                         " starts_at, ends_at, inviter_score, invitee_score)"
                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        Statement player(db_,
                         "INSERT INTO clan_battle_players (battle_id, position, user_id)"
                         " VALUES (?, ?, ?)");
        for (std::size_t i = 0; i < c.battles.size(); ++i) {
            const auto& b = c.battles[i];
            // The two times are optional, so an unset one is stored as NULL and not as 0.
            if (!battle.Bind(1, b.id)
                     .Bind(2, Position(i))
                     .Bind(3, b.inviterClan)
                     .Bind(4, b.inviteeClan)
                     .Bind(5, b.startsAtMs)
                     .Bind(6, b.endsAtMs)
                     .Bind(7, std::int64_t{b.inviterScore})
                     .Bind(8, std::int64_t{b.inviteeScore})
                     .Run())
                return false;
            for (std::size_t j = 0; j < b.joined.size(); ++j)
                if (!player.Bind(1, b.id).Bind(2, Position(j)).Bind(3, b.joined[j]).Run())
                    return false;
        }
        // Saved in the same transaction as the records, so the last id given out cannot fall out
        // of step with the ids in use.
        return Statement(db_,
                         "INSERT OR REPLACE INTO counters (name, value) VALUES ('clan_ids', ?)")
            .Bind(1, static_cast<std::int64_t>(c.lastId))
            .Run();
    });
}

}  // namespace

std::unique_ptr<BackendStore> OpenSqliteStore(const std::filesystem::path& file,
                                              std::string& error) {
    // The result is not examined: if the directory could not be made, opening the file fails below
    // and supplies the message.
    std::error_code made;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), made);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.string().c_str(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto store = std::make_unique<Sqlite>(db);  // closes the handle whatever happens
    if (rc != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails, and it holds the more exact
        // message. Without one, the text for the bare code has to do.
        error =
            file.string() + " cannot be opened: " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        return nullptr;
    }
    // No waiting: a file held by another server is reported at once.
    sqlite3_busy_timeout(db, 0);
    sqlite3_extended_result_codes(db, 1);
    if (!store->Open(error)) {
        // Open's messages are sentence ends such as "is in use by another server", and the file's
        // name completes them.
        error = file.string() + " " + error;
        // Returning destroys `store`, which closes the connection and with it gives up the file's
        // lock.
        return nullptr;
    }
    return store;
}

}  // namespace matchserver
