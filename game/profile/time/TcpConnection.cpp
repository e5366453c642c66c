/*
 * Opens one TCP connection and lends its stream to the callback, or closes the client and keeps an
 * error text.
 */
#include "game/profile/time/TcpConnection.h"

#include <chrono>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/TcpClient.h"

namespace Quorvale::Services::Impl {

TcpConnection::TcpConnection(std::string hostName, std::uint16_t port, int timeOut)
    : _client(std::make_unique<engine::TcpClient>()),
      _hostName(std::move(hostName)),
      _port(port),
      _timeOut(timeOut) {}

TcpConnection::~TcpConnection() {
    _client->Close();
}

bool TcpConnection::Connect(const std::function<void(Api::NetworkStream& stream)>& callback) {
    if (!_client->Connect(_hostName, _port, std::chrono::milliseconds(_timeOut))) {
        engine::Log::Warning("TcpConnection: " + _hostName + ":" + std::to_string(_port) + ": " +
                             _client->Error());
        // Callers get this fixed text; the client's own reason goes only to the log.
        _error = FailedToConnectMessage;
        _client->Close();
        return false;
    }
    if (!_client->IsConnected()) {
        _error = NoStreamMessage;
        _client->Close();
        return false;
    }
    // The stream is the client itself and stays open until the destructor, so the callback must
    // not keep the reference beyond this object's life.
    if (callback) callback(*_client);
    return true;
}

}  // namespace Quorvale::Services::Impl
