#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Texture2D.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/Singleton.h"
#include "game/liveops/houseads/moregames/AdBannerData.h"
#include "game/liveops/houseads/moregames/MoreGamesContent.h"

namespace Quorvale::MoreGames {

// The more-games page: a full-screen list of the maker's other apps from the house-ads
// server's feed ("houseads.moregames_base_url" + "/loadmoregames.php?bid=..."), in a landscape
// and a portrait layout. The feed is downloaded the first time the page is asked for (a second
// `Show` while it downloads waits for the same download) and the page opens by itself when the
// first feed arrives. Entries for apps already installed are left out. Before the entries of a
// parsed feed are shown, a connectivity probe ("network.probe_url") is asked without holding up
// the frame; a failed probe or feed download shows the no-connection panel, an empty feed the
// no-items panel. Each orientation's layout is filled the first time it is shown. While open,
// the back key (priority `RegisteredKey`) closes the page.
class MoreGamesManager : public Singleton<MoreGamesManager> {
public:
    static constexpr int RegisteredKey = 0;
    static constexpr int Landscape = 0;
    static constexpr int Portrait = 1;
    static constexpr bool DefaultSendMoreGamesVersion = true;

    std::string AndroidPublisherID;
    std::string AndroidZelkAddress;  // the feed's base address (scheme and host)
    bool UseHWBackButtonToClose = true;
    bool UseHWBackButtonToShow = false;
    bool AlwaysShowPreloader = false;
    bool SendMoreGamesVersion = DefaultSendMoreGamesVersion;
    engine::Ref<engine::GameObject> ContainerLandscape;
    engine::Ref<engine::GameObject> ContainerPortrait;
    std::array<engine::Ref<MoreGamesContent>, 2> Layouts;  // landscape, portrait
    engine::Ref<engine::GameObject> PreLoader;
    engine::Ref<engine::GameObject> NoItemsLandscape;
    engine::Ref<engine::GameObject> NoInternetLandscape;
    engine::Ref<engine::GameObject> NoItemsPortrait;
    engine::Ref<engine::GameObject> NoInternetPortrait;
    std::vector<engine::Ref<engine::Text>> UpdateMessage;
    std::shared_ptr<engine::Texture2D> FallbackImg;
    std::shared_ptr<engine::Texture2D> FallbackIconImg;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    std::string bundleID;
    engine::Ref<MoreGamesContent> currentLayout;
    std::vector<AdBannerData> banners;
    std::vector<AdBannerData> topBanners;
    bool doc = false;  // a feed has been parsed
    bool docIsDownloading = false;
    bool initCall = true;
    bool bannersShown = false;
    bool isShowing = false;
    ScreenOrientationType currentScreenOrientation = ScreenOrientationType::Landscape;
    std::shared_ptr<engine::AuthoredEvent<>> OnShow, OnClose, onDocProcessed, onDocLoadError;

    engine::AuthoredEvent<>& ShowEventHandler();
    engine::AuthoredEvent<>& CloseEventHandler();
    engine::AuthoredEvent<>& DocProcessedEventHandler();
    engine::AuthoredEvent<>& DocLoadErrorEventHandler();

    void Show();
    void Close();
    void Load();
    void GoToPublisherPage();
    void DisplayBanners();
    int BannerCount() const { return static_cast<int>(banners.size() + topBanners.size()); }

    // The feed's answer: an error text (empty on success) and the reply.
    void OnDocData(const std::string& message, const std::string& data);

protected:
    void Ini() override;

private:
    void ShowBanners();
    void SetLayoutDisplay();
    void ShowNoConnection();
    void OnEscapePressed();
    engine::GameObject* Container(ScreenOrientationType orientation) const;
    MoreGamesContent* LayoutOf(ScreenOrientationType orientation) const;
    engine::Routine Download();
    engine::Routine Probe();
    engine::Routine Rescale();

    std::array<bool, 2> filled_{};  // per orientation
    bool probing_ = false;
};

}  // namespace Quorvale::MoreGames
