// The house adverts placed in the places: the in-game and own interstitials (each an overlay
// over everything with its picture and close button, hidden until its advert arrives), the
// harbour page's more-games button, house-ad banner and more-games slot (the two pictures hidden
// until an advert arrives), and the hub's push gifts' entries in the notification log, in-game
// advert and rate prompt, placed once the loading screen is gone.
#include <string>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/UiParts.h"
#include "content/prefabs/UI/VideoRewards.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/liveops/houseads/moregames/MoreGamesUIButton.h"
#include "game/liveops/houseads/qv_banner.h"
#include "game/liveops/houseads/qv_interstitialingame.h"
#include "game/liveops/houseads/qv_moregames.h"
#include "game/liveops/houseads/qv_owninterstitial.h"
#include "game/liveops/push/pushprompts/PushRewardChecker.h"
#include "game/liveops/push/pushprompts/RateScreen.h"
#include "game/presentation/loading/LoadingScreen.h"

namespace {

// Places its advert (or prompt) once the loading screen has gone: an advert that arrived under
// the loading cover would be hidden, and the cover's close would undo the advert's pause.
class AdvertAfterLoading : public engine::Behaviour {
public:
    engine::Template Advert;

protected:
    void Update() override {
        using Quorvale::LoadingScreen::LoadingScreen;
        if (const LoadingScreen* screen = LoadingScreen::UnSafeInstance()) {
            for (const engine::GameObject* cover : {screen->OverLay, screen->BlackOverLay})
                if (cover && cover->activeInHierarchy()) return;
        }
        if (Advert) engine::Object::Instantiate(Advert);
        engine::Object::Destroy(this);
    }
};

using content::ui::Panel;
using content::ui::TextBox;

template <class F>
engine::Button* Pressable(engine::Image* image, F onClick) {
    auto* press = image->gameObject()->AddComponent<engine::Button>();
    press->SetTargetGraphic(image);
    press->onClick.AddListener(image->gameObject(), onClick);
    return press;
}

engine::Text* Caption(engine::Transform* parent, engine::Vector2 size, int fontSize,
                      const char* text) {
    engine::Text* label = TextBox("Label", parent, {0, 0}, size, fontSize, text);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// An interstitial's overlay: a dimmed screen with the advert picture (a press follows the
// advert) and a close button.
template <class Advert>
void Interstitial(engine::GameObject& root, const char* name) {
    content::BattleCanvas::Make(root, 950);
    auto* advert = root.AddComponent<Advert>();
    engine::Image* overlay = Panel(name, root.transform(), {0, 0}, {1920, 1080}, {0, 0, 0, 0.75f});
    engine::Image* picture = Panel((std::string(name) + "Picture").c_str(), overlay->transform(),
                                   {0, 0}, {737.28f, 983.04f}, {1, 1, 1, 1});
    engine::Image* close = Panel((std::string(name) + "Close").c_str(), overlay->transform(),
                                 {820, 440}, {120, 100}, {0.55f, 0.2f, 0.1f, 1.0f});
    Caption(close->transform(), {120, 100}, 40, "X");
    const engine::Ref<Advert> ref(advert);
    Pressable(picture, [ref] {
        if (auto* a = ref.Get()) a->clicked();
    });
    Pressable(close, [ref] {
        if (auto* a = ref.Get()) a->closenow();
    });
    overlay->gameObject()->SetActive(false);
    advert->instcanvas = engine::Ref<engine::GameObject>(overlay->gameObject());
    advert->instImage = engine::Ref<engine::Image>(picture);
    advert->LandscapeLeft = true;
}

const engine::RegisterTemplate kInGame("UI/HouseAds/InGameInterstitial",
                                       [](engine::GameObject& root) {
                                           Interstitial<qv_interstitialingame>(root,
                                                                               "InGameAdvert");
                                       });

const engine::RegisterTemplate kOwn("UI/HouseAds/OwnInterstitial", [](engine::GameObject& root) {
    Interstitial<qv_owninterstitial>(root, "OwnAdvert");
});

const engine::RegisterTemplate kRatePrompt("UI/RatePrompt", [](engine::GameObject& root) {
    root.AddComponent<RateScreen>()->RateScreenName = "Enjoying Saltreign? Rate it in the store!";
});

const engine::RegisterTemplate kMapAdverts("UI/HouseAds/MapAdverts", [](engine::GameObject& root) {
    root.AddComponent<AdvertAfterLoading>()->Advert =
        engine::Templates::Find("UI/HouseAds/OwnInterstitial");
});

// The harbour's more-games button, on the harbour's own page, so that it goes with that page
// whenever a building's page or a menu opens over it.
const engine::RegisterTemplate kMoreGamesButton(
    "UI/HouseAds/MoreGamesButton", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        engine::Image* moreGames = Panel("MoreGamesButton", root.transform(), {0, -150}, {420, 100},
                                         {0.16f, 0.3f, 0.45f, 1.0f});
        Caption(moreGames->transform(), {420, 100}, 34, "MORE GAMES");
        auto* press = moreGames->gameObject()->AddComponent<engine::Button>();
        press->SetTargetGraphic(moreGames);
        moreGames->gameObject()->AddComponent<Quorvale::MoreGames::MoreGamesUIButton>()->UIButton =
            engine::Ref<engine::Button>(press);
    });

const engine::RegisterTemplate kHubSlots("UI/HouseAds/HubSlots", [](engine::GameObject& root) {
    content::BattleCanvas::Make(root, 10);
    root.AddComponent<AdvertAfterLoading>()->Advert =
        engine::Templates::Find("UI/HouseAds/InGameInterstitial");
    // The push gifts waiting to be claimed, listed in the notification log.
    root.AddComponent<Quorvale::PushNotificationRewards::PushRewardChecker>()->LogWindowTemplate =
        engine::Templates::Find("UI/PushRewardLogWindow");
    // The rate prompt, asked when the harbour opens after enough won battles.
    root.AddComponent<AdvertAfterLoading>()->Advert = engine::Templates::Find("UI/RatePrompt");
    // The one-time notice that the game shows adverts, and the gift page for a push gift that
    // arrives in the harbour.
    root.AddComponent<AdvertAfterLoading>()->Advert =
        engine::Templates::Find(content::VideoRewards::kNoticeOpener);
    engine::Object::Instantiate(engine::Templates::Find("UI/PushGiftPageOpener"), root.transform());
});

// The house-ad banner and the more-games slot, on the harbour's own page like the more-games
// button: they sit inside that page, in the free sea left and right of the middle, clear of its
// buttons, and go with it when a building's page or a menu opens.
const engine::RegisterTemplate kHarbourSlots(
    "UI/HouseAds/HarbourSlots", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        // The banner's picture shows only once an advert has arrived.
        engine::Image* bannerPicture =
            Panel("HouseAdBanner", root.transform(), {-790, -80}, {300, 240}, {1, 1, 1, 1});
        bannerPicture->SetEnabled(false);
        auto* banner = bannerPicture->gameObject()->AddComponent<qv_banner>();
        banner->instImage = engine::Ref<engine::Image>(bannerPicture);
        banner->AnalyticsEvent = "Hub Banner";
        const engine::Ref<qv_banner> bannerRef(banner);
        Pressable(bannerPicture, [bannerRef] {
            if (auto* b = bannerRef.Get()) b->clicked();
        });

        // The more-games slot, too, shows only once its advert has arrived.
        engine::Image* slotPicture =
            Panel("MoreGamesSlot", root.transform(), {480, -80}, {300, 240}, {1, 1, 1, 1});
        slotPicture->SetEnabled(false);
        auto* slot = slotPicture->gameObject()->AddComponent<qv_moregames>();
        slot->instImage = engine::Ref<engine::Image>(slotPicture);
        const engine::Ref<qv_moregames> slotRef(slot);
        Pressable(slotPicture, [slotRef] {
            if (auto* s = slotRef.Get()) s->clicked();
        });

        // The older single-gift panel, shown only while the save holds such a gift.
        engine::Object::Instantiate(engine::Templates::Find("UI/OlderPushGift"), root.transform());
    });

}  // namespace
