/*
 * Drives the boot controller, PreInitialization, through the answers it waits for before the game
 * goes on. There are two pairs: identifier and sign-in together start the save store, cloud data
 * and storage permission together start the next scene. Either half of a pair may come first, so
 * the tests run both orders. Some tests call the handlers directly on a controller of their own,
 * others activate the fixture's controller and run frames. The last one answers from a second
 * thread and checks that the work waits for the main loop.
 */
#include <thread>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "platform/services/PlatformServices.h"
#include "tests/game/startup/StartupFixture.h"

namespace startup_test::boot_controller_test {
namespace {

// The boot controller on an object of its own, with its panels and buttons; inactive until
// Activate() so a test can drive its handlers alone.
class BootControllerTest : public StartupTest {
protected:
    // The base set-up comes first; the scene list, the service and the panels are built on top of
    // it.
    void SetUp() override {
        StartupTest::SetUp();
        // The builder captures the fixture and counts how often the next scene is built. TearDown
        // has to unregister it before the fixture is gone.
        engine::SceneBuilders::Register("BootTestNext", [this](engine::Scene) { ++nextBuilt_; });
        engine::SceneBuilders::SetBuildList({"BootTestStart", "BootTestNext"});
        // Nobody can sign in.
        savedGames_ = std::exchange(platform::PlatformServices::Shared().playGames, nullptr);
        auto make = [](const char* name, bool active) {
            auto* go = engine::GameObject::Create(name);
            go->SetActive(active);
            return go;
        };
        request_ = make("PermissionRequest", false);
        denied_ = make("PermissionDenied", false);
        settings_ = make("SettingsButton", false);
        enable_ = make("EnableButton", false);
        // Created inactive, so adding the component does not start the boot sequence and the
        // panels can be assigned first.
        holder_ = make("Boot", false);
        boot_ = holder_->AddComponent<PreInitialization>();
        boot_->PermissionRequest = request_;
        boot_->PermissionDenied = denied_;
        boot_->SettingsButton = settings_;
        boot_->EnableButton = enable_;
    }
    // The mirror of SetUp: the platform service goes back last, after the base has cleaned up, so
    // nothing there runs with sign-in available again.
    void TearDown() override {
        engine::SceneBuilders::Unregister("BootTestNext");
        StartupTest::TearDown();
        platform::PlatformServices::Shared().playGames = std::move(savedGames_);
    }
    std::shared_ptr<platform::playgames::IPlayGamesPlatform> savedGames_;
    void Activate() { holder_->SetActive(true); }

