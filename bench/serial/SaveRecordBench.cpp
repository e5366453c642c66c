// Write and read of a save record with 2,000 keys across its dictionaries, in each form,
// against a plain copy of the same bytes and against the JSON library used directly on the
// same record (an object per dictionary, written to text and parsed back into the record).
// Each case also reports its heap allocations per key of the record.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include <nlohmann/json.hpp>

#include "engine/serial/Serial.h"
#include "engine/serial/Xml.h"

namespace {
// Measures each form by the same steps: build the record, take a snapshot of this counter, run the
// timed loop, then report. The operators below replace the program's global new and delete, so the
// counter sees allocations made through them inside the serializers and the JSON library too, but
// not direct calls of malloc. Setup that allocates has to come before the snapshot, and sizing the
// output after the report, or their allocations would be charged to the loop.
std::atomic<std::int64_t> gAllocations{0};
}  // namespace

// The counting allocator below pairs operator new with malloc and operator delete with free;
// once inlined, the compiler sees free of a pointer from new and would warn.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    // Relaxed order is enough: only the total matters, and no other data is published through the
    // counter.
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, while operator new has to
    // return a usable pointer even for size zero. One byte is asked for instead.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may call this sized form instead of the plain one, so both are replaced to keep
// each malloc paired with free.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using engine::serial::Dictionary;

// MakeStore fills kKeys / 4 = 500 entries per dictionary. Keep this a multiple of four, or the
// division drops keys that the per-key figure still counts.
constexpr int kKeys = 2000;  // across the record's four dictionaries

// Counts the allocations of the timed loop: call before it, and `Report` after it.
struct AllocationCount {
    // The snapshot is taken on construction, so declaring the object is what starts the count.
    std::int64_t start = gAllocations.load();
    void Report(benchmark::State& state) const {
        // For example, 40,000 allocations over 10 iterations are 4,000 per iteration, and 4,000 /
        // 2,000 keys gives 2 per key. Call it after the loop, when the iteration count is final.
        const double perIteration = static_cast<double>(gAllocations.load() - start) /
                                    static_cast<double>(state.iterations());
        state.counters["allocs_per_key"] = perIteration / kKeys;
    }
};

// The fields are named again in the record list below, and by hand in RawDocument and
// BM_RawJsonLibraryRead, so a change of fields has to be carried to each place.
struct Store {
    SALTREIGN_MEMBERWISE
    double TimePlayed = -1;
    engine::DateTime TimeStart;
    int SaveVersion = 1;
    std::string SocialID = "g07734";
    Dictionary<std::string, int> IntValues;
    Dictionary<std::string, float> FloatValues;
    Dictionary<std::string, std::string> StringValues;
    Dictionary<std::string, std::int64_t> LongValues;
    std::vector<std::string> OfflinePurchases;
    SALTREIGN_RECORD("SecurePlayerPrefs+SaveData", TimePlayed, TimeStart, SaveVersion, SocialID,
                     IntValues, FloatValues, StringValues, LongValues, OfflinePurchases)
};

// XML has no dictionary form: the same values as lists of key/value records.
struct IntEntry {
    std::string Key;
    int Value = 0;
    SALTREIGN_RECORD("IntEntry", Key, Value)
};
struct FloatEntry {
    std::string Key;
    float Value = 0;
    SALTREIGN_RECORD("FloatEntry", Key, Value)
};
// Both members are strings, so swapping their order would still compile in MakeXmlStore and would
// silently exchange keys and values.
struct StringEntry {
    std::string Key;
    std::string Value;
    SALTREIGN_RECORD("StringEntry", Key, Value)
};
struct LongEntry {
    std::string Key;
    std::int64_t Value = 0;
    SALTREIGN_RECORD("LongEntry", Key, Value)
};
// TimeStart and OfflinePurchases have no counterpart here, so the XML cases handle slightly fewer
// fields than the others.
struct XmlStore {
    double TimePlayed = -1;
    int SaveVersion = 1;
    std::string SocialID;
    std::vector<IntEntry> IntValues;
    std::vector<FloatEntry> FloatValues;
    std::vector<StringEntry> StringValues;
    std::vector<LongEntry> LongValues;
    SALTREIGN_RECORD("SaveData", TimePlayed, SaveVersion, SocialID, IntValues, FloatValues,
                     StringValues, LongValues)
};

