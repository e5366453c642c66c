/*
 * Gives network tests a real TCP peer inside the test process. The constructor opens the listening
 * socket and starts an accept thread, which starts one worker thread for each connection; the
 * worker runs the handler and then closes the socket. Handlers can run at the same time, so state
 * they share needs its own protection. RefusedPort serves the opposite case, a port where nobody
 * listens.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_io {

// A TCP server on 127.0.0.1 with a port the system picks. Each accepted connection runs
// `handler(fd)` on its own thread; the destructor stops accepting and joins them.
class LoopbackServer {
public:
    // The socket is listening and the port is known before the accept thread starts, so a client
    // may connect as soon as the constructor returns.
    explicit LoopbackServer(std::function<void(int)> handler) : handler_(std::move(handler)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listen_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { Accept(); });
    }

    // The accept thread is joined first: after that no worker can be added and the listening
    // socket is no longer in use. Joining the workers waits for their handlers, so a handler that
    // does not return hangs the test here.
    ~LoopbackServer() {
        stop_ = true;
        acceptor_.join();
        ::close(listen_);
        std::lock_guard lock(mutex_);
        for (auto& t : workers_) t.join();
    }

    std::uint16_t Port() const { return port_; }
    bool Stopping() const { return stop_; }

    // Helpers for handlers.
    static void SendAll(int fd, const std::string& text) {
        size_t off = 0;
        while (off < text.size()) {
            // One send may take only part of the text, hence the loop. MSG_NOSIGNAL makes a closed
            // peer an error return instead of a SIGPIPE that ends the process.
            ssize_t n = ::send(fd, text.data() + off, text.size() - off, MSG_NOSIGNAL);
            if (n <= 0) return;
            off += static_cast<size_t>(n);
        }
    }
    // Reads one CRLF- or LF-terminated line; false when the peer closed.
    static bool ReadLine(int fd, std::string& line) {
        line.clear();
        char c;
        // Reads byte by byte so that nothing after the newline is taken from the socket; it stays
        // there for the next read.
        while (::recv(fd, &c, 1, 0) == 1) {
            if (c == '\n') {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                return true;
            }
            line += c;
        }
        return false;
    }

private:
    void Accept() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            // Wakes every 20 ms to look at stop_ again; a plain blocking accept could keep the
            // destructor waiting forever.
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(listen_, nullptr, nullptr);
            if (fd < 0) continue;
            std::lock_guard lock(mutex_);
            // The worker closes the socket once the handler returns, so a handler must not close
            // it itself.
            workers_.emplace_back([this, fd] {
                handler_(fd);
                ::close(fd);
            });
        }
    }

    std::function<void(int)> handler_;
    int listen_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

// A port on 127.0.0.1 that refuses connections: bound and closed again at once.
inline std::uint16_t RefusedPort() {
    // The socket is bound only to learn a free port number; listen is not called on it.
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(s);
    return ntohs(addr.sin_port);
}

}  // namespace testing_io
