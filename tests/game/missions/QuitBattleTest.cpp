// The ways out of a running battle: the quit button, the abandon dialog and the menu buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Battle/BattleMenus.h"
#include "content/scenes/EndAnimations.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Text.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/battle/AbandonBattleUI.h"
#include "game/missions/battle/AbortMission.h"
#include "game/missions/battle/GamePlayButtonUI.h"
#include "game/missions/battle/MissionQuitButton.h"
#include "game/missions/endless/EndlessManager.h"
#include "game/presentation/menus/DisableQuitButton.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/api/IQuestLines.h"
#include "game/worldmap/legendary/LegendaryEnemyShipData.h"
#include "tests/game/missions/TestMenus.h"
#include "tests/game/profile/account/AccountFixture.h"

namespace quit_battle_test {
namespace {

using Quorvale::UI::UIButton;
using State = MissionQuitButton::MissionState;
using Type = GamePlayButtonUI::ButtonType;

// Exposes the dialog's completion of a watched video.
class TestAbandonBattleUI : public AbandonBattleUI {
public:
    using AbandonBattleUI::BribePaid;
};

// Shared ground for the tests below: SetUp puts the static game state at a known start and listens
// to the battle's events. Animations land in `ends` with their callbacks unrun, and other events
// land in `journal` in the order they fire, so a test can compare both after pressing a button.
class QuitBattleTest : public account_test::AccountTest {
protected:
    void SetUp() override {
        account_test::AccountTest::SetUp();
        // A battle's buttons are pressed before the loader has chosen a place: the account's
        // start chose the harbour.
        LoadInScenes::SetSceneStateForTests(SceneState::None);
        LoadInScenes::Instance()->CurrentMission = 1;
        // Time scale is global, and the button tests set it to 0, so each test starts from normal
        // speed.
        engine::Time::SetTimeScale(1.0f);
        menus = missions_test::MakeMenus({"AbandonBattle", "MissionComplete",
                                          "MissionCompleteLegendary", "MissionFail", "WaveComplete",
                                          "EndofEndless", "PauseMenu"});
        // The callback is stored, not called. The code under test therefore waits as if the
        // animation were still playing, until a test runs `ends[0].done()` itself.
        EventManager::OnShowVictoryAnimation.Add(this, [this](std::function<void()> done) {
            ends.push_back({"victory", done});
        });
        EventManager::OnShowDefeatAnimation.Add(this, [this](std::function<void()> done) {
            ends.push_back({"defeat", done});
        });
        for (auto* event : {&EventManager::OnLoadMenu, &EventManager::OnDifficultyCompleted,
                            &EventManager::OnRestartEndless, &EventManager::OnSaveAllyHealth}) {
            // The four events share one type, so the loop tells them apart by address. A new event
            // in the list needs its own branch here, or it is journalled as SaveAllyHealth.
            const std::string name = event == &EventManager::OnLoadMenu              ? "LoadMenu"
                                     : event == &EventManager::OnDifficultyCompleted ? "Difficulty"
                                     : event == &EventManager::OnRestartEndless ? "RestartEndless"
                                                                                : "SaveAllyHealth";
            // `name` is captured by value because it is a local of the loop body and the listener
            // is called long after that iteration ends.
            event->Add(this, [this, name] {
                // The suffix records order. An event raised after the scene state has become
                // MissionMap is written as "SaveAllyHealth on the map", one raised before as plain
                // "SaveAllyHealth", so comparing the journal also checks which came first.
                journal.push_back(name +
                                  (LoadInScenes::CurrentSceneState() == SceneState::MissionMap
                                       ? " on the map"
                                       : ""));
            });
        }
        EventManager::OnWaveFailed.Add(
            this, [this](int wave) { journal.push_back("WaveFailed " + std::to_string(wave)); });
        EventManager::OnWaveStart.Add(
            this, [this](int wave) { journal.push_back("WaveStart " + std::to_string(wave)); });
        MissionEvents::OnAbort.Add(this, [this] { journal.push_back("Abort"); });
    }

