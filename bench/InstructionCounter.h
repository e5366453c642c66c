#pragma once

// Counts the instructions the calling thread retires in user space between Start and Stop,
// through the kernel's performance counters. Where the machine gives no such counter (a
// container, a virtual machine, a kernel that forbids it), `available()` is false and the
// count stays 0: a benchmark then leaves the figure out rather than report a wrong one.
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace bench {

class InstructionCounter {
public:
    InstructionCounter() {
        perf_event_attr attr;
        std::memset(&attr, 0, sizeof(attr));
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof(attr);
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter() {
        if (fd_ >= 0) close(fd_);
    }
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;

    bool available() const { return fd_ >= 0; }
    void Start() {
        if (fd_ >= 0) ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
    }
    void Stop() {
        if (fd_ >= 0) ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
    }
    std::uint64_t count() const {
        std::uint64_t n = 0;
        if (fd_ < 0 || read(fd_, &n, sizeof(n)) != static_cast<ssize_t>(sizeof(n))) return 0;
        return n;
    }

private:
    int fd_ = -1;
};

}  // namespace bench
