#pragma once

// The packets between the backend stand-in of each game process and the match server program
// (tools/matchserver), over one datagram connection per process. Every packet starts with its
// kind byte; numbers are little-endian; a text is its byte count (16 bits) and its UTF-8 bytes.
//
//   to the server                        from the server
//   0x01 Matchmake  user, name, short     0x81 MatchFound     match, token, short code, count (8),
//        code, group, skill (i32),             then per player: user, name, peer (i32),
//        loadout                               skill (i32), division (i32), loadout, stats;
//                                              then the room (i32)
//   0x02 Join       match, token          0x82 MatchNotFound  short code
//   0x03 Leave                            0x83 Ready          peer (i32), count (8), peers (i32)
//   0x04 Send       op (i32), intent (8),  0x84 PeerConnected  peer (i32)
//        count (8), targets (i32), body   0x85 PeerDisconnected peer (i32)
//   0x05 Community  kind, body (JSON)     0x86 Packet         op (i32), sender (i32), body
//                                         0x87 Refused        reason
//                                         0x88 CommunityPush  kind, body (JSON)
//
// A loadout is the network ids of the player's hull, flag and sail (i32 each). Stats are a count
// (8) of named values, each a text and a real (32 bits), in the order of their names.
// A body is 0 then the bytes (count 32 bits, at most kMaxPayload), or 1 then keyed values (count
// 16 bits, then per value: key 16 bits, type 8 bits (1 whole 64 bits, 2 real 32 bits, 3 text),
// the value). Decoding takes a packet whole or not at all: a short, overlong or oversized packet
// reads as nothing.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/gamesparks/RTPacket.h"

namespace platform::gamesparks::match {

inline constexpr std::size_t kMaxText = 1024;
inline constexpr std::size_t kMaxPayload = 65535;
inline constexpr std::size_t kMaxTargets = 32;
inline constexpr std::size_t kMaxPlayers = 32;
inline constexpr std::size_t kMaxValues = 256;
inline constexpr std::size_t kMaxStats = 16;

struct Body {
    std::optional<std::vector<std::uint8_t>> stream;  // set: bytes; otherwise `data`
    RTData data;
    bool operator==(const Body&) const = default;
};

// The ship a player sails in matches: network ids of the catalogue's hull, flag and sail.
struct Loadout {
    std::int32_t ship = 0, flag = 0, sail = 0;
    bool operator==(const Loadout&) const = default;
};
struct Matchmake {
    std::string userId, displayName, shortCode, group;
    std::int32_t skill = 0;
    Loadout loadout;
    bool operator==(const Matchmake&) const = default;
};
struct Join {
    std::string matchId, token;
    bool operator==(const Join&) const = default;
};
struct Leave {
    bool operator==(const Leave&) const = default;
};
struct Send {
    std::int32_t opCode = 0;
    DeliveryIntent intent = DeliveryIntent::Reliable;
    std::vector<std::int32_t> targets;  // empty: every other peer
    Body body;
    bool operator==(const Send&) const = default;
};
// The community side (chat and the like), outside matches: a request of a kind with its fields
// as a JSON object's text, and what the server pushes back the same way.
struct Community {
    std::string kind, body;
    bool operator==(const Community&) const = default;
};
struct CommunityPush {
    std::string kind, body;
    bool operator==(const CommunityPush&) const = default;
};
struct Player {
    std::string userId, displayName;
    std::int32_t peerId = 0;
    std::int32_t skill = 0;     // the rating the server keeps for the player
    std::int32_t division = 0;  // and the division's tier index
    Loadout loadout;            // as the player asked matchmaking
    // The match stats of the player's hull as the server knows them ("Width", "Health", ...);
    // empty when the server has none.
    std::map<std::string, float> stats;
    bool operator==(const Player&) const = default;
};
struct MatchFound {
    std::string matchId, token, shortCode;
    std::vector<Player> players;
    std::int32_t room = 0;  // the arena the match is played in
    bool operator==(const MatchFound&) const = default;
};
struct MatchNotFound {
    std::string shortCode;
    bool operator==(const MatchNotFound&) const = default;
};
struct Ready {
    std::int32_t peerId = 0;
    std::vector<std::int32_t> activePeers;
    bool operator==(const Ready&) const = default;
};
struct PeerConnected {
    std::int32_t peerId = 0;
    bool operator==(const PeerConnected&) const = default;
};
struct PeerDisconnected {
    std::int32_t peerId = 0;
    bool operator==(const PeerDisconnected&) const = default;
};
struct Packet {
    std::int32_t opCode = 0;
    std::int32_t sender = 0;
    Body body;
    bool operator==(const Packet&) const = default;
};
struct Refused {
    std::string reason;
    bool operator==(const Refused&) const = default;
};

using Message =
    std::variant<Matchmake, Join, Leave, Send, MatchFound, MatchNotFound, Ready, PeerConnected,
                 PeerDisconnected, Packet, Refused, Community, CommunityPush>;

// The bytes of a message; empty when a field is over its limit (nothing is sent then).
std::vector<std::uint8_t> Encode(const Message& message);
// The message in `bytes`, or nothing when they are not exactly one well-formed message.
std::optional<Message> Decode(std::span<const std::uint8_t> bytes);

}  // namespace platform::gamesparks::match
