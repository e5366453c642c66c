#include "engine/core/detail/HeapPages.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define SALTREIGN_HEAP_PAGES 1
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#else
#define SALTREIGN_HEAP_PAGES 0
#endif

namespace engine::detail {

#if SALTREIGN_HEAP_PAGES

namespace {

// The heap grows by this much more than it needs each time, so that the pages of a stretch are
// asked for before they are first written (a page written first comes as a small one).
constexpr int kGrowth = 64 << 20;

bool backed = false;
std::uintptr_t advisedEnd = 0;  // the heap's end when the huge pages were last asked for

std::uintptr_t HeapEnd() {
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

// Where the heap begins (its first mapping in /proc/self/maps), or `fallback` when that is not
// to be read.
std::uintptr_t HeapStart(std::uintptr_t fallback) {
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return fallback;
    std::uintptr_t start = fallback;
    char line[512];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long lo = 0;
        if (std::strstr(line, "[heap]") && std::sscanf(line, "%lx-", &lo) == 1) {
            start = lo;
            break;
        }
    }
    std::fclose(maps);
    return start;
}

std::uintptr_t PageUp(std::uintptr_t at) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    return (at + page - 1) & ~(page - 1);
}

}  // namespace

void BackHeapWithHugePages() {
    if (backed) return;
    backed = true;
    mallopt(M_TOP_PAD, kGrowth);
    // A free stretch at the heap's end is kept rather than handed back and asked for again.
    mallopt(M_TRIM_THRESHOLD, 2 * kGrowth);
    // Grows the heap now, so that what the program makes from here on lies in advised pages.
    const std::uintptr_t before = HeapEnd();
    constexpr int kMaxBlocks = 64;
    void* blocks[kMaxBlocks];
    int made = 0;
    while (made < kMaxBlocks && HeapEnd() == before) blocks[made++] = std::malloc(64 << 10);
    for (int i = 0; i < made; ++i) std::free(blocks[i]);
    // The whole heap, what it held before included: the blocks freed just now are the first
    // that later allocations are given.
    advisedEnd = HeapStart(PageUp(before));
    KeepHeapOnHugePages();
}

void KeepHeapOnHugePages() {
    if (!backed) return;
    const std::uintptr_t end = PageUp(HeapEnd());
    if (end > advisedEnd) {
        // Refused (no such pages on this system): the heap keeps small ones.
        madvise(reinterpret_cast<void*>(advisedEnd), end - advisedEnd, MADV_HUGEPAGE);
    }
    advisedEnd = end;  // after a trim too, so that the stretch grown again is asked for
}

bool AsksForHugePages() {
    return true;
}

#else

void BackHeapWithHugePages() {}
void KeepHeapOnHugePages() {}
bool AsksForHugePages() {
    return false;
}

#endif

}  // namespace engine::detail
