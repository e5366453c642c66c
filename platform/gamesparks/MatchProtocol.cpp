/*
 * Turns match server messages into bytes and back, one whole message per call. Encode writes a
 * kind byte followed by the fields of that message, and Decode switches on the kind byte and reads
 * the same fields in the same order. Nothing on the wire names a field, so a change to one side
 * needs the matching change to the other. Writer and Reader share a sticky ok flag: a broken limit
 * clears it while the code runs on, and the result is thrown away at the end.
 */
#include "platform/gamesparks/MatchProtocol.h"

#include "platform/common/PacketCodec.h"

namespace platform::gamesparks::match {
namespace {

// These numbers are the wire format, so renumbering one breaks peers built with the old value. The
// player's requests sit below 0x80 and the server's messages start at 0x81. Decode accepts both
// groups, so a receiver must itself turn down kinds that make no sense in its direction.
enum Kind : std::uint8_t {
    kMatchmake = 0x01,
    kJoin = 0x02,
    kLeave = 0x03,
    kSend = 0x04,
    kCommunity = 0x05,
    kMatchFound = 0x81,
    kMatchNotFound = 0x82,
    kReady = 0x83,
    kPeerConnected = 0x84,
    kPeerDisconnected = 0x85,
    kPacket = 0x86,
    kRefused = 0x87,
    kCommunityPush = 0x88,
};

// The tag written before each value of a data body. It is on the wire too, so existing numbers
// must stay as they are.
enum ValueType : std::uint8_t { kLong = 1, kFloat = 2, kText = 3 };

// Adds the composite fields to the basic writes of PacketWriter. Each method here has a twin in
// Reader that must keep the same order and limits.
class Writer : public PacketWriter {
public:
    Writer() : PacketWriter(kMaxText) {}
    // The count goes first, then the ids: {3, 7} is written as 2, 3, 7.
    void Peers(const std::vector<std::int32_t>& peers, std::size_t max) {
        Count8(peers.size(), max);
        for (auto p : peers) I32(p);
    }
    void WriteLoadout(const Loadout& l) {
        I32(l.ship);
        I32(l.flag);
        I32(l.sail);
    }
    // A form byte tells the two kinds of body apart: 0 for a raw stream with its length, 1 for
    // keyed values with their count. A stream wins if both are present, and the values are then
    // not sent. A stream that is set but empty still goes out as form 0 with length 0.
    void WriteBody(const Body& body) {
        if (body.stream) {
            U8(0);
            // Writing continues after this, and the cast below may cut the size short, but Encode
            // drops the whole output once ok is false.
            if (body.stream->size() > kMaxPayload) ok = false;
            U32(static_cast<std::uint32_t>(body.stream->size()));
            Raw(*body.stream);
            return;
        }
        U8(1);
        const auto& values = body.data.Values();
        if (values.size() > kMaxValues) ok = false;
        U16(static_cast<std::uint16_t>(values.size()));
        for (const auto& [key, value] : values) {
            U16(key);
            if (auto* l = std::get_if<std::int64_t>(&value)) {
                U8(kLong);
                I64(*l);
            } else if (auto* f = std::get_if<float>(&value)) {
                U8(kFloat);
                F32(*f);
            } else {
                // This branch takes the remaining type to be a string; std::get would throw if the
                // value held a further alternative.
                U8(kText);
                Text(std::get<std::string>(value));
            }
        }
    }
};

class Reader : public PacketReader {
public:
    explicit Reader(std::span<const std::uint8_t> in) : PacketReader(in, kMaxText) {}
    std::vector<std::int32_t> Peers(std::size_t max) {
        std::vector<std::int32_t> out;
        std::size_t n = Count8(max);
        // Testing ok as well ends the loop at the first failure instead of running through the
        // announced count.
        for (std::size_t i = 0; i < n && ok; ++i) out.push_back(I32());
        return out;
    }
    Loadout ReadLoadout() {
        Loadout l;
        l.ship = I32();
        l.flag = I32();
        l.sail = I32();
        return l;
    }
    Body ReadBody() {
        Body body;
        std::uint8_t form = U8();
        if (form == 0) {
            std::size_t n = U32();
            if (n > kMaxPayload) ok = false;
            // A length above the limit has cleared ok by now, so zero bytes are asked for and the
            // announced size is not used.
            body.stream = Bytes(ok ? n : 0);
            return body;
        }
        // An unknown form has no known layout, so reading stops here and Decode rejects the
        // message.
        if (form != 1) {
            ok = false;
            return body;
        }
        std::size_t n = U16();
        if (n > kMaxValues) ok = false;
        for (std::size_t i = 0; i < n && ok; ++i) {
            std::uint16_t key = U16();
            switch (U8()) {
                case kLong:
                    body.data.SetLong(key, I64());
                    break;
                case kFloat:
                    body.data.SetFloat(key, F32());
                    break;
                case kText:
                    body.data.SetString(key, Text());
                    break;
                default:
                    // The size of an unknown type can't be known, so the value can't be skipped
                    // and the whole message fails.
                    ok = false;
            }
        }
        return body;
    }
};

}  // namespace

// Returns an empty vector when a limit was broken. That can't be mistaken for a message, since
// even Leave, which has no fields, yields its kind byte.
std::vector<std::uint8_t> Encode(const Message& message) {
    Writer w;
    std::visit(
        [&w](const auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, Matchmake>) {
                w.U8(kMatchmake);
                w.Text(m.userId);
                w.Text(m.displayName);
                w.Text(m.shortCode);
                w.Text(m.group);
                w.I32(m.skill);
                w.WriteLoadout(m.loadout);
            } else if constexpr (std::is_same_v<T, Join>) {
                w.U8(kJoin);
                w.Text(m.matchId);
                w.Text(m.token);
            } else if constexpr (std::is_same_v<T, Leave>) {
                w.U8(kLeave);
            } else if constexpr (std::is_same_v<T, Send>) {
                w.U8(kSend);
                w.I32(m.opCode);
                w.U8(static_cast<std::uint8_t>(m.intent));
                w.Peers(m.targets, kMaxTargets);
                w.WriteBody(m.body);
            } else if constexpr (std::is_same_v<T, MatchFound>) {
                w.U8(kMatchFound);
                w.Text(m.matchId);
                w.Text(m.token);
                w.Text(m.shortCode);
                w.Count8(m.players.size(), kMaxPlayers);
                for (const auto& p : m.players) {
                    w.Text(p.userId);
                    w.Text(p.displayName);
                    w.I32(p.peerId);
                    w.I32(p.skill);
                    w.I32(p.division);
                    w.WriteLoadout(p.loadout);
                    w.Count8(p.stats.size(), kMaxStats);
                    for (const auto& [name, value] : p.stats) {
                        w.Text(name);
                        w.F32(value);
                    }
                }
                w.I32(m.room);
            } else if constexpr (std::is_same_v<T, MatchNotFound>) {
                w.U8(kMatchNotFound);
                w.Text(m.shortCode);
            } else if constexpr (std::is_same_v<T, Ready>) {
                w.U8(kReady);
                w.I32(m.peerId);
                w.Peers(m.activePeers, kMaxPlayers);
            } else if constexpr (std::is_same_v<T, PeerConnected>) {
                w.U8(kPeerConnected);
                w.I32(m.peerId);
            } else if constexpr (std::is_same_v<T, PeerDisconnected>) {
                w.U8(kPeerDisconnected);
                w.I32(m.peerId);
            } else if constexpr (std::is_same_v<T, Packet>) {
                w.U8(kPacket);
                w.I32(m.opCode);
                w.I32(m.sender);
                w.WriteBody(m.body);
            } else if constexpr (std::is_same_v<T, Community>) {
                w.U8(kCommunity);
                w.Text(m.kind);
                w.Text(m.body);
            } else if constexpr (std::is_same_v<T, CommunityPush>) {
                w.U8(kCommunityPush);
                w.Text(m.kind);
                w.Text(m.body);
            } else {
                // The final branch takes whatever type was not named above. A new message type
                // needs its own branch before it, or it fails to compile here or, if it has a
                // fitting reason field, goes out as a refusal.
                w.U8(kRefused);
                w.Text(m.reason);
            }
        },
        message);
    if (!w.ok) return {};
    // The buffer is a member of w, so a plain return would copy it; the move avoids that.
    return std::move(w.out);
}

