// The start-up scenes and the placeholders of every place the scene loader names.
//
//   Boot            the first scene of the build: the services are put together (the store
//                   among them), then the house-advert component, the advert handler, the boot
//                   controller with its permission panels and loading bar, the player profile
//                   and the persistent "PlayerStatsUpdater" (the player's statistics and play time)
//   Initialization  the second scene: the second start-up stage with its consent panel
//   StartMenu       the title screen (Continue, New Game, tutorial choice)
//   PermissionStart a start scene that asks for the storage permission through a pop-up and
//                   goes on to "Initialization"
//   FakeLoading     runs the loading screen's advert step once and unloads itself
//   every other scene name of the scene loader: an empty placeholder holding one object
//   named after the scene, until the place's own content is authored
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneBuilders.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/ads/AdMobHandler.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/liveops/houseads/qv_interstitial.h"
#include "game/liveops/offers/ui/FullScreenOfferHandler.h"
#include "game/liveops/push/AuthenticateUser.h"
#include "game/liveops/push/FCMBridge.h"
#include "game/liveops/push/PushNotificationRewardManager.h"
#include "game/liveops/store/IAPManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/social/PlayerStatsUpdater.h"
#include "game/startup/GameStartup.h"
#include "game/startup/InitializeGame.h"
#include "game/startup/PreInitialization.h"
#include "game/startup/app/RestartLevelAfterLostFocus.h"

namespace {

engine::GameObject* UiObject(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    return go;
}

engine::GameObject* Panel(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = UiObject(name, parent);
    go->SetActive(false);
    return go;
}

template <class F>
engine::GameObject* AddButton(const std::string& name, engine::Transform* parent, F onClick) {
    engine::GameObject* go = UiObject(name, parent);
    go->AddComponent<engine::Button>()->onClick.AddListener(go, onClick);
    return go;
}

engine::RectTransform* Placed(engine::GameObject* go, engine::Vector2 anchorMin,
                              engine::Vector2 anchorMax, engine::Vector2 size = {}) {
    auto* rt = go->GetComponent<engine::RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition({});
    return rt;
}

// The splash behind the start-up stages: a camera over the dark sea colour, the game's name
// and the loading bar's track and fill.
void Splash(engine::GameObject* canvas) {
    auto* camera = engine::GameObject::Create("SplashCamera")->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.043f, 0.086f, 0.149f, 1.0f));
    engine::GameObject* title = UiObject("SplashTitle", canvas->transform());
    Placed(title, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 120.0f})->SetAnchoredPosition({0.0f, 80.0f});
    auto* text = title->AddComponent<engine::Text>();
    text->SetText("SALTREIGN");
    text->SetFontSize(72);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
}

engine::Slider* LoadingBar(engine::Transform* parent) {
    engine::GameObject* go = UiObject("LoadingBar", parent);
    Placed(go, {0.3f, 0.35f}, {0.7f, 0.35f}, {0.0f, 18.0f});
    go->AddComponent<engine::Image>();
    engine::GameObject* area = UiObject("Fill Area", go->transform());
    Placed(area, {0.0f, 0.0f}, {1.0f, 1.0f});
    engine::GameObject* fill = UiObject("LoadingFill", area->transform());
    auto* fillRect = Placed(fill, {0.0f, 0.0f}, {0.0f, 1.0f});
    fill->AddComponent<engine::Image>();
    auto* slider = go->AddComponent<engine::Slider>();
    slider->SetFillRect(fillRect);
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    return slider;
}