    void TearDown() override {
        // Undoes a test that left the game paused, before the base fixture takes down its own
        // state.
        engine::Time::SetTimeScale(1.0f);
        account_test::AccountTest::TearDown();
    }

    // An endless run at wave `wave` (0-based): its manager, which the battle's buttons ask.
    static engine::GameObject* EndlessRun(int wave) {
        // The caller destroys the returned object. While the manager exists the buttons act as in
        // an endless run, so one left behind would change what later buttons do.
        engine::GameObject* run = engine::GameObject::Create("Endless");
        run->AddComponent<EndlessManager>()->wave = wave;
        return run;
    }

    static UIButton* Button(const char* name, engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        auto* button = go->AddComponent<UIButton>();
        // The label sits on the button's own object and must be handed over, since the tests read
        // it back through `Text()`.
        button->SetTextComponent(go->AddComponent<engine::Text>());
        return button;
    }

    // The quit button under its parent; built inactive and shown as the battle screen shows it.
    MissionQuitButton* MakeQuitButton() {
        engine::GameObject* parent = engine::GameObject::Create("QuitParent");
        UIButton* button = Button("Quit", parent->transform());
        // The component is added while its object is inactive, so ButtonParent is already set when
        // the button becomes active and first decides whether to show that parent.
        button->gameObject()->SetActive(false);
        auto* quit = button->gameObject()->AddComponent<MissionQuitButton>();
        quit->ButtonParent = parent;
        button->gameObject()->SetActive(true);
        return quit;
    }

    // The abandon dialog with every button and one price text, inside its menu.
    TestAbandonBattleUI* MakeDialog() {
        engine::GameObject* root =
            menus->GetMenuInfo("AbandonBattle", false, false)->MenuRect.Get();
        // The menu's root stays inactive while the fields are filled, and this helper does not
        // switch it back on. The test does that by opening the AbandonBattle menu, which is when
        // the dialog meets its finished set of buttons.
        root->SetActive(false);
        auto* dialog = root->AddComponent<TestAbandonBattleUI>();
        dialog->FreeLeaveAreaButton = Button("Free", root->transform());
        dialog->PayLeaveAreaButton = Button("Pay", root->transform());
        dialog->VideoAdBribeButton = Button("Video", root->transform());
        dialog->GemBribeButton = Button("Gems", root->transform());
        dialog->GlowFx = engine::GameObject::Create("Glow", root->transform());
        dialog->RemoveBribeDisableButton = engine::GameObject::Create("NoBribe", root->transform());
        dialog->BribeCostText.emplace_back(
            engine::GameObject::Create("Price", root->transform())->AddComponent<engine::Text>());
        return dialog;
    }

    // An encounter whose experience is worth `gold` gold at the profile's level.
    void EncounterWorth(int gold) {
        struct Worth {
            int gold, level, experience;
        };
        // At level 20 an experience point is worth 22000 / 8400 gold; at level 30, 32000 / 15400.
        const Worth table[] = {{1234, 20, 471}, {2, 30, 1}};
        // Both rows check rounding to the nearest whole: 471 x 22000 / 8400 is 1233.57 and gives
        // 1234, while 1 x 32000 / 15400 is 2.08 and gives 2. Rounding down would break the first
        // row, rounding up the second.
        for (const Worth& w : table) {
            if (w.gold != gold) continue;
            // The level has to be set before the check below, because passing -1 makes
            // GetGoldForXp use the profile's level.
            Profile()->SetLevel(w.level);
            auto record = std::make_shared<MissionMap::EnemyShipData>();
            record->Experience = w.experience;
            PlayerData::CurrentEnemy = record;
            // A failed ASSERT returns from this helper, not from the test that called it, so the
            // test would carry on and fail again further down.
            ASSERT_EQ(RewardManager::GetGoldForXp(w.experience, -1), gold);
            return;
        }
        // Reached for a worth that has no row in the table. CurrentEnemy is then left as it was,
        // so a new worth needs a row with a matching level and experience.
        FAIL() << "no encounter worth " << gold;
    }

