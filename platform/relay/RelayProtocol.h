#pragma once

// The packets between a game process's relay layer (RelayNetwork) and the relay stand-in of the
// match server program (`saltreign_matchserver --relay`), over one datagram connection per
// process. Every packet starts with its kind byte; numbers are little-endian; a text is its byte
// count (16 bits) and its UTF-8 bytes; a node is a member's number in its match (the creator is
// 1, the joiners the lowest free numbers after it).
//
//   to the relay                          from the relay
//   0x01 List    page (16), size (8)      0x81 Matches   count (8), then per match: network
//   0x02 Create  name, size (8)                           id (64), name, size (8), members (8)
//   0x03 Join    network id (64)          0x82 Answer    created (8), ok (8), info, address,
//   0x04 Attach  network id (64), node,                   port (16), network id (64), node,
//                token                                    token
//   0x05 Data    node (16), bytes         0x83 NodeUp    node (16)
//   0x06 Drop    node (16)                0x84 NodeDown  node (16)
//                                         0x85 Data      node (16), bytes
//                                         0x86 Refused   reason
//
// Data's node names the receiver on the way in and the sender on the way out; the bytes run to
// the packet's end (at most kMaxPayload). Decoding takes a packet whole or not at all.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace platform::relay {

inline constexpr std::size_t kMaxText = 256;
inline constexpr std::size_t kMaxPayload = 65535;
inline constexpr std::size_t kMaxListed = 100;
// The most members of one match: its host and three clients.
inline constexpr std::uint16_t kMaxNodes = 4;

// A listed match.
struct MatchDesc {
    std::uint64_t networkId = 0;
    std::string name;
    std::uint8_t size = 0;     // the most members
    std::uint8_t members = 0;  // the members it has
    bool operator==(const MatchDesc&) const = default;
};

// The created or joined match as one member sees it: the relay's address and port, the match's
// network id, this member's node and the access token that lets it attach.
struct MatchInfo {
    std::string address;
    std::uint16_t port = 0;
    std::uint64_t networkId = 0;
    std::uint16_t nodeId = 0;
    std::string accessToken;
    bool operator==(const MatchInfo&) const = default;
};

namespace wire {

struct List {
    std::uint16_t page = 0;
    std::uint8_t pageSize = 0;
    bool operator==(const List&) const = default;
};
struct Create {
    std::string name;
    std::uint8_t size = 0;
    bool operator==(const Create&) const = default;
};
struct Join {
    std::uint64_t networkId = 0;
    bool operator==(const Join&) const = default;
};
struct Attach {
    std::uint64_t networkId = 0;
    std::uint16_t nodeId = 0;
    std::string token;
    bool operator==(const Attach&) const = default;
};
struct Data {
    bool fromRelay = false;  // which way it goes: the kind byte differs
    std::uint16_t node = 0;
    std::vector<std::uint8_t> bytes;
    bool operator==(const Data&) const = default;
};
struct Drop {
    std::uint16_t node = 0;  // 0 from the host: the whole match
    bool operator==(const Drop&) const = default;
};
struct Matches {
    std::vector<MatchDesc> list;
    bool operator==(const Matches&) const = default;
};
struct Answer {
    bool created = false;  // the answer to Create, otherwise to Join
    bool ok = false;
    std::string info;
    MatchInfo match;
    bool operator==(const Answer&) const = default;
};
struct NodeUp {
    std::uint16_t node = 0;
    bool operator==(const NodeUp&) const = default;
};
struct NodeDown {
    std::uint16_t node = 0;
    bool operator==(const NodeDown&) const = default;
};
struct Refused {
    std::string reason;
    bool operator==(const Refused&) const = default;
};

using Message = std::variant<List, Create, Join, Attach, Data, Drop, Matches, Answer, NodeUp,
                             NodeDown, Refused>;

// The bytes of a message; empty when a field is over its limit.
std::vector<std::uint8_t> Encode(const Message& message);
// The message in `bytes`, or nothing when they are not exactly one well-formed message.
std::optional<Message> Decode(std::span<const std::uint8_t> bytes);

}  // namespace wire
}  // namespace platform::relay
