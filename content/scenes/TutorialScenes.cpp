// The step-indexed tutorial: seven steps over the map, two tutorial battles and the harbour.
// Each step is a tutorial menu whose lists call the manager's and the tracker's operations; the
// step's page shows what to do and its button (or, in the harbour, the set-sail button) ends it.
#include "content/scenes/TutorialScenes.h"

#include <string>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/TutorialLessons.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/scene/HubManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/TutorialChapter.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/quests/tutorial/TutorialUI.h"
#include "game/quests/tutorial/steptutorial/SteeringTutorial.h"
#include "game/quests/tutorial/steptutorial/TutorialEventTracker.h"
#include "game/ships/control/GUIInputController.h"

namespace content::TutorialScenes {
namespace {

using engine::GameObject;
using Quorvale::Tutorial::TutorialEventTracker;

constexpr const char* kMapEssentials = "MissionMapEssentials";

struct Call {
    bool tracker;  // the tracker's operation, else the manager's
    const char* operation;
};

struct Step {
    const char* words;
    std::vector<Call> onOpen;
    std::vector<Call> onNext;  // empty: the page has no button
};

// The steps in order; steps 3 and 6 play in the harbour.
const std::vector<Step>& Steps() {
    static const std::vector<Step> steps = {
        {"This is the world map. Press NEXT to meet your first foe.",
         {{false, "InitializeHub"}},
         {{false, "GenerateEnemyData"}, {false, "CompleteMapScreen"}}},
        {"Your first battle. Press NEXT when the raider is sunk.",
         {},
         {{false, "CompleteGameplay"}}},
        {"Well sailed! Head back to your harbour.",
         {{false, "SetHub"}},
         {{false, "CompleteAndLoadHub"}, {true, "LoadHubScene"}}},
        {"Your harbour: here you ready your ship.", {{false, "InitializeHub"}}, {}},
        {"Carry the lumber to the settlement, and engage the ship on your way.",
         {{false, "SetSettlements"}},
         {{false, "GenerateEnemyData"}, {false, "CompleteEngage"}}},
        {"Chain shot tears sails, fire burns hulls: both are yours for this battle.",
         {{false, "GiveChainShotAmmo"}},
         {{false, "ResetChainShotAmmo"},
          {false, "CompleteSpecialAmmoAndLoadHub"},
          {true, "LoadHubScene"}}},
        {"The seas are yours, captain. Press NEXT to finish the tutorial.",
         {},
         {{false, "CompleteTutorial"}}},
    };
    return steps;
}

engine::PersistentCall Bind(const Call& call, TutorialManager* manager,
                            TutorialEventTracker* tracker) {
    engine::PersistentCall out;
    if (call.tracker)
        out.target = engine::Ref<engine::Object>(tracker);
    else
        out.target = engine::Ref<engine::Object>(manager);
    out.operation = call.operation;
    return out;
}

// A step's page: its words and, when the step has one, its NEXT button.
GameObject* StepPage(int index, const Step& step, engine::Transform* parent,
                     TutorialManager* manager, TutorialEventTracker* tracker) {
    const std::string name = "TutorialStep" + std::to_string(index);
    engine::Image* page =
        ui::Panel(name.c_str(), parent, {0, 380}, {1100, 200}, {0.05f, 0.1f, 0.2f, 0.85f});
    GameObject* go = page->gameObject();
    go->SetActive(false);
    page->SetRaycastTarget(false);
    ui::Label("Words", go->transform(), {0, 40}, {1040, 100}, 30, step.words);
    if (!step.onNext.empty()) {
        Quorvale::UI::UIButton* next =
            ui::LabelledButton("StepNext", go->transform(), {0, -55}, {260, 70}, "NEXT",
                               {0.55f, 0.35f, 0.12f, 1.0f}, 28);
        for (const Call& call : step.onNext)
            next->onClick.AddPersistentListener(Bind(call, manager, tracker));
    }
    return go;
}

// The first battle's chapter on its step page: full sail, steering, the raider brought into a
// firing cone (held already or sailed into), then the fight; the tracker's waits move it on.
void PlaceSailingChapter(GameObject& page, TutorialEventTracker* tracker) {
    GameObject* go = GameObject::Create("SailingChapter", page.transform());
    go->AddComponent<engine::RectTransform>();
    auto* chapter = go->AddComponent<TutorialChapter>();
    struct Lesson {
        const char* name;
        const char* words;
        const char* wait;  // the tracker's wait, none for the last page
    };
    const Lesson lessons[] = {
        {"LessonThrottle", "Push the throttle all the way up: full sail!", "TrackThrottleInput"},
        {"LessonSteering", "Now steer to port and to starboard.", "TrackSteeringInput"},
        {"LessonCone", "Turn your guns on the raider: bring her into your firing cone.",
         "TrackEnemyEnteredCone"},
        {"LessonFight", "Sink the raider!", nullptr},
    };
    for (const Lesson& lesson : lessons) {
        engine::Text* words =
            ui::Label(lesson.name, go->transform(), {0, -150}, {1000, 60}, 28, lesson.words);
        words->gameObject()->SetActive(false);
        Chapter& p = chapter->chapters.emplace_back();
        p.ID = lesson.name;
        p.UIHelper = words->gameObject();
        if (lesson.wait) {
            engine::PersistentCall call;
            call.target = engine::Ref<engine::Object>(tracker);
            call.operation = lesson.wait;
            p.OnActivate.AddPersistentListener(call);
        }
    }
}

// The manager with the steps' menus; only the steps of `where` (map and battles, or harbour)
// get a page.
void PlaceManager(GameObject& root, engine::Transform* pages, const GameObject* harbour) {
    auto* manager = root.AddComponent<TutorialManager>();
    auto* tracker = root.AddComponent<TutorialEventTracker>();
    const std::vector<Step>& steps = Steps();
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        TutorialInfo& menu = manager->Menus.emplace_back();
        menu.Id = "Step" + std::to_string(i);
        menu.Name = menu.Id;
        const bool inHarbour = i == 3 || i == 6;
        if (inHarbour != (harbour != nullptr)) continue;
        const Step& step = steps[static_cast<std::size_t>(i)];
        menu.Holder = StepPage(i, step, pages, manager, tracker);
        GameObject& page = *menu.Holder.Get();
        switch (i) {
            case 1:
                PlaceSailingChapter(page, tracker);
                break;
            case 2:
                TutorialLessons::PlaceMapCamera(page, "HarbourLook", LocationID::Hub, false);
                break;
            case 3:
                TutorialLessons::PlaceHubCamera(page, *harbour);
                TutorialLessons::PlaceHarbourChapter(page, tracker);
                break;
            case 4:
                TutorialLessons::PlaceMapCamera(page, "SettlementLook",
                                                LocationID::Settlement_ClarenceTown, true);
                break;
            case 5:
                TutorialLessons::PlaceBattleChapter(page, tracker);
                break;
            case 6: {
                // The way out stays hidden until the last step is done: its completion shows
                // it again.
                GameObject* hold = GameObject::Create("FinishChapter", page.transform());
                Chapter& stay = hold->AddComponent<TutorialChapter>()->chapters.emplace_back();
                stay.ID = "HarbourFinish";
                stay.TurnOffByName.emplace_back(TutorialManager::kSetSailControl);
                // The equipment lesson opens from the page's own button.
                Quorvale::UI::UIButton* fit =
                    ui::LabelledButton("StepLesson", page.transform(), {-300, -55}, {260, 70},
                                       "FIT SHIP", {0.3f, 0.45f, 0.3f, 1.0f}, 28);
                engine::PersistentCall open = Bind({true, "OpenMenus"}, manager, tracker);
                open.argument = engine::MessageArg(std::string(TutorialLessons::kEquipmentMenu));
                fit->onClick.AddPersistentListener(open);
                break;
            }
            default:
                break;
        }
        for (const Call& call : step.onOpen)
            menu.MenuOpen.AddPersistentListener(Bind(call, manager, tracker));
    }
}

void BuildTutorial(engine::Scene scene) {
    // The map's tutorial set is the map alone: its screen, camera and input come with the
    // tutorial.
    if (LoadInScenes::CurrentSceneState() == ::SceneState::MissionMap &&
        !engine::SceneManager::IsLoaded(kMapEssentials)) {
        if (const auto* essentials = engine::SceneBuilders::Find(kMapEssentials))
            (*essentials)(scene);
    }
    GameObject* root = GameObject::Create(kTutorial);
    if (!engine::EventSystem::current()) root->AddComponent<engine::EventSystem>();
    root->SetActive(false);
    BattleCanvas::Make(*root, 30);
    PlaceManager(*root, root->transform(), nullptr);
    root->SetActive(true);
}

// The first tutorial battle: the encounter's destroy mission with the steering lesson.
void BuildMissionTutorial0(engine::Scene scene) {
    if (const auto* encounter = engine::SceneBuilders::Find("MissionDestroy")) (*encounter)(scene);
    GameObject* root = GameObject::Create("SteeringLesson");
    root->SetActive(false);
    BattleCanvas::Make(*root, 25);
    auto* lesson = root->AddComponent<SteeringTutorial>();
    const char* words[] = {"Sail on and look around: drag to turn the camera.",
                           "Well done. Now sink the raider."};
    for (int i = 0; i < 2; ++i) {
        const std::string name = "SteeringPage" + std::to_string(i);
        GameObject* page = ui::Box(name.c_str(), root->transform(), {0, 200}, {1000, 80});
        ui::Label("Words", page->transform(), {0, 0}, {1000, 80}, 28, words[i]);
        lesson->Pages.emplace_back(page);
    }
    GameObject* target = ui::Box("SteeringTarget", root->transform(), {0, 120}, {600, 60});
    ui::Label("Words", target->transform(), {0, 0}, {600, 60}, 26, "The radar shows your foe.");
    lesson->Target = target;
    root->SetActive(true);
}

// The second tutorial battle: the encounter's destroy mission, fought with the special shots.
void BuildMissionTutorial1(engine::Scene scene) {
    if (const auto* encounter = engine::SceneBuilders::Find("MissionDestroy")) (*encounter)(scene);
}

const engine::RegisterScene tutorial(kTutorial, BuildTutorial);
const engine::RegisterScene mission0(kMissionTutorial0, BuildMissionTutorial0);
const engine::RegisterScene mission1(kMissionTutorial1, BuildMissionTutorial1);

// Keeps the harbour's "Tutorial" control shown only while the tutorial is unfinished and not
// skipped.
class HubTutorialControl : public engine::Behaviour {
public:
    engine::Ref<GameObject> control;

