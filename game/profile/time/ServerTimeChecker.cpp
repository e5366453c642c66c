/*
 * Asks a list of time servers in turn, blocking the calling thread, and reports the first readable
 * time or one failure after the last server. The settings are gathered into a Config, and the
 * constructor probes for internet access once and keeps the result for all later requests. Each
 * request then builds a fresh service for every server it tries and watches `_isWorking` to know
 * when to stop. The two creation functions choose between this blocking checker and the one that
 * runs it on a worker thread, unless a factory has been set.
 */
#include "game/profile/time/ServerTimeChecker.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/io/Settings.h"
#include "game/profile/time/BackgroundServerTimeChecker.h"
#include "game/profile/time/HTMLFromUrl.h"
#include "game/profile/time/InternetConnectivity.h"
#include "game/profile/time/ParseDateFromServerResponse.h"
#include "game/profile/time/ServerTimeService.h"
#include "game/profile/time/StreamResponse.h"
#include "game/profile/time/TcpConnection.h"

namespace Quorvale::Services::Impl {
namespace {

// Accepts 1 to 599999 ms; anything else, such as 0 or 600000, gives the fallback rather than being
// clamped.
int SettingMs(const char* key, int fallback) {
    const auto value = engine::Settings::Shared().GetInt(key, fallback);
    return value > 0 && value < 600000 ? static_cast<int>(value) : fallback;
}

std::uint16_t SettingPort() {
    const auto value =
        engine::Settings::Shared().GetInt("network.time_port", ServerTimeChecker::DefaultPort);
    // The range is tested before the cast because 65536 would wrap to port 0 in 16 bits.
    return value > 0 && value < 65536 ? static_cast<std::uint16_t>(value)
                                      : ServerTimeChecker::DefaultPort;
}

// Holds the replacement factory inside a function, so it is built on first use whatever the order
// of static initialisation. An empty factory means the built-in checkers are used.
ServerTimeChecker::Factory& TheFactory() {
    static ServerTimeChecker::Factory factory;
    SALTREIGN_RESET_LOCAL_IN(Services, factory, factory = nullptr);
    return factory;
}

}  // namespace

ServerTimeChecker::Config ServerTimeChecker::Config::FromSettings() {
    const engine::Settings& settings = engine::Settings::Shared();
    Config config;
    config.servers = settings.GetStringList("network.time_servers");
    config.port = SettingPort();
    config.serverTimeOut = SettingMs("network.time_timeout_ms", DefaultServerTimeOut);
    config.readTimeOut = SettingMs("network.time_read_timeout_ms", DefaultServerTimeOut);
    config.probeTimeOut = SettingMs("network.probe_timeout_ms", HTMLFromUrl::DefaultTimeOut);
    config.probeUrl = InternetConnectivity::DefaultUrl();
    config.probeMarker = InternetConnectivity::DefaultMarker();
    return config;
}

// Without a factory, the internet probe runs inside this call and holds the caller until it ends.
std::unique_ptr<Api::IServerTimeChecker> ServerTimeChecker::Create() {
    if (TheFactory()) return TheFactory()();
    return std::make_unique<ServerTimeChecker>();
}

std::unique_ptr<Api::IServerTimeChecker> ServerTimeChecker::CreateOffMainLoop() {
    if (TheFactory()) return TheFactory()();
    // The settings are read here on the calling thread; the worker is given the finished Config.
    return std::make_unique<BackgroundServerTimeChecker>(Config::FromSettings());
}

void ServerTimeChecker::SetFactory(Factory factory) {
    TheFactory() = std::move(factory);
}

namespace {

// Only the connect wait and the port are replaced; the servers, read wait and probe still come
// from the settings.
ServerTimeChecker::Config WithWait(int serverTimeOut, std::uint16_t port) {
    ServerTimeChecker::Config config = ServerTimeChecker::Config::FromSettings();
    config.serverTimeOut = serverTimeOut;
    config.port = port;
    return config;
}

}  // namespace

ServerTimeChecker::ServerTimeChecker() : ServerTimeChecker(Config::FromSettings()) {}

// Uses DefaultPort, not the port from the settings.
ServerTimeChecker::ServerTimeChecker(int serverTimeOut)
    : ServerTimeChecker(serverTimeOut, DefaultPort) {}

ServerTimeChecker::ServerTimeChecker(int serverTimeOut, std::uint16_t port)
    : ServerTimeChecker(WithWait(serverTimeOut, port)) {}

ServerTimeChecker::ServerTimeChecker(const Config& config)
    : _servers(config.servers),
      _port(config.port),
      _serverTimeOut(config.serverTimeOut),
      _readTimeOut(config.readTimeOut) {
    _htmlService = std::make_shared<HTMLFromUrl>(config.probeTimeOut);
    try {
        _internetConnectivity = std::make_shared<InternetConnectivity>(
            _htmlService, config.probeUrl, config.probeMarker);
        _hasInternet = _internetConnectivity->HasInternetConnectivity();
    } catch (const std::invalid_argument&) {
        // An empty probe URL makes InternetConnectivity throw. Catching it keeps the checker
        // usable, with the connectivity flag false for every request.
        engine::Log::Warning("ServerTimeChecker: no probe page set; counting as offline");
        _hasInternet = false;
    }
}

ServerTimeChecker::~ServerTimeChecker() = default;

void ServerTimeChecker::GetServerTime(std::function<void(engine::DateTime, bool)> callback) {
    // The running request keeps its own callback; the new one is dropped without being called.
    if (_isWorking) return;
    _callback = std::move(callback);
    _isWorking = true;
    _counter = 0;
    if (_servers.empty()) {
        engine::Log::Warning("ServerTimeChecker: no time servers set");
        _isWorking = false;
        Report({}, false);
        return;
    }
    const int total = static_cast<int>(_servers.size());
    for (const std::string& host : _servers) {
        if (!_isWorking) break;
        // Tested between servers, so a cancellation takes effect once the current server is done,
        // and the callback is not run.
        if (_cancelled) {
            _isWorking = false;
            return;
        }
        ServerTimeService service(_hasInternet, std::make_shared<ParseDateFromServerResponse>(),
                                  std::make_shared<TcpConnection>(host, _port, _serverTimeOut),
                                  std::make_shared<StreamResponse>(_readTimeOut));
        // The lambda captures `host` and `total` by reference, so it must not be called after this
        // function has returned.
        service.GetServerTime([&](engine::DateTime time, const std::string& state) {
            _counter += 1;
            const bool readable = time != engine::DateTime();
            if (state == ServerTimeService::Succes && readable) {
                _isWorking = false;
                // With `_isWorking` now false, the loop stops before it contacts another server.
                Report(time, true);
                return;
            }
            if (state == ServerTimeService::Succes) {
                engine::Log::Warning("ServerTimeChecker: unreadable answer from " + host);
            }
            // Counts the servers that have answered for this request. With three servers, failures
            // one and two stay silent and the third, 3 >= 3, reports the failure, so the caller
            // hears of it once.
            if (_counter >= total) {
                _isWorking = false;
                Report(time, false);
            }
        });
    }
}

void ServerTimeChecker::Report(engine::DateTime time, bool success) {
    if (_callback) _callback(time, success);
}

}  // namespace Quorvale::Services::Impl
