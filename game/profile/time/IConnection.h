#pragma once

#include <functional>
#include <string>

namespace engine {
class TcpClient;
}

namespace Quorvale::Services::Api {

// The network stream of an open connection.
using NetworkStream = engine::TcpClient;

// One connection to a server.
class IConnection {
public:
    virtual ~IConnection() = default;
    // Connects and hands the stream to `callback`; false (with Error() set) when that failed.
    virtual bool Connect(const std::function<void(NetworkStream& stream)>& callback) = 0;
    virtual const std::string& Error() const = 0;
};

}  // namespace Quorvale::Services::Api
