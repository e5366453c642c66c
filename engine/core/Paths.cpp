/*
 * Resolves the data and content folders on first request and caches them behind one mutex. An
 * empty cached path means "not resolved yet", and the setters overwrite the cache, so a folder set
 * early keeps the default lookup from running. Callers get copies, which stay valid if another
 * thread sets a new folder.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::mutex g_pathsMutex;
std::filesystem::path g_dataDir;
std::filesystem::path g_contentDir;

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the result would be a relative
    // path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "saltreign";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "saltreign";
    }
    return std::filesystem::temp_directory_path() / "saltreign";
}

std::filesystem::path DefaultContentDir() {
    if (const char* env = std::getenv("SALTREIGN_CONTENT_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Climbs from the executable's folder: /a/build/game tries /a/build, then /a, and stops
        // before the root. The test asks for content/data, so a folder that merely happens to be
        // called "content" is passed over.
        for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
             dir = dir.parent_path()) {
            if (std::filesystem::is_directory(dir / "content" / "data", ec)) return dir / "content";
        }
    }
#ifdef SALTREIGN_SOURCE_DIR
    return std::filesystem::path(SALTREIGN_SOURCE_DIR) / "content";
#else
    return std::filesystem::current_path(ec) / "content";
#endif
}

void EnsureDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A failure is only logged; callers still receive the path.
    if (ec) Log::Error("Paths: cannot create folder " + dir.string() + ": " + ec.message());
}

}  // namespace

std::filesystem::path Paths::DataDir() {
    std::lock_guard lock(g_pathsMutex);
    if (g_dataDir.empty()) {
        g_dataDir = DefaultDataDir();
        EnsureDir(g_dataDir);
    }
    return g_dataDir;
}

void Paths::SetDataDir(const std::filesystem::path& dir) {
    std::lock_guard lock(g_pathsMutex);
    g_dataDir = dir;
    EnsureDir(g_dataDir);
}

std::filesystem::path Paths::FilesDir() {
    // DataDir locks the mutex and lets go before returning. Holding it here as well would
    // deadlock, since std::mutex is not recursive.
    auto dir = DataDir() / "files";
    EnsureDir(dir);
    return dir;
}

std::filesystem::path Paths::ContentDir() {
    std::lock_guard lock(g_pathsMutex);
    if (g_contentDir.empty()) g_contentDir = DefaultContentDir();
    return g_contentDir;
}

void Paths::SetContentDir(const std::filesystem::path& dir) {
    std::lock_guard lock(g_pathsMutex);
    g_contentDir = dir;
}

std::string Paths::FileNamePart(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned, or values above 127 would give a negative index into the hex
    // digits. A space becomes "%20", and '%' itself becomes "%25", which keeps the mapping one to
    // one.
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

}  // namespace engine
