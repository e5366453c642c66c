#pragma once

// The game's static state outside the scenes: the event hubs, the services' instance slots, the
// scene loader's state, the open and global menus, the caches that hold a platform service, the
// installed providers and the shared platform services. Reset puts each of them back to how a
// fresh process has it. Reset names every piece itself (GameStaticState.cpp): a static it does
// not name keeps its value from one test to the next, so a new static is added there. Every game
// test program runs it before each test and with every engine test harness
// (tests/support/GameTestMain.cpp, engine/core/testing/StaticResets.h); the providers it removes
// are installed again by the next start-up (GameStartup::SetUp) or by the test itself.
class GameStaticState {
public:
    static void Reset();
};
