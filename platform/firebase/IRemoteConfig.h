#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::firebase {

enum class ValueSource : int { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };

// One value as the service hands it out. Readings that do not fit give nothing, where the
// original service raises an error.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}
    const std::string& StringValue() const { return text_; }
    std::optional<std::int64_t> LongValue() const;
    std::optional<double> DoubleValue() const;
    std::optional<bool> BooleanValue() const;
    ValueSource Source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

enum class LastFetchStatus : int { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason : int { Invalid = 0, Throttled = 1, Error = 2 };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::int64_t throttledEndTime = 0;  // Unix milliseconds
    std::int64_t fetchTime = 0;
};

// How a fetch task ended.
struct FetchResult {
    bool cancelled = false;
    bool faulted = false;
};

using DefaultValue = std::variant<std::int64_t, double, bool, std::string>;

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual void SetDefaults(const std::map<std::string, DefaultValue>& defaults) = 0;
    // Fetches the server's values in the background; `completed` runs on the main loop.
    virtual void FetchAsync(std::chrono::seconds cacheExpiration,
                            std::function<void(const FetchResult&)> completed) = 0;
    // Makes the last fetched values the active ones. False when nothing new was fetched.
    virtual bool ActivateFetched() = 0;
    // The active value, else the default, else an empty static value.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual ConfigInfo Info() const = 0;
};

}  // namespace platform::firebase