// Gives nullopt for an unknown kind, a failed read, a broken limit or leftover bytes, so the
// caller gets a complete message or none.
std::optional<Message> Decode(std::span<const std::uint8_t> bytes) {
    Reader r(bytes);
    std::optional<Message> out;
    switch (r.U8()) {
        case kMatchmake: {
            Matchmake m;
            m.userId = r.Text();
            m.displayName = r.Text();
            m.shortCode = r.Text();
            m.group = r.Text();
            m.skill = r.I32();
            m.loadout = r.ReadLoadout();
            out = m;
            break;
        }
        case kJoin: {
            Join m;
            m.matchId = r.Text();
            m.token = r.Text();
            out = m;
            break;
        }
        case kLeave:
            out = Leave{};
            break;
        case kSend: {
            Send m;
            m.opCode = r.I32();
            std::uint8_t intent = r.U8();
            // The cast below would accept any byte, so the range is checked first. A further
            // DeliveryIntent value needs this bound raised.
            if (intent > 1) r.ok = false;
            m.intent = static_cast<DeliveryIntent>(intent);
            m.targets = r.Peers(kMaxTargets);
            m.body = r.ReadBody();
            out = m;
            break;
        }
        case kMatchFound: {
            MatchFound m;
            m.matchId = r.Text();
            m.token = r.Text();
            m.shortCode = r.Text();
            std::size_t n = r.Count8(kMaxPlayers);
            for (std::size_t i = 0; i < n && r.ok; ++i) {
                Player p;
                p.userId = r.Text();
                p.displayName = r.Text();
                p.peerId = r.I32();
                p.skill = r.I32();
                p.division = r.I32();
                p.loadout = r.ReadLoadout();
                const std::size_t stats = r.Count8(kMaxStats);
                for (std::size_t k = 0; k < stats && r.ok; ++k) {
                    // Name and value are read in separate statements because the evaluation order
                    // of function arguments is not fixed, and swapped reads would garble both.
                    std::string name = r.Text();
                    const float value = r.F32();
                    // Names come in order, each once.
                    if (!p.stats.empty() && !(p.stats.rbegin()->first < name)) r.ok = false;
                    // The check above compares with the last key of the map, which is the name
                    // read just before. "Deaths" then "Kills" passes, while "Kills" then "Deaths",
                    // or "Kills" twice, fails the message. Encode meets this rule by walking the
                    // map in key order.
                    p.stats.emplace(std::move(name), value);
                }
                m.players.push_back(p);
            }
            m.room = r.I32();
            out = m;
            break;
        }
        case kMatchNotFound:
            out = MatchNotFound{r.Text()};
            break;
        case kReady: {
            Ready m;
            m.peerId = r.I32();
            m.activePeers = r.Peers(kMaxPlayers);
            out = m;
            break;
        }
        case kPeerConnected:
            out = PeerConnected{r.I32()};
            break;
        case kPeerDisconnected:
            out = PeerDisconnected{r.I32()};
            break;
        case kPacket: {
            Packet m;
            m.opCode = r.I32();
            m.sender = r.I32();
            m.body = r.ReadBody();
            out = m;
            break;
        }
        case kRefused:
            out = Refused{r.Text()};
            break;
        case kCommunity: {
            Community m;
            m.kind = r.Text();
            m.body = r.Text();
            out = m;
            break;
        }
        case kCommunityPush: {
            CommunityPush m;
            m.kind = r.Text();
            m.body = r.Text();
            out = m;
            break;
        }
        default:
            return std::nullopt;
    }
    // Leftover bytes count as an error: a Leave followed by one more byte is refused. A field
    // appended to a message is therefore rejected by peers that don't know it yet, so both ends
    // must change together.
    if (!r.ok || !r.AtEnd()) return std::nullopt;
    return out;
}

}  // namespace platform::gamesparks::match
