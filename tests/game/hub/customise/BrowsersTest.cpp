// The flag, sail and skin browsers of the shipyard: where they start, wrapping, Equip, leaving
// undoes a preview, another ship shown while open, and the skin groups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/core/SerializeToString.h"
#include "game/hub/customise/FlagsCustomize.h"
#include "game/hub/customise/SkinsCustomize.h"
#include "game/hub/customise/api/FlagsTab.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/hub/customise/CustomiseFixture.h"

namespace customise_test::browsers_test {
namespace {

using Quorvale::Hub::FlagsCustomize;
using Quorvale::Hub::ReadUnlocks;
using Quorvale::Hub::SkinsCustomize;
using Quorvale::Hub::WriteUnlocks;
using shipyard_test::GarageMenu;
using shipyard_test::GaragePlayer;

// Shows the Cutter in a shipyard and gives the browsers a building on level 0. The tests compare
// two places: the model's ShipSaveStats, which a preview changes at once, and the stored stats,
// which change when something is saved.
class BrowsersTest : public CustomiseTest {
protected:
    void SetUp() override {
        CustomiseTest::SetUp();
        Account::Instance()->CurrentShipId.SetProperty("Cutter");
        shipyard = MakeShipyard();
        shipyard->ShowItem("Cutter");
        cutterModel = shipyard->GetItem("Cutter");
        // The tests write through both pointers without further checks, so a missing model or
        // missing stats ends the test here.
        ASSERT_TRUE(cutterModel && cutterModel->ShipSaveStats);
        building = Building({std::make_shared<Quorvale::Hub::FlagsTab>(),
                             std::make_shared<Quorvale::Hub::SkinsTab>()},
                            0);
    }

    // A browser on its page, not yet shown.
    template <class B>
    B* MakeBrowser() {
        // The browser is returned inactive, with its buttons wired and its building bound. The
        // test activates it, and that is when it reads the unlock list and finds its position, so
        // unlocks and the ship's flag have to be written before then.
        engine::GameObject* go = engine::GameObject::Create("Browser");
        go->SetActive(false);
        auto* browser = go->AddComponent<B>();
        auto button = [&](const char* name) {
            return engine::GameObject::Create(name, go->transform())
                ->AddComponent<Quorvale::UI::UIButton>();
        };
        browser->NextButton = button("Next");
        browser->PreviousButton = button("Previous");
        browser->EquipButton = button("Equip");
        browser->NoItems = engine::GameObject::Create("NoItems", go->transform());
        browser->GarageMenu = shipyard;
        browser->SetMenuData(building);
        return browser;
    }
    // A button that was not set counts as hidden. The check looks at the button's own object and
    // not at its parents.
    static bool Shown(const engine::Ref<Quorvale::UI::UIButton>& button) {
        return button && button->gameObject()->activeSelf();
    }
    static void Press(const engine::Ref<Quorvale::UI::UIButton>& button) {
        button->onClick.Invoke();
    }
    // Loads the stats afresh from the save instead of asking the model, which is how a preview is
    // told from an equipped flag.
    std::string StoredFlag(const std::shared_ptr<PlayerShipData>& ship) {
        return ShipStats::LoadStats(ship.get())->FlagId;
    }

