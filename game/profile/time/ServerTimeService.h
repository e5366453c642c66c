#pragma once

#include <memory>
#include <string>

#include "game/profile/time/IConnection.h"
#include "game/profile/time/IDateTimeParser.h"
#include "game/profile/time/IInternetConnectivity.h"
#include "game/profile/time/IServerTime.h"
#include "game/profile/time/IStreamResponse.h"

namespace Quorvale::Services::Impl {

// Asks one daytime server: connects, reads the answer and parses it.
class ServerTimeService : public Api::IServerTime {
public:
    static constexpr const char* Succes = "Succes";
    static constexpr const char* NoInternetConnectivity = "No Internet Connectivity";

    // A missing part throws std::invalid_argument naming it ("dateTimeParser", "_connection",
    // "_streamResponse"; "internetConnectivity" for the probing form, which probes at once).
    ServerTimeService(bool hasInternet, std::shared_ptr<Api::IDateTimeParser> parser,
                      std::shared_ptr<Api::IConnection> connection,
                      std::shared_ptr<Api::IStreamResponse> streamResponse);
    ServerTimeService(const std::shared_ptr<Api::IInternetConnectivity>& internetConnectivity,
                      std::shared_ptr<Api::IDateTimeParser> parser,
                      std::shared_ptr<Api::IConnection> connection,
                      std::shared_ptr<Api::IStreamResponse> streamResponse);

    void GetServerTime(const std::function<void(engine::DateTime time, const std::string& state)>&
                           callback) override;

private:
    bool _hasInternet;
    std::shared_ptr<Api::IDateTimeParser> _parser;
    std::shared_ptr<Api::IConnection> _connection;
    std::shared_ptr<Api::IStreamResponse> _streamResponse;
    std::string _state;
};

}  // namespace Quorvale::Services::Impl
