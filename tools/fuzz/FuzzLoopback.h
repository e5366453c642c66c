#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

// A loopback server that answers one connection with fixed bytes: it sends them as soon as the
// client connects, reads what the client says until it hangs up (or a second passes), and
// closes. For the targets that feed a network reply to the client that reads it.
namespace fuzz {

class OneReplyServer {
public:
    explicit OneReplyServer(std::string_view reply) : reply_(reply) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 ||
            ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~OneReplyServer() {
        if (listener_ >= 0) ::shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) ::close(listener_);
    }
    OneReplyServer(const OneReplyServer&) = delete;
    OneReplyServer& operator=(const OneReplyServer&) = delete;

    // 0 when the server could not listen.
    std::uint16_t Port() const { return port_; }

private:
    void Serve() {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 2000) <= 0) return;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        std::size_t sent = 0;
        while (sent < reply_.size()) {
            const ssize_t n =
                ::send(client, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::shutdown(client, SHUT_WR);
        char buffer[4096];
        pollfd reading{client, POLLIN, 0};
        while (::poll(&reading, 1, 1000) > 0 && ::recv(client, buffer, sizeof buffer, 0) > 0) {
        }
        ::close(client);
    }

    std::string reply_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

}  // namespace fuzz
