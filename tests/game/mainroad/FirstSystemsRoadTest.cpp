// On the road through the harbour's endless menu, the menus' screen effects, the developers'
// test pages and the battle's firing cones.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "content/scenes/Battle.h"
#include "content/scenes/NetTestPages.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ai/ships/Enemy.h"
#include "game/ai/ships/EnemyFireable.h"
#include "game/missions/endless/EndlessHealthStore.h"
#include "game/missions/endless/EndlessHealthUI.h"
#include "game/missions/endless/EndlessManager.h"
#include "game/missions/endless/RewardState.h"
#include "game/missions/endless/WaveButton.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/match/testpages/NetworkInterpolationTest.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/screen/ConeDrawer.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/control/Player.h"
#include "game/ships/damage/HealthModifierSaveData.h"
#include "tests/game/mainroad/RoadBattle.h"
#include "tests/game/mainroad/RoadBroadsides.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace first_systems_road_test {
namespace {

using Quorvale::Endless::EndlessHealthUI;
using Quorvale::Endless::RewardState;
using Quorvale::Endless::WaveButton;

class FirstSystemsRoadTest : public ::testing::Test {
protected:
    FirstSystemsRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 2468);
        engine::Screen::SetResolution(1280, 720);
    }
    ~FirstSystemsRoadTest() override { mainroad::TearDownRun(); }

    void Press(const char* name) { ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, name)); }

    // The shown track button of the absolute wave `wave`, or nullptr.
    static WaveButton* TrackButton(int wave) {
        for (WaveButton* button : engine::Object::FindObjectsOfType<WaveButton>()) {
            if (button->CurrentWave() == wave && button->gameObject()->activeInHierarchy() &&
                button->gameObject()->name() != "Preview")
                return button;
        }
        return nullptr;
    }
    // The screen effect of that kind drawn in the last frame, or nullptr.
    static const engine::DrawCall* Drawn(engine::ScreenEffect effect) {
        for (const engine::DrawCall& c : engine::Rendering::NullBackend()->lastFrame()) {
            if (c.effect == effect && c.effectIntensity > 0.0f) return &c;
        }
        return nullptr;
    }
    static float BarFill(const char* bar) {
        engine::RectTransform* rect = road::Finger::Shown(bar);
        auto* health = rect ? rect->GetComponent<EndlessHealthUI>() : nullptr;
        return health && health->shipHealthBar ? health->shipHealthBar->fillAmount() : -1.0f;
    }

    engine::TempFolder dataDir{"firstsystems"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

// The harbour's endless menu shows the track at the checkpoint an earlier run reached and the
// hull that run left; one gem repairs the hull, and the run sets out from the checkpoint.
TEST_F(FirstSystemsRoadTest, TheHarboursEndlessMenuRepairsAndSetsOutFromTheCheckpoint) {
    SecurePlayerPrefs::SetInt(EndlessManager::kCheckpointKey, 7);
    HealthModifierSaveData left;
    left.SetHealth(0.5f);
    EndlessHealthStore::Store(left);
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    const int gems = Account::Instance()->IAPCurrency();
    ASSERT_GE(gems, 1);

    Press("EndlessButton");
    ASSERT_EQ(mainroad::CurrentMenu(), "EndlessMenu");
    engine.StepSeconds(1.0f);
    WaveButton* checkpoint = TrackButton(7);
    ASSERT_NE(checkpoint, nullptr) << "the track shows the checkpoint's wave";
    EXPECT_EQ(checkpoint->CurrentState(), RewardState::Current);
    ASSERT_NE(TrackButton(6), nullptr);
    EXPECT_EQ(TrackButton(6)->CurrentState(), RewardState::Collected);
    EXPECT_NEAR(BarFill("GemRepair"), 0.25f, 1e-4f) << "half a hull, shown squared";

    Press("GemRepairButton");
    engine.StepSeconds(2.0f);
    EXPECT_EQ(Account::Instance()->IAPCurrency(), gems - 1);
    EXPECT_NEAR(BarFill("GemRepair"), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(EndlessHealthStore::Load()->Health(), 1.0f) << "the repaired hull is kept";

    Press("PlayEndless");
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded("Endless") && EndlessManager::Instance(); },
        30 * 40));
    EXPECT_EQ(EndlessManager::Instance()->CurrentWave(), 7) << "the run starts at the checkpoint";

    // Each ship of the wave lays its firing cones out on the sea from its cone holder.
    ASSERT_TRUE(engine.StepUntil([] { return !mainroad::Afloat().empty(); }, 30 * 20));
    engine.Step(2);
    for (Enemy* ship : mainroad::Afloat()) {
        engine::Transform* cones = ship->transform()->Find("Cones");
        ASSERT_NE(cones, nullptr);
        engine::Transform* drawing = cones->Find("ConeDrawer");
        ASSERT_NE(drawing, nullptr);
        auto* drawer = drawing->GetComponent<Quorvale::Water::ConeDrawer>();
        ASSERT_NE(drawer, nullptr);
        ASSERT_NE(drawer->Material, nullptr);
        const engine::Matrix4x4 m = drawer->Material->GetMatrix("_Transform");
        EXPECT_LT(m.MultiplyPoint(cones->position()).Magnitude(), 1e-2f) << ship->name();
        EXPECT_LT((m.MultiplyPoint(cones->position() + cones->forward() * 5.0f) -
                   engine::Vector3(0.0f, 0.0f, 5.0f))
                      .Magnitude(),
                  1e-2f)
            << ship->name();
    }
}

