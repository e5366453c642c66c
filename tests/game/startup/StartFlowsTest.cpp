#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SystemInfo.h"
#include "engine/ui/Text.h"
#include "game/profile/account/Account.h"
#include "game/startup/LoaderLogic.h"
#include "game/startup/StartMenu.h"
#include "game/startup/app/BuildVersionUI.h"
#include "game/startup/app/FrameRateManager.h"
#include "game/startup/app/KeepSceneObjectActiveForPlatform.h"
#include "game/startup/app/ProgressBar.h"
#include "game/startup/app/RestartLevelAfterLostFocus.h"
#include "game/startup/permissions/CustomLocalisation.h"
#include "tests/game/startup/StartupFixture.h"

namespace startup_test {
namespace {

class StartFlowsTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        GameStartup::SetUp();
        for (const char* name :
             {"Hub", "HubEssentials", "MissionMap", "MissionMapEssentials", "HubStoryDialogue"}) {
            if (const auto* old = engine::SceneBuilders::Find(name)) saved_[name] = *old;
            engine::SceneBuilders::Register(
                name, [this, name](engine::Scene) { built_.push_back(name); });
        }
    }
    void TearDown() override {
        StartupTest::TearDown();
        for (const auto& [name, builder] : saved_) engine::SceneBuilders::Register(name, builder);
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        engine::SystemInfo::SetSystemLanguage(engine::SystemLanguage::English);
        engine::DateTime::SetClock({});
    }
    StartMenu* MakeMenu() {
        auto* holder = engine::GameObject::Create("StartMenu");
        holder->SetActive(false);
        auto* menu = holder->AddComponent<StartMenu>();
        continueButton_ = engine::GameObject::Create("Continue")->AddComponent<engine::Button>();
        warning_ = engine::GameObject::Create("Warning");
        warning_->SetActive(false);
        menu->Continuebutton = continueButton_;
        menu->NewGameWarning = warning_;
        holder->SetActive(true);
        return menu;
    }

    std::map<std::string, engine::SceneBuilders::Builder> saved_;
    std::vector<std::string> built_;
    engine::Button* continueButton_ = nullptr;
    engine::GameObject* warning_ = nullptr;
};

TEST_F(StartFlowsTest, ContinueResumesOnTheMapOrInTheHubByTheSavedFlag) {
    SecurePlayerPrefs::SetInt("SaveGameExists", 1);
    SecurePlayerPrefs::SetInt("Hub_tutorial", 1);
    // A save past the first story battle, which a fresh profile starts in.
    SecurePlayerPrefs::SetInt("CurrentStoryQuestIndex", 1);
    Account::Instance()->SetCurrentStoryQuestIndex(1);
    struct Case {
        std::optional<int> loadHub;
        std::string first;
    };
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
        EXPECT_EQ(built_.front(), c.first);
        Frames(3);
    }
}

TEST_F(StartFlowsTest, NewGameWarnsWhenASaveExistsAndKeepsBoughtGemsOnReset) {
    auto* menu = MakeMenu();
    EXPECT_FALSE(continueButton_->interactable());
    SecurePlayerPrefs::SetInt("SaveGameExists", 1);
    SecurePlayerPrefs::OnDataLoaded.Invoke();
    EXPECT_TRUE(continueButton_->interactable());
    menu->NewGameButton();
    EXPECT_TRUE(warning_->activeSelf());
    EXPECT_TRUE(built_.empty());

    struct Case {
        int purchased;
        int canShowAd;
    };
    for (const Case& c : {Case{3, 0}, Case{0, 1}}) {
        SecurePlayerPrefs::SetInt("PurchasedIAPCurrency", c.purchased);
        SecurePlayerPrefs::SetInt("HardCurrency", 77);
        menu->ResetPlayerPrefs();
        EXPECT_EQ(SecurePlayerPrefs::GetInt("PurchasedIAPCurrency", -1), c.purchased);
        EXPECT_EQ(SecurePlayerPrefs::GetInt("IAPCurrency", -1), c.purchased);
        EXPECT_EQ(SecurePlayerPrefs::GetInt("CanShowAd", -1), c.canShowAd);
        EXPECT_EQ(SecurePlayerPrefs::GetInt("SaveGameExists", 0), 0);
    }
}

TEST_F(StartFlowsTest, HiddenShortcutFiresOnTheFifthRightTapAfterFiveLeftTaps) {
    struct Case {
        const char* taps;
        bool fires;
    };
    for (const Case& c :
         {Case{"LRLRLRLRLR", true}, Case{"LLLLLRRRRR", true}, Case{"LLLLRRRRRLR", false}}) {
        SCOPED_TRACE(c.taps);
        engine_.Reset();
        LoadInScenes::ResetForTests();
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
        EXPECT_EQ(SecurePlayerPrefs::GetInt("SaveGameExists", 0), c.fires ? 1 : 0);
        EXPECT_EQ(LoadInScenes::CurrentSceneState(), c.fires ? SceneState::Hub : SceneState::None);
    }
}

