#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` to `path` whole or not at all: into a temporary file of its own in the same
// folder ("<name>.<process>-<count>.tmp", made new, so two writers never share one), flushed to
// disk, then renamed over the old file (and the folder flushed). A missing folder is created
// first. On failure the old file is untouched, the temporary file is removed and `error` (when
// given) says what failed. After a write, the temporary files of `path` that writes of
// processes no longer running left (killed before the rename) are removed. A write of `path`
// handed to the file writer (WriteFileInBackground) ends first, so that it never lands later.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// Saving without waiting on the disk. The bytes, made by the caller, go to the program's file
// writer, a thread of its own that writes each as WriteFileAtomically does: the same
// whole-or-nothing replace, so that a kill at any moment leaves the last whole file. A write of
// the same path still waiting for the writer takes the newer bytes in its place (the older are
// never written); the others are written in the order they came. `failed` (optional) is called
// on the writer thread with the error of a write that failed; it must not wait for the writer.
// Where no thread can be started, the write is made at once.
void WriteFileInBackground(const std::filesystem::path& path, std::string bytes,
                           std::function<void(const std::string& error)> failed = {});
// Returns when every write handed to the file writer so far has ended (written or failed).
// Quitting calls it; so does the end of the program.
void WaitForFileWrites();

// The most bytes a file the game reads may hold (a save is some tens of kilobytes): a larger
// one is damaged or not the game's, and reading it would only take up memory.
inline constexpr std::size_t kMaxReadFileBytes = std::size_t{16} << 20;

// The whole file as bytes, or nothing (a write of it handed to the file writer ends first): with
// `error` (when given) empty when the file is missing, else saying why it cannot be read to its end
// or that it holds more than kMaxReadFileBytes (that refusal is also logged, so that every reader's
// refusal says why).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::string* error = nullptr);

// Keeps a damaged or partly read file out of harm's way before it is overwritten:
// "<path><suffix>", or "<path><suffix>.1", ".2"... when that is taken. MoveFileAside renames
// the file (the store starts afresh); CopyFileAside leaves it in place (the store goes on
// with what it could read). A write of it handed to the file writer ends first. Returns the
// name kept, or nothing (and `error`) on failure.
std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& path,
                                                   std::string_view suffix,
                                                   std::string* error = nullptr);
std::optional<std::filesystem::path> CopyFileAside(const std::filesystem::path& path,
                                                   std::string_view suffix,
                                                   std::string* error = nullptr);

}  // namespace engine
