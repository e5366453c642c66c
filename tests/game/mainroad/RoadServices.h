#pragma once

// The stand-ins for the online services (the store among them) answer on a dispatcher that a
// road test moves itself, so a purchase lands on the same frame in every run.
#include <chrono>
#include <memory>

#include "engine/core/testing/EngineTestHarness.h"
#include "game/liveops/store/IAPManager.h"
#include "platform/common/Dispatcher.h"
#include "platform/common/ServiceContext.h"
#include "platform/purchasing/LocalPurchasing.h"

namespace mainroad {

// The game's store: the local one, answering on `services` a tenth of a second after each ask.
inline void InstallLocalStore(const std::shared_ptr<platform::ManualDispatcher>& services) {
    platform::ServiceContext context = platform::ServiceContext::Default();
    context.dispatcher = services;
    context.settings.Set("platform.purchasing.init_delay_ms", 100);
    context.settings.Set("platform.purchasing.purchase_delay_ms", 100);
    IAPManager::SetService(std::make_shared<platform::purchasing::LocalPurchasing>(context));
}

// Steps up to `frames` frames until `done`, the services' clock moving `perFrame` with each.
template <class F>
bool UntilWithServices(engine::EngineTestHarness& engine, platform::ManualDispatcher& services,
                       F&& done, int frames,
                       std::chrono::milliseconds perFrame = std::chrono::milliseconds(33)) {
    return engine.StepUntil(
        [&] {
            services.Advance(perFrame);
            return done();
        },
        frames);
}

}  // namespace mainroad
