#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/core/Providers.h"

// The player's save store as the libraries below the profile reach it.
class ISaveStore {
public:
    static constexpr std::string_view kName = "ISaveStore";
    virtual ~ISaveStore() = default;

    // A whole number of the store (`defaultValue` when it holds none).
    virtual int GetInt(const std::string& key, int defaultValue) {
        (void)key;
        providers::Unbuilt("ISaveStore::GetInt");
        return defaultValue;
    }
    virtual void SetInt(const std::string& key, int value) {
        (void)key;
        (void)value;
        providers::Unbuilt("ISaveStore::SetInt");
    }
    // Writes the store out.
    virtual void Save() { providers::Unbuilt("ISaveStore::Save"); }
    // The networking debug level the backend copy of the player data logs by (0: quiet).
    virtual int NetworkDebugLevel() {
        providers::Unbuilt("ISaveStore::NetworkDebugLevel");
        return 0;
    }

    template <class P>
    static void Unbuilt(std::vector<std::string>& out) {
        SALTREIGN_UNBUILT(out, P, ISaveStore, GetInt);
        SALTREIGN_UNBUILT(out, P, ISaveStore, SetInt);
        SALTREIGN_UNBUILT(out, P, ISaveStore, Save);
        SALTREIGN_UNBUILT(out, P, ISaveStore, NetworkDebugLevel);
    }
};
