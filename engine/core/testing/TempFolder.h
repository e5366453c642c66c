#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/AtomicFile.h"

namespace engine {

// A fresh, empty folder under the system's temporary folder for one test, removed with
// everything in it when the TempFolder goes. Its name carries `tag`, the process id and a
// count, so tests running in parallel processes (or one after another in the same process)
// never share one:
//
//   engine::TempFolder dir_{"prefs"};
//   Paths::SetDataDir(dir_.path());
//   std::ofstream(dir_ / "prefs.json") << "{}";
class TempFolder {
public:
    explicit TempFolder(std::string_view tag = "test") {
        static std::atomic<int> count{0};
        path_ = std::filesystem::temp_directory_path() /
                ("saltreign-" + std::string(tag) + "-" + std::to_string(::getpid()) + "-" +
                 std::to_string(++count));
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);  // left by an earlier process of the same id
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // A save still being written would make the folder again.
        WaitForFileWrites();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return path_ / relative;
    }

private:
    std::filesystem::path path_;
};

}  // namespace engine
