/*
 * Checks the ways code reaches handlers: multicast events and returning delegates, messages sent
 * by name, events that carry authored calls, and classes looked up by name. Handlers leave a
 * trace, either as text in one file-wide list or as changed fields on a component, and the tests
 * compare that trace with the expected order and arguments. Before each test the fixture empties
 * the list and registers Gunner's operations by name. Its harness also supplies the frame step
 * after which a destroyed object's memory is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/testing/EngineTestHarness.h"

namespace event_test {

using namespace engine;

namespace {

// Shared by the handlers and the tests of this file, so SetUp has to empty it; otherwise entries
// of an earlier test would show up in the next comparison.
std::vector<std::string> calls;

struct Listener {
    std::string id;
    void OnHit(int v) { calls.push_back(id + std::to_string(v)); }
    // Multiplies by ten so that its answer can't be mistaken for that of a v + 1 handler: for 4 it
    // gives 40, the other 5.
    int Answer(int v) const { return v * 10; }
};

// Each operation changes a field of its own, so a test can tell which one ran and on which
// instance.
struct Gunner : Behaviour {
    int shots = 0;
    float power = 0;
    std::string order;
    void OnHit(int v) { calls.push_back("gunner" + std::to_string(v)); }
    void Fire() { ++shots; }
    void SetPower(float p) { power = p; }
    void Order(const std::string& o) { order = o; }
};
// Registers no operation of its own: whatever it answers by name comes through Gunner's
// registrations.
struct HeavyGunner : Gunner {};

class EventTest : public ::testing::Test {
protected:
    // The harness is a member and is built before SetUp runs, so these registrations come after
    // the engine's construction.
    void SetUp() override {
        calls.clear();
        Messages::Register<Gunner>("Fire", &Gunner::Fire);
        Messages::Register<Gunner>("SetPower", &Gunner::SetPower);
        Messages::Register<Gunner>("Order", &Gunner::Order);
    }
    EngineTestHarness engine;
};

TEST_F(EventTest, MulticastSemantics) {
    Event<int> ev;
    Listener a{"a"};
    Listener b{"b"};
    ev.Add(&a, &Listener::OnHit);
    ev.Add(&b, &Listener::OnHit);
    ev.Add(&a, &Listener::OnHit);  // twice: runs twice
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));

    calls.clear();
    EXPECT_TRUE(ev.Remove(&a, &Listener::OnHit));  // the last matching entry goes
    ev.Invoke(2);
    // The order shows which entry went: had the first match been removed, b would now stand before
    // a and the list would read b2, a2.
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"}));
    // b is still subscribed, but with OnHit; a removal by target and method has to match both.
    EXPECT_FALSE(ev.Remove(&b, &Listener::Answer));  // never added

    // Raising walks a snapshot: changes during a raise count from the next one.
    calls.clear();
    Event<int> snap;
    // The first handler swaps b's entry while the raise is under way. The running raise must still
    // call the removed second handler and must not call the late one yet.
    snap.Add(&a, [&](int v) {
        calls.push_back("first" + std::to_string(v));
        snap.Remove(&b);
        snap.Add(&b, [](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    snap.Add(&b, [](int v) { calls.push_back("second" + std::to_string(v)); });
    snap.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1"}));
    calls.clear();
    // The first handler runs again here and replaces the late entry with a fresh one, yet late2
    // appears once, because the walk uses the entries as they stood when the raise began.
    snap.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first2", "late2"}));

    // Keyed lambdas and free functions.
    Event<> plain;
    int n = 0;
    const int key = 0;
    // The address of key is what identifies this entry for removal; its value plays no part.
    plain.Add(&key, [&] { ++n; });
    plain.Add([&] { n += 10; });
    plain();
    // One from the keyed handler and ten from the keyless one, so 11 shows that each ran exactly
    // once.
    EXPECT_EQ(n, 11);
    EXPECT_TRUE(plain.Remove(&key));
    // The second lambda was added without a key, so Clear is what drops it; n staying at 11 shows
    // that neither handler is left.
    plain.Clear();
    plain();
    EXPECT_EQ(n, 11);
    EXPECT_TRUE(plain.Empty());
}

TEST_F(EventTest, TextAndCallbackArgumentsReachHandlersUncopied) {
    const std::string text = "A long enough line of text to live on the heap";
    const std::function<void()> callback = [] {};
    std::vector<const void*> seen;
    Event<std::string, std::function<void()>> raised;
    for (int i = 0; i < 2; ++i) {
        // Addresses are recorded rather than values, since a copy would compare equal as text and
        // go unnoticed.
        raised.Add(this, [&seen](const std::string& t, const std::function<void()>& f) {
            seen.push_back(&t);
            seen.push_back(&f);
        });
    }
    raised.Invoke(text, callback);
    EXPECT_EQ(seen, (std::vector<const void*>{&text, &callback, &text, &callback}));
}

TEST_F(EventTest, ReturningDelegateGivesTheLastAnswer) {
    Delegate<int(int)> d;
    EXPECT_FALSE(d.Invoke(1).has_value());  // nobody answered
    Listener a{"a"};
    d.Add(&a, &Listener::Answer);
    d.Add(&a, [](int v) { return v + 1; });
    EXPECT_EQ(d.Invoke(4), 5);
    // Both handlers stand under the key a, and removing by key alone takes the last one, the
    // lambda. Answer stays, so 4 now gives 40.
    d.Remove(&a);
    EXPECT_EQ(d.Invoke(4), 40);
}

TEST_F(EventTest, HandlersOfDestroyedObjectsAreNeverCalled) {
    Event<int> ev;
    Gunner* g = GameObject::Create("G")->AddComponent<Gunner>();
    ev.Add(g, &Gunner::OnHit);
    // The lambda holds a plain pointer and can't tell when g is gone. The key passed with it is
    // what lets the event drop the handler; a late call would touch freed memory.
    ev.Add(static_cast<Object*>(g), [g](int v) { g->shots += v; });
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"gunner1"}));
    EXPECT_EQ(ev.Count(), 2);
    Object::DestroyImmediate(g->gameObject());
    engine.Step();  // the memory is gone after the frame
    ev.Invoke(2);
    EXPECT_EQ(calls.size(), 1u);
    // Nobody called Remove: the entries stop counting because their owner is gone.
    EXPECT_EQ(ev.Count(), 0);
}

TEST_F(EventTest, CallsByNameAndMessages) {
    GameObject* go = GameObject::Create("Deck");
    auto* g = go->AddComponent<Gunner>();
    auto* heavy = go->AddComponent<HeavyGunner>();
    GameObject* child = GameObject::Create("Below", go->transform());
    auto* below = child->AddComponent<Gunner>();

    LogCapture log;
    // SendMessage reaches the components on this object alone, so the Gunner on the child keeps
    // zero shots; BroadcastMessage below goes down to the child as well.
    go->SendMessage("Fire");
    EXPECT_EQ(g->shots, 1);
    EXPECT_EQ(heavy->shots, 1);  // registered on the base, serves subclasses
    EXPECT_EQ(below->shots, 0);
    go->BroadcastMessage("SetPower", 2.5f);
    EXPECT_EQ(below->power, 2.5f);
    go->SendMessage("Order", std::string("broadside"));
    EXPECT_EQ(heavy->order, "broadside");
    go->SendMessage("NoSuchOperation");  // nobody answers: no error
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    go->SendMessage("SetPower", std::string("wrong"));  // argument that does not fit
    // One error for each component that was addressed, g and heavy; the child's Gunner was not
    // asked.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(g->power, 2.5f);  // unchanged
}

struct Ranker : Behaviour {
    std::string answered;
};
struct Officer : Ranker {};
struct Captain : Officer {};
struct Commodore : Captain {};  // registers nothing of its own

// A call by name must pick the registration nearest to the object's actual class, whichever order
// the classes were registered in. Commodore has none, so it falls back to Captain's.
TEST_F(EventTest, CallByNameRunsTheMostDerivedRegistrationInAnyOrder) {
    using Registration = void (*)();
    const Registration registrations[] = {
        [] {
            Messages::RegisterHandler<Ranker>("Hail",
                                              [](Ranker& r, auto&) { r.answered = "ranker"; });
        },
        [] {
            Messages::RegisterHandler<Officer>("Hail",
                                               [](Officer& r, auto&) { r.answered = "officer"; });
        },
        [] {
            Messages::RegisterHandler<Captain>("Hail",
                                               [](Captain& r, auto&) { r.answered = "captain"; });
        },
    };
    // Must start sorted: next_permutation returns false after the last ordering, so from 0, 1, 2
    // the loop covers all six.
    int order[] = {0, 1, 2};
    do {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
        for (int i : order) registrations[i]();
        GameObject* go = GameObject::Create("Deck");
        struct Expect {
            Ranker* who;
            const char* answer;
        };
        const Expect cases[] = {{go->AddComponent<Ranker>(), "ranker"},
                                {go->AddComponent<Officer>(), "officer"},
                                {go->AddComponent<Captain>(), "captain"},
                                {go->AddComponent<Commodore>(), "captain"}};
        for (const Expect& c : cases) {
            EXPECT_TRUE(Messages::Call(*c.who, "Hail"));
            EXPECT_EQ(c.who->answered, c.answer);
        }
        Object::DestroyImmediate(go);
        // Drops this pass's handlers. If they stayed, all three would already be present from the
        // second pass on, and the order would no longer be put to the test.
        Messages::Clear();
    } while (std::next_permutation(std::begin(order), std::end(order)));
}

TEST_F(EventTest, AuthoredEventsKeepEditorAndCodeListenersApart) {
    GameObject* go = GameObject::Create("Button");
    auto* g = go->AddComponent<Gunner>();
    GameObject* panel = GameObject::Create("Panel");
    AuthoredEvent<> onClick;
    // The third part is the stored argument: empty for Fire, which takes none, while the calls
    // below carry their own value.
    onClick.AddPersistentListener({Ref<Object>(g), "Fire", {}});
    onClick.AddPersistentListener({Ref<Object>(g), "SetPower", MessageArg(3.0f)});
    onClick.AddPersistentListener({Ref<Object>(panel), "SetActive", MessageArg(false)});
    int code = 0;
    onClick.AddListener([&] { ++code; });
    onClick.Invoke();
    EXPECT_EQ(g->shots, 1);
    EXPECT_EQ(g->power, 3.0f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(code, 1);

    // The next raise tells the two kinds apart: shots goes on to 2 through the authored call,
    // while code stays at 1.
    onClick.RemoveAllListeners();  // code-added only
    onClick.Invoke();
    EXPECT_EQ(g->shots, 2);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(onClick.GetPersistentEventCount(), 3);

    AuthoredEvent<float> onValue;
    PersistentCall dynamicCall{Ref<Object>(g), "SetPower", {}};
    // With this flag the raised value is passed on instead of the stored argument, so 0.25 arrives
    // although the call stores nothing.
    dynamicCall.dynamic = true;
    onValue.AddPersistentListener(dynamicCall);
    onValue.Invoke(0.25f);
    EXPECT_EQ(g->power, 0.25f);

    Object::DestroyImmediate(go);
    onClick.Invoke();  // a destroyed target is skipped
}

TEST_F(EventTest, TypeRegistryByClassName) {
    // The virtual destructor makes the type polymorphic, so a record held through this base can
    // still be told by its actual class.
    struct Record {
        virtual ~Record() = default;
    };
    struct ShipRecord : Record {};
    TypeRegistry::RegisterComponent<Gunner>("Gunner");
    TypeRegistry::RegisterComponent<HeavyGunner>("HeavyGunner");
    // The second type is the base the record is made under. The name answers only for that base:
    // asking for it as Record works, asking for it as ShipRecord gives null.
    TypeRegistry::RegisterRecord<ShipRecord, Record>("ShipRecord");
    GameObject* go = GameObject::Create("Typed");
    Component* c = go->AddComponent("HeavyGunner");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(TypeRegistry::IsExactly<HeavyGunner>(*c));
    EXPECT_FALSE(TypeRegistry::IsExactly<Gunner>(*c));
    EXPECT_EQ(TypeRegistry::NameOf(*c), "HeavyGunner");
    // Instance tests take subclasses in; records and unknown names are no component class.
    EXPECT_TRUE(TypeRegistry::IsInstanceOf(*c, "Gunner"));
    EXPECT_TRUE(TypeRegistry::IsInstanceOf(*c, "HeavyGunner"));
    EXPECT_FALSE(TypeRegistry::IsInstanceOf(*go->AddComponent<Gunner>(), "HeavyGunner"));
    EXPECT_FALSE(TypeRegistry::IsInstanceOf(*c, "ShipRecord"));
    EXPECT_FALSE(TypeRegistry::IsComponentClass("ShipRecord"));
    EXPECT_FALSE(TypeRegistry::IsComponentClass("Nope"));
    std::shared_ptr<Record> rec = TypeRegistry::MakeRecord<Record>("ShipRecord");
    ASSERT_NE(rec, nullptr);
    EXPECT_TRUE(TypeRegistry::IsExactly<ShipRecord>(*rec));
    EXPECT_EQ(TypeRegistry::MakeRecord<ShipRecord>("ShipRecord"), nullptr);  // other base
    // Capturing starts just before the unknown names are tried, so the error found below comes
    // from those two lookups.
    LogCapture log;
    EXPECT_EQ(go->AddComponent("Nope"), nullptr);
    EXPECT_EQ(TypeRegistry::MakeRecord<Record>("Nope"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nope"));
}

}  // namespace
}  // namespace event_test
