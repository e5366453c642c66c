#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gamesparks/GSData.h"
#include "platform/gamesparks/GSRequest.h"

namespace platform::gamesparks {
class IGameSparks;
}

// Single values of the player's data on the game backend, by path, through three log events
// that the backend's scripts answer: "SAVEDATA_QUERY" (one path), "SAVEDATA_LOAD" (the whole
// record) and "SAVEDATA_UPDATE" (one path). Requests go out from the main loop; the answers
// arrive there.
class GameSparksDatabase {
public:
    using GSData = platform::gamesparks::GSData;
    using GSRequest = platform::gamesparks::GSRequest;

    // The backend (default: the platform services' one); the networking debug level is the
    // save store's (ISaveStore::NetworkDebugLevel).
    static void SetBackend(std::shared_ptr<platform::gamesparks::IGameSparks> backend);

    // The callback is given the data object that holds path; it is not called when the
    // backend failed or answered no data object.
    static void Query(const std::string& path, std::function<void(const GSData&)> callback);
    // Several paths in one query: "PATH" carries the list of paths and the one data object
    // answered holds each of them. Handled as the single-path query, without its debug log.
    static void Query(const std::vector<std::string>& paths,
                      std::function<void(const GSData&)> callback);
    static void Load(std::function<void(const std::vector<GSData>&)> callback);
    static void Load(std::function<void(const std::string&)> callback);

    static void LoadStringValue(const std::string& path,
                                std::function<void(const std::string&)> callback);
    static void LoadFloatValue(const std::string& path, std::function<void(float)> callback);
    static void LoadIntValue(const std::string& path, std::function<void(int)> callback);
    static void LoadLongValue(const std::string& path, std::function<void(std::int64_t)> callback);
    static void LoadStringListValue(const std::string& path,
                                    std::function<void(const std::vector<std::string>&)> callback);
    static void LoadIntListValue(const std::string& path,
                                 std::function<void(const std::vector<int>&)> callback);
    static void LoadLongListValue(const std::string& path,
                                  std::function<void(const std::vector<std::int64_t>&)> callback);

    // The update request for path, not sent.
    static GSRequest SaveValue(const std::string& path);
    static void SaveValue(const std::string& path, const std::string& value);
    static void SaveValue(const std::string& path, const char* value);
    static void SaveValue(const std::string& path, int value);
    static void SaveValue(const std::string& path, std::int64_t value);
    // Sent as a whole number, truncated toward zero: the backend has no real-number attribute.
    static void SaveValue(const std::string& path, float value);
    static void SaveValue(const std::string& path, const std::vector<std::string>& value);
    static void SaveValue(const std::string& path, const std::vector<int>& value);
    static void SaveValue(const std::string& path, const std::vector<std::int64_t>& value);

private:
    static void Send(const GSRequest& request);
};
