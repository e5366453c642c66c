#pragma once

#include "engine/core/StaticState.h"

// Inside a class, right after its static member `var`: registers what puts the member back as a
// fresh process has it (engine/core/StaticState.h). It reaches private members, and as an inline
// member it runs in every program that includes the class, whatever units that program links.
// The registration is named <var>StaticReset, as a function-local one is.
//
//   static inline bool skipNext_ = false;
//   SALTREIGN_RESET_MEMBER(skipNext_, skipNext_ = false);
#define SALTREIGN_RESET_MEMBER(var, ...)                         \
    [[maybe_unused]] static inline const bool var##StaticReset = \
        ::engine::StaticState::Add(&(var), sizeof(var), [] { __VA_ARGS__; })

// The same in another phase (Events or Services).
#define SALTREIGN_RESET_MEMBER_IN(phase, var, ...)                                           \
    [[maybe_unused]] static inline const bool var##StaticReset = ::engine::StaticState::Add( \
        &(var), sizeof(var), [] { __VA_ARGS__; }, ::engine::StaticState::Phase::phase)
