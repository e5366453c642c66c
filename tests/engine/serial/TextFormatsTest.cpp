/*
 * Checks the JSON and XML forms of the serialiser against exact texts, and its JSON parser against
 * the nlohmann library. The small records supply the field kinds, and the fixture registers Shape,
 * Circle and Item so that type names in a text can be resolved. Most checks write a record,
 * compare the text, then read it back and compare values or a second writing. They also fix how
 * damage is treated: JSON reading drops the bad field and logs it, while XML reading gives up the
 * whole text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/serial/Serial.h"
#include "engine/serial/Xml.h"

namespace text_formats_test {
namespace {

using namespace engine::serial;

// Hard is 2 and not 1, so a text that held the position in the list instead of the value would
// show up.
enum class Mode { Easy = 0, Hard = 2 };

}  // namespace
}  // namespace text_formats_test

SALTREIGN_ENUM(text_formats_test::Mode, "Quorvale.Mode", {Easy, "Easy"}, {Hard, "Hard"})

namespace text_formats_test {
namespace {

struct Item {
    int Id = 0;
    std::string Name;
    SALTREIGN_RECORD("Quorvale.Item", Id, Name)
};

// The virtual destructor makes the type polymorphic, which the dynamic_pointer_cast to Circle in
// the tests needs in order to compile.
struct Shape {
    virtual ~Shape() = default;
    float Size = 1;
    SALTREIGN_RECORD("Quorvale.Shape", Size)
};
struct Circle : Shape {
    float Radius = 0;
    SALTREIGN_RECORD_DERIVED("Quorvale.Circle", Shape, Radius)
};

// Level, Volume and Name start at values other than zero or empty, so a test can tell a field that
// kept its default from one that was cleared.
struct Settings {
    int Level = 2;
    float Volume = 0.5f;
    bool Muted = false;
    std::string Name = "a";
    Mode Difficulty = Mode::Easy;
    std::vector<int> Values;
    std::shared_ptr<Item> Favourite;
    SALTREIGN_RECORD("Quorvale.Settings", Level, Volume, Muted, Name, Difficulty, Values, Favourite)
};

// Outline is declared as Shape but may hold a Circle, the case where the JSON needs a type name.
// Missing is left null in the tests to show how a null pointer is written.
struct World {
    engine::Vector3 Position;
    engine::Quaternion Rotation;
    engine::Color Tint;
    engine::Rect Area;
    engine::Bounds Box;
    Dictionary<std::string, int> Counts;
    std::shared_ptr<Shape> Outline;
    std::shared_ptr<Item> Missing;
    double Ratio = 0;
    SALTREIGN_RECORD("Quorvale.World", Position, Rotation, Tint, Area, Box, Counts, Outline,
                     Missing, Ratio)
};

// A save text written by the game keeps its bytes: reading it and writing it again gives the
// same text, in both type-name modes. The texts cover every value form of the JSON save form.
struct Cargo {
    std::string Name;
    std::vector<std::uint8_t> Seal;
    engine::TimeSpan Age;
    SALTREIGN_RECORD("Quorvale.Cargo", Name, Seal, Age)
};

// Gathers the value forms in one record: integers of several widths, an enum, lists, dictionaries
// with string and integer keys, pointers that are null, exact or derived, and engine value types.
struct Ledger {
    SALTREIGN_MEMBERWISE
    double TimePlayed = -1;
    engine::DateTime TimeStart;
    std::int64_t Ticks = 0;
    std::uint64_t Seed = 0;
    std::uint8_t Flag = 0;
    short Delta = 0;
    bool Sunk = false;
    Mode Difficulty = Mode::Easy;
    std::vector<float> Floats;
    std::vector<double> Doubles;
    std::vector<std::string> Texts;
    Dictionary<std::string, std::int64_t> LongValues;
    Dictionary<int, Cargo> Holds;
    std::vector<std::shared_ptr<Item>> Items;
    std::shared_ptr<Shape> Outline;
    engine::Vector2 Heading;
    SALTREIGN_RECORD("SecurePlayerPrefs+Ledger", TimePlayed, TimeStart, Ticks, Seed, Flag, Delta,
                     Sunk, Difficulty, Floats, Doubles, Texts, LongValues, Holds, Items, Outline,
                     Heading)
};

// Builds the same ledger on each call. Both stored texts in the round-trip test spell out these
// values, so a change here needs the same change in both.
Ledger MakeLedger() {
    Ledger l;
    l.TimePlayed = 98765.4321;
    l.TimeStart = engine::DateTime(2021, 3, 4);
    l.Ticks = -637134302450000000LL;
    // The largest unsigned 64-bit number. It does not fit a signed 64-bit integer and a double
    // would round it, so it comes back whole only if it is handled as unsigned.
    l.Seed = 18446744073709551615ULL;
    l.Flag = 200;
    l.Delta = -12;
    l.Sunk = true;
    l.Difficulty = Mode::Hard;
    // Floats are written with the fewest digits that read back to the same float: 0.1f gives 0.1,
    // and 1.5e-45f, stored as the smallest float above zero, gives 1e-45. Minus zero keeps its
    // sign. JSON has no number for NaN or the infinities, so those become quoted words.
    l.Floats = {0.1f,
                1e-7f,
                3.4e38f,
                -0.0f,
                1.0f,
                123456.78f,
                16777216.0f,
                1.5e-45f,
                std::numeric_limits<float>::quiet_NaN(),
                std::numeric_limits<float>::infinity(),
                -std::numeric_limits<float>::infinity()};
    // 12345678901234567 is above 2^53, where neighbouring doubles are 2 apart, so it is stored as
    // ...568 and written as 1.2345678901234568e+16. 1e15 is already written with an exponent,
    // while 100.0 is written out in full.
    l.Doubles = {1e300, 5e-324, 0.1, 1e21, 1e15, 12345678901234567.0, -2.5e-5, 1e16, 100.0};
    l.Texts = {"", "plain", "q\"b\\s\n\t\r\b\f/", std::string("\x01\x1f\x7f", 3),
               "\xc3\xa9\xc3\xbc \xe2\x82\xac \xf0\x9f\x98\x80"};
    l.LongValues.Set("Gold", 9000000000LL);
    l.LongValues.Set("K\xc3\xa9y \"x\"", -1);
    Cargo c;
    c.Name = "Rum";
    // A byte array is written as Base64 text and not as a list of numbers: 0, 1, 2 become AAEC,
    // and 250, 255 become +v8= with padding.
    c.Seal = {0, 1, 2, 250, 255};
    // Counted in ticks of 100 ns, this is 123456.7890123 seconds: 1 day, 10 hours, 17 minutes and
    // 36.7890123 seconds, written as 1.10:17:36.7890123.
    c.Age = engine::TimeSpan(1234567890123LL);
    l.Holds.Set(7, c);
    // Added after key 7 and written after it, so the dictionary keeps the order of insertion and
    // does not sort its keys. The default Cargo shows the empty forms of its three fields.
    l.Holds.Set(-3, Cargo{});
    l.Items = {std::make_shared<Item>(), nullptr};
    l.Items[0]->Id = 5;
    l.Items[0]->Name = "Sextant";
    auto circle = std::make_shared<Circle>();
    circle->Radius = 0.3f;
    l.Outline = circle;
    l.Heading = {0.70710677f, -0.70710677f};
    return l;
}

class TextFormatsTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture. Circle is registered together with its base, so that a
    // "Quorvale.Circle" type name can fill a pointer declared as Shape.
    void SetUp() override {
        RegisterType<Shape>();
        RegisterType<Circle, Shape>();
        RegisterType<Item>();
    }
};

TEST_F(TextFormatsTest, JsonShapes) {
    World w;
    w.Position = {1, 2.5f, -3};
    w.Tint = {1, 0, 0.5f, 1};
    w.Area = {0, 1, 2, 3};
    w.Counts.Set("Gold", 5);
    w.Counts.Set("Gems", 1);
    w.Ratio = std::nan("");
    w.Outline = std::make_shared<Shape>();
    // Floats holding whole numbers keep a ".0", a dictionary becomes a list of Key and Value pairs
    // in insertion order, and the Shape in Outline needs no type name because it is exactly the
    // declared type.
    EXPECT_EQ(
        ToJsonText(w),
        R"({"Position":{"x":1.0,"y":2.5,"z":-3.0},"Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)"
        R"("Tint":{"r":1.0,"g":0.0,"b":0.5,"a":1.0},"Area":{"x":0.0,"y":1.0,"width":2.0,"height":3.0},)"
        R"("Box":{"center":{"x":0.0,"y":0.0,"z":0.0},"extents":{"x":0.0,"y":0.0,"z":0.0}},)"
        R"("Counts":[{"Key":"Gold","Value":5},{"Key":"Gems","Value":1}],)"
        R"("Outline":{"Size":1.0},"Missing":null,"Ratio":"NaN"})");

    // Mode Auto names a class only where it differs from the declared one; All names all.
    auto circle = std::make_shared<Circle>();
    circle->Radius = 2;
    w.Outline = circle;
    Json auto_ = ToJson(w);
    // The base's Size comes before Circle's own Radius, and the type name comes ahead of both.
    EXPECT_EQ(auto_["Outline"].dump(), R"({"$type":"Quorvale.Circle","Size":1.0,"Radius":2.0})");
    EXPECT_FALSE(auto_.contains("$type"));
    Settings s;
    s.Values = {1, 2};
    s.Difficulty = Mode::Hard;
    EXPECT_EQ(ToJsonText(s), R"({"Level":2,"Volume":0.5,"Muted":false,"Name":"a","Difficulty":2,)"
                             R"("Values":[1,2],"Favourite":null})");
    // In All mode a list needs a place for its type name, so it turns into an object with the
    // elements under "$values". The enum stays a number.
    EXPECT_EQ(
        ToJsonText(s, TypeNameHandling::All),
        R"({"$type":"Quorvale.Settings","Level":2,"Volume":0.5,"Muted":false,"Name":"a",)"
        R"("Difficulty":2,"Values":{"$type":"System.Collections.Generic.List`1[[System.Int32]]",)"
        R"("$values":[1,2]},"Favourite":null})");

    auto back = FromJsonText<World>(ToJsonText(w));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Position, w.Position);
    EXPECT_EQ(back->Counts, w.Counts);
    // NaN is unequal even to itself, so the value read from "NaN" has to be tested with isnan and
    // not by comparison.
    EXPECT_TRUE(std::isnan(back->Ratio));
    auto readCircle = std::dynamic_pointer_cast<Circle>(back->Outline);
    ASSERT_TRUE(readCircle);
    EXPECT_EQ(readCircle->Radius, 2);
    // The text was written in All mode and is read in the same mode; the reader has to unwrap
    // "$values" to get the list back.
    auto all = FromJsonText<Settings>(ToJsonText(s, TypeNameHandling::All), TypeNameHandling::All);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->Values, s.Values);
}

TEST_F(TextFormatsTest, JsonReadingIsTolerant) {
    engine::LogCapture log;
    // Three things are damaged here: Level and Name have the wrong kind of value, and the middle
    // element of Values is text. The fields around them must still be read.
    auto s = FromJsonText<Settings>(
        R"({"Level":"high","Volume":0.25,"Name":7,"Values":[1,"x",3],"Favourite":{"Id":4}})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Level, 2);  // damaged: keeps its default
    EXPECT_EQ(s->Volume, 0.25f);
    // The number 7 is not turned into text, so Name keeps its default.
    EXPECT_EQ(s->Name, "a");
    // A bad element is left out and not replaced by 0, so the list comes back with two elements.
    EXPECT_EQ(s->Values, (std::vector<int>{1, 3}));
    ASSERT_TRUE(s->Favourite);
    EXPECT_EQ(s->Favourite->Id, 4);
    EXPECT_TRUE(log.Contains("<Color=Red>Json serialize error:</Color> "));
    EXPECT_TRUE(log.Contains("path 'Level'"));

    // When a key repeats, the first pair wins and the later one is dropped with a warning: "a"
    // stays 1.
    auto w = FromJsonText<World>(R"({"Counts":[{"Key":"a","Value":1},{"Key":"a","Value":2}]})");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Counts.at("a"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Ignore pair with repeat key: \"a\""));

    // Type names resolve only against the registry.
    auto evil =
        FromJsonText<World>(R"({"Outline":{"$type":"System.Diagnostics.Process","Size":3}})");
    ASSERT_TRUE(evil);
    // An unregistered name leaves the pointer null; the reader does not fall back to making a
    // plain Shape from the Size it was given.
    EXPECT_FALSE(evil->Outline);
    EXPECT_TRUE(log.Contains("unknown type \"System.Diagnostics.Process\""));

    // Tolerance ends at the root: an empty text, broken syntax or a list where a record is
    // expected gives no result at all.
    EXPECT_FALSE(FromJsonText<Settings>(""));
    EXPECT_FALSE(FromJsonText<Settings>("{not json"));
    EXPECT_FALSE(FromJsonText<Settings>("[1,2]"));
}

// Texts the game wrote, in both modes: reading them and writing them again keeps every byte.
TEST_F(TextFormatsTest, StoredJsonTextsRoundTripByteForByte) {
    // In Auto mode the one type name is on Outline, since a Circle sits in a pointer declared as
    // Shape. The Item in Items matches its declared type and has none.
    const std::string autoText =
        "{\"TimePlayed\":98765.4321,\"TimeStart\":\"2021-03-04T00:00:00.0000000\",\"Ticks"
        "\":-637134302450000000,\"Seed\":18446744073709551615,\"Flag\":200,\"Delta\":-12,"
        "\"Sunk\":true,\"Difficulty\":2,\"Floats\":[0.1,1e-07,3.4e+38,-0.0,1.0,123456.78,"
        "16777216.0,1e-45,\"NaN\",\"Infinity\",\"-Infinity\"],\"Doubles\":[1e+300,5e-324,"
        "0.1,1e+21,1e+15,1.2345678901234568e+16,-2.5e-05,1e+16,100.0],\"Texts\":[\"\",\"p"
        "lain\",\"q\\\"b\\\\s\\n\\t\\r\\b\\f/\",\"\\u0001\\u001f\x7f\",\"\xc3\xa9\xc3\xbc "
        "\xe2\x82\xac \xf0\x9f\x98\x80\"],\"LongValues\":[{\"Key\":\"Gold\",\"Value\":900"
        "0000000},{\"Key\":\"K\xc3\xa9y \\\"x\\\"\",\"Value\":-1}],\"Holds\":[{\"Key\":7,"
        "\"Value\":{\"Name\":\"Rum\",\"Seal\":\"AAEC+v8=\",\"Age\":\"1.10:17:36.7890123\""
        "}},{\"Key\":-3,\"Value\":{\"Name\":\"\",\"Seal\":\"\",\"Age\":\"00:00:00\"}}],\""
        "Items\":[{\"Id\":5,\"Name\":\"Sextant\"},null],\"Outline\":{\"$type\":\"Quorvale"
        ".Circle\",\"Size\":1.0,\"Radius\":0.3},\"Heading\":{\"x\":0.70710677,\"y\":-0.70"
        "710677}}";
    // All mode names the records and wraps the lists, but the dictionaries stay bare lists of
    // pairs, and Heading and the dates and times stay as they are. The Cargo values inside Holds
    // do get a name.
    const std::string allText =
        "{\"$type\":\"SecurePlayerPrefs+Ledger\",\"TimePlayed\":98765.4321,\"TimeStart\":"
        "\"2021-03-04T00:00:00.0000000\",\"Ticks\":-637134302450000000,\"Seed\":184467440"
        "73709551615,\"Flag\":200,\"Delta\":-12,\"Sunk\":true,\"Difficulty\":2,\"Floats\""
        ":{\"$type\":\"System.Collections.Generic.List`1[[System.Single]]\",\"$values\":["
        "0.1,1e-07,3.4e+38,-0.0,1.0,123456.78,16777216.0,1e-45,\"NaN\",\"Infinity\",\"-In"
        "finity\"]},\"Doubles\":{\"$type\":\"System.Collections.Generic.List`1[[System.Do"
        "uble]]\",\"$values\":[1e+300,5e-324,0.1,1e+21,1e+15,1.2345678901234568e+16,-2.5e"
        "-05,1e+16,100.0]},\"Texts\":{\"$type\":\"System.Collections.Generic.List`1[[Syst"
        "em.String]]\",\"$values\":[\"\",\"plain\",\"q\\\"b\\\\s\\n\\t\\r\\b\\f/\",\"\\u0"
        "001\\u001f\x7f\",\"\xc3\xa9\xc3\xbc \xe2\x82\xac \xf0\x9f\x98\x80\"]},\"LongValu"
        "es\":[{\"Key\":\"Gold\",\"Value\":9000000000},{\"Key\":\"K\xc3\xa9y \\\"x\\\"\","
        "\"Value\":-1}],\"Holds\":[{\"Key\":7,\"Value\":{\"$type\":\"Quorvale.Cargo\",\"N"
        "ame\":\"Rum\",\"Seal\":\"AAEC+v8=\",\"Age\":\"1.10:17:36.7890123\"}},{\"Key\":-3"
        ",\"Value\":{\"$type\":\"Quorvale.Cargo\",\"Name\":\"\",\"Seal\":\"\",\"Age\":\"0"
        "0:00:00\"}}],\"Items\":{\"$type\":\"System.Collections.Generic.List`1[[Quorvale."
        "Item]]\",\"$values\":[{\"$type\":\"Quorvale.Item\",\"Id\":5,\"Name\":\"Sextant\""
        "},null]},\"Outline\":{\"$type\":\"Quorvale.Circle\",\"Size\":1.0,\"Radius\":0.3}"
        ",\"Heading\":{\"x\":0.70710677,\"y\":-0.70710677}}";
    // Writing is checked against the fixed texts first, so the loop below tests reading and cannot
    // pass merely because both directions changed together.
    EXPECT_EQ(ToJsonText(MakeLedger()), autoText);
    EXPECT_EQ(ToJsonText(MakeLedger(), TypeNameHandling::All), allText);
    for (const auto& [text, mode] :
         {std::pair{autoText, TypeNameHandling::Auto}, std::pair{allText, TypeNameHandling::All}}) {
        // A new capture for each mode keeps complaints from one pass out of the other.
        engine::LogCapture log;
        auto back = FromJsonText<Ledger>(text, mode);
        ASSERT_TRUE(back);
        // The ledgers are compared through their texts because Floats holds a NaN, which would
        // make a direct comparison of that list fail.
        EXPECT_EQ(ToJsonText(*back, mode), text);
        EXPECT_FALSE(log.Contains("Json serialize error")) << "read without complaint";
        ASSERT_TRUE(std::dynamic_pointer_cast<Circle>(back->Outline));
        EXPECT_EQ(back->Texts, MakeLedger().Texts);
        EXPECT_EQ(back->Holds.at(7).Seal, MakeLedger().Holds.at(7).Seal);
    }
}

TEST_F(TextFormatsTest, JsonWriteFailsWholeWithALogLine) {
    Settings s;
    // One string that cannot be encoded fails the whole record: the result is empty text, not the
    // fields that were written before it.
    s.Name = "\xff\xfe";  // not UTF-8
    engine::LogCapture log;
    EXPECT_EQ(ToJsonText(s), "");
    EXPECT_TRUE(log.Contains("<Color=Red>Json serialize error:</Color> "));
}

TEST_F(TextFormatsTest, XmlLayout) {
    Settings s;
    s.Values = {3, 4};
    s.Difficulty = Mode::Hard;
    s.Name = "";
    // XML writes the enum by name where JSON writes its number, an empty string as a self-closing
    // element, and nothing at all for the null Favourite. The root takes the last part of
    // "Quorvale.Settings".
    EXPECT_EQ(ToXmlText(s),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<Settings xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <Level>2</Level>\n"
              "  <Volume>0.5</Volume>\n"
              "  <Muted>false</Muted>\n"
              "  <Name />\n"
              "  <Difficulty>Hard</Difficulty>\n"
              "  <Values>\n"
              "    <int>3</int>\n"
              "    <int>4</int>\n"
              "  </Values>\n"
              "</Settings>");
    // A list as the root has no record name, so the root is built from the element type:
    // ArrayOfString with string elements. The ampersand must be escaped.
    EXPECT_EQ(ToXmlText(std::vector<std::string>{"a", "b & c"}),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <string>a</string>\n"
              "  <string>b &amp; c</string>\n"
              "</ArrayOfString>");

    // Now that the pointer is set its element is written, so the reading below covers a nested
    // record as well.
    s.Favourite = std::make_shared<Item>();
    s.Favourite->Name = "Rum";
    auto back = FromXmlText<Settings>(ToXmlText(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Values, s.Values);
    EXPECT_EQ(back->Difficulty, Mode::Hard);
    ASSERT_TRUE(back->Favourite);
    EXPECT_EQ(back->Favourite->Name, "Rum");
    auto list = FromXmlText<std::vector<std::string>>(ToXmlText(std::vector<std::string>{"x"}));
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, std::vector<std::string>{"x"});
}

TEST_F(TextFormatsTest, XmlFailuresGiveEmptyTextOrNone) {
    EXPECT_EQ(ToXmlText(std::shared_ptr<Settings>()), "");
    // A single field without an XML form fails the whole record; the fields that do have one are
    // not written alone.
    World w;  // a dictionary has no XML form
    EXPECT_EQ(ToXmlText(w), "");
    // An empty text, an unclosed root, the wrong root name, a value that is not a number and an
    // unknown enum name. The bad Level would merely keep its default in JSON; here it costs the
    // whole result.
    const char* bad[] = {"", "<Settings>", "<Other/>", "<Settings><Level>high</Level></Settings>",
                         "<Settings><Difficulty>Nightmare</Difficulty></Settings>"};
    for (const char* text : bad) EXPECT_FALSE(FromXmlText<Settings>(text)) << text;
}

// The save form's own reader takes exactly the texts the JSON library takes, and prints what
// it read as the library prints it.
TEST(JsonCodecTest, ReadsWhatTheJsonLibraryReads) {
    // One level deeper than the parser allows; it is used after the loop, since the limit is the
    // parser's own and is not compared with the library.
    const std::string deep(257, '[');
    const char* texts[] = {
        "{}", "[]", " [1, -2 ,3.5e2, 0.1, -0, 1E-3, 18446744073709551615, 18446744073709551616] ",
        "-9223372036854775808", "-9223372036854775809", "1e400", "1e-400", "5e-324",
        "{\"a\":{\"b\":[true,false,null]},\"a\":2}", "\"\\u00e9\\ud83d\\ude00\\/\\\"\\\\\\b\"",
        "\xef\xbb\xbf{\"bom\":1}", "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\x7f\"",
        // damaged
        "", " ", "{not json", "[1,2", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "01", "1.", ".5", "+1",
        "-", "1e", "tru", "nul", "[1]x", "\"\\x\"", "\"\\ud800\"", "\"\\udc00\"",
        "\"\\ud800\\u0041\"", "\"\\u12g4\"", "\"open", "\"a\nb\"", "\"\xff\"", "\"\xc0\xaf\"",
        "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "\"\xe2\x82\"", "{'a':1}", "[1 2]"};
    for (const char* text : texts) {
        JsonDoc doc;
        // The library decides what is valid, not the place of a text in the list, so new texts can
        // be added without stating a result.
        const bool library = nlohmann::ordered_json::accept(text);
        ASSERT_EQ(doc.Parse(text), library) << text;
        if (library) {
            // The ordered form of the library's type keeps keys in the order of the text, as the
            // parser's own dump must; the plain form would sort them.
            EXPECT_EQ(doc.Root().Dump(), nlohmann::ordered_json::parse(text).dump()) << text;
        }
    }
    JsonDoc doc;
    std::string error;
    // This text is well formed and is refused for its depth alone. The same shape with 256 levels
    // passes below, which fixes the limit exactly.
    EXPECT_FALSE(doc.Parse(deep + std::string(257, ']'), &error));
    EXPECT_EQ(error, "nesting deeper than 256 levels");
    EXPECT_TRUE(doc.Parse(std::string(256, '[') + std::string(256, ']')));
    EXPECT_FALSE(doc.Parse("[1,2", &error));
    // rfind from position 0 tests that the message starts with this text, leaving the byte number
    // after it open.
    EXPECT_EQ(error.rfind("syntax error at byte ", 0), 0u) << error;
}

}  // namespace
}  // namespace text_formats_test
