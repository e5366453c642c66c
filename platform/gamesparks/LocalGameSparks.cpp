/*
 * Answers the game's backend requests in process from a JSON store on disk, and passes what other
 * players must see to a match server over one link. Send() picks the route: a scripted failure or
 * the unavailable state gives an error, a player search or clan event waits for the match server
 * in SearchPlayers(), and the rest are worked out at once by Handle(). Replies and pushes are
 * handed to the context or its dispatcher for delivery. The sign-in requests set session_, which
 * the other requests need. Changes to a player are made in store_ in place and then written to the
 * file.
 */
#include "platform/gamesparks/LocalGameSparks.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace platform::gamesparks {
namespace {

// Two digits a byte, high half first, so the text is twice as long as the input: the byte 0x3f
// gives "3f".
std::string Hex(const unsigned char* data, std::size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

// `bytes` random bytes as hexadecimal text: the ids and salts it makes are kept in the store.
std::string UniqueHex(std::size_t bytes) {
    // The shared helper is asked for two digits a byte, so 16 bytes come out as 32 characters. The
    // platform:: prefix is needed: without it the name would find this function and call it
    // without end.
    return platform::UniqueHex(2 * bytes);
}

// PBKDF2 with SHA-256 over the password, giving 32 bytes kept as 64 hexadecimal characters. The
// salt goes in as its text, not decoded back to bytes. A player's record holds just the salt and
// the hash, so a change to the round count or the output size would stop the passwords already
// stored from matching.
std::string HashPassword(const std::string& password, const std::string& salt) {
    unsigned char out[32];
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                      reinterpret_cast<const unsigned char*>(salt.data()),
                      static_cast<int>(salt.size()), 10000, EVP_sha256(), sizeof out, out);
    return Hex(out, sizeof out);
}

// The compare takes the same time wherever the texts differ. It reads a.size() bytes of both, so
// the lengths must be compared first. A player without a password has an empty stored hash, which
// can't equal the 64 characters of a computed one.
bool SameHash(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Error("USERNAME", "TAKEN") gives {"error": {"USERNAME": "TAKEN"}}. The outer "error" member is
// what GSResponse::HasErrors() looks for, so a failure must carry it whatever its reason.
nlohmann::json Error(const std::string& field, const std::string& reason) {
    return {{"error", {{field, reason}}}};
}

// The member reached by a dotted path, created on the way when `create`.
nlohmann::json* AtPath(nlohmann::json& root, const std::string& path, bool create) {
    // Walks one part at a time. For "a.b" the first round takes "a" and moves start to 2, the
    // second takes "b" and moves start to 4, past the end, which stops the loop. The pointer
    // returned leads into root itself, so the caller can assign through it.
    nlohmann::json* node = &root;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t dot = path.find('.', start);
        if (dot == std::string::npos) dot = path.size();
        std::string part = path.substr(start, dot - start);
        // An empty path, a doubled dot and a trailing dot all end here. The loop runs while start
        // is at most the size so that the last case is seen: "a." leaves start at 2, equal to the
        // size, and the part is empty.
        if (part.empty()) return nullptr;
        // With create, a plain value in the middle of the path gives way to an object and is lost:
        // writing "a.b" over {"a": 5} drops the 5.
        if (!node->is_object()) {
            if (!create) return nullptr;
            *node = nlohmann::json::object();
        }
        if (!node->contains(part) && !create) return nullptr;
        // Indexing adds a missing member as null, so the test above must come first to keep a
        // plain lookup from changing the tree.
        node = &(*node)[part];
        start = dot + 1;
    }
    return node;
}

// What the members of the player store hold; a member of another kind makes the store damaged.
const nlohmann::json& StoreShape() {
    // Parsed on the first call and shared afterwards. The kinds matter to the code below, which
    // reads most members with value(): that covers a missing member but throws on one that can't
    // be converted to the type of its default.
    static const auto shape = nlohmann::json::parse(R"({
        "deviceId": "string",
        "players": {"*": {
            "displayName": "string", "userName": "string", "deviceId": "string",
            "salt": "string", "passwordHash": "string",
            "scriptData": "object",
            "achievements": "array", "friends": "array", "online": "boolean",
            "matchToken": "string",
            "skill": "int", "skillWhen": "long",
            "matches": {"won": "int", "lost": "int"}
        }},
        "achievements": [{"shortCode": "string", "name": "string", "description": "string",
                          "eventKey": "string"}]
    })");
    return shape;
}

const char* const kMatchesWonBoard = "MATCHES_WON_LEADERBOARD";
const char* const kGlobalTeam = "GLOBAL_CHAT";
const char* const kClanTeam = "CLAN";
// Lowest league first, since League() gives an index into this list. Its upper bound comes from
// the list's size, so a name added at the end becomes the new top league with no other change.
const char* const kLeagueNames[] = {"Bronze", "Silver", "Gold", "Platinum", "Diamond"};

