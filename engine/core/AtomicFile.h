#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` to `path` whole or not at all: into "<path>.tmp" in the same folder, flushed
// to disk, then renamed over the old file (and the folder flushed). A missing folder is
// created first. On failure the old file is untouched, the temporary file is removed and
// `error` (when given) says what failed.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// The whole file as bytes, or nothing when it is missing or cannot be read to its end.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine
