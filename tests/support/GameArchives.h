#pragma once

#include <string>
#include <vector>

namespace test_support {

struct GameArchive {
    std::string folder;  // the library's source folder, e.g. "game/foundation"
    std::string path;    // its archive in the build folder
};

// Every game library this test program was built with. Only GameArchives.cpp is compiled with
// the build's paths, so a clone in another folder still finds every other unit in the cache.
std::vector<GameArchive> GameArchives();

}  // namespace test_support
