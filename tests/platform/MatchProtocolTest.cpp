/*
 * Pins the byte layout of the match protocol by comparing Encode and Decode with packets written
 * out by hand. A packet is one kind byte followed by its fields, with numbers in little-endian
 * order, text behind a two-byte length and lists behind a count. Kinds sent by a client run from
 * 0x01, those of the server from 0x81. The remaining tests cover refusal: Decode gives no value
 * for ill-formed bytes, and Encode gives an empty packet for a message over its limits.
 */
#include "platform/gamesparks/MatchProtocol.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace match_protocol_test {
namespace {

namespace match = platform::gamesparks::match;
using Bytes = std::vector<std::uint8_t>;

// Writes the two-byte length with a high byte of 0, so it is right only for text shorter than 256
// bytes. "Ann" becomes 3, 0, 'A', 'n', 'n'.
Bytes Text(const std::string& s) {
    Bytes out{static_cast<std::uint8_t>(s.size()), 0};
    out.insert(out.end(), s.begin(), s.end());
    return out;
}

// In a call, a braced part such as {2} is one byte of value 2, because braces list the elements. A
// run of equal bytes needs parentheses: Bytes(4, 0) is four zeros, Bytes{4, 0} is the two bytes 4
// and 0.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct Case {
    const char* name;
    match::Message message;
    Bytes bytes;
};

