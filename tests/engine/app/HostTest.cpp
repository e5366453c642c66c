/*
 * Drives the host in-process through its option parser and its run loop, and forks children where
 * another process must hold the folder lock or be ended by a signal. Most tests register a "Boot"
 * scene builder, put it in the build list, fill HostOptions, then judge the run by its exit code,
 * its frame count and the engine's global state. Builders, data folder and time are shared by the
 * whole process, so the fixture puts them back, and tests that run several hosts in a loop reset
 * the engine on each pass. Registration has to come before Run, which loads the first scene
 * itself.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>
#include <thread>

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

namespace host_test {

using namespace engine;

namespace {

class HostTest : public ::testing::Test {
protected:
    // Each test holds a data folder of its own (the host locks the one it runs on).
    void SetUp() override {
        // The old folder is kept so that TearDown can point Paths back to it before dataDir_ is
        // destroyed; otherwise Paths would go on naming a folder whose owner is gone.
        previousDataDir_ = Paths::DataDir();
        Paths::SetDataDir(dataDir_.path());
    }
    void TearDown() override {
        // The build list and builders outlive a test, and one builder captures a test's local
        // vector by reference. Left registered, it could be called later with that vector already
        // gone.
        SceneBuilders::SetBuildList({});
        SceneBuilders::Unregister("Boot");
        Log::SetMinLevel(LogLevel::Debug);
        Paths::SetDataDir(previousDataDir_);
    }
    EngineTestHarness engine;
    TempFolder dataDir_{"host"};
    std::filesystem::path previousDataDir_;
};

TEST_F(HostTest, ParsesOptions) {
    const char* argv[] = {"saltreign", "--headless", "--frames", "12",          "--frame-time",
                          "0.05",      "--seed",     "7",        "--log-level", "warning"};
    HostOptions o;
    // -1 means "carry on and run"; any other value is an exit code. The 10 counts the program
    // name, the lone --headless and four option-value pairs: 1 + 1 + 8.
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
    // Seed and frame time are optionals, so "not given" stays distinct from a given value. The
    // frame count has no such state: 0 stands for no limit.
    EXPECT_FALSE(defaults.seed.has_value());
    EXPECT_EQ(defaults.frames, 0);
    EXPECT_FALSE(defaults.frameTime.has_value());

    const char* bad[] = {"saltreign", "--log-level", "loud"};
    HostOptions rejected;
    EXPECT_NE(Host::ParseOptions(3, bad, rejected), -1);
}

TEST_F(HostTest, BadNumbersAreRefusedInPlainWords) {
    struct Case {
        const char* option;
        const char* value;
        const char* says;
    };
    // The first row of each numeric range checks the full wording with its limits, the later rows
    // just the start of it. NaN needs its own row because every ordered comparison with it is
    // false, so a check for "too small or too large" alone would let it pass.
    const Case refused[] = {
        {"--frame-time", "nan", "is not a frame time (seconds from 0.001 to 1)"},
        {"--frame-time", "inf", "is not a frame time"},
        {"--frame-time", "1e300", "is not a frame time"},
        {"--frame-time", "0", "is not a frame time"},
        {"--frame-time", "-0.5", "is not a frame time"},
        {"--frame-time", "2", "is not a frame time"},
        {"--frames", "abc", "is not a frame count (a whole number from 0 to 2147483647)"},
        {"--frames", "-1", "is not a frame count"},
        {"--frames", "99999999999", "is not a frame count"},
        {"--frames", "1.5", "is not a frame count"},
        {"--seed", "x", "is not a seed"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        const char* argv[] = {"saltreign", c.option, c.value};
        HostOptions o;
        ::testing::internal::CaptureStderr();
        const int code = Host::ParseOptions(3, argv, o);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_GT(code, 0);
        // The message must name the option and quote the value as typed, for example: --frames:
        // "abc" is not a frame count.
        EXPECT_NE(said.find(std::string(c.option) + ": \"" + c.value + "\" " + c.says),
                  std::string::npos)
            << said;
        EXPECT_EQ(said.find("1.79769"), std::string::npos) << said;
    }
    {
        // An empty data folder name would quietly mean the default folder.
        const char* argv[] = {"saltreign", "--data-dir", ""};
        HostOptions o;
        ::testing::internal::CaptureStderr();
        EXPECT_GT(Host::ParseOptions(3, argv, o), 0);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("the data folder must be named"), std::string::npos) << said;
    }
    // Both ends of the range are included: 0.001 and 1 pass here, while 0 and 2 are refused above.
    for (const char* value : {"0.001", "1", "0.0333"}) {
        const char* argv[] = {"saltreign", "--frame-time", value};
        HostOptions o;
        ASSERT_EQ(Host::ParseOptions(3, argv, o), -1) << value;
        EXPECT_FLOAT_EQ(*o.frameTime, std::stof(value));
    }
}

TEST_F(HostTest, AStopRequestCutsAPacedFrameShort) {
    // A paced one-second frame; the stop comes during its wait.
    double slept = 0.0;
    // The callback stands in for the real sleep, so the test takes no wall-clock time and slept
    // adds up what was asked for. The stop is requested from inside the first sleep, the way a
    // signal could arrive in the middle of a wait.
    HeadlessBackend paced(1.0f, true, [&](double seconds) {
        slept += seconds;
        Host::RequestStop();
    });
    float dt = 0.0f;
    ASSERT_TRUE(paced.BeginFrame(dt));
    paced.EndFrame();
    EXPECT_GT(slept, 0.0);
    // The wait has to be cut into slices of at most 0.05 s with the stop checked between them. A
    // single sleep for the whole frame would make slept about 1.0.
    EXPECT_LE(slept, 0.05);

    // Run by the host, the loop then ends at once, after the frame.
    struct StopInUpdate : Behaviour {
        void Update() override { Host::RequestStop(); }
    };
    SceneBuilders::Register("Boot",
                            [](Scene) { GameObject::Create("S")->AddComponent<StopInUpdate>(); });
    SceneBuilders::SetBuildList({"Boot"});
    HostOptions o;
    // No frame count is set, so the stop request is what ends this run.
    o.headless = true;
    o.frameTime = 1.0f;
    Host host(o);
    slept = 0.0;
    host.SetBackend(std::make_unique<HeadlessBackend>(o.frameTime, true,
                                                      [&](double seconds) { slept += seconds; }));
    EXPECT_EQ(host.Run(), 0);
    // One frame also shows that the stop requested in the first half of the test was not still
    // pending when this loop began.
    EXPECT_EQ(host.framesRun(), 1);
    EXPECT_LE(slept, 0.05);
    EXPECT_TRUE(Application::hasQuit());
}

TEST_F(HostTest, RefusesToStartWithoutAUsableDataFolder) {
    SceneBuilders::Register("Boot", [](Scene) { GameObject::Create("BootRoot"); });
    SceneBuilders::SetBuildList({"Boot"});
    const TempFolder scratch("host-bad-data");
    std::ofstream(scratch / "a-file") << "x";
    // The first path is a regular file; the second lies below that file, so it cannot be created
    // as a folder either.
    for (const auto& folder : {scratch / "a-file", scratch / "a-file" / "below"}) {
        SCOPED_TRACE(folder.string());
        engine.Reset();
        HostOptions o;
        o.headless = true;
        o.frames = 3;
        o.dataDir = folder.string();
        Host host(o);
        LogCapture log;
        EXPECT_EQ(host.Run(), Host::kExitNoDataFolder);
        EXPECT_EQ(host.framesRun(), 0);
        // The folder is checked before the scene is loaded: a refused start must leave no objects
        // behind, just the exit code and the two log messages.
        EXPECT_EQ(GameObject::Find("BootRoot"), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be used"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not starting"));
    }
}

TEST_F(HostTest, ASecondInstanceOnTheSameDataFolderRefusesToStart) {
    // Another process holds the folder: a child takes its lock as an instance does and waits
    // for the parent (only system calls after the fork).
    const std::string folder = dataDir_.path().string();
    // Two one-way signals: the child writes its answer to ready, and the parent lets the child go
    // by closing its end of release. The folder name is built before the fork so that the child
    // need not allocate memory.
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(release[1]);
        ::close(ready[0]);
        // The lock is taken on the folder itself and not on a file inside it, which is why
        // deleting the folder's contents later in this test cannot free it.
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        const char answer = locked ? 'y' : 'n';
        (void)!::write(ready[1], &answer, 1);
        // This read blocks until the parent closes release[1] and end of file arrives. The child
        // had to close its own copy of that end first, or it would keep the pipe open and wait
        // forever.
        char done = 0;
        (void)!::read(release[0], &done, 1);
        ::_exit(0);
    }
    ::close(release[0]);
    ::close(ready[1]);
    char answer = 0;
    // With the parent's copy of ready[1] closed, a child that dies early gives a read of 0 and a
    // failed assertion, not a hang.
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(answer, 'y');

    // No data folder is given, so these hosts all compete for the one SetUp handed to Paths.
    HostOptions o;
    o.headless = true;
    o.frames = 2;
    {
        Host second(o);
        LogCapture log;
        EXPECT_EQ(second.Run(), Host::kExitNoDataFolder);
        EXPECT_EQ(second.framesRun(), 0);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "another instance of the game is using it"));
    }
    ::close(release[1]);
    // Reaping the child makes sure its descriptor, and the lock with it, is gone before the next
    // host tries the folder.
    int status = 0;
    ::waitpid(child, &status, 0);
    // Two hosts in one process exclude each other the same way.
    {
        Host first(o);
        // The lock lasts as long as the Host object and not just for Run: first has finished its
        // frames but is still in scope, so second is refused.
        EXPECT_EQ(first.Run(), 0);
        Host second(o);
        EXPECT_EQ(second.Run(), Host::kExitNoDataFolder);
    }
    // What is deleted from the folder while a game holds it (here everything, an old build's
    // "saltreign.lock" too) leaves it held.
    {
        std::ofstream(dataDir_ / "saltreign.lock") << "";
        Host first(o);
        struct EmptyTheFolder : Behaviour {
            void Update() override {
                for (const auto& entry : std::filesystem::directory_iterator(Paths::DataDir()))
                    std::filesystem::remove_all(entry.path());
            }
        };
        SceneBuilders::Register(
            "Boot", [](Scene) { GameObject::Create("S")->AddComponent<EmptyTheFolder>(); });
        SceneBuilders::SetBuildList({"Boot"});
        EXPECT_EQ(first.Run(), 0);
        // Empty after the run means that the host keeps no file of its own there whose loss could
        // matter; the second host must be refused all the same.
        EXPECT_TRUE(std::filesystem::is_empty(dataDir_.path()));
        Host second(o);
        LogCapture log;
        EXPECT_EQ(second.Run(), Host::kExitNoDataFolder);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "another instance of the game is using it"));
    }
    // Once the holder is gone the folder is free again.
    Host again(o);
    EXPECT_EQ(again.Run(), 0);
    EXPECT_EQ(again.framesRun(), 2);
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
    // Five frames of 0.05 s add up to 0.25 s of game time, whatever the wall clock says.
    EXPECT_NEAR(Time::time(), 0.25f, 1e-5f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
    EXPECT_NE(GameObject::Find("BootRoot"), nullptr);
}

TEST_F(HostTest, StopRequestQuitsTheApplication) {
    HostOptions o;
    o.headless = true;
    // Zero means no limit, so without the stop request this run would not end.
    o.frames = 0;
    Host host(o);
    struct StopSoon : Behaviour {
        void Update() override {
            // The request comes during the third frame's Update. That frame is still finished and
            // counted, hence framesRun of 3 and not 2.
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
    // The folder is read when the callback runs, not when it is set. Finding o.dataDir there, and
    // not the fixture's folder, proves that Run had already switched Paths.
    host.SetModuleSetup([&] { order.push_back("modules in " + Paths::DataDir().string()); });
    EXPECT_EQ(host.Run(), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"modules in " + o.dataDir, "scene"}));
}

// A game process stopped by SIGTERM or SIGINT: a start-up stuck in its first scene ends by the
// signal within a few seconds; a running game answers it and finishes its quit, however long
// the quit's saving takes.
TEST_F(HostTest, ASignalEndsAStuckStartUpAndLetsARunningGameFinishItsQuit) {
    struct Case {
        const char* name;
        bool stuck;
        int signal;
    };
    for (const Case c : {Case{"stuck in the first scene, SIGTERM", true, SIGTERM},
                         Case{"stuck in the first scene, SIGINT", true, SIGINT},
                         Case{"running", false, SIGTERM}}) {
        SCOPED_TRACE(c.name);
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            // Static because the local struct and the captureless lambdas below cannot use an
            // automatic variable. The parent never runs this line, so each forked child
            // initialises its own copy with its own pipe.
            static int out = report[1];
            // Installed in the child alone, so the test process keeps its own signal behaviour.
            Host::InstallSignalHandlers();
            struct ReportRunning : Behaviour {
                void Start() override { (void)!::write(out, "r", 1); }
            };
            if (c.stuck) {
                SceneBuilders::Register("Boot", [](Scene) {
                    (void)!::write(out, "r", 1);
                    // pause returns once a handler has run, so the loop goes straight back to
                    // waiting. A handler that merely set a flag could not end this process.
                    for (;;) ::pause();
                });
            } else {
                SceneBuilders::Register(
                    "Boot", [](Scene) { GameObject::Create("S")->AddComponent<ReportRunning>(); });
            }
            SceneBuilders::SetBuildList({"Boot"});
            // The quit's saving outlasts the time a stuck process is given.
            Application::SetQuitWork([] {
                ::usleep(3'500'000);
                (void)!::write(out, "q", 1);
            });
            HostOptions o;
            o.headless = true;
            Host host(o);
            // The child leaves by _exit with the host's code, so it never returns into the test
            // runner or runs the parent's static destructors.
            const int code = host.Run();
            ::_exit(code);
        }
        ::close(report[1]);
        char seen = 0;
        // Waiting for 'r' ensures the handlers are installed and the child is in the wanted state
        // before the signal is sent.
        ASSERT_EQ(::read(report[0], &seen, 1), 1);
        EXPECT_EQ(seen, 'r');
        ::kill(child, c.signal);
        int status = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        pid_t ended = 0;
        // With WNOHANG, waitpid gives 0 while the child still runs and its pid once it has ended.
        // The 20 s limit leaves ample room for the 3.5 s of quit work.
        while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (ended == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "the signal did not end the process";
        } else if (c.stuck) {
            // A stuck start-up must die by the signal itself, so that whoever launched it sees
            // that cause and not an ordinary exit code.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            // The byte stays in the pipe after the child has exited. It is written after the 3.5 s
            // sleep, so its presence shows the quit work was not cut off.
            EXPECT_EQ(::read(report[0], &seen, 1), 1);
            EXPECT_EQ(seen, 'q') << "the quit ran to its end";
        }
        ::close(report[0]);
    }
}

}  // namespace

namespace {

// Asks for 60 frames per second on its third frame, as a later settings screen does.
struct AsksForSixty : Behaviour {
    void Update() override {
        // The new rate is set inside frame 3, whose length is already fixed, so it takes effect
        // from frame 4.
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
        // Each pass must start from time zero and without the 60 that the previous pass requested.
        engine.Reset();
        HostOptions o;
        o.headless = true;
        o.frames = 6;
        o.frameTime = c.frameTime;
        Host host(o);
        EXPECT_EQ(host.Run(), 0);
        // Following the rate gives 0.1 + 0.05 = 0.15 s; the given frame time gives 6 x 0.05 = 0.3
        // s, although the rate still ends at 60.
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
    // The same backend object now gives a shorter frame, so the rate cannot have been stored when
    // it was built.
    free.BeginFrame(dt);
    EXPECT_FLOAT_EQ(dt, 1.0f / 60.0f);
    HeadlessBackend fixed(0.1f, false);
    fixed.BeginFrame(dt);
    EXPECT_FLOAT_EQ(dt, 0.1f);
}

}  // namespace
}  // namespace host_test
