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
    const std::filesystem::path file = folder / kFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write in it: " + std::string(std::strerror(errno));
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
