// Three game processes play over the relay transport and the match server's relay mode. The
// first finds no open match, creates one and is its server; the second joins and reaches it
// through the relay. The server makes a networked boat and sails it; the third joins late and
// is brought up to date on connecting. Then the boat is hailed by a remote call and destroyed;
// both clients see its copy under the same id, at the same place, answer the call and go.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "RoadRun.h"
#include "TwoGames.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "game/net/library/NetworkEntities.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/library/SyncTransform.h"
#include "game/net/relay/RelayNetworkTransport.h"

namespace {

using Tindrel::Networking::NetworkArguments;
using Tindrel::Networking::NetworkEntities;
using Tindrel::Networking::NetworkEntity;
using Tindrel::Networking::NetworkGameHandler;
using Tindrel::Networking::RelayNetworkTransport;

// Keeps what each remote call delivered, so a client can put into its view that the call reached
// its copy and with which value. The template carries it, which gives the server's boat and the
// clients' copies one each.
class RelayHailer : public engine::Behaviour {
public:
    void Hail(const NetworkArguments& args) {
        // One argument is read as a 32-bit integer, and std::get throws if it holds another type.
        // Any other count records -1, which can't pass for the 7 the test sends.
        hails.push_back(args.size() == 1 ? std::get<std::int32_t>(args[0]) : -1);
    }
    std::vector<int> hails;
};

// A namespace-scope object registers the template before any test runs, so PlayOverRelay can find
// it by this path. The last part of the path reappears in the name of the clients' copies.
const engine::RegisterTemplate kRelayBoat("Test/RelayRoadBoat", [](engine::GameObject& root) {
    root.AddComponent<Tindrel::Networking::SyncTransform>();
    root.AddComponent<RelayHailer>();
});

// Gives a JSON array of x, y and z, so a position can travel in the view and be compared by index.
nlohmann::json Where(engine::Transform* t) {
    return {t->position().x, t->position().y, t->position().z};
}

// Steps the game with real pauses (the network runs on the wall clock) until `done`; false
// after `seconds`.
template <class F>
bool Play(engine::EngineTestHarness& engine, F&& done, int seconds = 20) {
    // The steady clock keeps the deadline right even if the system time is changed meanwhile.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        // The frame comes before the check, so a condition that already holds still costs one
        // frame.
        engine.Step();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Callers that pass a condition which is always false use this as a timed run and ignore the
    // result.
    return false;
}

// The file's existence is the whole signal; its content is never read.
void Mark(const std::filesystem::path& dir, const std::string& name) {
    std::ofstream(dir / name) << "1";
}

// Waits (frames going on) for the mark another side leaves.
bool AwaitMark(engine::EngineTestHarness& engine, const std::filesystem::path& dir,
               const std::string& name) {
    // Twice the usual time, because the other side may have several waits of its own to get
    // through before it leaves the mark.
    return Play(
        engine, [&] { return std::filesystem::exists(dir / name); }, 40);
}

// The script of one process: side 0 is the server, sides 1 and 2 are the clients. It returns the
// view the test compares. A wait that runs out returns an object with the single key "stopped" and
// the name of the step instead.
nlohmann::json PlayOverRelay(const std::filesystem::path& data, std::uint16_t port, int side) {
    // The marks go into the parent folder, which all sides share, while the data folder is the
    // side's own.
    const auto dir = data.parent_path();
    std::filesystem::create_directories(data);
    std::ofstream(data / "settings.json") << nlohmann::json{{"relay", {{"port", port}}}}.dump();
    engine::EngineTestHarness engine;
    mainroad::PrepareRun(data, 11 + side);

    auto* holder = engine::GameObject::Create("NetworkGameHandler");
    NetworkGameHandler* handler = holder->AddComponent<NetworkGameHandler>();
    handler->transportType = NetworkGameHandler::TransportType::Relay;
    // All three sides register the same call name and the same prefab list before their first
    // frame, since the clients have to answer the call and build the copy too.
    NetworkEntities::RegisterRemoteCall<RelayHailer>("Hail", &RelayHailer::Hail);
    auto* registry = engine::GameObject::Create("NetworkEntities")->AddComponent<NetworkEntities>();
    registry->networkPrefabs = {engine::Templates::Find("Test/RelayRoadBoat")};
    engine.Step();

    nlohmann::json view;
    // The moment of the call matters: the list holds whoever is connected then, in the handler's
    // order, and the test compares that order as well.
    auto record = [&] {
        view["self"] = handler->GetSelf()->PeerId();
        view["participants"] = nlohmann::json::array();
        for (const auto& p : handler->GetPlayers()) view["participants"].push_back(p->PeerId());
    };
    if (side == 0) {
        handler->CreateQuickGame(3, 0, 0);
        auto* transport = dynamic_cast<RelayNetworkTransport*>(&handler->Transport());
        if (!transport) return {{"stopped", "transport"}};
        // Time for the relay to hear this host before the others look for a match.
        if (!Play(engine, [&] { return transport->HostId() >= 0; })) return {{"stopped", "host"}};
        Play(
            engine, [] { return false; }, 1);
        // Releases side 1 only; side 2 waits for "sailed".
        Mark(dir, "made");
        if (!Play(engine, [&] { return handler->GetPlayers().size() == 2; })) {
            return {{"stopped", "second"}};
        }
        view["server"] = RelayNetworkTransport::IsServer();
        // Made while only side 1 is connected, so side 1 sees the boat appear and sail, and side 2
        // has to learn of it on joining.
        engine::GameObject* boat = NetworkEntities::NetworkInstantiate(
            registry->networkPrefabs[0], {1, 0, 2}, engine::Quaternion::Euler(0, 45, 0));
        if (!boat) return {{"stopped", "boat"}};
        auto* entity = boat->GetComponent<NetworkEntity>();
        view["boat"] = entity->ID;
        int frame = 0;
        Play(
            engine,
            [&] {
                // x runs from 1.05 on the first frame to 1 + 0.05 * 60 = 4 on the 60th and then
                // stays, so the boat can lie still before its place is compared.
                boat->transform()->SetPosition({1 + 0.05f * std::min(++frame, 60), 0, 2});
                return false;
            },
            2);
        Mark(dir, "sailed");
        if (!Play(engine, [&] { return handler->GetPlayers().size() == 3; })) {
            return {{"stopped", "third"}};
        }
        // Recorded while all three are connected, before the clients start to leave.
        record();
        Play(
            engine, [] { return false; }, 1);
        // The braces hold an explicit std::int32_t because Hail reads exactly that type.
        entity->RpcCall("Hail", {std::int32_t{7}});
        // Read before the boat is destroyed below.
        view["last"] = Where(boat->transform());
        Play(
            engine, [] { return false; }, 1);
        NetworkEntities::NetworkDestroy(boat);
        // The clients leave first: the server's going would close the match.
        for (const char* name : {"left1", "left2"}) {
            if (!AwaitMark(engine, dir, name)) return {{"stopped", name}};
        }
    } else {
        if (!AwaitMark(engine, dir, side == 1 ? "made" : "sailed")) return {{"stopped", "mark"}};
        handler->CreateQuickGame(3, 0, 0);
        if (!Play(engine, [&] { return handler->GetPlayers().size() >= 2; })) {
            return {{"stopped", "connect"}};
        }
        view["server"] = RelayNetworkTransport::IsServer();
        // The reference reads as null once the copy is destroyed, which is how the last wait
        // notices its end.
        engine::Ref<NetworkEntity> copy;
        nlohmann::json last;
        auto find = [&] {
            for (const auto& [id, entity] : registry->CurrentlySpawnedObejcts()) {
                copy = engine::Ref<NetworkEntity>(entity);
                view["boat"] = id;
                view["name"] = entity->gameObject()->name();
            }
            return copy.Get() != nullptr;
        };
        if (!Play(engine, find)) return {{"stopped", "copy"}};
        bool hailed = false;
        // The place and the hails are saved on every frame the copy lives, as they can't be read
        // afterwards. A copy that vanishes without having been hailed never meets the condition,
        // so the side stops with "destroy".
        if (!Play(engine, [&] {
                if (NetworkEntity* e = copy.Get()) {
                    last = Where(e->transform());
                    hailed = hailed || !e->GetComponent<RelayHailer>()->hails.empty();
                    if (hailed) view["hails"] = e->GetComponent<RelayHailer>()->hails;
                }
                return hailed && copy.Get() == nullptr;
            })) {
            return {{"stopped", "destroy"}};
        }
        view["last"] = last;
        view["gone"] = registry->CurrentlySpawnedObejcts().empty();
        record();
    }

    handler->CleanUp();
    engine.Step();
    // Left only after the clean-up and one more frame, so the server, which waits for both marks,
    // is the last to go.
    if (side > 0) Mark(dir, "left" + std::to_string(side));
    mainroad::TearDownRun();
    return view;
}

TEST(RelayRoadTest, AServerAndTwoClientsOneLateSeeOneBoatThroughTheRelay) {
    engine::TempFolder dir{"relayroad"};
    const auto games = road::RunGames(dir.path(), {"--relay"}, 3, PlayOverRelay);
    ASSERT_TRUE(games.ok);
    const auto& maker = games.views[0];
    EXPECT_EQ(maker["server"], true);
    // Peer ids are strings that follow the order of joining: side 0 is "1", side 1 is "2" and side
    // 2 is "3".
    EXPECT_EQ(maker["self"], "1");
    EXPECT_EQ(maker["boat"], "11");
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        const auto& watcher = games.views[static_cast<std::size_t>(side)];
        EXPECT_EQ(watcher["server"], false);
        EXPECT_EQ(watcher["self"], std::to_string(side + 1));
        EXPECT_EQ(watcher["boat"], maker["boat"]);
        EXPECT_EQ(watcher["name"], "RelayRoadBoat_networkClone_11");
        EXPECT_EQ(watcher["hails"], nlohmann::json::array({7}));
        EXPECT_EQ(watcher["gone"], true);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(watcher["last"][i].get<float>(), maker["last"][i].get<float>(), 1e-3f) << i;
        }
    }
    // The server saw both clients; each client sees the server and itself.
    EXPECT_EQ(maker["participants"], (nlohmann::json{"2", "3", "1"}));
    // Side 1 doesn't list "3", although side 2 is in the match too. A braced list of two plain
    // strings becomes a JSON array, not an object.
    EXPECT_EQ(games.views[1]["participants"], (nlohmann::json{"1", "2"}));
    EXPECT_EQ(games.views[2]["participants"], (nlohmann::json{"1", "3"}));
}

}  // namespace
