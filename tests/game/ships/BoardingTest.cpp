/*
 * Boarding is played through here, from the trigger to the choice on the end screen, then the loot
 * screen and the battle templates. The fixture collects results, player kills and completed
 * missions through listeners and a counting battle, and builds bare ships and windows in code. A
 * boarding test creates both ships, lets Board start the window and raise the register and trigger
 * events, then calls InitiateCombat and steps the engine until a result arrives. Outcomes depend
 * on the random seed, so it has to be set before the melee starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "content/prefabs/Battle/SeaCombat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/events/EventManager.h"
#include "game/items/goods/WarehouseEvents.h"
#include "game/missions/api/IBattle.h"
#include "game/ships/control/Player.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/core/WhirlPool.h"
#include "game/ships/damage/Boarding.h"
#include "game/ships/damage/CrewTransfer.h"
#include "game/ships/damage/DefeatedShipInventory.h"
#include "game/ships/damage/Health.h"
#include "game/ships/damage/PlayerHealth.h"
#include "game/ships/weapons/Mortar.h"
#include "game/ships/weapons/MortarFireable.h"

namespace boarding_test {
namespace {

// The player's ship holds a capacity of 40 sailors but only `crew` aboard.
class CrewProfile : public CatalogueShipProfile {
public:
    // The slot type is ignored, so whichever upgrade is asked for reads 40. MakePlayer sets
    // StartCrew to the same figure; keep the two equal.
    float CalcUpgrade(UpgradeSlotType) override { return 40.0f; }
};

// The battle counts the missions that boarding completes.
class CountingBattle : public IBattle {
public:
    explicit CountingBattle(int& missions) : missions_(missions) {}
    void MissionComplete() override { ++missions_; }

private:
    // Refers to the fixture's counter, because the provider takes ownership of this object while
    // the tests read the count from the fixture.
    int& missions_;
};

class BoardingTest : public ::testing::Test {
protected:
    // The harness advances 0.01 s a step, half the 0.02 s between bouts, so a test can stop
    // between two bouts.
    BoardingTest() : engine(0.01f) {
        ShipProfile::Set(profile);
        EventManager::OnBoardingComplete.Add([this](bool won) { results.push_back(won); });
        EventManager::OnPreKillPlayer.Add([this] { ++killed; });
        providers::Provider<IBattle>::Install(std::make_unique<CountingBattle>(missions));
    }
    // This body runs before any member is destroyed, so the events are reset while the counters
    // captured by the listeners still exist.
    ~BoardingTest() override {
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
        ShipProfile::Set(nullptr);
    }

    // The player's ship with `crew` stored sailors (its health's own crew is the capacity).
    PlayerHealth* MakePlayer(int crew) {
        engine::GameObject* go = engine::GameObject::Create("Player");
        auto* h = go->AddComponent<PlayerHealth>();
        h->StartHealth = 1000.0f;
        h->StartCrew = 40;
        h->ResetHealth();
        // Set after the reset, so the reset cannot overwrite it. The stored count and StartCrew
        // differ on purpose: a melee that read the capacity would start with 40 sailors.
        h->SetCurrentCrewCount(crew);
        return h;
    }
    // `crew` is who is aboard now and `startCrew` the full crew. The default of 100 is the figure
    // after the slash in the enemy's crew label.
    static Health* MakeEnemy(int crew, int startCrew = 100) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        auto* h = go->AddComponent<Health>();
        h->StartHealth = 500.0f;
        h->StartCrew = startCrew;
        h->ResetHealth();
        h->SetCurrentCrew(static_cast<float>(crew));
        return h;
    }

    // The boarding window with its end screen, labels and send-to-dock button.
    Boarding* MakeBoarding() {
        engine::GameObject* go = engine::GameObject::Create("Boarding");
        // The object stays inactive until its fields are filled, so nothing that runs on
        // activation meets a half-wired window.
        go->SetActive(false);
        auto* boarding = go->AddComponent<Boarding>();
        const auto rect = [&](const char* name) {
            return engine::GameObject::Create(name, go->transform())
                ->AddComponent<engine::RectTransform>();
        };
        boarding->Window = rect("Window");
        boarding->EndScreen = rect("EndScreen");
        boarding->EndScreen->gameObject()->SetActive(false);
        // The order is fixed: index 0 is the player's label and index 1 the enemy's, and the tests
        // read them by index.
        for (const char* name : {"PlayerCrew", "EnemyCrew"}) {
            engine::RectTransform* frame = rect(name);
            boarding->StatWindows.push_back(
                {frame, frame->gameObject()->AddComponent<engine::Text>()});
        }
        boarding->SendToDockButton =
            rect("SendToDock")->gameObject()->AddComponent<engine::Button>();
        go->SetActive(true);
        return boarding;
    }

    // Only opens the boarding; the caller still has to start the melee. The step lets the new
    // window start before the events are raised, and the player is registered first so that both
    // sides are known when the trigger comes.
    Boarding* Board(PlayerHealth* player, Health* enemy) {
        Boarding* boarding = MakeBoarding();
        engine.Step();
        EventManager::RegisterPlayer(player->transform());
        EventManager::BoardingTriggered(true, enemy);
        return boarding;
    }

    // Members are destroyed in reverse order, so the engine, declared last, goes first, while the
    // profile and the counters still exist. Keep it last.
    std::shared_ptr<CrewProfile> profile = std::make_shared<CrewProfile>();
    std::vector<bool> results;
    int killed = 0;
    int missions = 0;
    engine::EngineTestHarness engine;
};

// Seeded melees: who wins, how many sailors each side lost, when it ended. The player fights
// with the 10 sailors aboard, not the capacity of 40, and loses them from the stored count.
TEST_F(BoardingTest, MeleeIsFoughtWithTheStoredCrewsUntilOneSideIsOutOrSurrenders) {
    // Each row gives the crews before and after. In the first, two won bouts cost the enemy one
    // sailor each, 10 to 9 to 8, and the surrender leaves those 8 aboard.
    struct Case {
        int seed, playerCrew, enemyCrew;
        bool won;
        int playerLeft, enemyLeft;
    } cases[] = {
        {7, 10, 10, true, 10, 8},  // two bouts won in a row: the enemy surrenders
        {1, 10, 0, true, 10, 0},   // nobody to fight: won at once
        {1, 0, 5, false, 0, 5},    // nobody to fight with: lost at once
        {3, 2, 30, false, 0, 30},
    };
    for (const Case& c : cases) {
        engine.Reset();  // the fixture's listeners stay
        // The listeners keep appending across cases, so an old result left here would end the
        // StepUntil below before the new melee was decided.
        results.clear();
        killed = 0;
        engine::Random::InitState(c.seed);
        PlayerHealth* player = MakePlayer(c.playerCrew);
        Health* enemy = MakeEnemy(c.enemyCrew);
        Boarding* boarding = Board(player, enemy);
        EXPECT_EQ(boarding->StatWindows[0].Crew->text(),
                  "Crew <color=green>" + std::to_string(c.playerCrew) + "</color>/40");
        boarding->InitiateCombat();
        // The limit of 2000 steps is 20 s of game time. The cases with an empty crew are decided
        // without a bout.
        ASSERT_TRUE(engine.StepUntil([&] { return !results.empty(); }, 2000)) << c.seed;
        // Comparing the whole list also proves that the result was announced exactly once.
        EXPECT_EQ(results, std::vector<bool>{c.won}) << c.seed;
        EXPECT_EQ(player->CurrentCrewCount(), c.playerLeft) << c.seed;
        EXPECT_EQ(enemy->CurrentCrew(), static_cast<float>(c.enemyLeft)) << c.seed;
        // A lost melee kills the player once and leaves the end screen hidden; a won one shows it
        // and kills nobody.
        EXPECT_EQ(killed, c.won ? 0 : 1);
        EXPECT_EQ(boarding->EndScreen->gameObject()->activeSelf(), c.won);
        EXPECT_EQ(boarding->StatWindows[1].Crew->text(),
                  "Crew <color=red>" + std::to_string(c.enemyLeft) + "</color>/100");
    }
}

// 10 against 10: one bout every 0.02 s, so the surrender after two bouts comes at 0.04 s; a
// second start during the melee changes nothing.
TEST_F(BoardingTest, BoutsComeAtTheMeleesIntervalAndASecondStartIsIgnored) {
    // Same seed and crews as the first case of the melee table, so the player wins both bouts.
    engine::Random::InitState(7);
    PlayerHealth* player = MakePlayer(10);
    Health* enemy = MakeEnemy(10);
    Boarding* boarding = Board(player, enemy);
    boarding->InitiateCombat();
    EXPECT_TRUE(boarding->InMelee());
    // Three steps reach 0.03 s: past the bout at 0.02 s, short of the one at 0.04 s, so one enemy
    // sailor is gone.
    engine.Step(3);
    EXPECT_EQ(enemy->CurrentCrew(), 9.0f);
    // A marker value: had the second start read the crew again, `ecrew` would be 50 instead of 9.
    enemy->SetCurrentCrew(50.0f);
    boarding->InitiateCombat();
    EXPECT_EQ(boarding->ecrew, 9.0f) << "the running melee keeps its counters";
    // Now at 0.06 s, past the second bout and the surrender.
    engine.Step(3);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(boarding->InMelee());
}

TEST_F(BoardingTest, SendToDockNeedsAtMostAThirdOfTheFullCrewAboard) {
    // The limit itself is allowed: a third of 150 is 50, so 50 passes and 51 fails; a third of 100
    // is 33.3, so 33 passes and 34 fails. With a full crew of 0, only 0 aboard passes.
    struct Case {
        int startCrew, curCrew;
        bool allowed;
    } cases[] = {{100, 33, true},  {100, 34, false}, {150, 50, true},
                 {150, 51, false}, {0, 0, true},     {0, 1, false}};
    PlayerHealth* player = MakePlayer(10);
    for (const Case& c : cases) {
        Boarding* boarding = Board(player, MakeEnemy(5, c.startCrew));
        // The event's numbers decide the button; the enemy itself has 5 aboard in every case.
        WarehouseEvents::BoardingDefeatedCrewTransferAmount(c.curCrew, c.startCrew);
        EXPECT_EQ(boarding->SendToDockButton->interactable(), c.allowed)
            << c.startCrew << " " << c.curCrew;
        // The engine is not reset between cases, so the old window is switched off before the next
        // one opens.
        boarding->gameObject()->SetActive(false);
    }
}

// After a won melee: leaving sinks the ship, sending it to the dock removes it and completes the
// mission; both close the window and clear the target.
TEST_F(BoardingTest, EndScreenChoicesSinkOrDockTheShip) {
    std::vector<engine::Transform*> targets, unregistered;
    EventManager::OnTargetChanged.Add([&](engine::Transform* t) { targets.push_back(t); });
    EventManager::OnUnregisterEnemy.Add([&](engine::Transform* t) { unregistered.push_back(t); });
    int left = 0, docked = 0, takeAll = 0;
    WarehouseEvents::OnBoardingLeave.Add([&] { ++left; });
    WarehouseEvents::OnBoardingSendToDock.Add([&] { ++docked; });
    WarehouseEvents::OnBoardingTakeAll.Add([&] { ++takeAll; });
    PlayerHealth* player = MakePlayer(10);

    // With no enemy crew the melee is won inside InitiateCombat, so the end screen can be used
    // without stepping.
    Health* sunk = MakeEnemy(0);
    Boarding* boarding = Board(player, sunk);
    boarding->InitiateCombat();
    boarding->TakeAll();
    // Taking all may be repeated: each call raises the event again, and the boarding stays open
    // until the ship is left.
    boarding->TakeAll();
    boarding->LeaveShip();
    EXPECT_EQ(takeAll, 2);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(sunk->IsAlive());
    EXPECT_FALSE(boarding->EndScreen->gameObject()->activeSelf());
    EXPECT_FALSE(boarding->active);
    EXPECT_EQ(targets, std::vector<engine::Transform*>{nullptr});

    Health* docking = MakeEnemy(0);
    // Taken before docking, because the ship is destroyed by it. The raw pointer is only compared
    // afterwards, while the Ref turns false once the object is gone.
    engine::Transform* dockingShip = docking->transform();
    const engine::Ref<engine::GameObject> dockingObject = docking->gameObject();
    // The same window is triggered again directly, since Board would build a second one.
    EventManager::BoardingTriggered(true, docking);
    boarding->InitiateCombat();
    boarding->SendToDock();
    EXPECT_EQ(docked, 1);
    EXPECT_EQ(missions, 1);
    EXPECT_EQ(unregistered, std::vector<engine::Transform*>{dockingShip});
    engine.Step();
    EXPECT_FALSE(dockingObject) << "the docked ship leaves the battle";
}

// A hold with two gold stacks side by side: both amounts become the reward, both stacks leave
// the goods; the hold stands as the warehouse side, and the crew sliders start once both sides
// are there.
TEST_F(BoardingTest, DefeatedHoldPaysOutGoldAndCrewTransferStartsWithBothSides) {
    PlayerHealth* player = MakePlayer(12);
    player->gameObject()->AddComponent<Player>();
    Health* enemy = MakeEnemy(30, 60);
    EventManager::OnRequestPlayer.Add([&]() -> engine::Transform* { return player->transform(); });
    EventManager::OnRequestTarget.Add(
        [&](const std::function<void(engine::Transform*)>& answer) { answer(enemy->transform()); });
    std::vector<std::pair<int, int>> defeated;
    std::vector<int> own;
    WarehouseEvents::OnBoardingDefeatedCrewTransferAmount.Add(
        [&](int crew, int max) { defeated.emplace_back(crew, max); });
    WarehouseEvents::OnBoardingPlayerCrewTransferAmount.Add([&](int crew) { own.push_back(crew); });

    engine::GameObject* screen = engine::GameObject::Create("Loot");
    screen->SetActive(false);
    auto* transfer = screen->AddComponent<CrewTransfer>();
    for (CrewTransfer::CrewTransferScreen* side :
         {&transfer->PlayerScreen, &transfer->EnemyScreen}) {
        engine::GameObject* panel = engine::GameObject::Create("Side", screen->transform());
        side->CrewAmount = panel->AddComponent<engine::Text>();
        side->CrewSlider = engine::GameObject::Create("Slider", panel->transform())
                               ->AddComponent<engine::Slider>();
        // Half way, so the expected transfers are half of each crew: 30 gives 15 and 12 gives 6.
        side->CrewSlider->SetValue(0.5f);
    }
    engine::GameObject::Create("Hold", screen->transform())->AddComponent<ShipInventory>();
    auto* hold = engine::GameObject::Create("Defeated", screen->transform())
                     ->AddComponent<DefeatedShipInventory>();
    // Four cells for the two goods that remain, which leaves two cells to show as empty.
    for (int i = 0; i < 4; ++i) {
        hold->InventorySlots.push_back(
            engine::GameObject::Create("Cell", screen->transform())->AddComponent<InventorySlot>());
    }
    screen->SetActive(true);
    // Gold comes as ItemType::None. The two stacks are neighbours so that a removal which skips
    // the entry after an erased one would be caught; 30 and 20 add up to 50.
    hold->Initialize({std::make_shared<InventoryItem>(ItemType::Lumber, 10),
                      std::make_shared<InventoryItem>(ItemType::None, 30),
                      std::make_shared<InventoryItem>(ItemType::None, 20),
                      std::make_shared<InventoryItem>(ItemType::Stone, 5)});
    EXPECT_EQ(hold->GoldReward, 50);
    ASSERT_EQ(hold->GetItems().size(), 2u);
    EXPECT_EQ(hold->GetItems()[0]->Type, ItemType::Lumber);
    EXPECT_EQ(hold->GetItems()[1]->Type, ItemType::Stone);
    // The gold lines leave no gaps: the goods take the first cells, the rest are empty.
    EXPECT_EQ(hold->InventorySlots[0]->Type, ItemType::Lumber);
    EXPECT_EQ(hold->InventorySlots[0]->CurrentAmount(), 10);
    EXPECT_EQ(hold->InventorySlots[1]->Type, ItemType::Stone);
    EXPECT_EQ(hold->InventorySlots[2]->Type, ItemType::None);
    EXPECT_EQ(hold->InventorySlots[2]->CurrentAmount(), 0);
    EXPECT_EQ(transfer->playerCrewAmount, 0.0f) << "nothing before start";

    // The crew transfer reads both ships during this step, through the request events answered
    // above.
    engine.Step();
    ASSERT_TRUE(transfer->playerRegisterd && transfer->enemyRegisterd);
    EXPECT_EQ(transfer->playerCrewAmount, 12.0f) << "the stored crew, not the capacity";
    EXPECT_EQ(defeated.back(), std::make_pair(15, 60));
    EXPECT_EQ(own.back(), 6);
    EXPECT_EQ(transfer->EnemyScreen.CrewAmount->text(), "15/60");
}

// The battle's templates: the boarding window's button starts the melee, the player's ship
// carries its mortar with the strike, and the whirlpool takes its trigger's radius.
TEST_F(BoardingTest, SeaCombatTemplatesAreWiredUp) {
    const auto make = [](const char* path) {
        return engine::Object::Instantiate(engine::Templates::Find(path));
    };
    engine::GameObject* screen = make(content::SeaCombat::kBoarding);
    auto* boarding = screen->GetComponent<Boarding>();
    ASSERT_TRUE(boarding);
    engine.Step();
    EXPECT_FALSE(boarding->Window->gameObject()->activeSelf());
    EventManager::RegisterPlayer(MakePlayer(10)->transform());
    EventManager::BoardingTriggered(true, MakeEnemy(10));
    EXPECT_TRUE(boarding->Window->gameObject()->activeSelf());
    // The button is found by its path in the template, so renaming either object breaks this
    // lookup. Both crews have 10 sailors, so the melee is still running when it is checked.
    screen->transform()->Find("Window/Board")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(boarding->InMelee());

    engine::GameObject* loot = make(content::SeaCombat::kBoardingLoot);
    EXPECT_TRUE(loot->GetComponentInChildren<DefeatedShipInventory>());
    EXPECT_TRUE(loot->GetComponent<CrewTransfer>()->EnemyScreen.CrewSlider);

    engine::GameObject* ship = make(content::Essentials::kPlayer);
    auto* mortar = ship->GetComponent<MortarFireable>();
    ASSERT_TRUE(mortar);
    ASSERT_TRUE(mortar->_mortar);
    EXPECT_TRUE(mortar->_mortar->GetComponent<Mortar>());
    EXPECT_EQ(mortar->_mortar->transform()->parent(), ship->transform());

    // The size is read without a step in between, so it has to be set by the time the template is
    // instantiated.
    engine::GameObject* pool = make(content::SeaCombat::kWhirlPool);
    EXPECT_EQ(pool->GetComponent<WhirlPool>()->size, 40.0f);
}

}  // namespace
}  // namespace boarding_test
