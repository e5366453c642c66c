/*
 * Takes a Facebook login from the start of the SDK to a stored profile. `Login` starts the SDK
 * through `Init` when needed and is called again from its callback. `OnLogin` then keeps the
 * access token and sends two separate requests: the profile goes to `AuthenticateUser` and fires
 * `OnLoggedInSuccessfully`, the friends fill `friends_`. The SDK callbacks hold weak references,
 * so an answer that comes after the plug-in is gone is ignored.
 */
#include "game/liveops/push/PluginFacebook.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/io/Settings.h"
#include "game/liveops/push/AuthenticateUser.h"
#include "platform/facebook/IFacebook.h"
#include "platform/services/PlatformServices.h"

decltype(PluginFacebook::facebook_) PluginFacebook::facebook_;
const bool PluginFacebook::staticResets_ = [] {
    engine::StaticState::Add(
        &facebook_, sizeof(facebook_), [] { PluginFacebook::facebook_.reset(); },
        engine::StaticState::Phase::Services);
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

namespace {

// A member's text; empty when it is missing or not a text.
std::string Member(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) return "";
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void PluginFacebook::SetFacebook(std::shared_ptr<platform::facebook::IFacebook> facebook) {
    facebook_ = std::move(facebook);
}

// An SDK that was set comes first; otherwise the shared services are asked at each call. Null
// means that the device has none, and the callers check for it.
platform::facebook::IFacebook* PluginFacebook::Sdk() {
    if (facebook_) return facebook_.get();
    return platform::PlatformServices::Shared().facebook.get();
}

bool PluginFacebook::IsLoggedIn() const {
    auto* sdk = Sdk();
    return sdk && sdk->IsLoggedIn();
}

bool PluginFacebook::IsInitialized() const {
    auto* sdk = Sdk();
    return sdk && sdk->IsInitialized();
}

void PluginFacebook::Init(std::function<void()> callBack) {
    engine::Log::Info("PluginFacebook.Init");
    if (auto* sdk = Sdk()) {
        if (sdk->IsInitialized()) {
            sdk->ActivateApp();
        } else if (!initialising_) {
            // One initialisation at a time: a second one asked for meanwhile only leaves its
            // callback, so a login waiting for it starts once.
            initialising_ = true;
            std::weak_ptr<PluginFacebook> self = weak_from_this();
            sdk->Init(
                [self] {
                    if (auto plugin = self.lock()) plugin->InitCallback();
                },
                [self](bool shown) {
                    if (auto plugin = self.lock()) plugin->OnHideUnity(shown);
                });
        }
    } else {
        engine::Log::Warning("PluginFacebook: no social network on this device");
    }
    // A call without a callback, such as the one at set-up, leaves a waiting login's callback in
    // place; a call with one replaces it.
    if (callBack) onInitCallBack = std::move(callBack);
}

void PluginFacebook::InitCallback() {
    // Cleared before the result is checked, so that after a failed start the next `Init` can try
    // again.
    initialising_ = false;
    auto* sdk = Sdk();
    if (!sdk || !sdk->IsInitialized()) {
        engine::Log::Warning("PluginFacebook: failed to Initialize the Facebook SDK");
        return;
    }
    sdk->ActivateApp();
    engine::Log::Info("PluginFacebook: init");
    // The SDK is known to be initialised here, so a `Login` waiting in the callback goes on to the
    // permission request and does not turn back to `Init`.
    if (onInitCallBack) onInitCallBack();
}

void PluginFacebook::OnHideUnity(bool shown) {
    // Covered, the game pauses; uncovered, it gets back the scale it had (a menu that had
    // paused the game keeps it paused).
    if (!shown) {
        // Only the first of several cover calls saves the scale, as a later one would save the 0
        // set below. From a scale of 0.5, two covers and one uncover save 0.5, stay at 0 and
        // return to 0.5.
        if (!covered_) scaleBeforeCover_ = engine::Time::timeScale();
        covered_ = true;
        engine::Time::SetTimeScale(0.0f);
    } else if (covered_) {
        covered_ = false;
        engine::Time::SetTimeScale(scaleBeforeCover_);
    }
}

void PluginFacebook::Login() {
    engine::Log::Info("PluginFacebook.Login");
    auto* sdk = Sdk();
    if (sdk && sdk->IsInitialized()) {
        std::weak_ptr<PluginFacebook> self = weak_from_this();
        sdk->LogInWithReadPermissions({"email", "user_birthday", "user_location"},
                                      [self](const platform::facebook::LoginResult& result) {
                                          if (auto plugin = self.lock()) plugin->OnLogin(result);
                                      });
        return;
    }
    engine::Log::Info("PluginFacebook.Login: not initialized");
    // The callback is stored in the plug-in itself, so a strong reference here would make the
    // plug-in keep itself alive. With no SDK on the device, `Init` logs a warning and the callback
    // just waits.
    std::weak_ptr<PluginFacebook> self = weak_from_this();
    Init([self] {
        if (auto plugin = self.lock()) plugin->Login();
    });
}

void PluginFacebook::Logout() {
    auto* sdk = Sdk();
    if (sdk && sdk->IsLoggedIn()) sdk->LogOut();
}

void PluginFacebook::OnAuthorizeResponse(const std::string& error) {
    engine::Log::Warning("PluginFacebook: Authorization Error: " + error);
}

void PluginFacebook::OnLogin(const platform::facebook::LoginResult& result) {
    // The result carries the access token: only its error is logged.
    engine::Log::Info("PluginFacebook.OnLogin Error: [" + result.Error + "]");
    // The SDK's login state decides, not the error text: an attempt that leaves nobody logged in
    // ends here, while an error beside a valid login is logged and the profile is still requested.
    if (!IsLoggedIn()) {
        engine::Log::Info("PluginFacebook.OnLogin Facebook is not logged in, returning...");
        Logout();
        return;
    }
    if (!result.Error.empty()) engine::Log::Warning("PluginFacebook.AuthCallback: " + result.Error);
    accessToken_ = result.accessToken.TokenString;
    engine::Log::Info("PluginFacebook: user " + result.accessToken.UserId);
    for (const std::string& permission : result.accessToken.Permissions)
        engine::Log::Info("PluginFacebook: " + permission);
    std::weak_ptr<PluginFacebook> self = weak_from_this();
    if (auto* sdk = Sdk()) {
        sdk->API("/me?fields=last_name,first_name,id,picture.width(160).height(160)",
                 platform::facebook::HttpMethod::GET,
                 [self](const platform::facebook::GraphResult& answer) {
                     if (auto plugin = self.lock()) plugin->OnFacebookDataReceived(answer);
                 });
    }
    // Sent without waiting for the profile, so the two answers may come in either order, and
    // listeners of `OnLoggedInSuccessfully` can't count on the friends being there.
    RequestFriendsList();
}

void PluginFacebook::OnFacebookDataReceived(const platform::facebook::GraphResult& result) {
    engine::Log::Info("PluginFacebook.OnFacebookDataReceived: [" + result.RawResult + "]");
    try {
        // With exceptions turned off, malformed text comes back as a discarded value, which the
        // next check catches. The `try` covers what the later steps throw, the event's listeners
        // included.
        const auto data = nlohmann::json::parse(result.RawResult, nullptr, false);
        if (data.is_discarded() || !data.is_object()) {
            engine::Log::Error("PluginFacebook.OnFacebookDataReceived: data is null");
            return;
        }
        std::string picture;
        // The picture's address sits at picture, data, url. If a step on that way is missing, the
        // text stays empty and the rest of the profile is still passed on.
        if (auto p = data.find("picture"); p != data.end() && p->is_object())
            if (auto d = p->find("data"); d != p->end()) picture = Member(*d, "url");
        // Stored before the event fires, so listeners can already read the new profile from the
        // service. Fields missing from the answer are passed as empty texts.
        if (auto* service = AuthenticateUser::Instance())
            service->AuthFacebook(Member(data, "id"), Member(data, "first_name"),
                                  Member(data, "last_name"), picture);
        OnLoggedInSuccessfully.Invoke();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PluginFacebook: Failed to process facebook response. "
                                       "Error: ") +
                           e.what());
    }
}

