#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"

namespace fixed_step_test {

using namespace engine;

namespace {

class StepCounter : public Behaviour {
public:
    int steps = 0;
    float unscaled = 0.0f;  // seconds, as the last step saw it

protected:
    void FixedUpdate() override {
        ++steps;
        unscaled = Time::unscaledDeltaTime();
    }
};

TEST(FixedStep, StepsPerFrameFollowScaledTime) {
    struct Case {
        float frame;
        float timeScale;
        int frames;
        int expectSteps;
    };
    const Case cases[] = {
        {0.02f, 1.0f, 300, 300},         // one 0.02 s frame holds exactly one step
        {1.0f / 30.0f, 1.0f, 300, 500},  // 10 s of frames hold 500 steps
        {1.0f / 60.0f, 1.0f, 600, 500}, {0.02f, 0.5f, 300, 150},
        {0.02f, 0.0f, 300, 0},  // no game time, no physics
    };
    for (const auto& c : cases) {
        EngineTestHarness engine(c.frame);
        auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
        Time::SetTimeScale(c.timeScale);
        engine.Step(c.frames);
        EXPECT_NEAR(counter->steps, c.expectSteps, 1)
            << "frame " << c.frame << " scale " << c.timeScale;
        // A step stands for fixed step / scale seconds of real time.
        if (c.expectSteps > 0) {
            EXPECT_FLOAT_EQ(counter->unscaled, Time::fixedDeltaTime() / c.timeScale)
                << "frame " << c.frame << " scale " << c.timeScale;
        }
        Time::SetTimeScale(1.0f);
    }
}

}  // namespace
}  // namespace fixed_step_test