// Whole seconds in UTC; the milliseconds are cut off. 1500 gives "1970-01-01T00:00:01Z".
std::string IsoTime(std::int64_t unixMs) {
    std::time_t seconds = static_cast<std::time_t>(unixMs / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

LocalGameSparks::LocalGameSparks(ServiceContext context)
    : context_(std::move(context)),
      storePath_(context_.DataPath("gamesparks/store.json")),
      available_(context_.settings.GetBool("platform.gamesparks.available", true)) {
    store_ = JsonFile::Read(storePath_, nlohmann::json::object(), StoreShape());
    // Indexing makes a missing "players" null, so this one test covers both a new store and a
    // member of the wrong kind. The other methods rely on the object being there, above all
    // BoardRows(), which is const and can't create it.
    if (!store_["players"].is_object()) store_["players"] = nlohmann::json::object();
    deviceId_ = store_.value("deviceId", std::string());
    if (deviceId_.empty()) {
        // Written at once, so the next start reads the same id back. The device sign-in finds its
        // player by this id; a new one each time would leave the earlier player behind.
        deviceId_ = UniqueHex(16);
        store_["deviceId"] = deviceId_;
        JsonFile::Write(storePath_, store_);
    }
}

void LocalGameSparks::AddAvailabilityListener(const void* owner,
                                              std::function<void(bool)> listener) {
    availability_.Add(owner, listener);
    // Tells the new listener alone, not the others. available_ is read when the task runs, so a
    // SetAvailable() made in between is already reflected.
    context_.dispatcher->Post([listener, this] { listener(available_); });
}

void LocalGameSparks::RemoveAvailabilityListener(const void* owner) {
    availability_.Remove(owner);
}

// The flag changes at once, so the next Send() already follows it, while the listeners hear of it
// from the dispatcher. The value is captured, so two quick calls report their own two values and
// not the last one twice.
void LocalGameSparks::SetAvailable(bool available) {
    available_ = available;
    context_.dispatcher->Post([this, available] { availability_.Invoke(available); });
}

int LocalGameSparks::AddMessageListener(const std::string& kind,
                                        std::function<void(const GSData&)> listener) {
    // Ids count upwards and are not handed out again after a removal, so a late
    // RemoveMessageListener() with an old id can't take out a newer listener.
    listeners_[++lastListener_] = {kind, std::move(listener)};
    return lastListener_;
}

void LocalGameSparks::RemoveMessageListener(int id) {
    listeners_.erase(id);
}

void LocalGameSparks::Push(const std::string& kind, const nlohmann::json& message) {
    context_.dispatcher->Post([this, kind, message] {
        // The loop runs over a copy because a listener may add or remove listeners while it is
        // called, which would disturb a loop over the live list. One removed by an earlier
        // listener is therefore still called in this round, and one added hears only later pushes.
        auto copy = listeners_;
        for (auto& [id, entry] : copy) {
            if (entry.first == kind) entry.second(GSData(message));
        }
    });
}

// The cases are tried in order, and a scripted failure comes first: neither it nor the unavailable
// state reaches Handle(), so a request failed this way leaves the store and the session as they
// were. When the request is handled, its changes are made during this call, before the reply is
// delivered.
void LocalGameSparks::Send(const GSRequest& request, std::function<void(const GSResponse&)> reply) {
    auto outcome = context_.Scripted("gamesparks.Send");
    nlohmann::json answer;
    if (outcome && outcome->fail) {
        answer = Error("error", outcome->text.empty() ? "timeout" : outcome->text);
    } else if (!available_) {
        answer = Error("error", "timeout");
    } else if (SearchesPlayers(request)) {
        // The answer is not known yet, so this route leaves early. SearchPlayers() takes over the
        // reply along with the scripted outcome, and does its own "@class" and its own Answer().
        SearchPlayers(request, outcome, std::move(reply));
        return;
    } else {
        answer = Handle(request);
    }
    // The 7 is the length of "Request", which the type is expected to end in: "LogEventRequest"
    // has 15 characters, the first 8 are "LogEvent", and the class becomes ".LogEventResponse".
    // Setting a member by name needs an object, so each handler has to return one, even if empty.
    answer["@class"] = "." + request.Type().substr(0, request.Type().size() - 7) + "Response";
    auto delay =
        std::chrono::milliseconds(context_.settings.GetInt("platform.gamesparks.delay_ms", 0));
    context_.Answer(outcome, delay, [reply = std::move(reply), answer = std::move(answer)] {
        if (reply) reply(GSResponse(answer));
    });
}

bool LocalGameSparks::SearchesPlayers(const GSRequest& request) const {
    if (request.Type() != "LogEventRequest") return false;
    // Read as JSON rather than as text, so that an event key of another kind doesn't throw here.
    // It simply compares unequal and the request goes on to Handle().
    const auto key = request.Body().value("eventKey", nlohmann::json());
    return key == "SEARCH_PLAYERS" || (key.is_string() && ClanEvent(key.get<std::string>()));
}

bool LocalGameSparks::ClanEvent(const std::string& key) {
    // rfind from position 0 can match only at the start, so this is a prefix test. "CLANBATTLE_"
    // needs its own test because "CLAN_" doesn't cover it, and the last key starts with neither.
    return key.rfind("CLAN_", 0) == 0 || key.rfind("CLANBATTLE_", 0) == 0 ||
           key == "GET_CLAN_BATTLE_INFO";
}

// A player search is the match server's, which sees the players online in every game process:
// the answer comes when it has answered.
void LocalGameSparks::SearchPlayers(const GSRequest& request, const std::optional<Outcome>& outcome,
                                    std::function<void(const GSResponse&)> reply) {
    auto delay =
        std::chrono::milliseconds(context_.settings.GetInt("platform.gamesparks.delay_ms", 0));
    // The answer may come after this backend is gone: it keeps its own copy of the context.
    auto answerWith = [context = context_, outcome, delay, reply](nlohmann::json answer) {
        // The class can be fixed because SearchesPlayers() lets nothing but a "LogEventRequest"
        // through.
        answer["@class"] = ".LogEventResponse";
        context.Answer(outcome, delay, [reply, answer = std::move(answer)] {
            if (reply) reply(GSResponse(answer));
        });
    };
    auto& players = store_["players"];
    // Send() takes this route without passing the session check in Handle(), so it is made here
    // too. It also guards players[session_] below, which would otherwise add an empty record for
    // an unknown id.
    if (session_.empty() || !players.contains(session_)) {
        answerWith(Error("authentication", "NOTAUTHORIZED"));
        return;
    }
    const auto attributes = request.Body().value("attributes", nlohmann::json::object());
    const std::string key = request.Body().value("eventKey", std::string());
    if (ClanEvent(key)) {
        // The clans are the match server's: its answer is the reply, its error the error.
        const bool asked =
            attributes.is_object() &&
            ToCommunity(players[session_], "", nlohmann::json::object()) &&
            Link().Ask(key, {{"attributes", attributes}}, [answerWith](const nlohmann::json& got) {
                if (!got.is_object()) {
                    answerWith(Error("clan", "UNAVAILABLE"));
                } else if (auto error = got.find("error"); error != got.end()) {
                    // An error that isn't an object is replaced by an empty one. The member is
                    // still there, so HasErrors() reports the failure, though without a reason.
                    answerWith({{"error", error->is_object() ? *error : nlohmann::json::object()}});
                } else {
                    answerWith({{"scriptData", got.value("scriptData", nlohmann::json::object())}});
                }
            });
        // The caller is owed a reply even when no question was put to the server, be it for
        // attributes that are no object or for a server that didn't take the greeting or the
        // question.
        if (!asked) answerWith(Error("clan", "UNAVAILABLE"));
        return;
    }
    const auto name = attributes.value("displayName", nlohmann::json());
    // A missing name arrives here as null and is refused with the other kinds. The limit of 128
    // counts bytes, so a name outside ASCII reaches it with fewer letters.
    if (!name.is_string() || name.get<std::string>().size() > 128) {
        answerWith(Error("displayName", "INVALID"));
        return;
    }
    const bool asked = ToCommunity(players[session_], "", nlohmann::json::object()) &&
                       Link().Ask("SEARCH_PLAYERS", {{"displayName", name}},
                                  [answerWith](const nlohmann::json& found) {
                                      if (!found.is_object()) {
                                          answerWith(Error("search", "UNAVAILABLE"));
                                          return;
                                      }
                                      nlohmann::json data = found;
                                      // The request id belongs to the exchange with the server. It
                                      // is taken out of a copy, so that the rest can go to the
                                      // game as script data.
                                      data.erase("requestId");
                                      answerWith({{"scriptData", data}});
                                  });
    if (!asked) answerWith(Error("search", "UNAVAILABLE"));
}

// The link is made on first use and then kept, so the chat, the clans, the friends and the matches
// share one. Code that must not create it, such as the friend list, tests link_ instead of calling
// this.
MatchServerLink& LocalGameSparks::Link() {
    if (!link_) {
        // A port outside 1 to 65535 falls back to the default before it is narrowed to 16 bits;
        // 70000 gives 25020 rather than a wrapped number.
        const int port = context_.settings.GetInt("platform.gamesparks.match_server.port", 25020);
        link_ = std::make_shared<MatchServerLink>(
            context_.settings.GetString("platform.gamesparks.match_server.host", "127.0.0.1"),
            static_cast<std::uint16_t>(port > 0 && port < 65536 ? port : 25020),
            [this](const std::string& kind, const nlohmann::json& message) {
                // These two kinds change the store and are not passed to the message listeners.
                // The game sees their effect, a new rating or division, the next time it asks for
                // the account details.
                if (kind == "MatchRating" || kind == "SignedIn") {
                    FromMatchServer(kind, message);
                } else {
                    Push(kind, message);
                }
            });
    }
    return *link_;
}

// The match server gives each player a token at its first sign-in, which every later one needs,
// and decides the players' ratings and divisions: a player of this store keeps the token in its
// record and the rating and division in its script data, where the account details carry them
// to the game. What names a player this store does not know is logged and dropped.
void LocalGameSparks::FromMatchServer(const std::string& kind, const nlohmann::json& message) {
    const auto user = message.value("userId", std::string());
    auto& players = store_["players"];
    if (user.empty() || !players.contains(user)) {
        engine::Log::Warning("GameSparks: the match server's " + kind +
                             " names a player this store does not know");
        return;
    }
    auto& player = players[user];
    if (kind == "SignedIn") {
        // ToCommunity() sends this token back with each later greeting, so it has to be saved; the
        // write below serves both kinds of message.
        player["matchToken"] = message.value("token", std::string());
    } else {
        auto& script = player["scriptData"];
        if (!script.is_object()) script = nlohmann::json::object();
        script["Elo"] = message.value("Elo", 0);
        script["CurrentDivision"] = message.value("CurrentDivision", 0);
    }
    JsonFile::Write(storePath_, store_);
}

// The link to the match server is itself the real-time session, so matchmaking and the match share
// one object. It stays owned here, and the caller must not delete it. Asking for it creates the
// link if there is none yet.
IRTSession* LocalGameSparks::RealtimeSession() {
    return &Link();
}

nlohmann::json LocalGameSparks::HandleMatchmaking(const nlohmann::json& body,
                                                  const nlohmann::json& player) {
    auto code = body.find("matchShortCode");
    // The kind is tested before the text is read, as get() throws on anything but a string. The
    // code must have 1 to 64 characters, capitals, digits and underscores only: "DUEL_2" passes,
    // "duel" doesn't.
    if (code == body.end() || !code->is_string() || code->get<std::string>().empty() ||
        code->get<std::string>().size() > 64 ||
        code->get<std::string>().find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") !=
            std::string::npos) {
        return Error("matchShortCode", "INVALID");
    }
    auto skill = body.find("skill");
    if (skill != body.end() && !skill->is_number_integer()) return Error("skill", "INVALID");
    std::string group;
    if (auto it = body.find("matchGroup"); it != body.end()) {
        if (!it->is_string() || it->get<std::string>().size() > 128) {
            return Error("matchGroup", "INVALID");
        }
        group = it->get<std::string>();
    }
    match::Matchmake request;
    request.userId = session_;
    request.displayName = player.value("displayName", std::string());
    request.shortCode = code->get<std::string>();
    request.group = group;
    // A missing skill counts as 0, and one beyond 32 bits is held at the nearest limit instead of
    // wrapping: 3000000000 goes out as 2147483647.
    request.skill = skill == body.end() ? 0
                                        : static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                              skill->get<std::int64_t>(), INT32_MIN, INT32_MAX));
    // The loadout goes to the match as the account details hold it (an id that is no whole
    // number of 32 bits goes as 0, the catalogue's default).
    if (const auto script = player.find("scriptData");
        script != player.end() && script->is_object()) {
        auto id = [&](const char* key) -> std::int32_t {
            const auto it = script->find(key);
            if (it == script->end() || !it->is_number_integer()) return 0;
            const auto value = it->get<std::int64_t>();
            return value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<std::int32_t>(value);
        };
        // The order is ship, flag, sail. The three names are those HandleEquipShip() writes, so
        // the match gets what the player last equipped.
        request.loadout = {id("SelectedShip"), id("Flag"), id("Sail")};
    }
    // Greeted first, so that the connection signs in with the player's token.
    if (!ToCommunity(player, "", nlohmann::json::object()) || !Link().Matchmake(request))
        return Error("match", "UNAVAILABLE");
    // An empty answer means only that the search was taken on. Its result comes later as a pushed
    // message.
    return nlohmann::json::object();
}

