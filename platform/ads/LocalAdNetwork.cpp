/*
 * Plays adverts without a real network by turning each load and show into callbacks posted through
 * the service context and its dispatcher. LoadAd settles its outcome at the call, and the delayed
 * answer sets the loaded flag that Show requires. Show then queues the opening events at once and
 * the reward and close after a delay. Those callbacks hold only weak references, so a caller must
 * keep its advert alive to receive events. The rewarded video is one object per network, while
 * interstitials and banners are new on each call.
 */
#include "platform/ads/LocalAdNetwork.h"

#include "engine/core/Log.h"

namespace platform::ads {
namespace {

enum class Kind { Rewarded, Interstitial, Banner };

// Must be owned by a shared_ptr, because LoadAd and Show call shared_from_this; the factories
// below use make_shared for this.
class LocalAd : public IAd, public std::enable_shared_from_this<LocalAd> {
public:
    LocalAd(ServiceContext context, Kind kind, std::string unitId)
        : context_(std::move(context)), kind_(kind), unitId_(std::move(unitId)) {}

    void LoadAd(const AdRequest&) override {
        // A second call while a load is pending is dropped and raises no event of its own.
        if (destroyed_ || loading_) return;
        loading_ = true;
        auto outcome = context_.Scripted("ads.Load");
        bool fill =
            context_.settings.GetBool("platform.ads.fill", true) && !(outcome && outcome->fail);
        std::string message =
            outcome && outcome->fail && !outcome->text.empty() ? outcome->text : "No fill";
        auto delay =
            std::chrono::milliseconds(context_.settings.GetInt("platform.ads.load_delay_ms", 500));
        std::weak_ptr<LocalAd> weak = shared_from_this();
        context_.Answer(outcome, delay, [weak, fill, message] {
            auto self = weak.lock();
            if (!self || self->destroyed_) return;
            // Both flags change before the event, so a handler may call Show on a filled advert or
            // LoadAd after a failed one straight away.
            self->loading_ = false;
            self->loaded_ = fill;
            if (fill) {
                self->events.OnAdLoaded.Invoke(self->unitId_);
            } else {
                self->events.OnAdFailedToLoad.Invoke(message);
            }
        });
    }

    bool IsLoaded() const override { return loaded_ && !destroyed_; }
    bool IsShowing() const override { return showing_; }

    void Show() override {
        if (!IsLoaded() || showing_) return;
        showing_ = true;
        std::weak_ptr<LocalAd> weak = shared_from_this();
        if (kind_ == Kind::Banner) return;  // a banner stays up until hidden
        // Spent when the show starts, so another show needs a new load. A banner has returned
        // above and keeps its load, so it can be shown again after Hide.
        loaded_ = false;
        auto outcome = kind_ == Kind::Rewarded ? context_.Scripted("ads.Reward") : std::nullopt;
        bool reward = kind_ == Kind::Rewarded &&
                      context_.settings.GetBool("platform.ads.reward", true) &&
                      !(outcome && outcome->fail);
        context_.dispatcher->Post([weak] {
            if (auto self = weak.lock()) {
                self->events.OnAdOpening.Invoke("");
                self->events.OnAdStarted.Invoke("");
            }
        });
        auto delay =
            std::chrono::milliseconds(context_.settings.GetInt("platform.ads.show_delay_ms", 1000));
        context_.dispatcher->Post(
            [weak, reward] {
                auto self = weak.lock();
                if (!self) return;
                // The reward comes while IsShowing is still true; the flag drops before
                // OnAdClosed, whose handler can therefore show an advert reloaded in the meantime.
                if (reward) self->events.OnAdRewarded.Invoke("Reward 1");
                self->showing_ = false;
                self->events.OnAdClosed.Invoke("");
            },
            delay);
    }

    void Hide() override {
        if (kind_ == Kind::Banner) showing_ = false;
    }

    void Destroy() override {
        // Final: no code clears this flag, so later loads return early and a pending load answer
        // is discarded.
        destroyed_ = true;
        loaded_ = false;
        showing_ = false;
    }

private:
    ServiceContext context_;
    Kind kind_;
    std::string unitId_;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    bool destroyed_ = false;
};

class NullAd : public IAd {
public:
    void LoadAd(const AdRequest&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
    bool IsShowing() const override { return false; }
};

}  // namespace

void LocalAdNetwork::Initialize(const std::string& appId) {
    engine::Log::Debug("Ads: initialised for " + appId);
}

std::shared_ptr<IAd> LocalAdNetwork::RewardedVideo(const std::string& unitId) {
    // The first call's unit id is kept; later calls get the same object whatever id they pass.
    if (!rewarded_) rewarded_ = std::make_shared<LocalAd>(context_, Kind::Rewarded, unitId);
    return rewarded_;
}

std::shared_ptr<IAd> LocalAdNetwork::CreateInterstitial(const std::string& unitId) {
    return std::make_shared<LocalAd>(context_, Kind::Interstitial, unitId);
}

std::shared_ptr<IAd> LocalAdNetwork::CreateBanner(const std::string& unitId, AdPosition) {
    return std::make_shared<LocalAd>(context_, Kind::Banner, unitId);
}

std::shared_ptr<IAd> NullAdNetwork::RewardedVideo(const std::string&) {
    static auto ad = std::make_shared<NullAd>();
    return ad;
}
std::shared_ptr<IAd> NullAdNetwork::CreateInterstitial(const std::string&) {
    return std::make_shared<NullAd>();
}
std::shared_ptr<IAd> NullAdNetwork::CreateBanner(const std::string&, AdPosition) {
    return std::make_shared<NullAd>();
}

}  // namespace platform::ads
