// The player's ship between battles, played from the harbour by touch: the hull a battle leaves
// goes with the ship to the world map, where its bar shows it, and into the next battle, which
// starts with the whole fighting crew and whole sails; the map's way back to the harbour leads to
// the shipyard's repair, which makes the hull whole again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/Battle.h"
#include "content/scenes/Hub.h"
#include "content/scenes/MissionMapView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/battle/GameManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/control/Player.h"
#include "game/ships/damage/Health.h"
#include "game/ships/damage/HealthModifierSaveData.h"
#include "game/ships/damage/PlayerStatsUI.h"
#include "tests/game/mainroad/RoadBattle.h"
#include "tests/game/mainroad/RoadBroadsides.h"
#include "tests/game/mainroad/RoadHarbour.h"

namespace between_battles_road_test {
namespace {

constexpr unsigned kWinnableSeed = 7;

class BetweenBattlesRoadTest : public road::RoadBattle {
protected:
    // The first visit's explanation pages of a place, closed by touch.
    void CloseExplanations() {
        if (!engine.StepUntil([] { return Shown("TutorialPage"); }, 30 * 3)) return;
        mainroad::PressWhenFree(engine, finger, "TutorialClose");
    }

    // The map's button "StartBattle" and the battle it loads, until its encounter is afloat.
    bool SailIntoBattle() {
        const int previous = GameManager::BattleNumber();
        return mainroad::PressWhenFree(engine, finger, "StartBattle") &&
               mainroad::NextBattleAfloat(engine, previous);
    }

    // Sails and fires until the encounter or the player's ship has sunk; a victory's rewards are
    // claimed. True once the end screen offers its ways out.
    bool FightItOut() {
        engine::GameObject* ship = engine::GameObject::FindWithTag("Player");
        Player* player = ship ? ship->GetComponent<Player>() : nullptr;
        if (!player) return false;
        Health* health = player->health();
        const bool won = road::SinkByBroadsides(finger, engine, player, [health] {
            return health->IsAlive() ? Afloat() : std::vector<Enemy*>();
        });
        if (won && health->IsAlive()) {
            if (!finger.UntilPastTheLoot("MissionComplete", 30 * 15)) return false;
            if (!engine.StepUntil([] { return Shown("NormalClaim"); }, 30 * 10)) return false;
            finger.Tap("NormalClaim");
        }
        return engine.StepUntil([] { return Shown("NavButtons"); }, 30 * 40);
    }

    static bool MapLoaded() {
        return engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder);
    }

    // The hull bar of the ship's strip on the screen, as it is drawn.
    static float HullBarShown() {
        engine::RectTransform* bar = road::Finger::Shown("HullBar");
        auto* image = bar ? bar->GetComponent<engine::Image>() : nullptr;
        return image ? image->fillAmount() : -1.0f;
    }