// Adds the player in memory only and returns the new id. LoginReply() must follow, since it writes
// the store and starts the session; both callers pass the id straight to it.
std::string LocalGameSparks::CreatePlayer(const std::string& displayName,
                                          const std::string& userName, const std::string& password,
                                          const std::string& deviceId) {
    std::string id = UniqueHex(12);
    nlohmann::json p = {{"displayName", displayName},
                        {"userName", userName},
                        {"deviceId", deviceId},
                        {"data", nlohmann::json::object()},
                        {"scriptData", nlohmann::json::object()}};
    // Without a password the record gets neither salt nor hash, and no password sign-in can match
    // it. The salt is new for each player, so two players with the same password have different
    // hashes.
    if (!password.empty()) {
        std::string salt = UniqueHex(16);
        p["salt"] = salt;
        p["passwordHash"] = HashPassword(password, salt);
    }
    store_["players"][id] = p;
    return id;
}

// The one place that sets session_, reached only after a sign-in or registration succeeded, so a
// failed attempt leaves the earlier player signed in. The id must already be in the store:
// indexing an unknown one would add a null record, and value() throws on that. The write also
// saves a player just made by CreatePlayer().
nlohmann::json LocalGameSparks::LoginReply(const std::string& userId, bool newPlayer) {
    session_ = userId;
    JsonFile::Write(storePath_, store_);
    return {{"userId", userId},
            {"displayName", store_["players"][userId].value("displayName", std::string())},
            {"newPlayer", newPlayer}};
}

