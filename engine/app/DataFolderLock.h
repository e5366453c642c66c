#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// Holds the data folder for one running game: an exclusive lock on the folder itself, released
// when the lock goes (or the process ends). A second instance on the same folder cannot take
// it, whatever is deleted from the folder meanwhile, so two games never write the same saves.
class DataFolderLock {
public:
    enum class Result { Locked, HeldElsewhere, Unusable };

    // Makes the folder when missing and takes its lock. On anything but Locked, `lock` stays
    // empty and `error` says why.
    static Result Acquire(const std::filesystem::path& folder,
                          std::unique_ptr<DataFolderLock>& lock, std::string& error);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
