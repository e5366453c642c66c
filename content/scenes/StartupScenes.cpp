// The start-up scenes and the placeholders of every place the scene loader names.
//
//   Boot            the first scene of the build: the services are put together (the store
//                   among them), then the house-advert component, the advert handler, the boot
//                   controller with its permission panels and loading bar, the player profile
//                   and the persistent "PlayerStatsUpdater" (the player's statistics and play time)
//   Initialization  the second scene: the logo, the analytics check and the consent panel,
//                   then the title screen
//   StartMenu       the title screen: CONTINUE (shown greyed while there is no save), NEW GAME
//                   and, when a save exists, the warning that a new game erases it with the
//                   tutorial choice (PLAY TUTORIAL, SKIP TUTORIAL) and BACK; where nobody can
//                   play, "UnattendedTitleScreen" presses CONTINUE (NEW GAME without a save)
//                   after kTitleWait seconds and says so in the log
//   PermissionStart a start scene that asks for the storage permission through a pop-up and
//                   goes on to "Initialization"
//   FakeLoading     runs the loading screen's advert step once and unloads itself
//   every other scene name of the scene loader: an empty placeholder holding one object
//   named after the scene, until the place's own content is authored
#include <string>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/PermissionPanel.h"
#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/Unattended.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneBuilders.h"
#include "engine/i18n/Localize.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/ads/AdMobHandler.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/liveops/houseads/qv_interstitial.h"
#include "game/liveops/offers/offerviews/FullScreenOfferHandler.h"
#include "game/liveops/push/AuthenticateUser.h"
#include "game/liveops/push/FCMBridge.h"
#include "game/liveops/push/PushNotification.h"
#include "game/liveops/push/PushNotificationRewardManager.h"
#include "game/liveops/store/IAPManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/social/PlayerStatsUpdater.h"
#include "game/startup/GameStartup.h"
#include "game/startup/Initialization.h"
#include "game/startup/PreInitialization.h"
#include "game/startup/StartMenu.h"
#include "game/startup/app/RestartLevelAfterLostFocus.h"

namespace {

constexpr const char* kTitleScene = "StartMenu";
constexpr float kTitleWait = 3.0f;  // seconds of real time before the stand-in chooses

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
    // The daily notifications that call the captain back, planned anew at every start.
    Quorvale::Notification::DailyPushNotification::Instance();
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
    // The permission panels' buttons take the player's touch.
    canvas->AddComponent<engine::EventSystem>();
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
    content::ui::DressPermissionRequest(*request);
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

    engine::GameObject* holder = engine::GameObject::Create("Initialization");
    holder->SetActive(false);
    auto* stage = holder->AddComponent<Initialization>();
    stage->NextScene = kTitleScene;
    engine::Ref<Initialization> ref(stage);
    AddButton("AcceptButton", consent->transform(), [ref] {
        if (auto* s = ref.Get()) s->HandleAdvertisingPermission();
    });
    stage->PermissionRequest = consent;
    stage->slider = bar;
    stage->logoTime = 1.0f;
    holder->SetActive(true);
}

// A button of the title screen: a coloured face with a localised label in its middle.
engine::Button* TitleButton(const char* name, engine::Transform* parent, engine::Vector2 at,
                            engine::Vector2 size, const char* term, engine::Color colour,
                            int fontSize) {
    engine::Image* face = content::ui::Panel(name, parent, at, size, colour);
    engine::Text* label = content::ui::Label("Label", face->transform(), {0, 0}, size, fontSize);
    label->gameObject()->AddComponent<engine::Localize>()->SetTerm(term);
    auto* button = face->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    return button;
}

engine::Text* TitleText(const char* name, engine::Transform* parent, engine::Vector2 at,
                        engine::Vector2 size, int fontSize, const char* term) {
    engine::Text* text = content::ui::Label(name, parent, at, size, fontSize);
    text->gameObject()->AddComponent<engine::Localize>()->SetTerm(term);
    return text;
}

// Stands in for the player at the title screen where nobody can play (see content::Unattended):
// after kTitleWait seconds untouched it presses CONTINUE, or NEW GAME while there is no save to
// continue. It never starts a new game over a save.
class UnattendedTitleScreen : public engine::Behaviour {
public:
    engine::Ref<engine::Button> ContinueButton;
    engine::Ref<engine::Button> NewGameButton;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override { acts_ = content::Unattended::Acts(); }

    void Update() override {
        if (chosen_ || !acts_ || !wait_.Waited(kTitleWait)) return;
        chosen_ = true;
        engine::Button* resume = ContinueButton.Get();
        if (resume && resume->IsInteractable()) {
            content::Unattended::Say("the title screen", kTitleWait, "CONTINUE");
            resume->Press();
        } else if (engine::Button* fresh = NewGameButton.Get()) {
            content::Unattended::Say("the title screen", kTitleWait, "NEW GAME (no save)");
            fresh->Press();
        }
    }

private:
    content::Unattended wait_;
    bool chosen_ = false;
    bool acts_ = false;
};

