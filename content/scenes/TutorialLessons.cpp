// The step-indexed tutorial's lessons: the tutorial battles' ship, the second battle's chapter
// (the mark to sail to, chain shot, the sinking, the boarding and the hold), the map and
// harbour cameras, and the harbour's equipment lesson.
#include "content/scenes/TutorialLessons.h"

#include <string>

#include "content/prefabs/Battle/Essentials.h"
#include "content/prefabs/UI/Equipment.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/api/UpgradeSlotType.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/quests/TutorialChapter.h"
#include "game/quests/tutorial/TutorialTrigger.h"
#include "game/quests/tutorial/steptutorial/TutorialEquipmentManager.h"
#include "game/quests/tutorial/steptutorial/TutorialEventTracker.h"
#include "game/quests/tutorial/steptutorial/TutorialHubCamera.h"
#include "game/quests/tutorial/steptutorial/TutorialMissionMapCamera.h"
#include "game/quests/tutorial/steptutorial/TutorialPlayer.h"
#include "game/ships/core/PlayerSpawner.h"

namespace content::TutorialLessons {
namespace {

using engine::GameObject;
using Quorvale::Tutorial::TutorialEventTracker;

// Where the second battle's mark lies: ahead of the player's start, clear of the mortar's mark
// that rides 30 units before the bow, and above the sea's own collider (a hull stands 3 units
// above the water).
constexpr engine::Vector3 kMarkAt{0.0f, 3.0f, 20.0f};
// Centred on kMarkAt, the volume spans x -15 to 15, height 1 to 5 and z 16 to 24. It thus stays
// above the water, takes in a hull at height 3 and, for a start at z 0, ends 6 units short of the
// mortar's mark.
constexpr engine::Vector3 kMarkSize{30.0f, 4.0f, 8.0f};

// The shared builder makes the ship and leaves the choice of player class to this callback. The
// cargo slot is added before the player is returned, so whatever the builder does with it
// afterwards already finds the slot.
void TutorialPlayerTemplate(GameObject& root) {
    Essentials::BuildPlayer(root, [](GameObject& go) -> Player* {
        auto* player = go.AddComponent<TutorialPlayer>();
        player->CustomUpgradeSlot.push_back({::UpgradeSlotType::Cargo, kCargo});
        return player;
    });
}

const engine::RegisterTemplate kPlayerTemplate(kPlayer, TutorialPlayerTemplate);

// Names the operation by a string, which the compiler cannot check. If a method named in one of
// the lists below is renamed, its string has to be changed by hand.
engine::PersistentCall Call(engine::Object* target, const char* operation) {
    engine::PersistentCall call;
    call.target = engine::Ref<engine::Object>(target);
    call.operation = operation;
    return call;
}

// A chapter on `parent` whose pages are the labels `pages` with `words`.
TutorialChapter* Chapter(const char* name, engine::Transform* parent, const char* const* pages,
                         const char* const* words, int count, engine::Vector2 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    auto* chapter = go->AddComponent<TutorialChapter>();
    // `pages` and `words` are read side by side up to `count`, with no check of their lengths. The
    // callers count the pages, so each must supply at least as many lines of words.
    for (int i = 0; i < count; ++i) {
        engine::Text* label = ui::Label(pages[i], go->transform(), at, {1000, 60}, 28, words[i]);
        // All labels share the position `at`, so they start hidden; shown together they would lie
        // on top of each other.
        label->gameObject()->SetActive(false);
        ::Chapter& page = chapter->chapters.emplace_back();
        // The page's ID is also the name of its label's object.
        page.ID = pages[i];
        page.UIHelper = label->gameObject();
    }
    return chapter;
}

}  // namespace

// Gives the spawner the tutorial ship if a tutorial battle is among the scenes being loaded. With
// no loader or no such scene, the spawner keeps the template it had. It only sets the template, so
// it must be called before the player is spawned.
void UseTutorialShip(PlayerSpawner& spawner) {
    const LoadInScenes* loader = LoadInScenes::Instance();
    if (!loader) return;
    for (const std::string& scene : loader->LoadingSet()) {
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the scene's name begins with kMissionTutorial. A name that merely contains it
        // further on does not count.
        if (scene.rfind(kMissionTutorial, 0) == 0) {
            spawner.PlayerTemplate = engine::Templates::Find(kPlayer);
            return;
        }
    }
}

// Builds the chapter first, then adds to its pages by index: the mark to page 0 and the waits to
// the pages between the first and the last. Adding a page means adding to the words and the waits
// at the same position.
void PlaceBattleChapter(GameObject& page, TutorialEventTracker* tracker) {
    const char* words[] = {"Hoist the sails and make for the marker ahead.",
                           "Load chain shot: it tears the enemy's sails.",
                           "Chain tears sails; round shot sinks. Load BALL and sink the raider!",
                           "Board the wreck and see what she carried.",
                           "Press TAKE ALL to fill your hold.",
                           "A fine prize, captain. Press NEXT."};
    TutorialChapter* chapter = Chapter("BattleChapter", page.transform(), kBattlePages, words,
                                       static_cast<int>(std::size(kBattlePages)), {0, -150});
    // The first page's mark: a volume at sea, there only while the page shows.
    GameObject* mark = GameObject::Create(kSailOutMark);
    // The mark has no parent, so it does not follow the page's object on and off; the WorldHelper
    // link set below ties it to its page.
    mark->transform()->SetPosition(kMarkAt);
    auto* box = mark->AddComponent<engine::BoxCollider>();
    box->SetSize(kMarkSize);
    box->SetIsTrigger(true);
    // Kinematic, so neither gravity nor a hull moves the mark from its place.
    mark->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    mark->AddComponent<TutorialTrigger>();
    mark->SetActive(false);
    chapter->chapters[0].WorldHelper = mark;
    // Entry i belongs to page i. The first and last pages have none: nullptr means that no tracker
    // call is added. Page 1, on chain shot, for instance calls "TrackChainShotEquip" when it is
    // activated.
    const char* waits[] = {
        nullptr, "TrackChainShotEquip", "TrackCrippledEnemy", "TrackBoardingEvent", "TrackTakeAll",
        nullptr};
    for (std::size_t i = 0; i < chapter->chapters.size(); ++i) {
        if (waits[i])
            chapter->chapters[i].OnActivate.AddPersistentListener(Call(tracker, waits[i]));
    }
}

// Built like the battle chapter, but with no mark at sea and with a wait on every page.
void PlaceHarbourChapter(GameObject& page, TutorialEventTracker* tracker) {
    const char* words[] = {"Your orders are in the quest log: open it.",
                           "Close the log and visit the shipyard.",
                           "Open your ship's page.",
                           "Strengthen her: buy an upgrade.",
                           "Back to the harbour.",
                           "Press SET SAIL to put to sea again."};
    TutorialChapter* chapter = Chapter("HarbourChapter", page.transform(), kHarbourPages, words,
                                       static_cast<int>(std::size(kHarbourPages)), {0, -150});
    // Each page's wait in turn; the set-sail wait, armed last, ends the step.
    const char* waits[] = {"TrackQuestLogOpen", "TrackShipyardOpen",   "TrackOpenUpgrades",
                           "TrackBuyUpgrade",   "TrackShipyardClosed", "TrackSetSail"};
    // Needs no test for null, as all six entries are set; an empty entry added later would call
    // for the check made in the battle chapter.
    for (std::size_t i = 0; i < chapter->chapters.size(); ++i)
        chapter->chapters[i].OnActivate.AddPersistentListener(Call(tracker, waits[i]));
}

// Places a camera move to `location` on the map. With `thenPlayer` a second object follows that
// resets the camera, and it starts only when the first move is complete.
void PlaceMapCamera(GameObject& page, const char* name, LocationID location, bool thenPlayer) {
    GameObject* go = GameObject::Create(name, page.transform());
    auto* camera = go->AddComponent<TutorialMissionMapCamera>();
    camera->FindObject = TutorialMissionMapCamera::FindType::LocationID;
    camera->LocationID = location;
    if (!thenPlayer) return;
    const std::string back = std::string(name) + "Back";
    GameObject* backGo = GameObject::Create(back, page.transform());
    // Switched off before its camera component is added, so that the reset does not start along
    // with the first move.
    backGo->SetActive(false);
    backGo->AddComponent<TutorialMissionMapCamera>()->FindObject =
        TutorialMissionMapCamera::FindType::Reset;
    // The listener holds a reference that is checked when it fires, not a bare pointer: if the
    // second object is gone by then, nothing happens.
    const engine::Ref<GameObject> next(backGo);
    camera->OnComplete.AddListener(go, [next] {
        if (GameObject* n = next.Get()) n->SetActive(true);
    });
}

void PlaceHubCamera(GameObject& page, const GameObject& mainMenu) {
    GameObject* go = GameObject::Create("HarbourCamera", page.transform());
    auto* camera = go->AddComponent<TutorialHubCamera>();
    camera->ResetCameraToObject = true;
    // The menu is passed on by name, not as an object, so it must already bear its final name when
    // this is called.
    camera->UICameraName = mainMenu.name();
}

// The menu is built switched off and left so; the last step enters it with the menu manager under
// the same constant that names its object.
void PlaceEquipmentLesson(Quorvale::UI::MenuManager& menus, engine::Transform* canvas) {
    GameObject* menu = ui::Box(kEquipmentMenu, canvas, {0, 0}, {1920, 1080});
    menu->SetActive(false);
    menu->AddComponent<engine::Image>()->SetColor({0.05f, 0.08f, 0.12f, 0.98f});
    auto* lesson = menu->AddComponent<Quorvale::Equipment::TutorialEquipmentManager>();
    // The lesson manager is itself handed to the shared equipment builders, so the lesson runs on
    // the same screen parts that they place.
    Equipment::PlaceScreen(*lesson, menu->transform());
    Equipment::PlaceStatsAndCombine(*lesson, *menu);
    const char* words[] = {"Pick the cannon in the list below.",
                           "Now pick the empty cannon slot.",
                           "Press EQUIP to fit it.",
                           "A second cannon! Pick the fitted one and the new one.",
                           "Press SWITCH to swap them.",
                           "Spare cannons make fitted ones stronger: press COMBINE.",
                           "Confirm the combine.",
                           "Your ship is fitted."};
    TutorialChapter* chapter =
        Chapter("EquipmentChapter", menu->transform(), kEquipmentPages, words,
                static_cast<int>(std::size(kEquipmentPages)), {0, 480});
    // Unlike the other chapters, each page makes the same call, and makes it on the lesson rather
    // than on a tracker. Every activated page asks the lesson for its next state, so the order of
    // the pages has to match the order of the lesson's states.
    for (::Chapter& page : chapter->chapters)
        page.OnActivate.AddPersistentListener(Call(lesson, "NextState"));
    lesson->TutorialNarrative = chapter;
    ui::AddMenu(menus, menu, kEquipmentMenu);
}

}  // namespace content::TutorialLessons
