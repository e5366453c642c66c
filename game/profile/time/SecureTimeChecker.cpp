/*
 * Walks the configured time servers one at a time on the calling thread, connecting, reading the
 * answer and parsing it. A server that fails at any of these steps is passed over for the next,
 * and the first parsed date ends the walk.
 */
#include "game/profile/time/SecureTimeChecker.h"

#include <chrono>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/io/TcpClient.h"
#include "game/profile/time/ParseDateFromServerResponse.h"
#include "game/profile/time/ProtectedTime.h"
#include "game/profile/time/ServerTimeChecker.h"

namespace Quorvale::Utility {

engine::DateTime SecureTimeChecker::GetNISTDate() {
    using Parser = Services::Impl::ParseDateFromServerResponse;
    const auto& settings = engine::Settings::Shared();
    // Read before the servers are asked, so the fallback is the clock as it stood when the call
    // began.
    engine::DateTime date = TimeTools::ProtectedTime::GetUTCTime();
    const auto port = static_cast<std::uint16_t>(
        settings.GetInt("network.time_port", Services::Impl::ServerTimeChecker::DefaultPort));
    const std::chrono::milliseconds connectWait(settings.GetInt("network.time_timeout_ms", 2000));
    const std::chrono::milliseconds readWait(settings.GetInt("network.time_read_timeout_ms", 2000));
    Parser parser;
    for (const std::string& host : settings.GetStringList("network.time_servers")) {
        engine::TcpClient client;
        if (!client.Connect(host, port, connectWait)) continue;
        auto text = client.ReadToEnd(readWait, 4096);
        client.Close();
        if (!text) continue;
        engine::Log::Info(*text);
        const engine::DateTime parsed = parser.ParseDate(*text);
        // The default date-time is the parser's sign that the text held no usable time.
        if (parsed == engine::DateTime()) continue;
        engine::Log::Info(parsed.ToString());
        return parsed;
    }
    return date;
}

}  // namespace Quorvale::Utility
