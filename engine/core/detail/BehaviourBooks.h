#pragma once

// The bookkeeping of behaviours that the frame loop does not read: their places in the frame-hook
// lists and their running routines. Kept in one table apart from the behaviours, so a behaviour
// itself stays small and the frame walks dense memory. Internal to engine/core.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::detail {

struct BehaviourBook {
    int hookIndex[3] = {-1, -1, -1};      // place in each frame-hook list
    unsigned hookPass[3] = {0, 0, 0};     // the last pass of each frame-hook list it ran in
    int hookHole[3] = {-1, -1, -1};       // the place it left in each list, taken back when
    unsigned hookHoleAge[3] = {0, 0, 0};  // re-enabled before the list is next compacted
    int routineCount = 0;
};

// Main thread only, like the objects themselves. An entry is valid while its behaviour lives;
// a reference to one is valid until the next behaviour is made.
class BehaviourBooks {
public:
    static BehaviourBook& Of(const Behaviour& b) { return Table().books[b.book_]; }
    static std::uint32_t Acquire();
    static void Release(std::uint32_t index);

private:
    struct Books {
        std::vector<BehaviourBook> books;
        std::vector<std::uint32_t> free;
    };
    static Books& Table();
};

}  // namespace engine::detail
