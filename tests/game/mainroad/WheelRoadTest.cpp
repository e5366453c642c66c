// The prize wheel on the road: from the harbour's wheel button a spin of the daily wheel on the
// test clock stops on its drawn prize, pays it, and the counter it leaves is read back after a
// restart of the save store; a premium spin's chest is paid in the write that takes the spin and
// its cards are dealt in the treasure room, each framed by its glow mesh; the waves behind the
// wheel swell while it spins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "content/prefabs/UI/SpinTheWheel.h"
#include "content/scenes/Hub.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/serial/NrbfCodec.h"
#include "game/economy/chests/TreasureKinds.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/economy/wheel/ChangeSpinType.h"
#include "game/economy/wheel/DailySpin.h"
#include "game/economy/wheel/PaidSpin.h"
#include "game/economy/wheel/WheelItems.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/startup/StartFlow.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace wheel_road_test {
namespace {

using namespace Quorvale::SpinTheWheel;

class WheelRoadTest : public ::testing::Test {
protected:
    WheelRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 2468);
        engine::Screen::SetResolution(1280, 720);
        SpinTheWheelBase::SetClock([this] { return engine::DateTime(now); });
    }
    ~WheelRoadTest() override { mainroad::TearDownRun(); }

    void Press(const char* name) {
        ASSERT_TRUE(
            engine.StepUntil([name] { return road::Finger::Blocked(name).empty(); }, 30 * 5))
            << name << ": " << road::Finger::Blocked(name);
        finger.Tap(name);
    }
    static std::string Menu() {
        auto* menus = Quorvale::UI::MenuManager::Instance();
        return menus ? menus->CurrentMenuName() : std::string();
    }
    static std::string Counter() {
        DailySpin* daily = nullptr;
        for (DailySpin* w : engine::Object::FindObjectsOfType<DailySpin>(true)) {
            if (!dynamic_cast<PaidSpin*>(w)) daily = w;
        }
        return daily && daily->SpinCounterText ? daily->SpinCounterText->text() : std::string();
    }

    // The calls of the last frame drawn for the object `name`.
    static std::vector<engine::DrawCall> Drawn(const std::string& name) {
        std::vector<engine::DrawCall> out;
        for (const engine::DrawCall& c : engine::Rendering::NullBackend()->lastFrame())
            if (c.name == name) out.push_back(c);
        return out;
    }
    // The wave screen behind the wheel as last drawn (none when it was not drawn as waves).
    static const engine::DrawCall* Waves() {
        for (const engine::DrawCall& c : engine::Rendering::NullBackend()->lastFrame())
            if (c.effect == engine::ScreenEffect::Waves) return &c;
        return nullptr;
    }

    engine::TempFolder dataDir{"wheelroad"};
    std::int64_t now = 638'500'000'000'000'000;  // the trusted clock, UTC ticks
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(WheelRoadTest, ADailySpinPaysItsPrizeAndTheCounterOutlivesARestart) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));

    // A new profile: 2 spins, and the day's free spin on the first check.
    ASSERT_TRUE(road::Finger::Shown("SpinBadge"));
    EXPECT_EQ(SecurePlayerPrefs::GetInt("SpinTheWheel_SpinCount", -1), 3);
    EXPECT_EQ(std::stoll(SecurePlayerPrefs::GetString("SpinTheWheel_NextFreeSpin", "")),
              now + 864'000'000'000LL)
        << "the next free spin a day later";

    Press("SpinTheWheelButton");
    ASSERT_TRUE(
        engine.StepUntil([] { return Menu() == content::SpinTheWheelScreen::kMenu; }, 30 * 2))
        << Menu();
    engine.Step(2);
    EXPECT_EQ(Counter(), "3");
    DailySpin* daily = nullptr;
    for (DailySpin* w : engine::Object::FindObjectsOfType<DailySpin>()) {
        if (!dynamic_cast<PaidSpin*>(w)) daily = w;
    }
    ASSERT_NE(daily, nullptr);
    const int goldBefore = Account::Instance()->HardCurrency();
    const int gemsBefore = Account::Instance()->IAPCurrency();

    Press("SpinButton");
    engine.Step();
    ASSERT_TRUE(daily->Spinning());
    const int prize = daily->PendingPick();
    ASSERT_GE(prize, 0);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("SpinTheWheel_GenerateItem", -1), prize)
        << "the drawn prize is saved while the wheel turns";
    ASSERT_TRUE(engine.StepUntil([&] { return !daily->Spinning(); }, 30 * 10));
    engine.StepSeconds(2.5f);
    EXPECT_EQ(daily->CurrentItem, prize) << "the wheel stops on the drawn prize";
    EXPECT_EQ(daily->PendingPick(), -1);

    // The prize is paid.
    WheelItemBase* won = daily->WheelItems[static_cast<std::size_t>(prize)].Get();
    int spinsLeft = 2;
    if (auto* gold = dynamic_cast<HardCurrencyWheelItem*>(won)) {
        EXPECT_EQ(Account::Instance()->HardCurrency(), goldBefore + gold->_amount);
    } else if (auto* gems = dynamic_cast<IAPCurrencyWheelItem*>(won)) {
        EXPECT_EQ(Account::Instance()->IAPCurrency(), gemsBefore + gems->_amount);
    } else if (auto* spins = dynamic_cast<FreeSpinWheelItem*>(won)) {
        spinsLeft += spins->randomItem;
    }
    EXPECT_EQ(Counter(), std::to_string(spinsLeft));
    EXPECT_EQ(SecurePlayerPrefs::GetInt("SpinTheWheel_SpinCount", -1), spinsLeft);

    // Back in the harbour the badge shows what is left; the store's save writes it to disk.
    Press("WheelBack");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "Hub"; }, 30 * 2)) << Menu();
    SecurePlayerPrefs::Save();

    // A new run reads the counter back from the save file.
    mainroad::ReadSaveAgain();
    engine.Step(2);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("SpinTheWheel_SpinCount", -1), spinsLeft);
    Press("SpinTheWheelButton");
    ASSERT_TRUE(
        engine.StepUntil([] { return Menu() == content::SpinTheWheelScreen::kMenu; }, 30 * 2));
    engine.Step(2);
    EXPECT_EQ(Counter(), std::to_string(spinsLeft));

    // Spins from a chest go to the saved counter, and the wheel on screen reloads it (its
    // own counter text follows when it is enabled again).
    Quorvale::MiniGames::Treasury::FreeSpinTreasure chestSpins;
    chestSpins._amount = 2;
    chestSpins.GetTreasury();
    EXPECT_EQ(daily->SpinCount(), spinsLeft + 2);
}

