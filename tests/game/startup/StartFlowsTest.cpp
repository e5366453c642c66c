/*
 * Exercises the start of the game from the title menu to the first place: continuing, new games,
 * tutorials, permissions, the cloud notice and the wiring made at start-up. The fixture runs the
 * real start-up, then replaces the builders of five scenes with ones that note their names, so
 * tests judge a load by what was built and in what order. Scene loads finish over later frames, so
 * tests run frames until a name appears. MakeMenu supplies a title menu whose button and notices
 * the tests can read. Preferences, scene state and services are static, hence the resets between
 * cases.
 */
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SystemInfo.h"
#include "engine/ui/Text.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/NewGame.h"
#include "game/profile/social/PlayerStatsManager.h"
#include "game/profile/social/PlayerStatsUpdater.h"
#include "game/quests/governor/governorpage/QuestLinesProvider.h"
#include "game/startup/InitializeGame.h"
#include "game/startup/LoaderLogic.h"
#include "game/startup/StartMenu.h"
#include "game/startup/app/BuildVersionUI.h"
#include "game/startup/app/FrameRateManager.h"
#include "game/startup/app/KeepSceneObjectActiveForPlatform.h"
#include "game/startup/app/ProgressBar.h"
#include "game/startup/app/RestartLevelAfterLostFocus.h"
#include "game/startup/permissions/CustomLocalisation.h"
#include "tests/game/startup/StartupFixture.h"

namespace startup_test::start_flows_test {
namespace {

class StartFlowsTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        GameStartup::SetUp();
        for (const char* name :
             {"Hub", "HubEssentials", "MissionMap", "MissionMapEssentials", "HubStoryDialogue"}) {
            // The builder is copied before it is replaced, because Register takes over the same
            // name.
            if (const auto* old = engine::SceneBuilders::Find(name)) saved_[name] = *old;
            // The name is captured as a pointer, which is fine because it points to a string
            // literal that outlives the fixture.
            engine::SceneBuilders::Register(
                name, [this, name](engine::Scene) { built_.push_back(name); });
        }
    }
    void TearDown() override {
        // A test's clock reads its own locals; the reset below still saves on quit and asks it.
        engine::DateTime::SetClock({});
        StartupTest::TearDown();
        // The recording builders point into this fixture, so the saved ones go back in. Platform
        // and language are static and are reset with them.
        for (const auto& [name, builder] : saved_) engine::SceneBuilders::Register(name, builder);
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        engine::SystemInfo::SetSystemLanguage(engine::SystemLanguage::English);
    }
    // Each call builds a fresh menu and points the fixture's members at its parts, so after a
    // second call they no longer refer to the first menu.
    StartMenu* MakeMenu() {
        auto* holder = engine::GameObject::Create("StartMenu");
        holder->SetActive(false);
        auto* menu = holder->AddComponent<StartMenu>();
        continueButton_ = engine::GameObject::Create("Continue")->AddComponent<engine::Button>();
        warning_ = engine::GameObject::Create("Warning");
        // Both notices start hidden, so one that is showing was opened by the menu.
        warning_->SetActive(false);
        noCloud_ = engine::GameObject::Create("NoCloudData");
        noCloud_->SetActive(false);
        menu->Continuebutton = continueButton_;
        menu->NewGameWarning = warning_;
        menu->NoCloudDataWarning = noCloud_;
        // Activation comes last because the menu looks at its button and notices when it wakes.
        holder->SetActive(true);
        return menu;
    }

    std::map<std::string, engine::SceneBuilders::Builder> saved_;
    std::vector<std::string> built_;
    engine::Button* continueButton_ = nullptr;
    engine::GameObject* warning_ = nullptr;
    engine::GameObject* noCloud_ = nullptr;
};

// Records the analytics events the game sends.
class RecordingAnalytics : public FakeAnalytics {
public:
    struct Sent {
        std::string name;
        std::vector<platform::firebase::Parameter> parameters;
    };
    std::vector<Sent> events;
    void LogEvent(const std::string& name,
                  const std::vector<platform::firebase::Parameter>& parameters) override {
        events.push_back({name, parameters});
    }
    // Gives the first event of that name, or null if none was sent. The pointer leads into the
    // vector, so it must be used before another event is logged, which may move the elements.
    const Sent* Find(const std::string& name) const {
        for (const Sent& e : events)
            if (e.name == name) return &e;
        return nullptr;
    }
};