    struct End {
        std::string kind;
        std::function<void()> done;
    };

    // Set in SetUp and not owned here. The test that builds the battle's real menus destroys this
    // manager's object, and must not use the pointer afterwards.
    Quorvale::UI::MenuManager* menus = nullptr;
    std::vector<End> ends;
    std::vector<std::string> journal;
};

TEST_F(QuitBattleTest, GoldForExperienceFollowsTheLevelsRequirement) {
    struct Case {
        int experience, level, gold;
    };
    // 100 experience at level 1 (600 to level up) is worth 100 / 600 x 3000.
    const Case cases[] = {{100, 1, 500}, {0, 4, 0}, {471, 20, 1234}, {1, 30, 2}};
    // The level is passed outright here, so the profile's own level plays no part. No experience
    // gives no gold.
    for (const Case& c : cases) {
        EXPECT_EQ(RewardManager::GetGoldForXp(c.experience, c.level), c.gold) << c.level;
    }
    // The same sum through the profile: -1 stands for its current level, so level 1 gives 500
    // again.
    Profile()->SetLevel(1);
    EXPECT_EQ(RewardManager::GetGoldForXp(100, -1), 500);
}

// A case names the event that should move the button and the state it should reach. A null event
// leaves the button in the state it starts with.
struct QuitButtonStateTestCase {
    const char* name;
    void (*event)();  // what moved the state, none for a running mission
    State state;
};
const QuitButtonStateTestCase kQuitButtonStateTestCases[] = {
    {"running", nullptr, State::MissionNotComplete},
    {"complete", EventManager::PreMissionComplete, State::MissionComplete},
    {"treasure", EventManager::StartTreasureMission, State::TreasureMission}};
class QuitButtonStateTest : public QuitBattleTest,
                            public ::testing::WithParamInterface<QuitButtonStateTestCase> {};

// Each case builds a fresh button, raises its event, then checks the label and what one press
// does. The three outcomes exclude each other: the dialog, the victory ending, or the map
// directly.
TEST_P(QuitButtonStateTest, TheQuitButtonActsByTheStateOfTheBattle) {
    const QuitButtonStateTestCase& c = GetParam();
    SCOPED_TRACE(c.name);
    menus->CloseAllMenus(true);
    // Opened so that the press has something to close; the first two cases check that it is gone.
    menus->OpenMenu("PauseMenu", false, true);
    ends.clear();
    // The legendary record is why the completed case expects MissionCompleteLegendary and not
    // MissionComplete.
    PlayerData::CurrentEnemy = std::make_shared<MissionMap::LegendaryEnemyShipData>();
    MissionQuitButton* quit = MakeQuitButton();
    EXPECT_EQ(quit->_button->Text()->text(),
              "Abandon battle");  // "AbandonBattle/Abandon battle"
    // Raised after the button is built and active, because it learns its state by hearing the
    // event.
    if (c.event) c.event();
    EXPECT_EQ(quit->_state, c.state);
    // The completed battle's way out reads as one; the others keep the abandon label.
    EXPECT_EQ(quit->_button->Text()->text(),
              c.state == State::MissionComplete ? "Leave area" : "Abandon battle");

    quit->_button->onClick.Invoke();
    switch (c.state) {
        case State::MissionNotComplete:
            EXPECT_EQ(menus->CurrentMenuName(), "AbandonBattle");
            EXPECT_FALSE(missions_test::IsOpen(menus, "PauseMenu"));
            EXPECT_TRUE(ends.empty());
            break;
        case State::MissionComplete:
            EXPECT_FALSE(missions_test::IsOpen(menus, "PauseMenu"));
            ASSERT_EQ(ends.size(), 1u);
            EXPECT_EQ(ends[0].kind, "victory");
            // Plays the part of the finished animation. The end menu is looked for after this call
            // because the fixture holds the callback back.
            ends[0].done();
            EXPECT_TRUE(missions_test::IsOpen(menus, "MissionCompleteLegendary"));
            EXPECT_EQ(menus->HistoryCount(), 0) << "opened without a history entry";
            break;
        case State::TreasureMission:
            // A treasure mission asks nothing and plays no ending: the press goes to the map, with
            // neither a dialog nor an animation.
            EXPECT_EQ(LoadInScenes::CurrentSceneState(), SceneState::MissionMap);
            EXPECT_TRUE(ends.empty());
            break;
    }
    engine::Object::DestroyImmediate(quit->ButtonParent.Get());
}
INSTANTIATE_TEST_SUITE_P(States, QuitButtonStateTest,
                         ::testing::ValuesIn(kQuitButtonStateTestCases));

TEST_F(QuitBattleTest, AQuitBlockerHidesTheButtonOnlyWhileTheMissionRuns) {
    auto* blocker =
        engine::GameObject::Create("Blocker")->AddComponent<Quorvale::UI::DisableQuitButton>();
    // The flag works the opposite way to its blocker's name: false hides the quit button's parent
    // and true lets it show.
    blocker->Active = false;
    MissionQuitButton* quit = MakeQuitButton();
    EXPECT_FALSE(quit->ButtonParent->activeSelf());
    blocker->Active = true;
    // Changing the flag alone is not what the test relies on; this event makes the button look at
    // the blocker again. The player itself does not matter here, so null will do.
    EventManager::RegisterPlayer(nullptr);
    EXPECT_TRUE(quit->ButtonParent->activeSelf());

    // From here the state is MissionComplete. The flag is set back to false and the same event
    // raised, which hid the button earlier in the mission, yet the parent must stay visible so the
    // player can leave.
    EventManager::PreMissionComplete();
    blocker->Active = false;
    EventManager::RegisterPlayer(nullptr);
    EXPECT_TRUE(quit->ButtonParent->activeSelf()) << "no longer checked once complete";

    // The authored defeat hook opens the current enemy's defeat menu.
    quit->MissionFaild();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].kind, "defeat");
}

