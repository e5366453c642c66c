/*
 * Registers a scene that puts an event system, a canvas and an equipment screen under one root.
 * The item manager on the screen object gets one item per seed, and Equipment::PlaceScreen then
 * builds the screen's contents around that manager.
 */
#include "content/scenes/EquipmentTest.h"

#include <memory>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/Equipment.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneBuilders.h"
#include "engine/ui/EventSystem.h"
#include "game/items/equipment/EquipmentData.h"
#include "game/items/equipment/fitting/ItemManager.h"

namespace content {
namespace {

void BuildEquipmentTest(engine::Scene) {
    engine::GameObject* root = engine::GameObject::Create("EquipmentTestRoot");
    root->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = engine::GameObject::Create("EquipmentCanvas", root->transform());
    BattleCanvas::Make(*canvas);
    // Covers the whole canvas, so it is kept out of raycasts and cannot take a click. As the first
    // child it is drawn behind the screen.
    ui::Panel("Background", canvas->transform(), {0, 0},
              {BattleCanvas::kWidth, BattleCanvas::kHeight}, {0.05f, 0.08f, 0.12f, 1})
        ->SetRaycastTarget(false);
    engine::GameObject* screen = ui::Box(EquipmentTest::kScreen, canvas->transform(), {0, 0},
                                         {BattleCanvas::kWidth, BattleCanvas::kHeight});
    auto* manager = screen->AddComponent<Quorvale::Equipment::ItemManager>();
    // Items keep the order of the seeds, and the list is complete before PlaceScreen receives the
    // manager.
    for (const char* seed : EquipmentTest::kSeeds)
        manager->data.push_back(std::make_shared<Quorvale::Equipment::EquipmentData>(seed, true));
    Equipment::PlaceScreen(*manager, screen->transform());
}

const engine::RegisterScene kEquipmentTest(EquipmentTest::kSceneName, BuildEquipmentTest);

}  // namespace
}  // namespace content