TEST_F(StartFlowsTest, ContinueResumesOnTheMapOrInTheHubByTheSavedFlag) {
    SecurePlayerPrefs::SetInt("SaveGameExists", 1);
    SecurePlayerPrefs::SetInt("Hub_tutorial", 1);
    // A save past the first story battle, which a fresh profile starts in.
    SecurePlayerPrefs::SetInt("CurrentStoryQuestIndex", 1);
    // The story index is set in the preferences and in the live account, so both sources agree.
    Account::Instance()->SetCurrentStoryQuestIndex(1);
    struct Case {
        std::optional<int> loadHub;
        std::string first;
    };
    // A stored 0 resumes on the map. A missing key behaves like 1 and resumes in the hub, which is
    // why the middle case deletes it.
    for (const Case& c : {Case{0, "MissionMap"}, Case{std::nullopt, "Hub"}, Case{1, "Hub"}}) {
        if (c.loadHub) {
            SecurePlayerPrefs::SetInt("LoadHub", *c.loadHub);
        } else {
            SecurePlayerPrefs::DeleteKey("LoadHub");
        }
        built_.clear();
        auto* menu = MakeMenu();
        EXPECT_TRUE(continueButton_->interactable());
        menu->Continue();
        ASSERT_TRUE(FramesUntil([&] { return !built_.empty(); }, 30));
        // Only the first name counts, as a place may load further scenes after its main one.
        EXPECT_EQ(built_.front(), c.first);
        // Lets the rest of the load run before the next case clears the list.
        Frames(3);
    }
}

TEST_F(StartFlowsTest, NewGameWarnsWhenASaveExistsAndKeepsBoughtGemsOnReset) {
    auto* menu = MakeMenu();
    // Without a save there is nothing to continue.
    EXPECT_FALSE(continueButton_->interactable());
    SecurePlayerPrefs::SetInt("SaveGameExists", 1);
    // The menu is already open, so it learns of the new save through this event and enables the
    // button.
    SecurePlayerPrefs::OnDataLoaded.Invoke();
    EXPECT_TRUE(continueButton_->interactable());
    menu->NewGameButton();
    EXPECT_TRUE(warning_->activeSelf());
    // With a save present the button only warns; no scene loads until the player decides.
    EXPECT_TRUE(built_.empty());

    struct Case {
        int purchased;
        int canShowAd;
    };
    // Three bought gems survive the reset as the new balance of 3 and keep adverts off. With none
    // bought the balance is 0 and adverts are allowed.
    for (const Case& c : {Case{3, 0}, Case{0, 1}}) {
        SecurePlayerPrefs::SetInt("PurchasedIAPCurrency", c.purchased);
        SecurePlayerPrefs::SetInt("HardCurrency", 77);
        menu->ResetPlayerPrefs();
        EXPECT_EQ(SecurePlayerPrefs::GetInt("PurchasedIAPCurrency", -1), c.purchased);
        EXPECT_EQ(SecurePlayerPrefs::GetInt("IAPCurrency", -1), c.purchased);
        // The default of -1 in these reads tells a key the reset removed from one it wrote as 0.
        EXPECT_EQ(SecurePlayerPrefs::GetInt("CanShowAd", -1), c.canShowAd);
        EXPECT_EQ(SecurePlayerPrefs::GetInt("SaveGameExists", 0), 0);
    }
}

TEST_F(StartFlowsTest, HiddenShortcutFiresOnTheFifthRightTapAfterFiveLeftTaps) {
    struct Case {
        const char* taps;
        bool fires;
    };
    // The left taps are counted at the fifth right tap. In the first two rows five left taps have
    // come by then. In the last there are only four, and the later fifth left and sixth right tap
    // do not make up for it.
    for (const Case& c :
         {Case{"LRLRLRLRLR", true}, Case{"LLLLLRRRRR", true}, Case{"LLLLRRRRRLR", false}}) {
        SCOPED_TRACE(c.taps);
        // The tap counts must start from zero for each sequence.
        NewRun();
        SecurePlayerPrefs::SetInt("SaveGameExists", 0);
        built_.clear();
        auto* menu = MakeMenu();
        for (const char* t = c.taps; *t; ++t) {
            if (*t == 'L') {
                menu->TapCheatButtonLeft();
            } else {
                menu->TapCheatButtonRight();
            }
        }
        // Firing starts a game, seen in the save flag going from 0 to 1 and in the scene state
        // moving to the hub.
        EXPECT_EQ(SecurePlayerPrefs::GetInt("SaveGameExists", 0), c.fires ? 1 : 0);
        EXPECT_EQ(LoadInScenes::CurrentSceneState(), c.fires ? SceneState::Hub : SceneState::None);
    }
}

