// The gem mine on the road: on the test clock the harbour's mine starts a cycle when its page
// first opens, the cycle survives a restart of the game, and a day later the collect button
// pays the day's gems, counts them towards the milestones and starts the next cycle; the first
// milestone's button pays its reward, and the shop's product starts a fresh day.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/scenes/Hub.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/economy/gemmine/GemMineBuilding.h"
#include "game/economy/gemmine/GemMineCollectedGems.h"
#include "game/economy/gemmine/GemMineRewards.h"
#include "game/economy/gemmine/GemMineSaveData.h"
#include "game/economy/gemmine/GemMineUI.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/BuildingProgress.h"
#include "game/liveops/store/IAPManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace gem_mine_road_test {
namespace {

using Quorvale::GemMine::GemMineCollectedGems;
using Quorvale::GemMine::GemMineUI;
using Quorvale::Hub::BuildingProgress;
using Quorvale::Hub::GemMineSaveData;

constexpr std::int64_t kHour = engine::TimeSpan::TicksPerHour;

class GemMineRoadTest : public ::testing::Test {
protected:
    GemMineRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 8642);
        engine::Screen::SetResolution(1280, 720);
        BuildingProgress::SetClock([this] { return now; });
    }
    ~GemMineRoadTest() override { mainroad::TearDownRun(); }

    void Press(const char* name) { ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, name)); }

    // Opens the mine's page from the harbour's main menu.
    GemMineUI* OpenTheMine() {
        Press("GemMineButton");
        EXPECT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShopMenu"; }, 30 * 2))
            << mainroad::CurrentMenu();
        EXPECT_TRUE(engine.StepUntil([] { return road::Finger::Shown("MinePage"); }, 30 * 2));
        return engine::Object::FindObjectOfType<GemMineUI>();
    }

    // The gems the saved cycle pays when it is full: the shipped kinds are worth 1, 2 and 3.
    static int DayOfGems(const GemMineSaveData& cycle) {
        int gems = 0;
        for (int kind : cycle.Gems) gems += kind + 1;
        return gems;
    }

    engine::TempFolder dataDir{"gemmineroad"};
    std::int64_t now = 638'100'000'000'000'000;
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(GemMineRoadTest, TheMinesGemsAreCollectedADayLaterAcrossARestart) {
    engine::LogCapture log(false);
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));

    // The first visit of the page starts the first cycle and saves it.
    GemMineUI* page = OpenTheMine();
    ASSERT_NE(page, nullptr);
    const auto started = GemMineSaveData::Load();
    ASSERT_TRUE(started->Active);
    EXPECT_EQ(started->Time, now + 24 * kHour);
    ASSERT_EQ(started->Gems.size(), 5u);
    EXPECT_EQ(page->SpawnedGems().size(), 5u);
    engine.StepSeconds(6.0f);
    ASSERT_TRUE(road::Finger::Shown("CollectGems"));
    EXPECT_EQ(road::Finger::Shown("InCardText")->gameObject()->GetComponent<engine::Text>()->text(),
              "<Color=#B40000FF>0/5</Color>")
        << "nothing is ready yet";
    Press("Close");
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 2));

    // A new run of the game reads the cycle back from the save file, a day later.
    SecurePlayerPrefs::Save();
    mainroad::ReadSaveAgain();
    mainroad::RestartArea("gem mine");
    engine.Step(5);
    now += 24 * kHour + kHour;
    LoadInScenes::Instance()->LoadMenu();
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials) &&
                   road::Finger::Shown("GemMineButton");
        },
        30 * 20));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 5))
        << mainroad::CurrentMenu();
    const auto kept = GemMineSaveData::Load();
    EXPECT_EQ(kept->Gems, started->Gems);
    EXPECT_EQ(kept->Time, started->Time);

    // The full cart is collected: the day's gems are paid and counted, the next cycle starts.
    page = OpenTheMine();
    ASSERT_NE(page, nullptr);
    const int gems = Account::Instance()->IAPCurrency();
    engine.StepSeconds(6.0f);  // the cart rolls to the end of its path
    EXPECT_EQ(road::Finger::Shown("InCardText")->gameObject()->GetComponent<engine::Text>()->text(),
              "<Color=Green>" + std::to_string(DayOfGems(*started)) + "/5</Color>")
        << "the card counts the gems the cart's five stones pay";
    Press("CollectGems");
    const int day = DayOfGems(*started);
    EXPECT_EQ(Account::Instance()->IAPCurrency(), gems + day);
    EXPECT_EQ(GemMineCollectedGems::CollectedGems(), day);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(GemMineCollectedGems::kGemsKey, 0), day);
    const auto next = GemMineSaveData::Load();
    EXPECT_TRUE(next->Active);
    EXPECT_EQ(next->Time, now + 24 * kHour);

    // The milestone page counts the collected gems towards the first milestone of 40.
    Press("MilestonesTab");
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("MilestonePage"); }, 30 * 2));
    auto* rewards = engine::Object::FindObjectOfType<Quorvale::GemMine::GemMineRewards>();
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->Buttons().size(), 4u);
    EXPECT_EQ(
        road::Finger::Shown("NextRewardText")->gameObject()->GetComponent<engine::Text>()->text(),
        "Next reward " + std::to_string(day) + "/40");
    // At 40 collected gems (the developer tool's way) the first milestone opens; its tap pays
    // the scripted first reward, gems and then gold, and is saved collected.
    GemMineCollectedGems::AddCollectedGem(40 - day);
    auto* first = rewards->Buttons()[0].Get();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->CurrentState, Quorvale::GemMine::RewardState::UnLocked);
    const int gemsBefore = Account::Instance()->IAPCurrency();
    const int goldBefore = Account::Instance()->HardCurrency();
    Press("MilestoneButton0");
    EXPECT_EQ(rewards->EffectWaitButton(), 0);
    engine.StepSeconds(4.0f);
    EXPECT_GT(Account::Instance()->IAPCurrency(), gemsBefore);
    EXPECT_GT(Account::Instance()->HardCurrency(), goldBefore);
    EXPECT_EQ(rewards->EffectWaitButton(), -1);
    EXPECT_EQ(rewards->SaveData()->GenerateRewards[0].State,
              Quorvale::GemMine::RewardState::Collected);
    EXPECT_EQ(GemMineCollectedGems::CollectedRewards(), 1);

    // The shop's gem-mine product starts a fresh day at once, with the building at work.
    now += 3 * kHour;
    IAPProduct* product = IAPManager::GetProduct("GemMine");
    ASSERT_NE(product, nullptr);
    product->OnProductPurchase();
    const auto granted = GemMineSaveData::Load();
    EXPECT_TRUE(granted->Active);
    EXPECT_EQ(granted->Time, now + 24 * kHour);
    EXPECT_EQ(granted->Gems.size(), 5u);
    auto* building = engine::Object::FindObjectOfType<Quorvale::Hub::GemMineBuilding>();
    ASSERT_NE(building, nullptr);
    EXPECT_GE(building->curLevel, 1);

    // The mine's content is whole: no missing kind, colour, text or animator parameter.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();
    for (const char* fault : {"GemMine", "Palette", "localisation", "Animator", "clone"})
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, fault)) << fault << "\n" << log.All();
}

}  // namespace
}  // namespace gem_mine_road_test