// The expected bytes are literals and not built with the encoder, so a change of layout that
// Encode and Decode share still fails. For example, 950 is 0x03B6 and is written B6 03 00 00.
std::vector<Case> Cases() {
    // On the wire this is kind 04, the op code in four bytes, the intent, a target count of 1,
    // target 2 in four bytes, body form 0, a four-byte length of 2 and then AA BB.
    match::Send send;
    send.opCode = 1;
    send.targets = {2};
    send.body.stream = Bytes{0xAA, 0xBB};

    match::Packet data;
    data.opCode = 5;
    data.sender = 0;
    // Keyed values use body form 1 and a two-byte count. Each value is a two-byte key, a type byte
    // (1 long, 2 float, 3 string) and its data: eight bytes for a long, four for a float, where
    // 1.0 is 00 00 80 3F.
    data.body.data.SetLong(1, 7).SetFloat(2, 1.0f).SetString(3, "x");

    match::Send unreliable;
    unreliable.opCode = 9;
    unreliable.intent = platform::gamesparks::DeliveryIntent::UnreliableSequenced;
    unreliable.body.data.SetLong(1, -1);

    return {
        {"matchmake", match::Matchmake{"u1", "Ann", "MATCH_3", "", 950, {3, 1, 2}},
         Cat({{0x01},
              Text("u1"),
              Text("Ann"),
              Text("MATCH_3"),
              {0, 0},
              {0xB6, 0x03, 0, 0},
              {3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}})},
        {"join", match::Join{"m", "t"}, Cat({{0x02}, Text("m"), Text("t")})},
        {"leave", match::Leave{}, {0x03}},
        {"bytes to one peer",
         send,
         {0x04, 1, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0xAA, 0xBB}},
        {"keyed values, newest only", unreliable, {0x04, 9,    0,    0,    0,    1,    0,
                                                   1,    1,    0,    1,    0,    1,    0xFF,
                                                   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"match found",
         match::MatchFound{"m",
                           "t",
                           "MATCH_3",
                           {{"u1", "A", 1, 950, 5, {4, 0, 1}, {{"Damage", 2.0f}, {"Health", 1.0f}}},
                            {"u2", "B", 2, 0, 0, {}, {}}},
                           1},
         Cat({{0x81},
              Text("m"),
              Text("t"),
              Text("MATCH_3"),
              {2},
              Text("u1"),
              Text("A"),
              {1, 0, 0, 0},
              {0xB6, 0x03, 0, 0},
              {5, 0, 0, 0},
              {4, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
              {2},
              Text("Damage"),
              {0x00, 0x00, 0x00, 0x40},
              Text("Health"),
              {0x00, 0x00, 0x80, 0x3F},
              Text("u2"),
              Text("B"),
              {2, 0, 0, 0},
              {0, 0, 0, 0},
              {0, 0, 0, 0},
              {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
              {0},
              {1, 0, 0, 0}})},
        {"match not found", match::MatchNotFound{"MATCH_3"}, Cat({{0x82}, Text("MATCH_3")})},
        {"ready", match::Ready{2, {1}}, {0x83, 2, 0, 0, 0, 1, 1, 0, 0, 0}},
        {"peer connected", match::PeerConnected{3}, {0x84, 3, 0, 0, 0}},
        {"peer disconnected", match::PeerDisconnected{3}, {0x85, 3, 0, 0, 0}},
        {"keyed values from the server", data,
         Cat({{0x86, 5, 0, 0, 0, 0, 0, 0, 0, 1, 3, 0},
              {1, 0, 1, 7, 0, 0, 0, 0, 0, 0, 0},
              {2, 0, 2, 0x00, 0x00, 0x80, 0x3F},
              {3, 0, 3},
              Text("x")})},
        {"refused", match::Refused{"no"}, Cat({{0x87}, Text("no")})},
        {"community request", match::Community{"CHAT", "{}"},
         Cat({{0x05}, Text("CHAT"), Text("{}")})},
        {"community push", match::CommunityPush{"TeamChatMessage", "{}"},
         Cat({{0x88}, Text("TeamChatMessage"), Text("{}")})},
    };
}

TEST(MatchProtocolTest, EveryPacketHasItsFixedBytesBothWays) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(match::Encode(c.message), c.bytes);
        // Decodes the handwritten bytes, not Encode's output, so each direction is checked by
        // itself.
        auto decoded = match::Decode(c.bytes);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_TRUE(*decoded == c.message);
    }
}

TEST(MatchProtocolTest, IllFormedPacketsReadAsNothing) {
    // This packet is valid as it stands, so the two copies made from it differ from a good one by
    // a single byte. Decode has to use up the packet exactly, with nothing lacking and nothing
    // left over.
    const Bytes join = Cat({{0x02}, Text("m"), Text("t")});
    Bytes trailing = join;
    trailing.push_back(0);
    Bytes cut(join.begin(), join.end() - 1);
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"unknown kind", {0x7F}},
        {"cut short", cut},
        {"a byte too many", trailing},
        {"intent out of range", {0x04, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}},
        {"body of no form", {0x04, 1, 0, 0, 0, 0, 0, 2}},
        {"payload longer than the packet", {0x86, 1, 0, 0, 0, 1, 0, 0, 0, 0, 9, 0, 0, 0, 1}},
        {"payload over the limit", {0x86, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"too many targets", Cat({{0x04, 1, 0, 0, 0, 0, 33}, Bytes(33 * 4, 1), {0, 0, 0, 0, 0}})},
        {"value of no type", {0x86, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 9}},
        {"text over the limit", {0x87, 0x01, 0x08}},
        {"a player's stats out of order", Cat({{0x81},
                                               Text("m"),
                                               Text("t"),
                                               Text("S"),
                                               {1},
                                               Text("u"),
                                               Text("A"),
                                               Bytes(20, 0),
                                               {2},
                                               Text("b"),
                                               Bytes(4, 0),
                                               Text("a"),
                                               Bytes(4, 0),
                                               Bytes(4, 0)})},
        {"a player's stat twice", Cat({{0x81},
                                       Text("m"),
                                       Text("t"),
                                       Text("S"),
                                       {1},
                                       Text("u"),
                                       Text("A"),
                                       Bytes(20, 0),
                                       {2},
                                       Text("a"),
                                       Bytes(4, 0),
                                       Text("a"),
                                       Bytes(4, 0),
                                       Bytes(4, 0)})},
        {"too many stats", Cat({{0x81},
                                Text("m"),
                                Text("t"),
                                Text("S"),
                                {1},
                                Text("u"),
                                Text("A"),
                                Bytes(20, 0),
                                {17}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must give an empty optional. The packet with 33 targets carries all 33 and a
        // complete empty body, so the count alone is what refuses it.
        EXPECT_FALSE(match::Decode(c.bytes).has_value());
    }
}

TEST(MatchProtocolTest, AMessageOverItsLimitsIsNotEncoded) {
    match::Send send;
    send.body.stream = Bytes(match::kMaxPayload + 1, 0);
    EXPECT_TRUE(match::Encode(send).empty());
    EXPECT_TRUE(match::Encode(match::Refused{std::string(match::kMaxText + 1, 'x')}).empty());
    // The oversized stream has to go first; otherwise the check below would pass because of the
    // payload and say nothing about the target count.
    send.body.stream = Bytes{};
    send.targets.assign(match::kMaxTargets + 1, 1);
    EXPECT_TRUE(match::Encode(send).empty());
}

}  // namespace
}  // namespace match_protocol_test
