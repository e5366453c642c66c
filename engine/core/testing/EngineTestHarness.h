#pragma once

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/testing/StaticResets.h"

namespace engine {

// A headless engine for tests: a clean engine on construction and destruction (with the static
// resets the test program registered, see StaticResets.h), frames of a fixed length (1/30 s
// unless set). Use it as a fixture member:
//
//   class ShipTest : public ::testing::Test {
//   protected:
//       engine::EngineTestHarness engine;
//   };
//   TEST_F(ShipTest, Sinks) { ...; engine.Step(10); ... }
class EngineTestHarness {
public:
    explicit EngineTestHarness(float frameSeconds = 1.0f / 30.0f) : frame_(frameSeconds) {
        Clean();
    }
    ~EngineTestHarness() { Clean(); }
    EngineTestHarness(const EngineTestHarness&) = delete;
    EngineTestHarness& operator=(const EngineTestHarness&) = delete;

    // Runs `frames` frames of the set length.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Frame(frame_);
    }
    // Runs frames until at least `seconds` of real time have passed.
    void StepSeconds(float seconds) {
        const int frames = static_cast<int>(seconds / frame_ + 0.999f);
        Step(frames < 1 ? 1 : frames);
    }
    // Runs frames until `done()` holds, at most `maxFrames`; returns whether it held.
    template <class F>
    bool StepUntil(F&& done, int maxFrames = 1000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    void SetFrameTime(float seconds) { frame_ = seconds; }
    float FrameTime() const { return frame_; }
    // Clears the engine between the rows of one test (the objects, scenes and clocks); the
    // registered static resets run only when a harness starts and ends.
    void Reset() { Engine::Reset(); }

private:
    static void Clean() {
        Engine::Reset();
        engine::RunTestStaticResets();
    }

    float frame_;
};

}  // namespace engine
