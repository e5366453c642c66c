/*
 * Keeps the name-keyed record of installed providers and of the stub operations already logged.
 * Provider<I>::Install enters itself through Register, Provider<I>::Reset leaves through Forget,
 * and ResetAll drives those resets to empty everything.
 */
#include "game/foundation/core/Providers.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

namespace providers {

namespace {

// What one interface left to its stub, and the function that empties its Provider slot.
struct Installed {
    std::vector<std::string> unbuilt;
    void (*reset)() = nullptr;
};

// std::less<> lets Forget search by string_view without building a string.
std::map<std::string, Installed, std::less<>>& Registry() {
    static std::map<std::string, Installed, std::less<>> registry;
    SALTREIGN_RESET_LOCAL_IN(Services, registry, ResetAll());
    return registry;
}

std::set<std::string, std::less<>>& Answered() {
    static std::set<std::string, std::less<>> answered;
    SALTREIGN_RESET_LOCAL_IN(Services, answered, answered.clear());
    return answered;
}

}  // namespace

void Unbuilt(std::string_view operation) {
    // emplace reports false for a name already present, so a repeated call ends before logging.
    if (!Answered().emplace(operation).second) return;
    std::string line(operation);
    line += " is not built yet; it answers from its stub";
    engine::Log::Debug(line);
}

std::vector<std::string> UnbuiltOperations() {
    std::vector<std::string> all;
    for (const auto& [name, installed] : Registry())
        all.insert(all.end(), installed.unbuilt.begin(), installed.unbuilt.end());
    // The map orders interfaces only; each list keeps its declared order, so the joined list needs
    // its own sort.
    std::sort(all.begin(), all.end());
    return all;
}

std::vector<std::string> InstalledInterfaces() {
    std::vector<std::string> names;
    for (const auto& entry : Registry()) names.push_back(entry.first);
    return names;
}

void ResetAll() {
    // Each reset forgets its own entry, so walk a copy.
    std::vector<void (*)()> resets;
    for (const auto& [name, installed] : Registry()) resets.push_back(installed.reset);
    for (void (*reset)() : resets)
        if (reset) reset();
    // Drops what the resets left behind, such as an entry whose reset is null.
    Registry().clear();
    Answered().clear();
}

namespace detail {

void Register(std::string_view interfaceName, std::vector<std::string> unbuilt, void (*reset)()) {
    // Installing an interface again overwrites its entry, so its stub list is replaced and not
    // appended to.
    Installed& entry = Registry()[std::string(interfaceName)];
    entry.unbuilt = std::move(unbuilt);
    entry.reset = reset;
}

void Forget(std::string_view interfaceName) {
    auto it = Registry().find(interfaceName);
    if (it != Registry().end()) Registry().erase(it);
}

}  // namespace detail

}  // namespace providers