nlohmann::json LocalGameSparks::Handle(const GSRequest& request) {
    const auto& body = request.Body();
    auto& players = store_["players"];
    // A missing field and one of another kind both read as empty text, so the branches below need
    // a single test for "not given".
    auto text = [&](const char* field) {
        auto it = body.find(field);
        return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const std::string& type = request.Type();
    if (type == "DeviceAuthenticationRequest") {
        for (auto it = players.begin(); it != players.end(); ++it) {
            // Registered players carry the device id as well, so the empty user name is what picks
            // out the player made by device sign-in. Without that test this request could sign in
            // to a password account.
            if (it.value().value("deviceId", std::string()) == deviceId_ &&
                it.value().value("userName", std::string()).empty()) {
                return LoginReply(it.key(), false);
            }
        }
        return LoginReply(CreatePlayer(text("displayName"), "", "", deviceId_), true);
    }
    if (type == "AuthenticationRequest") {
        for (auto it = players.begin(); it != players.end(); ++it) {
            const auto& p = it.value();
            // The empty name is ruled out first because players made by device sign-in have one.
            // The hash comes last in the chain, so its 10000 rounds are spent only on a player
            // whose name matches.
            if (!text("userName").empty() &&
                p.value("userName", std::string()) == text("userName") &&
                SameHash(p.value("passwordHash", std::string()),
                         HashPassword(text("password"), p.value("salt", std::string())))) {
                return LoginReply(it.key(), false);
            }
        }
        // An unknown name and a wrong password get the same answer, so the reply doesn't tell
        // which names exist.
        return Error("DETAILS", "UNRECOGNISED");
    }
    if (type == "RegistrationRequest") {
        if (text("userName").empty()) return Error("USERNAME", "REQUIRED");
        // Looks through all players before one is made, which keeps user names unique. The
        // comparison is exact, so "Anna" and "anna" are two names.
        for (const auto& p : players) {
            if (p.value("userName", std::string()) == text("userName")) {
                return Error("USERNAME", "TAKEN");
            }
        }
        return LoginReply(
            CreatePlayer(text("displayName"), text("userName"), text("password"), deviceId_), true);
    }
    // The sign-in requests had to come before this point, as they are what sets the session. From
    // here on the player's record is known to exist, so it can be indexed and handed to the
    // handlers by reference.
    if (session_.empty() || !players.contains(session_)) {
        return Error("authentication", "NOTAUTHORIZED");
    }
    auto& player = players[session_];
    if (type == "AccountDetailsRequest") {
        return {{"userId", session_},
                {"displayName", player.value("displayName", std::string())},
                {"achievements", player.value("achievements", nlohmann::json::array())},
                {"scriptData", player.value("scriptData", nlohmann::json::object())}};
    }
    if (type == "ChangeUserDetailsRequest") {
        player["displayName"] = text("displayName");
        JsonFile::Write(storePath_, store_);
        return nlohmann::json::object();
    }
    if (type == "LogEventRequest") return HandleLogEvent(body, player);
    if (type == "MatchmakingRequest") return HandleMatchmaking(body, player);
    if (type == "ListAchievementsRequest") {
        auto earned = player.value("achievements", nlohmann::json::array());
        nlohmann::json list = nlohmann::json::array();
        for (const auto& a : store_.value("achievements", nlohmann::json::array())) {
            if (!a.is_object()) continue;
            auto code = a.value("shortCode", std::string());
            bool has = std::find(earned.begin(), earned.end(), code) != earned.end();
            list.push_back({{"shortCode", code},
                            {"name", a.value("name", std::string())},
                            {"description", a.value("description", std::string())},
                            {"earned", has}});
        }
        return {{"achievements", list}};
    }
    if (type == "ListGameFriendsRequest" || type == "SendFriendMessageRequest") {
        return HandleFriends(type, body, player);
    }
    if (type == "SendTeamChatMessageRequest" || type == "ListTeamChatRequest") {
        return HandleTeamChat(type, body, player);
    }
    if (type == "LeaderboardDataRequest") {
        if (text("leaderboardShortCode") != kMatchesWonBoard) {
            return Error("leaderboardShortCode", "INVALID");
        }
        auto count = body.value("entryCount", 0);
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& row : BoardRows()) {
            // Tested before each row is added: a count of 2 stops the loop at the third entrant,
            // and 0 or a negative count gives no rows.
            if (static_cast<int>(rows.size()) >= count) break;
            rows.push_back(row);
        }
        return {{"data", rows}};
    }
    if (type == "GetLeaderboardEntriesRequest") {
        nlohmann::json answer = nlohmann::json::object();
        auto boards = body.value("leaderboards", nlohmann::json::array());
        if (std::find(boards.begin(), boards.end(), kMatchesWonBoard) != boards.end()) {
            for (const auto& row : BoardRows()) {
                // A player who has reported no match has no row, and the board is then left out of
                // the answer. The league below is given either way, with a missing skill read as
                // 0.
                if (row["userId"] == session_) answer[kMatchesWonBoard] = row;
            }
        }
        const int skill = player.value("skill", 0);
        answer["scriptData"] = {{"LEAGUE", League(skill)}, {"LEAGUE_NAME", LeagueName(skill)}};
        return answer;
    }
    engine::Log::Warning("GameSparks: the local backend does not handle " + type);
    return Error("error", "UNSUPPORTED_REQUEST");
}

