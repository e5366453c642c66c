// Content records that keep their art as paths (ResourceSprite, ResourceMaterial): read from
// content, loaded on first use, loaded again once destroyed.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "game/foundation/content/DatabaseFields.h"
#include "game/foundation/content/MaterialAsset.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/foundation/content/TextureAsset.h"
#include "game/foundation/core/ResourceMaterial.h"
#include "game/foundation/core/ResourceSprite.h"

namespace resource_assets_test {

using engine::Color;
using Quorvale::Utility::ResourceMaterial;
using Quorvale::Utility::ResourceSprite;

namespace {

// A record that keeps its art as paths, as catalogue entries do.
struct ArtEntry {
    ResourceSprite Icon;
    ResourceMaterial Material;
    // Ties the fields to the JSON keys of the same names, which the reader test below relies on.
    SALTREIGN_RECORD("ArtEntry", Icon, Material)
};

// Registers a sprite and a material in memory under resource paths, so that the tests can load
// them by path without files on disk. Both share one texture.
class ResourceAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resources are registered engine-wide, so the engine is reset before and after each test
        // to keep one test's assets out of the next.
        engine::Engine::Reset();
        auto texture = std::make_shared<TextureAsset>();
        texture->width = 256;
        texture->height = 128;
        texture->SetName("Sheet");
        texture->OnLoaded();
        auto sprite = std::make_shared<SpriteAsset>();
        sprite->texture = texture;
        // The sprite is a 64 by 32 cut-out of the 256 by 128 sheet, so its size and the texture's
        // size cannot be confused in the checks.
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
    void TearDown() override { engine::Engine::Reset(); }
};

TEST_F(ResourceAssetsTest, PathsFromContentLoadTheirAssetOnFirstRead) {
    ArtEntry entry;
    engine::JsonReader reader("test entry");
    reader.Read(
        nlohmann::json::parse(R"({"Icon": "ui/icons/Pirate", "Material": "ships/skins/GoldHull"})"),
        entry);
    EXPECT_EQ(reader.ErrorCount(), 0);
    EXPECT_EQ(entry.Icon.Path(), "ui/icons/Pirate");
    // The content supplies only a path; the type name is there without it.
    EXPECT_FALSE(entry.Icon.typeName.empty());

    std::shared_ptr<engine::Sprite> icon = entry.Icon;  // conversion reads Value
    ASSERT_NE(icon, nullptr);
    // The width of 64 comes from the cut-out, while the texture keeps the full sheet width of 256.
    EXPECT_EQ(icon->rect.width, 64.0f);
    EXPECT_EQ(icon->texture->width, 256);
    // A second read gives the same sprite object, not a new one.
    EXPECT_EQ(entry.Icon.Value(), icon);

    auto material = entry.Material.Value();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name(), "GoldHull");
    EXPECT_EQ(material->color(), Color::Red());
    ASSERT_NE(material->mainTexture(), nullptr);
    EXPECT_EQ(material->mainTexture()->name, "Sheet");
}

// Reads the same kind of references through the real catalogue records, where a plain string in
// the JSON becomes a path that is resolved only when Value is called.
TEST_F(ResourceAssetsTest, CatalogueArtIsReadAsPathsAndLoadedWhenUsed) {
    DatabaseContent content;
    engine::JsonReader reader("catalogue part");
    reader.Read(nlohmann::json::parse(R"({
        "Skins": [{"ID": "Gold", "Material": "ships/skins/GoldHull", "Icon": "ui/icons/Pirate"}],
        "Factions": [{"Type": 1, "Icon": "ui/icons/Pirate", "Settlement": "ui/icons/Missing"}],
        "DialogueCharacters": [{"Id": "Mate", "Name": "Mate", "Sprite": "ui/icons/Pirate"}]
    })"),
                content);
    // The missing settlement icon is not a read error, because reading stores the path without
    // looking it up.
    EXPECT_EQ(reader.ErrorCount(), 0);
    ASSERT_EQ(content.Skins.size(), 1u);
    auto& skin = *content.Skins[0];
    EXPECT_EQ(skin.Material.Path(), "ships/skins/GoldHull");
    ASSERT_NE(skin.Material.Value(), nullptr);
    EXPECT_EQ(skin.Material.Value()->name(), "GoldHull");
    ASSERT_NE(skin.Icon.Value(), nullptr);
    ASSERT_EQ(content.Factions.size(), 1u);
    // Two records that name the same path share one sprite object.
    EXPECT_EQ(content.Factions[0]->Icon.Value(), skin.Icon.Value());
    // The missing asset shows up only here, as null, so users of catalogue art have to check for
    // it.
    EXPECT_EQ(content.Factions[0]->Settlement.Value(), nullptr);
    ASSERT_EQ(content.DialogueCharacters.size(), 1u);
    EXPECT_NE(content.DialogueCharacters[0]->Sprite.Value(), nullptr);
}

TEST_F(ResourceAssetsTest, ADestroyedMaterialIsLoadedAgain) {
    ResourceMaterial skin("ships/skins/GoldHull");
    auto first = skin.Value();
    ASSERT_NE(first, nullptr);
    // Destroying the object does not free its memory while first still holds it. The new material
    // therefore cannot land at the same address, which makes the pointer comparison below
    // meaningful.
    engine::Object::DestroyImmediate(first.get());
    auto second = skin.Value();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->IsDestroyed());
    // The colour is set again from the registered asset, which outlives the material that was made
    // from it.
    EXPECT_EQ(second->color(), Color::Red());
}

TEST_F(ResourceAssetsTest, BadReferencesGiveNoneAndBadJsonKeepsThePath) {
    // Missing, empty and wrong-type paths read as none, quietly, on every read.
    for (const char* path : {"ui/icons/NoSuchIcon", "", "ships/skins/GoldHull"}) {
        // The last path does exist but holds a material, so asking for it as a sprite gives null
        // instead of a wrongly typed object.
        ResourceSprite sprite(path);
        EXPECT_EQ(sprite.Value(), nullptr) << path;
        // The second read checks that a failed lookup also gives null when it is repeated.
        EXPECT_EQ(sprite.Value(), nullptr) << path;
    }
    EXPECT_EQ(ResourceMaterial("ui/icons/Pirate").Value(), nullptr);

    ArtEntry entry;
    // A path is set beforehand so that the test can tell a field left alone from one that was
    // cleared.
    entry.Icon.path = "ui/icons/Pirate";
    engine::LogCapture log;
    engine::JsonReader reader("damaged entry");
    reader.Read(nlohmann::json::parse(R"({"Icon": 12, "Material": null})"), entry);
    // Only the number given for Icon counts as an error; null for Material is accepted and leaves
    // its path empty.
    EXPECT_EQ(reader.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Icon"));
    // A value of the wrong type is reported and skipped, so the earlier path remains.
    EXPECT_EQ(entry.Icon.Path(), "ui/icons/Pirate");
    EXPECT_EQ(entry.Material.Path(), "");
}

}  // namespace
}  // namespace resource_assets_test