// A premium spin that stops on the golden chest: the chest is opened and granted at the stop,
// in the write that takes the spin, and the treasure room shows it once the wheel is still.
TEST_F(WheelRoadTest, APremiumSpinsChestIsPaidWithItsSpinAndShownOnceTheWheelIsStill) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    // Two premium spins bought earlier; the chest's segment is the draw of the next spin.
    SecurePlayerPrefs::SetInt(SpinTheWheelBase::kIAPSpinsKey, 2);
    SecurePlayerPrefs::SetInt(SpinTheWheelBase::kGenerateItemKey, 2);

    Press("SpinTheWheelButton");
    ASSERT_TRUE(
        engine.StepUntil([] { return Menu() == content::SpinTheWheelScreen::kMenu; }, 30 * 2))
        << Menu();
    PaidSpin* paid = engine::Object::FindObjectOfType<PaidSpin>(true);
    ASSERT_NE(paid, nullptr);
    Press("ChangeWheelButton");
    // The spin button comes back once the wheel has flipped over, with the switch.
    auto* change = engine::Object::FindObjectOfType<ChangeSpinType>();
    ASSERT_NE(change, nullptr);
    ASSERT_TRUE(engine.StepUntil(
        [&] {
            return paid->enabled() && change->ChangeWheelBtn->Interactable() &&
                   paid->SpinButton->Interactable();
        },
        30 * 5));
    ASSERT_EQ(paid->WheelItems[2]->ItemName(), DailySpin::kTreasureChest);

    Press("SpinButton");
    engine.Step();
    ASSERT_TRUE(paid->Spinning());
    ASSERT_TRUE(engine.StepUntil([&] { return !paid->Spinning(); }, 30 * 10));
    auto* loader = TreasureSceneLoaderUI::Instance();
    ASSERT_NE(loader, nullptr);
    EXPECT_FALSE(loader->Queue().empty()) << "the chest is opened at the stop";
    const auto file = engine::ReadWholeFile(SecurePlayerPrefs::SaveFilePath());
    ASSERT_TRUE(file);
    const auto saved = engine::serial::FromNrbf<SecurePlayerPrefs::SaveData>(
        std::vector<std::uint8_t>(file->begin(), file->end()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved->IntValues.Find(SpinTheWheelBase::kIAPSpinsKey), 1)
        << "the spin is taken in the same write";
    EXPECT_FALSE(engine::SceneManager::IsLoaded(TreasureSceneLoaderUI::kSceneName));
    engine.StepSeconds(1.0f);
    EXPECT_FALSE(engine::SceneManager::IsLoaded(TreasureSceneLoaderUI::kSceneName))
        << "the room waits for the wheel to be still";
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(TreasureSceneLoaderUI::kSceneName); }, 30 * 3));

    // The chest's cards are dealt, each framed by its glow: a mesh drawn in the interface in
    // the card's glow colour, around the card's face.
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("OpenAllCards"); }, 30 * 15));
    Press("OpenAllCards");
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("CloseTreasure"); }, 30 * 5));
    const std::vector<engine::DrawCall> glows = Drawn("GlowMesh");
    const std::vector<engine::DrawCall> faces = Drawn("Face");
    ASSERT_FALSE(faces.empty());
    ASSERT_EQ(glows.size(), faces.size()) << "one glow a card";
    for (std::size_t i = 0; i < glows.size(); ++i) {
        const engine::DrawCall& glow = glows[i];
        ASSERT_TRUE(glow.mesh) << "drawn as its triangles";
        ASSERT_GE(glow.mesh->triangles().size(), 3u);
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const engine::Vector3& v : glow.mesh->vertices()) {
            const engine::Vector3 p = glow.localToWorld.MultiplyPoint3x4(v);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        const engine::Rect& face = faces[i].rect;
        EXPECT_LT(x0, face.xMin()) << "the glow frames the card";
        EXPECT_GT(x1, face.xMax());
        EXPECT_LT(y0, face.yMin());
        EXPECT_GT(y1, face.yMax());
        EXPECT_GT(glow.mesh->colors().front().a, 0.0f) << "in the card's glow colour";
    }
    Press("CloseTreasure");
}

