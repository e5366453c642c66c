#pragma once

// The bookkeeping of components that the frame loop does not read: their places in the
// engine's component list and in the frame-hook lists, their execution order and running
// routines. Kept in one table apart from the components, so a component itself stays small and
// the frame walks dense memory. Internal to engine/core.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine::detail {

struct ComponentBook {
    int worldIndex = -1;     // position in the engine's creation-ordered component list
    int executionOrder = 0;  // of its type (ExecutionOrder.h), set when attached
    // Behaviours only:
    int hookIndex[3] = {-1, -1, -1};      // place in each frame-hook list
    unsigned hookPass[3] = {0, 0, 0};     // the last pass of each frame-hook list it ran in
    int hookHole[3] = {-1, -1, -1};       // the place it left in each list, taken back when
    unsigned hookHoleAge[3] = {0, 0, 0};  // re-enabled before the list is next compacted
    int routineCount = 0;
};

// Main thread only, like the objects themselves. An entry is valid while its component lives;
// a reference to one is valid until the next component is made.
class ComponentBooks {
public:
    static ComponentBook& Of(const Component& c) { return Table().books[c.book_]; }
    static std::uint32_t Acquire();
    static void Release(std::uint32_t index);

private:
    struct Books {
        std::vector<ComponentBook> books;
        std::vector<std::uint32_t> free;
    };
    static Books& Table();
};

}  // namespace engine::detail
