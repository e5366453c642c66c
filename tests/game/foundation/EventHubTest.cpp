/*
 * Exercises the static event slots of EventManager and HubEvents: subscribing, removing, raising,
 * and asking a question through an event. A handler is added under an owner, either a component
 * with a member function or simply the address of a local used as a key. A raiser function then
 * calls the slot's handlers in the order they were added, and a request returns the last handler's
 * answer or a default. The slots outlive a test, so the tests depend on the statics being reset
 * between them. The fixture supplies a running engine and a log that listener components write to.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/presentation/menus/LostFocusHandler.h"

namespace event_hub_test {
namespace {

// A component whose member functions serve as handlers. `log` has to be set before OnWave is
// raised, which MakeListener does. Difficulty gives the tests a second operation of the same owner
// type.
class Listener : public engine::Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void OnWave(int index) { log->push_back(tag + std::to_string(index)); }
    float Difficulty() { return 2.5f; }
};

class EventHubTest : public ::testing::Test {
protected:
    // The object is created with a copy of the tag before the tag is moved into the listener, so
    // the order of these lines matters.
    Listener* MakeListener(std::string tag) {
        auto* l = engine::GameObject::Create(tag)->AddComponent<Listener>();
        l->log = &log;
        l->tag = std::move(tag);
        return l;
    }
    engine::EngineTestHarness engine;
    std::vector<std::string> log;
};

// Every slot of a hub registers its own reset: the reset of the program's statics (the test
// programs run it before each test) leaves no listener of a run for the next, in any hub.
TEST_F(EventHubTest, TheResetOfTheStaticsEmptiesEverySlotOfEveryHub) {
    // The address of `heard` is the owner key in both hubs, so no component is needed to
    // subscribe.
    int heard = 0;
    EventManager::OnWaveStart.Add(&heard, [&heard](int) { ++heard; });
    HubEvents::OnMainQuestUpdated.Add(&heard, [&heard] { ++heard; });
    // Shows that the subscription took hold; without it the checks after the reset could pass on a
    // slot that never had a listener.
    ASSERT_TRUE(EventManager::OnWaveStart.HasListeners());
    engine::StaticState::ResetAll();
    EXPECT_FALSE(EventManager::OnWaveStart.HasListeners());
    EXPECT_FALSE(HubEvents::OnMainQuestUpdated.HasListeners());
    EventManager::WaveStart(1);
    EXPECT_EQ(heard, 0);
}

// A request with no handler still has to return something: null for pointers, false for the yes/no
// question, 1 for the difficulty and 0 for the ammo amount.
TEST_F(EventHubTest, RequestEventsAnswerTheirDefaultsWithNobodyListening) {
    EXPECT_EQ(EventManager::RequestPlayer(), nullptr);
    EXPECT_FALSE(EventManager::IsBoardingComplete());
    EXPECT_EQ(EventManager::RequestObtainedLoot(), nullptr);
    EXPECT_FLOAT_EQ(EventManager::RequestDifficulty(), 1.0f);
    EXPECT_EQ(EventManager::RequestSpawnProjectile(nullptr), nullptr);
    EXPECT_EQ(EventManager::RequestEnemy(nullptr), nullptr);
    EXPECT_EQ(EventManager::RequestAmmoAmount(ProjectileType::Cannonball), 0);
}

TEST_F(EventHubTest, RequestCallsEveryHandlerAndAnswersWithTheLastOne) {
    int calls = 0;
    int first = 0;
    int second = 0;
    // The comma operator counts the call first and then returns the number after it. Both handlers
    // run, so `calls` ends at 2, but the 3 is overwritten by the later 7.
    EventManager::OnRequestAmmoAmount.Add(&first, [&](ProjectileType) { return ++calls, 3; });
    EventManager::OnRequestAmmoAmount.Add(&second, [&](ProjectileType) { return ++calls, 7; });
    EXPECT_EQ(EventManager::RequestAmmoAmount(ProjectileType::Chain), 7);
    EXPECT_EQ(calls, 2);
}

// A handler is known by its owner together with its operation, and adding the same pair twice
// keeps two entries.
TEST_F(EventHubTest, HandlerIdentityIsOwnerAndOperation) {
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    EventManager::OnWaveStart.Add(a, &Listener::OnWave);
    EventManager::OnWaveStart.Add(a, &Listener::OnWave);
    EventManager::OnWaveStart.Add(b, &Listener::OnWave);
    EventManager::WaveStart(1);
    // The two entries of `a` both fire, ahead of `b`, which was added last.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a1", "b1"}));

    // A freshly named handler of the same owner and operation removes one of the two.
    EventManager::OnWaveStart.Remove(a, &Listener::OnWave);
    // Removing a handler that is not subscribed changes nothing.
    EventManager::OnWaveStart.Remove(b, &Listener::Difficulty);
    log.clear();
    EventManager::WaveStart(2);
    // One of the two `a` entries is gone. `b` stays, because the removal named Difficulty and `b`
    // had subscribed OnWave.
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
}

// A raise goes through the handlers present when it began, so changes made by a handler show up
// from the next raise on.
TEST_F(EventHubTest, RaiseWorksOnASnapshot) {
    int late = 0;
    int after = 0;
    int selfCalls = 0;
    int self = 0;
    // The handler takes itself off by owner alone and afterwards still reads its captures to add
    // the next one, so the raise must keep the running handler alive.
    EventManager::OnFireInput.Add(&self, [&] {
        ++selfCalls;
        EventManager::OnFireInput.Remove(&self);
        EventManager::OnFireInput.Add(&late, [&] { ++late; });
    });
    EventManager::OnFireInput.Add(&after, [&] { ++after; });

    EventManager::FireInput();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(after, 1);  // still runs in the raise that removed the first handler
    EXPECT_EQ(late, 0);   // added during the raise: first called by the next one

    // The slot now holds `after` and `late`; `self` has left, so its count stays at 1.
    EventManager::FireInput();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(late, 1);
}

// The exception reaches the code that raised the event. Handlers before the thrower have run,
// those after it are skipped, and all three remain subscribed.
TEST_F(EventHubTest, AThrowingHandlerEndsTheRaiseAndKeepsTheList) {
    int before = 0;
    int thrower = 0;
    int after = 0;
    EventManager::OnLoadScene.Add(&before, [&] { ++before; });
    EventManager::OnLoadScene.Add(&thrower, [] { throw std::runtime_error("boom"); });
    EventManager::OnLoadScene.Add(&after, [&] { ++after; });
    EXPECT_THROW(EventManager::LoadScene(), std::runtime_error);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(EventManager::OnLoadScene.Count(), 3);
}

TEST_F(EventHubTest, AHandlerOfADestroyedComponentIsNeverCalledAgain) {
    Listener* a = MakeListener("a");
    EventManager::OnWaveStart.Add(a, &Listener::OnWave);
    // There is no Remove call: the destroy and one engine step are enough for the slot to drop the
    // handler and report itself empty.
    engine::Object::Destroy(a->gameObject());
    engine.Step();
    EventManager::WaveStart(5);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(EventManager::OnWaveStart.HasListeners());
}

TEST_F(EventHubTest, SubscribingNoHandlerChangesNothing) {
    // The typed null picks the overload that takes a plain function. It must not be stored, or the
    // raise two lines down would have an empty handler to call.
    EventManager::OnFireInput.Add(static_cast<void (*)()>(nullptr));
    EXPECT_FALSE(EventManager::OnFireInput.HasListeners());
    EventManager::FireInput();
}

// Without a listener the callback is not run, so code that waits on it gets no answer, yet the
// pause flag is still cleared.
TEST_F(EventHubTest, EndAnimationsClearPauseOnLostFocusEvenWithoutListener) {
    bool ran = false;
    EventManager::ShowVictoryAnimation([&] { ran = true; });
    EXPECT_FALSE(LostFocusHandler::PauseOnLostFocus);
    EXPECT_FALSE(ran);

    // Set to true first, so the false checked below can only come from raising the defeat event.
    LostFocusHandler::PauseOnLostFocus = true;
    int key = 0;
    EventManager::OnShowDefeatAnimation.Add(&key, [](std::function<void()> cb) { cb(); });
    EventManager::ShowDefeatAnimation([&] { ran = true; });
    EXPECT_FALSE(LostFocusHandler::PauseOnLostFocus);
    EXPECT_TRUE(ran);
}

TEST_F(EventHubTest, SetDifficultyHandsOverASharedInteger) {
    EventManager::SetDifficulty(3);  // nobody listens: nothing happens
    int seen = -1;
    int key = 0;
    // The values tell the outcomes apart: -1 means the handler was not called, -2 that it got a
    // null pointer, 4 that the number arrived.
    EventManager::OnSetDifficulty.Add(
        &key, [&](std::shared_ptr<engine::bt::SharedInt> v) { seen = v ? v->Value() : -2; });
    EventManager::SetDifficulty(4);
    EXPECT_EQ(seen, 4);
}

TEST_F(EventHubTest, CallbackRequestsCallNothingWithoutListeners) {
    int calls = 0;
    EventManager::GetCameraControl([&](int) { ++calls; });
    EventManager::IsAnyTutorialActive([&] { ++calls; });
    EXPECT_EQ(calls, 0);

    int chapterA = 0;
    int chapterB = 0;
    // Listeners answer by calling the callback they are handed, so two listeners that both say yes
    // call it twice; the asker must cope with repeats.
    auto answer = [](std::function<void()> cb) { cb(); };
    EventManager::OnIsAnyTutorialActive.Add(&chapterA, answer);
    EventManager::OnIsAnyTutorialActive.Add(&chapterB, answer);
    EventManager::IsAnyTutorialActive([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

// The raiser names don't match the slots: ItemChanged raises OnItemAmountChanged, and
// ItemAmountChanged raises OnAddInventoryItem.
TEST_F(EventHubTest, HubEventsUseTheirOwnRaiserNames) {
    std::vector<std::string> order;
    int key = 0;
    HubEvents::OnItemAmountChanged.Add(&key, [&](InventoryType, ItemType item) {
        order.push_back("kind" + std::to_string(int(item)));
    });
    HubEvents::OnAddInventoryItem.Add(&key, [&](InventoryType, std::shared_ptr<InventoryItem> s) {
        order.push_back("stack" + std::to_string(int(s->Amount)));
    });
    HubEvents::ItemChanged(InventoryType::ShipInventory, ItemType::Rum);
    HubEvents::ItemAmountChanged(InventoryType::ShipInventory,
                                 std::make_shared<InventoryItem>(ItemType::Rum, 4));
    // Rum has the enum value 10, hence "kind10"; the stack's amount is 4.
    EXPECT_EQ(order, (std::vector<std::string>{"kind10", "stack4"}));
}

TEST_F(EventHubTest, ConcurrentSubscribersAreNeverLost) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    // One element per subscription gives each a distinct owner address. The vector has its full
    // size from the start, so the addresses stay put while the threads use them; thread 2 at i = 5
    // takes keys[405].
    std::vector<int> keys(kThreads * kPerThread);
    std::atomic<int> calls = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                EventManager::OnKeyPoolRefresh.Add(&keys[t * kPerThread + i], [&] { ++calls; });
            }
        });
    }
    // Joining first makes sure that all 800 Add calls have finished before the single raise counts
    // the handlers.
    for (auto& th : threads) th.join();
    EventManager::KeyPoolRefresh();
    EXPECT_EQ(calls.load(), kThreads * kPerThread);
}

}  // namespace
}  // namespace event_hub_test
