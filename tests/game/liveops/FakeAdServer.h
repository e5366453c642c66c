#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "tests/engine/io/LoopbackServer.h"

namespace liveops_test {

// A house-ads server on loopback: records every request target and answers with what the
// test's function gives for it.
class FakeAdServer {
public:
    // A reply of exactly this text is answered with 404 and no body.
    static constexpr const char* kNotFound = "<404>";

    using Reply = std::function<std::string(const std::string& target)>;
    explicit FakeAdServer(Reply reply)
        : reply_(std::move(reply)), server_([this](int fd) { Serve(fd); }) {}

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(server_.Port()); }
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Serve(int fd) {
        std::string line, requestLine;
        testing_io::LoopbackServer::ReadLine(fd, requestLine);
        while (testing_io::LoopbackServer::ReadLine(fd, line) && !line.empty()) {
        }
        const auto a = requestLine.find(' ');
        const auto b = requestLine.rfind(' ');
        const std::string target = requestLine.substr(a + 1, b - a - 1);
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(target);
        }
        const std::string body = reply_(target);
        const bool missing = body == kNotFound;
        testing_io::LoopbackServer::SendAll(
            fd, std::string(missing ? "HTTP/1.1 404 Not Found" : "HTTP/1.1 200 OK") +
                    "\r\nContent-Length: " + std::to_string(missing ? 0 : body.size()) +
                    "\r\nConnection: close\r\n\r\n" + (missing ? std::string() : body));
    }

    Reply reply_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    testing_io::LoopbackServer server_;
};

inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The first bytes of a PNG: what the adverts' picture check accepts.
inline std::string PngBytes() {
    return std::string("\x89PNG\r\n\x1a\n", 8) + std::string(32, '\0');
}

}  // namespace liveops_test
