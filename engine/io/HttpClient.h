#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};
    // The whole exchange must end within this time; the connect wait is the same unless set.
    std::chrono::milliseconds timeout{2000};
    std::chrono::milliseconds connectTimeout{0};
    // Stop reading after this many body bytes (0: read all). The answer keeps what was read.
    std::size_t maxBodyBytes = 0;
};

struct HttpResponse {
    // True when an HTTP answer arrived (whatever its status); false on any transport error.
    bool completed = false;
    bool timedOut = false;
    bool cancelled = false;
    long status = 0;
    std::string body{};
    std::string error;  // empty when completed
};

class HttpRequestState;

// A request in flight. Poll IsDone() each frame; Response() is valid once it is done.
class HttpRequestHandle {
public:
    HttpRequestHandle() = default;
    explicit HttpRequestHandle(std::shared_ptr<HttpRequestState> state)
        : state_(std::move(state)) {}
    bool Valid() const { return state_ != nullptr; }
    bool IsDone() const;
    // The answer; an empty answer until done.
    HttpResponse Response() const;
    // Gives up on the request; it ends as cancelled and its callback is not called.
    void Cancel();

private:
    std::shared_ptr<HttpRequestState> state_;
};

// Web requests over libcurl on one background worker. Nothing blocks the frame: requests are
// polled through their handle or answered by a callback that runs on the main loop (through
// MainThreadQueue). SendBlocking is for the few callers that wait on purpose.
class HttpClient {
public:
    static HttpRequestHandle Send(HttpRequest request);
    static HttpRequestHandle Send(HttpRequest request,
                                  std::function<void(const HttpResponse&)> onDoneOnMainLoop);
    static HttpResponse SendBlocking(const HttpRequest& request);
};

}  // namespace engine