// The board's rows: every player who has reported a match, best skill first, then the earlier
// entry.
nlohmann::json LocalGameSparks::BoardRows() const {
    // Holds pointers into the store to avoid copying whole records. They are good only while the
    // store isn't changed, which holds within this const method.
    std::vector<std::pair<std::string, const nlohmann::json*>> entrants;
    for (auto it = store_["players"].begin(); it != store_["players"].end(); ++it) {
        if (it.value().contains("skillWhen")) entrants.emplace_back(it.key(), &it.value());
    }
    // Three players with skills 5, 7 and 5, dated 200, 300 and 100, come out as the 7, then the 5
    // from 100, then the 5 from 200, with ranks 1, 2 and 3. Equal skills don't share a rank. When
    // the dates are equal too, the stable sort keeps the order of the store.
    std::stable_sort(entrants.begin(), entrants.end(), [](const auto& a, const auto& b) {
        int sa = a.second->value("skill", 0), sb = b.second->value("skill", 0);
        if (sa != sb) return sa > sb;
        return a.second->value("skillWhen", std::int64_t{0}) <
               b.second->value("skillWhen", std::int64_t{0});
    });
    nlohmann::json rows = nlohmann::json::array();
    int rank = 0;
    for (const auto& [id, p] : entrants) {
        rows.push_back({{"userId", id},
                        {"userName", p->value("displayName", std::string())},
                        {"rank", ++rank},
                        {"SKILL_ATTR", p->value("skill", 0)},
                        {"when", IsoTime(p->value("skillWhen", std::int64_t{0}))}});
    }
    return rows;
}

int LocalGameSparks::League(int skill) {
    // Ten points of skill to a league, held at the last one: 9 gives 0 (Bronze), 25 gives 2
    // (Gold), and 73 gives 7, cut to 4 (Diamond). Skill is expected to be 0 or more, as match
    // results start it at 0 and only raise it.
    return std::min(skill / 10, static_cast<int>(std::size(kLeagueNames)) - 1);
}

std::string LocalGameSparks::LeagueName(int skill) {
    return kLeagueNames[League(skill)];
}

