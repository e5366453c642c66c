/*
 * Checks HttpClient against a LoopbackServer whose handlers either answer, or stay silent until a
 * flag lets them go. Requests are sent without blocking and watched through their handle, or sent
 * with SendBlocking, which returns the finished response. Callbacks take a second step: a finished
 * request leaves its callback in MainThreadQueue, and it runs when RunPending is called.
 * PollFrames plays the part of the main loop by checking the handle and draining that queue again
 * and again.
 */
#include "engine/io/HttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "tests/engine/io/LoopbackServer.h"

namespace engine::http_client_test {
namespace {

using namespace std::chrono_literals;
using testing_io::LoopbackServer;

std::string Url(std::uint16_t port, const std::string& path = "/") {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

void AnswerHttp(int fd, const std::string& status, const std::string& body) {
    std::string line;
    // Skips the request line and headers. ReadLine strips the line ending, so the blank line that
    // closes the head arrives as an empty string.
    while (LoopbackServer::ReadLine(fd, line) && !line.empty()) {
    }
    LoopbackServer::SendAll(fd, "HTTP/1.1 " + status +
                                    "\r\nContent-Length: " + std::to_string(body.size()) +
                                    "\r\nConnection: close\r\n\r\n" + body);
}

// Simulates frames until the request is done; returns the longest single frame.
std::chrono::steady_clock::duration PollFrames(const HttpRequestHandle& h,
                                               std::chrono::milliseconds limit) {
    std::chrono::steady_clock::duration longest{};
    auto end = std::chrono::steady_clock::now() + limit;
    // The loop also ends at the limit with the request still open, so callers check IsDone
    // afterwards.
    while (!h.IsDone() && std::chrono::steady_clock::now() < end) {
        auto start = std::chrono::steady_clock::now();
        // Called again inside the timed stretch so that its cost counts as part of the frame; the
        // sleep below is left out.
        h.IsDone();
        MainThreadQueue::RunPending();
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
        std::this_thread::sleep_for(2ms);
    }
    return longest;
}

TEST(HttpClientTest, AnswerIsPolledFromTheHandle) {
    LoopbackServer server([](int fd) { AnswerHttp(fd, "200 OK", "<html>WebPage</html>"); });
    auto h = HttpClient::Send({.url = Url(server.Port())});
    PollFrames(h, 10s);
    ASSERT_TRUE(h.IsDone());
    auto r = h.Response();
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "<html>WebPage</html>");
}

TEST(HttpClientTest, ErrorStatusIsAnAnswerAndBodyCanBeCut) {
    LoopbackServer server([](int fd) { AnswerHttp(fd, "299 Odd", std::string(500, 'x')); });
    // The cap cuts the 500 byte body to 80, and the request still counts as completed. A status
    // other than 200 does not make it fail either.
    auto r = HttpClient::SendBlocking({.url = Url(server.Port()), .maxBodyBytes = 80});
    EXPECT_TRUE(r.completed) << r.error;
    EXPECT_EQ(r.status, 299);
    EXPECT_EQ(r.body.size(), 80u);
}

TEST(HttpClientTest, SilentServerTimesOutOnTimeWithoutBlockingFrames) {
    // Declared before the server so that it outlives it: the handler reads the flag until the
    // server's destructor has joined its thread.
    std::atomic<bool> release{false};
    LoopbackServer server([&](int) {
        while (!release) std::this_thread::sleep_for(5ms);
    });
    // The bounds are wide, so that a loaded machine passes: the request ends on its time-out,
    // not at the end of polling, and no frame waits anywhere near the time-out.
    auto start = std::chrono::steady_clock::now();
    auto h = HttpClient::Send({.url = Url(server.Port()), .timeout = 1000ms});
    auto longestFrame = PollFrames(h, 20s);
    auto took = std::chrono::steady_clock::now() - start;
    // Set before the ASSERT, which may leave the test early. The server's destructor joins the
    // handler, and would wait forever if the flag were still false.
    release = true;
    ASSERT_TRUE(h.IsDone());
    EXPECT_TRUE(h.Response().timedOut);
    EXPECT_FALSE(h.Response().completed);
    // Slightly under the 1000 ms asked for, to leave room for clock rounding.
    EXPECT_GE(took, 990ms);
    EXPECT_LT(took, 10s);
    EXPECT_LT(longestFrame, 500ms);
}

TEST(HttpClientTest, RefusedConnectionIsAnErrorNotAHang) {
    // Far sooner than the time-out (wide, for a loaded machine).
    auto start = std::chrono::steady_clock::now();
    // A refusal comes back as an error text with timedOut false, which tells it apart from a
    // server that stays silent.
    auto r = HttpClient::SendBlocking({.url = Url(testing_io::RefusedPort()), .timeout = 20s});
    EXPECT_FALSE(r.completed);
    EXPECT_FALSE(r.timedOut);
    EXPECT_FALSE(r.error.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(HttpClientTest, CallbackRunsOnTheMainLoopOnly) {
    LoopbackServer server([](int fd) { AnswerHttp(fd, "200 OK", "hi"); });
    // The queue is shared by the whole process, so callbacks left by earlier tests are thrown away
    // first.
    MainThreadQueue::Clear();
    std::atomic<bool> called{false};
    std::thread::id callbackThread;
    auto h = HttpClient::Send({.url = Url(server.Port())}, [&](const HttpResponse& r) {
        callbackThread = std::this_thread::get_id();
        EXPECT_EQ(r.body, "hi");
        called = true;
    });
    // Waits on the handle alone. PollFrames would drain the queue and so deliver the callback too
    // early for the check below.
    auto end = std::chrono::steady_clock::now() + 10s;
    while (!h.IsDone() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(2ms);
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(called);  // done on the worker, but not delivered until the frame runs
    MainThreadQueue::RunPending();
    EXPECT_TRUE(called);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
}

TEST(HttpClientTest, CancelledRequestNeverCallsBack) {
    std::atomic<bool> release{false};
    LoopbackServer server([&](int) {
        while (!release) std::this_thread::sleep_for(5ms);
    });
    bool called = false;
    auto h = HttpClient::Send({.url = Url(server.Port()), .timeout = 2000ms},
                              [&](const HttpResponse&) { called = true; });
    // Gives the request a moment to get under way, so that Cancel meets one in progress.
    std::this_thread::sleep_for(20ms);
    h.Cancel();
    PollFrames(h, 10s);
    release = true;
    // PollFrames stops as soon as the request is done, so the queue is drained once more to bring
    // out a callback queued at the very end.
    MainThreadQueue::RunPending();
    EXPECT_TRUE(h.IsDone());
    EXPECT_TRUE(h.Response().cancelled);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine::http_client_test
