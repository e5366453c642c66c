/*
 * Turns path-based reads and writes of player data into log-event requests and passes the decoded
 * answers to callbacks. A typed load runs through LoadTyped, Query and SendQuery to SendRequest,
 * which picks the backend; a typed save adds "VAL" to the request built by SaveValue(path) and
 * goes out through Send. The backend slot is the one piece of state held here. Failures are logged
 * and end there: the caller's callback is not run, so code that waits for an answer needs its own
 * way out.
 */
#include "game/profile/save/GameSparksDatabase.h"

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/profile/api/ISaveStore.h"
#include "platform/gamesparks/IGameSparks.h"
#include "platform/services/PlatformServices.h"

using engine::Log;
using platform::gamesparks::GSResponse;

namespace {

// Returned by reference so that SetBackend can assign to it. The reset expression puts it back to
// null, after which Backend() again uses the platform's service.
std::shared_ptr<platform::gamesparks::IGameSparks>& BackendSlot() {
    static std::shared_ptr<platform::gamesparks::IGameSparks> backend;
    SALTREIGN_RESET_LOCAL_IN(Services, backend, backend = nullptr);
    return backend;
}

// Looked up anew for each request, so SetBackend takes effect from the next one, and setting null
// brings the platform's service back.
std::shared_ptr<platform::gamesparks::IGameSparks> Backend() {
    if (BackendSlot()) return BackendSlot();
    return platform::PlatformServices::Shared().gameSparks;
}

int DebugLevel() {
    return providers::Provider<ISaveStore>::Get().NetworkDebugLevel();
}

void SendRequest(const platform::gamesparks::GSRequest& request,
                 std::function<void(const GSResponse&)> reply) {
    // The local pointer keeps the backend alive during Send, even if the slot is given another one
    // meanwhile.
    auto backend = Backend();
    // Without a backend the request is dropped and `reply` never runs; nothing is queued for
    // later.
    if (!backend) {
        Log::Error("Error loading Player Data: no backend");
        return;
    }
    backend->Send(request, std::move(reply));
}

platform::gamesparks::GSRequest LoadRequest() {
    return platform::gamesparks::LogEventRequest().SetEventKey("SAVEDATA_LOAD");
}

// The answer of a load: the script data, or none (logged) when the backend failed.
std::optional<platform::gamesparks::GSData> LoadAnswer(const GSResponse& response) {
    // None stands for a failed request only; an answer without content still comes back as script
    // data, so callers can tell the two apart.
    if (response.HasErrors()) {
        Log::Error("Error loading Player Data: " + response.Errors().JSON());
        return std::nullopt;
    }
    if (DebugLevel() > 0) Log::Info("Received Player Data");
    return response.ScriptData();
}

// Sends a query and hands the callback the first data object of the answer's "data" list.
void SendQuery(const platform::gamesparks::GSRequest& request,
               std::function<void(const platform::gamesparks::GSData&)> callback, bool debugLog) {
    // The callback is moved into the reply because the answer may arrive after this function has
    // returned.
    SendRequest(request, [callback = std::move(callback), debugLog](const GSResponse& response) {
        if (response.HasErrors()) {
            Log::Error("Error loading Player Data: " + response.Errors().JSON());
            return;
        }
        auto script = response.ScriptData();
        auto list =
            script.GetGSDataList("data").value_or(std::vector<platform::gamesparks::GSData>());
        // A missing "data" list counts as an empty one: no callback and no error line. Objects
        // after the first are ignored.
        if (!list.empty() && callback) callback(list.front());
        if (debugLog && DebugLevel() > 0) Log::Info("Received Player Data: " + script.JSON());
    });
}

// Queries path and hands the callback the value of the data object read by `read`.
template <typename T, typename Read>
void LoadTyped(const std::string& path, std::function<void(const T&)> callback, Read read) {
    // `path` serves twice: as the "PATH" asked for and as the field name read from the object
    // answered. For LoadIntValue("gold", cb), a data list holding one object without "gold" gives
    // cb(0), while an empty list gives no call at all.
    GameSparksDatabase::Query(path,
                              [path, callback, read](const platform::gamesparks::GSData& data) {
                                  // A field that `read` cannot supply becomes 0, an empty string
                                  // or an empty list, so the callback can't tell it from a stored
                                  // value of that kind.
                                  T value = read(data, path).value_or(T{});
                                  if (callback) callback(value);
                              });
}

}  // namespace

void GameSparksDatabase::SetBackend(std::shared_ptr<platform::gamesparks::IGameSparks> backend) {
    BackendSlot() = std::move(backend);
}

void GameSparksDatabase::Query(const std::string& path,
                               std::function<void(const GSData&)> callback) {
    SendQuery(platform::gamesparks::LogEventRequest()
                  .SetEventKey("SAVEDATA_QUERY")
                  .SetEventAttribute("PATH", path),
              std::move(callback), true);
}

void GameSparksDatabase::Query(const std::vector<std::string>& paths,
                               std::function<void(const GSData&)> callback) {
    SendQuery(platform::gamesparks::LogEventRequest()
                  .SetEventKey("SAVEDATA_QUERY")
                  .SetEventAttribute("PATH", paths),
              std::move(callback), false);
}

