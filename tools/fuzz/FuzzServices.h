#pragma once

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Paths.h"
#include "platform/common/ServiceContext.h"
#include "tools/fuzz/FuzzFiles.h"

// A stand-in's context over the scratch data folder, with a hand-driven clock and no script.
namespace fuzz {

struct Services {
    Services() {
        engine::Log::SetEnabled(false);
        engine::Paths::SetDataDir(ScratchFolder());
        dispatcher = std::make_shared<platform::ManualDispatcher>();
        context.settings = engine::Settings::FromText(R"({"platform": {}})");
        context.dispatcher = dispatcher;
        context.nowUnixMs = [] { return std::int64_t{1'700'000'000'000}; };
    }
    // Delivers every answer due within `ms`.
    void Frame(int ms = 5000) {
        dispatcher->Advance(std::chrono::milliseconds(ms));
        engine::MainThreadQueue::RunPending();
    }
    std::shared_ptr<platform::ManualDispatcher> dispatcher;
    platform::ServiceContext context;
};

}  // namespace fuzz