// A reported match result is the player's word. A loss only costs the reporter and is taken as
// it comes. A win is credited only against opponents the backend knows: each id must name a
// registered player other than the reporter, and an opponent named twice counts once; a win
// with no such opponent is recorded in the event log and changes nothing.
nlohmann::json LocalGameSparks::HandleMatchResult(bool won, const nlohmann::json& attributes,
                                                  nlohmann::json& player) {
    const auto& players = store_["players"];
    int credited = 0;
    if (won) {
        auto it = attributes.find("OPPONENT_IDS_ATTR");
        // A win without the list is allowed and simply goes uncredited, but a list of the wrong
        // kind is refused. This and the check of each id run before the record is touched, so a
        // refused event leaves the wins and the skill unchanged.
        if (it != attributes.end() && !it->is_array()) return Error("OPPONENT_IDS_ATTR", "INVALID");
        std::vector<std::string> seen;
        if (it != attributes.end()) {
            for (const auto& id : *it) {
                if (!id.is_string()) return Error("OPPONENT_IDS_ATTR", "INVALID");
                auto text = id.get<std::string>();
                if (text == session_ || !players.contains(text)) continue;
                if (std::find(seen.begin(), seen.end(), text) != seen.end()) continue;
                seen.push_back(text);
            }
        }
        // For a list with the reporter, A, A again and an unknown id, only A is kept and the count
        // is 1. The count serves as a yes or no: beating three known opponents still adds one win
        // and one point.
        credited = static_cast<int>(seen.size());
        if (credited == 0) {
            engine::Log::Warning("GameSparks: a won match named no known opponent; not credited");
        }
    }
    auto& record = player["matches"];
    if (!record.is_object()) record = {{"won", 0}, {"lost", 0}};
    if (!won) {
        record["lost"] = record.value("lost", 0) + 1;
    } else if (credited > 0) {
        record["won"] = record.value("won", 0) + 1;
        player["skill"] = player.value("skill", 0) + 1;
    }
    // A first report sets the time whatever its result, and that is what enters the player in
    // BoardRows(). Later only a credited win moves it, so losses don't cost a player the earlier
    // place among equal skills.
    if (!player.contains("skillWhen") || (won && credited > 0)) {
        player["skillWhen"] = context_.NowUnixMs();
    }
    JsonFile::Write(storePath_, store_);
    return {{"scriptData", nlohmann::json::object()}};
}

// Achievements the backend defines with this event key are earned once, with a push.
void LocalGameSparks::EarnAchievements(const std::string& key, nlohmann::json& player) {
    for (const auto& a : store_.value("achievements", nlohmann::json::array())) {
        if (!a.is_object() || a.value("eventKey", std::string()) != key) continue;
        auto code = a.value("shortCode", std::string());
        auto& earned = player["achievements"];
        if (!earned.is_array()) earned = nlohmann::json::array();
        // An achievement without a code can't be recorded as earned and is passed over. The search
        // keeps one that was already earned from being added and pushed again.
        if (code.empty() || std::find(earned.begin(), earned.end(), code) != earned.end()) continue;
        earned.push_back(code);
        JsonFile::Write(storePath_, store_);
        Push("AchievementEarnedMessage", {{"achievementShortCode", code},
                                          {"achievementName", a.value("name", std::string())},
                                          {"summary", a.value("description", std::string())}});
    }
}

nlohmann::json LocalGameSparks::HandleLogEvent(const nlohmann::json& body, nlohmann::json& player) {
    auto key = body.value("eventKey", std::string());
    if (key.empty()) return Error("eventKey", "REQUIRED");
    auto attributes = body.value("attributes", nlohmann::json::object());
    {
        // The inner block closes the file before the event is handled. Each event that gets this
        // far adds one line of JSON, including those refused further down; searches and clan
        // events take another route and are not logged here.
        std::ofstream log(context_.DataPath("gamesparks/events.log"), std::ios::app);
        log << engine::DumpJsonText(nlohmann::json{{"t", context_.NowUnixMs()},
                                                   {"userId", session_},
                                                   {"eventKey", key},
                                                   {"attributes", attributes}})
            << '\n';
    }
    auto& data = player["data"];
    if (!data.is_object()) data = nlohmann::json::object();
    // "PATH" is one path, or for a query a list of paths answered in one data object.
    std::string path;
    // One path fills both path and paths, so a query treats it as a list of one. A list leaves
    // path empty, and an update sent with a list is then refused by AtPath().
    std::vector<std::string> paths;
    if (auto it = attributes.find("PATH"); it != attributes.end() && it->is_string()) {
        path = it->get<std::string>();
        paths.push_back(path);
    } else if (it != attributes.end() && it->is_array()) {
        for (const auto& p : *it) {
            if (p.is_string()) paths.push_back(p.get<std::string>());
        }
    }
    if (key == "WIN_MATCH_EVENT" || key == "LOSE_MATCH_EVENT") {
        return HandleMatchResult(key == "WIN_MATCH_EVENT", attributes, player);
    }
    // The two match results have returned by now, so they earn nothing here. For the other keys
    // this comes before the event itself, and the achievement's push is queued ahead of the reply.
    EarnAchievements(key, player);
    if (key == "PLAYER_EQUIPSHIP") return HandleEquipShip(attributes, player);
    if (key == "DIVISION_CLAIMREWARD") return HandleClaimSeasonReward(player);
    if (key == "SAVEDATA_QUERY") {
        nlohmann::json holder = nlohmann::json::object();
        for (const auto& p : paths) {
            // The answer is keyed by the whole path and not nested: with {"a": {"b": 5}} stored,
            // asking for "a.b" gives {"a.b": 5}. A path that isn't there is left out, and asking
            // doesn't create it.
            if (auto* v = AtPath(data, p, false)) holder[p] = *v;
        }
        return {{"scriptData", {{"data", nlohmann::json::array({holder})}}}};
    }
    if (key == "SAVEDATA_LOAD") {
        // The game may have stored anything under any path, this one included.
        const auto playerData = data.find("player_Data");
        return {{"scriptData",
                 {{"data", nlohmann::json::array({data})},
                  {"player_Data", playerData != data.end() && playerData->is_object()
                                      ? *playerData
                                      : nlohmann::json::object()}}}};
    }
    if (key == "SAVEDATA_UPDATE") {
        // Missing steps are made on the way, and the value then replaces all that stood at the
        // path: "a.b" with 5 on empty data gives {"a": {"b": 5}}. No path or a malformed one gives
        // a null pointer and the error.
        auto* slot = AtPath(data, path, true);
        if (slot == nullptr || !attributes.contains("VAL")) return Error("PATH", "INVALID");
        *slot = attributes["VAL"];
        JsonFile::Write(storePath_, store_);
        return {{"scriptData", nlohmann::json::object()}};
    }
    // A key with no handling of its own still succeeds. It has been logged and may have earned an
    // achievement, and the game gets empty script data.
    return {{"scriptData", nlohmann::json::object()}};
}

