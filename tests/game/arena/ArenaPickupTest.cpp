// The arena's pickups on a device: the touch rule of the locally controlled ship (one take per
// 2 s, none for an unknown type, none for others or the dead), the removal the server announces,
// and the pool handing the same object out again.
#include "game/net/match/NetworkPickup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/arena/NetworkGameManager.h"
#include "game/arena/PickupPool.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/ships/weapons/SpawnPool.h"
#include "tests/game/net/match/MatchShips.h"

namespace arena_pickup_test {
namespace {

using namespace Tindrel::Networking;
using NEM = NetworkEventManager;

// The handler's pickup and zone messages to the server, as "op:value".
class SentMessages : public NetworkGameHandler {
public:
    std::vector<std::string> sent;
    void SendMessageToServer(int opCode, bool, const std::vector<NetworkArgument>& data) override {
        if (opCode != MessageConstants::PICKUP && opCode != MessageConstants::OBJECTIVE_KINGUPDATE)
            return;  // the ship's own states
        const auto* v = data.empty() ? nullptr : std::get_if<std::int32_t>(&data[0]);
        sent.push_back(std::to_string(opCode) + ":" + (v ? std::to_string(*v) : "?"));
    }
};

class ArenaPickupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterPhysicsModule();
        handler_ = engine::GameObject::Create("Handler")->AddComponent<SentMessages>();
        auto* match = engine::GameObject::Create("Match");
        manager_ = match->AddComponent<NetworkGameManager>();
        auto* pool = engine::GameObject::Create("Pickups");
        pool->AddComponent<SpawnPool>()->poolName = "Pickups";
        pool->AddComponent<PickupPool>();
        for (PickupType type : {PickupType::Health, PickupType::Firebarrel, PickupType::FireWall}) {
            auto* prefab = engine::GameObject::Create("Pickup");
            prefab->SetActive(false);
            auto* trigger = prefab->AddComponent<engine::SphereCollider>();
            trigger->SetRadius(1.5f);
            trigger->SetIsTrigger(true);
            prefab->AddComponent<NetworkPickup>()->Type = type;
            manager_->Pickups.emplace_back(prefab->transform());
        }
        engine_.Step();
    }

    // A ship of `user` far from every pickup, alive when `alive`, with two hull colliders.
    NetworkPlayerShip* Ship(const std::string& user, const std::string& id, bool mine,
                            bool alive = true) {
        NetworkPlayerShip* ship = matchtest::MakeShip(user, id, mine, kAway);
        ship->gameObject()->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        ship->gameObject()->AddComponent<engine::BoxCollider>()->SetSize({3, 2, 9});
        auto* bow = engine::GameObject::Create("Bow", ship->transform());
        bow->transform()->SetLocalPosition({0, 0, 3});
        bow->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
        engine_.Step();
        if (alive) ship->OnSpawn({kAway.x, 0, kAway.z});
        engine_.Step();
        return ship;
    }
    NetworkPickup* Placed(int id) {
        auto it = manager_->spawnedPickups.find(id);
        NetworkPickup* p = it != manager_->spawnedPickups.end() ? it->second.Get() : nullptr;
        return p && p->gameObject()->activeSelf() && p->PickupID == id ? p : nullptr;
    }
    // The ship sails onto the pickup's place (both colliders in at once), then away again.
    void Touch(NetworkPlayerShip* ship, engine::Vector3 at) {
        ship->transform()->SetPosition(at);
        engine_.StepSeconds(0.1f);
        ship->transform()->SetPosition(kAway);
        engine_.StepSeconds(0.1f);
    }

    static constexpr engine::Vector3 kAway{200, 0, 200};
    engine::EngineTestHarness engine_;
    SentMessages* handler_ = nullptr;
    NetworkGameManager* manager_ = nullptr;
};

