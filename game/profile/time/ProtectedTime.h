#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"
#include "engine/serial/RecordValues.h"
#include "game/foundation/core/Singleton.h"
#include "game/profile/time/IServerTimeChecker.h"

namespace Quorvale::TimeTools {

// The game's trusted clock: the UTC time every timed feature reads. It ticks one second per
// real second, is saved with the save store under "ProtectorTimeData" and is corrected from
// network time at start-up, then every 600 s after a success or every 180 s after a failure,
// and on focus return when more than 60 ticks have passed since the last check. Winding the
// device clock forward moves nothing: the clock resumes from its saved value and only network
// time moves it further; the device clock is used only while network time was never had.
//
// A check never holds the frame: the network is asked on a worker thread and the answer is
// applied on the main loop on a later frame (until then the clock ticks on as it was).
class ProtectedTime : public Singleton<ProtectedTime> {
public:
    // The saved state (XML text in the save store).
    struct TimeProtectorData {
        std::int64_t TotalPlayTime = 0;  // not maintained; always 0
        bool HasServerTime = false;      // true once any network check succeeded
        std::int64_t Time = 0;           // the trusted time, UTC ticks
        // ticks, in (-12 h, +12 h]: device time minus network time, whole days taken out; a
        // saved value beyond that range counts as damaged and reads as 0
        std::int64_t TimeOffset = 0;
        SALTREIGN_RECORD("Quorvale.TimeTools.ProtectedTime+TimeProtectorData", TotalPlayTime,
                         HasServerTime, Time, TimeOffset)
    };

    static constexpr const char* SaveKey = "ProtectorTimeData";
    static constexpr float ServerTimeDelay = 600;    // s between checks after a success
    static constexpr float NoServerTimeDelay = 180;  // s after a failure

    ProtectedTime();

    static engine::DateTime GetUTCTime();
    static bool IsTimeValid();
    // A network check now, whatever the counter.
    static void ForceTimeUpdate();

    void Load();
    void Save();
    void LoadServerTime(bool forceUpdate);

    engine::DateTime CurrentTime() const { return _currentTime; }
    int Counter() const { return _counter; }
    std::shared_ptr<const TimeProtectorData> Data() const { return _timeProtectorData; }

    double CheatTime = 0;  // written by the cheat menu; the clock does not read it
    float UpdateTimeDelaySecs = NoServerTimeDelay;  // s the re-check routine waits next

protected:
    void Ini() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    engine::Routine AddSecond();
    engine::Routine UpdateTime();
    void OnServerTime(engine::DateTime time, bool success);

    engine::DateTime _currentTime;  // UTC
    int _counter = 0;               // one-second ticks since the last check was started
    std::unique_ptr<Services::Api::IServerTimeChecker> _serverTimeChecker;
    std::shared_ptr<TimeProtectorData> _timeProtectorData;
};

}  // namespace Quorvale::TimeTools
