#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/prefabs/Battle/Essentials.h"
#include "content/prefabs/Enemies/Enemies.h"
#include "content/scenes/TestSea.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/ExternalBehavior.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/control/Player.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipProfile.h"

namespace aitest {

// Writes down the root of every collider that enters the trigger on its object.
class EnteredRoots : public engine::Behaviour {
public:
    std::vector<engine::Transform*> roots;
    bool Saw(const engine::GameObject* root) const {
        return std::find(roots.begin(), roots.end(), root->transform()) != roots.end();
    }

protected:
    void OnTriggerEnter(engine::Collider& other) override {
        roots.push_back(other.transform()->root());
    }
};

// A plain kinematic box on `layer`, standing for anything afloat (a shot, flotsam).
inline engine::GameObject* Floater(const char* layer, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(layer);
    go->SetLayer(engine::LayerMask::NameToLayer(layer));
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>();
    go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    return go;
}

// A movement task that records the destinations it hands to the agent.
template <class T>
class Recording : public T {
public:
    bool SetDestination(engine::Vector3 destination) override {
        sent.push_back(destination);
        return T::SetDestination(destination);
    }
    std::vector<engine::Vector3> sent;
};

// The test sea with the battle's pools; AI ships and the player's ship spawn from templates.
class SeaTest : public ::testing::Test {
protected:
    SeaTest() {
        ShipProfile::Set(nullptr);
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        engine::RegisterNavModule();
        engine::Input::Install();
        BattleLayers::Ensure();
        engine::SceneManager::LoadScene(content::TestSea::kSceneName);
        engine.Step();
        Spawn(content::Essentials::kSpawnManager, {0.0f, -50.0f, 0.0f});
    }
    ~SeaTest() override { engine::Input::SetSource(nullptr); }

    static engine::GameObject* Spawn(const char* path, engine::Vector3 at = {},
                                     engine::Quaternion rotation = engine::Quaternion::Identity()) {
        return engine::Object::Instantiate(engine::Templates::Find(path), at, rotation);
    }

    // A started Wanderer (its hull spawned) facing +z. Without `runTree` its tree content is
    // taken out before it starts, so that only the test steers it and orders it to fire.
    Enemy* Wanderer(engine::Vector3 at, bool runTree = false) {
        engine::GameObject* go = Spawn(content::Enemies::kWanderer, at);
        EXPECT_NE(go, nullptr);
        if (go && !runTree)
            go->GetComponent<engine::bt::BehaviorTree>()->SetExternalBehavior(nullptr);
        engine.Step();
        return go ? go->GetComponent<Enemy>() : nullptr;
    }

    // The player's ship (with its input manager), started.
    Player* PlayerShip(engine::Vector3 at) {
        Spawn(content::Essentials::kInputManager);
        engine::GameObject* go = Spawn(content::Essentials::kPlayer, at);
        EXPECT_NE(go, nullptr);
        engine.Step();
        return go ? go->GetComponent<Player>() : nullptr;
    }

    // Gives `owner` (which gets a tree when it has none) a tree whose root is one task of class
    // `type` with `fields`, declaring `variables` (a JSON array of {"name", "type"}); `setUp`
    // fills the variables before the first tick, which runs in one stepped frame.
    template <class T, class SetUp>
    T* RunTask(engine::GameObject* owner, const std::string& type, const std::string& fields,
               const std::string& variables, SetUp&& setUp) {
        auto* tree = owner->GetComponent<engine::bt::BehaviorTree>();
        if (!tree) tree = owner->AddComponent<engine::bt::BehaviorTree>();
        tree->SetExternalBehavior(engine::bt::ExternalBehavior::FromJson(
            nlohmann::json::parse(R"({"variables": )" + variables + R"(, "root": {"type": ")" +
                                  type + R"(", "fields": )" + fields + "}}"),
            type));
        setUp(*tree);
        engine.Step();
        return tree->FindTask<T>();
    }

    // A plain object at `at` (tagged `tag` when given).
    static engine::GameObject* Marker(engine::Vector3 at, const char* tag = "") {
        auto* go = engine::GameObject::Create("Marker");
        go->transform()->SetPosition(at);
        if (*tag) go->SetTag(tag);
        return go;
    }

    engine::EngineTestHarness engine;
};

}  // namespace aitest
