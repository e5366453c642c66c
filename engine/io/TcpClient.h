#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A blocking TCP client with a bound on every wait (asio underneath). Callers that must not
// block the frame run it on a worker; the trusted-time check blocks on purpose, with its waits.
class TcpClient {
public:
    TcpClient();
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Resolves and connects within `timeout`. False with Error() set ("Failed to connect: ...")
    // on refusal, an unknown host or a time-out.
    bool Connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout);
    bool IsConnected() const;
    // Reads until the peer closes the connection, `maxBytes` have arrived or `timeout` passes.
    // Nothing on an error or a time-out before the peer closed (Error() tells which), except
    // that reaching `maxBytes` counts as success.
    std::optional<std::string> ReadToEnd(std::chrono::milliseconds timeout,
                                         std::size_t maxBytes = 64 * 1024);
    // Reads one line (without its line ending) within `timeout`.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout,
                                        std::size_t maxBytes = 64 * 1024);
    bool Write(std::string_view data, std::chrono::milliseconds timeout);
    void Close();
    const std::string& Error() const { return error_; }
    bool TimedOut() const { return timedOut_; }

private:
    enum class ReadStep { Data, End, Failed };
    // One read into `into` before `deadline`; on failure Error() and TimedOut() tell why.
    ReadStep ReadSome(std::string& into, std::chrono::steady_clock::time_point deadline);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
    bool timedOut_ = false;
};

}  // namespace engine