struct BribeTestCase {
    int worth, bribe;
    const char* price;
};
// A fifth rounded to the nearest whole: 1234 / 5 is 246.8 and costs 247, while 2 / 5 is 0.4 and
// costs 0. A bribe of 0 counts as already paid, so the dialog shows the paid text in place of a
// number.
const BribeTestCase kBribeTestCases[] = {{1234, 247, "247"}, {2, 0, AbandonBattleUI::kPaidPrice}};
class BribeTest : public QuitBattleTest, public ::testing::WithParamInterface<BribeTestCase> {};

TEST_P(BribeTest, TheBribeIsAFifthOfTheEncountersGoldWorthAndPaidOnLeaving) {
    const BribeTestCase& c = GetParam();
    SCOPED_TRACE(c.worth);
    Profile()->SetHardCurrency(1000);
    // With no gems the gem button must be disabled in both cases, whether or not it is shown.
    Profile()->SetIAPCurrency(0);
    EncounterWorth(c.worth);
    TestAbandonBattleUI* dialog = MakeDialog();
    menus->OpenMenu("AbandonBattle", true, true);
    EXPECT_EQ(dialog->CalcBribe(), c.bribe);
    EXPECT_EQ(dialog->BribeCostText[0]->text(), c.price);
    // A zero bribe swaps the whole dialog over: the free button and RemoveBribeDisableButton show,
    // and the pay, video, gem and glow objects hide. Any other bribe shows the reverse.
    const bool free = c.bribe == 0;
    EXPECT_EQ(dialog->FreeLeaveAreaButton->gameObject()->activeSelf(), free);
    EXPECT_EQ(dialog->RemoveBribeDisableButton->activeSelf(), free);
    for (auto* shown :
         {dialog->PayLeaveAreaButton->gameObject(), dialog->VideoAdBribeButton->gameObject(),
          dialog->GemBribeButton->gameObject(), dialog->GlowFx.Get()}) {
        EXPECT_EQ(shown->activeSelf(), !free);
    }
    EXPECT_FALSE(dialog->GemBribeButton->Interactable()) << "no gems";

    (free ? dialog->FreeLeaveAreaButton : dialog->PayLeaveAreaButton)->onClick.Invoke();
    // Opening the dialog takes nothing; the gold goes when the player leaves. 1000 becomes 753 for
    // the bribe of 247 and stays 1000 for the bribe of 0.
    EXPECT_EQ(Profile()->HardCurrency(), 1000 - c.bribe);
    EXPECT_EQ(LoadInScenes::CurrentSceneState(), SceneState::MissionMap);
    menus->CloseAllMenus(true);
    engine::Object::DestroyImmediate(dialog);
}
INSTANTIATE_TEST_SUITE_P(Worths, BribeTest, ::testing::ValuesIn(kBribeTestCases));

