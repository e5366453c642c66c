/*
 * Exercises two object pools: one that queues items first in, first out and can grow or take items
 * back automatically, and one that lends out a fixed set of copies. Items move from the pool to
 * the caller through Pop and return through Push or, when popped with automatic return, through
 * Ready. The counts reflect what is waiting in the pool, so the tests read them after each move to
 * see where an item went.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/foundation/core/ComponentPool.h"
#include "game/foundation/core/GenericComponentPool.h"
#include "game/foundation/core/PoolableItem.h"

namespace pool_test {

using Quorvale::Pool::Api::IPoolableItem;
using Quorvale::Pool::Impl::ComponentPool;
using Quorvale::Pool::Impl::PoolableItem;

namespace {

// Gives every test a fresh template item and a pool that has not been filled, so that each test
// can choose its own capacity and growth.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = engine::GameObject::Create("Effect");
        prefab = go->AddComponent<PoolableItem>();
        // The template itself is switched off; items become active when they are popped.
        go->SetActive(false);
        pool = engine::GameObject::Create("Pool")->AddComponent<ComponentPool>();
    }
    engine::EngineTestHarness engine;
    PoolableItem* prefab = nullptr;
    ComponentPool* pool = nullptr;
};

TEST_F(PoolTest, ANeverFilledPoolCountsNothing) {
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_EQ(pool->AliveCount(), 0);
}

TEST_F(PoolTest, CapacityBelowOneFillsTwoAndSaysSoInTheDebugFormat) {
    engine::LogCapture log;
    pool->Instantiation(prefab, 0, false);
    EXPECT_EQ(pool->Count(), 2);
    EXPECT_TRUE(
        log.Contains("<color=green>Pool (Quorvale.Pool.Impl.ComponentPool)</color> - "
                     "<b>Capacity is lower or equal then 0, so it's set to the default "
                     "value of 2</b>"));
}

TEST_F(PoolTest, ItemsComeOutInPushOrderAndAResizablePoolGrows) {
    pool->Instantiation(prefab, 2, true);
    IPoolableItem* a = pool->Pop();
    IPoolableItem* b = pool->Pop();
    // Both items are out at this point, so the third Pop raises the capacity from 2 to 3 instead
    // of failing.
    IPoolableItem* c = pool->Pop();  // grown on demand
    EXPECT_EQ(pool->Capacity(), 3);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_TRUE(a->SceneObject()->activeSelf());
    // A popped item stays a child of the pool's transform while it is in use.
    EXPECT_EQ(a->Transform()->parent(), pool->transform());
    // The items go back in the opposite order to the one they came out in, so the next two Pops
    // show that the order of return decides, not the order of creation.
    pool->Push(b);
    pool->Push(a);
    EXPECT_FALSE(a->SceneObject()->activeSelf());
    EXPECT_EQ(pool->Pop(), b);
    EXPECT_EQ(pool->Pop(), a);
}

TEST_F(PoolTest, AnItemPushedTwiceIsHandedOutOnce) {
    pool->Instantiation(prefab, 1, false, false);
    IPoolableItem* item = pool->Pop();
    pool->Push(item);
    // The second Push must be ignored. If it queued the item again, two callers could hold the
    // same object at once.
    pool->Push(item);
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_EQ(pool->Pop(), item);
    EXPECT_NE(pool->Pop(), item);
}

TEST_F(PoolTest, FirstInFirstOutHoldsAcrossWrapsAndGrowthAndCopiesStartUnqueued) {
    pool->Instantiation(prefab, 3, true, false);
    std::vector<IPoolableItem*> order;
    for (int i = 0; i < 3; ++i) order.push_back(pool->Pop());
    for (IPoolableItem* item : order) pool->Push(item);
    // Each round moves the front item to the back, so round i must yield item i % 3. Twenty rounds
    // carry the three items past the end of the queue's storage several times.
    for (int i = 0; i < 20; ++i) {
        IPoolableItem* item = pool->Pop();
        ASSERT_EQ(item, order[static_cast<std::size_t>(i % 3)]) << i;
        EXPECT_FALSE(item->InPoolQueue());
        pool->Push(item);
        EXPECT_TRUE(item->InPoolQueue());
    }
    // Empty the pool, grow it by two, and queue all five while the queue has wrapped.
    order.clear();
    // The first three Pops empty the queue and the last two make the pool grow, from 3 to 5.
    for (int i = 0; i < 5; ++i) order.push_back(pool->Pop());
    EXPECT_EQ(pool->Capacity(), 5);
    for (IPoolableItem* item : order) pool->Push(item);
    EXPECT_EQ(pool->Count(), 5);
    // A copy of a queued item is a new item, outside every queue.
    engine::GameObject* copy = engine::Object::Instantiate(order[0]->SceneObject());
    EXPECT_FALSE(copy->GetComponent<IPoolableItem>()->InPoolQueue());
    // The copy made above must not disturb the queue: all five items still come out in the order
    // they were pushed.
    for (IPoolableItem* item : order) EXPECT_EQ(pool->Pop(), item);
}

TEST_F(PoolTest, AnExhaustedFixedPoolHandsOutABareItemItKeeps) {
    pool->Instantiation(prefab, 1, false, false);
    IPoolableItem* first = pool->Pop();
    // The only item is already out and the pool may not grow, so this Pop has to make something
    // new. Callers get a usable item rather than null, but without the template's content.
    IPoolableItem* bare = pool->Pop(true);
    ASSERT_NE(bare, nullptr);
    EXPECT_NE(bare, first);
    EXPECT_EQ(bare->SceneObject()->name(), "New Game Object");  // not a copy of the template
    EXPECT_EQ(bare->Transform()->parent(), pool->transform());  // destroyed with the pool
    EXPECT_EQ(pool->Capacity(), 1);
    bare->Ready();  // handed out with automatic return: comes back
    // The first item is still out, so the one waiting here is the bare item. It joins the queue
    // although the capacity stays at 1.
    EXPECT_EQ(pool->Count(), 1);
}

TEST_F(PoolTest, AutomaticReturnQueuesTheItemBeforeOnReady) {
    pool->Instantiation(prefab, 1, false, false);
    IPoolableItem* item = pool->Pop(true);
    EXPECT_EQ(item->Pool(), pool);
    // Starting at -1 tells a listener that never ran apart from one that ran and saw an empty
    // pool.
    int queuedWhenReady = -1;
    int key = 0;
    item->OnReady().Add(&key, [&] { queuedWhenReady = pool->Count(); });
    // Disable alone neither returns the item nor clears its enabled state; the return happens in
    // Ready.
    item->Disable();
    EXPECT_TRUE(item->IsEnabled());  // only Ready clears it
    item->Ready();
    EXPECT_FALSE(item->IsEnabled());
    // The listener already sees the item in the queue, so code that reacts to OnReady may pop it
    // again at once.
    EXPECT_EQ(queuedWhenReady, 1);
    EXPECT_EQ(item->Pool(), nullptr);
    EXPECT_FALSE(item->SceneObject()->activeSelf());

    // Popped without automatic return, Ready only reports.
    IPoolableItem* again = pool->Pop();
    again->Ready();
    EXPECT_EQ(pool->Count(), 0);
}

TEST_F(PoolTest, GenericComponentPoolLendsEachCopyOnce) {
    engine::Templates::Register(
        "Test/Crate", [](engine::GameObject& root) { root.AddComponent<PoolableItem>(); });
    struct CratePool : Quorvale::Tools::GenericComponentPool<PoolableItem> {};
    auto* go = engine::GameObject::Create("Crates");
    go->SetActive(false);  // fields first, creation hook on activation
    auto* crates = go->AddComponent<CratePool>();
    crates->pooledObjectPrefab = engine::Templates::Find("Test/Crate");
    crates->spawnAmount = 2;
    go->SetActive(true);

    auto first = crates->RequestObjectFromPool();
    auto second = crates->RequestObjectFromPool();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->SceneObject, second->SceneObject);
    EXPECT_FALSE(first->SceneObject->activeSelf());
    EXPECT_NE(first->Component, nullptr);
    // Both copies are lent out, and this pool does not grow: the third request gives null, which
    // callers must handle.
    EXPECT_EQ(crates->RequestObjectFromPool(), nullptr);

    engine::LogCapture log;
    crates->ReturnObjectToPool(first->SceneObject);
    EXPECT_FALSE(log.Contains("Could not find returned pool object in active pool."));
    // The first return took the object off the active list, so the second finds nothing, logs the
    // message and leaves the available count at 1.
    crates->ReturnObjectToPool(first->SceneObject);
    EXPECT_TRUE(log.Contains("Could not find returned pool object in active pool."));
    EXPECT_EQ(crates->AvailableCount(), 1);
    // The template was registered through a static call, not by the fixture, so the test removes
    // the name itself.
    engine::Templates::Unregister("Test/Crate");
}

}  // namespace
}  // namespace pool_test
