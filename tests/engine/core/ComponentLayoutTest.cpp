#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace component_layout_test {
namespace {

std::vector<std::string> ticks;

struct Tick : engine::Behaviour {
    float count = 0;
    void Update() override {
        count += 1.0f;
        ticks.push_back(gameObject()->name());
    }
};

// The frame walks small behaviours through memory: one with a field of its own must stay a few
// words, its type pointer and that field on one cache line (as long as the block starts on one).
static_assert(sizeof(void*) != 8 || sizeof(Tick) <= 48,
              "a small behaviour no longer fits in a few words: move the new member out of line");

}  // namespace

// Names kept out of line: an object that is no game object keeps its own, a copy takes it,
// and neither the original's renaming nor its destruction touches the copy's.
TEST(ComponentLayoutTest, ObjectsKeepTheirNamesOutOfLine) {
    engine::Engine::Reset();
    auto original = std::make_unique<engine::Object>("Chart");
    EXPECT_EQ(original->name(), "Chart");
    engine::Object copy(*original);
    EXPECT_EQ(copy.name(), "Chart");
    EXPECT_NE(copy.GetInstanceID(), original->GetInstanceID());
    original->SetName("Renamed");
    EXPECT_EQ(original->name(), "Renamed");
    EXPECT_EQ(copy.name(), "Chart");
    original.reset();
    EXPECT_EQ(copy.name(), "Chart");
    engine::Object unnamed;
    EXPECT_EQ(unnamed.name(), "");
    copy.SetName("");
    EXPECT_EQ(copy.name(), "");

    // A component answers with its game object's name, which the object keeps in place.
    engine::GameObject* go = engine::GameObject::Create("Hull");
    Tick* tick = go->AddComponent<Tick>();
    EXPECT_EQ(tick->name(), "Hull");
    tick->SetName("Keel");
    EXPECT_EQ(go->name(), "Keel");
    engine::Engine::Reset();
}

// The engine's table entry of a destroyed component serves the next one made fresh: a new
// behaviour never inherits the old one's place in the frame lists, and every behaviour runs
// once a frame in the order it was enabled.
TEST(ComponentLayoutTest, BookkeepingOfDestroyedComponentsServesNewOnesFresh) {
    engine::Engine::Reset();
    std::vector<engine::GameObject*> made;
    std::vector<std::string> order;
    for (const char* name : {"A", "B", "C"}) {
        made.push_back(engine::GameObject::Create(name));
        made.back()->AddComponent<Tick>();
        order.emplace_back(name);
    }
    const auto frame = [] {
        ticks.clear();
        engine::Engine::Frame(1.0f / 30.0f);
        return ticks;
    };
    frame();
    for (int round = 0; round < 4; ++round) {
        // The middle one goes; it still runs in the frame it is destroyed in.
        engine::Object::Destroy(made[1]);
        EXPECT_EQ(frame(), order);
        made.erase(made.begin() + 1);
        order.erase(order.begin() + 1);
        // A new one, made switched off every other round, joins at the end once enabled.
        const std::string name = "N" + std::to_string(round);
        made.push_back(engine::GameObject::Create(name));
        Tick* fresh = made.back()->AddComponent<Tick>();
        const bool off = round % 2 == 1;
        fresh->SetEnabled(!off);
        if (off) {
            EXPECT_EQ(frame(), order);
            fresh->SetEnabled(true);
        }
        order.push_back(name);
        EXPECT_EQ(frame(), order);
        EXPECT_EQ(frame(), order);
    }
    engine::Engine::Reset();
}

}  // namespace component_layout_test
