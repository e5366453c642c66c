// Time per peer message: writing (into one reused writer, then the copy a send takes) and
// reading (with one reused reader) of a SPAWNOBJECT and of a synchronised transform's
// position-and-angles message, the one a synchronised object sends up to 20 times a second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkReader.h"
#include "game/net/library/NetworkWriter.h"

namespace {

using engine::Vector3;
using Tindrel::Networking::MessageConstants;
using Tindrel::Networking::NetworkReader;
using Tindrel::Networking::NetworkWriter;

const std::string kNetworkId = "212";

// The field order is the contract with ReadSpawn, which takes back a byte, an int, a string and
// two vectors; change one and the other has to follow.
void WriteSpawn(NetworkWriter& w) {
    w.Write(MessageConstants::SPAWNOBJECT);
    // The braces fix the type at 32 bits, to match the ReadInt on the other side.
    w.Write(std::int32_t{3});
    w.Write(kNetworkId);
    w.Write(Vector3(120.5f, 0.0f, -48.25f));
    w.Write(Vector3(0.0f, 90.0f, 0.0f));
}

void WriteSyncTransform(NetworkWriter& w) {
    w.Write(MessageConstants::SYNCTRANSFORM);
    w.Write(kNetworkId);
    w.Write(Vector3(120.5f, 0.0f, -48.25f));
    w.Write(Vector3(0.0f, 271.5f, 3.0f));
}

// The message is a template argument, so each one gets a benchmark of its own around the same
// loop.
template <void (*Write)(NetworkWriter&)>
void BM_Write(benchmark::State& state) {
    NetworkWriter writer(32);
    for (auto _ : state) {
        // Without the reset every pass would append to the one before, and the copy below would
        // grow with the number of iterations.
        writer.Reset();
        Write(writer);
        std::vector<std::uint8_t> message = writer.ToArray();
        benchmark::DoNotOptimize(message.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void ReadSpawn(NetworkReader& r) {
    benchmark::DoNotOptimize(r.ReadByte());
    benchmark::DoNotOptimize(r.ReadInt());
    // Held in a local so that building and freeing the string count towards the time.
    std::string id = r.ReadString();
    benchmark::DoNotOptimize(id.data());
    benchmark::DoNotOptimize(r.ReadVector3());
    benchmark::DoNotOptimize(r.ReadVector3());
}

void ReadSyncTransform(NetworkReader& r) {
    benchmark::DoNotOptimize(r.ReadByte());
    std::string id = r.ReadString();
    benchmark::DoNotOptimize(id.data());
    benchmark::DoNotOptimize(r.ReadVector3());
    benchmark::DoNotOptimize(r.ReadVector3());
}

// Write and Read have to be a matching pair. The message is encoded once, before the loop, so that
// only reading is timed.
template <void (*Write)(NetworkWriter&), void (*Read)(NetworkReader&)>
void BM_Read(benchmark::State& state) {
    NetworkWriter writer(64);
    Write(writer);
    const std::vector<std::uint8_t> message = writer.ToArray();
    NetworkReader reader;
    for (auto _ : state) {
        // The pass before has read the message to its end, so the reader is set back to its start
        // each time.
        Read(reader.SetData(message, 0));
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_Write<WriteSpawn>)->Name("BM_WriteSpawnObject");
BENCHMARK(BM_Write<WriteSyncTransform>)->Name("BM_WriteSyncTransform");
BENCHMARK(BM_Read<WriteSpawn, ReadSpawn>)->Name("BM_ReadSpawnObject");
BENCHMARK(BM_Read<WriteSyncTransform, ReadSyncTransform>)->Name("BM_ReadSyncTransform");

}  // namespace
