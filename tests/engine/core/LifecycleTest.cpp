/*
 * Pins the order in which the engine calls behaviour hooks, from creation through frames, scene
 * loads and destruction to quitting. Recorder components and the scene events write lines into one
 * shared journal, and TakeJournal hands over what was written since the last call and empties it.
 * The tests act on objects, step the engine by whole frames and compare the lines, so an extra,
 * missing or misplaced hook shows up as a difference.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace lifecycle_test {

using namespace engine;
using coretest::EarlyRecorder;
using coretest::Recorder;
using coretest::TakeJournal;

namespace {

// Gives each test an empty journal, two registered scenes and a running engine. Scene LifeOne
// mixes a normal, an early and an inactive object; LifeTwo holds a single one.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        TakeJournal();
        // Lower numbers run first, so B comes ahead of A and P below although it is created after
        // them.
        ExecutionOrder::Set<EarlyRecorder>(-10);
        SceneBuilders::Register("LifeOne", [](Scene) {
            GameObject::Create("A")->AddComponent<Recorder>();
            GameObject::Create("B")->AddComponent<EarlyRecorder>();
            GameObject* sleeper = GameObject::Create("Sleeper");
            // Switched off before the component is added, so its Awake stays owed until the first
            // activation.
            sleeper->SetActive(false);
            sleeper->AddComponent<Recorder>();
        });
        SceneBuilders::Register("LifeTwo",
                                [](Scene) { GameObject::Create("C")->AddComponent<Recorder>(); });
        // Scene events go into the same journal as the hooks, so one comparison also shows where
        // they fall between them.
        SceneManager::sceneLoaded.Add(this, [](Scene s, LoadSceneMode) {
            coretest::Journal().push_back("sceneLoaded " + s.name());
        });
        SceneManager::sceneUnloaded.Add(
            this, [](Scene s) { coretest::Journal().push_back("sceneUnloaded " + s.name()); });
    }
    void TearDown() override {
        engine.Reset();
        SceneBuilders::Unregister("LifeOne");
        SceneBuilders::Unregister("LifeTwo");
        ExecutionOrder::Clear();
        // Drained after the engine reset, so lines written while objects are torn down do not
        // reach the next test.
        TakeJournal();
    }
    EngineTestHarness engine;
};

using Lines = std::vector<std::string>;

// One continuous story: each part starts from the objects and the fixed-step time left by the
// parts before it, so moving or removing a step changes the lines expected later.
TEST_F(LifecycleTest, WholeOrderAcrossTwoObjectsAndASceneLoad) {
    // A kept-across-loads object made before the scene.
    GameObject* keeper = GameObject::Create("P");
    keeper->AddComponent<Recorder>();
    Object::DontDestroyOnLoad(keeper);
    EXPECT_EQ(TakeJournal(), (Lines{"P.Awake", "P.OnEnable"}));

    // The load is complete when the call returns: its lines are checked before any frame is
    // stepped.
    SceneManager::LoadScene("LifeOne");
    // Creation hooks after the whole build, by execution order; the inactive one waits.
    EXPECT_EQ(TakeJournal(), (Lines{"sceneUnloaded Untitled", "B.Awake", "B.OnEnable", "A.Awake",
                                    "A.OnEnable", "sceneLoaded LifeOne"}));

    engine.Step();  // 1/30 s: one fixed step of 0.02 s
    // Every Start comes before the first FixedUpdate, and a phase visits all objects before the
    // next phase begins. B leads by its execution order; P goes before A because it was enabled
    // earlier.
    EXPECT_EQ(TakeJournal(), (Lines{"B.Start", "P.Start", "A.Start", "B.FixedUpdate",
                                    "P.FixedUpdate", "A.FixedUpdate", "B.Update", "P.Update",
                                    "A.Update", "B.LateUpdate", "P.LateUpdate", "A.LateUpdate"}));

    GameObject* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    a->SetActive(false);
    a->SetActive(true);
    // Awake is not repeated: switching an object off and on gives just the disable and enable
    // pair.
    EXPECT_EQ(TakeJournal(), (Lines{"A.OnDisable", "A.OnEnable"}));

    // The sleeper wakes on its first activation, and starts in the next update phase.
    GameObject* sleeper = GameObject::Find("/Sleeper");
    EXPECT_EQ(sleeper, nullptr);  // Find ignores inactive objects
    // The list of root objects includes inactive ones, which makes it the way to reach the
    // sleeper.
    for (GameObject* go : SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (go->name() == "Sleeper") sleeper = go;
    }
    ASSERT_NE(sleeper, nullptr);
    sleeper->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Lines{"Sleeper.Awake", "Sleeper.OnEnable"}));
    // Disabled before its Start has run, which also explains why the later scene load finds
    // nothing to disable on it.
    sleeper->GetComponent<Recorder>()->SetEnabled(false);
    EXPECT_EQ(TakeJournal(), (Lines{"Sleeper.OnDisable"}));

    // Deferred destruction: the object answers until the end of the frame.
    Object::Destroy(a);
    EXPECT_FALSE(a->IsDestroyed());
    engine.Step();
    const Lines frame = TakeJournal();
    ASSERT_GE(frame.size(), 2u);
    EXPECT_EQ(frame[frame.size() - 2], "A.OnDisable");
    EXPECT_EQ(frame.back(), "A.OnDestroy");
    // The object marked for destruction still gets its Update in this frame; its last two hooks
    // close the frame.
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "A.Update"), 1);

    // A single load: old objects go (disable first), the kept one stays.
    SceneManager::LoadScene("LifeTwo");
    // Sleeper is awake but already disabled, so it gets OnDestroy without OnDisable. The new
    // scene's hooks start after the old scene is reported unloaded.
    EXPECT_EQ(TakeJournal(),
              (Lines{"B.OnDisable", "B.OnDestroy", "Sleeper.OnDestroy", "sceneUnloaded LifeOne",
                     "C.Awake", "C.OnEnable", "sceneLoaded LifeTwo"}));
    // Three frames make 0.1 s, or five fixed steps: one in the first frame, two in the second, two
    // now.
    engine.Step();  // the fixed-step accumulator holds two steps this frame
    EXPECT_EQ(TakeJournal(),
              (Lines{"C.Start", "P.FixedUpdate", "C.FixedUpdate", "P.FixedUpdate", "C.FixedUpdate",
                     "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate"}));

    // Application hooks reach every live behaviour; quit destroys the kept ones too.
    Application::SetFocus(false);
    Application::SetPause(true);
    EXPECT_EQ(TakeJournal(),
              (Lines{"P.Focus(false)", "C.Focus(false)", "P.Pause(true)", "C.Pause(true)"}));
    Application::Quit();
    // Both Quit hooks run before anything is destroyed; then the scene's object goes ahead of the
    // kept one.
    EXPECT_EQ(TakeJournal(), (Lines{"P.Quit", "C.Quit", "C.OnDisable", "C.OnDestroy", "P.OnDisable",
                                    "P.OnDestroy"}));
    EXPECT_FALSE(Application::isPlaying());
    engine.Step();
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(LifecycleTest, AddComponentRunsCreationHooksAtOnceOnActiveObjectsOnly) {
    GameObject* live = GameObject::Create("Live");
    live->AddComponent<Recorder>();
    EXPECT_EQ(TakeJournal(), (Lines{"Live.Awake", "Live.OnEnable"}));

    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    off->AddComponent<Recorder>();
    EXPECT_TRUE(TakeJournal().empty());

    // A child of an inactive parent is inactive in the hierarchy.
    GameObject* child = GameObject::Create("Child", off->transform());
    child->AddComponent<Recorder>();
    EXPECT_TRUE(child->activeSelf());
    // The object's own switch is still on; the parent's switch is what holds back its hooks.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(TakeJournal().empty());

    // Switching the parent on wakes the parent first, and each object gets Awake and OnEnable
    // together before the next one.
    off->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Lines{"Off.Awake", "Off.OnEnable", "Child.Awake", "Child.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBeforeStartStartsOnlyWhenEnabled) {
    auto* r = GameObject::Create("R")->AddComponent<Recorder>();
    r->SetEnabled(false);
    // Drops the lines of creation and disabling; Awake has already run, Start has not.
    TakeJournal();
    engine.Step(2);
    EXPECT_TRUE(TakeJournal().empty());
    // The two frames spent disabled do not use up Start: it follows directly after OnEnable.
    r->SetEnabled(true);
    engine.Step();
    const Lines frame = TakeJournal();
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame[0], "R.OnEnable");
    EXPECT_EQ(frame[1], "R.Start");
}

TEST_F(LifecycleTest, DestroyImmediateAndNeverAwokenObjects) {
    GameObject* off = GameObject::Create("Never");
    off->SetActive(false);
    off->AddComponent<Recorder>();
    Object::DestroyImmediate(off);
    EXPECT_TRUE(TakeJournal().empty());  // no creation hook, so no destruction hook

    GameObject* go = GameObject::Create("Now");
    auto* r = go->AddComponent<Recorder>();
    TakeJournal();
    Ref<Recorder> ref = r;
    // Destroys the component alone. The Ref turns false at once, while the object that carried it
    // lives on without it.
    Object::DestroyImmediate(r);
    EXPECT_EQ(TakeJournal(), (Lines{"Now.OnDisable", "Now.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(go->IsDestroyed());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    GameObject* go = GameObject::Create("Later");
    Ref<GameObject> ref = go;
    Object::Destroy(go, 0.5f);
    // 14 frames of 1/30 s stay short of the 0.5 s delay; the 15th reaches it.
    engine.Step(14);  // 0.467 s
    EXPECT_TRUE(ref);
    engine.Step(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    LogCapture log;
    // Created before the recorder with the same order, so the exception comes ahead of R's turn.
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("R")->AddComponent<Recorder>();
    TakeJournal();
    engine.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    const Lines frame = TakeJournal();
    // LateUpdate follows Update, so finding it shows the frame went past the phase that threw.
    EXPECT_NE(std::find(frame.begin(), frame.end(), "R.LateUpdate"), frame.end());
}

TEST_F(LifecycleTest, BehaviourSwitchedOffAndOnByAnEarlierOneStillRunsItsTurn) {
    // The toggler runs first (same order, enabled first) and flicks the recorder off and on in
    // every hook.
    struct Toggler : Behaviour {
        Ref<Behaviour> target;
        void Flick() {
            target->SetEnabled(false);
            target->SetEnabled(true);
        }
        void FixedUpdate() override { Flick(); }
        void Update() override { Flick(); }
        void LateUpdate() override { Flick(); }
    };
    auto* toggler = GameObject::Create("T")->AddComponent<Toggler>();
    toggler->target = GameObject::Create("R")->AddComponent<Recorder>();
    // The frame now equals one fixed step, so three frames mean three calls of each hook,
    // FixedUpdate included.
    engine.SetFrameTime(0.02f);
    engine.Step();  // Start
    TakeJournal();
    engine.Step(3);
    const Lines journal = TakeJournal();
    for (const char* hook : {"R.FixedUpdate", "R.Update", "R.LateUpdate"}) {
        // An exact count catches both faults: a turn lost by the switching and a turn run twice.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), hook), 3) << hook;
    }
}

}  // namespace
}  // namespace lifecycle_test
