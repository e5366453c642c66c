/*
 * Carries a service's request from script lookup to delivery, makes identifiers, and loads and
 * saves JSON stores. A service asks Scripted for an outcome, works out its result, then hands both
 * to Answer, which picks the delay and the thread. Identifier words come from one shared source
 * behind a mutex, which SeedIdentifiers can switch to a repeatable generator. Reading a store
 * parses the file, compares its kind with the fallback and walks it against a shape before any
 * caller sees the data.
 */
#include "platform/common/ServiceContext.h"

#include <limits>
#include <mutex>
#include <random>

#include "engine/core/AtomicFile.h"
#include "engine/core/DateTime.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace platform {

// Leaves script and nowUnixMs empty, which is what makes Scripted return nothing and NowUnixMs use
// the engine's clock.
ServiceContext ServiceContext::Default() {
    ServiceContext c;
    c.settings = engine::Settings::Shared();
    c.dispatcher = MainLoopDispatcher::Shared();
    return c;
}

std::int64_t ServiceContext::NowUnixMs() const {
    if (nowUnixMs) return nowUnixMs();
    // The engine's clock: the system's, or the frame clock of a reproducible run.
    return (engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) /
           engine::TimeSpan::TicksPerMillisecond;
}

std::optional<Outcome> ServiceContext::Scripted(const std::string& operation) const {
    if (!script) return std::nullopt;
    return script->Next(operation);
}

void ServiceContext::Answer(const std::optional<Outcome>& outcome,
                            std::chrono::milliseconds baseDelay,
                            std::function<void()> answer) const {
    // The two delays add up: a base of 200 ms and a scripted 300 ms deliver after 500 ms.
    auto delay = baseDelay + (outcome ? outcome->delay : std::chrono::milliseconds(0));
    // The answer is dropped here without being run, so state that a service changes only inside
    // its answer stays as it was.
    if (outcome && outcome->never) return;
    if (outcome && outcome->offThread) {
        dispatcher->PostOffThread(std::move(answer), delay);
    } else {
        dispatcher->Post(std::move(answer), delay);
    }
}

std::filesystem::path ServiceContext::DataPath(const std::filesystem::path& relative) const {
    auto path = engine::Paths::DataDir() / relative;
    // The error code overload keeps a failed folder creation from throwing; the path is returned
    // either way.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return path;
}

namespace {

struct IdSource {
    std::mutex mutex;
    std::optional<std::mt19937_64> seeded;
};

// A function-local static is built on first use, so identifiers can be drawn even while other
// globals are still being initialised.
IdSource& Ids() {
    static IdSource source;
    return source;
}

}  // namespace

void SeedIdentifiers(std::optional<std::uint64_t> seed) {
    std::lock_guard lock(Ids().mutex);
    // Without a seed this returns RandomWord to the system source; with one, the sequence restarts
    // from its beginning, even for the seed already in use.
    Ids().seeded.reset();
    if (seed) Ids().seeded.emplace(*seed);
}

std::uint32_t UniqueWord() {
    std::lock_guard lock(Ids().mutex);
    static std::random_device system;
    return system();
}

std::uint32_t RandomWord() {
    {
        std::lock_guard lock(Ids().mutex);
        // Each word uses up one 64-bit draw and keeps its upper half, so the order of calls
        // decides which caller gets which word.
        if (Ids().seeded) return static_cast<std::uint32_t>((*Ids().seeded)() >> 32);
    }
    // The inner block has released the mutex by now. UniqueWord locks it again, and std::mutex
    // must not be locked twice by one thread.
    return UniqueWord();
}

namespace {

// Spends each word from its lowest four bits up: 0x1234abcd becomes "dcba4321". Forty digits take
// five words; when the count is no multiple of eight, the rest of the last word is discarded.
std::string Hex(std::size_t digits, std::uint32_t (*word)()) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(digits);
    while (out.size() < digits) {
        std::uint32_t bits = word();
        for (int i = 0; i < 8 && out.size() < digits; ++i, bits >>= 4) out += hex[bits & 15];
    }
    return out;
}

}  // namespace

std::string RandomHex(std::size_t digits) {
    return Hex(digits, RandomWord);
}

std::string UniqueHex(std::size_t digits) {
    return Hex(digits, UniqueWord);
}

namespace {

const char* KindName(const nlohmann::json& value) {
    // Tested before is_number, which is also true for whole numbers; type_name would call both
    // kinds just "number".
    if (value.is_number_integer()) return "a whole number";
    if (value.is_number()) return "a number";
    return value.type_name();
}

std::string KindWanted(const std::string& kind) {
    if (kind == "int") return "a 32-bit whole number";
    if (kind == "long") return "a 64-bit whole number";
    if (kind == "array" || kind == "object") return "an " + kind;
    return "a " + kind;
}

bool Fits(const nlohmann::json& value, const std::string& kind) {
    if (kind == "any") return true;
    if (kind == "string") return value.is_string();
    if (kind == "boolean") return value.is_boolean();
    if (kind == "number") return value.is_number();
    if (kind == "object") return value.is_object();
    if (kind == "array") return value.is_array();
    if (kind == "int" || kind == "long") {
        const std::int64_t low = kind == "int" ? std::numeric_limits<std::int32_t>::min()
                                               : std::numeric_limits<std::int64_t>::min();
        const std::int64_t high = kind == "int" ? std::numeric_limits<std::int32_t>::max()
                                                : std::numeric_limits<std::int64_t>::max();
        // Non-negative numbers are parsed as unsigned, so they are compared as unsigned:
        // 18446744073709551615 would turn into -1 if read as a signed value and would pass.
        // 3000000000 fails "int", whose top is 2147483647, but fits "long".
        if (value.is_number_unsigned())
            return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high);
        if (!value.is_number_integer()) return false;
        const auto n = value.get<std::int64_t>();
        return n >= low && n <= high;
    }
    return false;  // an unknown kind name fits nothing
}