// Introduces the signed-in player to the match server with name, friends and token, and sends a
// message along when kind isn't empty. The id sent is session_, so the record passed in must be
// that player's. Friends that aren't text are dropped.
bool LocalGameSparks::ToCommunity(const nlohmann::json& player, const std::string& kind,
                                  const nlohmann::json& body) {
    nlohmann::json friends = nlohmann::json::array();
    for (const auto& id : player.value("friends", nlohmann::json::array()))
        if (id.is_string()) friends.push_back(id);
    return Link().Community(session_, player.value("displayName", std::string()), kind, body,
                            friends, player.value("matchToken", std::string()));
}

// Friends are named in the player's store; whether they are online, and their names, the match
// server says (a friend in this store who has not been seen there is offline). Friend messages
// go through the server.
nlohmann::json LocalGameSparks::HandleFriends(const std::string& type, const nlohmann::json& body,
                                              const nlohmann::json& player) {
    if (type == "SendFriendMessageRequest") {
        auto ids = body.find("friendIds");
        auto message = body.find("message");
        // Each kind is tested before the value is read, so a missing or wrong field is refused
        // instead of throwing. The text must have 1 to 512 bytes; whether the ids name friends of
        // the player is not checked here.
        if (ids == body.end() || !ids->is_array() || message == body.end() ||
            !message->is_string() || message->get<std::string>().empty() ||
            message->get<std::string>().size() > 512)
            return Error("message", "INVALID");
        if (!ToCommunity(player, "FRIEND_MESSAGE", {{"friendIds", *ids}, {"message", *message}}))
            return Error("friends", "UNAVAILABLE");
        return nlohmann::json::object();
    }
    // A line to the server already open tells it of a changed list.
    if (link_) ToCommunity(player, "", nlohmann::json::object());
    const auto& players = store_["players"];
    // With no link open the list comes from the store alone; asking for friends doesn't open one.
    const auto& heard = link_ ? link_->Friends() : std::map<std::string, nlohmann::json>{};
    nlohmann::json friends = nlohmann::json::array();
    for (const auto& id : player.value("friends", nlohmann::json::array())) {
        if (!id.is_string()) continue;
        const std::string key = id.get<std::string>();
        // A friend this store doesn't know is still listed, with an empty name and offline, until
        // the match server supplies better.
        nlohmann::json entry = {{"id", key}, {"displayName", ""}, {"online", false}};
        if (players.contains(key)) {
            const auto& f = players[key];
            entry["displayName"] = f.value("displayName", std::string());
            entry["online"] = f.value("online", false);
            if (f.contains("externalIds")) entry["externalIds"] = f["externalIds"];
        }
        if (auto it = heard.find(key); it != heard.end()) {
            // The server's report can only switch the flag on; a false from it leaves what the
            // store said. In the same way its name wins over the stored one unless it is empty.
            if (it->second.value("online", false)) entry["online"] = true;
            const auto name = it->second.value("displayName", std::string());
            if (!name.empty()) entry["displayName"] = name;
        }
        friends.push_back(entry);
    }
    return {{"friends", friends}};
}

bool LocalGameSparks::AddFriend(const std::string& userId) {
    auto& players = store_["players"];
    if (session_.empty() || !players.contains(session_) || userId.empty()) {
        engine::Log::Warning("GameSparks: a friend is added for a signed-in player only");
        return false;
    }
    auto& player = players[session_];
    auto& friends = player["friends"];
    if (!friends.is_array()) friends = nlohmann::json::array();
    // Adding a friend twice keeps one entry. The id doesn't have to be in this store, as the
    // friend may play from another game process, and only the signed-in player's list changes, not
    // the friend's.
    if (std::find(friends.begin(), friends.end(), userId) == friends.end())
        friends.push_back(userId);
    JsonFile::Write(storePath_, store_);
    // The result tells whether the match server took the new list. The friend is already saved by
    // then, so false doesn't mean that the change was lost.
    return ToCommunity(player, "", nlohmann::json::object());
}

