// The upgrade screens on the road: in the harbour the player holds the top material button and
// forges the cannon, selects an owned first mate and forges a captain skill; after a restart of
// the game the profile reads the forged tiers and the selected first mate back, and the next
// battle sails with more damage and health than a fresh profile.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Upgrades.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/hub/BuildingProgress.h"
#include "game/items/upgrades/UpgradeMaterial.h"
#include "game/items/upgrades/upgrademenus/FirstMateList.h"
#include "game/items/upgrades/upgrademenus/SkillsUpgradeMenu.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/control/Player.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace upgrades_road_test {
namespace {

using content::UpgradeScreens;

class UpgradesRoadTest : public ::testing::Test {
protected:
    UpgradesRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 8642);
        engine::Screen::SetResolution(1280, 720);
        Quorvale::Hub::BuildingProgress::SetClock([this] { return now; });
    }
    ~UpgradesRoadTest() override { mainroad::TearDownRun(); }

    void StartInTheHub() { ASSERT_TRUE(mainroad::EnterHarbour(engine, finger)); }

    void Press(const char* name) { ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, name)); }
    // Holds a material button for a few frames and lets go.
    void Hold(const char* name, int frames) {
        ASSERT_TRUE(
            engine.StepUntil([name] { return road::Finger::Blocked(name).empty(); }, 30 * 5))
            << road::Finger::Blocked(name);
        ASSERT_TRUE(finger.Down(name));
        engine.Step(frames);
        finger.Up();
        engine.Step(2);
    }
    void Open(const char* button, const char* menu) {
        Press(button);
        ASSERT_TRUE(engine.StepUntil([menu] { return Menu() == menu; }, 30 * 2)) << Menu();
    }

    static std::string Menu() { return mainroad::CurrentMenu(); }
    static int Tier(UpgradeSlot slot) {
        auto item = Account::Instance()->GetEquipedUpgradeItemBySlot(slot);
        return item ? item->TotalTier : -1;
    }

    engine::TempFolder dataDir{"upgradesroad"};
    std::int64_t now = 638'000'000'000'000'000;
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(UpgradesRoadTest, ForgedTiersAndTheFirstMateSurviveARestartAndSailIntoBattle) {
    StartInTheHub();
    Account* account = Account::Instance();
    const auto fresh = account->GetPlayerStats(true, true);
    // Loot of earlier voyages: gold, two top cards and a first mate from a chest.
    account->SetHardCurrency(20000);
    for (int i = 0; i < 2; ++i) {
        const UpgradeMaterial card{3};
        ASSERT_TRUE(UpgradeMaterials::AddCard(&card));
    }
    account->OwnedFirstMates = {"FirstMateMarlow"};

    // The cannon: one 250-card reaches the first tier; the forge pays and refunds the rest.
    Open("UpgradesButton", UpgradeScreens::kEquipmentMenu);
    Hold("Material3", 4);
    Press("Forge");
    EXPECT_EQ(Tier(UpgradeSlot::Cannon), 1);
    EXPECT_EQ(account->HardCurrency(), 20000 - 5089);
    EXPECT_EQ(UpgradeMaterials::OwnedUpgradeMaterials(), (std::vector<int>{5, 1, 2, 1}));
    Press("UpgradeClose");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "Hub"; }, 30 * 2)) << Menu();

    // The owned first mate stands on top and is selected.
    Open("FirstMatesButton", UpgradeScreens::kFirstMatesMenu);
    Press("FirstMateSelect");
    ASSERT_EQ(Tier(UpgradeSlot::FirstMate), 0);
    EXPECT_EQ(account->GetEquipedUpgradeItemBySlot(UpgradeSlot::FirstMate)->UpgradeItemData()->ID,
              "FirstMateMarlow");
    EXPECT_FALSE(road::Finger::Shown("FirstMateSelect")) << "the selected mate needs no button";
    // Its upgrade screen: a 100-card forges the first tier.
    Press("FirstMateUpgrade");
    ASSERT_TRUE(engine.StepUntil(
        [] { return Menu() == Quorvale::Saltreign::FirstMate::kFirstMateMenu; }, 30 * 2))
        << Menu();
    Hold("Material2", 4);
    Press("Forge");
    EXPECT_EQ(Tier(UpgradeSlot::FirstMate), 1);
    Press("FirstMateMenuClose");
    if (engine.StepUntil([] { return Menu() == UpgradeScreens::kFirstMatesMenu; }, 30 * 2)) {
        for (auto* row : engine::Object::FindObjectsOfType<
                 Quorvale::Saltreign::FirstMate::FirstMateListItem>()) {
            if (row->data && row->data->UpgradeItemData()->ID == "FirstMateMarlow") {
                EXPECT_EQ(row->LevelText->text(), "1") << "the list row shows the forged tier";
            }
        }
        Press("FirstMatesClose");
    }
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "Hub"; }, 30 * 2)) << Menu();

    // A captain skill from its row: the other top card forges it.
    Open("SkillsButton", UpgradeScreens::kSkillsMenu);
    Press("SkillUpgrade");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == UpgradeScreens::kSkillMenu; }, 30 * 2))
        << Menu();
    auto* screen = Quorvale::Saltreign::Skills::SkillsUpgradeMenu::Instance();
    ASSERT_TRUE(screen && screen->curSkill);
    const std::string skill = screen->curSkill->UpgradeItemData()->ID;
    Hold("Material3", 4);
    Press("Forge");
    EXPECT_EQ(screen->curSkill->TotalTier, 1);
    const std::vector<int> cards = UpgradeMaterials::OwnedUpgradeMaterials();
    Press("SkillUpgradeClose");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == UpgradeScreens::kSkillsMenu; }, 30 * 2))
        << "back to the list, " << Menu();
    Press("SkillsClose");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "Hub"; }, 30 * 2)) << Menu();

    // A new run of the game reads the profile back from the save file.
    engine.Step(2);
    engine::Object::DestroyImmediate(account->gameObject());
    mainroad::ReadSaveAgain();
    engine.Step(5);
    account = Account::Instance();
    EXPECT_EQ(Tier(UpgradeSlot::Cannon), 1);
    EXPECT_EQ(Tier(UpgradeSlot::FirstMate), 1) << "the selected mate is equipped again";
    int forged = -1;
    for (const auto& item : account->Skills) {
        if (item->UpgradeItemData()->ID == skill) forged = item->TotalTier;
    }
    EXPECT_EQ(forged, 1) << skill;
    EXPECT_EQ(UpgradeMaterials::OwnedUpgradeMaterials(), cards);

    // The next battle sails with the forged cannon and the first mate.
    Press("EndlessButton");
    Press("PlayEndless");
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded("Endless") &&
                   engine::Object::FindObjectOfType<Player>() != nullptr;
        },
        30 * 40));
    engine.Step(2);
    auto* player = engine::Object::FindObjectOfType<Player>();
    const auto stats = player->EntityStats();
    ASSERT_TRUE(stats);
    EXPECT_GT(stats->DamageMultiplier(), fresh->DamageMultiplier());
    EXPECT_GT(stats->HealthMultiplier(), fresh->HealthMultiplier());
}

}  // namespace
}  // namespace upgrades_road_test