TEST_F(StartFlowsTest, PermissionServiceAnswersTheLastCallerWithExactGrant) {
    PermissionManager* manager = PermissionManager::Instance();
    // Repeated calls must give the same object, since it holds the waiting callback between
    // request and reply.
    EXPECT_EQ(PermissionManager::Instance(), manager);
    EXPECT_EQ(manager->gameObject()->name(), "PermissionManager");
    std::vector<std::string> answers;
    manager->RequestPermission("p", [&](bool ok) { answers.push_back(ok ? "1:yes" : "1:no"); });
    // The second request replaces the first one's callback, though both reach the plug-in.
    manager->RequestPermission("p", [&](bool ok) { answers.push_back(ok ? "2:yes" : "2:no"); });
    ASSERT_EQ(android_->pluginRequests.size(), 2u);
    android_->pluginRequests[0]("PERMISSION_GRANTED");
    android_->pluginRequests[1]("PERMISSION_GRANTED");
    // Both replies are grants, yet a single answer is noted: the first caller was replaced, and
    // the remaining callback runs once.
    EXPECT_EQ(answers, std::vector<std::string>{"2:yes"});
    // Only the exact text grants. A different case or an empty reply counts as a refusal.
    for (const char* message : {"PERMISSION_DENIED", "permission_granted", ""}) {
        // Starting from true proves that the callback ran and delivered the false.
        bool got = true;
        manager->CheckPermissionAsync("p", [&](bool ok) { got = ok; });
        // The newest request is at the back, because earlier ones stay in the list.
        android_->pluginRequests.back()(message);
        EXPECT_FALSE(got) << message;
    }
}

TEST_F(StartFlowsTest, LoaderLogicAsksThroughThePopUpOnceThenDirectly) {
    // Stands for one visit to the loading scene: a new pop-up and new logic, with a frame for the
    // logic to act. It returns the pop-up so the caller can see whether it was shown.
    auto start = [&] {
        auto* popupObject = engine::GameObject::Create("Popup");
        popupObject->SetActive(false);
        auto* popup = popupObject->AddComponent<QuorvPopupPermissionRequest>();
        popup->ProceedButton =
            engine::GameObject::Create("Proceed")->AddComponent<engine::Button>();
        auto* logic = engine::GameObject::Create("Logic")->AddComponent<LoaderLogic>();
        logic->popup = popup;
        Frames(1);
        return popupObject;
    };
    android_->granted = true;
    // A permission already held skips both the pop-up and the request.
    EXPECT_FALSE(start()->activeSelf());
    EXPECT_TRUE(android_->pluginRequests.empty());

    android_->granted = false;
    EXPECT_TRUE(start()->activeSelf());
    // The first refusal shows the pop-up and stores that it was shown.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("permissionStorageDialogShown", 0), 1);
    EXPECT_TRUE(android_->pluginRequests.empty());  // the pop-up's button asks
    // The stored flag sends the second visit straight to the plug-in, which gives the one request
    // counted below.
    start();
    EXPECT_EQ(android_->pluginRequests.size(), 1u);
}

