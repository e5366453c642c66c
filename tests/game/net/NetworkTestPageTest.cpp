// The network test page: a found match makes the registry's first template, painted red, once
// per match found while the page exists.
#include "game/net/testpages/GameSparkNetWorkTest.h"

#include <gtest/gtest.h>

#include <memory>

#include "BackendFakes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/net/library/NetworkEntities.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/testpages/BallController.h"

namespace network_test_page_test {
namespace {

namespace net = Tindrel::Networking;

// The registration runs during static initialization, before the tests, so SetUp can find the
// template by this name. BallController is what the tests count, and MeshRenderer holds the
// material whose colour they check.
const engine::RegisterTemplate kPageBall("Test/PageBall", [](engine::GameObject& root) {
    root.AddComponent<net::NetworkEntity>();
    root.AddComponent<net::BallController>();
    root.AddComponent<engine::MeshRenderer>();
});

class NetworkTestPageTest : public ::testing::Test {
protected:
    // The backend is handed over before the handler component is created. The registry gets a
    // single template, which makes the page's ball its first entry.
    void SetUp() override {
        engine::Paths::SetDataDir(dir_.path());
        net::NetworkGameHandler::SetBackend(backend_);
        engine::GameObject::Create("NetworkGameHandler")->AddComponent<net::NetworkGameHandler>();
        engine::GameObject::Create("Registry")
            ->AddComponent<net::NetworkEntities>()
            ->networkPrefabs = {engine::Templates::Find("Test/PageBall")};
    }

    // Counts the balls that exist at the moment of the call, whichever match made them.
    static int Balls() {
        return static_cast<int>(engine::Object::FindObjectsOfType<net::BallController>().size());
    }

    // Members are destroyed in reverse order, so the engine harness outlives the temporary folder
    // and the fixture's own reference to the backend.
    engine::EngineTestHarness engine_;
    engine::TempFolder dir_{"networkpage"};
    std::shared_ptr<nettest::FakeBackend> backend_ = std::make_shared<nettest::FakeBackend>();
};

TEST_F(NetworkTestPageTest, AFoundMatchMakesTheRegistrysFirstTemplateInRed) {
    engine::GameObject* holder = engine::GameObject::Create("Page");
    auto* page = holder->AddComponent<net::GameSparkNetWorkTest>();
    engine_.Step();
    // The event carries no player record here, so the page must react without reading one.
    net::NetworkEvents::MatchHasBeenFound(nullptr);
    EXPECT_TRUE(page->matchFound);
    auto balls = engine::Object::FindObjectsOfType<net::BallController>();
    ASSERT_EQ(balls.size(), 1u);
    const engine::Vector3 at = balls[0]->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    // Height is checked as a range, from -7 to 0 with both ends allowed, whereas x and z have to
    // be 0.
    EXPECT_GE(at.y, -7.0f);
    EXPECT_LE(at.y, 0.0f);
    const auto* look = balls[0]->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->sharedMaterial()->color(), engine::Color::Red());

    // A page that is gone makes nothing more.
    engine::Object::DestroyImmediate(holder);
    // The second match is raised straight after the destruction, with no engine step in between,
    // so the page's subscription must already be out of effect.
    net::NetworkEvents::MatchHasBeenFound(nullptr);
    // The one ball left is from the first match: it outlives the page that made it.
    EXPECT_EQ(Balls(), 1);
}

}  // namespace
}  // namespace network_test_page_test
