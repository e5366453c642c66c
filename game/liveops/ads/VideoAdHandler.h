#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Object;
}

namespace Quorvale::Ads {

// The one front every reward screen uses to show a rewarded video. The completion callback runs
// once, exactly when the video was watched to its reward; an early close or a failed show runs
// the failure callback and shows the failure message. A request that cannot show anything
// (no video loaded, no ad handler) ends at once as failed, without a reward. Callbacks given
// with an owner are dropped when that owner is destroyed. Main loop only.
class VideoAdHandler {
public:
    using Callback = std::function<void()>;

    // The reward screens' form: with no video ready it shows the loading message, asks for a
    // load and drops `cb`.
    static void ShowRewardVideo(Callback cb, const engine::Object* owner = nullptr);
    static void ShowRewardVideo(Callback onComplete, Callback onFail, Callback onStart,
                                const engine::Object* owner = nullptr);
    static bool IsRewardedVideoAvailable();
    static bool WatchingAd() { return watchingAd_; }

    static void ResetForTests();

private:
    static void StartStep(const std::string&);
    static void CompletionStep(const std::string&);
    static void FailureStep(const std::string&);
    static void StopListening();
    static std::string Text(const std::string& term, const std::string& fallback);

    static engine::Delegate<void()> callBack_;
    static engine::Delegate<void()> failedCallback_;
    static engine::Delegate<void()> startCallback_;
    static std::optional<std::string> message_;
    static std::uint64_t loadAdDelay_;
    static bool watchingAd_;
    static bool listeningResult_;
    static bool listeningStart_;
    static bool showCallEndedAlone_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};

// The resupply shop's video button: a watched video runs `OnAdFinished`.
class WatchAdButton : public engine::Behaviour {
public:
    engine::Event<> OnAdFinished;

    void Awake() override;
    void Clicked();

private:
    void Finished();
};

}  // namespace Quorvale::Ads