// The waves behind the wheels: still and dark while the wheel waits, they swell in the wave
// colour once a spin has run a while, in the frame as drawn.
TEST_F(WheelRoadTest, TheWavesBehindTheWheelSwellWhileItSpins) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    Press("SpinTheWheelButton");
    ASSERT_TRUE(
        engine.StepUntil([] { return Menu() == content::SpinTheWheelScreen::kMenu; }, 30 * 2))
        << Menu();
    engine.Step(2);
    const engine::DrawCall* still = Waves();
    ASSERT_NE(still, nullptr) << "the backdrop draws as waves";
    EXPECT_EQ(still->name, content::SpinTheWheelScreen::kMenu);
    EXPECT_EQ(still->effectIntensity, 0.0f) << "no waves before a spin";
    EXPECT_NEAR(still->color.b, 0.16f, 0.01f) << "the dark sea behind them";
    EXPECT_GT(still->waveSpeed, 0.0f);

    Press("SpinButton");
    engine.StepSeconds(3.0f);
    const engine::DrawCall* early = Waves();
    ASSERT_NE(early, nullptr);
    const float first = early->effectIntensity;
    const float firstTime = early->effectTime;
    engine.StepSeconds(1.5f);
    const engine::DrawCall* later = Waves();
    ASSERT_NE(later, nullptr);
    EXPECT_GT(first, 0.0f) << "the waves fade in";
    EXPECT_GT(later->effectIntensity, first) << "and keep swelling while it spins";
    EXPECT_GT(later->effectTime, firstTime) << "they roll on";
    // In the wheel's wave colour (0.3, 0.55, 0.8) times their strength.
    EXPECT_NEAR(later->wave.z / later->wave.x, 0.8f / 0.3f, 0.01f);
}

}  // namespace
}  // namespace wheel_road_test
