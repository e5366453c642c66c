#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/io/Settings.h"
#include "game/liveops/ads/AAdsHandler.h"
#include "game/liveops/ads/AdMobHandler.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/common/Dispatcher.h"
#include "platform/common/ServiceContext.h"

namespace hub_test {

// The game's ad handler over the local video network on a hand-driven dispatcher. How the
// video ends is the network's settings: "platform.ads.fill" false loads nothing,
// "platform.ads.reward" false closes the video before its reward.
class LocalVideo {
public:
    LocalVideo(engine::EngineTestHarness& engine, bool fill, bool reward) : engine_(engine) {
        engine::Settings settings;
        settings.Set("platform.ads.fill", fill);
        settings.Set("platform.ads.reward", reward);
        context_.settings = settings;
        context_.dispatcher = dispatcher_;
        Quorvale::Ads::AdMobHandler::SetNetwork(
            std::make_shared<platform::ads::LocalAdNetwork>(context_));
        engine::GameObject* go = engine::GameObject::Create("Ads");
        go->SetActive(false);
        auto* handler = go->AddComponent<Quorvale::Ads::AdMobHandler>();
        handler_ = handler;
        handler->androidAppId = handler->iosAppId = "local-app";
        handler->androidRewardedId = handler->iosRewardedId = "local-video";
        go->SetActive(true);
        handler->PreloadRewardedVideoAd();
        Frames(20);
    }
    ~LocalVideo() {
        if (auto* handler = handler_.Get()) engine::Object::DestroyImmediate(handler->gameObject());
        Quorvale::Ads::AdMobHandler::ResetNetworkForTests();
    }
    LocalVideo(const LocalVideo&) = delete;
    LocalVideo& operator=(const LocalVideo&) = delete;

    // Frames of a tenth of a second each: the network's answers and the handler's delays run.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            dispatcher_->Advance(std::chrono::milliseconds(100));
            engine_.SetFrameTime(0.1f);
            engine_.Step();
        }
    }

private:
    engine::EngineTestHarness& engine_;
    engine::Ref<Quorvale::Ads::AdMobHandler> handler_;
    std::shared_ptr<platform::ManualDispatcher> dispatcher_ =
        std::make_shared<platform::ManualDispatcher>();
    platform::ServiceContext context_;
};

}  // namespace hub_test
