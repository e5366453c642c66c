#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

// A scratch folder per fuzzing process (in memory where the system has /dev/shm), emptied
// before each input, for the targets that read their input from a file as the game does.
namespace fuzz {

// Removed when the process ends, unless SALTREIGN_FUZZ_KEEP_SCRATCH is set (to keep what the
// last input left, e.g. files the game wrote, as seeds).
inline const std::filesystem::path& ScratchFolder() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            std::error_code ec;
            std::filesystem::path base = "/dev/shm";
            if (!std::filesystem::is_directory(base, ec)) {
                base = std::filesystem::temp_directory_path();
            }
            path = base / ("saltreign-fuzz-" + std::to_string(::getpid()));
        }
        ~Folder() {
            std::error_code ec;
            if (std::getenv("SALTREIGN_FUZZ_KEEP_SCRATCH") == nullptr) {
                std::filesystem::remove_all(path, ec);
            }
        }
    };
    static const Folder folder;
    return folder.path;
}

// Empties the scratch folder and writes `bytes` to `relative` inside it.
inline std::filesystem::path FreshFile(const std::filesystem::path& relative,
                                       std::string_view bytes) {
    std::error_code ec;
    std::filesystem::remove_all(ScratchFolder(), ec);
    const std::filesystem::path path = ScratchFolder() / relative;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
