#pragma once

#include <cstddef>

namespace engine::detail {

// The blocks components are made in. Blocks of one size class (8 bytes apart, up to
// kLargestPooled) are cut one after another from chunks of their own, so the components a
// frame walks (of a kind, made in a row) lie next to each other in memory instead of between
// their objects' and transforms' blocks. A freed block is used again by the next component of
// its size class; chunks stay until the program ends. Larger blocks, and every block in a build
// with the address sanitizer (so that it still catches a use after destruction), come from the
// global heap. Blocks of a class are as far apart as the class is wide, from a chunk that starts
// on a cache line: a size that is a multiple of 16 (the only sizes a type aligned to 16 can have)
// gives blocks aligned to 16, any other size blocks aligned to 8, which is all its type can need.
class ComponentPool {
public:
    static constexpr std::size_t kGranule = 8;
    static constexpr std::size_t kLargestPooled = 1024;

    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;
    // Whether blocks of `size` come from the pool in this build.
    static bool Pools(std::size_t size);
};

}  // namespace engine::detail