    engine::GameObject* request_ = nullptr;
    engine::GameObject* denied_ = nullptr;
    engine::GameObject* settings_ = nullptr;
    engine::GameObject* enable_ = nullptr;
    engine::GameObject* holder_ = nullptr;
    PreInitialization* boot_ = nullptr;
    int nextBuilt_ = 0;
};

// Whichever answer comes second starts the load, and the log line names that handler. The sign-in
// is true in one case and false in the other: a refused sign-in is an answer too, and the game
// does not wait for a successful one.
TEST_F(BootControllerTest, SaveStoreLoadsOnceBothTheIdentifierAndTheSignInHaveAnswered) {
    struct Case {
        const char* name;
        bool identifierFirst;
        const char* loadLine;
    };
    for (const Case& c :
         {Case{"identifier first", true, "SecurePlayerPrefs Load called from OnSignIn"},
          Case{"sign-in first", false, "SecurePlayerPrefs Load called from AdIdLoaded"}}) {
        SCOPED_TRACE(c.name);
        auto* boot = engine::GameObject::Create("latch")->AddComponent<PreInitialization>();
        boot->gameObject()->SetActive(false);
        // A new capture per case, so lines logged by the first case cannot satisfy the second.
        engine::LogCapture log;
        if (c.identifierFirst) {
            boot->AdIdLoaded();
        } else {
            boot->OnSignIn(false);
        }
        EXPECT_FALSE(log.Contains("SecurePlayerPrefs Load called"));
        if (c.identifierFirst) {
            boot->OnSignIn(true);
        } else {
            boot->AdIdLoaded();
        }
        EXPECT_TRUE(log.Contains(c.loadLine));
        // The database load follows inside the same call; no frame runs in between.
        EXPECT_TRUE(log.Contains("Database Load called from SecurePlayerPrefs"));
    }
}

TEST_F(BootControllerTest, NextSceneLoadsOnceBothCloudDataAndPermissionAreIn) {
    // This controller is active. With the permission refused by the platform it cannot fill that
    // half of the pair by itself.
    android_->granted = false;  // the answer comes through HasPermission below
    for (bool cloudFirst : {true, false}) {
        SCOPED_TRACE(cloudFirst ? "cloud first" : "permission first");
        auto* boot = engine::GameObject::Create("latch")->AddComponent<PreInitialization>();
        if (cloudFirst) {
            boot->CloudDataLoaded();
        } else {
            boot->HasPermission(true);
        }
        EXPECT_EQ(boot->async, nullptr);
        if (cloudFirst) {
            boot->HasPermission(true);
        } else {
            boot->CloudDataLoaded();
        }
        ASSERT_NE(boot->async, nullptr);
        // The scene loads in the background but is held back from taking over.
        EXPECT_FALSE(boot->async->allowSceneActivation());
        boot->CloudDataLoaded();  // a second cloud answer starts nothing more
        // Destroy takes effect with the frame that follows, so this controller is gone before the
        // next order is tried.
        engine::Object::Destroy(boot->gameObject());
        Frames(1);
    }
}

TEST_F(BootControllerTest, HeldPermissionAndLoadedCloudActivateTheNextSceneWithAFullBar) {
    auto* bar = engine::GameObject::Create("bar")->AddComponent<engine::Slider>();
    engine::Object::DontDestroyOnLoad(bar->gameObject());  // read after the next scene loads
    // Assigned before Activate(), so the controller has its bar from the start of the sequence.
    boot_->slider = bar;
    Activate();
    // The permission is already held here, so the player is not asked for it.
    EXPECT_FALSE(request_->activeSelf());
    Frames(1);
    // This is the second half of the pair, so the load starts within the event itself. Building
    // the next scene takes further frames, up to 20 here.
    Quorvale::Cloud::CloudDatabase::OnDataLoaded.Invoke();
    ASSERT_NE(boot_->async, nullptr);
    EXPECT_TRUE(FramesUntil([&] { return nextBuilt_ == 1; }, 20));
    EXPECT_EQ(bar->value(), 1.0f);
}

// With a rationale the player can still be asked again, so the enable button shows; without one,
// the settings button. The second round also shows that the button of the first round is taken
// down.
TEST_F(BootControllerTest, RefusalShowsEnableOrSettingsByRationaleAndSettingsReturnGoesOn) {
    android_->granted = false;
    for (bool rationale : {true, false}) {
        SCOPED_TRACE(rationale ? "rationale" : "no rationale");
        android_->rationale = rationale;
        boot_->HasPermission(false);
        EXPECT_FALSE(request_->activeSelf());
        EXPECT_TRUE(denied_->activeSelf());
        EXPECT_EQ(enable_->activeSelf(), rationale);
        EXPECT_EQ(settings_->activeSelf(), !rationale);
    }

    // Lowered by hand after the direct calls above, so that the later checks see the panel raised
    // by the refused dialog.
    denied_->SetActive(false);
    Activate();  // the permission is missing: the request panel is up
    EXPECT_TRUE(request_->activeSelf());
    Frames(1);
    // The phone's own dialog refuses: the answer comes on its thread and runs on the main loop.
    boot_->RequestPermission();
    // Still down straight after the request, because the answer has only been posted; the next
    // frame handles it.
    EXPECT_FALSE(denied_->activeSelf());
    Frames(1);
    EXPECT_TRUE(denied_->activeSelf());

    // Fills the cloud half while the permission is still refused, so the later grant is enough to
    // start the next scene.
    Quorvale::Cloud::CloudDatabase::OnDataLoaded.Invoke();
    boot_->GoToSettings();
    EXPECT_TRUE(boot_->settingsOpened);
    // Coming back from the settings makes the controller look at the permission again. It is still
    // refused, so the denied panel stays and boot does not go on.
    boot_->OnApplicationFocus(true);  // back, still refused
    EXPECT_TRUE(denied_->activeSelf());
    EXPECT_FALSE(boot_->permissionsHandled);

    boot_->GoToSettings();
    // The second visit changes the platform's answer, and the same return of focus now closes both
    // panels and completes the pair.
    android_->granted = true;
    boot_->OnApplicationFocus(true);
    EXPECT_FALSE(denied_->activeSelf());
    EXPECT_FALSE(request_->activeSelf());
    EXPECT_TRUE(boot_->permissionsHandled);
    EXPECT_TRUE(FramesUntil([&] { return nextBuilt_ == 1; }, 20));
}

TEST_F(BootControllerTest, SilentIdentifierEndsTheWaitAfterTheTimeOut) {
    // Capturing begins before activation, since the waiting line is logged in the first frames.
    engine::LogCapture log;
    engine::Object::DontDestroyOnLoad(boot_->gameObject());  // read after the next scene loads
    Activate();
    Frames(1);
    EXPECT_TRUE(log.Contains("Waiting for interstitial ID"));
    EXPECT_FALSE(boot_->adIDLoaded);
    Frames(80);  // 8 s: past the 6 s the settings allow
    // Silence is treated as an answer: the flag goes up and the same handler runs as for a real
    // identifier, so the save store loads.
    EXPECT_TRUE(boot_->adIDLoaded);
    EXPECT_TRUE(log.Contains("SecurePlayerPrefs Load called from AdIdLoaded"));
    // A late answer changes nothing and is not handled a second time.
    qv_interstitial::OnUniqueIdentifierSet.Invoke();
    // The controller has taken its handler off, so a late identifier reaches nobody.
    EXPECT_EQ(qv_interstitial::OnUniqueIdentifierSet.Count(), 0);
}

TEST_F(BootControllerTest, PermissionAnswersOnThePlatformThreadOnlyPostToTheMainLoop) {
    struct Case {
        const char* name;
        bool granted;
        bool destroyedBeforeTheFrame;
    };
    for (const Case& c : {Case{"granted", true, false}, Case{"denied", false, false},
                          Case{"granted to a controller gone by then", true, true}}) {
        SCOPED_TRACE(c.name);
        // Refused at the start, so activation cannot settle the permission before the thread
        // answers.
        android_->granted = false;
        auto* holder = engine::GameObject::Create("Boot");
        holder->SetActive(false);
        auto* boot = holder->AddComponent<PreInitialization>();
        auto* denied = engine::GameObject::Create("Denied");
        denied->SetActive(false);
        boot->PermissionDenied = denied;
        holder->SetActive(true);
        Frames(1);
        // Empties the queue of anything posted during start-up; otherwise the counts of 1 below
        // would not stand for the answer alone.
        engine::MainThreadQueue::RunPending();

        // The platform answers on its own thread: nothing there but a post to the main loop.
        const auto callbacks = boot->RequestPermissionCallback;
        // Joined at once, so the answer has been given in full before the checks, and the
        // references captured here stay valid while the thread runs.
        std::thread([&] {
            if (c.granted) {
                callbacks.granted(PreInitialization::kStoragePermission);
            } else {
                callbacks.denied(PreInitialization::kStoragePermission);
            }
        }).join();
        // The callback has returned, yet neither the flag nor the panel has moved: the change
        // belongs to the main loop.
        EXPECT_FALSE(boot->permissionsHandled);
        EXPECT_FALSE(denied->activeSelf());
        if (c.destroyedBeforeTheFrame) {
            // Destroyed between the post and its run. The queued entry still counts as one, and
            // the frames after it show that nothing goes on touching the dead controller.
            engine::Object::DestroyImmediate(holder);
            EXPECT_EQ(engine::MainThreadQueue::RunPending(), 1);  // runs, finds nobody
            Frames(2);
            continue;
        }
        // One answer makes exactly one post.
        EXPECT_EQ(engine::MainThreadQueue::RunPending(), 1);
        Frames(1);
        EXPECT_EQ(boot->permissionsHandled, c.granted);
        EXPECT_EQ(denied->activeSelf(), !c.granted);
        engine::Object::DestroyImmediate(holder);
    }
}

}  // namespace
}  // namespace startup_test::boot_controller_test
