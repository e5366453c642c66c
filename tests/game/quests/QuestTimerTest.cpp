// The sudden quests' clock on the local time: a wait ends strictly after its minute, moves with
// the device's clock, and only the first timer of the process is kept across scene loads.
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/quests/QuestTimer.h"

namespace quest_timer_test {
namespace {

const engine::RegisterScene kNextScene("QuestTimerTest_Next", [](engine::Scene) {});

TEST(QuestTimerTest, AWaitEndsAfterItsMinuteOnTheLocalClockAndTheFirstTimerIsKept) {
    engine::EngineTestHarness engine;
    engine::DateTime now(2026, 5, 1, 10, 0, 0, engine::DateTimeKind::Utc);
    engine::DateTime::SetClock([&now] { return now; });
    auto* first = engine::GameObject::Create("TimerA")->AddComponent<QuestTimer>();
    auto* second = engine::GameObject::Create("TimerB")->AddComponent<QuestTimer>();
    EXPECT_TRUE(QuestTimer::Created());
    now = now.AddMinutes(1.0);
    EXPECT_FALSE(first->WaitTimeOver()) << "at the minute itself";
    now = now.AddSeconds(0.5);
    EXPECT_TRUE(first->WaitTimeOver());
    now = now.AddMinutes(-30.0);
    EXPECT_FALSE(first->WaitTimeOver()) << "the device's clock set back";

    first->MinutesBeforeNewQuest = 3.0;
    first->SetWaitTime(0.0);
    EXPECT_EQ(first->WaitEnd(), engine::DateTime::Now().AddMinutes(3.0));

    const engine::Ref<QuestTimer> kept(first);
    const engine::Ref<QuestTimer> dropped(second);
    engine::SceneManager::LoadScene("QuestTimerTest_Next");
    engine.Step(2);
    EXPECT_EQ(kept.Get(), first);
    EXPECT_EQ(dropped.Get(), nullptr);
    EXPECT_EQ(engine::Object::FindObjectsOfType<QuestTimer>().size(), 1u);
    engine::DateTime::SetClock({});
}

}  // namespace
}  // namespace quest_timer_test
