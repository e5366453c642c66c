/*
 * Checks scene loading and unloading, object creation from builders and templates, cloning, and
 * the order of work within a frame. Each test starts with three registered builders, which create
 * one root object per scene, and drives the static SceneManager through the harness. LoadScene
 * takes effect before it returns, while asynchronous loads and unloads need engine.Step to move
 * on. Ref handles show whether an object is still alive, since they turn false after its
 * destruction, where a raw pointer would dangle. The later tests create objects from teardown
 * hooks and unload handlers and check which scene receives them and when they die.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace scene_test {

using namespace engine;

namespace {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Hub", "Map", "Extra"}) {
            // The lambda keeps only the pointer, which stays valid because it points at a string
            // literal. The name is turned into a string when the builder runs, giving "HubRoot"
            // and so on.
            SceneBuilders::Register(
                name, [name](Scene) { GameObject::Create(std::string(name) + "Root"); });
        }
        // "Extra" is registered but left out, so it can be loaded by name while its build index is
        // -1. "Hub" gets index 0 and "Map" index 1.
        SceneBuilders::SetBuildList({"Hub", "Map"});
    }
    void TearDown() override {
        // The reset comes first, while the builders are still registered. They are then removed by
        // name because the registry is static and outlasts the fixture.
        engine.Reset();
        for (const char* name : {"Hub", "Map", "Extra"}) SceneBuilders::Unregister(name);
        SceneBuilders::SetBuildList({});
    }
    static std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i)
            names.push_back(SceneManager::GetSceneAt(i).name());
        return names;
    }
    EngineTestHarness engine;
};

using Names = std::vector<std::string>;

TEST_F(SceneTest, SingleAndAdditiveLoadsAndKeptObjects) {
    SceneManager::LoadScene("Hub");
    EXPECT_EQ(Loaded(), (Names{"Hub"}));
    GameObject* keeper = GameObject::Create("Keeper");
    Object::DontDestroyOnLoad(keeper);
    EXPECT_TRUE(keeper->IsKeptAcrossLoads());
    GameObject* hubRoot = GameObject::Find("HubRoot");
    ASSERT_NE(hubRoot, nullptr);
    EXPECT_EQ(hubRoot->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);

    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    EXPECT_EQ(Loaded(), (Names{"Hub", "Extra"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Hub");  // additive keeps the active one
    EXPECT_EQ(SceneManager::GetSceneByName("Extra").buildIndex(), -1);

    // Taken before the single load, so that the loss of the old scene's objects can be seen
    // without touching a dead pointer.
    Ref<GameObject> hubRef = hubRoot;
    SceneManager::LoadScene(1);  // "Map", single
    EXPECT_EQ(Loaded(), (Names{"Map"}));
    EXPECT_FALSE(hubRef);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_FALSE(SceneManager::GetSceneByName("Hub").IsValid());
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1).name(), "Map");

    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    // The build list has two entries, so index 7 is out of range. Like the unknown name, it yields
    // a null operation and leaves "Map" loaded.
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Nowhere' couldn't be loaded"));
    EXPECT_EQ(Loaded(), (Names{"Map"}));
}

TEST_F(SceneTest, BackgroundLoadWithHeldActivation) {
    std::vector<std::string> events;
    SceneManager::sceneLoaded.Add(this, [&](Scene s, LoadSceneMode mode) {
        events.push_back("loaded " + s.name() +
                         (mode == LoadSceneMode::Single ? " single" : " add"));
    });
    SceneManager::activeSceneChanged.Add(
        this, [&](Scene, Scene next) { events.push_back("active " + next.name()); });
    auto op = SceneManager::LoadSceneAsync("Hub");
    ASSERT_NE(op, nullptr);
    // Holding activation lets the load advance to 0.9 and stop there. The scene is not visible to
    // GetSceneByName until activation is allowed.
    op->SetAllowSceneActivation(false);
    auto extra = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    bool completed = false;
    op->completed.Add(this, [&](AsyncOperation* done) { completed = done->isDone(); });
    EXPECT_EQ(op->progress(), 0.0f);
    std::vector<float> progress;
    for (int i = 0; i < 4; ++i) {
        engine.Step();
        progress.push_back(op->progress());
    }
    // The first two frames add 0.45 each; the other two show that progress then stays at 0.9 while
    // the load is held.
    EXPECT_EQ(progress, (std::vector<float>{0.45f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(extra->progress(), 0.0f);  // queued behind the held load
    EXPECT_FALSE(SceneManager::GetSceneByName("Hub").IsValid());

    op->SetAllowSceneActivation(true);
    engine.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(SceneManager::GetSceneByName("Hub").isLoaded());
    int late = 0;  // a handler added after completion is called at once, and only then
    // Adding 1 for the right operation and 100 for a wrong one lets a single number check both the
    // argument and the call count.
    op->completed.Add(this, [&](AsyncOperation* done) { late += done == op.get() ? 1 : 100; });
    EXPECT_EQ(late, 1);
    engine.Step(2);
    EXPECT_EQ(late, 1);
    EXPECT_TRUE(extra->isDone());
    EXPECT_EQ(Loaded(), (Names{"Hub", "Extra"}));
    // The active scene changes before sceneLoaded is sent, so a load handler already sees the new
    // active scene. The additive load reports no active change.
    EXPECT_EQ(events, (Names{"active Hub", "loaded Hub single", "loaded Extra add"}));

    // Active scene, set and unload.
    events.clear();
    EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Extra")));
    EXPECT_FALSE(SceneManager::SetActiveScene(Scene()));
    Ref<GameObject> extraRoot = GameObject::Find("ExtraRoot");
    auto unload = SceneManager::UnloadSceneAsync("Extra");
    ASSERT_NE(unload, nullptr);
    EXPECT_TRUE(extraRoot);
    // The unload is carried out during this frame; until then ExtraRoot is alive. As "Extra" was
    // the active scene, "Hub" takes over, which gives the second event.
    engine.Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(extraRoot);
    EXPECT_EQ(Loaded(), (Names{"Hub"}));
    EXPECT_EQ(events, (Names{"active Extra", "active Hub"}));

    LogCapture log;
    // Both refusals return null and log a warning: the first because a last scene must remain, the
    // second because "Extra" is already gone.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Hub"), nullptr);  // the last one stays
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Extra"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(SceneTest, BuilderObjectsAwakeAfterTheWholeBuild) {
    struct Needy : Behaviour {
        bool sawPartner = false;
        void Awake() override { sawPartner = GameObject::Find("Partner") != nullptr; }
    };
    SceneBuilders::Register("Needs", [](Scene) {
        // First is created before Partner on purpose. If Awake ran as soon as the component was
        // added, Find would return null and sawPartner would stay false.
        GameObject::Create("First")->AddComponent<Needy>();
        GameObject::Create("Partner");
    });
    SceneManager::LoadScene("Needs");
    EXPECT_TRUE(GameObject::Find("First")->GetComponent<Needy>()->sawPartner);
    // TearDown removes just the three common names, so this extra builder has to be removed here.
    SceneBuilders::Unregister("Needs");
}

struct Cannon : Behaviour {
    int power = 1;
    Ref<Transform> muzzle;
    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    // After the copy, muzzle still refers to the source's child. Remapping swaps it for the
    // matching child of the clone; without it, the copy would aim with the original's muzzle.
    void RemapReferences(const CloneMap& map) override { muzzle = map.Remap(muzzle); }
};
// It does not override CloneInto, and one such component is enough to make Instantiate refuse the
// whole object.
struct NotCloneable : Behaviour {};

TEST_F(SceneTest, TemplatesAndClones) {
    int builds = 0;
    // The builder runs once per Instantiate of the template, not on Register or Find, so two
    // instances leave builds at 2. It holds a reference to that local, hence the Unregister at the
    // end of the test.
    Templates::Register("Ships/Sloop", [&builds](GameObject& root) {
        ++builds;
        auto* cannon = root.AddComponent<Cannon>();
        cannon->power = 7;
        GameObject* muzzle = GameObject::Create("Muzzle", root.transform());
        muzzle->transform()->SetLocalPosition({0, 0, 2});
        cannon->muzzle = muzzle->transform();
    });
    const Template sloop = Templates::Find("Ships/Sloop");
    ASSERT_TRUE(sloop.IsValid());
    EXPECT_EQ(sloop.name(), "Sloop");

    GameObject* parent = GameObject::Create("Fleet");
    parent->transform()->SetPosition({100, 0, 0});
    GameObject* a =
        Object::Instantiate(sloop, Vector3(1, 0, 0), Quaternion::Identity(), parent->transform());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Sloop(Clone)");
    // The position given to Instantiate is in world space. Under a parent at x = 100 the ship
    // still stands at x = 1, and its muzzle, 2 along z from it, at (1, 0, 2).
    EXPECT_TRUE(a->transform()->position() == Vector3(1, 0, 0));
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    EXPECT_TRUE(a->transform()->Find("Muzzle")->position() == Vector3(1, 0, 2));
    GameObject* b = Object::Instantiate(sloop);
    EXPECT_EQ(builds, 2);
    EXPECT_NE(a->GetComponent<Cannon>(), b->GetComponent<Cannon>());

    // Cloning a live object copies its state and points its references at the copy.
    a->GetComponent<Cannon>()->power = 9;
    // No position is passed here, so the clone keeps the source's local position under the same
    // parent.
    GameObject* copy = Object::Instantiate(a, parent->transform());
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<Cannon>();
    EXPECT_EQ(copied->power, 9);
    EXPECT_EQ(copied->muzzle.Get(), copy->transform()->Find("Muzzle"));
    EXPECT_TRUE(copy->transform()->localPosition() == a->transform()->localPosition());

    LogCapture log;
    a->AddComponent<NotCloneable>();
    const std::size_t before = Object::FindObjectsOfType<GameObject>().size();
    EXPECT_EQ(Object::Instantiate(a), nullptr);
    // An equal count proves that the failed clone left no partly built objects behind.
    EXPECT_EQ(Object::FindObjectsOfType<GameObject>().size(), before);
    EXPECT_EQ(Object::Instantiate(Templates::Find("Ships/None")), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    Templates::Unregister("Ships/Sloop");
}

TEST_F(SceneTest, FrameOrderOfSystemsAndHooks) {
    std::vector<std::string> order;
    struct Hooks : Behaviour {
        // A local struct cannot use the test's local variables, so the list is reached through a
        // pointer. It must be set before the first Step, as the hooks use it unchecked.
        std::vector<std::string>* order = nullptr;
        void FixedUpdate() override { order->push_back("FixedUpdate"); }
        void Update() override { order->push_back("Update"); }
        void LateUpdate() override { order->push_back("LateUpdate"); }
    };
    auto* h = GameObject::Create("H")->AddComponent<Hooks>();
    h->order = &order;
    auto add = [&](LoopPhase phase, const char* id, int priority = 0) {
        PlayerLoop::AddSystem(
            phase, id, [&order, id] { order.push_back(id); }, priority);
    };
    // Systems are added out of phase order, so the expected list can come only from phase and
    // priority. Within Input, priority -1 goes ahead of the default 0 although it was added last.
    add(LoopPhase::Render, "render");
    add(LoopPhase::Input, "input");
    add(LoopPhase::PhysicsContacts, "contacts");
    add(LoopPhase::PhysicsStep, "physics");
    add(LoopPhase::Animation, "anim");
    add(LoopPhase::Tweens, "tweens");
    add(LoopPhase::Update, "bt");
    add(LoopPhase::EarlyUpdate, "io");
    add(LoopPhase::EndOfFrame, "late-work");
    add(LoopPhase::Input, "input-first", -1);
    engine.Step();
    // A frame of 1/30 s holds one 0.02 s fixed step, so FixedUpdate appears once. The hooks come
    // before the systems of their phase: Update precedes "bt".
    EXPECT_EQ(order,
              (Names{"input-first", "input", "io", "FixedUpdate", "physics", "contacts", "Update",
                     "bt", "anim", "LateUpdate", "tweens", "render", "late-work"}));
    EXPECT_TRUE(PlayerLoop::RemoveSystem("render"));
    EXPECT_FALSE(PlayerLoop::HasSystem("render"));
}

// Makes an object from its disable or destruction hook, as a careless script would.
struct Spawner : Behaviour {
    // The list is static because it must outlive the spawners that fill it, and it holds Refs so
    // that entries can be tested after their objects die.
    static std::vector<Ref<GameObject>>& Made() {
        static std::vector<Ref<GameObject>> made;
        return made;
    }
    bool onDisable = false;
    void Spawn() {
        GameObject* go = GameObject::Create("Orphan");
        go->AddComponent<coretest::Recorder>();
        Made().emplace_back(go);
    }
    void OnDisable() override {
        // The flag selects one of the two hooks, so a spawner makes a single object when it is
        // torn down, not one in each.
        if (onDisable) Spawn();
    }
    void OnDestroy() override {
        if (!onDisable) Spawn();
    }
};

TEST_F(SceneTest, ObjectsMadeDuringTeardownNeverOutliveTheirScene) {
    enum class Teardown { SingleLoad, AdditiveUnload, Quit };
    for (Teardown teardown : {Teardown::SingleLoad, Teardown::AdditiveUnload, Teardown::Quit}) {
        for (bool onDisable : {false, true}) {
            SCOPED_TRACE(testing::Message() << "teardown " << static_cast<int>(teardown)
                                            << (onDisable ? " OnDisable" : " OnDestroy"));
            engine.Reset();
            // Cleared after the reset, so that entries from spawners destroyed by the reset do not
            // count in this round.
            Spawner::Made().clear();
            SceneManager::LoadScene("Hub");
            SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
            Scene doomed = SceneManager::GetSceneByName(
                teardown == Teardown::AdditiveUnload ? "Extra" : "Hub");
            // New objects go to the active scene, so this places Host in the scene about to die.
            SceneManager::SetActiveScene(doomed);
            GameObject* host = GameObject::Create("Host");
            host->AddComponent<Spawner>()->onDisable = onDisable;
            GameObject* kept = GameObject::Create("Kept");
            kept->AddComponent<Spawner>()->onDisable = onDisable;
            // Kept survives both kinds of scene change, so only Host spawns there and one entry is
            // expected. Quit destroys both, hence two.
            Object::DontDestroyOnLoad(kept);
            engine.Step();

            if (teardown == Teardown::SingleLoad) {
                SceneManager::LoadScene("Map");
            } else if (teardown == Teardown::AdditiveUnload) {
                SceneManager::UnloadSceneAsync(doomed);
            } else {
                Application::Quit();
            }
            engine.Step(2);  // the dying scene's record is freed at the end of a frame
            if (teardown == Teardown::Quit) {
                ASSERT_EQ(Spawner::Made().size(), 2u);  // the host's and the kept one's
                for (auto& made : Spawner::Made()) EXPECT_FALSE(made);
                continue;
            }
            ASSERT_EQ(Spawner::Made().size(), 1u);
            for (auto& made : Spawner::Made()) {
                // The orphan may already be dead, which is allowed. If it lives, it must belong to
                // a loaded scene and stand last among that scene's roots.
                if (!made) continue;
                EXPECT_TRUE(made->scene().isLoaded());
                EXPECT_EQ(made->transform()->GetSiblingIndex(), made->scene().rootCount() - 1);
            }
            // Nothing made during the teardown survives the next single load.
            SceneManager::LoadScene("Hub");
            engine.Step();
            for (auto& made : Spawner::Made()) EXPECT_FALSE(made);
        }
    }
}

TEST_F(SceneTest, UnloadHandlersOfASingleLoadMakeObjectsInTheNewScene) {
    SceneManager::LoadScene("Hub");
    Ref<GameObject> made;
    // The handler runs when the old scene goes, yet Create already places the object in "Map", so
    // it does not die with "Hub".
    SceneManager::sceneUnloaded.Add(this, [&made](Scene) { made = GameObject::Create("Late"); });
    SceneManager::LoadScene("Map");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->scene(), SceneManager::GetSceneByName("Map"));
    // Removed before the next load; otherwise the handler would run again and point made at a new
    // live object, and the final check would fail.
    SceneManager::sceneUnloaded.Remove(this);
    SceneManager::LoadScene("Hub");
    EXPECT_FALSE(made);
}

}  // namespace
}  // namespace scene_test
