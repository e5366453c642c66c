#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and writes. A write goes to a temporary file beside the target, is flushed to
// disk and then renamed over the target, so a reader sees either the old or the new content,
// never a half-written file.
class AtomicFile {
public:
    // Writes `data` to `path` (creating its folder). False, with a logged reason, on failure;
    // the previous content of `path` is then untouched.
    static bool Write(const std::filesystem::path& path, std::string_view data);
    // The whole file, or nothing when it is missing or unreadable.
    static std::optional<std::string> Read(const std::filesystem::path& path);
};

}  // namespace engine
