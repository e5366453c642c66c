#include "game/liveops/houseads/moregames/MoreGamesManager.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Settings.h"
#include "engine/render/Screen.h"
#include "game/liveops/houseads/HouseAdComponent.h"
#include "game/liveops/houseads/HouseAdFetch.h"
#include "game/liveops/houseads/HouseAdsRequest.h"
#include "game/liveops/houseads/moregames/MoreGamesFeed.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "platform/android/IAndroidPlatform.h"

namespace Quorvale::MoreGames {

namespace {

engine::AuthoredEvent<>& Ensure(std::shared_ptr<engine::AuthoredEvent<>>& list) {
    if (!list) list = std::make_shared<engine::AuthoredEvent<>>();
    return *list;
}

void Raise(const std::shared_ptr<engine::AuthoredEvent<>>& list) {
    if (list) list->Invoke();
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (auto* object = go.Get()) object->SetActive(active);
}

bool Active(const engine::Ref<engine::GameObject>& go) {
    const auto* object = go.Get();
    return object && object->activeInHierarchy();
}

// The screen's orientation as the page reads it; automatic rotation goes by the screen's shape.
ScreenOrientationType CurrentOrientation() {
    const engine::ScreenOrientation screen = engine::Screen::orientation();
    engine::Log::Debug("More games: screen orientation " +
                       std::to_string(static_cast<int>(screen)));
    switch (screen) {
        case engine::ScreenOrientation::Portrait:
        case engine::ScreenOrientation::PortraitUpsideDown:
            return ScreenOrientationType::Portrait;
        case engine::ScreenOrientation::LandscapeLeft:
        case engine::ScreenOrientation::LandscapeRight:
            return ScreenOrientationType::Landscape;
        default:
            break;
    }
    return engine::Screen::height() > engine::Screen::width() ? ScreenOrientationType::Portrait
                                                              : ScreenOrientationType::Landscape;
}

}  // namespace

engine::AuthoredEvent<>& MoreGamesManager::ShowEventHandler() {
    return Ensure(OnShow);
}
engine::AuthoredEvent<>& MoreGamesManager::CloseEventHandler() {
    return Ensure(OnClose);
}
engine::AuthoredEvent<>& MoreGamesManager::DocProcessedEventHandler() {
    return Ensure(onDocProcessed);
}
engine::AuthoredEvent<>& MoreGamesManager::DocLoadErrorEventHandler() {
    return Ensure(onDocLoadError);
}

void MoreGamesManager::Ini() {
    if (AndroidZelkAddress.empty())
        AndroidZelkAddress = engine::Settings::Shared().GetString("houseads.moregames_base_url");
    if (Layouts[Landscape]) currentLayout = Layouts[Landscape];
}

engine::GameObject* MoreGamesManager::Container(ScreenOrientationType orientation) const {
    return (orientation == ScreenOrientationType::Portrait ? ContainerPortrait : ContainerLandscape)
        .Get();
}

MoreGamesContent* MoreGamesManager::LayoutOf(ScreenOrientationType orientation) const {
    return Layouts[orientation == ScreenOrientationType::Portrait ? Portrait : Landscape].Get();
}

void MoreGamesManager::Show() {
    EscapeHandler::Instance()->Register(
        RegisteredKey, [this] { OnEscapePressed(); }, this);
    Raise(OnShow);
    SetActive(PreLoader, true);
    if (doc) {
        if (!probing_) StartCoroutine(Probe());
    } else if (!docIsDownloading) {
        Load();
    }
}

void MoreGamesManager::Close() {
    Raise(OnClose);
    SetActive(ContainerLandscape, false);
    SetActive(ContainerPortrait, false);
    SetActive(PreLoader, false);
    isShowing = false;
    if (auto* escape = EscapeHandler::UnSafeInstance())
        escape->UnRegister(RegisteredKey, this, true);
}

void MoreGamesManager::Load() {
    StartCoroutine(Download());
}

void MoreGamesManager::GoToPublisherPage() {
    HouseAds::OpenLink(HouseAds::HouseAdComponent::Platform(),
                       "market://search?q=pub:" + HouseAds::PercentEncode(AndroidPublisherID));
}

engine::Routine MoreGamesManager::Download() {
    bundleID.clear();
    for (const auto& part : engine::Paths::PersistentDataPath()) {
        const std::string name = part.string();
        if (name.starts_with("com.")) bundleID = name;
    }
    std::vector<std::pair<std::string, std::string>> query{{"bid", bundleID}};
    if (SendMoreGamesVersion) query.emplace_back("moregamesversion", "1");
    const std::string url = HouseAds::BuildRequest(AndroidZelkAddress, "/loadmoregames.php", query);
    docIsDownloading = true;
    std::optional<std::string> body;
    co_await HouseAds::FetchReply(url, &body);
    docIsDownloading = false;
    if (body)
        OnDocData("", *body);
    else
        OnDocData("the feed could not be downloaded", "");
}

void MoreGamesManager::OnDocData(const std::string& message, const std::string& data) {
    if (!message.empty()) {
        Raise(onDocLoadError);
        ShowNoConnection();
        return;
    }
    SetActive(PreLoader, false);
    MoreGamesFeed feed = MoreGamesFeed::Read(data);
    doc = true;
    banners = std::move(feed.banners);
    topBanners = std::move(feed.topBanners);
    if (feed.complete && initCall) {
        initCall = false;
        Show();
    }
}

engine::Routine MoreGamesManager::Probe() {
    probing_ = true;
    const std::string url = engine::Settings::Shared().GetString("network.probe_url");
    bool online = false;
    if (HouseAds::IsAllowedServerAddress(url)) {
        engine::HttpRequest request;
        request.url = url;
        request.timeout = std::chrono::milliseconds(
            engine::Settings::Shared().GetInt("network.probe_timeout_ms", 2000));
        request.maxBodyBytes = 1;
        auto handle = engine::HttpClient::Send(request);
        co_await engine::WaitUntil([&handle] { return handle.IsDone(); });
        online = handle.Response().completed;
    }
    probing_ = false;
    if (!online) {
        engine::Log::Info("More games: no connection");
        ShowNoConnection();
        co_return;
    }
    if (AlwaysShowPreloader) co_await engine::WaitForSecondsRealtime(1.0f);
    ShowBanners();
}

void MoreGamesManager::ShowBanners() {
    currentScreenOrientation = CurrentOrientation();
    // A connection found again takes down the no-connection panels of an earlier opening.
    SetActive(NoInternetLandscape, false);
    SetActive(NoInternetPortrait, false);
    const auto index = static_cast<std::size_t>(currentScreenOrientation);
    if (filled_[index]) {
        SetLayoutDisplay();
        SetActive(PreLoader, false);
        if (auto* container = Container(currentScreenOrientation)) container->SetActive(true);
    } else {
        if (!bannersShown) {
            // Apps already on the device are not offered.
            auto& android = HouseAds::HouseAdComponent::Platform();
            auto installed = [&](const AdBannerData& entry) {
                return android.IsAppInstalled(entry.BundleID);
            };
            std::erase_if(banners, installed);
            std::erase_if(topBanners, installed);
        }
        SetLayoutDisplay();
        DisplayBanners();
        filled_[index] = true;
        bannersShown = true;
    }
    isShowing = true;
}

void MoreGamesManager::SetLayoutDisplay() {
    if (auto* current = currentLayout.Get()) {
        current->ResetScrollPosition();
        current->gameObject()->SetActive(false);
    }
    const bool portrait = currentScreenOrientation == ScreenOrientationType::Portrait;
    if (BannerCount() == 0) {
        SetActive(portrait ? NoItemsPortrait : NoItemsLandscape, true);
        return;
    }
    currentLayout = Layouts[portrait ? Portrait : Landscape];
    if (auto* current = currentLayout.Get()) current->gameObject()->SetActive(true);
}

void MoreGamesManager::DisplayBanners() {
    SetActive(PreLoader, false);
    if (auto* container = Container(currentScreenOrientation)) container->SetActive(true);
    currentLayout =
        Layouts[currentScreenOrientation == ScreenOrientationType::Portrait ? Portrait : Landscape];
    MoreGamesContent* layout = currentLayout.Get();
    if (!layout) return;
    layout->Reset();
    layout->FallbackImg = FallbackImg;
    layout->FallbackIconImg = FallbackIconImg;
    if (BannerCount() == 0) return;

    std::vector<const AdBannerData*> order;
    if (!topBanners.empty()) order.push_back(&topBanners.front());
    for (const auto& entry : banners) order.push_back(&entry);
    for (std::size_t i = 1; i < topBanners.size(); ++i) order.push_back(&topBanners[i]);
    if (!order.front()->UpdateMessage.empty()) {
        for (const auto& text : UpdateMessage)
            if (auto* t = text.Get()) t->SetText(order.front()->UpdateMessage);
    }
    for (const AdBannerData* entry : order) layout->PopulateNextItem(*entry);
    StartCoroutine(Rescale());
}

engine::Routine MoreGamesManager::Rescale() {
    auto* scaler = canvasScaler.Get();
    if (!scaler) co_return;
    scaler->SetEnabled(false);
    co_await engine::NextFrame();
    if (auto* again = canvasScaler.Get()) again->SetEnabled(true);
}

void MoreGamesManager::ShowNoConnection() {
    const bool portrait = currentScreenOrientation == ScreenOrientationType::Portrait;
    SetActive(portrait ? ContainerPortrait : ContainerLandscape, true);
    SetActive(portrait ? NoInternetPortrait : NoInternetLandscape, true);
    currentLayout = Layouts[portrait ? Portrait : Landscape];
    if (auto* current = currentLayout.Get()) current->gameObject()->SetActive(false);
    SetActive(PreLoader, false);
}

void MoreGamesManager::OnEscapePressed() {
    if (!ContainerLandscape) return;
    const bool open =
        Active(PreLoader) ||
        Active(currentScreenOrientation == ScreenOrientationType::Portrait ? ContainerPortrait
                                                                           : ContainerLandscape);
    if (!open && UseHWBackButtonToShow)
        Show();
    else if (open && UseHWBackButtonToClose)
        Close();
}

}  // namespace Quorvale::MoreGames