TEST_F(StartFlowsTest, PermissionTextFollowsTheDeviceLanguage) {
    struct Case {
        engine::SystemLanguage language;
        int index;
    };
    // Portuguese and Japanese have entries of their own, while Ukrainian, Chinese and Dutch share
    // index 0.
    for (const Case& c :
         {Case{engine::SystemLanguage::Portuguese, 4}, Case{engine::SystemLanguage::Japanese, 9},
          Case{engine::SystemLanguage::Ukrainian, 0}, Case{engine::SystemLanguage::Chinese, 0},
          Case{engine::SystemLanguage::Dutch, 0}}) {
        EXPECT_EQ(CustomLocalisation::LanguageIndex(c.language), c.index);
    }
    engine::SystemInfo::SetSystemLanguage(engine::SystemLanguage::German);
    auto* go = engine::GameObject::Create("Text");
    // The object stays inactive until text, language and entries are in place, because the
    // component applies its text on activation.
    go->SetActive(false);
    auto* text = go->AddComponent<engine::Text>();
    text->SetText("authored");
    auto* local = go->AddComponent<CustomLocalisation>();
    // Entry 2 is the one German reads, so it is emptied to try the missing translation.
    local->Text[2] = "";
    go->SetActive(true);
    EXPECT_EQ(text->text(), "authored");  // an empty entry leaves the text
    // Switching off and on again makes the component apply its text a second time.
    go->SetActive(false);
    // With the override set the authored text is replaced in spite of the empty entry, by a text
    // put together from several parts.
    local->OverrideText = true;
    go->SetActive(true);
    EXPECT_NE(text->text().find("Saltreign"), std::string::npos);
    EXPECT_NE(text->text().find(" \n \n "), std::string::npos);
}

TEST_F(StartFlowsTest, LongAbsenceRebuildsThePlace) {
    engine::DateTime now(2024, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    // The clock reads the local variable by reference, so changing it moves the game's time
    // without waiting.
    engine::DateTime::SetClock([&] { return now; });
    SecurePlayerPrefs::SetInt("Hub_tutorial", 1);
    auto* restart = RestartLevelAfterLostFocus::Instance();
    restart->OnApplicationFocus(false);
    now = now.AddMinutes(10);
    restart->OnApplicationFocus(true);  // no place loaded yet
    Frames(3);
    EXPECT_TRUE(built_.empty());

    // A place has to be loaded before an absence can rebuild it. The list is cleared after the
    // load, so later entries come from a rebuild.
    LoadInScenes::Instance()->LoadMissionMap(MissionMapState::MissionMap);
    Frames(5);
    built_.clear();
    struct Case {
        double awaySeconds;
        bool restarts;
    };
    // The limit itself does not count: 300 seconds away changes nothing, 301 rebuilds the map.
    for (const Case& c : {Case{300.0, false}, Case{301.0, true}}) {
        restart->OnApplicationFocus(false);
        now = now.AddSeconds(c.awaySeconds);
        restart->OnApplicationFocus(true);
        Frames(5);
        // The empty check comes first because front() on an empty vector is undefined.
        EXPECT_EQ(!built_.empty() && built_.front() == "MissionMap", c.restarts) << c.awaySeconds;
        built_.clear();
    }
}

TEST_F(StartFlowsTest, SmallApplicationComponents) {
    auto* go = engine::GameObject::Create("Bar");
    auto* text = engine::GameObject::Create("Percent")->AddComponent<engine::Text>();
    auto* bar = go->AddComponent<ProgressBar>();
    bar->Text = text;
    Frames(2);
    EXPECT_EQ(text->text(), "0%");
    // The percentage is cut off, not rounded: 0.999 gives 99%, so 100% appears only when loading
    // is really done.
    EXPECT_EQ(ProgressBar::PercentText(0.999f), "99%");
    EXPECT_EQ(ProgressBar::PercentText(1.0f), "100%");

    auto* versionText = engine::GameObject::Create("Version")->AddComponent<engine::Text>();
    // A component without a text must get through the same frame without trouble.
    engine::GameObject::Create("NoText")->AddComponent<BuildVersionUI>();
    // The text is assigned after the component is added but before the first frame, which is when
    // the version is written.
    engine::GameObject::Create("WithText")->AddComponent<BuildVersionUI>()->VersionText =
        versionText;
    Frames(1);
    EXPECT_EQ(versionText->text(), "Version: " + engine::Application::version());

    engine::GameObject::Create("Rate")->AddComponent<FrameRateManager>();
    // The rate is set as soon as the component is added; no frame runs in between.
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);

    auto* ios = engine::GameObject::Create("IosOnly");
    // The component was added before its platform was chosen, so the object is switched off and on
    // to make it check again. On any platform but the chosen one it turns itself off.
    ios->AddComponent<KeepSceneObjectActiveForPlatform>()->_platformForWhichToKeepActive =
        engine::RuntimePlatform::IPhonePlayer;
    ios->SetActive(false);
    ios->SetActive(true);
    EXPECT_FALSE(ios->activeSelf());
}

