#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/serial/Serial.h"
#include "engine/serial/Xml.h"

namespace {

using namespace engine::serial;

enum class Mode { Easy = 0, Hard = 2 };

}  // namespace

SALTREIGN_ENUM(Mode, "Quorvale.Mode", {Mode::Easy, "Easy"}, {Mode::Hard, "Hard"})

namespace {

struct Item {
    int Id = 0;
    std::string Name;
    SALTREIGN_RECORD("Quorvale.Item", Id, Name)
};

struct Shape {
    virtual ~Shape() = default;
    float Size = 1;
    SALTREIGN_RECORD("Quorvale.Shape", Size)
};
struct Circle : Shape {
    float Radius = 0;
    SALTREIGN_RECORD_DERIVED("Quorvale.Circle", Shape, Radius)
};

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

class TextFormatsTest : public ::testing::Test {
protected:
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
    EXPECT_EQ(auto_["Outline"].dump(), R"({"$type":"Quorvale.Circle","Size":1.0,"Radius":2.0})");
    EXPECT_FALSE(auto_.contains("$type"));
    Settings s;
    s.Values = {1, 2};
    s.Difficulty = Mode::Hard;
    EXPECT_EQ(ToJsonText(s), R"({"Level":2,"Volume":0.5,"Muted":false,"Name":"a","Difficulty":2,)"
                             R"("Values":[1,2],"Favourite":null})");
    EXPECT_EQ(
        ToJsonText(s, TypeNameHandling::All),
        R"({"$type":"Quorvale.Settings","Level":2,"Volume":0.5,"Muted":false,"Name":"a",)"
        R"("Difficulty":2,"Values":{"$type":"System.Collections.Generic.List`1[[System.Int32]]",)"
        R"("$values":[1,2]},"Favourite":null})");

    auto back = FromJsonText<World>(ToJsonText(w));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Position, w.Position);
    EXPECT_EQ(back->Counts, w.Counts);
    EXPECT_TRUE(std::isnan(back->Ratio));
    auto readCircle = std::dynamic_pointer_cast<Circle>(back->Outline);
    ASSERT_TRUE(readCircle);
    EXPECT_EQ(readCircle->Radius, 2);
    auto all = FromJsonText<Settings>(ToJsonText(s, TypeNameHandling::All), TypeNameHandling::All);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->Values, s.Values);
}

TEST_F(TextFormatsTest, JsonReadingIsTolerant) {
    engine::LogCapture log;
    auto s = FromJsonText<Settings>(
        R"({"Level":"high","Volume":0.25,"Name":7,"Values":[1,"x",3],"Favourite":{"Id":4}})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Level, 2);  // damaged: keeps its default
    EXPECT_EQ(s->Volume, 0.25f);
    EXPECT_EQ(s->Name, "a");
    EXPECT_EQ(s->Values, (std::vector<int>{1, 3}));
    ASSERT_TRUE(s->Favourite);
    EXPECT_EQ(s->Favourite->Id, 4);
    EXPECT_TRUE(log.Contains("<Color=Red>Json serialize error:</Color> "));
    EXPECT_TRUE(log.Contains("path 'Level'"));

    auto w = FromJsonText<World>(R"({"Counts":[{"Key":"a","Value":1},{"Key":"a","Value":2}]})");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Counts.at("a"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Ignore pair with repeat key: \"a\""));

    // Type names resolve only against the registry.
    auto evil =
        FromJsonText<World>(R"({"Outline":{"$type":"System.Diagnostics.Process","Size":3}})");
    ASSERT_TRUE(evil);
    EXPECT_FALSE(evil->Outline);
    EXPECT_TRUE(log.Contains("unknown type \"System.Diagnostics.Process\""));

    EXPECT_FALSE(FromJsonText<Settings>(""));
    EXPECT_FALSE(FromJsonText<Settings>("{not json"));
    EXPECT_FALSE(FromJsonText<Settings>("[1,2]"));
}

TEST_F(TextFormatsTest, JsonWriteFailsWholeWithALogLine) {
    Settings s;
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
    EXPECT_EQ(ToXmlText(std::vector<std::string>{"a", "b & c"}),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <string>a</string>\n"
              "  <string>b &amp; c</string>\n"
              "</ArrayOfString>");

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
    World w;  // a dictionary has no XML form
    EXPECT_EQ(ToXmlText(w), "");
    const char* bad[] = {"", "<Settings>", "<Other/>", "<Settings><Level>high</Level></Settings>",
                         "<Settings><Difficulty>Nightmare</Difficulty></Settings>"};
    for (const char* text : bad) EXPECT_FALSE(FromXmlText<Settings>(text)) << text;
}

}  // namespace
