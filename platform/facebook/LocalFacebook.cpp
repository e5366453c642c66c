/*
 * Plays the social network locally, with results taken from the script, settings and a friends
 * file. Each request works out its result at once but delivers it through ServiceContext::Answer,
 * and the login state changes only when that delivery runs. The order matters: Init's answer must
 * have arrived before a login can succeed, and the login's answer before API returns data.
 */
#include "platform/facebook/LocalFacebook.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace platform::facebook {

std::chrono::milliseconds LocalFacebook::Delay() const {
    return std::chrono::milliseconds(context_.settings.GetInt("platform.facebook.delay_ms", 0));
}

void LocalFacebook::Init(std::function<void()> onInit, std::function<void(bool)>) {
    auto outcome = context_.Scripted("facebook.Init");
    bool ok = !(outcome && outcome->fail);
    // The flag is set just before the callback, so onInit can already read IsInitialized. The
    // lambda holds `this`, so the object has to outlive the pending answer.
    context_.Answer(outcome, Delay(), [this, ok, onInit = std::move(onInit)] {
        initialized_ = ok;
        if (onInit) onInit();
    });
}

void LocalFacebook::ActivateApp() {
    engine::Log::Debug("Facebook: app activated");
}

void LocalFacebook::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                             std::function<void(const LoginResult&)> callback) {
    auto outcome = context_.Scripted("facebook.Login");
    LoginResult result;
    bool ok = initialized_ && context_.settings.GetBool("platform.facebook.login_succeeds", true);
    // A scripted outcome overrides the login_succeeds setting, but not the need for a finished
    // Init.
    if (outcome) ok = initialized_ && !outcome->fail;
    if (!initialized_) {
        result.Error = "not initialized";
    } else if (!ok) {
        result.Cancelled = outcome && outcome->status == 1;
        // Scripted text wins. Status 1 with no text gives Cancelled and an empty Error, so an
        // empty Error alone does not prove a login.
        result.Error = outcome && !outcome->text.empty() ? outcome->text
                       : result.Cancelled                ? ""
                                                         : "login refused";
    } else {
        result.accessToken.TokenString = "local-" + RandomHex(40);
        result.accessToken.UserId =
            context_.settings.GetString("platform.facebook.user_id", "local-facebook-user");
        result.accessToken.Permissions = permissions;
    }
    result.RawResult =
        engine::DumpJsonText(nlohmann::json{{"user_id", result.accessToken.UserId},
                                            {"granted_permissions", result.accessToken.Permissions},
                                            {"cancelled", result.Cancelled}});
    context_.Answer(outcome, Delay(), [this, ok, result, callback = std::move(callback)] {
        loggedIn_ = ok;
        // After a refused login the result's token is empty, so this also clears a token from an
        // earlier login.
        token_ = result.accessToken;
        if (callback) callback(result);
    });
}

void LocalFacebook::LogOut() {
    loggedIn_ = false;
    token_ = {};
}

void LocalFacebook::API(const std::string& query, HttpMethod method,
                        std::function<void(const GraphResult&)> callback) {
    auto outcome = context_.Scripted("facebook.API");
    GraphResult result;
    // "/me?fields=id" becomes "/me"; without a question mark, find gives npos and the whole query
    // is kept. The requested fields do not narrow the answer.
    std::string path = query.substr(0, query.find('?'));
    nlohmann::json answer;
    // Tested first, so a scripted failure shows its own text even when nobody is logged in.
    if (outcome && outcome->fail) {
        result.Error = outcome->text.empty() ? "graph request failed" : outcome->text;
    } else if (!loggedIn_) {
        result.Error = "not logged in";
    } else if (method == HttpMethod::GET && path == "/me") {
        auto& s = context_.settings;
        answer = {{"id", s.GetString("platform.facebook.user_id", "local-facebook-user")},
                  {"first_name", s.GetString("platform.facebook.first_name")},
                  {"last_name", s.GetString("platform.facebook.last_name")},
                  {"picture", {{"data", {{"url", s.GetString("platform.facebook.picture_url")}}}}}};
    } else if (method == HttpMethod::GET && path == "/me/friends") {
        answer = {{"data", JsonFile::Read(context_.DataPath("facebook/friends.json"),
                                          nlohmann::json::array())}};
    } else {
        result.Error = "unsupported graph request " + path;
    }
    if (result.Error.empty()) {
        result.RawResult = engine::DumpJsonText(answer);
        result.ResultDictionary = answer;
    }
    context_.Answer(outcome, Delay(), [result, callback = std::move(callback)] {
        if (callback) callback(result);
    });
}

}  // namespace platform::facebook
