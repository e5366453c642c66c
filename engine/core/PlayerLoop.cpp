/*
 * Keeps one list of systems per phase, sorted on insertion so that Run only has to walk it. Run
 * works on a copy of the list: a system added to the running phase waits for the next pass, and
 * one removed during the pass still gets its turn in it.
 */
#include "engine/core/PlayerLoop.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct SystemEntry {
    std::string id;
    int order = 0;
    std::uint64_t seq = 0;
    // Shared, so the copy made by Run uses the same callable, keeps its state between frames and
    // keeps it alive if the entry is removed while it runs.
    std::shared_ptr<PlayerLoop::System> system;
};

struct Systems {
    std::map<LoopPhase, std::vector<SystemEntry>> phases;
    std::uint64_t seq = 0;
};

Systems& LoopS() {
    static Systems systems;
    return systems;
}

}  // namespace

void PlayerLoop::AddSystem(LoopPhase phase, std::string id, System system, int order) {
    // Searches all phases, so an id exists once overall. Re-adding also gives a new seq, which
    // puts the system behind others of equal order.
    RemoveSystem(id);
    auto& list = LoopS().phases[phase];
    list.push_back(SystemEntry{std::move(id), order, ++LoopS().seq,
                               std::make_shared<System>(std::move(system))});
    std::stable_sort(list.begin(), list.end(), [](const SystemEntry& a, const SystemEntry& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
}

bool PlayerLoop::RemoveSystem(std::string_view id) {
    for (auto& [phase, list] : LoopS().phases) {
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const SystemEntry& e) { return e.id == id; });
        if (it != list.end()) {
            list.erase(it);
            return true;
        }
    }
    return false;
}

bool PlayerLoop::HasSystem(std::string_view id) {
    for (auto& [phase, list] : LoopS().phases) {
        for (const SystemEntry& e : list) {
            if (e.id == id) return true;
        }
    }
    return false;
}

void PlayerLoop::Clear() {
    LoopS().phases.clear();
}

void PlayerLoop::Run(LoopPhase phase) {
    auto it = LoopS().phases.find(phase);
    if (it == LoopS().phases.end() || it->second.empty()) return;
    // A copy: a system may add or remove systems.
    std::vector<SystemEntry> list = it->second;
    for (const SystemEntry& e : list) {
        // A std::exception ends only the system that threw it; the rest of the phase still runs.
        try {
            (*e.system)();
        } catch (const std::exception& ex) {
            Log::Error("Exception in system '" + e.id + "': " + ex.what());
        }
    }
}

}  // namespace engine
