#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` to `path` whole or not at all: into a temporary file of its own in the same
// folder ("<name>.<process>-<count>.tmp", made new, so two writers never share one), flushed to
// disk, then renamed over the old file (and the folder flushed). A missing folder is created
// first. On failure the old file is untouched, the temporary file is removed and `error` (when
// given) says what failed. After a write, the temporary files of `path` that writes of
// processes no longer running left (killed before the rename) are removed.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// The most bytes a file the game reads may hold (a save is some tens of kilobytes): a larger
// one is damaged or not the game's, and reading it would only take up memory.
inline constexpr std::size_t kMaxReadFileBytes = std::size_t{16} << 20;

// The whole file as bytes, or nothing: with `error` (when given) empty when the file is
// missing, else saying why it cannot be read to its end or that it holds more than
// kMaxReadFileBytes (that refusal is also logged, so that every reader's refusal says why).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::string* error = nullptr);

// Keeps a damaged or partly read file out of harm's way before it is overwritten:
// "<path><suffix>", or "<path><suffix>.1", ".2"... when that is taken. MoveFileAside renames
// the file (the store starts afresh); CopyFileAside leaves it in place (the store goes on
// with what it could read). Returns the name kept, or nothing (and `error`) on failure.
std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& path,
                                                   std::string_view suffix,
                                                   std::string* error = nullptr);
std::optional<std::filesystem::path> CopyFileAside(const std::filesystem::path& path,
                                                   std::string_view suffix,
                                                   std::string* error = nullptr);

}  // namespace engine
