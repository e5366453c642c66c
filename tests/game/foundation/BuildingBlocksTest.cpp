/*
 * Checks the small building blocks the game code is made of: observable values, a readiness latch,
 * ranges, weighted draws, a read-only map view, timed calls, the time scale and cloning. Most
 * tests create their object on the spot and count callbacks in local variables captured by
 * reference. The timed-call and time-scale tests also need an engine harness, and the time-scale
 * test has to put static state back before it ends.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/foundation/core/CloneBaseObject.h"
#include "game/foundation/core/ComponentExtentions.h"
#include "game/foundation/core/CrossOff.h"
#include "game/foundation/core/MinMax.h"
#include "game/foundation/core/ObservableProperty.h"
#include "game/foundation/core/ReadOnlyDictionary.h"
#include "game/foundation/core/ResourceProperty.h"
#include "game/foundation/core/TimeScale.h"
#include "game/foundation/core/WeightedRandomizer.h"

namespace building_blocks_test {

using Quorvale::Tools::MinMax;
using Quorvale::Tools::MinMaxInt;
using Quorvale::Tools::ObservableProperty;

namespace {

TEST(ObservablePropertyTest, NotifiesOnEveryWriteAndOnReadsOfCollections) {
    int notes = 0;
    int key = 0;
    ObservableProperty<int> gold(5);
    gold.OnChanged.Add(&key, [&] { ++notes; });
    EXPECT_EQ(gold.Property(), 5);
    EXPECT_EQ(notes, 0);
    gold.SetProperty(5);  // equal value still notifies
    EXPECT_EQ(notes, 1);
    // Writes the value without notifying: the count stays at 1 although the next read gives 9.
    gold.SetHardSetProperty(9);
    EXPECT_EQ(notes, 1);
    int read = gold;  // conversion reads Property
    EXPECT_EQ(read, 9);

    ObservableProperty<std::vector<int>> list({1, 2});
    // A vector notifies on reads by default, because a caller can change it through what
    // Property() returns, as the push_back below does. HardSetProperty() gives the same list
    // without a notification.
    EXPECT_TRUE(list.ChangedOnGet());
    int listNotes = 0;
    list.OnChanged.Add(&key, [&] { ++listNotes; });
    list.Property().push_back(3);
    EXPECT_EQ(listNotes, 1);
    EXPECT_EQ(list.HardSetProperty().size(), 3u);
    EXPECT_EQ(listNotes, 1);

    ObservableProperty<std::string> text("a");
    EXPECT_FALSE(text.ChangedOnGet());
    // The second constructor argument turns notification on reads on for a type that does not have
    // it by default.
    ObservableProperty<int> askedOnGet(0, true);
    EXPECT_TRUE(askedOnGet.ChangedOnGet());
}

TEST(CrossOffTest, ReadyOnceEveryParticipantReportedAndAgainOnEveryLaterReport) {
    // Two participants, numbered 0 and 1, may report in either order. Once both have, each further
    // report calls OnAllReady again, even a repeated one.
    Quorvale::Utility::CrossOff latch(2);
    int ready = 0;
    latch.OnAllReady = [&] { ++ready; };
    latch.Ready(1);
    EXPECT_FALSE(latch.IsReady());
    latch.Ready(0);
    EXPECT_TRUE(latch.IsReady());
    EXPECT_EQ(ready, 1);
    latch.Ready(0);
    EXPECT_EQ(ready, 2);
    EXPECT_THROW(latch.Ready(2), std::out_of_range);
    EXPECT_THROW(latch.Ready(-1), std::out_of_range);
    // Reset forgets the earlier reports, so participant 0 alone is not enough and the count stays
    // at 2.
    latch.Reset();
    latch.Ready(0);
    EXPECT_EQ(ready, 2);
}

TEST(MinMaxTest, Formulas) {
    // Lerp clamps its argument to 0..1, so 2 gives 20 and -1 gives 10. LerpInvert runs from the
    // top: 20 - 0.25 * 10 = 17.5. The angle results lie on 10 - 20 * t, the short way from 10 to
    // 350, which gives 0 at one half and -10 at 1; the result is not wrapped back to 350.
    const MinMax range{10.0f, 20.0f};
    struct Case {
        float got;
        float want;
    } cases[] = {
        {range.Lerp(0.5f), 15.0f},
        {range.Lerp(2.0f), 20.0f},
        {range.Lerp(-1.0f), 10.0f},
        {range.LerpInvert(0.25f), 17.5f},
        {MinMax{350, 10}.LerpAngle(0.5f), 0.0f},
        {MinMax{350, 10}.LerpAngle(1.0f), -10.0f},
        {MinMaxInt{10, 20}.Lerp(0.5f), 15.0f},
        {MinMaxInt{350, 10}.LerpAngle(1.0f), -10.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.got, c.want);
    EXPECT_TRUE(range.InRange(20.0f));
    EXPECT_TRUE(range.InRange(10.0f));
    EXPECT_FALSE(range.InRange(20.5f));
}

TEST(WeightedRandomizerTest, DrawsWalkTheWeightsFromTheSmallest) {
    // The weights add up to 4, so the draws are 0 to 3. A, the smallest, covers draw 0 and B
    // covers 1, 2 and 3.
    std::map<std::string, int> weights{{"A", 1}, {"B", 3}};
    auto randomizer = WeightedRandomizer<std::string>::From(weights);
    EXPECT_EQ(randomizer.TakeOneWith(0), "A");
    for (int r : {1, 2, 3}) EXPECT_EQ(randomizer.TakeOneWith(r), "B");
    const std::string drawn = randomizer.TakeOne();
    EXPECT_TRUE(drawn == "A" || drawn == "B");

    // A total weight of zero still yields the entry, whereas an empty map or a negative weight
    // throws.
    std::map<std::string, int> zero{{"Only", 0}};
    EXPECT_EQ(WeightedRandomizer<std::string>(zero).TakeOne(), "Only");

    std::map<std::string, int> empty;
    EXPECT_THROW(WeightedRandomizer<std::string>(empty).TakeOne(), std::invalid_argument);
    std::map<std::string, int> negative{{"X", -2}};
    EXPECT_THROW(WeightedRandomizer<std::string>(negative).TakeOne(), std::invalid_argument);
}

TEST(ReadOnlyDictionaryTest, ReadsPassThroughAndChangesFail) {
    std::map<std::string, int> data{{"a", 1}};
    ReadOnlyDictionary<std::string, int> view(data);
    // Added to the map after the view was made, to show that the view reads the live map and holds
    // no copy.
    data["b"] = 2;
    EXPECT_EQ(view.Count(), 2);
    EXPECT_EQ(view["b"], 2);
    int value = 0;
    EXPECT_TRUE(view.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    // Written as try and catch because the message is checked too, not just the exception's type.
    try {
        view.Add("c", 3);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "This dictionary is read-only");
    }
    EXPECT_THROW(view.Clear(), std::logic_error);
    EXPECT_EQ(data.size(), 2u);
}

TEST(ResourcePropertyTest, AnEmptyPathGivesNoneOnEveryRead) {
    Quorvale::Utility::ResourceProperty<engine::ContentRecord> icon;
    EXPECT_EQ(icon.Value(), nullptr);
    EXPECT_EQ(icon.Value(), nullptr);
    EXPECT_EQ(icon.Path(), "");
}

// Timed calls run as coroutines on a component, so the test needs one with no behaviour of its
// own.
class Ticker : public engine::Behaviour {};

TEST(TimedCallsTest, DelayedAndLoopingCallsRunOnGameTime) {
    // Each step is 0.1 s, so a 0.25 s wait is over by the third step. A loop that restarts its
    // wait there fires at 0.3, 0.6 and 0.9 s, hence at least 3 calls within 1.1 s.
    engine::EngineTestHarness engine(0.1f);
    auto* ticker = engine::GameObject::Create()->AddComponent<Ticker>();
    int once = 0;
    int loops = 0;
    engine::Coroutine current;
    Quorvale::Tools::ComponentExtentions::WaitForSeconds(ticker, 0.25f, [&] { ++once; });
    // The last argument receives the running coroutine; keeping the latest one gives StopCoroutine
    // the right handle.
    Quorvale::Tools::ComponentExtentions::WaitForSecondsLooping(
        ticker, 0.25f, [&] { ++loops; }, {}, [&](engine::Coroutine c) { current = c; });
    engine.Step(11);  // 1.1 s
    EXPECT_EQ(once, 1);
    EXPECT_GE(loops, 3);
    ticker->StopCoroutine(current);
    const int stoppedAt = loops;
    engine.Step(10);
    EXPECT_EQ(loops, stoppedAt);
}

TEST(TimeScaleTest, SettingTheScaleNotifies) {
    engine::EngineTestHarness engine;
    int notes = 0;
    Quorvale::Tools::TimeScale::OnTimeScaleChanges = [&] { ++notes; };
    Quorvale::Tools::TimeScale::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Quorvale::Tools::TimeScale::GetTimeScale(), 0.5f);
    EXPECT_EQ(notes, 1);
    // The callback is static and refers to the local counter, so it must be cleared before the
    // test returns. Clearing it first also keeps the restoring call below from counting.
    Quorvale::Tools::TimeScale::OnTimeScaleChanges = nullptr;
    Quorvale::Tools::TimeScale::SetTimeScale(1.0f);
}

// The type passes itself to Cloneable, which lets CloneAs return a Crew and not just the base.
struct Crew : Quorvale::Tools::Cloneable<Crew> {
    int Sailors = 0;
    std::vector<std::string> Names;
    SALTREIGN_RECORD("Quorvale.Tests.Crew", Sailors, Names)
};

TEST(CloneBaseObjectTest, CloneIsADeepCopy) {
    Crew crew;
    crew.Sailors = 12;
    crew.Names = {"Anne", "Bess"};
    std::shared_ptr<Crew> copy = crew.CloneAs();
    ASSERT_NE(copy, nullptr);
    // Changes the original after cloning; a copy sharing the list would show the third name.
    crew.Names.push_back("Cora");
    EXPECT_EQ(copy->Sailors, 12);
    EXPECT_EQ(copy->Names, (std::vector<std::string>{"Anne", "Bess"}));
    // Through the base, Clone returns a base pointer, and the cast proves that the object behind
    // it is still a Crew.
    const Quorvale::Tools::CloneBaseObject& base = crew;
    EXPECT_NE(std::dynamic_pointer_cast<Crew>(base.Clone()), nullptr);
}

}  // namespace
}  // namespace building_blocks_test