// The settings, over the harbour, blur it; starting over asks first, then wipes the progress
// but keeps the gems bought, and sails into the first story battle.
TEST_F(FirstSystemsRoadTest, TheSettingsBlurTheHarbourAndStartOverKeepingTheBoughtGems) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    SecurePlayerPrefs::SetInt("PurchasedIAPCurrency", 200);
    Press("SettingsButton");
    ASSERT_EQ(mainroad::CurrentMenu(), "Settings");
    const engine::DrawCall* blur = Drawn(engine::ScreenEffect::Blur);
    ASSERT_NE(blur, nullptr) << "the harbour behind the settings is blurred";
    EXPECT_FLOAT_EQ(blur->effectIntensity, 2.0f);
    EXPECT_GE(blur->rect.width, 1280.0f);

    Press("RestartGameButton");
    EXPECT_NE(road::Finger::Shown("RestartWarning"), nullptr) << "it asks first";
    Press("KeepButton");
    EXPECT_EQ(road::Finger::Shown("RestartWarning"), nullptr);
    EXPECT_EQ(mainroad::CurrentMenu(), "Settings");
    Press("RestartGameButton");
    Press("RestartButton");
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::Battle::kEssentials); }, 30 * 20))
        << "the first story battle";
    EXPECT_NE(PlayerData::CurrentEnemy, nullptr);
    EXPECT_EQ(Account::Instance()->IAPCurrency(), 200);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("CanShowAd", 1), 0);
}

// The developers' network page: signing in answers on its console, a typed line goes out and
// the field clears, and the match search sets the handler up; the synchroniser test beside it
// runs under its own id and speed.
TEST_F(FirstSystemsRoadTest, TheNetworkTestPageSignsInSendsAndSearchesAMatch) {
    engine::SceneManager::LoadScene(content::NetTestPages::kNetworkPage);
    engine.Step(2);
    const auto console = [] {
        engine::RectTransform* rect = road::Finger::Shown("Console");
        auto* text = rect ? rect->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    };
    Press("AuthButton");
    ASSERT_TRUE(engine.StepUntil(
        [&] { return console().find("\nAuth was successfull") != std::string::npos; }, 30 * 5))
        << console();

    Press("InputText");
    finger.Type("ahoy");
    auto* field = road::Finger::Shown("InputText")->GetComponent<engine::InputField>();
    ASSERT_EQ(field->text(), "ahoy");
    Press("BroadcastButton");
    EXPECT_EQ(field->text(), "") << "the line went out";

    using Tindrel::Networking::NetworkGameHandler;
    Press("FindMatch");
    EXPECT_NE(NetworkGameHandler::Instance()->gameState(), NetworkGameHandler::GameState::None)
        << "the search for a match began";

    auto* sync = engine::Object::FindObjectOfType<Tindrel::Networking::NetworkInterpolationTest>();
    ASSERT_NE(sync, nullptr);
    EXPECT_TRUE(sync->initialized);
    EXPECT_EQ(sync->syncID, "Woop");
    EXPECT_FLOAT_EQ(sync->baseSpeed, 80.0f);
    NetworkGameHandler::Instance()->CleanUp();
}

