/*
 * Checks the serializer that turns C++ records into NRBF byte streams and back, mostly by reaching
 * the same result along two routes. ToNrbf and FromNrbf go between a record and bytes; Box with
 * WriteNrbf, or ReadKnownNrbf with Unbox, do the same through an object graph, and ReadStraight is
 * called by itself to see which streams take the direct path. Expected results come from fixture
 * files, streams laid out by hand, and second passes whose bytes must equal the first. Type
 * registration is global state with no handle passed around, so save records are registered before
 * each test, and tests register their own types before reading them back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "tests/engine/serial/SaveRecords.h"
#include "tests/support/SourceDir.h"

namespace nrbf_test {
namespace {

using namespace engine::serial;
using serial_test::DataInfo;
using serial_test::DataType;
using serial_test::SaveData;
using serial_test::SaveInfo;
using Bytes = std::vector<std::uint8_t>;

Bytes Fixture(const std::string& name) {
    std::ifstream in(std::string(test_support::SourceDir()) + "/tests/fixtures/serial/" + name,
                     std::ios::binary);
    // This check does not stop the test: a file that cannot be opened is reported by name and the
    // caller goes on with an empty byte vector, so a read failure further down is then only a
    // consequence.
    EXPECT_TRUE(in.good()) << name;
    // The {} is a default-made iterator, which marks end of stream, so the whole file is copied,
    // zero bytes included.
    return Bytes((std::istreambuf_iterator<char>(in)), {});
}

class NrbfTest : public ::testing::Test {
protected:
    // GoogleTest runs this before each test in the class, so one process registers the same types
    // many times over and registration has to put up with repeats.
    void SetUp() override { serial_test::RegisterSaveRecords(); }
};

// Files written by an independent implementation of the format (tools/fixtures).
TEST_F(NrbfTest, ReadsTheFixtureSaveFile) {
    std::string error;
    auto data = FromNrbf<SaveData>(Fixture("savedata_full.bin"), &error);
    ASSERT_TRUE(data) << error;
    // 3723.5, like 0.75 below, has an exact binary form, so plain equality is enough and no
    // tolerance is needed.
    EXPECT_EQ(data->TimePlayed, 3723.5);
    EXPECT_EQ(data->TimeStart.Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(data->TimeStart, engine::DateTime(2020, 1, 2, 3, 4, 5));
    EXPECT_EQ(data->SaveVersion, 1);
    EXPECT_EQ(data->SocialID, "g07734");
    // Copied into a vector of pairs so that order is compared as well as content: Gold must still
    // come before Gems, as it does in the stream.
    EXPECT_EQ(
        (std::vector<std::pair<std::string, int>>(data->IntValues.begin(), data->IntValues.end())),
        (std::vector<std::pair<std::string, int>>{{"Gold", 1500}, {"Gems", -2}}));
    EXPECT_EQ(data->FloatValues.at("Music"), 0.75f);
    EXPECT_EQ(data->StringValues.at("Ship"), "El_Gigante");
    EXPECT_EQ(data->StringValues.at("Empty"), "");
    EXPECT_EQ(data->LongValues.at("Stamp"), 637134302450000000LL);
    ASSERT_EQ(data->ObjectValues.size(), 3u);
    // Unbox hands back a pointer to a value of the requested type, hence the dereference; the
    // graph node itself stays in the dictionary.
    EXPECT_EQ(*Unbox<int>(data->ObjectValues.at("Boxed")), 42);
    // The last character is one letter held as the two UTF-8 bytes c3 a9.
    EXPECT_EQ(*Unbox<std::string>(data->ObjectValues.at("Text")), "caf\xc3\xa9");
    EXPECT_EQ(*Unbox<std::vector<int>>(data->ObjectValues.at("Ints")), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(data->OfflinePurchases, (std::vector<std::string>{"gems_pack_1", "gold_pack_2"}));

    // A save with nothing in it yet: the time played is -1 rather than 0, and the empty
    // collections must come back empty.
    auto fresh = FromNrbf<SaveData>(Fixture("savedata_new.bin"), &error);
    ASSERT_TRUE(fresh) << error;
    EXPECT_EQ(fresh->TimePlayed, -1);
    EXPECT_EQ(fresh->TimeStart.Ticks(), 0);
    EXPECT_TRUE(fresh->IntValues.empty());
    EXPECT_TRUE(fresh->OfflinePurchases.empty());
}

TEST_F(NrbfTest, ReadsTheFixtureCloudRecord) {
    std::string error;
    auto info = FromNrbf<SaveInfo>(Fixture("saveinfo_full.bin"), &error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->DeviceIdentifier, "device-a");
    EXPECT_EQ(info->UserId, "g07734");
    EXPECT_EQ(info->Count, 12);
    EXPECT_EQ(info->LastUpdate, engine::TimeSpan(0, 13, 45, 10));
    // 7200 seconds, that is two hours, spelt out in ticks.
    EXPECT_EQ(info->TotalTimePlayed.Ticks(), 7200 * engine::TimeSpan::TicksPerSecond);
    ASSERT_EQ(info->Savedata.size(), 3u);
    EXPECT_EQ(info->Savedata.at("Gold").DataType, DataType::Int);
    // The number is stored as four bytes, lowest first: 0x05dc is 5 * 256 + 220 = 1500.
    EXPECT_EQ(info->Savedata.at("Gold").value, (Bytes{0xdc, 0x05, 0, 0}));
    EXPECT_EQ(info->Savedata.at("Name").DataType, DataType::String);
    // Text is held as its bare bytes, with neither a length in front nor a terminator behind.
    EXPECT_EQ(info->Savedata.at("Name").value, (Bytes{'A', 'n', 'n'}));
    EXPECT_EQ(info->Savedata.at("Flag").value, (Bytes{1}));
    EXPECT_EQ(info->SaveVersion, 1);

    // The root of a stream need not be a record: here it is a plain list, and its middle element
    // is an empty string, which must not turn into a missing one.
    auto list = FromNrbf<std::vector<std::string>>(Fixture("list_string.bin"), &error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(*list, (std::vector<std::string>{"a", "", "b"}));
}

// What this writer produces is read back whole, and is the stream the fixture program
// (an independent reader) accepted: tests/fixtures/serial/written_*.bin.
TEST_F(NrbfTest, WritesRecordsThatReadBackAndStayStable) {
    auto source = FromNrbf<SaveData>(Fixture("savedata_full.bin"));
    ASSERT_TRUE(source);
    Bytes written = ToNrbf(*source);
    // The expected bytes are those of the written_ file, not of the input, so the test does not
    // ask the writer to reproduce the input's layout. Any change to the order or numbering of what
    // the writer emits shows here, even if the result would still read back.
    EXPECT_EQ(written, Fixture("written_savedata.bin"));
    auto again = FromNrbf<SaveData>(written);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->IntValues, source->IntValues);
    EXPECT_EQ(again->StringValues, source->StringValues);
    EXPECT_EQ(again->TimeStart.DateData(), source->TimeStart.DateData());
    EXPECT_EQ(*Unbox<std::vector<int>>(again->ObjectValues.at("Ints")),
              (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(again->OfflinePurchases, source->OfflinePurchases);

    auto info = FromNrbf<SaveInfo>(Fixture("saveinfo_full.bin"));
    ASSERT_TRUE(info);
    Bytes infoBytes = ToNrbf(*info);
    EXPECT_EQ(infoBytes, Fixture("written_saveinfo.bin"));
    auto infoAgain = FromNrbf<SaveInfo>(infoBytes);
    ASSERT_TRUE(infoAgain);
    EXPECT_EQ(infoAgain->Savedata.at("Name").value, info->Savedata.at("Name").value);
    EXPECT_EQ(infoAgain->TotalTimePlayed, info->TotalTimePlayed);
}

// A record of many keys in every dictionary (the size of a long-played save): the pairs of
// each dictionary share one metadata record, and the stream reads back whole and writes
// again byte for byte.
TEST_F(NrbfTest, ALargeRecordRoundTripsByteForByte) {
    SaveData big;
    big.SocialID = "g07734";
    big.TimeStart = engine::DateTime(2021, 5, 6, 7, 8, 9);
    // The loop gives 600 keys to four dictionaries. Every fiftieth string is empty, the boxed
    // numbers go in at 0, 100, up to 500, which makes the 6 expected below, and the purchases
    // repeat seven names from pack_0 to pack_6.
    for (int i = 0; i < 600; ++i) {
        const std::string k = "Key_" + std::to_string(i);
        big.IntValues.Set(k, i * 7 - 100);
        // Multiples of a quarter this small are exact in a float, so the dictionaries can be
        // compared with plain equality.
        big.FloatValues.Set(k, static_cast<float>(i) * 0.25f);
        big.StringValues.Set(k, i % 50 == 0 ? std::string() : "value number " + std::to_string(i));
        big.LongValues.Set(k, 637134302450000000LL + i);
        if (i % 100 == 0) big.ObjectValues.Set(k, Box(i));
        big.OfflinePurchases.push_back("pack_" + std::to_string(i % 7));
    }
    const Bytes written = ToNrbf(big);
    const std::string text(written.begin(), written.end());
    int pairNames = 0;
    // Counts the class name in the raw bytes, starting one byte past the previous hit each time.
    // Metadata repeated for each pair would give at least 4 * 600 = 2400 hits; the limit of 50
    // leaves room for a few mentions per dictionary without fixing their exact number.
    for (auto at = text.find("KeyValuePair`2"); at != std::string::npos;
         at = text.find("KeyValuePair`2", at + 1)) {
        ++pairNames;
    }
    EXPECT_LT(pairNames, 50) << "pairs written with metadata of their own";
    std::string error;
    auto again = FromNrbf<SaveData>(written, &error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->IntValues, big.IntValues);
    EXPECT_EQ(again->FloatValues, big.FloatValues);
    EXPECT_EQ(again->StringValues, big.StringValues);
    EXPECT_EQ(again->LongValues, big.LongValues);
    EXPECT_EQ(again->OfflinePurchases, big.OfflinePurchases);
    ASSERT_EQ(again->ObjectValues.size(), 6u);
    EXPECT_EQ(*Unbox<int>(again->ObjectValues.at("Key_300")), 300);
    // Equal bytes also need the dictionaries to keep their entries in insertion order through the
    // read.
    EXPECT_EQ(ToNrbf(*again), written);
    // The same stream taken through the untyped graph, with no C++ record involved, must also come
    // out unchanged.
    const auto graph = nrbf::ReadNrbf(written);
    ASSERT_TRUE(graph.Ok()) << graph.error;
    EXPECT_EQ(nrbf::WriteNrbf(graph.root), written);
}

// Records of every shape the codec knows, written straight from their values and through their
// object graph: the two give the same bytes (shared class metadata, libraries, inline value
// types, deferred objects, null runs, a derived class, a graph held twice).
struct Part {
    std::string Name;
    float Weight = 0;  // kg
    DataType Kind = DataType::Int;
    // The macro leaves the struct an aggregate, which the tests rely on when they write
    // Part{"sail", 3, DataType::Boolean}; a constructor added here would break those initialisers.
    SALTREIGN_RECORD("Shipyard.Part", Name, Weight, Kind)
};
struct WrappedNumber {
    // .NET gives this member name to the number inside an enum, so the record has the shape of an
    // enum without being one. Hull holds a list of each, Kinds and Wrapped, to keep the two apart.
    int value__ = 0;
    SALTREIGN_RECORD("Shipyard.WrappedNumber", value__)
};
struct Fitting {
    // The virtual destructor makes the class polymorphic, which the dynamic_pointer_cast to Cannon
    // needs.
    virtual ~Fitting() = default;
    int Level = 1;
    SALTREIGN_RECORD("Shipyard.Fitting", Level)
};
struct Cannon : Fitting {
    std::string Calibre = "12";
    // Only the new field is listed; Level is reached through the named base.
    SALTREIGN_RECORD_DERIVED("Shipyard.Cannon", Fitting, Calibre)
};
struct Optional {
    SALTREIGN_MEMBERWISE
    std::shared_ptr<Part> Spare;
    // Null unless set, like Spare, so a default Optional writes two absent objects and a count.
    Boxed Extra;
    int Count = 3;
    SALTREIGN_RECORD("Shipyard.Optional", Spare, Extra, Count)
};
struct Hull {
    bool Sunk = false;
    // The integers are picked so that a wrong width or sign changes the value: 250 does not fit a
    // signed byte, 60000 is above 32767, 4000000000 above 2147483647, and Big is past the largest
    // signed 64-bit number.
    std::int8_t Tier = -3;
    std::uint8_t Deck = 250;
    std::int16_t Planks = -1234;
    std::uint16_t Nails = 60000;
    std::uint32_t Ropes = 4000000000u;
    std::int64_t Ticks = -5;
    std::uint64_t Big = 18000000000000000000ull;
    double Speed = 12.5;
    engine::DateTime Built = engine::DateTime(2020, 1, 2, 3, 4, 5);
    engine::TimeSpan Age = engine::TimeSpan(1, 2, 3, 4);
    Part Keel{"oak", 2.5f, DataType::String};
    std::vector<Part> Parts;
    std::vector<std::shared_ptr<Part>> Slots;
    std::vector<DataType> Kinds;
    std::vector<int> Numbers;
    std::vector<std::string> Names;
    std::vector<std::vector<int>> Grid;
    std::vector<Boxed> Loose;
    std::vector<std::uint8_t> Blob;
    std::vector<WrappedNumber> Wrapped;
    Dictionary<DataType, Part> ByKind;
    Dictionary<std::string, std::vector<int>> Lists;
    // Left empty by the tests, to cover a dictionary with no pairs at all.
    Dictionary<int, std::string> Empty;
    std::shared_ptr<Fitting> Fitted;
    std::shared_ptr<Fitting> Unfitted;
    // Stays null throughout; it covers an absent object as a member here and as the root of a
    // stream later.
    std::shared_ptr<Part> NoPart;
    Optional Some;
    Optional None;
    // The writing test points this and the next field at one and the same graph.
    Boxed Shared;
    Boxed SharedAgain;
    SALTREIGN_RECORD("Shipyard.Hull", Sunk, Tier, Deck, Planks, Nails, Ropes, Ticks, Big, Speed,
                     Built, Age, Keel, Parts, Slots, Kinds, Numbers, Names, Grid, Loose, Blob,
                     Wrapped, ByKind, Lists, Empty, Fitted, Unfitted, NoPart, Some, None, Shared,
                     SharedAgain)
};

// A hull with something in most of its fields.
Hull FilledHull() {
    // Loose, Fitted, Some.Extra and the two Shared fields are left unset on purpose of use: the
    // direct reader must accept this hull's stream, and it declines a SaveData that carries boxed
    // values. The writing test fills them in itself.
    Hull h;
    h.Parts = {{"mast", 40, DataType::Float}, {"", 0, DataType::Object}};
    // Nulls on both sides of an object, so that positions in the list are checked along with
    // contents.
    h.Slots = {nullptr, std::make_shared<Part>(Part{"sail", 3, DataType::Boolean}), nullptr};
    h.Kinds = {DataType::Int, DataType::String};
    h.Numbers = {1, -2, 3};
    h.Names = {"a", "", "caf\xc3\xa9"};
    h.Grid = {{1}, {}, {2, 3}};
    h.Blob = {0, 1, 255};
    h.Wrapped = {{5}, {-6}};
    h.ByKind.Set(DataType::Float, Part{"k", 1, DataType::Float});
    h.ByKind.Set(DataType::Int, Part{"l", 2, DataType::Int});
    h.Lists.Set("one", {1});
    h.Lists.Set("none", {});
    // Despite its name this field gets an object, a plain Fitting, while Fitted stays null here.
    h.Unfitted = std::make_shared<Fitting>();
    h.Some.Spare = std::make_shared<Part>(Part{"spare", 1, DataType::Int});
    return h;
}

TEST_F(NrbfTest, RecordsWrittenStraightMatchTheirGraph) {
    // Fitted will hold a Cannon behind a Fitting pointer, so both classes are registered, with
    // their relation, before anything is written.
    RegisterType<Fitting>();
    RegisterType<Cannon, Fitting>();
    Hull h = FilledHull();
    auto shared = std::make_shared<Part>(Part{"sail", 3, DataType::Boolean});
    // The same part appears twice, so the second time it has to be written as a reference to the
    // first. The pair of nulls between them makes a short run.
    h.Slots = {nullptr, shared, nullptr, nullptr, shared};
    // The format has one null-run record with a one-byte count and one with a four-byte count; 300
    // does not fit in a byte, so this run needs the wider one.
    for (int i = 0; i < 300; ++i) h.Slots.push_back(nullptr);
    h.Slots.push_back(std::make_shared<Part>());
    // The byte ff is not UTF-8 and gets replaced on writing. Both writers must replace it alike,
    // and the name read back differs from this one, so Names is not compared at the end.
    h.Names.push_back("bad \xff");
    h.Loose = {Box(7), nullptr, Box(std::string("x")), Box(Part{"boxed", 1, DataType::Int})};
    auto cannon = std::make_shared<Cannon>();
    cannon->Level = 4;
    h.Fitted = cannon;
    h.Some.Extra = Box(std::vector<int>{9});
    h.Shared = Box(DataType::String);
    // Copies the handle, so two fields refer to a single graph and both writers must treat the
    // second mention in the same way.
    h.SharedAgain = h.Shared;

    const Bytes straight = ToNrbf(h);
    // ToNrbf writes from the fields, while Box first builds the graph that WriteNrbf then walks.
    EXPECT_EQ(straight, nrbf::WriteNrbf(Box(h)));
    const std::vector<std::pair<std::string, Bytes>> roots = {
        {"a list of records", ToNrbf(h.Parts)},
        {"a dictionary", ToNrbf(h.ByKind)},
        {"an enum", ToNrbf(DataType::Float)},
        {"a string", ToNrbf(std::string("root"))},
        {"bytes", ToNrbf(h.Blob)},
        {"a derived class", ToNrbf(h.Fitted)},
        {"no object", ToNrbf(h.NoPart)},
        {"a memberwise record", ToNrbf(h.None)},
    };
    // Matched with roots by position, so an entry added to one list needs its partner at the same
    // index in the other.
    const std::vector<Bytes> graphs = {
        nrbf::WriteNrbf(Box(h.Parts)),         nrbf::WriteNrbf(Box(h.ByKind)),
        nrbf::WriteNrbf(Box(DataType::Float)), nrbf::WriteNrbf(Box(std::string("root"))),
        nrbf::WriteNrbf(Box(h.Blob)),          nrbf::WriteNrbf(Box(h.Fitted)),
        nrbf::WriteNrbf(Box(h.NoPart)),        nrbf::WriteNrbf(Box(h.None)),
    };
    for (std::size_t k = 0; k < roots.size(); ++k)
        EXPECT_EQ(roots[k].second, graphs[k]) << roots[k].first;
    // A bare number is refused as the root of a stream, although an enum and a string above are
    // accepted.
    EXPECT_THROW(ToNrbf(5), std::runtime_error);

    // The writing above did not wait for these. Reading does need them, since a class name in the
    // stream that matches no registered type is refused.
    RegisterType<Hull>();
    RegisterType<Part>();
    RegisterType<WrappedNumber>();
    RegisterType<Optional>();
    std::string error;
    auto again = FromNrbf<Hull>(straight, &error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->Big, h.Big);
    EXPECT_EQ(again->Slots.size(), h.Slots.size());
    EXPECT_EQ(again->Grid, h.Grid);
    EXPECT_EQ(again->Lists.at("one"), std::vector<int>{1});
    // The class named in the stream, not the declared pointer type, decides which object is made.
    ASSERT_TRUE(std::dynamic_pointer_cast<Cannon>(again->Fitted));
    EXPECT_EQ(again->Fitted->Level, 4);
}

// Records are read straight from the bytes where the stream has the writer's shape, and through
// the graph otherwise: both readers give the same record on every stream, whole, cut short or
// with a damaged byte, and the straight one takes the writer's own streams.
TEST_F(NrbfTest, RecordsReadStraightMatchTheGraphReader) {
    RegisterType<Hull>();
    RegisterType<Part>();
    RegisterType<WrappedNumber>();
    RegisterType<Optional>();
    RegisterType<Fitting>();
    const Hull h = FilledHull();

    // Forces the route through the graph and gives null when the stream is refused, so its answer
    // can be set against the direct reader's.
    auto graphRead = [](std::span<const std::uint8_t> bytes) -> std::shared_ptr<Hull> {
        const nrbf::ReadResult read = ReadKnownNrbf(bytes);
        return read.Ok() ? Unbox<Hull>(read.root) : nullptr;
    };
    const Bytes written = ToNrbf(h);
    auto straight = nrbf_detail::ReadStraight<Hull>(written);
    ASSERT_TRUE(straight) << "the writer's own stream is read straight";
    // Writing the result again checks the whole record at once; the lines below only make
    // particular fields easier to diagnose.
    EXPECT_EQ(ToNrbf(*straight), written);
    EXPECT_EQ(straight->Grid, h.Grid);
    EXPECT_EQ(straight->ByKind.at(DataType::Int).Name, "l");
    EXPECT_EQ(straight->Slots[1]->Name, "sail");
    EXPECT_FALSE(straight->Slots[0]);
    EXPECT_TRUE(straight->Lists.at("none").empty());

    // SaveData, with its boxed values, goes through the graph; without them it is straight.
    auto save = FromNrbf<SaveData>(Fixture("savedata_full.bin"));
    ASSERT_TRUE(save);
    EXPECT_FALSE(nrbf_detail::ReadStraight<SaveData>(ToNrbf(*save)));
    save->ObjectValues = {};
    EXPECT_TRUE(nrbf_detail::ReadStraight<SaveData>(ToNrbf(*save)));

    // Nearly every stream in the loop is broken, and logging each refusal would flood the output.
    engine::Log::SetEnabled(false);
    int straightReads = 0;
    auto compare = [&](std::span<const std::uint8_t> bytes, std::size_t at) {
        auto fast = nrbf_detail::ReadStraight<Hull>(bytes);
        // The direct reader may decline any stream, and then there is nothing to compare. The duty
        // runs one way: whatever it accepts, the graph reader must accept too, with the same
        // content.
        if (!fast) return;
        ++straightReads;
        auto slow = graphRead(bytes);
        // A failed ASSERT leaves only this lambda, so the loop carries on and logging is still
        // switched back on afterwards.
        ASSERT_TRUE(slow) << "byte " << at << " read straight but not as a graph";
        ASSERT_EQ(ToNrbf(*fast), ToNrbf(*slow)) << "byte " << at;
    };
    for (std::size_t at = 0; at < written.size(); ++at) {
        // Takes the first at bytes, from none up to one short of the whole stream.
        compare(std::span<const std::uint8_t>(written).first(at), at);
        Bytes damaged = written;
        // Odd positions have only their lowest bit flipped, even ones have all eight: 0x08 becomes
        // 0x09 or 0xf7. The small change often leaves a believable stream, the large one seldom
        // does.
        damaged[at] ^= at % 2 ? 0x01 : 0xff;
        compare(damaged, at);
    }
    engine::Log::SetEnabled(true);
    // Guards against an empty test: if every damaged stream were declined, the comparisons above
    // would never have run.
    EXPECT_GT(straightReads, 0);
}

// A stream laid out by hand from the published format: header, library, one class with a
// string and an Int32 member, message end.
TEST_F(NrbfTest, ReadsAndWritesAHandMadeStream) {
    // Four-byte numbers have their lowest byte first, so fe ff ff ff is -2. A class record gives
    // all member names, then all type codes, then the extra code 0x08 for the primitive member,
    // then the library. Values follow in member order: the string as a record of its own, the
    // number bare.
    const Bytes stream = {
        0x00, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0,  // header, root 1
        0x0c, 2, 0, 0, 0, 3, 'L', 'i', 'b',                                // library 2 "Lib"
        0x05, 1, 0, 0, 0, 3, 'P', '.', 'Q', 2, 0, 0, 0,                    // class 1 "P.Q", 2
                                                                           // members
        1, 'a', 1, 'b', 0x01, 0x00, 0x08, 2, 0, 0, 0,  // a: String, b: Int32, lib 2
        0x06, 3, 0, 0, 0, 2, 'h', 'i',                 // a = "hi"
        0xfe, 0xff, 0xff, 0xff,                        // b = -2
        0x0b};
    // ReadNrbf takes a class that was never registered, unlike ReadKnownNrbf.
    auto read = nrbf::ReadNrbf(stream);
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.root->className, "P.Q");
    EXPECT_EQ(read.root->libraryName, "Lib");
    EXPECT_EQ(read.root->FindMember("a")->value->text, "hi");
    EXPECT_EQ(read.root->FindMember("b")->value->i, -2);
    // Equality also fixes the numbering: the class is 1, its library 2 although that record comes
    // first, and the string 3.
    EXPECT_EQ(nrbf::WriteNrbf(read.root), stream);
}

// Strings are UTF-8: a stream with any other bytes in a string is refused (as the platform's
// reader refuses it), and text that is not UTF-8 is written with replacement characters, so
// that whatever is written reads back.
TEST_F(NrbfTest, StringsThatAreNotUtf8AreRefusedOnReadAndMendedOnWrite) {
    auto streamWith = [](std::string text) {
        Bytes b = {0x00, 1,    0, 0, 0,   0xff, 0xff, 0xff, 0xff, 1, 0,    0, 0, 0, 0,   0,
                   0,    0x0c, 2, 0, 0,   0,    1,    'L',  0x05, 1, 0,    0, 0, 1, 'P', 1,
                   0,    0,    0, 1, 'a', 0x01, 2,    0,    0,    0, 0x06, 3, 0, 0, 0};
        // The format stores a string's length in groups of seven bits, so one byte will do only
        // below 128. The count is of bytes, not characters; the longest case here has 14.
        b.push_back(static_cast<std::uint8_t>(text.size()));
        b.insert(b.end(), text.begin(), text.end());
        b.push_back(0x0b);
        return b;
    };
    struct Case {
        const char* name;
        std::string text;
        bool ok;
    };
    // The stray byte's literal is split because a hex escape would otherwise swallow the b. The
    // last three look well formed but are forbidden: c0 af spells the slash 0x2f in two bytes, ed
    // a0 80 is the surrogate U+D800, and f4 90 80 80 is U+110000, one past the end.
    const Case cases[] = {
        {"ascii", "hi", true},
        {"two, three and four bytes", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\x8a", true},
        {"stray byte",
         "a\xff"
         "b",
         false},
        {"lone continuation", "\x80", false},
        {"cut sequence", "caf\xc3", false},
        {"overlong", "\xc0\xaf", false},
        {"surrogate", "\xed\xa0\x80", false},
        {"past the last code point", "\xf4\x90\x80\x80", false},
    };
    engine::Log::SetEnabled(false);
    for (const Case& c : cases) {
        auto read = nrbf::ReadNrbf(streamWith(c.text));
        EXPECT_EQ(read.Ok(), c.ok) << c.name << ": " << read.error;
        if (c.ok) {
            EXPECT_EQ(read.root->FindMember("a")->value->text, c.text) << c.name;
        } else {
            EXPECT_FALSE(read.root) << c.name;
            EXPECT_NE(read.error.find("not UTF-8"), std::string::npos) << c.name << read.error;
        }
    }
    engine::Log::SetEnabled(true);

    SaveData data;
    data.SocialID = "g\xff\xc3";
    // Keys are mended as well as values, so the lookup below has to use the replaced spelling.
    data.StringValues["Ship\x80"] = "El\xed\xa0\x80Gigante";
    std::string error;
    auto back = FromNrbf<SaveData>(ToNrbf(data), &error);
    ASSERT_TRUE(back) << error;
    // Each bad byte becomes one U+FFFD, the bytes ef bf bd: two here, and three for the surrogate
    // in the ship's name.
    EXPECT_EQ(back->SocialID, "g\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_EQ(back->StringValues.at("Ship\xef\xbf\xbd"),
              "El\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdGigante");
}

// Every class of bad input gives a clear error and no object.
TEST_F(NrbfTest, RejectsBadStreams) {
    Bytes good = Fixture("saveinfo_full.bin");
    const Bytes header = {0x00, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
    // Puts a valid header before the body, so that the reader gets past it and fails on the record
    // under test.
    auto with = [&](Bytes body) {
        Bytes b = header;
        b.insert(b.end(), body.begin(), body.end());
        return b;
    };
    struct Case {
        const char* name;
        Bytes bytes;
        const char* error;
    };
    // The oversized cases claim far more than they hold: a string of 2147483647 bytes, as many
    // array elements, and 268435455 numbers. The dangling array points at object 9, which is never
    // defined, and the cycle is array 1 holding itself. The unknown class is well formed and fails
    // only because its name matches no registered type.
    const Case cases[] = {
        {"empty", {}, "ends early"},
        {"not binary data", {'<', '?', 'x', 'm', 'l'}, "no header"},
        {"unknown record kind", with({0x20}), "unknown record kind"},
        {"oversized string", with({0x06, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x07}), "ends early"},
        {"oversized array", with({0x10, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f}), "more objects"},
        {"oversized primitive array", with({0x0f, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0x0f, 0x08}),
         "longer than"},
        {"dangling reference", with({0x10, 1, 0, 0, 0, 1, 0, 0, 0, 0x09, 9, 0, 0, 0, 0x0b}),
         "missing object"},
        {"cycle", with({0x10, 1, 0, 0, 0, 1, 0, 0, 0, 0x09, 1, 0, 0, 0, 0x0b}), "cycle"},
        {"unknown class", with({0x0c, 2,   0,   0,   0, 1, 'L', 0x05, 1, 0, 0, 0, 4,
                                'E',  'v', 'i', 'l', 0, 0, 0,   0,    2, 0, 0, 0, 0x0b}),
         "unknown class \"Evil\""},
        {"truncated", Bytes(good.begin(), good.begin() + good.size() / 2), "ends early"},
        {"followed by junk",
         [&] {
             Bytes b = good;
             b.insert(b.end(), {0x00, 0x5A, 0x5A});
             return b;
         }(),
         "3 byte(s) follow the stream's end"},
    };
    for (const Case& c : cases) {
        auto read = ReadKnownNrbf(c.bytes);
        EXPECT_FALSE(read.Ok()) << c.name;
        EXPECT_FALSE(read.root) << c.name;
        // Each case gives just a fragment of the message, so the wording around it can change
        // freely.
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.name << ": " << read.error;
        EXPECT_FALSE(FromNrbf<SaveInfo>(c.bytes)) << c.name;
    }
    // Bytes after the end refuse a stream the direct reader takes, too.
    Bytes list = ToNrbf(std::vector<std::string>{"a", "b"});
    // Shown to be readable first, so that the refusal below can only come from the one added byte.
    ASSERT_TRUE(FromNrbf<std::vector<std::string>>(list));
    list.push_back(0x5A);
    std::string error;
    EXPECT_FALSE(FromNrbf<std::vector<std::string>>(list, &error));
    EXPECT_NE(error.find("1 byte(s) follow the stream's end"), std::string::npos) << error;
    // Every prefix of a real file fails cleanly.
    for (std::size_t n = 0; n + 1 < good.size(); n += 7)
        EXPECT_FALSE(ReadKnownNrbf(std::span(good.data(), n)).Ok()) << n;
}

TEST_F(NrbfTest, ReadingAnotherRecordGivesNoneAndDamagedMembersKeepDefaults) {
    std::string error;
    // The stream itself is sound, but its root is another class; the error must name the class
    // that was found.
    EXPECT_FALSE(FromNrbf<SaveData>(Fixture("saveinfo_full.bin"), &error));
    EXPECT_NE(error.find("Quorvale.Cloud.SaveInfo"), std::string::npos) << error;

    // A member of the wrong type is logged and keeps its default; the others are read.
    SaveInfo info;
    info.Count = 5;
    info.UserId = "u";
    auto graph = Box(info);
    // Swaps the number for a text in the graph, which leaves a member with the right name and the
    // wrong type.
    for (auto& m : graph->members)
        if (m.name == "Count") m.value = nrbf::Value::MakeString("five");
    // Set up before Unbox, so that the message logged during the read is caught.
    engine::LogCapture log;
    auto read = Unbox<SaveInfo>(graph);
    ASSERT_TRUE(read);
    // 0 is the default of a new SaveInfo; the 5 set above would show if the original value had
    // come through.
    EXPECT_EQ(read->Count, 0);
    EXPECT_EQ(read->UserId, "u");
    EXPECT_TRUE(log.Contains("Deserialize error: "));
}

}  // namespace
}  // namespace nrbf_test
