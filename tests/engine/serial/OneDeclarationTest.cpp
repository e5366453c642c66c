// A record and an enum declared once serve both the content reader and the serialisers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/serial/Serial.h"

namespace one_declaration_test {
namespace {

// Values 2 and 3 have no enumerator, so a cast can make a Rig without a name, and Frigate's 4
// differs from its place in the list. Sloop is 0 and is also Hull's default.
enum class Rig { Sloop = 0, Brig = 1, Frigate = 4 };

}  // namespace
}  // namespace one_declaration_test

// Values without their enum's name; "Snow" is a second name of Brig.
SALTREIGN_ENUM(one_declaration_test::Rig, "Test.Rig", {Sloop, "Sloop"}, {Brig, "Brig"},
               {Brig, "Snow"}, {Frigate, "Frigate"})

namespace one_declaration_test {
namespace {

struct Hull {
    int Planks = 0;
    Rig Kind = Rig::Sloop;
    SALTREIGN_RECORD("Test.Hull", Planks, Kind)
};
struct Warship : Hull {
    std::vector<float> Guns;
    std::string Name;
    // Hull is passed as the base and only the fields added here are listed; Planks and Kind still
    // go through both readers by way of Hull's own record.
    SALTREIGN_RECORD_DERIVED("Test.Warship", Hull, Guns, Name)
};

TEST(OneDeclarationTest, TheContentReaderReadsWhatTheSerialiserWrote) {
    Warship ship;
    ship.Planks = 120;
    ship.Kind = Rig::Frigate;
    ship.Guns = {12.0f, 24.5f};
    ship.Name = "Gull";
    const std::string text = engine::serial::ToJsonText(ship);

    // A fresh Warship has 0 planks, a Sloop rig and empty Guns and Name, so the values checked
    // below can only have come from the text.
    Warship read;
    engine::JsonReader reader("ship.json");
    EXPECT_TRUE(reader.Read(nlohmann::json::parse(text), read));
    EXPECT_EQ(reader.ErrorCount(), 0);
    EXPECT_EQ(read.Planks, 120);  // the base's fields too
    EXPECT_EQ(read.Kind, Rig::Frigate);
    EXPECT_EQ(read.Guns, ship.Guns);
    EXPECT_EQ(read.Name, "Gull");

    auto back = engine::serial::FromJsonText<Warship>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Planks, 120);
    EXPECT_EQ(back->Kind, Rig::Frigate);
}

TEST(OneDeclarationTest, EnumNamesServeEveryReader) {
    // The first name is the one written; every name reads.
    EXPECT_EQ(engine::EnumName(Rig::Brig), "Brig");
    EXPECT_EQ(engine::EnumName(static_cast<Rig>(2)), std::nullopt);
    EXPECT_EQ(engine::EnumFromName<Rig>("Snow"), Rig::Brig);
    EXPECT_EQ(engine::EnumFromName<Rig>("Galleon"), std::nullopt);

    const struct {
        const char* json;
        Rig expected;
        int errors;
    } cases[] = {
        {R"({"Kind": "Frigate"})", Rig::Frigate, 0},
        {R"({"Kind": "Snow"})", Rig::Brig, 0},
        {R"({"Kind": 4})", Rig::Frigate, 0},
        {R"({"Kind": "Galleon"})", Rig::Sloop, 1},  // logged, default kept
    };
    // A name, a second name and a number all read: "Snow" gives Brig and 4 gives Frigate.
    // "Galleon" adds one error and leaves Kind at Sloop, which is why that row expects the
    // default.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Hull hull;
        engine::JsonReader reader("hull.json");
        reader.Read(nlohmann::json::parse(c.json), hull);
        EXPECT_EQ(hull.Kind, c.expected);
        EXPECT_EQ(reader.ErrorCount(), c.errors);

        // The row with the unknown name is checked through JsonReader alone; the others must give
        // the same Kind through the serialiser.
        if (c.errors == 0) {
            auto serial = engine::serial::FromJsonText<Hull>(c.json);
            ASSERT_TRUE(serial);
            EXPECT_EQ(serial->Kind, c.expected);
        }
    }
}

}  // namespace
}  // namespace one_declaration_test
