// The match's event hub: raises without listeners, the per-player damage channels, a request's
// answer and an unsubscribe during a raise.
#include "game/net/match/NetworkEventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"

namespace match_event_hub_test {
namespace {

using namespace Tindrel::Networking;

// Raises events on NetworkEventManager and records which listeners hear them. The hub is reached
// without an object, so a raise and its listeners meet through shared state, and a listener has to
// be added before the raise it should hear. Ordinary events keep listeners under an owner pointer,
// which is also the handle for removing them, while the damage channels are keyed by player id.
class MatchEventHubTest : public ::testing::Test {
protected:
    engine::EngineTestHarness engine_;
};

TEST_F(MatchEventHubTest, RaisesWithoutListenersDoNothingAndRequestsGiveNothing) {
    bool called = false;
    NetworkEventManager::PlayerKilled("a", "b");
    NetworkEventManager::SpecialActivated(SpecialAbility::Mortar, 12);
    // Both requests get a callback that sets called, so a request that ran its callback with an
    // invented value, although nobody answered, would show.
    NetworkEventManager::RequestDamageData([&](auto) { called = true; }, 1);
    NetworkEventManager::RequestPlayerFinishers([&](auto) { called = true; });
    NetworkEventManager::PlayerDamagedLocally("a", {});
    EXPECT_FALSE(called);
    auto* pickup = engine::GameObject::Create("Pickup")->transform();
    EXPECT_EQ(NetworkEventManager::RequestSpawnPickup(pickup), nullptr);

    // With pools listening, the last one's instance is the answer.
    auto* pooled = engine::GameObject::Create("Pooled")->transform();
    NetworkEventManager::OnRequestSpawnPickup.Add(
        this, [](engine::Transform*) { return static_cast<engine::Transform*>(nullptr); });
    // The order of the two listeners matters: the null answer comes first, so a hub that stopped
    // at the first answer would return null here.
    NetworkEventManager::OnRequestSpawnPickup.Add(&called,
                                                  [&](engine::Transform*) { return pooled; });
    EXPECT_EQ(NetworkEventManager::RequestSpawnPickup(pickup), pooled);
}

TEST_F(MatchEventHubTest, ADamageChannelReachesTheFirstShipOfAnIdAlone) {
    std::vector<std::string> heard;
    auto ship = [&](const std::string& name) {
        // The name is captured by value because the returned lambda outlives the temporary string
        // that the reference parameter is bound to.
        return [&heard, name](NetworkFireEvent e) {
            heard.push_back(name + ":" + std::to_string(e.TimeStamp));
        };
    };
    auto& local = NetworkEventManager::OnPlayerDamagedLocally;
    local.Subscribe("p1", ship("first"));
    local.Subscribe("p1", ship("second"));  // the same id: ignored
    local.Subscribe("p2", ship("other"));
    NetworkEventManager::PlayerDamagedLocally("p1", {10, 5.0f, 2, 30.0f});
    NetworkEventManager::PlayerDamagedLocally("p9", {11, 5.0f, 2, 30.0f});   // nobody's
    NetworkEventManager::PlayerDamagedRemotely("p1", {12, 5.0f, 2, 30.0f});  // other channel
    EXPECT_EQ(heard, (std::vector<std::string>{"first:10"}));

    // Unsubscribing frees the id, so the callback that was turned away above can now take p1 and
    // hears time stamp 13.
    local.Unsubscribe("p1");
    local.Unsubscribe("p7");  // not registered
    local.Subscribe("p1", ship("second"));
    NetworkEventManager::PlayerDamagedLocally("p1", {13, 1.0f, 1, 1.0f});
    EXPECT_EQ(heard.back(), "second:13");

    // A ship that goes while it is being told still hears that message.
    local.Subscribe("p3", [&](NetworkFireEvent e) {
        // The callback goes on using its captures after removing its own entry, so the channel
        // must keep the callable alive until it returns.
        local.Unsubscribe("p3");
        heard.push_back("gone:" + std::to_string(e.TimeStamp));
    });
    NetworkEventManager::PlayerDamagedLocally("p3", {14, 1.0f, 1, 1.0f});
    NetworkEventManager::PlayerDamagedLocally("p3", {15, 1.0f, 1, 1.0f});
    EXPECT_EQ(heard.back(), "gone:14");
}

TEST_F(MatchEventHubTest, AListenerThatLeavesDuringARaiseStillHearsIt) {
    std::vector<std::string> heard;
    int owner = 0;
    NetworkEventManager::OnSpecialClicked.Add(&heard, [&](SpecialAbility type) {
        heard.push_back("first " + std::to_string(static_cast<int>(type)));
        NetworkEventManager::OnSpecialClicked.RemoveAll(&owner);
    });
    NetworkEventManager::OnSpecialClicked.Add(&owner, [&](SpecialAbility type) {
        heard.push_back("second " + std::to_string(static_cast<int>(type)));
    });
    NetworkEventManager::SpecialClicked(SpecialAbility::Surge);
    NetworkEventManager::SpecialClicked(SpecialAbility::Reload);
    // Surge has the value 2 and Reload 6. The first listener removes the second during the Surge
    // raise, which still reaches both; the Reload raise then finds the first alone.
    EXPECT_EQ(heard, (std::vector<std::string>{"first 2", "second 2", "first 6"}));
}

}  // namespace
}  // namespace match_event_hub_test
