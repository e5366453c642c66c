#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Where the game keeps what it writes. The data folder is `--data-dir` when given, otherwise
// $XDG_DATA_HOME/saltreign (~/.local/share/saltreign). The phone's "persistent data path" and
// "external files" folders both map into it.
class Paths {
public:
    static std::filesystem::path DataDir();
    // Sets the data folder (made on first use). Tests point it at a temporary folder.
    static void SetDataDir(const std::filesystem::path& dir);
    // The persistent data path of the original platform: the data folder itself.
    static std::filesystem::path PersistentDataPath() { return DataDir(); }
    // The app's external "files" folder: <data>/files.
    static std::filesystem::path FilesDir();
    // Shipped content: $SALTREIGN_CONTENT_DIR when set, otherwise the content folder found
    // next to the executable or in the source tree it was built from.
    static std::filesystem::path ContentDir();
    static void SetContentDir(const std::filesystem::path& dir);
    // `text` (an account id, say) as one file-name part: letters, digits, '-' and '_' stay,
    // every other byte becomes "%XX", so two texts never share a name.
    static std::string FileNamePart(std::string_view text);
};

}  // namespace engine
