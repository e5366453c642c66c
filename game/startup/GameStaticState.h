#pragma once

// The game's static state outside the scenes: the event hubs, the services' instance slots, the
// scene loader's state, the menu catalogue and the caches that hold a platform service. Reset
// puts all of it back to how a fresh process has it. The tests run it before each test and with
// every engine test harness (see engine/core/testing/StaticResets.h), so a test cannot forget a
// piece. The service tables that start-up fills (GameStartup::SetUp) are not touched here.
class GameStaticState {
public:
    static void Reset();
};