TEST_F(QuitBattleTest, APlayerShortOfGoldIsSentToTheShopAndStays) {
    int shops = 0;
    Profile()->HardCurrencyProperty.OutOfCurrency = [&] { ++shops; };
    // One short of the 247 asked, so this is the nearest balance that must be refused. The press
    // then calls OutOfCurrency once, takes no gold, leaves the bribe unpaid and keeps the player
    // in the battle.
    Profile()->SetHardCurrency(246);
    EncounterWorth(1234);
    TestAbandonBattleUI* dialog = MakeDialog();
    menus->OpenMenu("AbandonBattle", true, true);
    dialog->PayLeaveAreaButton->onClick.Invoke();
    EXPECT_EQ(shops, 1);
    EXPECT_EQ(Profile()->HardCurrency(), 246);
    EXPECT_NE(LoadInScenes::CurrentSceneState(), SceneState::MissionMap);
    EXPECT_FALSE(dialog->_bribePaid);

    // Gems settle it instead, then leaving takes no gold.
    Profile()->SetIAPCurrency(12);
    // The gems were added while the dialog was already open, so it is refreshed by hand before its
    // gem button is checked.
    dialog->UpdateUI();
    EXPECT_TRUE(dialog->GemBribeButton->Interactable());
    dialog->GemBribeButton->onClick.Invoke();
    // The gem price is 10, so 12 leaves 2. Paying it puts the dialog in the same state as a zero
    // bribe, and the free button then leaves without touching the 246 gold.
    EXPECT_EQ(Profile()->IAPCurrency(), 2);
    EXPECT_TRUE(dialog->FreeLeaveAreaButton->gameObject()->activeSelf());
    dialog->FreeLeaveAreaButton->onClick.Invoke();
    EXPECT_EQ(Profile()->HardCurrency(), 246);
    EXPECT_EQ(LoadInScenes::CurrentSceneState(), SceneState::MissionMap);
}

