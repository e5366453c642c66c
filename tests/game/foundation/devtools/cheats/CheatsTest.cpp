/*
 * Runs the developer cheats against a real account and checks what they leave behind. CheatsTest
 * installs providers whose overrides append a line to one shared journal, so the order of calls
 * across subsystems can be compared as a list of strings. A typical test builds a menu, clears the
 * journal, calls a cheat, then reads the account, the global settings and the journal.
 * IAPTestMode::On must have its value before the menu is made, because the menu fills its
 * dropdowns and shows or hides its panel at that point.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes/DevToolsScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/gemmine/TreasuresProvider.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/devtools/cheats/CheatButtons.h"
#include "game/foundation/devtools/cheats/CheatMenu.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/pages/HubProvider.h"
#include "game/items/goods/InventoryBehaviour.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/liveops/store/IAPTestMode.h"
#include "game/liveops/store/shop/ShopProviders.h"
#include "game/missions/api/IBattle.h"
#include "game/profile/ProfileProvider.h"
#include "game/profile/account/XpManager.h"
#include "game/profile/save/SaveStoreProvider.h"
#include "game/profile/social/PlayerStatsManager.h"
#include "game/quests/api/INations.h"
#include "game/quests/api/IQuestLines.h"
#include "game/worldmap/api/IWorldMap.h"
#include "tests/game/profile/account/AccountFixture.h"

namespace cheats_test {
namespace {

using Quorvale::RemoteConfig::RemoteConfig;
using Quorvale::SocialPlatforms::PlayerStatsManager;

// The game's profile, whose statistics the cheats reach go to the journal (it takes decreases
// too; the game's statistics only count up).
class JournalProfile : public ProfileProvider {
public:
    // The journal is held by reference and belongs to the fixture, so the provider has to be
    // dropped before the fixture is. TearDown does that through ResetAll.
    explicit JournalProfile(std::vector<std::string>& journal) : journal_(journal) {}
    void IncrementStat(const std::string& name, int amount) override {
        journal_.push_back("stat " + name + " " + std::to_string(amount));
    }

private:
    std::vector<std::string>& journal_;
};

using JournalLine = std::function<void(std::string)>;

// The game's shop and live operations, but the grant of every ship product and the trusted
// clock's offset go to the journal.
class JournalShop : public ShopProvider {
public:
    explicit JournalShop(JournalLine note) : note_(std::move(note)) {}
    void GrantAllShipProducts() override { note_("grant ships"); }

private:
    JournalLine note_;
};

class JournalLiveOps : public LiveOpsProvider {
public:
    explicit JournalLiveOps(JournalLine note) : note_(std::move(note)) {}
    void SetCheatTime(double t) override { note_("cheat time " + std::to_string(int(t))); }

private:
    JournalLine note_;
};

// The battle as the cheats reach it: an endless wave runs when the test says so; the rest is
// noted in the test's journal.
class JournalBattle : public IBattle {
public:
    // endless is a reference to the fixture's flag, so a test can set it after SetUp has installed
    // this battle.
    JournalBattle(std::vector<std::string>& journal, const bool& endless)
        : journal_(journal), endless_(endless) {}
    bool FinishEndlessWave() override { return endless_; }
    void OpenMissionCompleteMenu() override { journal_.emplace_back("complete menu"); }
    void FailObjective() override { journal_.emplace_back("fail objective"); }
    void DamageAllEnemies(float damage) override {
        // The amount is noted as 1 or 0, for whether it exceeds 1e8, so the cheat's exact damage
        // may change without breaking the test as long as it stays above that.
        journal_.push_back("enemies " + std::to_string(damage > 1e8f));
    }
    void DamagePlayer(float damage) override {
        journal_.push_back("player " + std::to_string(damage > 1e8f));
    }

private:
    std::vector<std::string>& journal_;
    const bool& endless_;
};
using Noting = std::function<void(std::string)>;

// The harbour as the game provides it, but its header noted in the journal.
class JournalHub : public HubProvider {
public:
    explicit JournalHub(Noting note) : note_(std::move(note)) {}
    void UpdateHeaderLevel(int shownLevel) override {
        note_("header " + std::to_string(shownLevel));
    }

private:
    Noting note_;
};

// The treasures as the game provides them, but the treasure room's switch and the gem mine
// noted in the journal.
class JournalTreasures : public TreasuresProvider {
public:
    explicit JournalTreasures(Noting note) : note_(std::move(note)) {}
    // Both switches are noted, so the table can check that loading is turned off before the ships
    // are granted and on again afterwards.
    void SetCanLoadTreasureScene(bool canLoad) override {
        note_(canLoad ? "treasure on" : "treasure off");
    }
    void AddCollectedGems(int gems) override { note_("gems " + std::to_string(gems)); }

private:
    Noting note_;
};

// The real profile and save store, the cheats connected as the game connects them, the shop's
// test mode on, and a journal of what the cheats ask of the subsystems above the foundation
// (their services stand in for the game's).
class CheatsTest : public account_test::AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        // Preferences, test mode and the time scale are global and outlive a test, so they are put
        // to known values here instead of being taken over from an earlier one.
        engine::PlayerPrefs::DeleteAll();
        IAPTestMode::On = true;
        const JournalLine note = [this](std::string line) { Note(std::move(line)); };
        providers::Provider<IShop>::Install(std::make_unique<JournalShop>(note));
        providers::Provider<ILiveOps>::Install(std::make_unique<JournalLiveOps>(note));
        providers::Provider<IHub>::Install(std::make_unique<JournalHub>(note));
        providers::Provider<ITreasures>::Install(std::make_unique<JournalTreasures>(note));
        providers::Provider<IQuestLines>::Install(std::make_unique<NotedQuestLines>(this));
        providers::Provider<INations>::Install(std::make_unique<NotedNations>(this));
        providers::Provider<IWorldMap>::Install(std::make_unique<NotedWorldMap>(this));
        providers::Provider<IProfile>::Install(std::make_unique<JournalProfile>(journal));
        providers::Provider<ISaveStore>::Install(std::make_unique<SaveStoreProvider>());
        providers::Provider<IBattle>::Install(std::make_unique<JournalBattle>(journal, endless));
        EventManager::OnMissionComplete.Add(this, &CheatsTest::MissionComplete);
        EventManager::OnShowVictoryAnimation.Add(this, &CheatsTest::Victory);
        engine::Time::SetTimeScale(1);
    }
    void TearDown() override {
        // Test mode is switched off for the tests that follow, and the providers go while the
        // journal they write to still exists.
        IAPTestMode::On = false;
        providers::ResetAll();
        AccountTest::TearDown();
    }

    void Note(std::string line) { journal.push_back(std::move(line)); }

    // The quests, the nations and the world map above the foundation, noting what they are
    // asked.
    struct NotedQuestLines : IQuestLines {
        explicit NotedQuestLines(CheatsTest* test) : test(test) {}
        void CheckMainQuest() override { test->Note("main quest"); }
        void CheckStoryQuest() override { test->Note("story quest"); }
        void CompleteSettlementQuest() override { test->Note("settlement quest"); }
        CheatsTest* test;
    };
    struct NotedNations : INations {
        explicit NotedNations(CheatsTest* test) : test(test) {}
        void AddAffinity(Factions f, float a) override {
            // Affinity is noted in tenths, because a plain cast to int would turn a step of 0.2
            // into 0: with 0.2 for faction 4 the line is "affinity 4 2".
            test->Note("affinity " + std::to_string(int(f)) + " " + std::to_string(int(a * 10)));
        }
        void SaveAffinities() override { test->Note("save affinities"); }
        CheatsTest* test;
    };
    struct NotedWorldMap : IWorldMap {
        explicit NotedWorldMap(CheatsTest* test) : test(test) {}
        void EnsureCurrentEnemy() override { test->Note("encounter"); }
        CheatsTest* test;
    };
    void MissionComplete() { Note("mission complete"); }
    // Calling done at once acts like an animation that has ended. If it were left out, anything
    // waiting for the animation would not run before the cheat returns.
    void Victory(std::function<void()> done) {
        Note("victory");
        done();
    }

    template <class T>
    T* Ui(const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<T>();
    }

    // The panel as a scene holds it: built inactive, its controls set, then created.
    CheatMenu* MakeMenu() {
        auto* go = engine::GameObject::Create("CheatMenu");
        go->SetActive(false);
        // The panel is an object of its own, so the menu can hide it and stay active itself. The
        // member keeps the pointer for tests that check whether it is shown.
        panel = engine::GameObject::Create("Panel");
        auto* menu = go->AddComponent<CheatMenu>();
        menu->CheatMenuObj = panel;
        menu->TimeScaleText = Ui<engine::Text>("TimeScale");
        menu->FactionsDropdown = Ui<engine::Dropdown>("Factions");
        menu->RemoteConfigDropdown = Ui<engine::Dropdown>("RemoteKeys");
        menu->RemoteConfigInputField = Ui<engine::InputField>("RemoteValue");
        go->SetActive(true);
        return menu;
    }

    std::vector<std::string> journal;
    bool endless = false;
    engine::GameObject* panel = nullptr;
};

int Goods(Account* a, ItemType type) {
    int total = 0;
    for (const auto& stack : a->HubInventory.HardSetProperty()) {
        if (stack->Type == type) total += static_cast<int>(stack->Amount);
    }
    return total;
}

// Each cheat, from a profile at level `startLevel` (0-based) with 1000 gold, and what it leaves
// in the profile, the preference store, the time scale and the journal of neighbour calls.
TEST_F(CheatsTest, EachCheatChangesTheProfileAndServicesAsItsTableSays) {
    // act runs the cheat, check looks at the account or global state afterwards, and calls is the
    // complete journal in order, so an extra call fails a case as much as a missing one. An empty
    // list says that no noted call may happen.
    struct Case {
        const char* name;
        int startLevel;
        std::function<void(CheatMenu&)> act;
        std::function<void(Account&)> check;
        std::vector<std::string> calls;
    };
    // Levels are stored from 0 and shown from 1. AddLevel takes 1 to 2 and notes header 3;
    // SubtractLevel takes 2 to 1 and notes header 2. From 1, SubtractLevel changes and notes
    // nothing, so that is as low as it goes. CompleteMission has the longest chain: settlement
    // quest and encounter first, then the mission event, the victory animation and the menu.
    const std::vector<Case> cases = {
        {"UnlockShipTiers",
         0,
         [](CheatMenu& m) { m.UnlockShipTiers(); },
         [](Account&) { EXPECT_EQ(engine::PlayerPrefs::GetInt("HighestShipyardTier"), 5); },
         {}},
        {"AddLevel",
         1,
         [](CheatMenu& m) { m.AddLevel(); },
         [](Account& a) { EXPECT_EQ(a.Level(), 2); },
         {"header 3", "stat leveled_up 1", "main quest", "story quest"}},
        {"SubtractLevel at 0-based level 2",
         2,
         [](CheatMenu& m) { m.SubtractLevel(); },
         [](Account& a) { EXPECT_EQ(a.Level(), 1); },
         {"header 2", "stat leveled_up -1", "main quest", "story quest"}},
        {"SubtractLevel at 0-based level 1 (shown as 2)",
         1,
         [](CheatMenu& m) { m.SubtractLevel(); },
         [](Account& a) { EXPECT_EQ(a.Level(), 1); },
         {}},
        {"UnlockTreasureMaps",
         0,
         [](CheatMenu& m) { m.UnlockTreasureMaps(); },
         [](Account& a) {
             std::vector<TreasureID> all;
             for (int i = 0; i < 10; ++i) all.push_back(static_cast<TreasureID>(i));
             EXPECT_EQ(a.CollectedTreasures.HardSetProperty(), all);
             EXPECT_EQ(a.ActiveTreasureMaps.HardSetProperty(), all);
         },
         {}},
        {"AddAffinity",
         0,
         [](CheatMenu& m) {
             // The dropdown's index is used as the faction's number, so the order of its options
             // has to match the enum.
             m.FactionsDropdown->SetValue(static_cast<int>(Factions::Dutch));
             m.AddAffinity();
         },
         [](Account&) {},
         {"affinity 4 2", "save affinities"}},
        {"SubtractAffinity",
         0,
         [](CheatMenu& m) {
             m.FactionsDropdown->SetValue(static_cast<int>(Factions::Pirate));
             m.SubtractAffinity();
             EXPECT_EQ(m.Currentfaction, Factions::Pirate);
         },
         [](Account&) {},
         {"affinity 1 -2", "save affinities"}},
        {"CompleteMission",
         0,
         [](CheatMenu& m) { m.CompleteMission(); },
         [](Account&) {},
         {"settlement quest", "encounter", "mission complete", "victory", "complete menu"}},
        {"ChangeCheatTime -30",
         0,
         [](CheatMenu& m) { m.ChangeCheatTime("-30"); },
         [](Account&) {},
         {"cheat time -30"}},
        {"ChangeCheatTime not a whole number",
         0,
         [](CheatMenu& m) {
             // Text that is not wholly a whole number has to be dropped. Reading "1.5" up to the
             // point would give 1 and add a journal line, and 99999999999 is beyond the 32-bit
             // limit of 2147483647.
             m.ChangeCheatTime("1.5");
             m.ChangeCheatTime("ten");
             m.ChangeCheatTime("");
             m.ChangeCheatTime("99999999999");
         },
         [](Account&) {},
         {}},
        {"UnlockAllShips",
         0,
         [](CheatMenu& m) { m.UnlockAllShips(); },
         [](Account&) {},
         {"treasure off", "grant ships", "treasure on"}},
        {"GetLoodCheat",
         0,
         [](CheatMenu& m) {
             Account* a = Account::Instance();
             // Starting with 150 rum tells topping up from adding: the cheat must bring the stock
             // to 200, not to 350, and must not skip goods already held.
             InventoryBehaviour::AddInventoryItem(a->HubInventory.HardSetProperty(), ItemType::Rum,
                                                  150, 200, false, 100);
             m.gameObject()->AddComponent<GetLoodCheat>()->OnClick();
         },
         [](Account& a) {
             EXPECT_EQ(a.HardCurrency(), 1000 + 10000000);
             // The loop stops before COUNT, which marks the end of the types and is not a good.
             // Neither it nor None may gain a stack.
             for (int t = 1; t < static_cast<int>(ItemType::COUNT); ++t) {
                 EXPECT_EQ(Goods(&a, static_cast<ItemType>(t)), 200) << t;
             }
             EXPECT_EQ(Goods(&a, ItemType::None), 0);
             EXPECT_EQ(Goods(&a, ItemType::COUNT), 0);
         },
         {}},
        {"LevelUpCheat",
         2,
         [](CheatMenu& m) {
             m.gameObject()->AddComponent<LevelUpCheatREMOVETHIS>()->LevelUpCheat();
         },
         [](Account& a) {
             EXPECT_EQ(a.Level(), 3);
             // The profile's own level-up counts in the game's statistics.
             EXPECT_EQ(PlayerStatsManager::Instance().GetStat("leveled_up"), 1);
         },
         {"header 4", "main quest", "story quest"}},
        {"FreeMoney",
         0,
         [](CheatMenu& m) { m.gameObject()->AddComponent<LevelUpCheatREMOVETHIS>()->FreeMoney(); },
         [](Account& a) { EXPECT_EQ(a.HardCurrency(), 1000 + 10000000); },
         {}},
        {"KillAllEnemyShips",
         0,
         [](CheatMenu& m) { m.gameObject()->AddComponent<KillAllEnemyShips>()->KillAll(); },
         [](Account&) {},
         {"enemies 1"}},
        {"KillPlayer",
         0,
         [](CheatMenu& m) { m.gameObject()->AddComponent<KillAllEnemyShips>()->KillPlayer(); },
         [](Account&) {},
         {"player 1"}},
        {"FailOnObjective",
         0,
         [](CheatMenu& m) { m.FailOnObjective(); },
         [](Account&) {},
         {"fail objective"}},
        {"AddGemsCheat",
         0,
         [](CheatMenu& m) { m.gameObject()->AddComponent<AddGemsCheat>()->OnClick(); },
         [](Account&) {},
         {"gems 10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows start over with preferences, level, gold and inventory reset, so the tier
        // stored by the first row or the goods of GetLoodCheat cannot reach a later one.
        engine::PlayerPrefs::DeleteAll();
        Account* account = Profile();
        account->SetLevel(c.startLevel);
        account->SetHardCurrency(1000);
        account->HubInventory.HardSetProperty().clear();
        CheatMenu* menu = MakeMenu();
        // Cleared last, after the menu is up, so that lines written by the setup do not mix with
        // those of the cheat.
        journal.clear();
        c.act(*menu);
        c.check(*account);
        EXPECT_EQ(journal, c.calls);
        // Removed at once, because no frame runs between rows and earlier menus would go on
        // listening for scene changes.
        engine::Object::DestroyImmediate(menu->gameObject());
    }
}

TEST_F(CheatsTest, CompleteMissionDuringAnEndlessWaveOnlyFinishesTheWave) {
    endless = true;
    CheatMenu* menu = MakeMenu();
    journal.clear();
    // The settlement quest is completed before the battle is asked about a wave, so its line
    // remains; the encounter, the two events and the menu are left out.
    menu->CompleteMission();
    EXPECT_EQ(journal, (std::vector<std::string>{"settlement quest"}));
}

TEST_F(CheatsTest, TimeScaleStepsByHalvesAndNeverDropsBelowZero) {
    CheatMenu* menu = MakeMenu();
    EXPECT_EQ(menu->TimeScaleText->text(), "TimeScale(1)");
    menu->AddTimeScale();
    menu->AddTimeScale();
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
    EXPECT_EQ(menu->TimeScaleText->text(), "TimeScale(2)");
    // From 0.5 the first step reaches exactly 0, and the second has to stay there instead of going
    // to -0.5.
    engine::Time::SetTimeScale(0.5f);
    menu->SubtractTimeScale();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    menu->SubtractTimeScale();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(menu->TimeScaleText->text(), "TimeScale(0)");
}

TEST_F(CheatsTest, TheRemoteValueFieldShowsAndOverridesTheSelectedKey) {
    CheatMenu* menu = MakeMenu();
    const auto& keys = RemoteConfig::Keys();
    ASSERT_GE(keys.size(), 2u);
    ASSERT_EQ(menu->RemoteConfigDropdown->options().size(), keys.size());
    EXPECT_EQ(menu->RemoteConfigDropdown->options()[1].text, keys[1].key);
    EXPECT_EQ(menu->RemoteConfigInputField->text(), RemoteConfig::GetString(keys[0].key, ""));

    menu->RemoteConfigDropdown->SetValue(1);
    // The edit is played by hand: the text is set, then onEndEdit is invoked with the same text,
    // as it would be when typing ends.
    menu->RemoteConfigInputField->SetText("42");
    menu->RemoteConfigInputField->onEndEdit.Invoke("42");
    EXPECT_EQ(RemoteConfig::GetString(keys[1].key, ""), "42");
    // Going to key 0 and back shows that the field is read from the configuration again and that
    // 42 belongs to key 1 alone.
    menu->RemoteConfigDropdown->SetValue(0);
    EXPECT_EQ(menu->RemoteConfigInputField->text(), RemoteConfig::GetString(keys[0].key, ""));
    menu->RemoteConfigDropdown->SetValue(1);
    EXPECT_EQ(menu->RemoteConfigInputField->text(), "42");
}

TEST_F(CheatsTest, WithoutTestModeThePanelIsHiddenAndNoCheatActs) {
    // Switched off before the menu is made, since the menu looks at it on creation and then leaves
    // its dropdowns empty.
    IAPTestMode::On = false;
    Account* account = Profile();
    account->SetHardCurrency(1000);
    account->SetLevel(3);
    // The inventory is not cleared here, so the rum is compared with what the account held at the
    // start, not with zero.
    const int rum = Goods(account, ItemType::Rum);
    CheatMenu* menu = MakeMenu();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(menu->Active());
    EXPECT_TRUE(menu->FactionsDropdown->options().empty());
    EXPECT_TRUE(menu->RemoteConfigDropdown->options().empty());

    // The buttons sit on an object without a menu, so they have to check test mode themselves and
    // cannot lean on the hidden panel.
    auto* go = engine::GameObject::Create("Buttons");
    go->AddComponent<GetLoodCheat>()->OnClick();
    go->AddComponent<LevelUpCheatREMOVETHIS>()->LevelUpCheat();
    go->AddComponent<LevelUpCheatREMOVETHIS>()->FreeMoney();
    go->AddComponent<KillAllEnemyShips>()->KillAll();
    go->AddComponent<KillAllEnemyShips>()->KillPlayer();
    go->AddComponent<AddGemsCheat>()->OnClick();
    EXPECT_EQ(account->HardCurrency(), 1000);
    EXPECT_EQ(account->Level(), 3);
    EXPECT_EQ(Goods(account, ItemType::Rum), rum);
    // The journal was not cleared in this test, so preparing the account and making the menu must
    // be silent as well.
    EXPECT_TRUE(journal.empty());
}

TEST_F(CheatsTest, TheMenuKeepsItsTextCurrentAcrossSceneChanges) {
    CheatMenu* menu = MakeMenu();
    engine::Time::SetTimeScale(1.5f);
    engine::SceneManager::activeSceneChanged.Invoke(engine::Scene(), engine::Scene());
    EXPECT_EQ(menu->TimeScaleText->text(), "TimeScale(1.5)");
    engine::Object::DestroyImmediate(menu->gameObject());
    // No expectation follows: the call would reach a destroyed menu if its listener had stayed
    // registered.
    engine::SceneManager::activeSceneChanged.Invoke(engine::Scene(),
                                                    engine::Scene());  // no listener left
}

TEST_F(CheatsTest, TheCheatSceneShowsItsPanelOnlyInTestMode) {
    for (bool testMode : {true, false}) {
        SCOPED_TRACE(testMode);
        IAPTestMode::On = testMode;
        engine::SceneManager::LoadScene(content::DevToolsScenes::kCheatMenuTest);
        engine::Engine::Frame(1.0f / 30.0f);
        engine::GameObject* menuObject = engine::GameObject::Find("CheatMenu");
        ASSERT_NE(menuObject, nullptr);
        auto* menu = menuObject->GetComponent<CheatMenu>();
        ASSERT_NE(menu->CheatMenuObj.Get(), nullptr);
        EXPECT_EQ(menu->CheatMenuObj->activeSelf(), testMode);
        engine::Dropdown* factions = menu->FactionsDropdown;
        EXPECT_EQ(factions->options().size(), testMode ? 8u : 0u);
        if (testMode) {
            EXPECT_EQ(factions->options()[7].text, "Christmas");
        }
        // Without this, the second pass could find the menu of the first, made while test mode was
        // on, instead of its own.
        engine::Object::DestroyImmediate(
            engine::GameObject::Find("CheatMenu"));  // kept across loads
    }
}

}  // namespace
}  // namespace cheats_test
