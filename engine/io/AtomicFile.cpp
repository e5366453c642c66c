#include "engine/io/AtomicFile.h"

#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace engine {

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view data) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::string error;
    if (!WriteFileAtomically(path, data, &error)) {
        Log::Error("AtomicFile: cannot write " + path.string() + ": " + error);
        return false;
    }
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    return ReadWholeFile(path);
}

}  // namespace engine
