#pragma once

#include <unistd.h>

#include <atomic>
#include <string>
#include <vector>

#include "tests/engine/io/LoopbackServer.h"

namespace time_test {

using testing_io::LoopbackServer;

// A daytime line as a NIST server sends it: a line feed, then the fields at their positions.
inline std::string NistLine(const std::string& mjd, const std::string& date,
                            const std::string& time, const std::string& marker = "UTC(NIST)") {
    return "\n" + mjd + " " + date + " " + time + " 00 0 0 000.0 " + marker + " *";
}

// The marker the probe page declares.
constexpr const char* kMarker = "http://schema.org/WebPage";

// An HTTP server answering every request with `status` and `body`.
struct ProbePage {
    std::atomic<int> status{200};
    std::string body = std::string("<html itemtype=\"") + kMarker + "\">";
    std::atomic<int> requests{0};
    LoopbackServer server{[this](int fd) {
        std::string line;
        while (LoopbackServer::ReadLine(fd, line) && !line.empty()) {
        }
        ++requests;
        LoopbackServer::SendAll(fd, "HTTP/1.1 " + std::to_string(status.load()) +
                                        " X\r\nContent-Length: " + std::to_string(body.size()) +
                                        "\r\nConnection: close\r\n\r\n" + body);
    }};
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server.Port()) + "/"; }
};

// A daytime server: each connection gets the next answer of `answers` ("" closes at once,
// "<silent>" keeps the connection open without a word until the test ends).
struct DaytimeServer {
    std::vector<std::string> answers;
    std::atomic<int> connections{0};
    LoopbackServer server{[this](int fd) {
        const int n = connections++;
        const std::string answer =
            n < static_cast<int>(answers.size()) ? answers[static_cast<size_t>(n)] : answers.back();
        if (answer == "<silent>") {
            while (!server.Stopping()) ::usleep(5000);
            return;
        }
        LoopbackServer::SendAll(fd, answer);
    }};
};

}  // namespace time_test