// The team chat is the match server's (every game process reaches it): a line goes there, and
// the last lines are those the server pushed on this connection. Only the global team exists.
nlohmann::json LocalGameSparks::HandleTeamChat(const std::string& type, const nlohmann::json& body,
                                               const nlohmann::json& player) {
    auto text = [&](const char* field) {
        auto it = body.find(field);
        return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const std::string team = text("teamId");
    // The clan's team is named by its type: each clan has one.
    const bool clan = team.empty() ? text("teamType") == kClanTeam : team == kClanTeam;
    // A team id, when given, decides alone, and the type counts only without one: an empty id with
    // type "CLAN" passes, while an unknown id is refused even with that type.
    if (team != kGlobalTeam && !clan) return Error("teamId", "INVALID");
    if (type == "ListTeamChatRequest") {
        const auto count = body.value("entryCount", 0);
        if (!ToCommunity(player, "", nlohmann::json::object())) return Error("chat", "UNAVAILABLE");
        // A negative count is turned into 0 first, as the cast to an unsigned size would make it
        // enormous.
        return {
            {"messages", Link().ChatLines(team, count > 0 ? static_cast<std::size_t>(count) : 0)}};
    }
    const std::string message = text("message");
    if (message.empty() || message.size() > 512) return Error("message", "INVALID");
    const nlohmann::json line = clan ? nlohmann::json{{"teamType", kClanTeam}, {"message", message}}
                                     : nlohmann::json{{"teamId", team}, {"message", message}};
    if (!ToCommunity(player, "CHAT", line)) return Error("chat", "UNAVAILABLE");
    return nlohmann::json::object();
}

// A season's reward is claimed once: the pending tier ("SeasonReward" above 0 in the script
// data) is cleared and the claim answered; without one the claim is refused.
nlohmann::json LocalGameSparks::HandleClaimSeasonReward(nlohmann::json& player) {
    auto& script = player["scriptData"];
    if (!script.is_object()) script = nlohmann::json::object();
    auto it = script.find("SeasonReward");
    // The kind is tested before the number is read. A missing reward, one already claimed (0) and
    // a negative tier are all refused the same way.
    if (it == script.end() || !it->is_number_integer() || it->get<std::int64_t>() <= 0) {
        return Error("SeasonReward", "NONE");
    }
    // Set to 0 and saved before the answer goes out, so a second claim fails the test above, even
    // after a restart.
    script["SeasonReward"] = 0;
    JsonFile::Write(storePath_, store_);
    return {{"scriptData", nlohmann::json::object()}};
}

void LocalGameSparks::EndSeason(int tier) {
    auto& players = store_["players"];
    if (session_.empty() || !players.contains(session_)) {
        engine::Log::Warning("GameSparks: a season ends for a signed-in player only");
        return;
    }
    auto& script = players[session_]["scriptData"];
    if (!script.is_object()) script = nlohmann::json::object();
    // Replaces a tier still unclaimed; tiers don't add up. HandleClaimSeasonReward() accepts it
    // only when it is above 0. The store is written before the push, so a game that claims on
    // hearing the message finds the reward there.
    script["SeasonReward"] = tier;
    JsonFile::Write(storePath_, store_);
    Push("ScriptMessage", {{"extCode", "SEASONREWARD"}, {"data", {{"SeasonReward", tier}}}});
}

// The multiplayer loadout, kept in the player's script data as the account details answer it:
// "SelectedShip", "Flag", "Sail", "Skills" {"Slot1", "Slot2"} and "Mods" {"Damage", "Speed",
// "Health", "Slot1Mod", "Slot2Mod"} (the hundredths sent, as reals). Every attribute given must
// be a whole number; one that is not refuses the whole event and changes nothing.
nlohmann::json LocalGameSparks::HandleEquipShip(const nlohmann::json& attributes,
                                                nlohmann::json& player) {
    static const char* const kNames[] = {"SHIP_INDEX", "SKILL1", "SKILL2", "FLAG",     "SAIL",
                                         "DAMAGE",     "SPEED",  "HEALTH", "SLOT1MOD", "SLOT2MOD"};
    // All attributes are checked before the first one is stored. That is what lets copy() below
    // read them as whole numbers without a test, and what keeps a bad value from leaving half a
    // loadout.
    for (const char* name : kNames) {
        auto it = attributes.find(name);
        if (it != attributes.end() && !it->is_number_integer()) return Error(name, "INVALID");
    }
    if (!attributes.contains("SHIP_INDEX")) return Error("SHIP_INDEX", "REQUIRED");
    auto& script = player["scriptData"];
    if (!script.is_object()) script = nlohmann::json::object();
    auto copy = [&](const char* from, nlohmann::json& into, const char* key, bool hundredths) {
        auto it = attributes.find(from);
        // An attribute that wasn't sent keeps its stored value, so an event with just a ship index
        // changes the ship and leaves the flag, sail, skills and mods alone.
        if (it == attributes.end()) return;
        const auto value = it->get<std::int64_t>();
        // Mods travel as whole hundredths because events have no real-number attribute: 125 is
        // stored as 1.25. Ids are stored as they came.
        into[key] =
            hundredths ? nlohmann::json(static_cast<double>(value) / 100.0) : nlohmann::json(value);
    };
    copy("SHIP_INDEX", script, "SelectedShip", false);
    copy("FLAG", script, "Flag", false);
    copy("SAIL", script, "Sail", false);
    // "Skills" is touched only when a skill was sent, so a player who never chose one has no such
    // member. "Mods" below is created in any case, perhaps empty.
    if (attributes.contains("SKILL1") || attributes.contains("SKILL2")) {
        auto& skills = script["Skills"];
        if (!skills.is_object()) skills = nlohmann::json::object();
        copy("SKILL1", skills, "Slot1", false);
        copy("SKILL2", skills, "Slot2", false);
    }
    auto& mods = script["Mods"];
    if (!mods.is_object()) mods = nlohmann::json::object();
    copy("DAMAGE", mods, "Damage", true);
    copy("SPEED", mods, "Speed", true);
    copy("HEALTH", mods, "Health", true);
    copy("SLOT1MOD", mods, "Slot1Mod", true);
    copy("SLOT2MOD", mods, "Slot2Mod", true);
    JsonFile::Write(storePath_, store_);
    return {{"scriptData", nlohmann::json::object()}};
}

}  // namespace platform::gamesparks
