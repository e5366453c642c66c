#include "engine/app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder,
                                               std::unique_ptr<DataFolderLock>& lock,
                                               std::string& error) {
    lock.reset();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "it cannot be made: " + ec.message();
        return Result::Unusable;
    }
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "it is not a folder";
        return Result::Unusable;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        error = "cannot write in it: " + std::string(std::strerror(errno));
        return Result::Unusable;
    }
    // The folder itself is locked, not a file in it: a file can be deleted (or replaced) while
    // its lock is held, and the next instance would lock the new one; the folder cannot go
    // while the game's files are in it, and every instance opens the same one.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open it: " + std::string(std::strerror(errno));
        return Result::Unusable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            error = "another instance of the game is using it";
            return Result::HeldElsewhere;
        }
        error = "cannot lock it: " + std::string(std::strerror(err));
        return Result::Unusable;
    }
    lock.reset(new DataFolderLock(fd));
    return Result::Locked;
}

DataFolderLock::~DataFolderLock() {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

}  // namespace engine
