// Time per received synchronised transform: the registry finds the object by id, checks the
// sender is its owner and hands the rest to the object's SyncTransform. Five objects of one
// peer, one position-and-angles message each per round.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Vector3.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkEntities.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/library/NetworkReader.h"
#include "game/net/library/NetworkWriter.h"
#include "game/net/library/SyncTransform.h"

namespace {

using namespace Tindrel::Networking;

// Builds the receiving side once, untimed, and then times only loading the reader and dispatching.
// The five messages are serialised before the loop and the same bytes are replayed in every round,
// so no writing cost enters the measure. Each object gets its owner and id before it is
// registered, and the sender passed to the dispatch is the "2" its owner was made with. One
// iteration handles five messages, so the item count is iterations times five and the rate reads
// per message. The log level is process-wide state, hence the restore at the end.
void BM_DispatchSyncTransformsToFiveObjects(benchmark::State& state) {
    engine::Engine::Reset();
    const engine::LogLevel level = engine::Log::MinLevel();
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::GameObject::Create("NetworkEntities")->AddComponent<NetworkEntities>();
    auto owner = std::make_shared<NetworkPlayer>("user-b", "2", false, "Bob");
    std::vector<std::vector<std::uint8_t>> messages;
    for (int i = 1; i <= 5; ++i) {
        auto* sync = engine::GameObject::Create("Boat")->AddComponent<SyncTransform>();
        sync->owner = owner;
        // The ids run from "21" to "25", "2" followed by i, so each message addresses its own
        // object.
        sync->ID = "2" + std::to_string(i);
        NetworkEntities::RegisterObject(sync);
        NetworkWriter w(32);
        w.Write(MessageConstants::SYNCTRANSFORM);
        w.Write(sync->ID);
        w.Write(engine::Vector3(10.0f * i, 0.0f, -4.0f));
        w.Write(engine::Vector3(0.0f, 30.0f * i, 0.0f));
        messages.push_back(w.ToArray());
    }
    NetworkReader reader;
    for (auto _ : state) {
        for (const auto& message : messages) {
            reader.SetData(message, 0);
            NetworkEntities::SyncTransform(reader, "2");
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(messages.size()));
    engine::Engine::Reset();
    engine::Log::SetMinLevel(level);
}
BENCHMARK(BM_DispatchSyncTransformsToFiveObjects);

}  // namespace