    GarageMenu* shipyard = nullptr;
    GaragePlayer* cutterModel = nullptr;
    std::shared_ptr<MenuBaseData> building;
};

TEST_F(BrowsersTest, TheFlagBrowserStartsOnTheShipsFlagWrapsAndEquips) {
    // The order of this list is the order of stepping: Default is 0, Pirate 1 and France 2.
    WriteUnlocks("FlagUnlocks", {"Default", "Pirate", "France"});
    cutterModel->ShipSaveStats->FlagId = "France";
    // Stores France, so that the check before Equip has a saved value to compare with.
    cutterModel->Save();
    FlagsCustomize* browser = MakeBrowser<FlagsCustomize>();
    browser->gameObject()->SetActive(true);
    EXPECT_EQ(browser->index, 2);
    EXPECT_EQ(browser->equippedItem, 2);
    EXPECT_TRUE(Shown(browser->NextButton));
    EXPECT_FALSE(browser->NoItems->activeSelf());
    EXPECT_FALSE(Shown(browser->EquipButton));

    // From 2, the last of three, the next index is 0.
    Press(browser->NextButton);
    EXPECT_EQ(browser->index, 0) << "wrapped to the start";
    EXPECT_EQ(cutterModel->ShipSaveStats->FlagId, "Default") << "shown on the ship at once";
    EXPECT_TRUE(Shown(browser->EquipButton));
    EXPECT_EQ(StoredFlag(cutter), "France") << "not stored before Equip";
    Press(browser->EquipButton);
    EXPECT_EQ(StoredFlag(cutter), "Default");
    // The flag on show is now the equipped one, so there is nothing left to equip and the button
    // goes.
    EXPECT_FALSE(Shown(browser->EquipButton));
    // Backwards from 0 wraps to 2. France was equipped at the start but Default has replaced it,
    // so France is now a preview and Equip returns.
    Press(browser->PreviousButton);
    EXPECT_EQ(browser->index, 2);
    EXPECT_EQ(cutterModel->ShipSaveStats->FlagId, "France");
    EXPECT_TRUE(Shown(browser->EquipButton));
}

TEST_F(BrowsersTest, LeavingUndoesAPreviewAndAStoredListWithoutDefaultGetsIt) {
    // Default is missing on purpose. The browser appends it behind the stored entries, so France
    // keeps index 1 and Default gets 2.
    WriteUnlocks("FlagUnlocks", {"Pirate", "France"});
    cutterModel->ShipSaveStats->FlagId = "France";
    FlagsCustomize* browser = MakeBrowser<FlagsCustomize>();
    browser->gameObject()->SetActive(true);
    EXPECT_EQ(browser->unlockedIDs, (std::vector<std::string>{"Pirate", "France", "Default"}));
    EXPECT_EQ(browser->index, 1);
    Press(browser->PreviousButton);
    EXPECT_EQ(cutterModel->ShipSaveStats->FlagId, "Pirate");
    // Deactivating the browser is what leaving means here: the preview of Pirate is taken back
    // without a press of any button.
    browser->gameObject()->SetActive(false);
    EXPECT_EQ(cutterModel->ShipSaveStats->FlagId, "France") << "the equipped flag is back";
    EXPECT_EQ(ReadUnlocks("FlagUnlocks"), (std::vector<std::string>{"Pirate", "France"}))
        << "the default is added in memory only";

    // Only the default owned: nothing to step through.
    WriteUnlocks("FlagUnlocks", {});
    // Activating it again reads the unlock list anew. The list is empty, so the added default is
    // the one entry, and both step buttons give way to NoItems.
    browser->gameObject()->SetActive(true);
    EXPECT_TRUE(browser->NoItems->activeSelf());
    EXPECT_FALSE(Shown(browser->NextButton));
    EXPECT_FALSE(Shown(browser->PreviousButton));
}

TEST_F(BrowsersTest, AnotherShipShownWhileOpenGetsItsOwnPositionsAndThePreviewIsUndone) {
    WriteUnlocks("FlagUnlocks", {"Default", "Pirate", "France"});
    cutterModel->ShipSaveStats->FlagId = "France";
    // The Brig's model is at hand before the Brig is shown, so its flag can be set ahead of the
    // switch.
    GaragePlayer* brigModel = shipyard->GetItem("Brig");
    ASSERT_TRUE(brigModel && brigModel->ShipSaveStats);
    brigModel->ShipSaveStats->FlagId = "Default";
    FlagsCustomize* browser = MakeBrowser<FlagsCustomize>();
    browser->gameObject()->SetActive(true);
    // Leaves an unequipped preview on the Cutter, Pirate at index 1, for the switch of ships to
    // undo.
    Press(browser->PreviousButton);
    ASSERT_EQ(cutterModel->ShipSaveStats->FlagId, "Pirate");

    // The browser stays open during the switch. It has to restore the old ship first and then take
    // its positions from the new one; otherwise the Cutter would keep Pirate, or the Brig would
    // start on the Cutter's index.
    shipyard->ShowItem("Brig");
    EXPECT_EQ(cutterModel->ShipSaveStats->FlagId, "France") << "the preview on the Cutter undone";
    EXPECT_EQ(browser->equippedItem, 0) << "the Brig's own flag";
    EXPECT_EQ(browser->index, 0);
    // From the Brig's 0 this wraps to 2, France. The preview has to land on the Brig's model and
    // leave the Cutter's alone.
    Press(browser->PreviousButton);
    EXPECT_EQ(brigModel->ShipSaveStats->FlagId, "France");
    EXPECT_EQ(cutterModel->ShipSaveStats->FlagId, "France");
    // Closing undoes the preview on the ship now shown: the Brig returns to its own Default, not
    // to the Cutter's France.
    browser->gameObject()->SetActive(false);
    EXPECT_EQ(brigModel->ShipSaveStats->FlagId, "Default");
    EXPECT_EQ(cutterModel->ShipSaveStats->FlagId, "France");
}

TEST_F(BrowsersTest, OwningOneSkinOfAGroupOwnsTheGroup) {
    auto skin = [](const std::string& id, ShipClass shipClass, SkinType type) {
        auto record = std::make_shared<Database::Skin>();
        record->ID = id;
        record->ShipClass = shipClass;
        record->SkinType = type;
        return record;
    };
    const ShipClass cutterClass = cutter->ShipClass;
    // Needs to be no more than a value different from the Cutter's class; whether the enum names
    // it does not matter here.
    const ShipClass other = static_cast<ShipClass>(static_cast<int>(cutterClass) + 1);
    // Two Empire skins for two classes show that a group reaches across classes, while StormCutter
    // belongs to a group not owned at first and so has to stay out of the list.
    db->Skins = {skin("Default", cutterClass, SkinType::None),
                 skin("EmpireCutter", cutterClass, SkinType::Empire),
                 skin("EmpireOther", other, SkinType::Empire),
                 skin("StormCutter", cutterClass, SkinType::SeaStorm)};
    using Quorvale::Serialize::SerializeToString;
    // The one owned skin is for another class. Opening the browser has to find its group, Empire,
    // and add that group's other skin to the stored list.
    WriteUnlocks("SkinUnlocks", {"EmpireOther"});
    SkinsCustomize* browser = MakeBrowser<SkinsCustomize>();
    browser->gameObject()->SetActive(true);
    EXPECT_EQ(ReadUnlocks("SkinUnlocks"),
              (std::vector<std::string>{"EmpireOther", "EmpireCutter"}));
    // The groups are kept under a key of their own, as an XML list of types next to the XML list
    // of ids.
    EXPECT_EQ(*SerializeToString::XmlDeserializeFromString<std::vector<SkinType>>(
                  SecurePlayerPrefs::GetString("SkinUnlocksGroups", "")),
              std::vector<SkinType>{SkinType::Empire});
    // Of four skins two remain: EmpireOther is owned but for another class, and StormCutter is not
    // owned.
    ASSERT_EQ(browser->_unlockedSkins.size(), 2u);
    EXPECT_EQ(browser->_unlockedSkins[0]->ID, "Default");
    EXPECT_EQ(browser->_unlockedSkins[1]->ID, "EmpireCutter") << "the shown ship's class only";
    EXPECT_EQ(browser->index, 0);
    Press(browser->NextButton);
    EXPECT_EQ(cutterModel->ShipSaveStats->SkinId, "EmpireCutter");
    // EmpireCutter was previewed and not equipped, so closing brings back Default.
    browser->gameObject()->SetActive(false);
    EXPECT_EQ(cutterModel->ShipSaveStats->SkinId, "Default");

    // A group granted by a reward, in the group list only.
    SecurePlayerPrefs::SetString(
        "SkinUnlocksGroups",
        SerializeToString::XmlSerializeToString(std::vector<SkinType>{SkinType::SeaStorm}));
    // With the id list emptied and Empire gone from the groups, StormCutter can come from nowhere
    // but the SeaStorm group.
    WriteUnlocks("SkinUnlocks", {});
    browser->gameObject()->SetActive(true);
    ASSERT_EQ(browser->_unlockedSkins.size(), 2u);
    EXPECT_EQ(browser->_unlockedSkins[1]->ID, "StormCutter");
}

// Both cases leave the default as the single entry, and the catalogue decides the message: NoItems
// if it holds a further skin for the class, NoSkins if it holds none.
TEST_F(BrowsersTest, NoItemsWithoutOwnedSkinsOfTheClassNoSkinsWithoutAnyInTheCatalogue) {
    auto skin = [](const std::string& id, ShipClass shipClass) {
        auto record = std::make_shared<Database::Skin>();
        record->ID = id;
        record->ShipClass = shipClass;
        record->SkinType = SkinType::None;
        return record;
    };
    const ShipClass cutterClass = cutter->ShipClass;
    const ShipClass other = static_cast<ShipClass>(static_cast<int>(cutterClass) + 1);
    struct Case {
        const char* name;
        bool cutterSkinInCatalogue;
        bool noItems, noSkins;
    };
    for (const Case& c :
         {Case{"class has skins", true, true, false}, Case{"class has none", false, false, true}}) {
        SCOPED_TRACE(c.name);
        // OtherSkin is owned but for another class. It has type None just like CutterSkin, and
        // owning it does not bring CutterSkin along: None does not work as a group.
        db->Skins = {skin("Default", cutterClass), skin("OtherSkin", other)};
        if (c.cutterSkinInCatalogue) db->Skins.push_back(skin("CutterSkin", cutterClass));
        WriteUnlocks("SkinUnlocks", {"OtherSkin"});
        SkinsCustomize* browser = MakeBrowser<SkinsCustomize>();
        browser->NoSkins = engine::GameObject::Create("NoSkins", browser->transform());
        browser->gameObject()->SetActive(true);
        ASSERT_EQ(browser->_unlockedSkins.size(), 1u) << "just the default";
        EXPECT_EQ(browser->NoItems->activeSelf(), c.noItems);
        EXPECT_EQ(browser->NoSkins->activeSelf(), c.noSkins);
        EXPECT_FALSE(Shown(browser->NextButton));
        // Removed at once, so that the next case does not run with this browser still open on the
        // same shipyard.
        engine::Object::DestroyImmediate(browser->gameObject());
    }
}

}  // namespace
}  // namespace customise_test::browsers_test