    static bool Wanted() {
        return engine::PlayerPrefs::GetInt(TutorialManager::kIndexKey, 0) <
                   TutorialManager::kFinished &&
               SecurePlayerPrefs::GetInt(Quorvale::UI::TutorialUI::kSkipAllKey, 0) == 0;
    }

protected:
    void Update() override {
        if (GameObject* go = control.Get(); go && go->activeSelf() != Wanted())
            go->SetActive(Wanted());
    }
};

}  // namespace

void PlaceInHub(Quorvale::UI::MenuManager& menus, GameObject& canvas, GameObject& main) {
    Quorvale::UI::UIButton* button =
        ui::LabelledButton("Tutorial", main.transform(), {820, -300}, {240, 90}, "TUTORIAL",
                           {0.3f, 0.45f, 0.55f, 1.0f}, 28);
    button->onClick.AddListener(button, [] {
        if (auto* hub = engine::Object::FindObjectOfType<Quorvale::Hub::HubManager>())
            hub->ResumeTutorial();
    });
    button->gameObject()->SetActive(HubTutorialControl::Wanted());
    main.AddComponent<HubTutorialControl>()->control = button->gameObject();

    // The harbour steps bring their own tutorial manager; the last one brings the equipment
    // lesson.
    const int step = engine::PlayerPrefs::GetInt(TutorialManager::kIndexKey, 0);
    if (step != 3 && step != 6) return;
    if (step == 6) TutorialLessons::PlaceEquipmentLesson(menus, canvas.transform());
    // The harbour's controls, for the steps that hide and show them.
    if (!canvas.GetComponent<GUIInputController>()) canvas.AddComponent<GUIInputController>();
    GameObject* root = GameObject::Create("HubTutorial", canvas.transform());
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>();
    PlaceManager(*root, root->transform(), &main);
    root->SetActive(true);
}

}  // namespace content::TutorialScenes
