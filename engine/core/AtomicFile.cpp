/*
 * Replaces files whole, either on the calling thread or through one writer thread, and reads them
 * back or keeps them aside. Both ways of writing end in WriteNow, which fills a temporary file,
 * flushes it and renames it over the target. Background writes pass through a queue guarded by a
 * mutex, and the public functions that write directly, read, move or copy a file first wait until
 * the queue holds nothing for that path. Once the writer object starts to end, writerGone sends
 * later writes straight to WriteNow and turns the waits into no-ops.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Always returns false, so a failing caller can return its result directly. The error number comes
// in as a value because later calls may change errno.
bool Fail(std::string* error, const std::string& what, int err) {
    if (error != nullptr) *error = what + ": " + std::strerror(err);
    return false;
}

// A name no other write uses: this process's id and a count of its writes.
std::filesystem::path TemporaryName(const std::filesystem::path& path) {
    // Atomic, since the writer thread and a direct caller can both be making names. For
    // "save.json" in process 412, the third write gets "save.json.412-3.tmp".
    static std::atomic<unsigned long> count{0};
    std::filesystem::path temp = path;
    temp += "." + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".tmp";
    return temp;
}

// Temporary files of `path` that writes of processes no longer running left behind (killed
// between creating and renaming them) are removed.
void RemoveLeftTemporaries(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + ".";
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The name must be longer than the prefix plus the 4 characters of ".tmp", so that
        // something is left between them to parse.
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - 4, 4, ".tmp") != 0)
            continue;
        // "<name>.<pid>-<count>.tmp"
        const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        const auto dash = middle.find('-');
        long pid = 0;
        // For "save.json.412-3.tmp" the middle is "412-3", the dash is at 3 and pid becomes 412.
        // Without a dash the range is empty and from_chars reports an error.
        const char* end = middle.data() + (dash == std::string::npos ? 0 : dash);
        const auto [ptr, err] = std::from_chars(middle.data(), end, pid);
        // Requiring ptr to reach the dash rejects names such as "41x-3". A pid of 0 or below must
        // not reach kill, where it would address a group of processes.
        if (dash == std::string::npos || err != std::errc() || ptr != end || pid <= 0) continue;
        // This process's own temporaries may belong to a write that another thread is making right
        // now.
        if (pid == ::getpid()) continue;
        // Signal 0 delivers nothing and just tests that the process exists. A failure other than
        // ESRCH, such as EPERM for another user's process, keeps the file.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // still running
        std::filesystem::remove(entry.path(), ec);
    }
}

// With suffix ".bad", "save.json" is tried as "save.json.bad", then "save.json.bad.1",
// "save.json.bad.2" and so on; the count bounds the search.
std::filesystem::path FreeAsideName(const std::filesystem::path& path, std::string_view suffix) {
    std::error_code ec;
    std::filesystem::path target = path;
    target += std::string(suffix);
    for (int n = 1; n < 10000 && std::filesystem::exists(target, ec); ++n) {
        target = path;
        target += std::string(suffix) + "." + std::to_string(n);
    }
    return target;
}

// Shared by moving and copying: `keep` does the actual work on the chosen name and reports failure
// through its error code.
template <typename Keep>
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::string_view suffix, std::string* error,
                                               Keep keep) {
    const std::filesystem::path target = FreeAsideName(path, suffix);
    std::error_code ec;
    keep(path, target, ec);
    if (ec) {
        if (error != nullptr) *error = ec.message();
        return std::nullopt;
    }
    return target;
}

// Does not wait for queued writes. The writer thread itself runs this while its job is marked
// busy, so waiting here for the same path would never end.
bool WriteNow(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    if (path.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) {
            if (error != nullptr) {
                *error = "cannot create " + path.parent_path().string() + ": " + ec.message();
            }
            return false;
        }
    }
    const std::filesystem::path temp = TemporaryName(path);
    // O_EXCL makes the open fail if the name already exists, so the file written to is new.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot create " + temp.string(), errno);

    // Common exit for failures while the descriptor is open. errno is saved first because close
    // and unlink may overwrite it.
    auto abandon = [&](const std::string& what) {
        int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, what, err);
    };
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    // write may take fewer bytes than asked: with 10 left and 4 taken, data moves on by 4 and 6
    // remain. Empty input skips the loop and gives an empty file.
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("cannot write " + temp.string());
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename; otherwise a power cut could leave the final name
    // on a file with missing contents.
    if (::fsync(fd) != 0) return abandon("cannot flush " + temp.string());
    // The descriptor is not to be closed a second time after a failed close, so this path does not
    // use abandon.
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return Fail(error, "cannot close " + temp.string(), err);
    }
    // The temporary file sits in the target's folder, which lets rename swap it in as one step: a
    // reader opening the path gets the old file or the new one.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return Fail(error, "cannot replace " + path.string(), err);
    }
    // Flush the folder so that the rename itself survives a power cut.
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    // The new file is already in place here, so failing to open or flush the folder does not turn
    // the write into a failure.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    RemoveLeftTemporaries(path);
    return true;
}

// Set when the program's file writer has ended (at the program's end): what writes after
// that, from the ends of other objects, writes at once.
std::atomic<bool> writerGone{false};

// The program's file writer: one thread, started with the first write handed to it, that
// writes the waiting writes one after another. Its end (the program's) waits for them all.
// Its state is the process's own: a child forked while the parent's thread waited holds a
// copy of that state (its lock and signals in use by a thread the child does not have), so
// the child leaves the copy as it is and starts afresh.
class FileWriter {
public:
    FileWriter() : state_(std::make_unique<State>()), owner_(::getpid()) {}
    ~FileWriter() {
        // Set before the queue drains, so a `failed` callback that starts another write during the
        // drain writes directly and does not join the queue.
        writerGone = true;
        State* s = Own();
        if (!s->thread) return;
        {
            std::lock_guard lock(s->mutex);
            // Changed under the lock so that the thread cannot miss it between testing its
            // condition and going to sleep.
            s->stop = true;
        }
        s->wake.notify_all();
        // Run returns once the queue is empty, so this join also finishes the writes still
        // waiting.
        s->thread->join();
    }

    void Hand(const std::filesystem::path& path, std::string bytes,
              std::function<void(const std::string&)> failed) {
        State* s = Own();
        std::unique_lock lock(s->mutex);
        if (!s->thread) {
            try {
                // The thread keeps a plain pointer to the state, which lives on the heap. It
                // blocks on the mutex until this call unlocks it.
                s->thread = std::make_unique<std::thread>([s] { Run(*s); });
            } catch (const std::system_error&) {
                // Unlocked first because the write is slow and `failed` may hand over another
                // write, which takes the same mutex.
                lock.unlock();
                std::string error;
                if (!WriteNow(path, bytes, &error) && failed) failed(error);
                return;
            }
        }
        // The newer bytes take over the older job's place: with A1, B1 waiting, handing over A2
        // gives A2, B1. A job already being written has left the queue, so its successor is queued
        // normally.
        for (Job& waiting : s->queue) {
            if (waiting.path == path) {
                waiting.bytes = std::move(bytes);
                waiting.failed = std::move(failed);
                return;
            }
        }
        s->queue.push_back({path, std::move(bytes), std::move(failed)});
        lock.unlock();
        s->wake.notify_one();
    }

    void WaitForAll() {
        State* s = Own();
        std::unique_lock lock(s->mutex);
        // An empty queue is not enough, since the job in progress has already been popped. busy
        // stays true while `failed` runs, so waiting from that callback would never return.
        s->ended.wait(lock, [s] { return s->queue.empty() && !s->busy; });
    }

    void WaitFor(const std::filesystem::path& path) {
        State* s = Own();
        std::unique_lock lock(s->mutex);
        s->ended.wait(lock, [&] {
            if (s->busy && s->writing == path) return false;
            for (const Job& waiting : s->queue)
                if (waiting.path == path) return false;
            return true;
        });
    }

private:
    struct Job {
        std::filesystem::path path;
        std::string bytes;
        std::function<void(const std::string&)> failed;
    };
    // The mutex guards the queue and the flags; `writing` has meaning just while busy is true.
    struct State {
        std::mutex mutex;
        std::condition_variable wake;   // a write waits, or the end
        std::condition_variable ended;  // a write ended
        std::deque<Job> queue;
        std::filesystem::path writing;
        bool busy = false;
        bool stop = false;
        std::unique_ptr<std::thread> thread;
    };

    // This process's state (a forked child's first call leaves the parent's copy behind).
    State* Own() {
        const pid_t self = ::getpid();
        if (owner_ != self) {
            // Released without being destroyed: destroying a std::thread that is still joinable
            // ends the program, and the copied mutex may be locked.
            if (state_) (void)state_.release();
            state_ = std::make_unique<State>();
            owner_ = self;
        }
        return state_.get();
    }

    static void Run(State& s) {
        std::unique_lock lock(s.mutex);
        for (;;) {
            s.wake.wait(lock, [&s] { return s.stop || !s.queue.empty(); });
            // Tests the queue, not stop, so that a stop request still lets the waiting jobs be
            // written.
            if (s.queue.empty()) return;  // stopping, and nothing left
            Job job = std::move(s.queue.front());
            s.queue.pop_front();
            // The path and busy are set before unlocking, so that a waiter never sees the job gone
            // from the queue but not yet in progress.
            s.writing = job.path;
            s.busy = true;
            lock.unlock();
            std::string error;
            if (!WriteNow(job.path, job.bytes, &error) && job.failed) job.failed(error);
            lock.lock();
            s.busy = false;
            // Wakes every waiter, as each may be waiting for a different path or for the whole
            // queue.
            s.ended.notify_all();
        }
    }

    std::unique_ptr<State> state_;
    pid_t owner_ = 0;  // the process `state_` belongs to
};

FileWriter& Writer() {
    static FileWriter writer;
    return writer;
}

void WaitForWritesOf(const std::filesystem::path& path) {
    // After the writer's end its object must not be touched, and its queue has been written out by
    // then.
    if (!writerGone) Writer().WaitFor(path);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error) {
    // Without this wait, an older queued write of the path could land after this one and replace
    // the newer bytes.
    WaitForWritesOf(path);
    return WriteNow(path, bytes, error);
}

void WriteFileInBackground(const std::filesystem::path& path, std::string bytes,
                           std::function<void(const std::string& error)> failed) {
    if (!writerGone) {
        Writer().Hand(path, std::move(bytes), std::move(failed));
        return;
    }
    std::string error;
    if (!WriteNow(path, bytes, &error) && failed) failed(error);
}

void WaitForFileWrites() {
    if (!writerGone) Writer().WaitForAll();
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error) {
    WaitForWritesOf(path);
    if (error != nullptr) error->clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // A missing file, or a path that runs through something that is no folder, returns nothing
        // with `error` left empty. Callers can thus tell "not there" from "unreadable".
        if (err != ENOENT && err != ENOTDIR) Fail(error, "cannot open " + path.string(), err);
        return std::nullopt;
    }
    auto refuseTooLarge = [&] {
        ::close(fd);
        const std::string what = path.string() + " holds more than " +
                                 std::to_string(kMaxReadFileBytes) +
                                 " bytes, the most a file the game reads may hold; it is not read";
        Log::Error(what);
        if (error != nullptr) *error = what;
        return std::nullopt;
    };
    // The size is checked before reading and again while reading (the file may be growing, or
    // be no plain file at all).
    struct stat info {};
    // info starts zeroed, so if fstat fails the size reads as 0 and the limit rests on the check
    // in the loop.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        if (static_cast<std::uintmax_t>(info.st_size) > kMaxReadFileBytes) return refuseTooLarge();
    }
    std::string bytes;
    if (info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            Fail(error, "cannot read " + path.string(), err);
            return std::nullopt;
        }
        if (n == 0) break;
        // Checked before appending, so bytes never grows past the limit. A file of exactly
        // 16777216 bytes is accepted and one byte more is refused.
        if (bytes.size() + static_cast<std::size_t>(n) > kMaxReadFileBytes) return refuseTooLarge();
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& path,
                                                   std::string_view suffix, std::string* error) {
    WaitForWritesOf(path);
    return KeepAside(path, suffix, error,
                     [](const auto& from, const auto& to, std::error_code& ec) {
                         std::filesystem::rename(from, to, ec);
                     });
}

std::optional<std::filesystem::path> CopyFileAside(const std::filesystem::path& path,
                                                   std::string_view suffix, std::string* error) {
    WaitForWritesOf(path);
    return KeepAside(path, suffix, error,
                     [](const auto& from, const auto& to, std::error_code& ec) {
                         // copy_file without options fails when the target exists, so a copy
                         // already kept is not overwritten.
                         std::filesystem::copy_file(from, to, ec);
                     });
}

}  // namespace engine
