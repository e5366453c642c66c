/*
 * Serves referral calls from settings, a local JSON file and scripted outcomes. Init,
 * GetReferredUsers and SendInvite each ask the service context for a scripted outcome first, then
 * hand it a closure that gives the answer after the configured delay. The user list and the invite
 * result are settled before that, so their closures carry finished values and need nothing from
 * this object.
 */
#include "platform/getsocial/LocalGetSocial.h"

#include "engine/core/Log.h"

namespace platform::getsocial {

std::chrono::milliseconds LocalGetSocial::Delay() const {
    return std::chrono::milliseconds(context_.settings.GetInt("platform.getsocial.delay_ms", 0));
}

void LocalGetSocial::Init(std::function<void()> onInitialized) {
    auto outcome = context_.Scripted("getsocial.Init");
    // A scripted failure leaves initialized_ false and drops the callback, so a caller must not
    // count on an answer here.
    if (outcome && outcome->fail) return;  // the SDK never reports a failed start
    context_.Answer(outcome, Delay(), [this, onInitialized = std::move(onInitialized)] {
        // Set before the callback runs, so IsInitialized() already answers true inside it.
        initialized_ = true;
        if (onInitialized) onInitialized();
    });
}

void LocalGetSocial::GetReferredUsers(
    std::function<void(const std::vector<ReferredUser>&)> onSuccess,
    std::function<void(const std::string&)> onFailure) {
    auto outcome = context_.Scripted("getsocial.GetReferredUsers");
    std::string error;
    std::vector<ReferredUser> users;
    if (outcome && outcome->fail) {
        // The error text doubles as the failure flag in the closure below, so it needs a fallback:
        // an empty text would be taken for success.
        error = outcome->text.empty() ? "referred users unavailable" : outcome->text;
    } else {
        static const auto shape = nlohmann::json::parse(
            R"([{"id": "string", "displayName": "string", "reinstall": "boolean",
                 "suspicious": "boolean"}])");
        auto list = JsonFile::Read(context_.DataPath("getsocial/referred_users.json"),
                                   nlohmann::json::array(), shape);
        for (const auto& e : list) {
            // Presence is tested before the lookup because operator[] on a const JSON object must
            // not be given an absent key. A bad entry costs only itself.
            if (!e.is_object() || !e.contains("id") || !e["id"].is_string()) {
                engine::Log::Warning("GetSocial: skipped a referred user without an id");
                continue;
            }
            users.push_back({e["id"], e.value("displayName", std::string()),
                             e.value("reinstall", false), e.value("suspicious", false)});
        }
    }
    context_.Answer(
        outcome, Delay(),
        [error, users, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
            if (!error.empty()) {
                if (onFailure) onFailure(error);
            } else if (onSuccess) {
                onSuccess(users);
            }
        });
}

void LocalGetSocial::SendInvite(const std::string& channelId, std::function<void()> onComplete,
                                std::function<void()> onCancel,
                                std::function<void(const std::string&)> onFailure) {
    auto outcome = context_.Scripted("getsocial.SendInvite");
    engine::Log::Info("GetSocial: invite through channel \"" + channelId + "\"");
    int result = 0;  // 0 sent, 1 cancelled, 2 failed
    std::string error;
    if (outcome && outcome->fail) {
        // Status counts only together with fail: fail with 1 is a cancel, fail with 0 or 5 is a
        // failure, and status 1 without fail still completes.
        result = outcome->status == 1 ? 1 : 2;
        error = outcome->text.empty() ? "invite failed" : outcome->text;
    }
    context_.Answer(outcome, Delay(),
                    [result, error, onComplete = std::move(onComplete),
                     onCancel = std::move(onCancel), onFailure = std::move(onFailure)] {
                        if (result == 0 && onComplete) onComplete();
                        if (result == 1 && onCancel) onCancel();
                        if (result == 2 && onFailure) onFailure(error);
                    });
}

void LocalGetSocial::ShowInvitesView() {
    engine::Log::Info("GetSocial: invites view");
}

}  // namespace platform::getsocial
