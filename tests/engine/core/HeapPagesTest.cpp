#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/detail/HeapPages.h"

namespace heap_pages_test {
namespace {

// The flags of the mapping that holds `at` (/proc/self/smaps), or "" when none does.
std::string MappingFlags(const void* at) {
    const auto address = reinterpret_cast<std::uintptr_t>(at);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t lo = 0, hi = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> lo >> dash >> hi && dash == '-') {
            inside = lo <= address && address < hi;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return line;
        }
    }
    return "";
}

bool AdvisedForHugePages(const void* at) {
    return MappingFlags(at).find(" hg") != std::string::npos;
}

}  // namespace

// The heap the program started with, and each stretch it grows by once the frame has asked,
// lies in mappings advised for huge pages.
TEST(HeapPagesTest, TheHeapAndEachStretchItGrowsByAreAdvisedForHugePages) {
    if (!engine::detail::AsksForHugePages()) GTEST_SKIP() << "this build keeps small pages";
    // Below the size that is mapped on its own, so from the heap.
    constexpr std::size_t kBlock = 96 << 10;
    void* first = std::malloc(kBlock);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(AdvisedForHugePages(first)) << MappingFlags(first);

    // Past the stretch it grew by at the start: the heap grows again.
    std::vector<void*> blocks;
    for (int i = 0; i < 1000; ++i) blocks.push_back(std::malloc(kBlock));
    void* last = blocks.back();
    ASSERT_NE(last, nullptr);
    engine::detail::KeepHeapOnHugePages();
    EXPECT_TRUE(AdvisedForHugePages(last)) << MappingFlags(last);
    // Asking again with nothing grown changes nothing.
    engine::detail::KeepHeapOnHugePages();
    EXPECT_TRUE(AdvisedForHugePages(last));

    for (void* b : blocks) std::free(b);
    std::free(first);
}

}  // namespace heap_pages_test
