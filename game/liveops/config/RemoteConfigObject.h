#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Object;
}

namespace Quorvale::RemoteConfig {

// The switch one scene component holds for one remote key. Asked once; turns on when the key
// is answered as on (at once or later) and then stays on. `Owner` is the component that holds
// it: once that component is destroyed, later answers no longer reach this object.
class RemoteConfigObject {
public:
    virtual ~RemoteConfigObject() = default;

    std::string Key;
    const engine::Object* Owner = nullptr;

    bool IsActive() const { return disabled > 0; }
    bool DidCheck() const { return disabled != -1; }
    std::optional<std::int64_t> ConfigValue() const { return configValue; }
    int State() const { return disabled; }

    virtual void OnValidate(std::function<void(std::int64_t)> callback,
                            std::function<void()> disabledCallback = {});
    virtual void Validated() {}

private:
    int disabled = -1;  // -1 not asked, 0 asked and not (yet) on, 1 on
    std::optional<std::int64_t> configValue;
    std::function<void(std::int64_t)> callback_;
};

}  // namespace Quorvale::RemoteConfig
