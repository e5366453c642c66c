#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/detail/ComponentPool.h"

namespace component_pool_test {
namespace {

// Of a size no other component of these tests has, so its size class holds only this test's
// blocks whatever ran before it.
struct Small : engine::Behaviour {
    int value = 7;
    char unusual[603] = {};
};
static_assert(sizeof(Small) <= engine::detail::ComponentPool::kLargestPooled);

struct alignas(64) Wide : engine::Behaviour {
    float lanes[16] = {};
};

std::uintptr_t Address(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

}  // namespace

// Components of one size made in a row lie one after another, though their objects' and
// transforms' blocks are made between them; destroyed ones' blocks serve the next of their
// size, and a component that needs a wider alignment than the pool's gets it.
TEST(ComponentPoolTest, ComponentsOfOneSizeLieSideBySideAndBlocksAreReused) {
    engine::Engine::Reset();
    if (engine::detail::ComponentPool::Pools(sizeof(Small))) {
        // Blocks freed by an earlier run of this test (a repeated run) would be used first;
        // taking them out of the way (and keeping them) leaves only fresh blocks to cut.
        for (int i = 0; i < 64; ++i)
            static_cast<void>(engine::detail::ComponentPool::Allocate(sizeof(Small)));
        std::vector<Small*> made;
        for (int i = 0; i < 8; ++i)
            made.push_back(engine::GameObject::Create("Pooled")->AddComponent<Small>());
        const std::uintptr_t stride = Address(made[1]) - Address(made[0]);
        EXPECT_EQ(stride % engine::detail::ComponentPool::kGranule, 0u);
        EXPECT_LT(stride, sizeof(Small) + engine::detail::ComponentPool::kGranule);
        int inRow = 0;
        for (std::size_t i = 1; i < made.size(); ++i)
            inRow += Address(made[i]) - Address(made[i - 1]) == stride ? 1 : 0;
        EXPECT_GE(inRow, 6);  // a chunk may end among them

        // Made and destroyed frame after frame, components keep to a few blocks.
        std::set<std::uintptr_t> blocks;
        for (int i = 0; i < 200; ++i) {
            auto* churn = engine::GameObject::Create("Churn")->AddComponent<Small>();
            EXPECT_EQ(churn->value, 7);
            blocks.insert(Address(churn));
            engine::Object::Destroy(churn->gameObject());
            engine::Engine::Frame(1.0f / 30.0f);
        }
        EXPECT_LT(blocks.size(), 10u);
    }
    for (int i = 0; i < 4; ++i) {
        auto* wide = engine::GameObject::Create("Wide")->AddComponent<Wide>();
        EXPECT_EQ(Address(wide) % alignof(Wide), 0u);
    }
    engine::Engine::Reset();
}

}  // namespace component_pool_test
