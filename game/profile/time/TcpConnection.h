#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/profile/time/IConnection.h"

namespace Quorvale::Services::Impl {

// A TCP connection to one server, with a bound on the connect wait.
class TcpConnection : public Api::IConnection {
public:
    static constexpr const char* FailedToConnectMessage = "Failed to connect";
    static constexpr const char* NoStreamMessage = "Couldn't get a network stream";

    TcpConnection(std::string hostName, std::uint16_t port, int timeOut);
    ~TcpConnection() override;

    // Connects within the time-out; on success runs `callback` with the stream and answers
    // true. "Failed to connect" when the connect did not complete in time or was refused.
    bool Connect(const std::function<void(Api::NetworkStream& stream)>& callback) override;
    const std::string& Error() const override { return _error; }

private:
    std::unique_ptr<engine::TcpClient> _client;
    std::string _hostName;
    std::uint16_t _port;
    int _timeOut;  // ms
    std::string _error;
};

}  // namespace Quorvale::Services::Impl
