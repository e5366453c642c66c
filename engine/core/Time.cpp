/*
 * Keeps one process-wide set of clocks and advances it by frame and by fixed step. BeginFrame adds
 * the frame's scaled, clamped time to an accumulator, and BeginFixedStep takes it out again one
 * fixed step at a time. A caller loops on BeginFixedStep until it returns false and calls
 * EndFixedStep after each step. Between those two calls the scaled getters and the unscaled delta
 * answer for the step instead of the frame.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

struct TimeState {
    double delta = 0.0;                              // scaled, clamped
    double unscaledDelta = 0.0;                      // real frame time
    double fixedDelta = static_cast<double>(0.02f);  // kept at float precision, as frames are
    double scale = 1.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double accumulator = 0.0;
    double realtime = 0.0;
    double maximumDelta = 1.0 / 3.0;
    int frameCount = 0;
    long long fixedSteps = 0;
    bool inFixed = false;
    Time::RealtimeClock clock;
};

TimeState& TimeS() {
    static TimeState state;
    SALTREIGN_RESET_LOCAL(state, state = TimeState{});
    return state;
}

}  // namespace

float Time::deltaTime() {
    return static_cast<float>(TimeS().inFixed ? TimeS().fixedDelta : TimeS().delta);
}
// With a step of 0.02 and a scale of 0.5, this gives 0.04 inside a fixed step.
float Time::unscaledDeltaTime() {
    // A fixed step stands for fixed step / scale seconds of real time.
    if (TimeS().inFixed)
        return static_cast<float>(TimeS().scale > 0.0 ? TimeS().fixedDelta / TimeS().scale
                                                      : TimeS().fixedDelta);
    return static_cast<float>(TimeS().unscaledDelta);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(TimeS().fixedDelta);
}
void Time::SetFixedDeltaTime(float seconds) {
    // The negated comparison also rejects NaN, which a plain "seconds <= 0" would let through.
    if (!(seconds > 0.0f)) {
        Log::Error("Time.fixedDeltaTime must be positive, got " + std::to_string(seconds));
        return;
    }
    TimeS().fixedDelta = seconds;
}
float Time::timeScale() {
    return static_cast<float>(TimeS().scale);
}
void Time::SetTimeScale(float scale) {
    // Zero is accepted: later frames then add nothing to the accumulator, so game time stands
    // still while unscaled time runs on.
    if (!(scale >= 0.0f)) {
        Log::Error("Time.timeScale can't be negative, got " + std::to_string(scale));
        return;
    }
    TimeS().scale = scale;
}
float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return TimeS().inFixed ? TimeS().fixedTime : TimeS().time;
}
float Time::unscaledTime() {
    return static_cast<float>(TimeS().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(TimeS().fixedTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}
double Time::realtimeSinceStartupAsDouble() {
    return TimeS().clock ? TimeS().clock() : TimeS().realtime;
}
int Time::frameCount() {
    return TimeS().frameCount;
}
float Time::maximumDeltaTime() {
    return static_cast<float>(TimeS().maximumDelta);
}
void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) return;
    TimeS().maximumDelta = seconds;
}
bool Time::inFixedTimeStep() {
    return TimeS().inFixed;
}
long long Time::fixedStepCount() {
    return TimeS().fixedSteps;
}
void Time::SetRealtimeClock(RealtimeClock clock) {
    TimeS().clock = std::move(clock);
}

void Time::BeginFrame(float realDeltaSeconds) {
    TimeState& s = TimeS();
    // Negative and NaN frame times become 0, so no clock runs backwards.
    const double dt = std::max(0.0, static_cast<double>(realDeltaSeconds));
    s.frameCount += 1;
    s.unscaledDelta = dt;
    s.unscaledTime += dt;
    s.realtime += dt;
    // The clamp comes before the scale: a 0.5 s frame at scale 2 yields 2/3 s, while the unscaled
    // clocks take the full 0.5 s.
    s.delta = std::min(dt, s.maximumDelta) * s.scale;
    s.time += s.delta;
    s.accumulator += s.delta;
}

// A 0.05 s accumulator yields two 0.02 s steps and carries about 0.01 s into the next frame.
bool Time::BeginFixedStep() {
    TimeState& s = TimeS();
    // Frame times arrive as floats; a tolerance of a microsecond keeps their rounding from
    // pushing a step into the next frame (a 0.02 s frame must run one 0.02 s step).
    if (s.accumulator + 1e-6 < s.fixedDelta || s.fixedDelta <= 0.0) return false;
    s.accumulator -= s.fixedDelta;
    // Advanced before the step's work runs, so the first step already sees a time of 0.02.
    s.fixedTime += s.fixedDelta;
    s.inFixed = true;
    return true;
}

void Time::EndFixedStep() {
    TimeS().inFixed = false;
    TimeS().fixedSteps += 1;
}

// Also drops the realtime clock and restores the default step, scale and maximum delta.
void Time::Reset() {
    TimeS() = TimeState{};
}

}  // namespace engine