// The developers' cloud page signs in, stores its test texts in the cloud copy and reads the
// last one back when loaded.
TEST_F(FirstSystemsRoadTest, TheCloudTestPageStoresItsTextAndReadsItBack) {
    // The game from its first scene (which switches the saved games on) to its title, then
    // the page.
    engine::SceneManager::LoadScene("Boot");
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("NewGameButton"); }, 30 * 60));
    engine::LogCapture log(false);
    engine::SceneManager::LoadScene(content::NetTestPages::kCloudPage);
    engine.Step(2);
    Press("Login");
    ASSERT_TRUE(
        engine.StepUntil([&] { return log.Contains("Authenticate susceeded: True"); }, 30 * 5));
    Press("Load");
    ASSERT_TRUE(
        engine.StepUntil([&] { return log.Contains(engine::LogLevel::Info, "No data"); }, 30 * 5))
        << "nothing stored under the page's key yet";
    Press("SaveButton2");
    EXPECT_EQ(Quorvale::Cloud::CloudDatabase::GetString("Test", ""), "Hallo 2");
    ASSERT_TRUE(engine.StepUntil([&] { return log.Contains("Save succesful: True"); }, 30 * 5));
    Press("SaveButton3");
    Press("Load");
    ASSERT_TRUE(
        engine.StepUntil([&] { return log.Contains(engine::LogLevel::Info, "Hallo 3"); }, 30 * 5));
}

// Counts the AI ships' salvos, and those fired with a target (the player's ship beside one
// of the ship's cones): every weapon group whose last salvo time moved since the last frame.
class SalvoCounter : public engine::Behaviour {
public:
    int salvos = 0;
    int aimed = 0;

protected:
    void LateUpdate() override {
        for (EnemyFireable* group : engine::Object::FindObjectsOfType<EnemyFireable>()) {
            float& seen = last_.try_emplace(group, engine::Mathf::NegativeInfinity).first->second;
            if (seen == group->LastAttackTime()) continue;
            seen = group->LastAttackTime();
            ++salvos;
            if (group->curTarget) ++aimed;
        }
    }

private:
    std::map<const EnemyFireable*, float> last_;
};

class AiSalvoRoadTest : public road::RoadBattle {};

// A battle fought with the player's broadsides: the AI ships fire at the player's ship, not
// into the empty sea.
TEST_F(AiSalvoRoadTest, TheAiShipsFireTheirSalvosAtTheirTarget) {
    engine::Screen::SetResolution(1280, 720);
    StartBattle();
    auto* counter = engine::GameObject::Create("SalvoCounter")->AddComponent<SalvoCounter>();
    Player* player = engine::GameObject::FindWithTag("Player")->GetComponent<Player>();
    road::SinkByBroadsides(finger, engine, player, Afloat);
    ASSERT_GT(counter->salvos, 0);
    const double share = static_cast<double>(counter->aimed) / counter->salvos;
    RecordProperty("salvos", counter->salvos);
    RecordProperty("aimed", counter->aimed);
    std::cout << "AI salvos: " << counter->salvos << ", at a target: " << counter->aimed << " ("
              << static_cast<int>(share * 100.0 + 0.5) << " %)\n";
    // The tree fires every side whenever it has reloaded, aimed or not; the cones aim every
    // group at the player's ship while it lies beside the ship, which a broadside fight keeps
    // it for much of the battle.
    EXPECT_GE(share, 0.4) << counter->aimed << " of " << counter->salvos;
}

}  // namespace
}  // namespace first_systems_road_test
