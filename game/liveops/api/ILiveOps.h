#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/core/Providers.h"

// What the profile, the ships, the currency counters and the cheats ask of live operations: the
// analytics, the local notifications, the remote configuration and the trusted clock's cheat
// offset.
class ILiveOps {
public:
    static constexpr std::string_view kName = "ILiveOps";
    virtual ~ILiveOps() = default;

    // The analytics level-up event.
    virtual void ReportLevelUp() { providers::Unbuilt("ILiveOps::ReportLevelUp"); }
    // Cancels the scheduled local notifications.
    virtual void RemoveAllLocalNotifications() {
        providers::Unbuilt("ILiveOps::RemoveAllLocalNotifications");
    }
    // The remote-configuration keys, in their order (none).
    virtual std::vector<std::string> RemoteConfigKeys() {
        providers::Unbuilt("ILiveOps::RemoteConfigKeys");
        return {};
    }
    // The remote text value of `key` (the default when unknown).
    virtual std::string RemoteConfigGetString(const std::string& key,
                                              const std::string& defaultValue) {
        (void)key;
        providers::Unbuilt("ILiveOps::RemoteConfigGetString");
        return defaultValue;
    }
    // The remote switch `key` is on (off when unknown, and from the stub: a ship waiting on its
    // switch stays unreleased).
    virtual bool RemoteSwitch(const std::string& key) {
        (void)key;
        providers::Unbuilt("ILiveOps::RemoteSwitch");
        return false;
    }
    // The analytics' earn event of a currency counter: (analytics id, value).
    virtual void ReportCurrencyEarned(const std::string& id, int value) {
        (void)id;
        (void)value;
        providers::Unbuilt("ILiveOps::ReportCurrencyEarned");
    }
    // The analytics' spend event of a currency counter: (item name, analytics id, value).
    virtual void ReportCurrencySpent(const std::string& itemName, const std::string& id,
                                     int value) {
        (void)itemName;
        (void)id;
        (void)value;
        providers::Unbuilt("ILiveOps::ReportCurrencySpent");
    }
    // An analytics event of a category with its text.
    virtual void ReportCategory(const std::string& category, const std::string& text) {
        (void)category;
        (void)text;
        providers::Unbuilt("ILiveOps::ReportCategory");
    }
    // Overrides the remote value of `key` for testing (nothing).
    virtual void RemoteConfigSetKeyCheat(const std::string& key, const std::string& value) {
        (void)key;
        (void)value;
        providers::Unbuilt("ILiveOps::RemoteConfigSetKeyCheat");
    }
    // The trusted clock's cheat offset (nothing).
    virtual void SetCheatTime(double value) {
        (void)value;
        providers::Unbuilt("ILiveOps::SetCheatTime");
    }

    template <class P>
    static void Unbuilt(std::vector<std::string>& out) {
        SALTREIGN_UNBUILT(out, P, ILiveOps, ReportLevelUp);
        SALTREIGN_UNBUILT(out, P, ILiveOps, RemoveAllLocalNotifications);
        SALTREIGN_UNBUILT(out, P, ILiveOps, RemoteConfigKeys);
        SALTREIGN_UNBUILT(out, P, ILiveOps, RemoteConfigGetString);
        SALTREIGN_UNBUILT(out, P, ILiveOps, RemoteSwitch);
        SALTREIGN_UNBUILT(out, P, ILiveOps, ReportCurrencyEarned);
        SALTREIGN_UNBUILT(out, P, ILiveOps, ReportCurrencySpent);
        SALTREIGN_UNBUILT(out, P, ILiveOps, ReportCategory);
        SALTREIGN_UNBUILT(out, P, ILiveOps, RemoteConfigSetKeyCheat);
        SALTREIGN_UNBUILT(out, P, ILiveOps, SetCheatTime);
    }
};