    static float SavedHull() { return PlayerData::GetHealthSaveData()->Health(); }
};

TEST_F(BetweenBattlesRoadTest, TheHullABattleLeavesIsShownCarriedAndRepairedInTheHarbour) {
    engine::Screen::SetResolution(1280, 720);
    // A run whose first encounter the scripted broadsides sink (the map picks its encounters at
    // random; at some seeds the first one outguns this hand, and the win is what is looked at).
    mainroad::PrepareRun(dataDir.path(), kWinnableSeed);
    LoadInScenes::Instance()->LoadMenu();
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 30 * 20));
    CloseExplanations();
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "SetSail"));
    ASSERT_TRUE(engine.StepUntil(MapLoaded, 30 * 20));
    CloseExplanations();
    EXPECT_FLOAT_EQ(HullBarShown(), 1.0f) << "the map shows the whole hull of a new ship";

    // The first battle: the encounter's guns leave their mark before it sinks.
    ASSERT_TRUE(SailIntoBattle());
    ASSERT_TRUE(FightItOut());
    ASSERT_TRUE(Shown("MissionComplete")) << "the first battle is won";
    const float hull = SavedHull();
    ASSERT_LT(hull, 1.0f) << "the battle damaged the hull";
    ASSERT_GT(hull, 0.0f);
    const int crew = ShipProfile::Get().CurrentCrew();

    // The world map shows the hull the ship came back with.
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "Map"));
    ASSERT_TRUE(engine.StepUntil(MapLoaded, 30 * 20));
    engine.Step(3);
    EXPECT_FLOAT_EQ(HullBarShown(), hull * hull) << "the hull bar shows the carried hull";
    auto* stats = engine::Object::FindObjectOfType<PlayerStatsUI>();
    ASSERT_NE(stats, nullptr);
    ASSERT_TRUE(road::Finger::Shown("CrewBar"));
    EXPECT_FLOAT_EQ(stats->crewBar->fillAmount(),
                    static_cast<float>(crew) / static_cast<float>(PlayerShipData::MaxCrew()))
        << "the crew bar shows the sailors aboard";

    // The map's way back to the harbour, whose strip shows the same hull; the ship sails again
    // unrepaired.
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, content::MissionMapView::kHarbourButton));
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 30 * 20));
    CloseExplanations();
    ASSERT_TRUE(engine.StepUntil([] { return Shown("HullBar"); }, 30 * 5));
    EXPECT_FLOAT_EQ(HullBarShown(), hull * hull);
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "SetSail"));
    ASSERT_TRUE(engine.StepUntil(MapLoaded, 30 * 20));
    engine.Step(3);
    EXPECT_FLOAT_EQ(HullBarShown(), hull * hull);

    // The next battle starts on that hull, with the whole fighting crew and whole sails.
    ASSERT_TRUE(SailIntoBattle());
    Health* health = engine::GameObject::FindWithTag("Player")->GetComponent<Health>();
    ASSERT_NE(health, nullptr);
    EXPECT_NEAR(health->CurrentHealth(), health->StartHealth * hull, 1.0f);
    EXPECT_EQ(health->StartCrew, PlayerShipData::MaxCrew());
    EXPECT_FLOAT_EQ(health->CurrentCrew(), static_cast<float>(health->StartCrew));
    EXPECT_FLOAT_EQ(health->CurrentSailIntegrity01(), 1.0f);
    // Won or lost, the ship comes home damaged; sunk, it comes home on a tenth of its hull.
    ASSERT_TRUE(FightItOut());
    const float after = SavedHull();
    ASSERT_LT(after, 1.0f);
    if (!health->IsAlive()) {
        EXPECT_FLOAT_EQ(after, 0.1f) << "a sunk ship comes home on a tenth";
    }

    // Home: a victory's way is the map, which shows the hull, and its harbour button; a defeat's
    // the port. In the harbour the strip shows the hull, and the shipyard's ship page repairs it
    // for gold.
    if (Shown("MissionComplete")) {
        ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "Map"));
        ASSERT_TRUE(engine.StepUntil(MapLoaded, 30 * 20));
        engine.Step(3);
        EXPECT_FLOAT_EQ(HullBarShown(), after * after);
        ASSERT_TRUE(
            mainroad::PressWhenFree(engine, finger, content::MissionMapView::kHarbourButton));
    } else {
        ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "Port"));
    }
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 30 * 20));
    CloseExplanations();
    ASSERT_TRUE(engine.StepUntil([] { return Shown("HullBar"); }, 30 * 5));
    EXPECT_FLOAT_EQ(HullBarShown(), after * after);
    Account* account = Account::Instance();
    const int gold = account->HardCurrency();
    for (const char* control : {"ShipyardButton", "ShipTab", "RepairShip"})
        ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, control)) << control;
    EXPECT_EQ(SavedHull(), 1.0f) << "repaired";
    EXPECT_LT(account->HardCurrency(), gold) << "for gold";
    engine.Step(30 * 2);  // the repair bar fills
    engine::RectTransform* repairBar = road::Finger::Shown("HealthBar");
    ASSERT_NE(repairBar, nullptr);
    EXPECT_FLOAT_EQ(repairBar->GetComponent<engine::Image>()->fillAmount(), 1.0f);
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "ShipyardClose"));
    ASSERT_TRUE(engine.StepUntil([] { return Shown("HullBar"); }, 30 * 5));
    EXPECT_FLOAT_EQ(HullBarShown(), 1.0f) << "the harbour's strip follows the repair";

    // Back at sea: the map shows the whole hull, and the next battle starts on it.
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "SetSail"));
    ASSERT_TRUE(engine.StepUntil(MapLoaded, 30 * 20));
    engine.Step(3);
    EXPECT_FLOAT_EQ(HullBarShown(), 1.0f);
    ASSERT_TRUE(SailIntoBattle());
    health = engine::GameObject::FindWithTag("Player")->GetComponent<Health>();
    EXPECT_FLOAT_EQ(health->CurrentHealth(), health->StartHealth);
}

}  // namespace
}  // namespace between_battles_road_test
