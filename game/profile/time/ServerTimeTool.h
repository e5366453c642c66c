#pragma once

#include "engine/core/DateTime.h"
#include "game/foundation/core/Singleton.h"
#include "game/profile/time/InternalTimer.h"
#include "game/profile/time/ServerTimeUtility.h"

namespace Quorvale::TimeTools {

// The day-change detector: remembers the device's UTC time of the last confirmed day change
// ("Local_Time" in the save store), re-checks at a set interval how many whole days have passed
// since, confirms a day change against network time and publishes every result through
// TimeEvents. A day change the device clock shows but network time does not (or shows with
// another number of days) sets the tamper flag and publishes nothing. It lives where a scene
// holds it and checks as soon as it runs.
class ServerTimeTool : public Singleton<ServerTimeTool> {
public:
    // The re-check interval, set in the editor; an amount below its minimum is raised to it.
    struct TimeFrame {
        enum class Type { Minutes = 0, Hours = 1 };
        static constexpr int MinutesMinimum = 10;
        static constexpr int HoursMinimum = 1;
        Type FrameType = Type::Minutes;
        int Amount = MinutesMinimum;
    };

    static constexpr const char* LocalTimeSaveKey = "Local_Time";
    static constexpr int OneDay = 1;
    static constexpr int MinutesInHour = 60;

    void CheckDifference();
    void UpdateTime(int days, engine::DateTime timeChecked, bool succesFullChecked);
    engine::DateTime GetServerTime();
    static engine::DateTime GetLocalTime();
    void Load();
    void Save();

    // Set before the object is created (from its template) or between checks.
    TimeFrame _timeRecheck;

    engine::DateTime LocalTime() const { return _localTime; }
    bool TamperedWithTime() const { return _tamperedWithTime; }
    int MinutesSinceLastRecheck() const { return _minutesSindsLastRecheck; }

    // "Local_Time" is written in the invariant round-trip form ("o"); Load also reads the
    // general date-time text earlier versions wrote.
    static std::string FormatLocalTime(const engine::DateTime& value);
    static engine::DateTime ParseLocalTime(const std::string& text);

protected:
    void Ini() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MinutesPassed(int minutes);
    void HourPassed(int hour);
    void SecondsPassed(int seconds);
    void CheckForRecheck();

    ServerTimeUtility _timeUtility;
    InternalTimer _timer;
    engine::DateTime _localTime;   // device UTC time of the last confirmed day change
    engine::DateTime _serverTime;  // device UTC time of the last successful check
    double timeCounter = 0;        // s of real time since _serverTime
    engine::DateTime _timeUpdate;  // _serverTime + timeCounter
    bool _tamperedWithTime = false;
    int _minutesSindsLastRecheck = 0;
};

}  // namespace Quorvale::TimeTools