Store MakeStore() {
    Store s;
    for (int i = 0; i < kKeys / 4; ++i) {
        // All four dictionaries share the same key texts. The last round, i = 499, stores 3493,
        // 124.75, "value number 499" and 637134302450000499 under "Key_499".
        std::string k = "Key_" + std::to_string(i);
        s.IntValues.Set(k, i * 7);
        s.FloatValues.Set(k, i * 0.25f);
        s.StringValues.Set(k, "value number " + std::to_string(i));
        s.LongValues.Set(k, 637134302450000000LL + i);
    }
    return s;
}

// Only the dictionaries are carried over; the scalar fields keep the defaults of XmlStore. The
// braces fill each entry in member order, key first.
XmlStore MakeXmlStore(const Store& s) {
    XmlStore x;
    for (const auto& [k, v] : s.IntValues) x.IntValues.push_back({k, v});
    for (const auto& [k, v] : s.FloatValues) x.FloatValues.push_back({k, v});
    for (const auto& [k, v] : s.StringValues) x.StringValues.push_back({k, v});
    for (const auto& [k, v] : s.LongValues) x.LongValues.push_back({k, v});
    return x;
}

void RegisterOnce() {
    // The library may call a benchmark function several times while it settles the iteration
    // count. A static local is initialised once, so the type is registered on the first call only.
    static bool done = [] {
        engine::serial::RegisterType<Store>();
        return true;
    }();
    (void)done;
}

