#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The program's mutable statics register here, where each is defined, with what puts it back as
// a fresh process has it. Nothing in a running game calls ResetAll; the tests run it before each
// test and with every test harness, so no test sees what an earlier one left behind.
//
//   // a static member or a namespace-scope static, in its .cpp:
//   int Counter::count_ = 0;
//   SALTREIGN_RESET_STATIC(Counter::count_, Counter::count_ = 0);
//
//   // a function-local static, right after it:
//   static std::vector<Entry> entries;
//   SALTREIGN_RESET_LOCAL(entries, entries.clear());
//
//   // a static that nothing changes once it is built (a table made on first use):
//   SALTREIGN_CONSTANT_STATIC(kNames);
//
// A function-local static registers when its function first runs: before that it holds its
// first value, so there is nothing to put back.
class StaticState {
public:
    using ResetFn = void (*)();

    // The order the resets run in: the event hubs and listener lists first (a reset may make
    // something that listens again), then the state, then the shared services and slots.
    enum class Phase { Events, State, Services };

    struct Entry {
        const void* address;
        std::size_t size;
        ResetFn reset;  // null for a constant
        Phase phase;
    };

    // Registers the reset of the static at [address, address + size). Returns true, so that a
    // registration can initialise a static of its own.
    static bool Add(const void* address, std::size_t size, ResetFn reset,
                    Phase phase = Phase::State);
    // Registers a static that holds no state to put back.
    static bool AddConstant(const void* address, std::size_t size);

    // Runs every registered reset, phase by phase, each phase in the order of registration.
    static void ResetAll();

    // Whether the byte at address lies in a registered static.
    static bool Registered(const void* address);
    static std::vector<Entry> Entries();
};

}  // namespace engine

#define SALTREIGN_STATIC_CONCAT_INNER(a, b) a##b
#define SALTREIGN_STATIC_CONCAT(a, b) SALTREIGN_STATIC_CONCAT_INNER(a, b)

// At namespace scope in the .cpp that defines var (a static member or a namespace-scope
// static); the rest of the arguments are the statements that reset it.
#define SALTREIGN_RESET_STATIC(var, ...)                                             \
    [[maybe_unused]] static const bool SALTREIGN_STATIC_CONCAT(saltreignStaticReset, \
                                                               __COUNTER__) =        \
        ::engine::StaticState::Add(&(var), sizeof(var), [] { __VA_ARGS__; })

// The same in another phase (Events or Services).
#define SALTREIGN_RESET_STATIC_IN(phase, var, ...)                                   \
    [[maybe_unused]] static const bool SALTREIGN_STATIC_CONCAT(saltreignStaticReset, \
                                                               __COUNTER__) =        \
        ::engine::StaticState::Add(                                                  \
            &(var), sizeof(var), [] { __VA_ARGS__; }, ::engine::StaticState::Phase::phase)

// Inside a function, right after the function-local static var (a plain name).
#define SALTREIGN_RESET_LOCAL(var, ...)                   \
    [[maybe_unused]] static const bool var##StaticReset = \
        ::engine::StaticState::Add(&(var), sizeof(var), [] { __VA_ARGS__; })

#define SALTREIGN_RESET_LOCAL_IN(phase, var, ...)                                     \
    [[maybe_unused]] static const bool var##StaticReset = ::engine::StaticState::Add( \
        &(var), sizeof(var), [] { __VA_ARGS__; }, ::engine::StaticState::Phase::phase)

// A static that holds no state to put back, at namespace scope or inside its function.
#define SALTREIGN_CONSTANT_STATIC(var)                                                  \
    [[maybe_unused]] static const bool SALTREIGN_STATIC_CONCAT(saltreignStaticConstant, \
                                                               __COUNTER__) =           \
        ::engine::StaticState::AddConstant(&(var), sizeof(var))
