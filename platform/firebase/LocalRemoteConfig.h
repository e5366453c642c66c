#pragma once

#include <map>
#include <mutex>

#include "platform/common/ServiceContext.h"
#include "platform/firebase/IRemoteConfig.h"

namespace platform::firebase {

// The server's values are <content>/<"platform.firebase.remote_config_server_file"> (default
// "settings/remote_config.json", a flat JSON object) with <data>/remote_config_override.json
// over it, key by key. A fetch reads them after "platform.firebase.fetch_delay_ms" and
// completes on the main loop; ActivateFetched makes them active and keeps them in
// <data>/firebase/remote_config_active.json, which the next run starts from.
// Script: "firebase.FetchAsync" (fail = Failure/Error; `status` 1 = Throttled, `text` =
// "cancelled" ends the task as cancelled; never = no completion).
class LocalRemoteConfig : public IRemoteConfig {
public:
    explicit LocalRemoteConfig(ServiceContext context);
    void SetDefaults(const std::map<std::string, DefaultValue>& defaults) override;
    void FetchAsync(std::chrono::seconds cacheExpiration,
                    std::function<void(const FetchResult&)> completed) override;
    bool ActivateFetched() override;
    ConfigValue GetValue(const std::string& key) const override;
    std::vector<std::string> Keys() const override;
    ConfigInfo Info() const override;

private:
    std::map<std::string, std::string> ReadServer() const;

    ServiceContext context_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> active_;
    std::optional<std::map<std::string, std::string>> fetched_;
    ConfigInfo info_;
};

}  // namespace platform::firebase