TEST_F(StartFlowsTest, SignedOutTheCloudNoticeClearsOnceALoadCompletedAndNoFurtherLoadRuns) {
    // The first title screen of a run: the cloud copy has not loaded, so it starts a load and
    // shows the notice until the load completes (signed out it holds no record).
    MakeMenu();
    EXPECT_TRUE(noCloud_->activeSelf());
    // The flag belongs to the run, not to this menu, which is how later controllers can tell that
    // the load is done.
    ASSERT_TRUE(FramesUntil([] { return StartFlow::CloudLoadCompleted(); }, 20));
    // One more frame lets the menu notice the finished load and hide its notice.
    Frames(1);
    EXPECT_FALSE(noCloud_->activeSelf());

    // The controllers that come later find the load done: no notice and no second load.
    engine::LogCapture log;
    // The log capture begins after the first load, so the messages checked below could only come
    // from a second one.
    MakeMenu();
    EXPECT_FALSE(noCloud_->activeSelf());
    auto* second = engine::GameObject::Create("InitializeGame");
    second->SetActive(false);
    second->AddComponent<InitializeGame>();
    second->SetActive(true);
    // Removed before any frame runs; the two frames after it give a wrongly started load time to
    // show in the log.
    engine::Object::DestroyImmediate(second);
    Frames(2);
    EXPECT_FALSE(log.Contains("Social user not authenticated, aborting Cloud load"));
    EXPECT_FALSE(log.Contains("Database Load called"));
}

// Takes the first story battle out of the quest lines for one test (a new game then has no
// enemy to fight), and puts the game's quest lines back.
class NoFirstStoryBattle {
public:
    NoFirstStoryBattle() { Quests::Install(std::make_unique<WithoutFirstBattle>()); }
    // Restoring in the destructor puts the real quest lines back even when an assertion leaves the
    // test early.
    ~NoFirstStoryBattle() { Quests::Install(std::make_unique<QuestLinesProvider>()); }
    // A copy would reinstall the real quest lines when it died, while the first object was still
    // in use.
    NoFirstStoryBattle(const NoFirstStoryBattle&) = delete;
    NoFirstStoryBattle& operator=(const NoFirstStoryBattle&) = delete;

private:
    using Quests = providers::Provider<IQuestLines>;
    // Deriving from the real provider changes this one answer and keeps the others.
    struct WithoutFirstBattle : QuestLinesProvider {
        std::shared_ptr<MissionMap::EnemyShipData> FirstStoryEncounter() override {
            return nullptr;
        }
    };
};

TEST_F(StartFlowsTest, TheTutorialChoiceOutlastsTheNewGameReset) {
    NoFirstStoryBattle noStory;
    struct Case {
        const char* name;
        bool saveExists;
        bool skip;
    };
    // The four cases combine a save with the choice to skip, as the save decides on the reset and
    // the choice must hold either way.
    for (const Case& c : {Case{"no save, skip", false, true}, Case{"save, skip", true, true},
                          Case{"no save, play", false, false}, Case{"save, play", true, false}}) {
        SCOPED_TRACE(c.name);
        NewRun();
        SecurePlayerPrefs::DeleteKey("SkipAllTutorials");
        SecurePlayerPrefs::SetInt("SaveGameExists", c.saveExists ? 1 : 0);
        SecurePlayerPrefs::SetInt("Hub_tutorial", 1);
        // A marker the game has no use for: it reads 7 if nothing was reset and falls to the
        // default 0 after a wipe.
        SecurePlayerPrefs::SetInt("KeptUntilAReset", 7);
        built_.clear();
        auto* menu = MakeMenu();
        if (c.skip) {
            menu->DontPlayTutorial();
        } else {
            menu->PlayTutorial();
        }
        ASSERT_TRUE(FramesUntil([&] { return !built_.empty(); }, 40));
        EXPECT_EQ(built_.front(), "Hub");
        // A save is wiped before the game starts; without one nothing is reset.
        EXPECT_EQ(SecurePlayerPrefs::GetInt("KeptUntilAReset", 0), c.saveExists ? 0 : 7);
        // In the case with a save and a skip the choice must be written after the wipe, or the
        // wipe would take it away too.
        EXPECT_EQ(SecurePlayerPrefs::GetInt("SkipAllTutorials", 0), c.skip ? 1 : 0);
    }
}

