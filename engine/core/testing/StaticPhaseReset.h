#pragma once

#include "engine/core/StaticState.h"

namespace engine {

// Runs the registered resets of one phase alone, in the order of registration. A test whose
// listeners capture what is gone before its engine is torn down clears the Events phase first,
// so nothing the teardown raises reaches them:
//
//   ~ShipTest() override { engine::ResetStaticPhase(engine::StaticState::Phase::Events); }
inline void ResetStaticPhase(StaticState::Phase phase) {
    for (const StaticState::Entry& entry : StaticState::Entries())
        if (entry.phase == phase && entry.reset) entry.reset();
}

}  // namespace engine
