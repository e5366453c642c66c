// The chests of the assembled game: the shipped catalogue, a chest kept in a slot with its
// unlock timer across a restart of the game, and an opened chest's contents in the profile.
#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/Chests/ChestMenus.h"
#include "engine/core/Log.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/TreasureCatalogue.h"
#include "game/economy/chests/TreasureKinds.h"
#include "game/foundation/content/Database.h"
#include "game/items/upgrades/UpgradeMaterial.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadRun.h"

namespace chest_road_test {
namespace {

// The constructor's body runs after the members below are initialised, so PrepareRun gets the path
// of a folder that already exists. The destructor's body runs before they are destroyed:
// TearDownRun comes first, then the engine goes, then the folder.
class ChestRoadTest : public ::testing::Test {
protected:
    ChestRoadTest() { mainroad::PrepareRun(dataDir.path(), 1357); }
    ~ChestRoadTest() override { mainroad::TearDownRun(); }

    engine::TempFolder dataDir{"chestroad"};
    // One step is a thirtieth of a second, so the limits written as 30 * 2 below stand for two
    // seconds of game time.
    engine::EngineTestHarness engine{1.0f / 30.0f};
};

TEST_F(ChestRoadTest, ASlotChestAndItsTimerSurviveARestart) {
    // Capturing starts before the first steps, so errors logged while the catalogue comes up count
    // in the check below.
    engine::LogCapture log(false);
    engine.Step(2);
    auto chests = TreasureCatalogue::Global();
    ASSERT_TRUE(chests) << "the content catalogue holds the chest catalogue";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();
    for (const char* id : {"Normal", "Rare", "Epic", "Legendary", "ChristmasPresent",
                           "EquipmentSmall", "EquipmentMedium", "EquipmentLarge"}) {
        EXPECT_NE(chests->GetTreasureChest(std::string(id)), nullptr) << id;
    }

    // The list is emptied so that the chest drawn next is its only entry and index 0 below must be
    // that chest.
    chests->Load().clear();
    // GetNewRandom puts the chest into the saved list itself; nothing here adds it. The returned
    // record is held from before the unlock, so later only its id is compared.
    TreasureInfoSaveData record = chests->GetNewRandom(true, true, 1.0f);
    ASSERT_EQ(chests->Saved().size(), 1u);
    chests->UnlockTreasure(chests->Saved()[0], false);
    // A copy, not a reference: the values from before the save is read again must stay available
    // for comparison.
    const TreasureInfoSaveData kept = chests->Saved()[0];
    EXPECT_GT(kept.RemainingTime, 0);
    EXPECT_GE(kept.PushNotificationId, 0);
    engine.Step();

    // A new run of the game reads the chest back from the save file.
    mainroad::ReadSaveAgain();
    engine.Step(5);
    const auto& read = chests->Load();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].TreasureChestId, record.TreasureChestId);
    // Compared exactly although six steps, 0.2 seconds, have run since the copy was taken, so the
    // field must not count down frame by frame.
    EXPECT_EQ(read[0].RemainingTime, kept.RemainingTime) << "the timer's end";
    EXPECT_TRUE(read[0].Unlocking);
    EXPECT_EQ(read[0].PushNotificationId, kept.PushNotificationId);

    // Opening it grants its material cards at once.
    int cardsBefore = 0;
    // The cards owned before are summed first, so only the difference made by the opening is
    // judged, whatever the profile already held.
    for (int n : UpgradeMaterials::OwnedUpgradeMaterials()) cardsBefore += n;
    // The chest is opened by its id, without waiting for the timer started above.
    const auto contents = chests->OpenTreasure(record.TreasureChestId);
    ASSERT_GE(contents.size(), 2u);
    int cards = 0;
    for (int n : UpgradeMaterials::OwnedUpgradeMaterials()) cards += n;
    int materials = 0;
    // Each content that is an upgrade material counts as one card and other kinds count as none:
    // with two materials among three contents, the owned cards must have grown by exactly 2.
    for (const auto& c : contents)
        materials +=
            dynamic_cast<Quorvale::MiniGames::Treasury::UpgradeMaterialTreasure*>(c.get()) ? 1 : 0;
    EXPECT_EQ(cards - cardsBefore, materials);
    EXPECT_TRUE(chests->Load().empty()) << "the opened chest left the saved list";
}

// The harbour's chests button counts the saved chests on its badge and opens the chest
// inventory, where the chest can be started unlocking; the way back returns to the main menu.
TEST_F(ChestRoadTest, TheHarbourShowsTheSavedChestsAndStartsOneUnlocking) {
    engine::Screen::SetResolution(1280, 720);
    engine::ScriptedInput script;
    road::Finger finger{script, engine};
    engine.Step(2);
    auto chests = TreasureCatalogue::Global();
    ASSERT_TRUE(chests);
    chests->Load().clear();
    const TreasureInfoSaveData record = chests->GetNewRandom(true, true, 1.0f);
    ASSERT_EQ(chests->Saved().size(), 1u);
    // A new chest must start out locked and idle, otherwise the Unlocking check after the press
    // would prove nothing.
    ASSERT_FALSE(chests->Saved()[0].Unlocking);

    // Capturing begins only here, so the check covers the errors logged on the way into the
    // harbour.
    engine::LogCapture log(false);
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();
    ASSERT_TRUE(road::Finger::Shown("ChestsBadge"));
    auto* count =
        road::Finger::Shown("ChestsBadge")->gameObject()->GetComponentInChildren<engine::Text>();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), "1");

    finger.Press("ChestsButton");
    ASSERT_TRUE(engine.StepUntil(
        [] { return mainroad::CurrentMenu() == content::ChestMenus::kInventoryMenu; }, 30 * 2))
        << mainroad::CurrentMenu();
    engine.Step(2);
    // Waited for separately, because the inventory being the current menu does not yet mean that
    // its button is on the screen.
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("StartUnlock"); }, 30 * 2))
        << "a locked chest in front offers to start unlocking";
    finger.Press("StartUnlock");
    engine.Step(2);
    // Starting the unlock must change the saved record in place, neither adding nor removing one;
    // the size is asserted before index 0 is read.
    ASSERT_EQ(chests->Saved().size(), 1u);
    EXPECT_EQ(chests->Saved()[0].TreasureChestId, record.TreasureChestId);
    EXPECT_TRUE(chests->Saved()[0].Unlocking) << "the chest's timer runs";
    EXPECT_TRUE(road::Finger::Shown("UnlockTimer"));

    finger.Press("CloseInventory");
    EXPECT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 2))
        << mainroad::CurrentMenu();
}

}  // namespace
}  // namespace chest_road_test
