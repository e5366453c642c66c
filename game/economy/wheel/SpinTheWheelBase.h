#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "game/economy/wheel/WheelItemBase.h"

namespace Quorvale::SpinTheWheel {

// A prize wheel's counter and draw. Each spin costs one spin from the counter when its prize
// is claimed; the prize is drawn in advance by weight and stays pending (saved) until claimed,
// so an interrupted spin costs nothing and the next spin stops on the same prize. One free
// spin is added a day on the trusted clock, at most one per check however long the player was
// away. The record (pending pick, last won prize, weight, next free spin) is shared by both
// wheels; each wheel has its own counter key.
//
// A wheel whose weights add up to 0 (or that has no prizes) draws nothing and does not spin.
// A pending pick that is no index of this wheel's prizes (the other wheel drew it) is drawn
// anew.
class SpinTheWheelBase : public engine::Behaviour {
public:
    static constexpr const char* kSpinCountKey = "SpinTheWheel_SpinCount";
    static constexpr const char* kIAPSpinsKey = "SpinTheWheel_IAPSpins";
    static constexpr const char* kGenerateItemKey = "SpinTheWheel_GenerateItem";
    static constexpr const char* kLastGenerateItemKey = "SpinTheWheel_LastGenerateItem";
    static constexpr const char* kChancesKey = "SpinTheWheel_ChancesOfWinningCurrentItem";
    static constexpr const char* kNextFreeSpinKey = "SpinTheWheel_NextFreeSpin";

    engine::Delegate<void()> OnSpinChanged;              // the counter changed or was reloaded
    std::vector<engine::Ref<WheelItemBase>> WheelItems;  // in wheel order

    virtual int SpinCount() const { return _spinCount; }
    virtual void SetSpinCount(int value);
    virtual void TryToAddFreeDailySpin();
    virtual void TryToAddFreeDailySpinUpdate();
    // The pending pick, or a new draw by weight; -1 when the wheel cannot draw.
    virtual int GetGenerateItem();
    virtual void ItemClaimed(int item);
    virtual void SpinChanged();
    virtual void Save(bool doSaveSpin);
    virtual void Load(bool doLoadSpin);
    virtual void SaveSpin();
    virtual void LoadSpin();
    virtual void AddFreeSpin(int amount);

    // Whether the prizes' weights add up to more than 0 (checked when the wheel loads).
    bool CanDraw() const;
    // The prize that the random value r (0 <= r < total weight) falls on, or -1.
    int PickByWeight(std::int64_t r) const;

    int PendingPick() const { return _generateItem; }
    std::int64_t NextFreeSpin() const { return _NextFreeSpin; }

    // The trusted clock the daily spin reads (tests set theirs; empty: the game's own).
    static void SetClock(std::function<engine::DateTime()> clock);
    static engine::DateTime Now();
    // Spins granted elsewhere went to the saved counter: the live wheel of that kind (the
    // premium or the daily one), if any, reloads its counter.
    static void ReloadLiveWheel(bool premium);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override { TryToAddFreeDailySpin(); }
    void OnEnable() override;
    // The wheel's own counter key.
    virtual const char* CounterKey() const { return kSpinCountKey; }
    virtual int CounterDefault() const { return 2; }
    std::int64_t TotalWeight() const;

    int _spinCount = 3;
    int _generateItem = -1;
    int _lastGenerateItem = -1;
    int _chancesOfWinningCurrentItem = 0;
    std::int64_t _NextFreeSpin = 0;  // UTC ticks; 0 when never set

private:
    bool warnedWeights_ = false;
};

}  // namespace Quorvale::SpinTheWheel
