/*
 * Runs sign-in and sign-out, fetches the player's picture, and supplies links and ids for the
 * current platform. A sign-in request passes through a stored prompt preference to the games
 * service, and its answer returns through one function that updates the picture, calls the caller
 * back and raises events. The picture is fetched by a coroutine and announced to listeners, with
 * null meaning there is none. Links and ids come from a content record that Ini must load first;
 * until then they are empty text.
 */
#include "game/profile/social/SocialManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/IDevice.h"
#include "game/profile/social/ISocialPlatform.h"
#include "game/profile/social/PlatformIdHelper.h"
#include "platform/playgames/IPlayGamesPlatform.h"
#include "platform/services/PlatformServices.h"

namespace Quorvale::SocialPlatforms {

SALTREIGN_RESET_STATIC_IN(Events, SocialManager::OnAuthenticated, SocialManager::ResetForTests());
SALTREIGN_RESET_STATIC_IN(Events, SocialManager::OnLogOut, SocialManager::ResetForTests());

namespace {

// Must agree with the numbering that PlatformIdHelper::PlatformCode returns, because StoreLink
// switches on these values.
constexpr int kIos = 8;
constexpr int kAndroid = 11;

std::shared_ptr<platform::playgames::IPlayGamesPlatform> Games() {
    return providers::Provider<IDevice>::Get().PlayGames();
}

// Without the Android service this answers false, so a failed sign-in is then treated as being
// offline.
bool NetworkReachable() {
    auto android = platform::PlatformServices::Shared().android;
    return android && android->IsNetworkReachable();
}

}  // namespace

void SocialManager::Ini() {
    socialInfo = LoadSocialInfo();
    // With no content record, the web links come from the settings. The id table and store links
    // stay empty, so those lookups give empty text.
    if (!socialInfo) {
        socialInfo = std::make_shared<SocialInfo>();
        const engine::Settings& s = engine::Settings::Shared();
        socialInfo->WebsiteURL = s.GetString("links.website");
        socialInfo->FacebookURL = s.GetString("links.facebook");
        // Passes the FacebookURL just read as the second argument, so it has to follow that line.
        socialInfo->FacebookAppURL = s.GetString("links.facebook_app", socialInfo->FacebookURL);
        socialInfo->TwitterURL = s.GetString("links.twitter");
        socialInfo->InstagramURL = s.GetString("links.instagram");
    }
}

std::shared_ptr<SocialInfo> SocialManager::LoadSocialInfo() {
    return engine::Resources::Load<SocialInfo>("Quorvale/Social");
}

void SocialManager::ResetForTests() {
    OnAuthenticated.Clear();
    OnLogOut.Clear();
    SetUnSafeInstance(nullptr);
}

int SocialManager::PlatformCode() {
    return PlatformIdHelper::PlatformCode(engine::Application::platform());
}

bool SocialManager::Authenticated() {
    // The social platform the game reports through, when one is chosen; the games service
    // otherwise.
    if (auto platform = Social::Active()) {
        auto user = platform->localUser();
        // A chosen platform without a user counts as signed out; the games service is not
        // consulted in that case.
        return user && user->authenticated();
    }
    auto games = Games();
    return games && games->IsAuthenticated();
}

// Reads the games service directly, even when another social platform is chosen and
// Authenticated() is answered by that one.
std::string SocialManager::UserName() {
    auto games = Games();
    return games ? games->localUser().userName : std::string();
}

void SocialManager::SignIn(bool automatic, std::function<void(bool)> callback) {
    // The preference is 1 until something stores another value. Any other value blocks automatic
    // sign-in, which then just reports the current state without contacting the service.
    const int prompt = engine::PlayerPrefs::GetInt(kPromptPreference, 1);
    if (prompt != 1 && automatic) {
        if (callback) callback(Authenticated());
        return;
    }
    // A sign-in the player asks for lifts the block, so later automatic attempts run again.
    if (prompt != 1) engine::PlayerPrefs::SetInt(kPromptPreference, 1);
    auto games = Games();
    if (!games) {
        // A missing service takes the same path as a refused sign-in, so the picture, callback and
        // events are handled alike.
        SignInAnswered(false, callback);
        return;
    }
    games->Authenticate(automatic,
                        [callback](bool succeeded) { SignInAnswered(succeeded, callback); });
}

void SocialManager::SignInAnswered(bool succeeded, const std::function<void(bool)>& callback) {
    // The manager's own state is updated before the callback, so that on failure the caller
    // already finds the old picture gone.
    Instance()->InitializeAuthenticated(succeeded);
    if (callback) callback(succeeded);
    if (succeeded) OnAuthenticated.Invoke(true);
    engine::Log::Info(std::string("Authenticated succesful: ") + (succeeded ? "True" : "False"));
    // Only a failure with the network up turns automatic sign-in off. One that happens offline
    // leaves the preference alone, so the next automatic attempt still goes to the service.
    if (!succeeded && NetworkReachable()) engine::PlayerPrefs::SetInt(kPromptPreference, 0);
}

void SocialManager::SignOut(std::function<void(bool)> callback) {
    if (auto games = Games()) games->SignOut();
    Instance()->InitializeAuthenticated(false);
    // Reports the state found after signing out rather than a fixed false, as a chosen social
    // platform may still have its user signed in.
    if (callback) callback(Authenticated());
    OnLogOut.Invoke();
    // Keeps the next automatic sign-in from undoing the player's choice; a manual one sets it back
    // to 1.
    engine::PlayerPrefs::SetInt(kPromptPreference, 0);
}

void SocialManager::InitializeAuthenticated(bool succeeded) {
    if (succeeded) {
        StartCoroutine(DownloadAvatar());
    } else {
        AvatarImage.reset();
        OnAvatarImageLoaded.Invoke(nullptr);
    }
    OnAuthenticated.Invoke(succeeded);
}

void SocialManager::GetAvatarImage(std::function<void(Picture)> loaded, bool refresh,
                                   const engine::Object* owner) {
    SocialManager* self = Instance();
    // Registered before anything else, so the callback also hears of pictures loaded later.
    // Without an owner, the manager itself serves as the listener's owner.
    if (loaded) {
        if (owner) {
            self->OnAvatarImageLoaded.Add(owner, loaded);
        } else {
            self->OnAvatarImageLoaded.Add(self, loaded);
        }
    }
    // The cached picture goes to this caller alone; other listeners are not told again.
    if (self->AvatarImage && !refresh) {
        if (loaded) loaded(self->AvatarImage);
        return;
    }
    // A download is already under way and the callback was registered above, so it gets that
    // result.
    if (self->loadingAvatarImage) return;
    self->loadingAvatarImage = true;
    auto games = Games();
    // Nothing can be fetched, so the caller is told null directly and the flag is released for a
    // later attempt.
    if (!games || games->GetUserImageUrl().empty() || !Authenticated()) {
        if (loaded) loaded(nullptr);
        self->loadingAvatarImage = false;
        return;
    }
    self->StartCoroutine(self->DownloadAvatar());
}

engine::Routine SocialManager::DownloadAvatar() {
    auto games = Games();
    const std::string url = games ? games->GetUserImageUrl() : std::string();
    Picture picture;
    if (!url.empty()) {
        engine::HttpRequest request;
        request.url = url;
        request.timeout = std::chrono::milliseconds(10000);
        // 4 << 20 is 4,194,304 bytes, or 4 MiB.
        request.maxBodyBytes = 4 << 20;
        auto handle = engine::HttpClient::Send(request);
        // Yields until the request ends instead of blocking the game. The handle lives in the
        // coroutine's frame, so the reference stays valid across the wait.
        co_await engine::WaitUntil([&handle] { return handle.IsDone(); });
        const engine::HttpResponse response = handle.Response();
        if (response.completed && response.status == 200) {
            // Pictures are not decoded on this build: the texture stands for the download.
            picture = std::make_shared<engine::Texture2D>("Avatar", 0, 0);
        }
    }
    if (picture) {
        AvatarImage = picture;
        OnAvatarImageLoaded.Invoke(AvatarImage);
    } else {
        // Listeners hear null when there is no address or the download fails, but an earlier
        // AvatarImage is kept.
        OnAvatarImageLoaded.Invoke(nullptr);
    }
    // Cleared after the listeners have run, so one that asks for a refresh while a GetAvatarImage
    // download is being announced does not start another.
    loadingAvatarImage = false;
}

std::string SocialManager::WebsiteURL() const {
    return socialInfo ? socialInfo->WebsiteURL : std::string();
}
std::string SocialManager::FacebookURL() const {
    return socialInfo ? socialInfo->FacebookURL : std::string();
}
std::string SocialManager::FacebookAppURL() const {
    return socialInfo ? socialInfo->FacebookAppURL : std::string();
}
std::string SocialManager::TwitterURL() const {
    return socialInfo ? socialInfo->TwitterURL : std::string();
}
std::string SocialManager::InstagramURL() const {
    return socialInfo ? socialInfo->InstagramURL : std::string();
}

// Builds the address from the entry's ids and the platform. On Android `rateMe` picks a search by
// publisher over the page of the game; iOS uses both ids and ignores the flag; elsewhere the bare
// GameID is returned. No entry gives empty text.
std::string SocialManager::StoreLink(const SocialLinkID* entry, bool rateMe) const {
    if (!entry) return {};
    const engine::Settings& s = engine::Settings::Shared();
    switch (PlatformCode()) {
        case kIos:
            return "itms://" + s.GetString("links.app_store_host") + "/us/developer/" +
                   entry->PublisherID + "/id" + entry->GameID;
        case kAndroid:
            if (rateMe) return "market://search?q=pub:" + entry->PublisherID;
            return "https://" + s.GetString("links.play_store_host") +
                   "/store/apps/details?id=" + entry->GameID;
        default:
            return entry->GameID;
    }
}

// The two store links read each other's table, as the shipped game does.
std::string SocialManager::MoreGamesURL() const {
    return socialInfo ? StoreLink(socialInfo->GetRateMe(PlatformCode()), false) : std::string();
}

std::string SocialManager::RateMeURL() const {
    return socialInfo ? StoreLink(socialInfo->GetMoreGames(PlatformCode()), true) : std::string();
}

// Supplies the current platform code, so callers deal only in the game's own names; GetGlobalID
// goes the opposite way.
std::string SocialManager::GetID(const std::string& globalID) const {
    return socialInfo ? socialInfo->GetID(globalID, PlatformCode()) : std::string();
}

std::string SocialManager::GetGlobalID(const std::string& id) const {
    return socialInfo ? socialInfo->GetGlobalID(id, PlatformCode()) : std::string();
}

}  // namespace Quorvale::SocialPlatforms
