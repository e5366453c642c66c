// An authored story battle: placed targets under "Targets" for the story mission's destroy
// objective; once they are sunk the second objective sends the ambush, two story enemies held
// back at the far side of the sea, one ship at a time, and the final one when both have sunk.
// The ambush's objective is over when the final enemy and whatever of the group is still
// afloat have sunk.
#include <memory>
#include <string>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/Enemies/Enemies.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/i18n/Localize.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ai/ships/Enemy.h"
#include "game/ai/ships/StoryEnemy.h"
#include "game/missions/kinds/SequentialAttack.h"
#include "game/missions/kinds/StoryMission.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/quests/story/StoryNarrativeSelector.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace content {
namespace {

engine::GameObject* Place(const char* path, engine::Vector3 at, engine::Transform* parent) {
    engine::GameObject* go = engine::Object::Instantiate(engine::Templates::Find(path), at,
                                                         engine::Quaternion::Identity());
    if (go && parent) go->transform()->SetParent(parent, true);
    return go;
}

// The story's word before the first battle, once per profile: a page over the battle screen
// that the player's CONTINUE moves on (the battle sails on behind it). It stands above the
// ship, clear of the controls along the bottom, which stay in the player's hand.
void PlaceNarrative() {
    engine::GameObject* root = engine::GameObject::Create("StoryNarrative");
    root->SetActive(false);  // the selector looks for its narrative once it is filled
    BattleCanvas::Make(*root, 5);
    engine::GameObject* chapterObject = engine::GameObject::Create("FirstBattleNarrative");
    chapterObject->transform()->SetParent(root->transform(), false);
    chapterObject->AddComponent<engine::RectTransform>();
    chapterObject->SetActive(false);
    auto* chapter = chapterObject->AddComponent<TutorialChapter>();
    engine::Image* panel = ui::Panel("NarrativePage", chapterObject->transform(), {0, 250},
                                     {1200, 240}, {0.05f, 0.1f, 0.2f, 0.85f});
    panel->gameObject()->SetActive(false);
    engine::Text* words = ui::TextBox("Words", panel->transform(), {0, 40}, {1140, 120}, 30);
    words->gameObject()->AddComponent<engine::Localize>()->SetTerm("Story/FirstBattle Narrative");
    engine::GameObject* next = ui::Panel("NarrativeContinue", panel->transform(), {0, -70},
                                         {260, 70}, {0.55f, 0.35f, 0.12f, 1.0f})
                                   ->gameObject();
    auto* button = next->AddComponent<Quorvale::UI::UIButton>();
    button->rect = next->GetComponent<engine::RectTransform>();
    engine::Text* label = ui::TextBox("Label", next->transform(), {0, 0}, {240, 60}, 26);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->gameObject()->AddComponent<engine::Localize>()->SetTerm("Story/Continue");
    button->SetTextComponent(label);
    button->onClick.AddListener(chapterObject, [] { TutorialManager::NextChapter(); });
    Chapter& page = chapter->chapters.emplace_back();
    page.ID = "Sink the raiders";
    page.UIHelper = panel->gameObject();

    auto* selector = root->AddComponent<StoryNarrativeSelector>();
    selector->Narratives.push_back(
        {StoryQuestID::StoryQuest1, engine::Ref<TutorialChapter>(chapter), true});
    root->SetActive(true);
}

void Build(engine::Scene) {
    // Every ship starts on the battle sea, well inside its walls (content/scenes/Battle.h).
    engine::GameObject* targets = engine::GameObject::Create("Targets");
    Place(Enemies::kWanderer, {200.0f, 0.0f, 200.0f}, targets->transform());
    Place(Enemies::kWanderer, {-200.0f, 0.0f, 200.0f}, targets->transform());

    engine::GameObject* ambush = engine::GameObject::Create("Ambush");
    ambush->SetActive(false);
    auto* attack = ambush->AddComponent<SequentialAttack>();
    // A waiting ship keeps its tree and its cones off: it neither sails nor fires until it
    // is sent, or until it is shot.
    auto lieInWait = [](engine::GameObject* ship) {
        auto* enemy = ship->GetComponent<StoryEnemy>();
        enemy->WaitOnStart = true;
        if (enemy->FiringCones) enemy->FiringCones->SetActive(false);
        return enemy;
    };
    const engine::Vector3 lairs[] = {{-230.0f, 0.0f, -240.0f}, {230.0f, 0.0f, -240.0f}};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* ship = Place(Enemies::kStoryEnemy, lairs[i], nullptr);
        ship->SetName("Ambusher" + std::to_string(i));
        attack->Enemies.emplace_back(lieInWait(ship));
    }
    engine::GameObject* final = Place(Enemies::kStoryEnemy, {0.0f, 0.0f, -265.0f}, nullptr);
    final->SetName("Final");
    StoryEnemy* last = lieInWait(final);
    attack->Final = last;
    // The final ship's end: the objective is over, or waits for the group's ships still afloat.
    last->OnKilled.AddPersistentListener({attack, "StartKillRemainingEnemies", {}});

    engine::GameObject* go = engine::GameObject::Create("StoryMission");
    go->SetActive(false);
    auto* mission = go->AddComponent<StoryMission>();
    mission->DynamicDestructibles = std::make_shared<MissionDestructibles>();
    mission->DynamicDestructibles->Root = targets->transform();
    mission->DynamicDestructibles->LocalisedID = "Objectives/Destroy Targets Objective";
    ObjectiveConditionData destroy;
    destroy.ConditionType = ConditionType::DestroyTargets;
    mission->Objectives.push_back(
        std::make_shared<MissionObjective>(std::vector<ObjectiveConditionData>{destroy}));
    ObjectiveConditionData survive;
    survive.ConditionType = ConditionType::EnableSceneObjects;
    survive.EnableSceneObjects = {engine::Ref<engine::GameObject>(ambush)};
    survive.SendMessageString = "SendEnemies";
    mission->Objectives.push_back(
        std::make_shared<MissionObjective>(std::vector<ObjectiveConditionData>{survive}));
    go->SetActive(true);
    PlaceNarrative();
}

const engine::RegisterScene registration("StoryBattle", Build);

}  // namespace
}  // namespace content
