/*
 * Splits the build's SALTREIGN_GAME_ARCHIVES text, comma-separated "folder|path" entries, into
 * records in list order.
 */
#include "tests/support/GameArchives.h"

#include <string_view>

namespace test_support {

std::vector<GameArchive> GameArchives() {
    std::vector<GameArchive> archives;
    std::string_view entries = SALTREIGN_GAME_ARCHIVES;
    while (!entries.empty()) {
        const std::size_t end = entries.find(',');
        const std::string_view entry = entries.substr(0, end);
        // The last entry has no comma: npos + 1 would wrap to 0 and repeat it forever, so the rest
        // becomes empty.
        entries = end == std::string_view::npos ? std::string_view() : entries.substr(end + 1);
        const std::size_t bar = entry.find('|');
        if (bar == std::string_view::npos) continue;
        archives.push_back({std::string(entry.substr(0, bar)), std::string(entry.substr(bar + 1))});
    }
    return archives;
}

}  // namespace test_support
