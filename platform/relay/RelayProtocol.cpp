/*
 * Turns relay messages into packets and back. Encode visits the variant and writes a kind byte
 * followed by the fields; Decode switches on that byte and reads the fields in the same order, so
 * a change to one layout has to be made in both functions. Neither checks for failure after each
 * field: the writer and reader carry an `ok` flag through the whole message, and it is tested once
 * at the end.
 */
#include "platform/relay/RelayProtocol.h"

#include "platform/common/PacketCodec.h"

namespace platform::relay::wire {
namespace {

// These values go over the wire, so both programs must agree on them. Kinds sent by the relay have
// the top bit set: Data is 0x05 on the way in and 0x85 on the way out.
enum Kind : std::uint8_t {
    kList = 0x01,
    kCreate = 0x02,
    kJoin = 0x03,
    kAttach = 0x04,
    kDataIn = 0x05,
    kDrop = 0x06,
    kMatches = 0x81,
    kAnswer = 0x82,
    kNodeUp = 0x83,
    kNodeDown = 0x84,
    kDataOut = 0x85,
    kRefused = 0x86,
};

}  // namespace

std::vector<std::uint8_t> Encode(const Message& message) {
    PacketWriter w(kMaxText);
    std::visit(
        [&w](const auto& m) {
            using T = std::decay_t<decltype(m)>;
            // T has lost the const and the reference of `m`; without that no comparison here would
            // match and every message would reach the last branch.
            if constexpr (std::is_same_v<T, List>) {
                w.U8(kList);
                w.U16(m.page);
                w.U8(m.pageSize);
            } else if constexpr (std::is_same_v<T, Create>) {
                w.U8(kCreate);
                w.Text(m.name);
                w.U8(m.size);
            } else if constexpr (std::is_same_v<T, Join>) {
                w.U8(kJoin);
                w.U64(m.networkId);
            } else if constexpr (std::is_same_v<T, Attach>) {
                w.U8(kAttach);
                w.U64(m.networkId);
                w.U16(m.nodeId);
                w.Text(m.token);
            } else if constexpr (std::is_same_v<T, Data>) {
                w.U8(m.fromRelay ? kDataOut : kDataIn);
                w.U16(m.node);
                // No length is written for the payload because it runs to the packet's end, so
                // nothing may ever be written after it.
                if (m.bytes.size() > kMaxPayload) w.ok = false;
                w.Raw(m.bytes);
            } else if constexpr (std::is_same_v<T, Drop>) {
                w.U8(kDrop);
                w.U16(m.node);
            } else if constexpr (std::is_same_v<T, Matches>) {
                w.U8(kMatches);
                w.Count8(m.list.size(), kMaxListed);
                for (const auto& d : m.list) {
                    w.U64(d.networkId);
                    w.Text(d.name);
                    w.U8(d.size);
                    w.U8(d.members);
                }
            } else if constexpr (std::is_same_v<T, Answer>) {
                // The match fields are written even when `ok` is false, so a failed answer has the
                // same layout as a good one.
                w.U8(kAnswer);
                w.U8(m.created ? 1 : 0);
                w.U8(m.ok ? 1 : 0);
                w.Text(m.info);
                w.Text(m.match.address);
                w.U16(m.match.port);
                w.U64(m.match.networkId);
                w.U16(m.match.nodeId);
                w.Text(m.match.accessToken);
            } else if constexpr (std::is_same_v<T, NodeUp>) {
                w.U8(kNodeUp);
                w.U16(m.node);
            } else if constexpr (std::is_same_v<T, NodeDown>) {
                w.U8(kNodeDown);
                w.U16(m.node);
            } else {
                // A type added to Message without a branch of its own lands here, and compiles
                // only if it has a `reason`.
                w.U8(kRefused);
                w.Text(m.reason);
            }
        },
        message);
    // Empty can't be mistaken for a message, since even the shortest one has its kind byte.
    if (!w.ok) return {};
    // `out` is a member of a local, which a plain return would copy.
    return std::move(w.out);
}

std::optional<Message> Decode(std::span<const std::uint8_t> bytes) {
    PacketReader r(bytes, kMaxText);
    std::optional<Message> out;
    // Takes only 0 or 1 as a flag; a byte of 2 fails the whole packet.
    auto flag = [&r] {
        const std::uint8_t v = r.U8();
        if (v > 1) r.ok = false;
        return v == 1;
    };
    // Kinds of both directions are accepted, so the caller decides which ones suit its side.
    switch (const std::uint8_t kind = r.U8()) {
        case kList: {
            List m;
            m.page = r.U16();
            m.pageSize = r.U8();
            out = m;
            break;
        }
        case kCreate: {
            Create m;
            m.name = r.Text();
            m.size = r.U8();
            out = m;
            break;
        }
        case kJoin:
            out = Join{r.U64()};
            break;
        case kAttach: {
            Attach m;
            m.networkId = r.U64();
            m.nodeId = r.U16();
            m.token = r.Text();
            out = m;
            break;
        }
        case kDataIn:
        case kDataOut: {
            Data m;
            m.fromRelay = kind == kDataOut;
            m.node = r.U16();
            if (r.Remaining() > kMaxPayload) r.ok = false;
            // After a failure nothing more is asked for, and the half-filled message is discarded
            // below.
            m.bytes = r.Bytes(r.ok ? r.Remaining() : 0);
            out = m;
            break;
        }
        case kDrop:
            out = Drop{r.U16()};
            break;
        case kMatches: {
            Matches m;
            const std::size_t n = r.Count8(kMaxListed);
            // Stops at the first failed read, so a count larger than the packet holds does not add
            // a run of blank matches.
            for (std::size_t i = 0; i < n && r.ok; ++i) {
                MatchDesc d;
                d.networkId = r.U64();
                d.name = r.Text();
                d.size = r.U8();
                d.members = r.U8();
                m.list.push_back(d);
            }
            out = m;
            break;
        }
        case kAnswer: {
            Answer m;
            m.created = flag();
            m.ok = flag();
            m.info = r.Text();
            m.match.address = r.Text();
            m.match.port = r.U16();
            m.match.networkId = r.U64();
            m.match.nodeId = r.U16();
            m.match.accessToken = r.Text();
            out = m;
            break;
        }
        case kNodeUp:
            out = NodeUp{r.U16()};
            break;
        case kNodeDown:
            out = NodeDown{r.U16()};
            break;
        case kRefused:
            out = Refused{r.Text()};
            break;
        default:
            return std::nullopt;
    }
    // Leftover bytes also reject the packet: a Join is 1 + 8 = 9 bytes, so one of 10 gives
    // nothing.
    if (!r.ok || !r.AtEnd()) return std::nullopt;
    return out;
}

}  // namespace platform::relay::wire
