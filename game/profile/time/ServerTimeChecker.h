#pragma once

#include <atomic>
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
// the next one; the first readable answer ends it. The checker reads no settings after it is
// made from a Config, so it can be made and asked on a worker thread.
class ServerTimeChecker : public Api::IServerTimeChecker {
public:
    static constexpr std::uint16_t DefaultPort = 13;
    static constexpr int DefaultServerTimeOut = 2000;  // ms

    // Everything the checker takes from the settings.
    struct Config {
        std::vector<std::string> servers;          // "network.time_servers"
        std::uint16_t port = DefaultPort;          // "network.time_port"
        int serverTimeOut = DefaultServerTimeOut;  // ms, "network.time_timeout_ms"
        int readTimeOut = DefaultServerTimeOut;    // ms, "network.time_read_timeout_ms"
        int probeTimeOut = DefaultServerTimeOut;   // ms, "network.probe_timeout_ms"
        std::string probeUrl;                      // "network.probe_url"
        std::string probeMarker;                   // "network.probe_marker"
        // Reads the shared settings (main thread); bad waits and ports give the defaults.
        static Config FromSettings();
    };

    // The connect wait and port of the settings "network.time_timeout_ms" and
    // "network.time_port" (2000 ms, 13 when missing).
    ServerTimeChecker();
    explicit ServerTimeChecker(int serverTimeOut);
    ServerTimeChecker(int serverTimeOut, std::uint16_t port);
    explicit ServerTimeChecker(const Config& config);
    ~ServerTimeChecker() override;

    void GetServerTime(std::function<void(engine::DateTime time, bool success)> callback) override;
    // Ends a running request after the server it waits for, without an answer (any thread).
    void Cancel() { _cancelled = true; }

    // The checker the day-change detector makes: a ServerTimeChecker unless a factory is set
    // (tests put a scripted one in; empty restores the default).
    using Factory = std::function<std::unique_ptr<Api::IServerTimeChecker>()>;
    static std::unique_ptr<Api::IServerTimeChecker> Create();
    // The trusted clock's checker: the factory's when one is set, else a checker that probes
    // and asks the servers on a worker thread and answers on the main loop.
    static std::unique_ptr<Api::IServerTimeChecker> CreateOffMainLoop();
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
    std::atomic<bool> _cancelled{false};
    int _counter = 0;  // servers answered in the current request
    std::function<void(engine::DateTime, bool)> _callback;
    std::shared_ptr<Api::IHTML> _htmlService;
    std::shared_ptr<Api::IInternetConnectivity> _internetConnectivity;
};

}  // namespace Quorvale::Services::Impl