TEST_F(StartFlowsTest, ANewGameWithoutAnEnemyStartsInTheHub) {
    NoFirstStoryBattle noStory;
    SecurePlayerPrefs::SetInt("Hub_tutorial", 1);
    auto* holder = engine::GameObject::Create("NewGame");
    auto* newGame = holder->AddComponent<NewGame>();
    // LoadGame picks the place by this pointer, so a leftover enemy would send the game into
    // battle.
    PlayerData::CurrentEnemy.reset();
    newGame->LoadGame();
    // The scene state changes during the call itself, while the scene is built in a later frame.
    EXPECT_EQ(LoadInScenes::CurrentSceneState(), SceneState::Hub);
    ASSERT_TRUE(FramesUntil([&] { return !built_.empty(); }, 30));
    EXPECT_EQ(built_.front(), "Hub");

    // With an enemy to fight, the battle loads (from a new game in the hub: the first one went
    // with the scene it stood in).
    Frames(3);
    // An empty enemy record is enough: its presence selects the battle, even with the first story
    // battle removed.
    PlayerData::CurrentEnemy = std::make_shared<MissionMap::EnemyShipData>();
    engine::GameObject::Create("NewGame")->AddComponent<NewGame>()->LoadGame();
    EXPECT_EQ(LoadInScenes::CurrentSceneState(), SceneState::BattleMap);
}

TEST_F(StartFlowsTest, TheStartUpConnectsLevelUpsCurrenciesStatisticsAndTheVideoFront) {
    using Quorvale::SocialPlatforms::PlayerStatsManager;
    using Quorvale::SocialPlatforms::PlayerStatsUpdater;
    namespace names = platform::firebase::names;
    // Installed after the start-up has run, so the events reach this service only if its handlers
    // look up the current one when they fire.
    auto analytics = std::make_shared<RecordingAnalytics>();
    Quorvale::Analytics::AnalyticsManager::SetService(analytics);
    Account* account = Account::Instance();

    // A level gained: the analytics event with the profile, and the statistic.
    account->GainExperience(600);
    ASSERT_EQ(account->Level(), 1);
    const auto* levelUp = analytics->Find(names::EventLevelUp);
    ASSERT_NE(levelUp, nullptr);
    ASSERT_FALSE(levelUp->parameters.empty());
    EXPECT_EQ(levelUp->parameters[0].name, names::ParameterLevel);
    // std::get throws when the variant holds another type, so this checks the 64-bit type as well
    // as the value.
    EXPECT_EQ(std::get<std::int64_t>(levelUp->parameters[0].value), 1);
    EXPECT_EQ(PlayerStatsManager::Instance().GetStat("leveled_up"), 1);

    // Gold earned and spent reach analytics under the counter's id.
    account->HardCurrencyProperty.AddCurrency(50);
    EXPECT_TRUE(account->PurchaseItem(20, CurrencyType::HardCurrency));
    const auto* earned = analytics->Find(names::EventEarnVirtualCurrency);
    ASSERT_NE(earned, nullptr);
    EXPECT_EQ(std::get<std::string>(earned->parameters[0].value), "Gold");
    // An earn event has the currency name first and the amount second; a spend event, checked
    // next, has them in the second and third place.
    EXPECT_EQ(std::get<std::int64_t>(earned->parameters[1].value), 50);
    const auto* spent = analytics->Find(names::EventSpendVirtualCurrency);
    ASSERT_NE(spent, nullptr);
    EXPECT_EQ(std::get<std::string>(spent->parameters[1].value), "Gold");
    EXPECT_EQ(std::get<std::int64_t>(spent->parameters[2].value), 20);

    // A player with more play time than the advert cool-down sees adverts.
    PlayerStatsManager::Instance().SetStats(PlayerStatsUpdater::Game_Time, account->adCooldown + 1);
    // The play time was set one past the cool-down, just beyond the limit, so adverts are no
    // longer held back.
    EXPECT_FALSE(account->NoAds());
}

}  // namespace
}  // namespace startup_test::start_flows_test
