/*
 * Turns the numbered keys of one server message into a typed struct, or into nothing when a check
 * fails. Each Read function builds a Reader, pulls its keys through the typed getters and hands
 * the struct to Result, which gives it out only if no getter met a fault. The getters don't throw
 * or return early, so a reader can run to its end on a bad message and still yield nothing. Lists
 * go through Count first, which proves that the keys are there, and then through Entries. Check
 * runs the same readers and keeps only pass or fail.
 */
#include "game/net/match/MatchMessages.h"

#include <cmath>
#include <variant>

#include "engine/core/Log.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/match/MatchRecords.h"

namespace Tindrel::Networking::MatchMessages {
namespace {

using MC = MessageConstants;

// Reads the keys of one message; the first fault is kept and every later read is neutral.
class Reader {
public:
    // The data and the context are held by reference, so both must outlive the reader; each one
    // here lives on the stack of a single call. The op code serves the log line only.
    Reader(int opCode, const ServerMessageData& data, const Context& context)
        : op_(opCode), data_(data), context_(context) {}

    // Tells an absent key from one that holds 0, which the number getters alone cannot do. It says
    // nothing about the value's kind.
    bool Has(unsigned key) const { return data_.values.count(key) != 0; }

    // An absent key is no fault and gives the fallback. The kind must match exactly: a real number
    // such as 3.0 under the key fails the message instead of being converted.
    std::int64_t Whole(unsigned key, std::int64_t fallback = 0) {
        auto it = data_.values.find(key);
        if (it == data_.values.end()) return fallback;
        if (const long long* v = std::get_if<long long>(&it->second)) return *v;
        Fail(key, "is not a whole number");
        return fallback;
    }
    // The range is checked before the cast, so 2147483648 fails the message and reads as 0 instead
    // of wrapping to a negative number.
    int Int(unsigned key) {
        const std::int64_t v = Whole(key);
        if (v < INT32_MIN || v > INT32_MAX) {
            Fail(key, "does not fit 32 bits");
            return 0;
        }
        return static_cast<int>(v);
    }
    // An absent flag reads as 0 and passes. A bad value such as 2 is still returned, but the fault
    // it sets makes Result withhold the struct.
    int Flag(unsigned key) {
        const int v = Int(key);
        if (v != 0 && v != 1) Fail(key, "is neither 0 nor 1");
        return v;
    }
    // Absence and 0 differ here: with no key the side is 0 and the message stays good, while a 0
    // that was sent fails like any other value but 1 and 3.
    int Side(unsigned key) {
        if (!Has(key)) return 0;
        const int v = Int(key);
        if (v != 1 && v != 3) Fail(key, "is not a side (1 or 3)");
        return v;
    }
    // Both ends are inclusive, and only a key that is present is checked. An absent one therefore
    // gives 0 even where low is 1, as with the ability of a special action.
    int Ranged(unsigned key, int low, int high, const char* what) {
        const int v = Int(key);
        if (Has(key) && (v < low || v > high)) Fail(key, what);
        return v;
    }
    // Only a real number is taken; a whole number under the key fails, the reverse of Whole. NaN
    // and infinity are stopped here because NaN would slip through the later comparison with the
    // arena's extent.
    float Float(unsigned key) {
        auto it = data_.values.find(key);
        if (it == data_.values.end()) return 0.0f;
        const double* v = std::get_if<double>(&it->second);
        if (!v) {
            Fail(key, "is not a real number");
            return 0.0f;
        }
        if (!std::isfinite(*v)) {
            Fail(key, "is not finite");
            return 0.0f;
        }
        return static_cast<float>(*v);
    }
    // A coordinate along x or z: finite and inside the arena.
    float Coordinate(unsigned key) {
        // The edge itself is inside: 1000 and -1000 pass, 1000.5 fails.
        const float v = Float(key);
        if (std::fabs(v) > ArenaExtent) Fail(key, "lies outside the arena");
        return v;
    }
    // A whole-unit coordinate (a pickup's place).
    float WholeCoordinate(unsigned key) {
        const int v = Int(key);
        // The value is widened to double before abs, since the absolute value of the smallest int
        // does not fit an int.
        if (std::abs(static_cast<double>(v)) > ArenaExtent) Fail(key, "lies outside the arena");
        return static_cast<float>(v);
    }
    std::string Text(unsigned key) {
        auto it = data_.values.find(key);
        if (it == data_.values.end()) return {};
        if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
        Fail(key, "is not a text");
        return {};
    }
    // A player id that must name one of the match's players.
    std::string Player(unsigned key) {
        std::string id = Text(key);
        // Once a fault is recorded the callback is no longer asked. An absent key reaches it as an
        // empty id, so the callback decides on that too; with no callback set, every id passes.
        if (ok_ && context_.isMatchPlayer && !context_.isMatchPlayer(id))
            Fail(key, "names no player of the match");
        return id;
    }
    // A list count: entries of `width` keys from `first`, each entry's keys all present.
    int Count(unsigned key, unsigned first, unsigned width) {
        // Lists of players share the context's cap; the pickup list passes its own to the overload
        // below.
        return Count(key, first, width, context_.maxPlayers);
    }
    int Count(unsigned key, unsigned first, unsigned width, int cap) {
        const int n = Int(key);
        // A count that is absent, zero or negative means an empty list, not a fault.
        if (!ok_ || n <= 0) return 0;
        // The cap comes before the key search, so a huge count can neither drive a long loop nor
        // overflow the key arithmetic.
        if (n > cap) {
            Fail(key, "counts more entries than allowed");
            return 0;
        }
        for (int i = 0; i < n; ++i) {
            for (unsigned k = 0; k < width; ++k) {
                // For a fire report with 2 hits, first 5 and width 3, keys 5 to 10 must exist; if
                // key 10 is missing the whole message fails, not just the second hit.
                if (!Has(first + width * static_cast<unsigned>(i) + k)) {
                    Fail(key, "counts more entries than the message holds");
                    return 0;
                }
            }
        }
        return n;
    }

