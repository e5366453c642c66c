/*
 * Holds the spin counter, the weighted draw and the daily free-spin check that the wheels build
 * on. A draw is stored as the pending pick and saved at once, and later calls return it until
 * ItemClaimed clears it. Counter changes go through SetSpinCount, which notifies listeners and
 * saves, while LoadSpin only reads and notifies. This class's own Save and Load cover the shared
 * record; the counter has separate SaveSpin and LoadSpin methods with a key chosen by virtual
 * call.
 */
#include "game/economy/wheel/SpinTheWheelBase.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/TimeSpan.h"
#include "game/economy/wheel/DailySpin.h"
#include "game/economy/wheel/PaidSpin.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/time/ProtectedTime.h"

namespace Quorvale::SpinTheWheel {

namespace {
// The clock the wheels read; unset: the trusted clock.
std::function<engine::DateTime()> clock_;
SALTREIGN_RESET_STATIC(clock_, clock_ = nullptr);
}  // namespace

void SpinTheWheelBase::SetClock(std::function<engine::DateTime()> clock) {
    clock_ = std::move(clock);
}

engine::DateTime SpinTheWheelBase::Now() {
    return clock_ ? clock_() : TimeTools::ProtectedTime::GetUTCTime();
}

void SpinTheWheelBase::ReloadLiveWheel(bool premium) {
    // A PaidSpin is also a DailySpin, so the search returns both kinds and the cast result is
    // compared with the wanted one.
    for (DailySpin* wheel : engine::Object::FindObjectsOfType<DailySpin>(true)) {
        if ((dynamic_cast<PaidSpin*>(wheel) != nullptr) == premium) wheel->LoadSpin();
    }
}

void SpinTheWheelBase::SetSpinCount(int value) {
    _spinCount = value;
    SpinChanged();
}

void SpinTheWheelBase::AddFreeSpin(int amount) {
    SetSpinCount(SpinCount() + amount);
}

void SpinTheWheelBase::SpinChanged() {
    OnSpinChanged.Invoke();
    Save(true);
}

// Loads first, so the check compares against the saved due time and not the value the object was
// created with.
void SpinTheWheelBase::TryToAddFreeDailySpin() {
    Load(true);
    TryToAddFreeDailySpinUpdate();
}

void SpinTheWheelBase::TryToAddFreeDailySpinUpdate() {
    const engine::DateTime now = Now();
    if (_NextFreeSpin >= now.Ticks()) return;
    // Counted from now, not from the old due time: after three days away one spin is added and the
    // next is due a day from this check. It is set before SetSpinCount, whose save then already
    // holds the new time. A stored 0 is long past, so the first check grants a spin.
    _NextFreeSpin = (now + engine::TimeSpan::FromDays(1)).Ticks();
    SetSpinCount(SpinCount() + 1);
    Save(true);
}

// Summed in 64 bits because several 32-bit weights can exceed the int range. Unset items are
// skipped here and in PickByWeight, which keeps the two in agreement.
std::int64_t SpinTheWheelBase::TotalWeight() const {
    std::int64_t total = 0;
    for (const auto& item : WheelItems) {
        if (const WheelItemBase* w = item.Get()) total += w->ChancesOfWinning;
    }
    return total;
}

bool SpinTheWheelBase::CanDraw() const {
    return TotalWeight() > 0;
}

// Returns the first index whose running sum exceeds r. With weights 5, 0, 3 the values 0 to 4 give
// index 0 and 5 to 7 give index 2; a weight of 0 is never picked.
int SpinTheWheelBase::PickByWeight(std::int64_t r) const {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < WheelItems.size(); ++i) {
        const WheelItemBase* w = WheelItems[i].Get();
        if (!w) continue;
        sum += w->ChancesOfWinning;
        if (sum > r) return static_cast<int>(i);
    }
    return -1;
}

int SpinTheWheelBase::GetGenerateItem() {
    const int count = static_cast<int>(WheelItems.size());
    if (_generateItem >= 0 && _generateItem < count) return _generateItem;
    const std::int64_t total = TotalWeight();
    if (total <= 0) {
        engine::Log::Error("The wheel's prize weights add up to 0; it draws no prize: " +
                           gameObject()->name());
        return -1;
    }
    // The weights are 32-bit each; a sum past the int range draws over that range.
    const auto r = static_cast<std::int64_t>(engine::Random::Range(
        0, static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()))));
    const int pick = PickByWeight(r);
    _generateItem = pick;
    _chancesOfWinningCurrentItem =
        pick >= 0 ? static_cast<int>(WheelItems[static_cast<std::size_t>(pick)]->ChancesOfWinning)
                  : 0;
    // Saved before the pick is returned, so a restart in the middle of a spin finds the same
    // prize.
    Save(true);
    return pick;
}

// Takes the spin and clears the pick before one Save; the next GetGenerateItem then draws again.
// The item argument is not used.
void SpinTheWheelBase::ItemClaimed(int) {
    _spinCount -= 1;
    _generateItem = -1;
    Save(true);
}

void SpinTheWheelBase::Save(bool) {
    SecurePlayerPrefs::SetInt(kGenerateItemKey, _generateItem);
    SecurePlayerPrefs::SetInt(kLastGenerateItemKey, _lastGenerateItem);
    SecurePlayerPrefs::SetInt(kChancesKey, _chancesOfWinningCurrentItem);
    SecurePlayerPrefs::SetString(kNextFreeSpinKey, std::to_string(_NextFreeSpin));
}

void SpinTheWheelBase::Load(bool) {
    _generateItem = SecurePlayerPrefs::GetInt(kGenerateItemKey, -1);
    _lastGenerateItem = SecurePlayerPrefs::GetInt(kLastGenerateItemKey, -1);
    _chancesOfWinningCurrentItem = SecurePlayerPrefs::GetInt(kChancesKey, 0);
    const std::string next = SecurePlayerPrefs::GetString(kNextFreeSpinKey, "0");
    // std::stoll throws on text that is no number or is out of range. Both cases end at 0, which
    // makes a free spin due at the next check.
    try {
        _NextFreeSpin = next.empty() ? 0 : std::stoll(next);
    } catch (const std::exception&) {
        engine::Log::Warning("The wheel's saved next free spin is no number: " + next);
        _NextFreeSpin = 0;
    }
    // Load runs on every enable, so the flag limits this error to one per object.
    if (!CanDraw() && !warnedWeights_) {
        warnedWeights_ = true;
        engine::Log::Error("The wheel's prize weights add up to 0; it does not spin: " +
                           gameObject()->name());
    }
}

void SpinTheWheelBase::SaveSpin() {
    SecurePlayerPrefs::SetInt(CounterKey(), _spinCount);
}

void SpinTheWheelBase::LoadSpin() {
    _spinCount = SecurePlayerPrefs::GetInt(CounterKey(), CounterDefault());
    // Raises the event directly instead of calling SpinChanged, which would also save.
    OnSpinChanged.Invoke();
}

void SpinTheWheelBase::OnEnable() {
    Load(true);
}

}  // namespace Quorvale::SpinTheWheel
