#pragma once

#include <functional>

namespace engine {

// Game time, as the frame loop sets it. Properties keep the original engine's names:
// `deltaTime()` is the scaled frame time (the fixed step inside FixedUpdate), `time()` the
// game time since start (the fixed time inside FixedUpdate), `unscaled*` ignore the time
// scale, `realtimeSinceStartup()` is real time. A time scale of 0 stops game time, game-time
// waits and physics, not real-time waits or Update.
//
// The clock is injected: Engine::Frame(dt) is told each frame's real duration. By default
// real time advances by exactly those durations (tests and the headless host), so runs are
// deterministic; the window host may set a wall clock for realtimeSinceStartup.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    // Negative values are refused with an error line.
    static void SetTimeScale(float scale);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static int frameCount();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static bool inFixedTimeStep();
    // Fixed steps run so far (all frames).
    static long long fixedStepCount();

    using RealtimeClock = std::function<double()>;
    // Seconds since start; nullptr goes back to the frame-driven clock.
    static void SetRealtimeClock(RealtimeClock clock);

    // ---- driven by the frame loop ----
    static void BeginFrame(float realDeltaSeconds);
    // Returns false when the accumulator holds no further step.
    static bool BeginFixedStep();
    static void EndFixedStep();
    static void Reset();
};

}  // namespace engine