TEST_F(StartFlowsTest, PermissionServiceAnswersTheLastCallerWithExactGrant) {
    PermissionManager* manager = PermissionManager::Instance();
    EXPECT_EQ(PermissionManager::Instance(), manager);
    EXPECT_EQ(manager->gameObject()->name(), "PermissionManager");
    std::vector<std::string> answers;
    manager->RequestPermission("p", [&](bool ok) { answers.push_back(ok ? "1:yes" : "1:no"); });
    manager->RequestPermission("p", [&](bool ok) { answers.push_back(ok ? "2:yes" : "2:no"); });
    ASSERT_EQ(android_->pluginRequests.size(), 2u);
    android_->pluginRequests[0]("PERMISSION_GRANTED");
    android_->pluginRequests[1]("PERMISSION_GRANTED");
    EXPECT_EQ(answers, std::vector<std::string>{"2:yes"});
    for (const char* message : {"PERMISSION_DENIED", "permission_granted", ""}) {
        bool got = true;
        manager->CheckPermissionAsync("p", [&](bool ok) { got = ok; });
        android_->pluginRequests.back()(message);
        EXPECT_FALSE(got) << message;
    }
}

TEST_F(StartFlowsTest, LoaderLogicAsksThroughThePopUpOnceThenDirectly) {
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
    EXPECT_FALSE(start()->activeSelf());
    EXPECT_TRUE(android_->pluginRequests.empty());

    android_->granted = false;
    EXPECT_TRUE(start()->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("permissionStorageDialogShown", 0), 1);
    EXPECT_TRUE(android_->pluginRequests.empty());  // the pop-up's button asks
    start();
    EXPECT_EQ(android_->pluginRequests.size(), 1u);
}

TEST_F(StartFlowsTest, PermissionTextFollowsTheDeviceLanguage) {
    struct Case {
        engine::SystemLanguage language;
        int index;
    };
    for (const Case& c :
         {Case{engine::SystemLanguage::Portuguese, 4}, Case{engine::SystemLanguage::Japanese, 9},
          Case{engine::SystemLanguage::Ukrainian, 0}, Case{engine::SystemLanguage::Chinese, 0},
          Case{engine::SystemLanguage::Dutch, 0}}) {
        EXPECT_EQ(CustomLocalisation::LanguageIndex(c.language), c.index);
    }
    engine::SystemInfo::SetSystemLanguage(engine::SystemLanguage::German);
    auto* go = engine::GameObject::Create("Text");
    go->SetActive(false);
    auto* text = go->AddComponent<engine::Text>();
    text->SetText("authored");
    auto* local = go->AddComponent<CustomLocalisation>();
    local->Text[2] = "";
    go->SetActive(true);
    EXPECT_EQ(text->text(), "authored");  // an empty entry leaves the text
    go->SetActive(false);
    local->OverrideText = true;
    go->SetActive(true);
    EXPECT_NE(text->text().find("Saltreign"), std::string::npos);
    EXPECT_NE(text->text().find(" \n \n "), std::string::npos);
}

TEST_F(StartFlowsTest, LongAbsenceRebuildsThePlace) {
    engine::DateTime now(2024, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    engine::DateTime::SetClock([&] { return now; });
    SecurePlayerPrefs::SetInt("Hub_tutorial", 1);
    auto* restart = RestartLevelAfterLostFocus::Instance();
    restart->OnApplicationFocus(false);
    now = now.AddMinutes(10);
    restart->OnApplicationFocus(true);  // no place loaded yet
    Frames(3);
    EXPECT_TRUE(built_.empty());

    LoadInScenes::Instance()->LoadMissionMap(MissionMapState::MissionMap);
    Frames(5);
    built_.clear();
    struct Case {
        double awaySeconds;
        bool restarts;
    };
    for (const Case& c : {Case{300.0, false}, Case{301.0, true}}) {
        restart->OnApplicationFocus(false);
        now = now.AddSeconds(c.awaySeconds);
        restart->OnApplicationFocus(true);
        Frames(5);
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
    EXPECT_EQ(ProgressBar::PercentText(0.999f), "99%");
    EXPECT_EQ(ProgressBar::PercentText(1.0f), "100%");

    auto* versionText = engine::GameObject::Create("Version")->AddComponent<engine::Text>();
    engine::GameObject::Create("NoText")->AddComponent<BuildVersionUI>();
    engine::GameObject::Create("WithText")->AddComponent<BuildVersionUI>()->VersionText =
        versionText;
    Frames(1);
    EXPECT_EQ(versionText->text(), "Version: " + engine::Application::version());

    engine::GameObject::Create("Rate")->AddComponent<FrameRateManager>();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);

    auto* ios = engine::GameObject::Create("IosOnly");
    ios->AddComponent<KeepSceneObjectActiveForPlatform>()->_platformForWhichToKeepActive =
        engine::RuntimePlatform::IPhonePlayer;
    ios->SetActive(false);
    ios->SetActive(true);
    EXPECT_FALSE(ios->activeSelf());
}

}  // namespace
}  // namespace startup_test