void PluginFacebook::RequestFriendsList() {
    engine::Log::Info("PluginFacebook: Requesting friends...");
    auto* sdk = Sdk();
    if (!sdk) return;
    std::weak_ptr<PluginFacebook> self = weak_from_this();
    sdk->API("/me/friends?fields=id,first_name,name,installed", platform::facebook::HttpMethod::GET,
             [self](const platform::facebook::GraphResult& answer) {
                 if (auto plugin = self.lock()) plugin->OnFriendsReceived(answer);
             });
}

void PluginFacebook::OnFriendsReceived(const platform::facebook::GraphResult& result) {
    const auto answer = nlohmann::json::parse(result.RawResult, nullptr, false);
    // Empty text and malformed JSON count as the same failure and are logged; valid JSON without a
    // `data` array just ends the method further down.
    if (result.RawResult.empty() || answer.is_discarded()) {
        engine::Log::Error("PluginFacebook: result in FB.API/me is null, while getting raw result");
        return;
    }
    engine::Log::Info("PluginFacebook: Friends received:" + result.RawResult);
    // The order matters: `[]` on a const JSON object needs the key to exist, so `contains` has to
    // come before it.
    if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_array()) return;
    const std::string graph =
        engine::Settings::Shared().GetString("platform.facebook.graph_base_url");
    for (const auto& friendEntry : answer["data"]) {
        if (!friendEntry.is_object()) {
            engine::Log::Error(
                "PluginFacebook: friend in FB.API/me is null, while getting all friends");
            continue;
        }
        // The presence of the member decides and its value is not read; friends without it are
        // left out.
        if (!friendEntry.contains("installed")) continue;
        const std::string id = Member(friendEntry, "id");
        // The third field stays empty because the request asks for no last name. For the id "42"
        // the picture address is the configured base followed by "/42/picture" and the fixed size
        // query.
        friends_.emplace_back(id, Member(friendEntry, "first_name"), "",
                              graph + "/" + id + "/picture?type=large&width=300&height=300");
    }
}
