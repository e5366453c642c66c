#include "platform/common/ServiceContext.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace platform {

ServiceContext ServiceContext::Default() {
    ServiceContext c;
    c.settings = engine::Settings::Shared();
    c.dispatcher = MainLoopDispatcher::Shared();
    return c;
}

std::int64_t ServiceContext::NowUnixMs() const {
    if (nowUnixMs) return nowUnixMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::optional<Outcome> ServiceContext::Scripted(const std::string& operation) const {
    if (!script) return std::nullopt;
    return script->Next(operation);
}

void ServiceContext::Answer(const std::optional<Outcome>& outcome,
                            std::chrono::milliseconds baseDelay,
                            std::function<void()> answer) const {
    auto delay = baseDelay + (outcome ? outcome->delay : std::chrono::milliseconds(0));
    if (outcome && outcome->never) return;
    if (outcome && outcome->offThread) {
        dispatcher->PostOffThread(std::move(answer), delay);
    } else {
        dispatcher->Post(std::move(answer), delay);
    }
}

std::filesystem::path ServiceContext::DataPath(const std::filesystem::path& relative) const {
    auto path = engine::Paths::DataDir() / relative;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return path;
}

namespace {

// The document, or nothing (logged) when the file is there but damaged.
std::optional<nlohmann::json> ReadDocument(const std::filesystem::path& path,
                                           const nlohmann::json& fallback, bool& damaged) {
    damaged = false;
    auto text = engine::ReadWholeFile(path);
    if (!text) return std::nullopt;
    std::string problem;
    auto parsed = engine::ParseJsonText(*text, &problem);
    if (parsed && parsed->type() != fallback.type()) problem = "it holds another kind of value";
    if (!problem.empty()) {
        damaged = true;
        engine::Log::Error("Platform: " + path.string() + " is damaged (" + problem + ")");
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

nlohmann::json JsonFile::Read(const std::filesystem::path& path, nlohmann::json fallback) {
    bool damaged = false;
    if (auto doc = ReadDocument(path, fallback, damaged)) return std::move(*doc);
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
    if (auto doc = ReadDocument(path, fallback, damaged)) return std::move(*doc);
    if (damaged) engine::Log::Error("Platform: ignoring the shipped " + path.string());
    return fallback;
}

bool JsonFile::Write(const std::filesystem::path& path, const nlohmann::json& value) {
    std::string error;
    if (!engine::WriteFileAtomically(path, engine::DumpJsonText(value, 2), &error)) {
        engine::Log::Error("Platform: " + error);
        return false;
    }
    return true;
}

}  // namespace platform