void BuildBoot(engine::Scene) {
    GameStartup::SetUp();
    // The profile comes first: it is then taken down first at quit, and its last save still
    // finds the save store's cloud copy.
    Account::Instance();
    Quorvale::RemoteConfig::RemoteConfig::Instance();
    IAPManager::Instance();
    // The full-screen offers count the player's battles and visits from the start.
    Quorvale::IAP::SpecialOffers::FullScreenOfferHandler::Instance();
    RestartLevelAfterLostFocus::Instance();
    engine::GameObject::Create("qv_interstitial")->AddComponent<qv_interstitial>();
    // The rewards listen first: the messages waiting in the inbox go to the first listener.
    Quorvale::PushNotificationRewards::PushNotificationRewardManager::Instance();
    engine::GameObject::Create("FCMBridge")->AddComponent<FCMBridge>();
    // The social login service initialises the social network's SDK once.
    AuthenticateUser::Instance();
    // A rewarded video is loaded from the start, so that the first press of a video button
    // plays one.
    engine::GameObject::Create("AdsHandler")
        ->AddComponent<Quorvale::Ads::AdMobHandler>()
        ->shouldPreloadRewardedVideo = true;
    // The player's statistics count the whole run, through every scene: the play time is added
    // up at each scene load, pause, focus loss and quit.
    engine::GameObject* stats = engine::GameObject::Create("PlayerStatsUpdater");
    stats->AddComponent<Quorvale::SocialPlatforms::PlayerStatsUpdater>();
    engine::Object::DontDestroyOnLoad(stats);

    engine::GameObject* canvas = UiObject("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    Splash(canvas);
    engine::GameObject* request = Panel("PermissionRequest", canvas->transform());
    engine::GameObject* denied = Panel("PermissionDenied", canvas->transform());
    engine::Slider* bar = LoadingBar(canvas->transform());

    // The controller's creation hook runs when it is added, so its references go on first on
    // an inactive holder.
    engine::GameObject* holder = engine::GameObject::Create("PreInitialization");
    holder->SetActive(false);
    auto* boot = holder->AddComponent<PreInitialization>();
    engine::Ref<PreInitialization> ref(boot);
    AddButton("RequestButton", request->transform(), [ref] {
        if (auto* b = ref.Get()) b->RequestPermission();
    });
    boot->SettingsButton = AddButton("SettingsButton", denied->transform(), [ref] {
        if (auto* b = ref.Get()) b->GoToSettings();
    });
    boot->EnableButton = AddButton("EnableButton", denied->transform(), [ref] {
        if (auto* b = ref.Get()) b->RequestPermission();
    });
    AddButton("QuitButton", denied->transform(), [ref] {
        if (auto* b = ref.Get()) b->Quit();
    });
    boot->PermissionRequest = request;
    boot->PermissionDenied = denied;
    boot->slider = bar;
    holder->SetActive(true);
}

void BuildInitialization(engine::Scene) {
    engine::GameObject* canvas = UiObject("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    Splash(canvas);
    engine::GameObject* consent = Panel("ConsentPanel", canvas->transform());
    engine::Slider* bar = LoadingBar(canvas->transform());

    engine::GameObject* holder = engine::GameObject::Create("InitializeGame");
    holder->SetActive(false);
    auto* stage = holder->AddComponent<InitializeGame>();
    engine::Ref<InitializeGame> ref(stage);
    AddButton("AcceptButton", consent->transform(), [ref] {
        if (auto* s = ref.Get()) s->HandleAdvertisingPermission();
    });
    stage->PermissionRequest = consent;
    stage->slider = bar;
    stage->logoTime = 1.0f;
    holder->SetActive(true);
}

void BuildPlaceholder(engine::Scene scene) {
    engine::GameObject::Create(scene.name());
}

struct StartupScenes {
    StartupScenes() {
        engine::SceneBuilders::Register("Boot", BuildBoot);
        engine::SceneBuilders::Register("Initialization", BuildInitialization);
        for (const std::string& name : LoadInScenes::AllSceneNames()) {
            if (!engine::SceneBuilders::Has(name))
                engine::SceneBuilders::Register(name, BuildPlaceholder);
        }
        // The boot controller loads build index 1.
        engine::SceneBuilders::SetBuildList({"Boot", "Initialization"});
    }
};

const StartupScenes registration;

}  // namespace
