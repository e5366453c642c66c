/*
 * Checks art references kept as paths (ResourceSprite, ResourceMaterial) along with the
 * UtilityFunctions helpers for sprites, rect transforms, collisions and debug boxes. The resource
 * tests register in-memory assets under paths, read records from JSON and then ask each reference
 * for its value, which is when the asset is looked up. The resource cache, the engine, the fixed
 * time step and the debug line sink are shared state, so the tests that touch them set them up and
 * put them back. The helper tests build their inputs by hand and compare the results with
 * worked-out numbers.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/content/DatabaseFields.h"
#include "game/foundation/content/MaterialAsset.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/foundation/content/TextureAsset.h"
#include "game/foundation/core/ResourceMaterial.h"
#include "game/foundation/core/ResourceSprite.h"
#include "game/foundation/core/UtilityFunctions.h"

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Quorvale::Utility::ResourceMaterial;
using Quorvale::Utility::ResourceSprite;
using Quorvale::Utility::UtilityFunctions;

namespace {

// A record that keeps its art as paths, as catalogue entries do.
struct ArtEntry {
    ResourceSprite Icon;
    ResourceMaterial Material;
    // Names the record and the fields the JSON reader fills; the field names are also the JSON
    // keys and appear in the reader's error messages.
    SALTREIGN_RECORD("ArtEntry", Icon, Material)
};

// Registers one sprite and one material that share a texture. The two paths used here are the ones
// that the tests' JSON refers to.
class ResourceAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts from an empty engine and cache, so an asset found under a path is the one
        // registered below.
        engine::Engine::Reset();
        engine::Resources::ResetCache();
        auto texture = std::make_shared<TextureAsset>();
        texture->width = 256;
        texture->height = 128;
        texture->SetName("Sheet");
        // OnLoaded is called once the fields are filled, and the texture is finished before the
        // sprite that refers to it.
        texture->OnLoaded();
        auto sprite = std::make_shared<SpriteAsset>();
        sprite->texture = texture;
        sprite->x = 32;
        sprite->y = 16;
        sprite->width = 64;
        sprite->height = 32;
        sprite->OnLoaded();
        engine::Resources::AddInMemory("ui/icons/Pirate", sprite);
        auto material = std::make_shared<MaterialAsset>();
        material->SetName("GoldHull");
        material->color = Color::Red();
        material->mainTexture = texture;
        engine::Resources::AddInMemory("ships/skins/GoldHull", material);
    }
    void TearDown() override {
        // The in-memory assets would otherwise still answer to their paths in the next test.
        engine::Resources::ResetCache();
        engine::Engine::Reset();
    }
};

// Reading the JSON stores just the path; the engine object is made or found when the value is
// first asked for.
TEST_F(ResourceAssetsTest, PathsFromContentLoadTheirAssetOnFirstRead) {
    ArtEntry entry;
    engine::JsonReader reader("test entry");
    reader.Read(
        nlohmann::json::parse(R"({"Icon": "ui/icons/Pirate", "Material": "ships/skins/GoldHull"})"),
        entry);
    EXPECT_EQ(reader.ErrorCount(), 0);
    EXPECT_EQ(entry.Icon.Path(), "ui/icons/Pirate");
    // Reading a path also fills in the reference's type name, which the JSON doesn't contain.
    EXPECT_FALSE(entry.Icon.typeName.empty());

    std::shared_ptr<engine::Sprite> icon = entry.Icon;  // conversion reads Value
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->rect.width, 64.0f);
    EXPECT_EQ(icon->texture->width, 256);
    // A second read returns the same object as the first, not another copy.
    EXPECT_EQ(entry.Icon.Value(), icon);

    auto material = entry.Material.Value();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name(), "GoldHull");
    // The colour and the texture come from the fields of the MaterialAsset registered in SetUp,
    // carried over into the engine material.
    EXPECT_EQ(material->color(), Color::Red());
    ASSERT_NE(material->mainTexture(), nullptr);
    EXPECT_EQ(material->mainTexture()->name, "Sheet");
}

TEST_F(ResourceAssetsTest, CatalogueArtIsReadAsPathsAndLoadedWhenUsed) {
    DatabaseContent content;
    engine::JsonReader reader("catalogue part");
    reader.Read(nlohmann::json::parse(R"({
        "Skins": [{"ID": "Gold", "Material": "ships/skins/GoldHull", "Icon": "ui/icons/Pirate"}],
        "Factions": [{"Type": 1, "Icon": "ui/icons/Pirate", "Settlement": "ui/icons/Missing"}],
        "DialogueCharacters": [{"Id": "Mate", "Name": "Mate", "Sprite": "ui/icons/Pirate"}]
    })"),
                content);
    // "ui/icons/Missing" leads to no asset, yet it is no reading error, since paths are not looked
    // up while the content is read.
    EXPECT_EQ(reader.ErrorCount(), 0);
    // The size is asserted before the index is used, because a failed read would leave the list
    // empty.
    ASSERT_EQ(content.Skins.size(), 1u);
    auto& skin = *content.Skins[0];
    EXPECT_EQ(skin.Material.Path(), "ships/skins/GoldHull");
    ASSERT_NE(skin.Material.Value(), nullptr);
    EXPECT_EQ(skin.Material.Value()->name(), "GoldHull");
    ASSERT_NE(skin.Icon.Value(), nullptr);
    ASSERT_EQ(content.Factions.size(), 1u);
    // Two records that name the same path share one sprite object.
    EXPECT_EQ(content.Factions[0]->Icon.Value(), skin.Icon.Value());
    // The path without an asset shows up here, as a null value on use.
    EXPECT_EQ(content.Factions[0]->Settlement.Value(), nullptr);
    ASSERT_EQ(content.DialogueCharacters.size(), 1u);
    EXPECT_NE(content.DialogueCharacters[0]->Sprite.Value(), nullptr);
}

// A reference keeps what it has loaded, but a material destroyed by other code must not be handed
// out again.
TEST_F(ResourceAssetsTest, ADestroyedMaterialIsLoadedAgain) {
    ResourceMaterial skin("ships/skins/GoldHull");
    auto first = skin.Value();
    ASSERT_NE(first, nullptr);
    // `first` still owns the C++ object, so the pointer is not null, just marked destroyed. It
    // also keeps the address taken, so the comparison with `second` can't be fooled by reused
    // memory.
    engine::Object::DestroyImmediate(first.get());
    auto second = skin.Value();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->IsDestroyed());
    // The new material is built from the asset again and therefore has its red colour back.
    EXPECT_EQ(second->color(), Color::Red());
}

TEST_F(ResourceAssetsTest, BadReferencesGiveNoneAndBadJsonKeepsThePath) {
    // Missing, empty and wrong-type paths read as none, quietly, on every read.
    for (const char* path : {"ui/icons/NoSuchIcon", "", "ships/skins/GoldHull"}) {
        // "ships/skins/GoldHull" does exist, but as a material, so a sprite reference to it gives
        // null. The value is read twice to show that a failed lookup fails the same way again.
        ResourceSprite sprite(path);
        EXPECT_EQ(sprite.Value(), nullptr) << path;
        EXPECT_EQ(sprite.Value(), nullptr) << path;
    }
    // The opposite mix-up: a material reference to a sprite's path.
    EXPECT_EQ(ResourceMaterial("ui/icons/Pirate").Value(), nullptr);

    ArtEntry entry;
    // A path is set beforehand, so it can be seen whether the bad JSON value overwrites it.
    entry.Icon.path = "ui/icons/Pirate";
    engine::LogCapture log;
    engine::JsonReader reader("damaged entry");
    reader.Read(nlohmann::json::parse(R"({"Icon": 12, "Material": null})"), entry);
    // The number 12 is the one error and leaves the earlier path in place. The null for Material
    // is accepted without an error and reads as an empty path.
    EXPECT_EQ(reader.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Icon"));
    EXPECT_EQ(entry.Icon.Path(), "ui/icons/Pirate");
    EXPECT_EQ(entry.Material.Path(), "");
}

// The rect is given in pixels, while the material wants fractions of the texture, so each value is
// divided by the texture's width or height.
TEST(SetSpriteTest, ShowsTheSpritesRegionOfItsTexture) {
    auto texture = std::make_shared<engine::Texture2D>("Sheet", 256, 128);
    engine::Sprite sprite;
    sprite.texture = texture;
    sprite.rect = engine::Rect(32, 16, 64, 32);

    engine::Material mat;
    UtilityFunctions::SetSprite(&mat, &sprite);
    EXPECT_EQ(mat.mainTexture(), texture);
    // In x that is 32/256 = 0.125 for the offset and 64/256 = 0.25 for the scale; in y, 16/128 and
    // 32/128 give the same.
    EXPECT_EQ(mat.GetTextureOffset("_MainTex"), Vector2(0.125f, 0.125f));
    EXPECT_EQ(mat.GetTextureScale("_MainTex"), Vector2(0.25f, 0.25f));

    // Naming the property sends the texture to that slot; the shorter overload above used the main
    // texture.
    UtilityFunctions::SetSprite(&mat, "_DecalTex", &sprite);
    EXPECT_EQ(mat.GetTexture("_DecalTex"), texture);

    // A sprite without a usable texture changes nothing (and divides by nothing).
    engine::Sprite blank;
    blank.texture = std::make_shared<engine::Texture2D>("Empty", 0, 0);
    engine::Material untouched;
    // Three inputs that must be ignored: a texture without any size, no sprite, and no material.
    // The checks below expect the material to be as it was created.
    UtilityFunctions::SetSprite(&untouched, &blank);
    UtilityFunctions::SetSprite(&untouched, nullptr);
    UtilityFunctions::SetSprite(nullptr, &sprite);
    EXPECT_EQ(untouched.mainTexture(), nullptr);
    EXPECT_EQ(untouched.GetTextureScale("_MainTex"), Vector2(1.0f, 1.0f));
}

TEST(ResetLocalRectTransformTest, ClearsPlacementAndSize) {
    // Objects created here live in the engine's shared state, so it is emptied on both sides of
    // the test.
    engine::Engine::Reset();
    auto* parent = engine::GameObject::Create("Panel");
    parent->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 300});
    auto* go = engine::GameObject::Create("Badge", parent->transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Each value differs from the one expected after the reset, so a property that the reset
    // missed would show.
    rt->SetAnchoredPosition({12, -7});
    rt->SetSizeDelta({50, 20});
    rt->SetLocalScale({2, 2, 2});
    rt->SetLocalRotation(Quaternion::Euler(0, 0, 30));

    UtilityFunctions::ResetLocalRectTransform(rt);
    EXPECT_EQ(rt->localPosition(), Vector3::Zero());
    EXPECT_EQ(rt->anchoredPosition(), Vector2::Zero());
    EXPECT_EQ(rt->sizeDelta(), Vector2::Zero());
    EXPECT_EQ(rt->localScale(), Vector3::One());
    EXPECT_EQ(rt->localRotation(), Quaternion::Identity());
    engine::Engine::Reset();
}

TEST(AppliedForceTest, ImpulsePerFixedStepOver750) {
    // The step is a global setting, so the old value is kept and put back on the last line.
    const float step = engine::Time::fixedDeltaTime();
    engine::Time::SetFixedDeltaTime(0.02f);
    engine::Collision hit;
    hit.impulse = Vector3(30, 40, 0);  // |impulse| = 50
    // The length 50 over a step of 0.02 is 2500, and dividing by 750 gives about 3.33.
    EXPECT_FLOAT_EQ(UtilityFunctions::AppliedForce(hit), 50.0f / 0.02f / 750.0f);
    hit.impulse = Vector3::Zero();
    EXPECT_FLOAT_EQ(UtilityFunctions::AppliedForce(hit), 0.0f);
    engine::Time::SetFixedDeltaTime(step);
}

// A drawn segment without its colour, which the checks don't look at.
struct Line {
    Vector3 from;
    Vector3 to;
};

// Catches the segments that the drawing helpers send out, so a test can check geometry without
// rendering anything.
class DebugBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds `this`, so the sink may not outlive the fixture; TearDown clears it.
        UtilityFunctions::SetDebugLineSink(
            [this](const Vector3& a, const Vector3& b, const Color&) {
                lines.push_back({a, b});
            });
    }
    void TearDown() override { UtilityFunctions::SetDebugLineSink(nullptr); }
    // Every line of the box drawn at `centre`, unrotated, is one of its twelve edges.
    static void ExpectBoxEdges(const std::vector<Line>& box, const Vector3& centre,
                               const Vector3& h) {
        // Stops a wrong number of segments from going on to the length counts; it ends the helper,
        // not the test.
        ASSERT_EQ(box.size(), 12u);
        std::vector<float> lengths;
        for (const Line& line : box) {
            for (const Vector3& p : {line.from, line.to}) {
                // Measured from the centre, a corner of an unrotated box lies at plus or minus h
                // on each axis, so the absolute values are compared.
                const Vector3 d = p - centre;
                EXPECT_NEAR(std::abs(d.x), h.x, 1e-4f);
                EXPECT_NEAR(std::abs(d.y), h.y, 1e-4f);
                EXPECT_NEAR(std::abs(d.z), h.z, 1e-4f);
            }
            lengths.push_back((line.to - line.from).Magnitude());
        }
        // Four edges along each axis.
        for (float edge : {2 * h.x, 2 * h.y, 2 * h.z}) {
            // Corner positions alone would let a diagonal through. With h (1, 2, 3) the edges are
            // 2, 4 and 6 long, four of each, while a face diagonal such as the root of 4 + 16
            // matches none of them.
            EXPECT_EQ(std::count_if(lengths.begin(), lengths.end(),
                                    [&](float l) { return std::abs(l - edge) < 1e-4f; }),
                      4)
                << edge;
        }
    }
    std::vector<Line> lines;
};

TEST_F(DebugBoxTest, BoxesAndCastsDrawTheirEdges) {
    const Vector3 h(1, 2, 3);
    UtilityFunctions::DrawBox(Vector3(5, 0, 0), h, Quaternion::Identity(), Color::Green());
    ExpectBoxEdges(lines, Vector3(5, 0, 0), h);

    lines.clear();
    UtilityFunctions::DrawBoxCastBox(Vector3::Zero(), h, Quaternion::Identity(), Vector3(0, 0, 4),
                                     10.0f, Color::Green());
    // Eight connecting lines come first, then the two boxes of twelve. If the order of drawing
    // changes, the index ranges below must change with it.
    ASSERT_EQ(lines.size(), 8u + 24u);
    for (int i = 0; i < 8; ++i) {
        // The length of the direction, here 4, must not scale the cast: the distance alone
        // decides, so 10 and not 40.
        EXPECT_EQ(lines[i].to - lines[i].from, Vector3(0, 0, 10)) << i;  // direction normalised
    }
    ExpectBoxEdges({lines.begin() + 8, lines.begin() + 20}, Vector3::Zero(), h);
    ExpectBoxEdges({lines.begin() + 20, lines.end()}, Vector3(0, 0, 10), h);

    lines.clear();
    UtilityFunctions::DrawBoxCastOnHit(Vector3(1, 1, 1), h, Quaternion::Identity(),
                                       Vector3(2, 0, 0), 3.0f, Color::Red());
    // Just the box at the hit is drawn, at (1, 1, 1) + 3 × (1, 0, 0) = (4, 1, 1).
    ExpectBoxEdges(lines, Vector3(4, 1, 1), h);

    // A rotated box keeps its edge lengths.
    lines.clear();
    UtilityFunctions::DrawBox(Vector3::Zero(), Vector3(1, 1, 1), Quaternion::Euler(0, 45, 0),
                              Color::Green());
    ASSERT_EQ(lines.size(), 12u);
    // A turn of 45 degrees moves the corners off ±1, so just the lengths are compared; twice the
    // half extent of 1 is 2.
    for (const Line& line : lines) EXPECT_NEAR((line.to - line.from).Magnitude(), 2.0f, 1e-4f);
}

}  // namespace
