#include "platform/common/ServiceContext.h"

#include "engine/core/AtomicFile.h"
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

nlohmann::json JsonFile::Read(const std::filesystem::path& path, nlohmann::json fallback) {
    auto text = engine::ReadWholeFile(path);
    if (!text) return fallback;
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || parsed.type() != fallback.type()) {
        engine::Log::Error("Platform: " + path.string() + " is damaged; ignoring it");
        return fallback;
    }
    return parsed;
}

bool JsonFile::Write(const std::filesystem::path& path, const nlohmann::json& value) {
    std::string error;
    if (!engine::WriteFileAtomically(path, value.dump(2), &error)) {
        engine::Log::Error("Platform: " + error);
        return false;
    }
    return true;
}

}  // namespace platform
