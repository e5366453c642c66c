// The content palette: colours by material, sprite and object name, tagged entries for the
// objects under a tagged root, the loud missing colour logged once, bad files left out.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/Rendering.h"

namespace palette_test {

using namespace engine;

namespace {

// Entries come in two forms: a bare colour string, or an object that adds a shape and, for a bar,
// its empty and track colours. A key of the form name@tag holds the colour for objects under a
// root with that tag. Six hex digits read as fully opaque.
constexpr const char* kPalette = R"({
  "missing": "#FF00FF",
  "entries": {
    "Hull": "#804020",
    "Hull@Player": "#2060C0",
    "Lamp": {"color": "#FFFF0080", "shape": "circle"},
    "Bar": {"color": "#00FF00", "empty": "#FF0000", "track": "#00000080", "shape": "bar"}
  }
})";

class PaletteTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* camGo = GameObject::Create("Camera");
        camGo->SetTag("MainCamera");
        // Ten units back, so that the ships placed at z = 0 lie in front of the camera;
        // DrawnColour can find only what was drawn.
        camGo->transform()->SetPosition({0, 0, -10});
        camGo->AddComponent<Camera>();
    }

    // A box under a root of `tag`, drawn with a material of that name.
    static void Ship(const char* tag, const char* material, Vector3 at) {
        GameObject* root = GameObject::Create(std::string("Ship") + tag);
        root->SetTag(tag);
        root->transform()->SetPosition(at);
        // The tag stays on the root while the renderer sits on this child, so a tagged entry can
        // win only if the lookup goes up through the parents.
        GameObject* hull = GameObject::Create("HullMesh", root->transform());
        auto m = std::make_shared<Material>();
        m->SetName(material);
        hull->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
    }

    // Every hull has the same name, so the calls are told apart by the x of their centre: -2 for
    // "Player", 2 for whatever else is passed. A hull that was not drawn gives the clear colour,
    // which matches no expected one.
    static Color DrawnColour(const std::string& root) {
        for (const DrawCall& c : Rendering::NullBackend()->lastFrame()) {
            if (c.name == "HullMesh" && c.bounds.center.x == (root == "Player" ? -2.0f : 2.0f))
                return c.color;
        }
        return Color::Clear();
    }

    EngineTestHarness engine;
};

TEST_F(PaletteTest, TaggedEntriesWinUnderTheirRootAndMissingNamesAreLoudAndLoggedOnce) {
    ASSERT_TRUE(Palette::LoadJson(kPalette, "test"));
    // The " (Instance)" ending is ignored in the lookup, so this hull finds "Hull@Player" and not
    // the plain "Hull" that the enemy gets.
    Ship("Player", "Hull (Instance)", {-2, 0, 0});
    Ship("Enemy", "Hull", {2, 0, 0});
    engine.Step();
    EXPECT_EQ(Color32(DrawnColour("Player")), Color32(0x20, 0x60, 0xC0, 0xFF));
    EXPECT_EQ(Color32(DrawnColour("Enemy")), Color32(0x80, 0x40, 0x20, 0xFF));

    // Capturing starts after the first frame, and two ships over three frames then ask for the
    // same unknown name: one warning in all, not one per ship or frame.
    LogCapture log;
    Ship("Player", "Canvas", {-2, 0, 0});
    Ship("Player", "Canvas", {-2, 0, 0});
    engine.Step(3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.All();
    ASSERT_EQ(Palette::Missing().size(), 1u);
    EXPECT_EQ(Palette::Missing().front(), "Canvas");
    EXPECT_EQ(Color32(Palette::Resolve("Canvas", {}, {}, Color::White())),
              Color32(255, 0, 255, 255));
}

TEST_F(PaletteTest, EntriesCarryShapesFillsAndTracksAndBadFilesChangeNothing) {
    ASSERT_TRUE(Palette::LoadJson(kPalette, "test"));
    SpriteShape shape = SpriteShape::Box;
    // The entry's alpha 0x80 is 128 / 255, about 0.50; times the tint's 0.5 it gives about 0.25.
    const Color lamp = Palette::Resolve("Lamp", {}, {}, Color(1, 1, 1, 0.5f), &shape);
    EXPECT_EQ(shape, SpriteShape::Circle);
    EXPECT_NEAR(lamp.a, 0.25f, 0.01f);  // the entry's alpha times the tint's
    const PaletteEntry* bar = Palette::Find("Bar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->shape, SpriteShape::Bar);
    EXPECT_EQ(Color32(bar->empty), Color32(255, 0, 0, 255));
    EXPECT_NEAR(bar->track.a, 0.5f, 0.01f);
    // An object with no entry of its material falls back to its own name.
    EXPECT_EQ(Color32(Palette::Resolve("", "Lamp", "Enemy", Color::White())),
              Color32(255, 255, 0, 128));

    LogCapture log;
    // Empty text, text that is not JSON, an array at the top and entries that are not an object
    // are each refused as a whole.
    for (const char* bad : {"", "not json", "[1, 2]", R"({"entries": 3})"}) {
        EXPECT_FALSE(Palette::LoadJson(bad, "bad")) << bad;
    }
    EXPECT_TRUE(Palette::Find("Hull")) << "a bad file leaves the palette as it was";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is not a palette file"));
    // One bad entry does not refuse the file: "A" is dropped, while "B" keeps its colour and its
    // unknown shape falls back to a box.
    ASSERT_TRUE(Palette::LoadJson(R"({"entries": {"A": "nope", "B": {"color": "#102030",
        "shape": "star"}}})",
                                  "half"));
    EXPECT_FALSE(Palette::Find("A")) << "an entry without a colour is left out";
    ASSERT_TRUE(Palette::Find("B"));
    EXPECT_EQ(Palette::Find("B")->shape, SpriteShape::Box);
    EXPECT_FALSE(Palette::LoadFile("/nonexistent/palette.json"));
}

TEST_F(PaletteTest, WithoutAPaletteObjectsKeepTheirColours) {
    EXPECT_FALSE(Palette::loaded());
    // With no palette loaded the tint comes back unchanged and the name is not noted as missing.
    EXPECT_EQ(Color32(Palette::Resolve("Anything", {}, {}, Color::Red())), Color32(Color::Red()));
    EXPECT_TRUE(Palette::Missing().empty());
}

}  // namespace
}  // namespace palette_test
