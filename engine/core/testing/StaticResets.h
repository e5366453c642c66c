#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// Resets of static state that lives above the engine (the game's event hubs, instance slots and
// caches). A test program registers them once, from its main; every EngineTestHarness runs them
// when it starts and when it ends, and the program runs them before each test, so no test sees
// what an earlier one left behind, whatever order the tests run in.
using TestStaticReset = void (*)();

inline std::vector<TestStaticReset>& TestStaticResets() {
    static std::vector<TestStaticReset> resets;
    return resets;
}

// Registering the same reset twice keeps one.
inline void AddTestStaticReset(TestStaticReset reset) {
    auto& all = TestStaticResets();
    if (reset && std::find(all.begin(), all.end(), reset) == all.end()) all.push_back(reset);
}

inline void RunTestStaticResets() {
    for (TestStaticReset reset : TestStaticResets()) reset();
}

}  // namespace engine