// Walks value and shape together and returns the first mismatch, or an empty text. `where` grows
// on the way down: with shape {"items": [{"id": "string"}]}, a 5 as the second element's id is
// reported as member "items[1].id".
std::string ProblemAt(const nlohmann::json& value, const nlohmann::json& shape,
                      const std::string& where) {
    // A null shape accepts everything, which is how callers that pass no shape skip the check.
    if (shape.is_null()) return {};
    if (shape.is_string()) {
        const auto kind = shape.get<std::string>();
        if (Fits(value, kind)) return {};
        return (where.empty() ? std::string("the document") : "member \"" + where + "\"") +
               " holds " + KindName(value) + ", not " + KindWanted(kind);
    }
    if (shape.is_array()) {
        // Recursing with a kind name as the shape reaches the string branch above, which words the
        // message.
        if (!value.is_array()) return ProblemAt(value, "array", where);
        if (shape.empty()) return {};
        for (std::size_t i = 0; i < value.size(); ++i) {
            auto problem =
                ProblemAt(value[i], shape.front(), where + "[" + std::to_string(i) + "]");
            if (!problem.empty()) return problem;
        }
        return {};
    }
    if (!value.is_object()) return ProblemAt(value, "object", where);
    const auto other = shape.find("*");
    // The loop runs over the value's members, not the shape's, so a member the file lacks is not
    // reported.
    for (auto it = value.begin(); it != value.end(); ++it) {
        auto member = shape.find(it.key());
        if (member == shape.end()) {
            if (other == shape.end()) continue;
            member = other;
        }
        auto problem =
            ProblemAt(it.value(), *member, where.empty() ? it.key() : where + "." + it.key());
        if (!problem.empty()) return problem;
    }
    return {};
}

// The document, or nothing (logged) when the file is there but damaged.
std::optional<nlohmann::json> ReadDocument(const std::filesystem::path& path,
                                           const nlohmann::json& fallback,
                                           const nlohmann::json& shape, bool& damaged) {
    damaged = false;
    std::string problem;
    auto text = engine::ReadWholeFile(path, &problem);
    if (!text && problem.empty()) return std::nullopt;  // missing
    auto parsed = text ? engine::ParseJsonText(*text, &problem) : std::nullopt;
    // Compared even without a shape, so a caller whose fallback is an array never receives an
    // object.
    if (parsed && parsed->type() != fallback.type()) problem = "it holds another kind of value";
    if (parsed && problem.empty()) problem = JsonFile::ShapeProblem(*parsed, shape);
    if (!problem.empty()) {
        damaged = true;
        engine::Log::Error("Platform: " + path.string() + " is damaged (" + problem + ")");
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

std::string JsonFile::ShapeProblem(const nlohmann::json& value, const nlohmann::json& shape) {
    return ProblemAt(value, shape, "");
}

nlohmann::json JsonFile::Read(const std::filesystem::path& path, nlohmann::json fallback,
                              const nlohmann::json& shape) {
    bool damaged = false;
    if (auto doc = ReadDocument(path, fallback, shape, damaged)) return std::move(*doc);
    // A missing file leaves `damaged` false and goes straight to the fallback, with nothing logged
    // or moved.
    if (damaged) {
        std::string error;
        if (auto kept = engine::MoveFileAside(path, ".bad", &error)) {
            engine::Log::Error("Platform: the damaged file was kept as " + kept->string() +
                               "; starting that store afresh");
        } else {
            engine::Log::Error("Platform: the damaged " + path.string() +
                               " could not be moved aside (" + error +
                               "); starting that store afresh over it");
        }
    }
    return fallback;
}

nlohmann::json JsonFile::ReadShipped(const std::filesystem::path& path, nlohmann::json fallback) {
    bool damaged = false;
    // The null shape limits the check to valid JSON of the fallback's kind; members are not
    // examined.
    if (auto doc = ReadDocument(path, fallback, nullptr, damaged)) return std::move(*doc);
    if (damaged) engine::Log::Error("Platform: ignoring the shipped " + path.string());
    return fallback;
}

// A failure is logged here and returned as false, so callers need the result only to react to it.
bool JsonFile::Write(const std::filesystem::path& path, const nlohmann::json& value) {
    std::string error;
    if (!engine::WriteFileAtomically(path, engine::DumpJsonText(value, 2), &error)) {
        engine::Log::Error("Platform: " + error);
        return false;
    }
    return true;
}

}  // namespace platform
