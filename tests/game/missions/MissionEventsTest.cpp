// The mission event hub's rules: order, re-entrant changes, repeated handlers and subscribers
// that die with their scene.
#include "game/missions/api/MissionEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/testing/EngineTestHarness.h"

namespace mission_events_test {
namespace {

// Writes its object's name with each entry, so the journal shows who was called and in which
// order. It is a Behaviour so that a subscriber can be destroyed together with its game object.
class Listener : public engine::Behaviour {
public:
    // Points to the fixture's journal and has to be set before a handler runs, since the handlers
    // use it without a check. Make sets it right after creating the component.
    std::vector<std::string>* journal = nullptr;
    void OnComplete() { journal->push_back(name() + " complete"); }
    void OnText(const std::string& key, const std::string& text) {
        journal->push_back(name() + " " + key + "/" + text);
    }
};

class MissionEventsTest : public ::testing::Test {
protected:
    Listener* Make(const std::string& name) {
        auto* l = engine::GameObject::Create(name)->AddComponent<Listener>();
        l->journal = &journal;
        return l;
    }

    engine::EngineTestHarness engine;
    std::vector<std::string> journal;
};

TEST_F(MissionEventsTest, RaisingWithoutSubscribersDoesNothing) {
    // Null is passed here and for the mission data below: raising an event must not read its
    // argument when no one is subscribed.
    MissionEvents::MissionInitialize(nullptr);
    MissionEvents::MissionComplete();
    MissionEvents::ObjectiveComplete();
    MissionEvents::MissionFail();
    MissionEvents::MissionBegin();
    MissionEvents::NewObjectiveBegin();
    MissionEvents::ForceObjectiveText("Key", "Text");
    MissionEvents::ExternalFailMission();
    MissionEvents::ExternalCompleteMission();
    MissionEvents::RegisterMissionData(nullptr);
    MissionEvents::AbortMission();
    MissionEvents::ClearEnableSceneObjectsCondition();
    EXPECT_TRUE(journal.empty());
}

// A raise works through the handlers that were registered when it began. The first raise therefore
// calls A, B and A again, although B has left and C has joined before it ends.
TEST_F(MissionEventsTest, HandlersRunInOrderAndChangesDuringARaiseCountNextTime) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    Listener* c = Make("C");
    MissionEvents::OnMissionComplete.Add(a, &Listener::OnComplete);
    // B takes itself off and puts C on during its own call.
    MissionEvents::OnMissionComplete.Add(b, [&, b] {
        journal.push_back("B leaves");
        // Removal by owner alone is needed here, because a lambda cannot be named again the way a
        // member function can.
        MissionEvents::OnMissionComplete.Remove(b);
        // C is registered too late for the raise in progress and gets its first call from the next
        // one.
        MissionEvents::OnMissionComplete.Add(c, &Listener::OnComplete);
    });
    MissionEvents::OnMissionComplete.Add(a, &Listener::OnComplete);  // twice: runs twice
    MissionEvents::MissionComplete();
    EXPECT_EQ(journal, (std::vector<std::string>{"A complete", "B leaves", "A complete"}));

    journal.clear();
    // Unsubscribing takes the latest registration of A; an unknown handler changes nothing.
    MissionEvents::OnMissionComplete.Remove(a, &Listener::OnComplete);
    // B only ever registered a lambda, which is already gone, so there is no match for this pair
    // of owner and method.
    MissionEvents::OnMissionComplete.Remove(b, &Listener::OnComplete);
    MissionEvents::MissionComplete();
    // Before the two removals the list was A, A, C. Taking off the later A leaves the first one,
    // which still runs ahead of C.
    EXPECT_EQ(journal, (std::vector<std::string>{"A complete", "C complete"}));
}

TEST_F(MissionEventsTest, ASubscriberDestroyedWithItsSceneIsNeverCalled) {
    Listener* gone = Make("Gone");
    Listener* kept = Make("Kept");
    MissionEvents::OnForceObjectiveText.Add(gone, &Listener::OnText);
    MissionEvents::OnForceObjectiveText.Add(kept, &Listener::OnText);
    // No handler is removed by hand. The frame that follows lets the destruction take effect, and
    // the event itself must then pass over the dead subscriber.
    engine::Object::Destroy(gone->gameObject());
    engine.Step();
    MissionEvents::ForceObjectiveText("Obj/Sink", "Sink them");
    EXPECT_EQ(journal, (std::vector<std::string>{"Kept Obj/Sink/Sink them"}));
}

}  // namespace
}  // namespace mission_events_test
