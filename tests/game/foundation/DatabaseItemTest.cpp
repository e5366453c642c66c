/*
 * Checks how a catalogue slot turns its path into a loaded value, for plain assets, sprites and
 * scene objects. The calls go mostly through the abstract DBItem: SetPath stores the path,
 * SetValue loads from it, GetObject reads the result and ClearValue drops it. Assets are
 * registered in memory and templates in the engine's registry, so no content files are needed for
 * them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/TextureAsset.h"

namespace database_item_test {
namespace {

class DatabaseItemTest : public ::testing::Test {
protected:
    // The template registry is reached through static calls, so an entry left behind could be seen
    // by later tests. This runs after every test, though just one of them registers the path.
    void TearDown() override { engine::Templates::Unregister("Ships/Brig"); }
    static std::shared_ptr<SpriteAsset> Sprite(const char* name) {
        auto sprite = std::make_shared<SpriteAsset>();
        sprite->SetName(name);
        return sprite;
    }
    engine::EngineTestHarness engine;
};

TEST_F(DatabaseItemTest, PlainSlotsLoadByPathKeepWithoutOneAndClear) {
    auto texture = std::make_shared<TextureAsset>();
    engine::Resources::AddInMemory("ui/cloth/Navy", texture);
    Database::DatabaseItem<TextureAsset> cloth;
    Database::DBItem& slot = cloth;  // used through the abstract slot

    slot.SetValue();  // no path yet: nothing happens
    EXPECT_EQ(cloth.Value, nullptr);
    // GetObject returns a variant: monostate when the slot is empty, otherwise a content record or
    // a template.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(slot.GetObject()));

    slot.SetPath("ui/cloth/Navy");
    EXPECT_EQ(cloth.Path, "ui/cloth/Navy");
    slot.SetValue();
    EXPECT_EQ(cloth.Value, texture);
    auto held = std::get<std::shared_ptr<engine::ContentRecord>>(slot.GetObject());
    EXPECT_EQ(held, texture);

    slot.ClearValue();
    EXPECT_EQ(cloth.Value, nullptr);
    EXPECT_EQ(cloth.Path, "ui/cloth/Navy");  // the path stays for the next load

    cloth.Value = texture;
    cloth.Path.clear();
    slot.SetValue();  // an empty path leaves the value alone
    EXPECT_EQ(cloth.Value, texture);

    slot.SetPath("ui/cloth/Missing");
    slot.SetValue();  // a failed load empties it
    EXPECT_EQ(cloth.Value, nullptr);
}

TEST_F(DatabaseItemTest, SpriteSlotsTakeTheSheetEntryNamedLikeThePath) {
    auto wanted = Sprite("Navy");
    // The wanted sprite is second in the sheet, so taking the first entry would give Other and
    // fail. The match is made on the last part of the path, Navy.
    engine::Resources::AddInMemory(
        "ui/flags/Navy",
        std::vector<std::shared_ptr<engine::ContentRecord>>{Sprite("Other"), wanted});
    Database::DatabaseSprite icon;
    Database::DBItem& slot = icon;
    slot.SetPath("ui/flags/Navy");
    slot.SetValue();
    EXPECT_EQ(icon.Value, wanted);

    // The plain form of the same path takes the file's first asset instead.
    Database::DatabaseItem<SpriteAsset> plain;
    plain.SetPath("ui/flags/Navy");
    plain.SetValue();
    ASSERT_NE(plain.Value, nullptr);
    EXPECT_EQ(plain.Value->name(), "Other");
}

TEST_F(DatabaseItemTest, SceneObjectSlotsHoldRegisteredTemplates) {
    // The builder does nothing, because the slot holds the template itself and not an object built
    // from it.
    engine::Templates::Register("Ships/Brig", [](engine::GameObject&) {});
    Database::DatabaseSceneObject brig;
    Database::DBItem& slot = brig;
    slot.SetPath("Ships/Brig");
    slot.SetValue();
    ASSERT_TRUE(brig.Value);
    EXPECT_EQ(brig.Value.name(), "Brig");
    EXPECT_EQ(std::get<engine::Template>(slot.GetObject()), engine::Templates::Find("Ships/Brig"));
    slot.ClearValue();
    EXPECT_FALSE(brig.Value);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(slot.GetObject()));
}

}  // namespace
}  // namespace database_item_test