class VideoBribeTest : public QuitBattleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VideoBribeTest, AWatchedVideoPaysTheBribeAndTheConvoyKeepsItsHealth) {
    const bool convoy = GetParam();
    SCOPED_TRACE(convoy);
    // Whatever the fixture's start may have raised is dropped, so the comparison at the end sees
    // the events of this departure alone.
    journal.clear();
    // The quest lines answer whether a convoy quest runs.
    struct ConvoyQuest : IQuestLines {
        explicit ConvoyQuest(bool active) : active(active) {}
        bool ConvoySettlementQuestActive() override { return active; }
        bool active;
    };
    providers::Provider<IQuestLines>::Install(std::make_unique<ConvoyQuest>(convoy));
    Profile()->SetHardCurrency(1000);
    EncounterWorth(1234);
    TestAbandonBattleUI* dialog = MakeDialog();
    menus->OpenMenu("AbandonBattle", true, true);
    // Called directly through the test's subclass, so no video has to run. It settles the bribe of
    // 247 without gold: the price turns to the paid text and the balance stays at 1000.
    dialog->BribePaid();  // the video's completion
    EXPECT_EQ(dialog->BribeCostText[0]->text(), AbandonBattleUI::kPaidPrice);
    dialog->FreeLeaveAreaButton->onClick.Invoke();
    EXPECT_EQ(Profile()->HardCurrency(), 1000);
    EXPECT_EQ(LoadInScenes::CurrentSceneState(), SceneState::MissionMap);
    // The entry must lack the " on the map" suffix, which shows that the save was raised while the
    // scene state was not yet MissionMap. Without a convoy nothing is raised at all.
    EXPECT_EQ(journal,
              convoy ? std::vector<std::string>{"SaveAllyHealth"} : std::vector<std::string>{})
        << "saved before the map loads";
    menus->CloseAllMenus(true);
    engine::Object::DestroyImmediate(dialog);
}
INSTANTIATE_TEST_SUITE_P(Convoys, VideoBribeTest, ::testing::Bool());

TEST_F(QuitBattleTest, OutsideAnEncounterTheDialogLeavesForTheMapAtOnce) {
    // With no current enemy there is nothing to bribe. Opening the menu is enough to leave, so the
    // test presses no button and the gold stays at 50.
    PlayerData::CurrentEnemy = nullptr;
    Profile()->SetHardCurrency(50);
    MakeDialog();
    menus->OpenMenu("AbandonBattle", true, true);
    EXPECT_EQ(LoadInScenes::CurrentSceneState(), SceneState::MissionMap);
    EXPECT_EQ(Profile()->HardCurrency(), 50);
}

// One press and its full expected result. `journal` lists the events in order, and a scene of None
// means the press left the state that SetUp chose. `endless` decides whether a run exists, which
// changes what a restart does.
struct GamePlayButtonTestCase {
    const char* name;
    Type type;
    bool endless;
    int mission;
    std::vector<std::string> journal;
    SceneState scene;
    const char* openMenu;  // "" for none
};
// The scene loader answers the harbour and replay events with its own loads.
const GamePlayButtonTestCase kGamePlayButtonTestCases[] = {
    {"next mission", Type::NextMission, false, 1, {}, SceneState::Hub, ""},
    {"last mission", Type::NextMission, false, 23, {"Difficulty"}, SceneState::None, ""},
    {"restart", Type::RestartMission, false, 1, {}, SceneState::None, ""},
    {"upgrades", Type::UpradeMenu, false, 1, {"LoadMenu"}, SceneState::Hub, ""},
    {"harbour", Type::LoadMenu, false, 1, {"LoadMenu"}, SceneState::Hub, ""},
    {"difficulty", Type::CompletedDifficulty, false, 1, {"Difficulty"}, SceneState::None, ""},
    {"next wave", Type::NextWave, true, 1, {"WaveStart 5"}, SceneState::None, ""},
    {"quit endless", Type::QuitEndless, true, 1, {}, SceneState::None, "EndofEndless"},
    {"replay", Type::ReplayEndless, true, 1, {"RestartEndless"}, SceneState::Endless, ""},
    {"end run", Type::EndEndless, true, 1, {"WaveFailed 4"}, SceneState::None, ""},
    {"restart in a run", Type::RestartMission, true, 1, {"WaveFailed 4"}, SceneState::None, ""},
    {"world map", Type::LoadMissionMap, false, 1, {}, SceneState::MissionMap, ""},
};
class GamePlayButtonTest : public QuitBattleTest,
                           public ::testing::WithParamInterface<GamePlayButtonTestCase> {};

