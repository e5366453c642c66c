#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Event.h"
#include "game/hub/MenuSaveData.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/hub/api/ShopUpgrade.h"

namespace Quorvale::Hub {

// The saved level and the timed upgrade of one building. There is one per building asset, so
// every scene and menu that shows the building sees the same record and the same events. The
// record is XML text under the building's save id; times are UTC ticks of the trusted clock.
//
// Upgrades complete lazily: whoever asks first after the build time is up (CheckUpgrade, run
// by every query below and each frame by the building's model) finishes it. Events fire
// synchronously in the order the operations state; main loop only.
class BuildingProgress {
public:
    using Clock = std::function<std::int64_t()>;  // UTC ticks

    // The progress of `data` (made on first use; `data` must not be none).
    static BuildingProgress& Of(const std::shared_ptr<MenuBaseData>& data);
    // The trusted clock's UTC ticks, or the injected clock's (tests).
    static std::int64_t Now();
    static void SetClock(Clock clock);

    // Raised for every building when an upgrade is started, with the target level.
    static inline engine::Event<MenuBaseData*, int> OnGlobalUpgraded;

    engine::Event<> OnDataChange;          // loaded, saved or otherwise changed
    engine::Event<> OnUpgrade;             // an upgrade completed
    engine::Event<bool> OnUpgradeStarted;  // true when an upgrade starts

    const std::shared_ptr<MenuBaseData>& Data() const { return _data; }
    // The record held, none until first loaded.
    const std::shared_ptr<MenuSaveData>& SaveData() const { return _saveData; }
    void SetSaveData(std::shared_ptr<MenuSaveData> value) { _saveData = std::move(value); }

    // Finishes a due upgrade, reads the stored record (a new one when none or unreadable) and
    // announces it.
    void Load();
    // Writes the record under the save id and announces it.
    void Save();
    int GetLevel();
    // Seconds to reach `level`: entry level - 1 of the build times (levels -1, 0 and 1 read the
    // first); 0 without build times or past their end.
    int GetBuildTimeMax(int level);
    // Ticks left of the upgrade under way (completing a due one first); 0 when none.
    std::int64_t GetCurrentBuildTime();
    // The share left (invert) or done of the upgrade under way; 0 when none or when its time
    // is up.
    float GetCurrentBuildTime01(bool invert);
    // Level / (levels - 1); 0 with fewer than two levels.
    float GetLevel01();
    // Starts the upgrade to the next level (the last level upgrades to itself).
    void UpgradeShop();
    bool UpgradeActive();
    // Completes the upgrade under way when its time is up, or at once with `skipTimer`.
    void CheckUpgrade(bool skipTimer);
    void OnUpdateEvent() { OnDataChange.Invoke(); }

    // The ShopUpgrade of the current level; none when the building has no levels.
    std::shared_ptr<ShopUpgrade> GetCurrentShopUpgrade();
    template <class T>
    std::shared_ptr<T> GetMenuTab() {
        return _data->GetMenuTab<T>(GetLevel());
    }

    explicit BuildingProgress(std::shared_ptr<MenuBaseData> data) : _data(std::move(data)) {}

private:
    void EnsureLoaded();
    std::shared_ptr<MenuSaveData> ReadStored() const;
    std::int64_t BuildTicks(int level) {
        return static_cast<std::int64_t>(GetBuildTimeMax(level)) * 10'000'000;
    }

    std::shared_ptr<MenuBaseData> _data;
    std::shared_ptr<MenuSaveData> _saveData;
};

}  // namespace Quorvale::Hub