void BuildStartMenu(engine::Scene) {
    auto* camera = engine::GameObject::Create("TitleCamera")->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.043f, 0.086f, 0.149f, 1.0f));

    engine::GameObject* root = engine::GameObject::Create(kTitleScene);
    root->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = UiObject("TitleCanvas", root->transform());
    content::BattleCanvas::Make(*canvas);
    const engine::Vector2 screen{content::BattleCanvas::kWidth, content::BattleCanvas::kHeight};

    engine::Text* name = content::ui::Label("GameTitle", canvas->transform(), {0, 290}, {1400, 200},
                                            132, "SALTREIGN");
    name->SetColor({0.93f, 0.86f, 0.66f, 1.0f});
    TitleText("TitleTagline", canvas->transform(), {0, 170}, {1400, 60}, 34, "Start/Tagline");
    engine::Button* resume = TitleButton("ContinueButton", canvas->transform(), {0, 10}, {560, 130},
                                         "Start/Continue", {0.55f, 0.2f, 0.1f, 1.0f}, 52);
    engine::Button* fresh = TitleButton("NewGameButton", canvas->transform(), {0, -160}, {560, 130},
                                        "Start/New Game", {0.2f, 0.3f, 0.5f, 1.0f}, 52);
    engine::GameObject* noCloud = TitleText("NoCloudDataWarning", canvas->transform(), {0, -320},
                                            {1400, 60}, 30, "Start/No Cloud Data")
                                      ->gameObject();

    // The warning before a new game over a save, with the tutorial choice: it covers the
    // screen, so nothing under it takes a press.
    engine::GameObject* warning = content::ui::Panel("NewGameWarning", canvas->transform(), {0, 0},
                                                     screen, {0.0f, 0.0f, 0.0f, 0.75f})
                                      ->gameObject();
    engine::Image* card = content::ui::Panel("WarningCard", warning->transform(), {0, 0},
                                             {1240, 640}, {0.08f, 0.14f, 0.24f, 1.0f});
    TitleText("WarningTitle", card->transform(), {0, 230}, {1160, 80}, 54, "Start/New Game");
    TitleText("WarningText", card->transform(), {0, 90}, {1120, 160}, 36, "Start/New Game Warning");
    engine::Button* play =
        TitleButton("PlayTutorialButton", card->transform(), {-290, -80}, {520, 120},
                    "Start/Play Tutorial", {0.55f, 0.2f, 0.1f, 1.0f}, 42);
    engine::Button* skip =
        TitleButton("SkipTutorialButton", card->transform(), {290, -80}, {520, 120},
                    "Start/Skip Tutorial", {0.2f, 0.3f, 0.5f, 1.0f}, 42);
    engine::Button* back = TitleButton("NewGameBack", card->transform(), {0, -230}, {360, 100},
                                       "Start/Back", {0.3f, 0.3f, 0.3f, 1.0f}, 40);
    warning->SetActive(false);

    // The controller's creation hook reads its references, so they go on first on an inactive
    // holder.
    engine::GameObject* holder =
        engine::GameObject::Create("StartMenuController", root->transform());
    holder->SetActive(false);
    auto* menu = holder->AddComponent<StartMenu>();
    menu->Continuebutton = resume;
    menu->NewGameWarning = warning;
    menu->NoCloudDataWarning = noCloud;
    const engine::Ref<StartMenu> ref(menu);
    const engine::Ref<engine::GameObject> warningRef(warning);
    resume->onClick.AddListener(resume->gameObject(), [ref] {
        if (auto* m = ref.Get()) m->ContinueButton();
    });
    fresh->onClick.AddListener(fresh->gameObject(), [ref] {
        if (auto* m = ref.Get()) m->NewGameButton();
    });
    play->onClick.AddListener(play->gameObject(), [ref] {
        if (auto* m = ref.Get()) m->PlayTutorial();
    });
    skip->onClick.AddListener(skip->gameObject(), [ref] {
        if (auto* m = ref.Get()) m->DontPlayTutorial();
    });
    back->onClick.AddListener(back->gameObject(), [warningRef] {
        if (auto* w = warningRef.Get()) w->SetActive(false);
    });
    auto* standIn = holder->AddComponent<UnattendedTitleScreen>();
    standIn->ContinueButton = resume;
    standIn->NewGameButton = fresh;
    holder->SetActive(true);
}

void BuildPlaceholder(engine::Scene scene) {
    engine::GameObject::Create(scene.name());
}

struct StartupScenes {
    StartupScenes() {
        engine::SceneBuilders::Register("Boot", BuildBoot);
        engine::SceneBuilders::Register("Initialization", BuildInitialization);
        engine::SceneBuilders::Register(kTitleScene, BuildStartMenu);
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