void BM_NrbfWrite(benchmark::State& state) {
    Store s = MakeStore();
    const AllocationCount count;
    for (auto _ : state) benchmark::DoNotOptimize(engine::serial::ToNrbf(s));
    count.Report(state);
    // One more write, outside the timing and after the report, just to learn the output size.
    state.SetBytesProcessed(state.iterations() * engine::serial::ToNrbf(s).size());
}
void BM_NrbfRead(benchmark::State& state) {
    RegisterOnce();
    auto bytes = engine::serial::ToNrbf(MakeStore());
    const AllocationCount count;
    // The record read is a temporary, so destroying it is part of the measured time.
    for (auto _ : state) benchmark::DoNotOptimize(engine::serial::FromNrbf<Store>(bytes));
    count.Report(state);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
void BM_JsonWrite(benchmark::State& state) {
    Store s = MakeStore();
    s.TimeStart = engine::DateTime(2020, 1, 2);
    const AllocationCount count;
    for (auto _ : state) benchmark::DoNotOptimize(engine::serial::ToJsonText(s));
    count.Report(state);
    state.SetBytesProcessed(state.iterations() * engine::serial::ToJsonText(s).size());
}
void BM_JsonRead(benchmark::State& state) {
    Store s = MakeStore();
    // The same date as in BM_JsonWrite, so both cases work on the same text.
    s.TimeStart = engine::DateTime(2020, 1, 2);
    std::string text = engine::serial::ToJsonText(s);
    const AllocationCount count;
    for (auto _ : state) benchmark::DoNotOptimize(engine::serial::FromJsonText<Store>(text));
    count.Report(state);
    state.SetBytesProcessed(state.iterations() * text.size());
}
void BM_XmlWrite(benchmark::State& state) {
    XmlStore x = MakeXmlStore(MakeStore());
    const AllocationCount count;
    for (auto _ : state) benchmark::DoNotOptimize(engine::serial::ToXmlText(x));
    count.Report(state);
    state.SetBytesProcessed(state.iterations() * engine::serial::ToXmlText(x).size());
}
void BM_XmlRead(benchmark::State& state) {
    std::string text = engine::serial::ToXmlText(MakeXmlStore(MakeStore()));
    const AllocationCount count;
    for (auto _ : state) benchmark::DoNotOptimize(engine::serial::FromXmlText<XmlStore>(text));
    count.Report(state);
    state.SetBytesProcessed(state.iterations() * text.size());
}
// Baseline: the JSON library on its own, building the same record as a document and dumping it.
nlohmann::json RawDocument(const Store& s) {
    nlohmann::json doc;
    doc["TimePlayed"] = s.TimePlayed;
    doc["SaveVersion"] = s.SaveVersion;
    doc["SocialID"] = s.SocialID;
    // Starting from an explicit object makes an empty dictionary come out as {} and not as null.
    nlohmann::json& ints = doc["IntValues"] = nlohmann::json::object();
    for (const auto& [k, v] : s.IntValues) ints[k] = v;
    nlohmann::json& floats = doc["FloatValues"] = nlohmann::json::object();
    for (const auto& [k, v] : s.FloatValues) floats[k] = v;
    nlohmann::json& strings = doc["StringValues"] = nlohmann::json::object();
    for (const auto& [k, v] : s.StringValues) strings[k] = v;
    nlohmann::json& longs = doc["LongValues"] = nlohmann::json::object();
    for (const auto& [k, v] : s.LongValues) longs[k] = v;
    doc["OfflinePurchases"] = s.OfflinePurchases;
    return doc;
}
void BM_RawJsonLibraryWrite(benchmark::State& state) {
    Store s = MakeStore();
    const AllocationCount count;
    // The document is built anew in every iteration, so the conversion from the record is timed
    // along with the dump.
    for (auto _ : state) benchmark::DoNotOptimize(RawDocument(s).dump());
    count.Report(state);
    state.SetBytesProcessed(state.iterations() * RawDocument(s).dump().size());
}
// ... and parsing the text back into the record.
void BM_RawJsonLibraryRead(benchmark::State& state) {
    const std::string text = RawDocument(MakeStore()).dump();
    const AllocationCount count;
    for (auto _ : state) {
        // The document is const, and looking up a missing key in a const document is undefined, so
        // every key read below has to be one that RawDocument writes.
        const nlohmann::json doc = nlohmann::json::parse(text);
        Store s;
        s.TimePlayed = doc["TimePlayed"].get<double>();
        s.SaveVersion = doc["SaveVersion"].get<int>();
        s.SocialID = doc["SocialID"].get<std::string>();
        for (const auto& [k, v] : doc["IntValues"].items()) s.IntValues.Set(k, v.get<int>());
        for (const auto& [k, v] : doc["FloatValues"].items()) s.FloatValues.Set(k, v.get<float>());
        for (const auto& [k, v] : doc["StringValues"].items()) {
            s.StringValues.Set(k, v.get<std::string>());
        }
        for (const auto& [k, v] : doc["LongValues"].items()) {
            // Values near 6.4e17 exceed 2^53, so reading them through a double would round them.
            s.LongValues.Set(k, v.get<std::int64_t>());
        }
        s.OfflinePurchases = doc["OfflinePurchases"].get<std::vector<std::string>>();
        benchmark::DoNotOptimize(s);
    }
    count.Report(state);
    state.SetBytesProcessed(state.iterations() * text.size());
}

// The floor: copying the same bytes as the binary form.
void BM_PlainCopy(benchmark::State& state) {
    auto bytes = engine::serial::ToNrbf(MakeStore());
    // The target is allocated before the count starts, so the loop itself allocates nothing.
    std::vector<std::uint8_t> copy(bytes.size());
    const AllocationCount count;
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        // Nothing reads the copy, so this compiler barrier stands in for a reader.
        benchmark::ClobberMemory();
    }
    count.Report(state);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

BENCHMARK(BM_NrbfWrite);
BENCHMARK(BM_NrbfRead);
BENCHMARK(BM_JsonWrite);
BENCHMARK(BM_JsonRead);
BENCHMARK(BM_XmlWrite);
BENCHMARK(BM_XmlRead);
BENCHMARK(BM_RawJsonLibraryWrite);
BENCHMARK(BM_RawJsonLibraryRead);
BENCHMARK(BM_PlainCopy);

}  // namespace
