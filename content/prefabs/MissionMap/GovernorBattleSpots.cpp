// The map spots of the governor quests that lead into battles of their own, of the dialogue quest,
// and of the sudden quests; and the sudden quests' timer:
//   "MissionMap/GovernorBattleSpot"    a custom-scene quest's spot (canyon, rescue, custom)
//   "MissionMap/GovernorFortIcon"      a fort-defence quest's battle icon, whose own scene list
//                                      is the defence
//   "MissionMap/GovernorDialogueSpot"  a dialogue quest's spot with its chapter
//                                      "MissionMap/GovernorDialogueChapter"
//   "MissionMap/SuddenQuestSpot"       a sudden quest's spot
//   "Singleton/QuestTimer"             the sudden quests' timer
// The quest spots open the map's quest popup "SettlementQuestMenu".
#include <string>
#include <vector>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/Battle.h"
#include "content/scenes/EndAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/i18n/Localize.h"
#include "game/quests/QuestTimer.h"
#include "game/quests/TutorialChapter.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/worldmap/mapscene/locations/MapLocationCustomScenes.h"
#include "game/worldmap/mapscene/locations/MapLocationDialogue.h"

namespace content {

namespace {

constexpr const char* kDialogueChapter = "MissionMap/GovernorDialogueChapter";

MapLocationCustomScenes* QuestSpot(engine::GameObject& root) {
    auto* spot = root.AddComponent<MapLocationCustomScenes>();
    spot->LocationID = ::LocationID::Settlement_Quest;
    spot->MenuName = "SettlementQuestMenu";
    return spot;
}

const engine::RegisterTemplate kBattleSpot("MissionMap/GovernorBattleSpot",
                                           [](engine::GameObject& root) { QuestSpot(root); });
const engine::RegisterTemplate kSuddenSpot("MissionMap/SuddenQuestSpot",
                                           [](engine::GameObject& root) { QuestSpot(root); });

const engine::RegisterTemplate kFortIcon(
    "MissionMap/GovernorFortIcon", [](engine::GameObject& root) {
        QuestSpot(root)->Scenes = {"Fort_Easy_A", Battle::kEssentials, EndAnimations::kVictoryScene,
                                   EndAnimations::kDefeatScene, "SettlementFortDefence"};
    });

const engine::RegisterTemplate kDialogueSpot("MissionMap/GovernorDialogueSpot",
                                             [](engine::GameObject& root) {
                                                 auto* spot =
                                                     root.AddComponent<MapLocationDialogue>();
                                                 spot->LocationID = ::LocationID::Settlement_Quest;
                                                 spot->TutorialChapterTemplate =
                                                     engine::Templates::Find(kDialogueChapter);
                                             });

// One page over the map: the governor's envoy speaks; CONTINUE ends the chapter.
const engine::RegisterTemplate kChapter(kDialogueChapter, [](engine::GameObject& root) {
    BattleCanvas::Make(root, 40);
    engine::GameObject* chapterObject = &root;
    auto* chapter = chapterObject->AddComponent<TutorialChapter>();
    engine::Image* panel = ui::Panel("EnvoyPage", chapterObject->transform(), {0, -300},
                                     {1200, 240}, {0.05f, 0.1f, 0.2f, 0.9f});
    panel->gameObject()->SetActive(false);
    engine::Text* words = ui::TextBox("Words", panel->transform(), {0, 40}, {1140, 120}, 30);
    words->gameObject()->AddComponent<engine::Localize>()->SetTerm(
        "GovernorMissions/EnvoyTidings_Words");
    Quorvale::UI::UIButton* next =
        ui::LabelledButton("EnvoyContinue", panel->transform(), {0, -70}, {260, 70}, "CONTINUE",
                           {0.55f, 0.35f, 0.12f, 1.0f}, 26);
    next->onClick.AddListener(chapterObject, [] { TutorialManager::NextChapter(); });
    Chapter& page = chapter->chapters.emplace_back();
    page.ID = "Envoy";
    page.UIHelper = panel->gameObject();
});

const engine::RegisterTemplate kTimer("Singleton/QuestTimer", [](engine::GameObject& root) {
    root.AddComponent<QuestTimer>();
});

}  // namespace

}  // namespace content
