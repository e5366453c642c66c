#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/serial/Dictionary.h"
#include "game/foundation/core/Singleton.h"
#include "game/liveops/config/RemoteConfigData.h"

namespace platform::firebase {
class IRemoteConfig;
struct FetchResult;
}  // namespace platform::firebase

namespace Quorvale::RemoteConfig {

// The game's one view of the remotely set values: the table of known keys with their built-in
// defaults, a copy of every value in the save store (so that the last known values are there at
// the next start before the service answers), typed reads, and switch requests answered
// through callbacks, also for requests made before the first fetch completed.
//
// Callbacks belong to an owner: a request or fetch listener whose owner object has been
// destroyed is dropped and never called again. Requests made without an owner live until the
// app ends. Main loop only.
class RemoteConfig : public Singleton<RemoteConfig> {
public:
    using FetchCallBack = std::function<void()>;
    using KeyCallback = std::function<void(std::int64_t)>;

    struct KeyDefault {
        const char* key;
        int value;
    };
    // The known keys, in table order, with their built-in defaults.
    static const std::vector<KeyDefault>& Keys();

    static bool Initialized() { return initialized_; }

    // Calls `callback` with the key's value when `key` is on (a whole number of at least 1), at
    // once or at a later answering pass; never for a key that is off.
    static void CheckKeyEnabled(const std::string& key, KeyCallback callback,
                                const engine::Object* owner = nullptr);

    static RemoteConfigData GetRemoteConfigData(const std::string& key,
                                                const std::string& defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static int GetInt(const std::string& key, int defaultValue);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);

    // Fetch listeners, matched on removal by (object, member function) or by owner key.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    static void AddFetch(T* object, M member) {
        if (initialized_) std::invoke(member, object);
        onFetch_.Add(object, member);
    }
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    static void RemoveFetch(T* object, M member) { onFetch_.Remove(object, member); }
    static void AddFetch(const engine::Object* owner, FetchCallBack onFetch);
    static void RemoveFetch(const engine::Object* owner) { onFetch_.Remove(owner); }

    // The developer override: the value is returned by reads until the next refresh.
    static void SetKeyCheat(const std::string& id, const std::string& value);

    static void Save();
    static void Load();

    // The service the values come from; the platform's own unless set (tests set theirs).
    static void SetService(std::shared_ptr<platform::firebase::IRemoteConfig> service);
    static platform::firebase::IRemoteConfig& Service();

    // The defaults table and the value list as they stand.
    static const engine::serial::Dictionary<std::string, std::int64_t>& ConfigData() {
        return configData_;
    }
    static const std::vector<RemoteConfigData>& RemoteData() { return remoteData_; }

    // Forgets every value, request and listener, and the instance (tests).
    static void ResetForTests();

    void Start() override;
    void OnDestroy() override;

protected:
    void Ini() override;

private:
    struct WaitingRequest {
        std::string key;
        std::shared_ptr<engine::Delegate<void(std::int64_t)>> callback;
    };

    static void EmptyDefaults();
    static void OnFetched(bool save);
    static void FetchComplete(const platform::firebase::FetchResult& result);
    static void InitializeComplete();
    static void SendCallbacks();
    static void Answer(const std::string& key,
                       const std::shared_ptr<engine::Delegate<void(std::int64_t)>>& callback);
    static RemoteConfigData* Find(const std::string& key);

    static bool initialized_;
    static bool loaded_;
    // The per-key answerers: each key that is on, with its number.
    static std::vector<std::pair<std::string, std::int64_t>> onCheckKeyEnabled_;
    static engine::Event<> onFetch_;
    static engine::serial::Dictionary<std::string, std::int64_t> configData_;
    static std::vector<RemoteConfigData> remoteData_;
    static std::vector<WaitingRequest> preInitializedRequests_;
    static std::shared_ptr<platform::firebase::IRemoteConfig> service_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};

}  // namespace Quorvale::RemoteConfig
