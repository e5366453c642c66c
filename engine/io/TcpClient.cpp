#include "engine/io/TcpClient.h"

#include <asio.hpp>

#include <functional>

namespace engine {

struct TcpClient::Impl {
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
    std::string pending;  // bytes read past the last line

    // Runs the context until `done` or the time-out; on a time-out cancels and drains.
    bool RunFor(std::chrono::milliseconds timeout, const bool& done,
                const std::function<void()>& cancel = {}) {
        io.restart();
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done && std::chrono::steady_clock::now() < deadline) {
            io.run_one_until(deadline);
        }
        if (done) return true;
        if (cancel) {
            cancel();
        } else {
            asio::error_code ignored;
            socket.cancel(ignored);
        }
        io.restart();
        io.run();  // let the cancelled operation finish
        return false;
    }
};

TcpClient::TcpClient() : impl_(std::make_unique<Impl>()) {}
TcpClient::~TcpClient() {
    Close();
}

bool TcpClient::Connect(const std::string& host, std::uint16_t port,
                        std::chrono::milliseconds timeout) {
    Close();
    error_.clear();
    timedOut_ = false;
    asio::ip::tcp::resolver resolver(impl_->io);
    bool done = false;
    asio::error_code result;
    auto start = std::chrono::steady_clock::now();
    asio::ip::tcp::resolver::results_type endpoints;
    resolver.async_resolve(host, std::to_string(port),
                           [&](const asio::error_code& ec, auto results) {
                               result = ec;
                               endpoints = results;
                               done = true;
                           });
    if (!impl_->RunFor(timeout, done, [&] { resolver.cancel(); })) {
        timedOut_ = true;
        error_ = "Failed to connect: timed out resolving " + host;
        return false;
    }
    if (result) {
        error_ = "Failed to connect: " + result.message();
        return false;
    }
    auto left = timeout - std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - start);
    if (left.count() <= 0) left = std::chrono::milliseconds(1);
    done = false;
    asio::async_connect(impl_->socket, endpoints, [&](const asio::error_code& ec, const auto&) {
        result = ec;
        done = true;
    });
    if (!impl_->RunFor(left, done)) {
        timedOut_ = true;
        error_ = "Failed to connect: timed out";
        Close();
        return false;
    }
    if (result) {
        error_ = "Failed to connect: " + result.message();
        Close();
        return false;
    }
    return true;
}

bool TcpClient::IsConnected() const {
    return impl_->socket.is_open();
}

TcpClient::ReadStep TcpClient::ReadSome(std::string& into,
                                        std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    char buffer[4096];
    bool done = false;
    asio::error_code result;
    std::size_t got = 0;
    if (left.count() > 0) {
        impl_->socket.async_read_some(asio::buffer(buffer, sizeof buffer),
                                      [&](const asio::error_code& ec, std::size_t n) {
                                          result = ec;
                                          got = n;
                                          done = true;
                                      });
    }
    if (left.count() <= 0 || !impl_->RunFor(left, done)) {
        timedOut_ = true;
        error_ = "read timed out";
        return ReadStep::Failed;
    }
    into.append(buffer, got);
    if (result == asio::error::eof) return ReadStep::End;
    if (result) {
        error_ = "read failed: " + result.message();
        return ReadStep::Failed;
    }
    return ReadStep::Data;
}

std::optional<std::string> TcpClient::ReadToEnd(std::chrono::milliseconds timeout,
                                                std::size_t maxBytes) {
    if (!IsConnected()) {
        error_ = "not connected";
        return std::nullopt;
    }
    std::string out = std::move(impl_->pending);
    impl_->pending.clear();
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (out.size() < maxBytes) {
        ReadStep step = ReadSome(out, deadline);
        if (step == ReadStep::Failed) return std::nullopt;
        if (step == ReadStep::End) break;
    }
    if (out.size() > maxBytes) out.resize(maxBytes);
    return out;
}

std::optional<std::string> TcpClient::ReadLine(std::chrono::milliseconds timeout,
                                               std::size_t maxBytes) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        auto nl = impl_->pending.find('\n');
        if (nl != std::string::npos) {
            std::string line = impl_->pending.substr(0, nl);
            impl_->pending.erase(0, nl + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        if (impl_->pending.size() > maxBytes) {
            error_ = "line too long";
            return std::nullopt;
        }
        if (!IsConnected()) {
            error_ = "not connected";
            return std::nullopt;
        }
        switch (ReadSome(impl_->pending, deadline)) {
            case ReadStep::Data:
                break;
            case ReadStep::End:
                error_ = "connection closed";
                return std::nullopt;
            case ReadStep::Failed:
                return std::nullopt;
        }
    }
}

bool TcpClient::Write(std::string_view data, std::chrono::milliseconds timeout) {
    if (!IsConnected()) {
        error_ = "not connected";
        return false;
    }
    bool done = false;
    asio::error_code result;
    asio::async_write(impl_->socket, asio::buffer(data.data(), data.size()),
                      [&](const asio::error_code& ec, std::size_t) {
                          result = ec;
                          done = true;
                      });
    if (!impl_->RunFor(timeout, done)) {
        timedOut_ = true;
        error_ = "write timed out";
        return false;
    }
    if (result) {
        error_ = "write failed: " + result.message();
        return false;
    }
    return true;
}

void TcpClient::Close() {
    if (!impl_ || !impl_->socket.is_open()) return;
    asio::error_code ignored;
    impl_->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    impl_->socket.close(ignored);
    impl_->pending.clear();
}

}  // namespace engine
