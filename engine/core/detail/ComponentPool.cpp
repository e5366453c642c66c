/*
 * Supplies the memory of components from pools by size class, through Component's own operator new
 * and delete. A request is rounded up to whole granules, then served from the class's freed
 * blocks, else cut from its newest chunk, else from a fresh one. One mutex guards all classes.
 * Freed blocks return to their class for reuse, and chunks are kept for the life of the program.
 */
#include "engine/core/detail/ComponentPool.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/Component.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer watches blocks of the global allocator; reuse inside a pool would hide a use
// after free from it.
#define ENGINE_POOL_COMPONENTS_ 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_COMPONENTS_ 0
#endif
#endif
#ifndef ENGINE_POOL_COMPONENTS_
#define ENGINE_POOL_COMPONENTS_ 1
#endif

namespace engine::detail {

namespace {

constexpr std::size_t kClasses = ComponentPool::kLargestPooled / ComponentPool::kGranule;
// A chunk holds at least this many bytes, and at least kBlocksPerChunk blocks.
constexpr std::size_t kChunkBytes = 16 * 1024;
constexpr std::size_t kBlocksPerChunk = 16;
constexpr std::size_t kChunkAlignment = 64;

// The link is written into the freed block itself, so a granule must be large enough to hold a
// pointer.
struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* next = nullptr;  // the unused rest of the newest chunk
    char* end = nullptr;
};

struct Pools {
    std::mutex mutex;
    SizeClass classes[kClasses];
    std::vector<void*> chunks;
};

// Never destroyed: components are freed until the very end of the program.
Pools& ThePools() {
    static Pools* pools = new Pools;
    return *pools;
}

std::size_t ClassOf(std::size_t size) {
    // Sizes 1 to kGranule give class 0, and kGranule + 1 gives class 1. Size 0 would wrap round,
    // so callers ask Pools() first.
    return (size + ComponentPool::kGranule - 1) / ComponentPool::kGranule - 1;
}

}  // namespace

bool ComponentPool::Pools(std::size_t size) {
    return ENGINE_POOL_COMPONENTS_ && size > 0 && size <= kLargestPooled;
}

void* ComponentPool::Allocate(std::size_t size) {
    if (!Pools(size)) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    const std::size_t blockSize = (index + 1) * kGranule;
    auto& pools = ThePools();
    std::lock_guard<std::mutex> lock(pools.mutex);
    SizeClass& sizeClass = pools.classes[index];
    if (FreeBlock* block = sizeClass.free) {
        sizeClass.free = block->next;
        return block;
    }
    // A chunk is a whole number of blocks long, so `next` meets `end` exactly and no tail is
    // wasted.
    if (sizeClass.next == nullptr ||
        sizeClass.end - sizeClass.next < static_cast<long>(blockSize)) {
        // Blocks of 64 bytes come 256 to a chunk; above 1024 bytes the floor of 16 blocks takes
        // over.
        const std::size_t blocks = std::max(kBlocksPerChunk, kChunkBytes / blockSize);
        // Chunks start on a cache line, so that a block of a line's size is one line.
        auto* chunk = static_cast<char*>(
            ::operator new (blocks* blockSize, std::align_val_t{kChunkAlignment}));
        pools.chunks.push_back(chunk);
        sizeClass.next = chunk;
        sizeClass.end = chunk + blocks * blockSize;
    }
    void* block = sizeClass.next;
    sizeClass.next += blockSize;
    return block;
}

void ComponentPool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!Pools(size)) {
        ::operator delete(block);
        return;
    }
    auto& pools = ThePools();
    std::lock_guard<std::mutex> lock(pools.mutex);
    SizeClass& sizeClass = pools.classes[ClassOf(size)];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = sizeClass.free;
    sizeClass.free = freed;
}

}  // namespace engine::detail

namespace engine {

void* Component::operator new(std::size_t size) {
    return detail::ComponentPool::Allocate(size);
}

// `size` must be the one given to operator new, as it picks the free list. Deleting through a base
// pointer passes the right size only when the destructor is virtual.
void Component::operator delete(void* block, std::size_t size) noexcept {
    detail::ComponentPool::Free(block, size);
}

}  // namespace engine