TEST_P(GamePlayButtonTest, EachButtonTypeDoesItsOwnThing) {
    const GamePlayButtonTestCase& c = GetParam();
    SCOPED_TRACE(c.name);
    LoadInScenes::Instance()->CurrentMission = c.mission;
    // Open requests are kept statically, across managers, and the upgrades case expects exactly
    // one, so earlier ones must not linger.
    Quorvale::UI::MenuManager::ClearAllOpenMenuInScenes();
    menus->CloseAllMenus(true);
    journal.clear();
    // Wave 4 is the run's current wave, which is why ending the run journals "WaveFailed 4" and
    // the next wave journals "WaveStart 5".
    engine::GameObject* run = c.endless ? EndlessRun(4) : nullptr;
    // Gives the wave buttons a menu to close; the check further down looks for its absence.
    menus->OpenMenu("WaveComplete", false, true);
    // Starts the press from a paused game, so that the end-run case can show the speed being put
    // back to 1.
    engine::Time::SetTimeScale(0.0f);

    engine::GameObject* root = engine::GameObject::Create("Button");
    // Type, VariableState and UIButton must be set before activation, because that is when the
    // button picks its label and may replace its type.
    root->SetActive(false);
    auto* button = root->AddComponent<GamePlayButtonUI>();
    button->Type = c.type;
    button->VariableState = true;
    button->UIButton = Button("Click", root->transform());
    root->SetActive(true);
    button->UIButton->onClick.Invoke();

    EXPECT_EQ(journal, c.journal);
    EXPECT_EQ(LoadInScenes::CurrentSceneState(), c.scene);
    // An empty name skips the check; it does not assert that every menu is closed.
    if (*c.openMenu) {
        EXPECT_EQ(menus->CurrentMenuName(), c.openMenu);
    }
    // This goes by the type in the table, not the button's own. A restart inside a run has become
    // EndEndless by now, so it closes the wave menu too, and the `endless` flag is needed to pick
    // it out.
    if (c.type == Type::NextWave || c.type == Type::EndEndless ||
        (c.endless && c.type == Type::RestartMission)) {
        EXPECT_FALSE(missions_test::IsOpen(menus, "WaveComplete"));
    }
    // The upgrades menu belongs to the harbour, so the press leaves a request for it waiting and
    // loads the harbour; the menu is not opened in the battle.
    if (c.type == Type::UpradeMenu) {
        ASSERT_EQ(Quorvale::UI::MenuManager::WaitingOpenRequests().size(), 1u);
        EXPECT_EQ(Quorvale::UI::MenuManager::WaitingOpenRequests()[0].MenuId, "Upgrades");
        EXPECT_EQ(Quorvale::UI::MenuManager::WaitingOpenRequests()[0].SceneName, "GUI");
    }
    if (c.endless && c.type == Type::EndEndless) {
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    }
    engine::Object::DestroyImmediate(root);
    // Destroyed at once so that the next case does not find a run that is no longer its own.
    if (run) engine::Object::DestroyImmediate(run);
}
INSTANTIATE_TEST_SUITE_P(Types, GamePlayButtonTest, ::testing::ValuesIn(kGamePlayButtonTestCases));

TEST_F(QuitBattleTest, TheAbortAndRestartLabelsFollowTheMode) {
    struct Case {
        Type type;
        bool endless;
        const char* label;
        Type becomes;
    };
    // Only the restart button changes its type. In a run it becomes EndEndless, so a later press
    // ends the run; the abort button changes its wording and keeps LoadMenu.
    const Case cases[] = {
        {Type::LoadMenu, false, "Pause Screen/Abort Mission Button", Type::LoadMenu},
        {Type::LoadMenu, true, "Pause Screen/Abort Endless Button", Type::LoadMenu},
        {Type::RestartMission, false, "Pause Screen/Restart Mission Button", Type::RestartMission},
        {Type::RestartMission, true, "Pause Screen/End Run Button", Type::EndEndless},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The first wave is enough, as the manager's existence is what counts.
        engine::GameObject* run = c.endless ? EndlessRun(0) : nullptr;
        engine::GameObject* root = engine::GameObject::Create("Button");
        root->SetActive(false);
        auto* button = root->AddComponent<GamePlayButtonUI>();
        button->Type = c.type;
        button->VariableState = true;
        button->UIButton = Button("Label", root->transform());
        root->SetActive(true);
        EXPECT_EQ(button->UIButton->Text()->text(),
                  engine::LocalizationManager::GetTranslation(c.label));
        EXPECT_EQ(button->Type, c.becomes);
        // Each pass cleans up before the next. The third case expects the mission wording and
        // would get the end-run label if the second case's run were still there.
        engine::Object::DestroyImmediate(root);
        if (run) engine::Object::DestroyImmediate(run);
    }
}

