/*
 * Pins the byte format of peer messages from both sides. A table pairs each value with its exact
 * bytes; one test writes and reads the rows with new objects, another reuses a single writer and
 * reader through Reset and SetData. Further tests separate odd input that still reads successfully
 * from messages that fail as a whole, and cover what the writer refuses to send. Writer and reader
 * each carry an Ok state that, once false, holds until the object is reset or given new data.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkArgument.h"
#include "game/net/library/NetworkReader.h"
#include "game/net/library/NetworkWriter.h"

namespace peer_message_format_test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using engine::Quaternion;
using engine::Vector3;
using Tindrel::Networking::MessageConstants;
using Tindrel::Networking::NetworkArgument;
using Tindrel::Networking::NetworkArguments;
using Tindrel::Networking::NetworkReader;
using Tindrel::Networking::NetworkWriter;

// Joins the parts in order; an empty part adds nothing, which the empty message among the lying
// cases relies on.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// One value: how it is written, its bytes, and what reading those bytes gives.
struct Encoding {
    // Shown by SCOPED_TRACE when a check fails, so that the failing row can be told from its
    // neighbours.
    const char* name;
    std::function<void(NetworkWriter&)> write;
    // Written out by hand instead of being produced by the writer, so a mistake made alike in
    // writer and reader still shows.
    Bytes bytes;
    std::function<void(NetworkReader&)> readBack;
};

// Long enough to need a two-byte length. 200 is 1 * 128 + 72: the low seven bits, 0x48, go first
// with the continuation bit set, giving 0xc8, then 0x01. The four-byte character count before it
// is a plain integer, c8 00 00 00. Being at namespace scope, the string can be used by the lambdas
// without a capture.
const std::string k200(200, 'x');

// The table is built on the first call and then shared. A text is laid out as a four-byte count of
// UTF-16 units, a length in UTF-8 bytes stored seven bits at a time, and the bytes themselves. The
// two numbers differ outside ASCII: e-acute has count 1 and length 2, and the character above
// U+FFFF has count 2 and length 4. A single character has neither number in front, just its UTF-8
// bytes.
const std::vector<Encoding>& Encodings() {
    static const std::vector<Encoding> table = {
        {"abc",
         [](NetworkWriter& w) { w.Write("abc"); },
         {0x03, 0x00, 0x00, 0x00, 0x03, 0x61, 0x62, 0x63},
         [](NetworkReader& r) { EXPECT_EQ(r.ReadString(), "abc"); }},
        {"one character of two UTF-8 bytes",
         [](NetworkWriter& w) { w.Write("\xc3\xa9"); },
         {0x01, 0x00, 0x00, 0x00, 0x02, 0xc3, 0xa9},
         [](NetworkReader& r) { EXPECT_EQ(r.ReadString(), "\xc3\xa9"); }},
        // Above U+FFFF: two UTF-16 units, four bytes.
        {"a character outside 16 bits",
         [](NetworkWriter& w) { w.Write("\xf0\x9f\x98\x80"); },
         {0x02, 0x00, 0x00, 0x00, 0x04, 0xf0, 0x9f, 0x98, 0x80},
         [](NetworkReader& r) { EXPECT_EQ(r.ReadString(), "\xf0\x9f\x98\x80"); }},
        {"the empty string",
         [](NetworkWriter& w) { w.Write(""); },
         {0x00, 0x00, 0x00, 0x00, 0x00},
         [](NetworkReader& r) { EXPECT_EQ(r.ReadString(), ""); }},
        {"200 characters", [](NetworkWriter& w) { w.Write(k200); },
         Concat({{0xc8, 0x00, 0x00, 0x00, 0xc8, 0x01}, Bytes(200, 'x')}),
         [](NetworkReader& r) { EXPECT_EQ(r.ReadString(), k200); }},
        {"the character A",
         [](NetworkWriter& w) { w.Write(u'A'); },
         {0x41},
         [](NetworkReader& r) { EXPECT_EQ(r.ReadChar(), u'A'); }},
        {"the character e-acute",
         [](NetworkWriter& w) { w.Write(u'\u00e9'); },
         {0xc3, 0xa9},
         [](NetworkReader& r) { EXPECT_EQ(r.ReadChar(), u'\u00e9'); }},
        {"the euro sign",
         [](NetworkWriter& w) { w.Write(u'\u20ac'); },
         {0xe2, 0x82, 0xac},
         [](NetworkReader& r) { EXPECT_EQ(r.ReadChar(), u'\u20ac'); }},
        {"byte",
         [](NetworkWriter& w) { w.Write(std::uint8_t{200}); },
         {0xc8},
         [](NetworkReader& r) { EXPECT_EQ(r.ReadByte(), 200); }},
        {"bools",
         [](NetworkWriter& w) { w.Write(true), w.Write(false); },
         {0x01, 0x00},
         [](NetworkReader& r) {
             EXPECT_TRUE(r.ReadBoolean());
             EXPECT_FALSE(r.ReadBoolean());
         }},
        {"short and ushort",
         [](NetworkWriter& w) { w.Write(std::int16_t{-2}), w.Write(std::uint16_t{0x1234}); },
         {0xfe, 0xff, 0x34, 0x12},
         [](NetworkReader& r) {
             // Integers go low byte first: -2 is 0xfffe and becomes fe ff, and 0x1234 becomes 34
             // 12.
             EXPECT_EQ(r.ReadShort(), -2);
             EXPECT_EQ(r.ReadUShort(), 0x1234);
         }},
        {"int and uint",
         [](NetworkWriter& w) { w.Write(std::int32_t{-1}), w.Write(std::uint32_t{0x01020304}); },
         {0xff, 0xff, 0xff, 0xff, 0x04, 0x03, 0x02, 0x01},
         [](NetworkReader& r) {
             EXPECT_EQ(r.ReadInt(), -1);
             EXPECT_EQ(r.ReadUInt(), 0x01020304u);
         }},
        {"long and ulong",
         [](NetworkWriter& w) {
             // The braces fix the width, and with it the overload: each of these takes eight
             // bytes, where a plain -2 would be an int.
             w.Write(std::int64_t{-2}), w.Write(std::uint64_t{0x0102030405060708});
         },
         {0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02,
          0x01},
         [](NetworkReader& r) {
             EXPECT_EQ(r.ReadLong(), -2);
             EXPECT_EQ(r.ReadULong(), 0x0102030405060708u);
         }},
        {"float and double",
         [](NetworkWriter& w) { w.Write(1.5f), w.Write(-2.0); },
         {0x00, 0x00, 0xc0, 0x3f, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xc0},
         [](NetworkReader& r) {
             // Exact comparison works because 1.5 and -2.0 have exact binary forms. 1.5f is
             // 0x3fc00000, sent as 00 00 c0 3f, and the double takes eight bytes.
             EXPECT_EQ(r.ReadFloat(), 1.5f);
             EXPECT_EQ(r.ReadDouble(), -2.0);
         }},
        {"Vector3",
         [](NetworkWriter& w) { w.Write(Vector3(1, 0, 2)); },
         {0x00, 0x00, 0x80, 0x3f, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40},
         [](NetworkReader& r) {
             // Read once into a local, since each call moves the cursor on by twelve bytes: three
             // floats in the order x, y, z, with no count in front.
             const Vector3 v = r.ReadVector3();
             EXPECT_EQ(v.x, 1.0f);
             EXPECT_EQ(v.y, 0.0f);
             EXPECT_EQ(v.z, 2.0f);
         }},
        {"DESTROYOBJECT",
         [](NetworkWriter& w) {
             // A message starts with a single byte for its kind, here 0x65, and its fields follow
             // with no names or separators. The reader therefore has to ask for the same types in
             // the same order as they were written.
             w.Write(MessageConstants::DESTROYOBJECT);
             w.Write("12");
             w.Write(1.5f);
         },
         {0x65, 0x02, 0x00, 0x00, 0x00, 0x02, 0x31, 0x32, 0x00, 0x00, 0xc0, 0x3f},
         [](NetworkReader& r) {
             EXPECT_EQ(r.ReadByte(), MessageConstants::DESTROYOBJECT);
             EXPECT_EQ(r.ReadString(), "12");
             EXPECT_EQ(r.ReadFloat(), 1.5f);
         }},
        {"SPAWNOBJECT",
         [](NetworkWriter& w) {
             // The layout is kind, template number, id text, position and rotation: 1 + 4 + 7 + 12
             // + 12 = 36 bytes. The rotation travels as three Euler angles in degrees, not as a
             // quaternion.
             w.Write(MessageConstants::SPAWNOBJECT);
             w.Write(std::int32_t{3});
             w.Write("21");
             w.Write(Vector3(1, 0, 2));
             w.Write(Vector3(0, 90, 0));  // turned 90 degrees about y
         },
         {0x64, 0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x32, 0x31,
          0x00, 0x00, 0x80, 0x3f, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40,
          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xb4, 0x42, 0x00, 0x00, 0x00, 0x00},
         [](NetworkReader& r) {
             EXPECT_EQ(r.ReadByte(), MessageConstants::SPAWNOBJECT);
             EXPECT_EQ(r.ReadInt(), 3);
             EXPECT_EQ(r.ReadString(), "21");
             EXPECT_EQ(r.ReadVector3(), Vector3(1, 0, 2));
             // The rotation rebuilt by the same Euler convention gives the same angles.
             const Quaternion rotation = Quaternion::Euler(r.ReadVector3());
             // Checks the direction of the turn as well as its size: a turn of -90 degrees would
             // point forward the opposite way.
             EXPECT_EQ(rotation * Vector3::Forward(), Vector3::Right());
             const Vector3 euler = rotation.EulerAngles();
             // The angles have been through a quaternion and back, so they are compared with a
             // tolerance.
             EXPECT_NEAR(euler.x, 0.0f, 1e-4f);
             EXPECT_NEAR(euler.y, 90.0f, 1e-4f);
             EXPECT_NEAR(euler.z, 0.0f, 1e-4f);
         }},
        {"the six argument kinds",
         [](NetworkWriter& w) {
             // The explicit types decide which tag is sent: 1 string, 2 float, 3 int, 4 long, 5
             // byte, 6 Vector3. Each element is its tag followed by the same bytes as the plain
             // value, so the int 3 becomes 03 and then 03 00 00 00.
             const NetworkArguments args = {std::string("a"), 2.0f,
                                            std::int32_t{3},  std::int64_t{4},
                                            std::uint8_t{5},  Vector3(0, 0, 1)};
             w.WriteArray(args);
         },
         {0x06, 0x00, 0x00, 0x00,                                // count
          0x01, 0x01, 0x00, 0x00, 0x00, 0x01, 0x61,              // string "a"
          0x02, 0x00, 0x00, 0x00, 0x40,                          // float 2
          0x03, 0x03, 0x00, 0x00, 0x00,                          // int 3
          0x04, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // long 4
          0x05, 0x05,                                            // byte 5
          0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // Vector3 (0, 0, 1)
          0x00, 0x00, 0x80, 0x3f},
         [](NetworkReader& r) {
             const NetworkArguments args = r.ReadArray();
             // Leaves the lambda on a wrong size, so the indexing below stays within the array.
             // std::get then throws if an element came back as another kind.
             ASSERT_EQ(args.size(), 6u);
             EXPECT_EQ(std::get<std::string>(args[0]), "a");
             EXPECT_EQ(std::get<float>(args[1]), 2.0f);
             EXPECT_EQ(std::get<std::int32_t>(args[2]), 3);
             EXPECT_EQ(std::get<std::int64_t>(args[3]), 4);
             EXPECT_EQ(std::get<std::uint8_t>(args[4]), 5);
             EXPECT_EQ(std::get<Vector3>(args[5]), Vector3(0, 0, 1));
         }},
        {"REQUESTSYNC and CONNECTEDTOGAME",
         [](NetworkWriter& w) {
             w.Write(MessageConstants::REQUESTSYNC);
             w.Write(MessageConstants::CONNECTEDTOGAME);
         },
         {0xc7, 0xc9},
         [](NetworkReader& r) {
             // Plain numbers instead of the constants, so that renumbering a message kind fails
             // here too: 0xc7 is 199 and 0xc9 is 201.
             EXPECT_EQ(r.ReadByte(), 199);
             EXPECT_EQ(r.ReadByte(), 201);
         }},
    };
    return table;
}

TEST(PeerMessageFormat, ValuesHaveTheirBytesAndReadBackWithTheCursorJustAfterThem) {
    for (const Encoding& e : Encodings()) {
        SCOPED_TRACE(e.name);
        // The size given here is no upper limit: the row of 200 characters comes to 4 + 2 + 200 =
        // 206 bytes.
        NetworkWriter writer(32);
        e.write(writer);
        EXPECT_TRUE(writer.Ok());
        EXPECT_EQ(writer.ToArray(), e.bytes);

        engine::LogCapture log;
        // Reads the table's bytes, not the writer's output, so a fault in the writer does not also
        // show up as a reading fault.
        NetworkReader reader(e.bytes, 0);
        e.readBack(reader);
        EXPECT_TRUE(reader.Ok());
        // The cursor must land exactly on the end. In a longer message, one byte too many or too
        // few would shift the fields that follow.
        EXPECT_EQ(reader.Position(), static_cast<int>(e.bytes.size()));
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST(PeerMessageFormat, OneWriterAndOneReaderServeMessageAfterMessage) {
    NetworkWriter writer(32);
    NetworkReader reader;
    for (const Encoding& e : Encodings()) {
        SCOPED_TRACE(e.name);
        // Reset must drop the previous row completely. The row after the 206-byte text is a single
        // byte, so leftovers would show at once.
        writer.Reset();
        e.write(writer);
        // Kept in a named local so that the bytes stay alive until readBack has finished with
        // them.
        const Bytes bytes = writer.ToArray();
        EXPECT_EQ(bytes, e.bytes);
        // SetData returns the reader itself, already placed on the new bytes, so it can be passed
        // straight on.
        e.readBack(reader.SetData(bytes, 0));
        EXPECT_EQ(reader.Position(), static_cast<int>(bytes.size()));
    }
    // A reader set at an offset starts there.
    const Bytes framed = {0xaa, 0xbb, 0x41};
    // Offset 2 skips 0xaa and 0xbb, leaving 0x41 as the next byte.
    EXPECT_EQ(reader.SetData(framed, 2).ReadChar(), u'A');
}

TEST(PeerMessageFormat, ReadingTakesLenientValuesAsTheFormatSays) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::function<void(NetworkReader&)> read;
        int end;  // the cursor afterwards
    };
    // Odd input that is accepted. In the ill-formed text c3 28 ff, the first and last bytes each
    // become U+FFFD while 28 stays an opening parenthesis. The character count is not checked:
    // 0x63 claims 99 characters, yet the length of 1 decides. Array counts of 0, 300 and -1 give
    // an empty array with the cursor just after the count, at 4.
    const std::vector<Case> cases = {
        {"a bool byte of 2 is true",
         {0x02},
         [](NetworkReader& r) { EXPECT_TRUE(r.ReadBoolean()); },
         1},
        {"ill-formed UTF-8 reads as U+FFFD",
         {0x03, 0x00, 0x00, 0x00, 0x03, 0xc3, 0x28, 0xff},
         [](NetworkReader& r) { EXPECT_EQ(r.ReadString(), "\xef\xbf\xbd(\xef\xbf\xbd"); },
         8},
        {"a cut-off sequence at the text's end",
         {0x02, 0x00, 0x00, 0x00, 0x02, 0x61, 0xe2},
         [](NetworkReader& r) { EXPECT_EQ(r.ReadString(), "a\xef\xbf\xbd"); },
         7},
        {"the character count is read past",
         {0x63, 0x00, 0x00, 0x00, 0x01, 0x61},
         [](NetworkReader& r) { EXPECT_EQ(r.ReadString(), "a"); },
         6},
        {"an ill-formed character",
         {0xc3, 0x41},
         [](NetworkReader& r) {
             // 0xc3 promises a second byte, but 0x41 cannot be one. Only 0xc3 is used up, so the A
             // survives as the next character.
             EXPECT_EQ(r.ReadChar(), u'\ufffd');
             EXPECT_EQ(r.ReadChar(), u'A');
         },
         2},
        {"an array count of 0 reads empty",
         {0x00, 0x00, 0x00, 0x00, 0x03, 0x05},
         [](NetworkReader& r) { EXPECT_TRUE(r.ReadArray().empty()); },
         4},
        {"an array count of 300 reads empty",
         {0x2c, 0x01, 0x00, 0x00, 0x03, 0x05},
         [](NetworkReader& r) { EXPECT_TRUE(r.ReadArray().empty()); },
         4},
        {"a negative array count reads empty",
         {0xff, 0xff, 0xff, 0xff, 0x03},
         [](NetworkReader& r) { EXPECT_TRUE(r.ReadArray().empty()); },
         4},
        {"an unknown tag is a null element and consumes nothing",
         {0x02, 0x00, 0x00, 0x00, 0x09, 0x03, 0x05, 0x00, 0x00, 0x00},
         [](NetworkReader& r) {
             const NetworkArguments args = r.ReadArray();
             ASSERT_EQ(args.size(), 2u);
             // Tag 9 takes just its own byte. The 03 after it is then read as the tag of an int
             // with the value 5, which puts the cursor at 4 + 1 + 1 + 4 = 10.
             EXPECT_TRUE(std::holds_alternative<std::monostate>(args[0]));
             EXPECT_EQ(std::get<std::int32_t>(args[1]), 5);
         },
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkReader reader(c.bytes, 0);
        c.read(reader);
        // Lenient reading is not a failure: the message stays usable and later fields can still be
        // read.
        EXPECT_TRUE(reader.Ok());
        EXPECT_EQ(reader.Position(), c.end);
    }
}

// Lying messages sit in a larger buffer whose bytes after the message are 'Z': a reader that
// strays past the message's end would show them.
TEST(PeerMessageFormat, LyingMessagesAreReadOnlyWithinTheirLengthAndDropped) {
    struct Case {
        const char* name;
        Bytes message;
        std::function<void(NetworkReader&)> read;
    };
    // Each message claims more than it holds or has a malformed length. ff ff ff ff 0f decodes to
    // 4294967295, too large for a signed 32-bit length. An array that breaks off is dropped whole:
    // the one claiming three elements holds a complete int, yet even that is not handed out.
    const std::vector<Case> cases = {
        {"a text length past the end",
         {0x03, 0x00, 0x00, 0x00, 0x05, 0x61, 0x62, 0x63},
         [](NetworkReader& r) { EXPECT_EQ(r.ReadString(), ""); }},
        {"a sixth length byte",
         {0x01, 0x00, 0x00, 0x00, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0x61},
         [](NetworkReader& r) { EXPECT_EQ(r.ReadString(), ""); }},
        {"a five-byte length beyond 31 bits",
         {0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x0f},
         [](NetworkReader& r) { EXPECT_EQ(r.ReadString(), ""); }},
        {"a length cut off",
         {0x01, 0x00, 0x00, 0x00, 0x80},
         [](NetworkReader& r) { EXPECT_EQ(r.ReadString(), ""); }},
        {"an array count with too few elements",
         {0x03, 0x00, 0x00, 0x00, 0x03, 0x01, 0x00, 0x00, 0x00, 0x01},
         [](NetworkReader& r) { EXPECT_TRUE(r.ReadArray().empty()); }},
        {"an element cut off",
         {0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00},
         [](NetworkReader& r) { EXPECT_TRUE(r.ReadArray().empty()); }},
        {"an int cut off", {0x01, 0x02}, [](NetworkReader& r) { EXPECT_EQ(r.ReadInt(), 0); }},
        {"a character at the end", {}, [](NetworkReader& r) { EXPECT_EQ(r.ReadChar(), 0); }},
        {"a message read beyond its fields",
         {0x65, 0x02, 0x00, 0x00, 0x00, 0x02, 0x31, 0x32},
         [](NetworkReader& r) {
             // The value is not needed; the call only moves the cursor past the message kind.
             r.ReadByte();
             EXPECT_EQ(r.ReadString(), "12");
             // The text used up the last byte, so this is the first read to fail. The reads after
             // it return zero or empty without touching the bytes.
             EXPECT_EQ(r.ReadFloat(), 0.0f);
             EXPECT_EQ(r.ReadVector3(), Vector3::Zero());
             EXPECT_EQ(r.ReadString(), "");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes buffer = Concat({c.message, Bytes(16, 'Z')});
        // The span ends where the message ends, although the buffer goes on. If the claimed length
        // of 5 were believed for the first case, the text would come out as abcZZ.
        const std::span<const std::uint8_t> message(buffer.data(), c.message.size());
        engine::LogCapture log;
        NetworkReader reader(message, 0);
        c.read(reader);
        EXPECT_FALSE(reader.Ok());
        // Where the cursor stops after a failure is left open, as long as it is not beyond the
        // message.
        EXPECT_LE(reader.Position(), static_cast<int>(c.message.size()));
        // Whatever else is read of the message: neutral values, and one log line in all.
        EXPECT_EQ(reader.ReadString(), "");
        EXPECT_EQ(reader.ReadLong(), 0);
        // Several reads have failed by now, but the message is reported once, so a bad message
        // cannot flood the log.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("NetworkReader: a peer message of"));

        // The next message is read afresh.
        const Bytes next = {0x41};
        // SetData clears the failure along with the old bytes; without that, one bad message would
        // silence a reader that is reused.
        EXPECT_EQ(reader.SetData(next, 0).ReadChar(), u'A');
        EXPECT_TRUE(reader.Ok());
    }
    // A cursor set outside the bytes reads nothing.
    const Bytes some = {0x01, 0x02, 0x03, 0x04};
    engine::LogCapture log;
    // -1 lies before the four bytes and 5 beyond their end.
    for (int offset : {-1, 5}) {
        NetworkReader reader(some, offset);
        EXPECT_EQ(reader.ReadByte(), 0);
        EXPECT_FALSE(reader.Ok());
    }
}

// These three are checked at compile time, so a violation stops the build. Left to the language's
// own conversions, a bool or a char turns into an integer silently, and the receiver would get a
// different kind from the one the sender meant.
static_assert(!std::is_constructible_v<NetworkArgument, bool>,
              "a bool is no argument: it would have to be sent as one of the six kinds");
static_assert(!std::is_constructible_v<NetworkArgument, char>,
              "a character is no argument: it would have to be sent as one of the six kinds");
static_assert(!std::is_constructible_v<NetworkArgument, double>,
              "a double is no argument: it would have to be sent as one of the six kinds");

TEST(PeerMessageFormat, AnArrayTheReceiversCannotReadIsRefusedAndNothingIsSent) {
    struct Case {
        const char* name;
        NetworkArguments array;
        const char* logged;
    };
    // The refused arrays are one holding a null, which has no tag to send, and one that is a
    // single element over the limit of 256. Elements are numbered from 0 in the log, so the null
    // in second place is reported as element 1.
    const std::vector<Case> cases = {
        {"a null element", {std::string("go"), std::monostate{}}, "element 1 of an argument array"},
        {"257 elements", NetworkArguments(257, std::int32_t{1}), "257 elements"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        NetworkWriter writer(256);
        // Valid fields go in before the array to show that a refusal discards the whole message,
        // not just the array.
        writer.Write(MessageConstants::OBJECTRPC);
        writer.Write("21");
        writer.Write("Fire");
        writer.WriteArray(c.array);
        EXPECT_FALSE(writer.Ok());
        EXPECT_TRUE(writer.ToArray().empty());
        // The writer reports its refusal as an error, whereas the reader reports a bad message as
        // a warning.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(c.logged));

        // Reset clears the refusal.
        writer.Reset();
        writer.Write(MessageConstants::REQUESTSYNC);
        EXPECT_TRUE(writer.Ok());
        // The braces make a vector holding the one byte 0xc7, not a vector of 199 elements.
        EXPECT_EQ(writer.ToArray(), Bytes{0xc7});
    }

    // The longest array receivers read goes out and comes back whole; so does an empty one.
    for (std::size_t n : {std::size_t{0}, std::size_t{256}}) {
        NetworkWriter writer(256);
        writer.WriteArray(NetworkArguments(n, std::uint8_t{7}));
        const Bytes bytes = writer.ToArray();
        // Four bytes of count, then a tag and a value for each byte element: 4 for the empty array
        // and 4 + 2 * 256 = 516 for the longest.
        ASSERT_EQ(bytes.size(), 4 + 2 * n);
        NetworkReader reader(bytes, 0);
        EXPECT_EQ(reader.ReadArray().size(), n);
        EXPECT_TRUE(reader.Ok());
    }

    // A surrogate half is no character.
    engine::LogCapture log;
    NetworkWriter writer(32);
    // 0xd800 is only the first half of a surrogate pair and has no UTF-8 form of its own. A lone
    // char16_t cannot bring the second half, so the message is refused.
    writer.Write(char16_t{0xd800});
    EXPECT_FALSE(writer.Ok());
    EXPECT_TRUE(writer.ToArray().empty());
}

TEST(PeerMessageFormat, TextGivenAsIllFormedUtf8IsWrittenWithReplacementCharacters) {
    NetworkWriter writer(32);
    writer.Write(std::string("a\xff"));
    // The replacement happens before counting: a and U+FFFD make 2 characters, and 1 + 3 = 4 bytes
    // of UTF-8. Unlike the lone surrogate above, bad text does not cost the sender the message.
    EXPECT_EQ(writer.ToArray(), (Bytes{0x02, 0x00, 0x00, 0x00, 0x04, 0x61, 0xef, 0xbf, 0xbd}));
}

}  // namespace
}  // namespace peer_message_format_test
