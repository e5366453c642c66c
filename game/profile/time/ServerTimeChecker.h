#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/profile/time/IHTML.h"
#include "game/profile/time/IInternetConnectivity.h"
#include "game/profile/time/IServerTimeChecker.h"

namespace Quorvale::Services::Impl {

// Network time from the daytime servers of the setting "network.time_servers", asked in their
// order. The connectivity probe runs once, when the checker is made; without internet every
// request fails at once. A request blocks: up to the connect wait and the read wait per server.
// A server that cannot be reached, or whose answer cannot be read, passes the request on to
// the next one; the first readable answer ends it.
class ServerTimeChecker : public Api::IServerTimeChecker {
public:
    static constexpr std::uint16_t DefaultPort = 13;
    static constexpr int DefaultServerTimeOut = 2000;  // ms

    // The connect wait and port of the settings "network.time_timeout_ms" and
    // "network.time_port" (2000 ms, 13 when missing).
    ServerTimeChecker();
    explicit ServerTimeChecker(int serverTimeOut);
    ServerTimeChecker(int serverTimeOut, std::uint16_t port);
    ~ServerTimeChecker() override;

    void GetServerTime(std::function<void(engine::DateTime time, bool success)> callback) override;

    // The checker the trusted clock and the day-change detector make: a ServerTimeChecker
    // unless a factory is set (tests put a scripted one in; empty restores the default).
    using Factory = std::function<std::unique_ptr<Api::IServerTimeChecker>()>;
    static std::unique_ptr<Api::IServerTimeChecker> Create();
    static void SetFactory(Factory factory);

    bool HasInternet() const { return _hasInternet; }
    const std::vector<std::string>& Servers() const { return _servers; }

private:
    void Report(engine::DateTime time, bool success);

    std::vector<std::string> _servers;
    std::uint16_t _port = DefaultPort;
    int _serverTimeOut = DefaultServerTimeOut;  // ms, connect wait
    int _readTimeOut = DefaultServerTimeOut;    // ms, wait for the answer
    bool _hasInternet = false;
    bool _isWorking = false;
    int _counter = 0;  // servers answered in the current request
    std::function<void(engine::DateTime, bool)> _callback;
    std::shared_ptr<Api::IHTML> _htmlService;
    std::shared_ptr<Api::IInternetConnectivity> _internetConnectivity;
};

}  // namespace Quorvale::Services::Impl