void GameSparksDatabase::Load(std::function<void(const std::vector<GSData>&)> callback) {
    SendRequest(LoadRequest(), [callback](const GSResponse& response) {
        auto script = LoadAnswer(response);
        if (!script) return;
        // Unlike Query, this calls back even when "data" is missing, with an empty list.
        if (callback) callback(script->GetGSDataList("data").value_or(std::vector<GSData>()));
    });
}

void GameSparksDatabase::Load(std::function<void(const std::string&)> callback) {
    SendRequest(LoadRequest(), [callback](const GSResponse& response) {
        auto script = LoadAnswer(response);
        if (!script) return;
        // Hands over the whole script data as JSON, with "data" still a field inside it, not just
        // the list.
        if (callback) callback(script->JSON());
    });
}

void GameSparksDatabase::LoadStringValue(const std::string& path,
                                         std::function<void(const std::string&)> callback) {
    LoadTyped<std::string>(path, callback,
                           [](const GSData& d, const std::string& p) { return d.GetString(p); });
}

void GameSparksDatabase::LoadFloatValue(const std::string& path,
                                        std::function<void(float)> callback) {
    LoadTyped<float>(
        path,
        [callback](const float& v) {
            // The wrapping lambda is never empty, so the test in LoadTyped can't notice an empty
            // `callback`; calling one would throw std::bad_function_call.
            if (callback) callback(v);
        },
        [](const GSData& d, const std::string& p) { return d.GetFloat(p); });
}

void GameSparksDatabase::LoadIntValue(const std::string& path, std::function<void(int)> callback) {
    LoadTyped<std::int32_t>(
        path,
        [callback](const std::int32_t& v) {
            if (callback) callback(v);
        },
        [](const GSData& d, const std::string& p) { return d.GetInt(p); });
}

void GameSparksDatabase::LoadLongValue(const std::string& path,
                                       std::function<void(std::int64_t)> callback) {
    LoadTyped<std::int64_t>(
        path,
        [callback](const std::int64_t& v) {
            if (callback) callback(v);
        },
        [](const GSData& d, const std::string& p) { return d.GetLong(p); });
}

void GameSparksDatabase::LoadStringListValue(
    const std::string& path, std::function<void(const std::vector<std::string>&)> callback) {
    LoadTyped<std::vector<std::string>>(
        path, callback, [](const GSData& d, const std::string& p) { return d.GetStringList(p); });
}

void GameSparksDatabase::LoadIntListValue(const std::string& path,
                                          std::function<void(const std::vector<int>&)> callback) {
    LoadTyped<std::vector<std::int32_t>>(
        path, callback, [](const GSData& d, const std::string& p) { return d.GetIntList(p); });
}

void GameSparksDatabase::LoadLongListValue(
    const std::string& path, std::function<void(const std::vector<std::int64_t>&)> callback) {
    LoadTyped<std::vector<std::int64_t>>(
        path, callback, [](const GSData& d, const std::string& p) { return d.GetLongList(p); });
}

// Only builds the request: without a "VAL" and a send, nothing is stored.
GameSparksDatabase::GSRequest GameSparksDatabase::SaveValue(const std::string& path) {
    return platform::gamesparks::LogEventRequest()
        .SetEventKey("SAVEDATA_UPDATE")
        .SetEventAttribute("PATH", path);
}

// The outcome of an update is not reported to the caller; an error is logged and the update is not
// repeated.
void GameSparksDatabase::Send(const GSRequest& request) {
    SendRequest(request, [](const GSResponse& response) {
        if (response.HasErrors())
            Log::Error("Error saving/loading Player Data: " + response.Errors().JSON());
    });
}

void GameSparksDatabase::SaveValue(const std::string& path, const std::string& value) {
    Send(SaveValue(path).SetEventAttribute("VAL", value));
}
void GameSparksDatabase::SaveValue(const std::string& path, const char* value) {
    // Null is sent as an empty string, since building a std::string from a null pointer is
    // undefined.
    Send(SaveValue(path).SetEventAttribute("VAL", std::string(value ? value : "")));
}
void GameSparksDatabase::SaveValue(const std::string& path, int value) {
    Send(SaveValue(path).SetEventAttribute("VAL", static_cast<std::int32_t>(value)));
}
void GameSparksDatabase::SaveValue(const std::string& path, std::int64_t value) {
    Send(SaveValue(path).SetEventAttribute("VAL", value));
}
void GameSparksDatabase::SaveValue(const std::string& path, float value) {
    // 2.9 is sent as 2 and -0.75 as 0. The value must be finite and fit 64 bits, as the cast is
    // undefined otherwise.
    Send(SaveValue(path).SetEventAttribute("VAL", static_cast<std::int64_t>(value)));
}
void GameSparksDatabase::SaveValue(const std::string& path, const std::vector<std::string>& value) {
    Send(SaveValue(path).SetEventAttribute("VAL", value));
}
void GameSparksDatabase::SaveValue(const std::string& path, const std::vector<int>& value) {
    Send(SaveValue(path).SetEventAttribute("VAL",
                                           std::vector<std::int32_t>(value.begin(), value.end())));
}
void GameSparksDatabase::SaveValue(const std::string& path,
                                   const std::vector<std::int64_t>& value) {
    Send(SaveValue(path).SetEventAttribute("VAL", value));
}
