#pragma once

#include <string_view>

#include "engine/core/StaticState.h"

namespace engine {

// One area of the program starting again while the rest runs on, as the area's next run would
// find it: the save store and what is read from it once a run, a once-a-run flag, a cache of
// what was saved. The statics of an area register here where they are defined, beside their
// StaticState registration, under the area's name:
//
//   SALTREIGN_RESET_STATIC(_shown, Screen::ForgetShown());
//   SALTREIGN_RESTART_WITH("daily rewards", Screen::ForgetShown());
//
// Nothing in a running game restarts an area: the tests do, to see what the next run reads.
class StaticAreas {
public:
    // Registers a reset of `area` (a name that lives as long as the program). Returns true, so
    // that a registration can initialise a static of its own.
    static bool Add(std::string_view area, StaticState::ResetFn reset,
                    StaticState::Phase phase = StaticState::Phase::State);
    // Runs the resets registered under `area`, phase by phase, each phase in the order of
    // registration. An area with none is logged as an error and gives false.
    static bool Restart(std::string_view area);
};

}  // namespace engine

// At namespace scope in the .cpp that defines the area's statics; the rest of the arguments are
// the statements that put them back.
#define SALTREIGN_RESTART_WITH(area, ...)                                                  \
    [[maybe_unused]] static const bool SALTREIGN_STATIC_CONCAT(saltreignStaticResetOfArea, \
                                                               __COUNTER__) =              \
        ::engine::StaticAreas::Add(area, [] { __VA_ARGS__; })

// The same in another phase (Events or Services).
#define SALTREIGN_RESTART_WITH_IN(phase, area, ...)                                        \
    [[maybe_unused]] static const bool SALTREIGN_STATIC_CONCAT(saltreignStaticResetOfArea, \
                                                               __COUNTER__) =              \
        ::engine::StaticAreas::Add(                                                        \
            area, [] { __VA_ARGS__; }, ::engine::StaticState::Phase::phase)