    void Fail(unsigned key, const char* why) {
        // Only the first fault is logged, so one reader writes at most one warning however many
        // keys are bad.
        if (!ok_) return;
        ok_ = false;
        engine::Log::Warning("MatchMessages: dropped op " + std::to_string(op_) + ": key " +
                             std::to_string(key) + " " + why);
    }
    bool ok() const { return ok_; }

    template <class T>
    std::optional<T> Result(T value) const {
        // The one gate between the getters and the caller: values read before or after a fault,
        // half-filled lists included, are discarded here.
        if (!ok_) return std::nullopt;
        return value;
    }

private:
    int op_;
    const ServerMessageData& data_;
    const Context& context_;
    bool ok_ = true;
};

constexpr int kPickupTypes = 3;
// NumberOfTypes is 11, so the highest ability accepted is 10, Firewall. A power added before
// NumberOfTypes raises this limit by itself.
constexpr int kAbilities = static_cast<int>(SpecialAbility::NumberOfTypes) - 1;
// Tied to the last enumerator by name: an effect added after Mortar_Updated is refused until this
// line names it.
constexpr int kLastStatus = static_cast<int>(StatusEffectType::Mortar_Updated);

// The entries of a list: `read` takes each entry's first key, while the message reads well.
template <class F>
auto Entries(Reader& r, int count, unsigned first, unsigned width, F read) {
    // The element type is whatever the lambda returns. Entry i starts at first + width * i, so
    // with scores (first 2, width 5) the third entry starts at key 12. A fault ends the loop early
    // and leaves a short list, which Result then withholds.
    std::vector<decltype(read(first))> entries;
    for (int i = 0; i < count && r.ok(); ++i)
        entries.push_back(read(first + width * static_cast<unsigned>(i)));
    return entries;
}

// Three keys per ship: id, died flag, health. Fire reports and health updates share this layout
// and differ only in the first key; count must come from Count with the same first key and width
// 3.
std::vector<Hit> Hits(Reader& r, int count, unsigned first) {
    return Entries(r, count, first, 3, [&r](unsigned k) {
        Hit hit;
        hit.playerId = r.Player(k);
        hit.died = r.Flag(k + 1) == 1;
        hit.health = r.Int(k + 2);
        return hit;
    });
}

}  // namespace

// The sync id is read as plain text and not checked against the match's players. Steering,
// heading, speed and turn rate need only be finite; x and z must also lie in the arena.
std::optional<Sync> ReadSync(const ServerMessageData& data, const Context& context) {
    Reader r(MC::SYNCTRANSFORM, data, context);
    Sync s;
    s.syncId = r.Text(1);
    s.stamp = r.Whole(2);
    s.steering = r.Float(3);
    s.sails = r.Ranged(4, 0, 1, "is not a sail state (0 or 1)");
    s.x = r.Coordinate(5);
    s.z = r.Coordinate(6);
    s.heading = r.Float(7);
    s.speed = r.Float(8);
    s.turnRate = r.Float(9);
    return r.Result(s);
}

std::optional<Fire> ReadFire(const ServerMessageData& data, const Context& context) {
    Reader r(MC::FIRECOMMAND, data, context);
    Fire f;
    f.shooter = r.Text(1);
    f.side = r.Side(2);
    // The fallback of -1 keeps a report without a stamp apart from one stamped 0.
    f.stamp = r.Whole(3, -1);
    // The first key, 5, is given to both Count and Hits; if the two differed, the keys proved
    // present would not be the keys read.
    f.hits = Hits(r, r.Count(4, 5, 3), 5);
    return r.Result(f);
}

std::optional<std::vector<Score>> ReadScores(const ServerMessageData& data,
                                             const Context& context) {
    Reader r(MC::SCORESUPDATE, data, context);
    // Key 1 holds the count and entries take five keys each: the first uses 2 to 6, the second 7
    // to 11.
    const auto scores = Entries(r, r.Count(1, 2, 5), 2, 5, [&r](unsigned k) {
        Score s;
        s.playerId = r.Player(k);
        s.kills = r.Int(k + 1);
        s.deaths = r.Int(k + 2);
        s.steals = r.Int(k + 3);
        s.assists = r.Int(k + 4);
        return s;
    });
    return r.Result(scores);
}

std::optional<std::vector<Pickup>> ReadPickups(const ServerMessageData& data,
                                               const Context& context) {
    Reader r(MC::PICKUP, data, context);
    // Count has proved every key of an entry present, so the type check applies to each pickup and
    // a type of 0 fails the message.
    const auto pickups = Entries(r, r.Count(1, 2, 4, MaxPickups), 2, 4, [&r](unsigned k) {
        Pickup p;
        p.id = r.Int(k);
        p.type = r.Ranged(k + 1, 1, kPickupTypes, "is not a pickup type");
        p.x = r.WholeCoordinate(k + 2);
        p.z = r.WholeCoordinate(k + 3);
        return p;
    });
    return r.Result(pickups);
}

std::optional<Health> ReadHealth(const ServerMessageData& data, const Context& context) {
    Reader r(MC::PLAYERVALUESUPDATE, data, context);
    Health h;
    // Key 2 holds the source, so the ships start at key 3, not right after the count.
    const int n = r.Count(1, 3, 3);
    h.source = r.Text(2);
    h.ships = Hits(r, n, 3);
    return r.Result(h);
}

std::optional<SpecialAction> ReadSpecialAction(const ServerMessageData& data,
                                               const Context& context) {
    Reader r(MC::UPDATESPECIALABILITY, data, context);
    SpecialAction a;
    a.playerId = r.Player(1);
    a.ability = r.Ranged(2, 1, kAbilities, "is not a special power");
    // Keys 3 and 4 are looked at for Mortar only. For other powers the target stays 0, 0 and
    // whatever those keys hold cannot fail the message.
    if (a.ability == static_cast<int>(SpecialAbility::Mortar)) {
        a.x = r.Coordinate(3);
        a.z = r.Coordinate(4);
    }
    return r.Result(a);
}

std::optional<Status> ReadStatus(const ServerMessageData& data, const Context& context,
                                 bool inflicted) {
    // The flag picks the op code for the log line and, below, whether a side is read; a cleared
    // effect ignores key 3.
    Reader r(inflicted ? MC::INFLICTSTATUSEFFECT : MC::CLEARSTATUSEFFECT, data, context);
    Status s;
    s.playerId = r.Player(1);
    s.effect = r.Ranged(2, 0, kLastStatus, "is not a status effect");
    if (inflicted && s.effect == static_cast<int>(StatusEffectType::SniperShot_Updated))
        s.side = r.Side(3);
    return r.Result(s);
}

std::optional<King> ReadKing(const ServerMessageData& data, const Context& context) {
    Reader r(MC::OBJECTIVE_KINGUPDATE, data, context);
    King k;
    // The player counts are bounded by the match size, while the scores may be any 32-bit number,
    // negative ones included.
    k.redCount = r.Ranged(1, 0, context.maxPlayers, "is not a player count");
    k.blueCount = r.Ranged(2, 0, context.maxPlayers, "is not a player count");
    k.redScore = r.Int(3);
    k.blueScore = r.Int(4);
    return r.Result(k);
}

std::optional<std::vector<Finisher>> ReadEndTimer(const ServerMessageData& data,
                                                  const Context& context) {
    Reader r(MC::ENDTIMER, data, context);
    // Finishers keep the order of the message; the placement is taken as sent and is not compared
    // with that order.
    const auto ranked = Entries(r, r.Count(1, 2, 3), 2, 3, [&r](unsigned k) {
        Finisher f;
        f.playerId = r.Player(k);
        f.eloChange = r.Int(k + 1);
        f.placement = r.Int(k + 2);
        return f;
    });
    return r.Result(ranked);
}

// Decodes the message and throws the result away. A caller that wants the values has to run the
// reader itself, and a failing message is then logged by each run.
bool Check(int opCode, const ServerMessageData& data, const Context& context) {
    switch (opCode) {
        case MC::SYNCTRANSFORM:
            return ReadSync(data, context).has_value();
        case MC::FIRECOMMAND:
            return ReadFire(data, context).has_value();
        case MC::SCORESUPDATE:
            return ReadScores(data, context).has_value();
        case MC::PICKUP:
            return ReadPickups(data, context).has_value();
        case MC::PLAYERVALUESUPDATE:
            return ReadHealth(data, context).has_value();
        case MC::UPDATESPECIALABILITY:
            return ReadSpecialAction(data, context).has_value();
        case MC::INFLICTSTATUSEFFECT:
        case MC::CLEARSTATUSEFFECT:
            return ReadStatus(data, context, opCode == MC::INFLICTSTATUSEFFECT).has_value();
        case MC::OBJECTIVE_KINGUPDATE:
            return ReadKing(data, context).has_value();
        case MC::ENDTIMER:
            return ReadEndTimer(data, context).has_value();
        case MC::RECEIVEDPAWNPOSITION: {
            // No struct is filled for this op code; the getters are called only for the faults
            // they may record.
            Reader r(opCode, data, context);  // its player is checked by the spawn itself
            r.Text(1);
            r.Coordinate(2);
            r.Coordinate(3);
            r.Float(4);
            return r.ok();
        }
        default:
            // True here means that nothing was checked, not that the message was found well
            // formed.
            return true;
    }
}

}  // namespace Tindrel::Networking::MatchMessages
