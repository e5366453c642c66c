#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Host.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"

using namespace engine;

namespace {

class HostTest : public ::testing::Test {
protected:
    void TearDown() override {
        SceneBuilders::SetBuildList({});
        SceneBuilders::Unregister("Boot");
        Log::SetMinLevel(LogLevel::Debug);
    }
    EngineTestHarness engine;
};

TEST_F(HostTest, ParsesOptions) {
    const char* argv[] = {"saltreign", "--headless", "--frames", "12",          "--frame-time",
                          "0.05",      "--seed",     "7",        "--log-level", "warning"};
    HostOptions o;
    ASSERT_EQ(Host::ParseOptions(10, argv, o), -1);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    ASSERT_TRUE(o.frameTime.has_value());
    EXPECT_FLOAT_EQ(*o.frameTime, 0.05f);
    ASSERT_TRUE(o.seed.has_value());
    EXPECT_EQ(*o.seed, 7);
    EXPECT_EQ(o.logLevel, "warning");

    HostOptions defaults;
    const char* bare[] = {"saltreign"};
    ASSERT_EQ(Host::ParseOptions(1, bare, defaults), -1);
    EXPECT_FALSE(defaults.seed.has_value());
    EXPECT_EQ(defaults.frames, 0);
    EXPECT_FALSE(defaults.frameTime.has_value());

    const char* bad[] = {"saltreign", "--log-level", "loud"};
    HostOptions rejected;
    EXPECT_NE(Host::ParseOptions(3, bad, rejected), -1);
}

TEST_F(HostTest, RunsTheFirstBuildSceneForTheGivenFrames) {
    SceneBuilders::Register("Boot", [](Scene) { GameObject::Create("BootRoot"); });
    SceneBuilders::SetBuildList({"Boot"});
    HostOptions o;
    o.headless = true;
    o.frames = 5;
    o.frameTime = 0.05f;
    Host host(o);
    EXPECT_EQ(host.Run(), 0);
    EXPECT_EQ(host.framesRun(), 5);
    EXPECT_EQ(Time::frameCount(), 5);
    EXPECT_NEAR(Time::time(), 0.25f, 1e-5f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
    EXPECT_NE(GameObject::Find("BootRoot"), nullptr);
}

TEST_F(HostTest, StopRequestQuitsTheApplication) {
    HostOptions o;
    o.headless = true;
    o.frames = 0;
    Host host(o);
    struct StopSoon : Behaviour {
        void Update() override {
            if (Time::frameCount() == 3) Host::RequestStop();
        }
    };
    SceneBuilders::Register("Boot",
                            [](Scene) { GameObject::Create("S")->AddComponent<StopSoon>(); });
    SceneBuilders::SetBuildList({"Boot"});
    host.Run();
    EXPECT_EQ(host.framesRun(), 3);
    EXPECT_TRUE(Application::hasQuit());
}

}  // namespace

namespace {

TEST_F(HostTest, ModuleSetupRunsAfterTheDataFolderAndBeforeTheFirstScene) {
    std::vector<std::string> order;
    SceneBuilders::Register("Boot", [&](Scene) { order.push_back("scene"); });
    SceneBuilders::SetBuildList({"Boot"});
    HostOptions o;
    o.headless = true;
    o.frames = 1;
    const TempFolder dataDir("host-setup");
    o.dataDir = dataDir.path().string();
    Host host(o);
    host.SetModuleSetup([&] { order.push_back("modules in " + Paths::DataDir().string()); });
    EXPECT_EQ(host.Run(), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"modules in " + o.dataDir, "scene"}));
}

}  // namespace

namespace {

// Asks for 60 frames per second on its third frame, as a later settings screen does.
struct AsksForSixty : Behaviour {
    void Update() override {
        if (Time::frameCount() == 3) Application::SetTargetFrameRate(60);
    }
};

TEST_F(HostTest, FramesFollowTheTargetFrameRateUnlessAFrameTimeIsGiven) {
    SceneBuilders::Register("Boot",
                            [](Scene) { GameObject::Create("S")->AddComponent<AsksForSixty>(); });
    SceneBuilders::SetBuildList({"Boot"});
    struct Case {
        std::optional<float> frameTime;
        float expectedTime;
    };
    // Frames 1 to 3 at the 30 the host starts with, then 3 at 60; a given frame time wins.
    const Case cases[] = {{std::nullopt, 3.0f / 30.0f + 3.0f / 60.0f}, {0.05f, 0.3f}};
    for (const Case& c : cases) {
        engine.Reset();
        HostOptions o;
        o.headless = true;
        o.frames = 6;
        o.frameTime = c.frameTime;
        Host host(o);
        EXPECT_EQ(host.Run(), 0);
        EXPECT_NEAR(Time::time(), c.expectedTime, 1e-5f);
        EXPECT_EQ(Application::targetFrameRate(), 60);
    }

    // The paced backend measures its frames the same way, read at each frame.
    Application::SetTargetFrameRate(-1);
    HeadlessBackend free(std::nullopt, false);
    float dt = 0.0f;
    free.BeginFrame(dt);
    EXPECT_FLOAT_EQ(dt, 1.0f / 30.0f);  // no request: the platform's 30
    Application::SetTargetFrameRate(60);
    free.BeginFrame(dt);
    EXPECT_FLOAT_EQ(dt, 1.0f / 60.0f);
    HeadlessBackend fixed(0.1f, false);
    fixed.BeginFrame(dt);
    EXPECT_FLOAT_EQ(dt, 0.1f);
}

}  // namespace
