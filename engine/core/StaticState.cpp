/*
 * Keeps one process-wide registry, guarded by a single mutex, of resets for statics, named areas
 * and engine modules. Registration happens under the lock; ResetAll and Restart copy what they
 * need under it and call the resets once it is released, so a reset may itself register something
 * without deadlocking. Both walk their copy once per phase, Events, State, then Services, which
 * keeps registration order within a phase. Module resets are handed out one at a time, for the
 * caller to run.
 */
#include "engine/core/StaticState.h"

#include <map>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticAreas.h"
#include "engine/core/detail/ModuleResets.h"

namespace engine {

namespace {

struct AreaEntry {
    std::string_view area;
    StaticState::ResetFn reset;
    StaticState::Phase phase;
};

// Built on first use: statics of other units register during the program's start, in any order.
struct Registry {
    std::mutex mutex;
    std::vector<StaticState::Entry> entries;
    // The areas' resets (StaticAreas.h).
    std::vector<AreaEntry> areas;
    // The engine modules' resets by id, which Engine::Reset runs (see ModuleResets.h).
    std::map<std::string, std::function<void()>> modules;
};

Registry& TheRegistry() {
    static Registry* registry = new Registry;  // never destroyed: statics register until exit
    return *registry;
}

}  // namespace

bool StaticState::Add(const void* address, std::size_t size, ResetFn reset, Phase phase) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.entries.push_back({address, size, reset, phase});
    return true;
}

bool StaticState::AddConstant(const void* address, std::size_t size) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    // The null reset keeps the static visible to Registered while ResetAll skips it.
    registry.entries.push_back({address, size, nullptr, Phase::State});
    return true;
}

void StaticState::ResetAll() {
    // A reset may run code that registers a function-local static on its first call: work from
    // a copy, and run what registers meanwhile on the next call.
    const std::vector<Entry> entries = Entries();
    for (Phase phase : {Phase::Events, Phase::State, Phase::Services})
        for (const Entry& entry : entries)
            if (entry.phase == phase && entry.reset) entry.reset();
}

bool StaticState::Registered(const void* address) {
    const auto* byte = static_cast<const unsigned char*>(address);
    for (const Entry& entry : Entries()) {
        const auto* begin = static_cast<const unsigned char*>(entry.address);
        // The range is half open: for a 4-byte static at 0x100, 0x103 matches and 0x104 does not.
        if (byte >= begin && byte < begin + entry.size) return true;
    }
    return false;
}

std::vector<StaticState::Entry> StaticState::Entries() {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    return registry.entries;
}

bool StaticAreas::Add(std::string_view area, StaticState::ResetFn reset, StaticState::Phase phase) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.areas.push_back({area, reset, phase});
    return true;
}

bool StaticAreas::Restart(std::string_view area) {
    std::vector<AreaEntry> resets;
    {
        Registry& registry = TheRegistry();
        std::lock_guard<std::mutex> lock(registry.mutex);
        // Null resets are dropped here, so the phase loop below can call without checking, and an
        // area that has nothing else counts as having none.
        for (const AreaEntry& entry : registry.areas)
            if (entry.area == area && entry.reset) resets.push_back(entry);
    }
    if (resets.empty()) {
        Log::Error("StaticAreas: nothing restarts with the area \"" + std::string(area) + "\"");
        return false;
    }
    for (StaticState::Phase phase :
         {StaticState::Phase::Events, StaticState::Phase::State, StaticState::Phase::Services})
        for (const AreaEntry& entry : resets)
            if (entry.phase == phase) entry.reset();
    return true;
}

namespace detail {

void AddModuleReset(std::string id, std::function<void()> reset) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    // Assigning by id means a second registration under the same id replaces the first.
    registry.modules[std::move(id)] = std::move(reset);
}

void RemoveModuleReset(const std::string& id) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.modules.erase(id);
}

// Steps through the modules in id order with no lock held between calls. Null starts at the first
// id; otherwise upper_bound finds the first id greater than *after, which need not be registered
// any more: with "a" and "c" left, "b" leads to "c". The pair is returned as a copy, so it stays
// callable if the entry is removed meanwhile.
std::optional<std::pair<std::string, std::function<void()>>> NextModuleReset(
    const std::string* after) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const auto next = after ? registry.modules.upper_bound(*after) : registry.modules.begin();
    if (next == registry.modules.end()) return std::nullopt;
    return *next;
}

}  // namespace detail

}  // namespace engine
