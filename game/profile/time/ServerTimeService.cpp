/*
 * Takes one network time reading and hands it to the callback with a state text. GetServerTime
 * passes the connection's stream to the response reader and the text from there to the parser. A
 * callback that is given runs before GetServerTime returns, on failure too.
 */
#include "game/profile/time/ServerTimeService.h"

#include <stdexcept>
#include <utility>

namespace Quorvale::Services::Impl {
namespace {

// Runs in the delegating constructor's argument list, so a missing probe throws before the other
// parts are checked.
bool Probe(const std::shared_ptr<Api::IInternetConnectivity>& internetConnectivity) {
    if (!internetConnectivity) throw std::invalid_argument("internetConnectivity");
    return internetConnectivity->HasInternetConnectivity();
}

}  // namespace

ServerTimeService::ServerTimeService(bool hasInternet, std::shared_ptr<Api::IDateTimeParser> parser,
                                     std::shared_ptr<Api::IConnection> connection,
                                     std::shared_ptr<Api::IStreamResponse> streamResponse)
    : _hasInternet(hasInternet),
      _parser(std::move(parser)),
      _connection(std::move(connection)),
      _streamResponse(std::move(streamResponse)) {
    if (!_parser) throw std::invalid_argument("dateTimeParser");
    if (!_connection) throw std::invalid_argument("_connection");
    if (!_streamResponse) throw std::invalid_argument("_streamResponse");
}

ServerTimeService::ServerTimeService(
    const std::shared_ptr<Api::IInternetConnectivity>& internetConnectivity,
    std::shared_ptr<Api::IDateTimeParser> parser, std::shared_ptr<Api::IConnection> connection,
    std::shared_ptr<Api::IStreamResponse> streamResponse)
    : ServerTimeService(Probe(internetConnectivity), std::move(parser), std::move(connection),
                        std::move(streamResponse)) {}

void ServerTimeService::GetServerTime(
    const std::function<void(engine::DateTime time, const std::string& state)>& callback) {
    // Clears the error of an earlier call, which would otherwise be reported again.
    _state = Succes;
    engine::DateTime time;
    if (_hasInternet) {
        const bool connected = _connection->Connect([&](Api::NetworkStream& stream) {
            if (!_connection->Error().empty()) _state = _connection->Error();
            const std::string response = _streamResponse->GetResponse(&stream);
            time = _parser->ParseDate(response);
        });
        if (!connected) _state = _connection->Error();
    } else {
        _state = NoInternetConnectivity;
    }
    // Without internet or after a failed connect, time is still the default date-time, so callers
    // must read the state first. Succes speaks for the connection, not for the text the parser
    // got.
    if (callback) callback(time, _state);
}

}  // namespace Quorvale::Services::Impl