TEST_F(ArenaPickupTest, TheOwnShipTakesAPickupOnceWithTwoCollidersAndOthersOrTheDeadNever) {
    NetworkPlayerShip* other = Ship("them", "21", false);
    NetworkPlayerShip* spectator = Ship("me", "11", true, false);
    NEM::ServerDropPickup(3, PickupType::Health, {10, 0, 10});
    ASSERT_NE(Placed(3), nullptr);

    // Another player's ship and our own before it is alive take nothing.
    Touch(other, {10, 0, 10});
    Touch(spectator, {10, 0, 10});
    EXPECT_TRUE(handler_->sent.empty());
    ASSERT_NE(Placed(3), nullptr);

    // Alive, its hull and bow enter together: one take, and the pickup goes at once.
    spectator->OnSpawn({kAway.x, 0, kAway.z});
    spectator->transform()->SetPosition({10, 0, 10});
    engine_.StepSeconds(0.1f);
    EXPECT_EQ(handler_->sent, (std::vector<std::string>{"30:3"}));
    EXPECT_EQ(Placed(3), nullptr) << "taken here without waiting for the server";
}

TEST_F(ArenaPickupTest, APickupOfNoKnownTypeSendsNothingButStartsTheTwoSecondGuard) {
    NetworkPlayerShip* me = Ship("me", "11", true);
    NEM::ServerDropPickup(5, PickupType::Firebarrel, {0, 0, 20});
    NetworkPickup* pickup = Placed(5);
    ASSERT_NE(pickup, nullptr);
    pickup->Type = PickupType::None;
    Touch(me, {0, 0, 20});
    EXPECT_TRUE(handler_->sent.empty());
    EXPECT_NE(pickup->time, -1.0f) << "the touch counted";

    pickup->Type = PickupType::Firebarrel;
    Touch(me, {0, 0, 20});  // within 2 s of the counted touch
    EXPECT_TRUE(handler_->sent.empty());
    engine_.StepSeconds(2.0f);
    Touch(me, {0, 0, 20});
    EXPECT_EQ(handler_->sent, (std::vector<std::string>{"30:5"}));
}

TEST_F(ArenaPickupTest, ALateRemovalOfAPickupTakenHereLeavesThePoolsNextPickupAlone) {
    NetworkPlayerShip* me = Ship("me", "11", true);
    NEM::ServerDropPickup(7, PickupType::Health, {10, 0, 10});
    NetworkPickup* first = Placed(7);
    ASSERT_NE(first, nullptr);
    Touch(me, {10, 0, 10});
    ASSERT_EQ(Placed(7), nullptr);

    // The pool hands the same object out again for the next drop, within 2 s of the take.
    NEM::ServerDropPickup(8, PickupType::Health, {-10, 0, -10});
    NetworkPickup* second = Placed(8);
    ASSERT_EQ(second, first) << "the pool reuses the object";
    EXPECT_FALSE(second->destroyed);

    // The server's removal of the pickup taken here arrives late: nothing more goes away.
    engine::LogCapture log;
    NEM::RemovePickup(7);
    EXPECT_EQ(Placed(8), second);

    // The reused pickup keeps the 2 s guard of its last take.
    Touch(me, {-10, 0, -10});
    EXPECT_EQ(handler_->sent, (std::vector<std::string>{"30:7"}));
    engine_.StepSeconds(2.0f);
    Touch(me, {-10, 0, -10});
    EXPECT_EQ(handler_->sent, (std::vector<std::string>{"30:7", "30:8"}));

    // A pickup taken by another player goes only on the server's removal, once.
    NEM::ServerDropPickup(9, PickupType::FireWall, {30, 0, 0});
    int despawned = 0;
    NEM::OnDespawnPickup.Add(&despawned, [&despawned](engine::Transform*) { ++despawned; });
    NEM::RemovePickup(9);
    NEM::RemovePickup(9);
    NEM::OnDespawnPickup.RemoveAll(&despawned);
    EXPECT_EQ(despawned, 1);
    EXPECT_EQ(Placed(9), nullptr);
}

}  // namespace
}  // namespace arena_pickup_test