TEST_F(QuitBattleTest, TheAbortButtonTellsTheMissionsThenAsksForTheHarbour) {
    auto* abort = engine::GameObject::Create("Abort")->AddComponent<AbortMission>();
    abort->OnAbortButton();
    // The order matters: the missions hear of the abort before the harbour is asked for.
    EXPECT_EQ(journal, (std::vector<std::string>{"Abort", "LoadMenu"}));
}

TEST_F(QuitBattleTest, TheBattlesQuitButtonOpensTheAbandonDialogThatLeavesForTheMap) {
    // The fixture's manager has to go first, so that Instance() below gives the one built from the
    // battle's own template. `menus` points to a destroyed object from here on.
    engine::Object::DestroyImmediate(menus->gameObject());
    engine::Object::Instantiate(engine::Templates::Find(content::EndAnimations::kEndMenus));
    engine::GameObject* quitCanvas =
        engine::Object::Instantiate(engine::Templates::Find(content::BattleMenus::kQuitButton));
    auto* battleMenus = Quorvale::UI::MenuManager::Instance();
    ASSERT_NE(battleMenus, nullptr);
    ASSERT_NE(battleMenus->GetMenuInfo("PauseMenu", false, false), nullptr);
    Profile()->SetHardCurrency(1000);
    EncounterWorth(1234);
    engine::Transform* quit = quitCanvas->transform()->Find("QuitButton/Quit");
    // Find gives null when the path does not match the template, so a renamed child stops the test
    // here, before it is dereferenced.
    ASSERT_NE(quit, nullptr);
    quit->GetComponent<UIButton>()->onClick.Invoke();
    ASSERT_EQ(battleMenus->CurrentMenuName(), "AbandonBattle");
    // The dialog's buttons are looked up under the menu that is open now, which ties this test to
    // the template's names, not to the helper's.
    engine::Transform* pay = battleMenus->CurrentMenu()->MenuRect->transform()->Find("PayLeave");
    ASSERT_NE(pay, nullptr);
    EXPECT_TRUE(pay->gameObject()->activeSelf());
    pay->GetComponent<UIButton>()->onClick.Invoke();
    // The bribe is 247, a fifth of 1234, so 1000 leaves 753.
    EXPECT_EQ(Profile()->HardCurrency(), 753);
    EXPECT_EQ(LoadInScenes::CurrentSceneState(), SceneState::MissionMap);
}

// The run is over for the buttons once its manager is gone.
TEST_F(QuitBattleTest, TheButtonsSeeAnEndlessRunOnlyWhileItsManagerExists) {
    // A run is created and destroyed before the button exists. If any trace of it remained,
    // activation would turn the type into EndEndless and give the end-run label.
    engine::Object::DestroyImmediate(EndlessRun(6));
    engine::GameObject* root = engine::GameObject::Create("Button");
    root->SetActive(false);
    auto* button = root->AddComponent<GamePlayButtonUI>();
    button->Type = Type::RestartMission;
    button->VariableState = true;
    button->UIButton = Button("Label", root->transform());
    root->SetActive(true);
    EXPECT_EQ(button->Type, Type::RestartMission);
    EXPECT_EQ(button->UIButton->Text()->text(),
              engine::LocalizationManager::GetTranslation("Pause Screen/Restart Mission Button"));
}

}  // namespace
}  // namespace quit_battle_test
