/*
 * Keeps the model standing in the hub in step with the building's saved progress. Enabling
 * subscribes to the progress events and draws the current state; after that, Update drives due
 * upgrades, whose events swap the model or show the scaffolding.
 */
#include "game/hub/menus/Building.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "game/hub/BuildingProgress.h"

namespace Quorvale::Hub {

void BuildingModel::RemapReferences(const engine::CloneMap& map) {
    construction = map.Remap(construction);
}

void Building::OnEnable() {
    if (!menuData) return;
    BuildingProgress& progress = BuildingProgress::Of(menuData);
    progress.OnUpgrade.Add(this, &Building::OnUpgrade);
    progress.OnUpgradeStarted.Add(this, &Building::SetConstruction);
    _subscribed = true;
    UpdateBuilding(progress.GetLevel());
    // Has to follow UpdateBuilding, which hides the scaffolding on a new model; the other way
    // round, a running upgrade would show none.
    SetConstruction(progress.GetCurrentBuildTime() > 0);
}

void Building::OnDisable() {
    if (!_subscribed || !menuData) return;
    BuildingProgress& progress = BuildingProgress::Of(menuData);
    progress.OnUpgrade.Remove(this, &Building::OnUpgrade);
    progress.OnUpgradeStarted.Remove(this, &Building::SetConstruction);
    _subscribed = false;
}

void Building::Update() {
    if (menuData) BuildingProgress::Of(menuData).CheckUpgrade(false);
}

void Building::SetConstruction(bool active) {
    BuildingModel* model = _currentModel.Get();
    if (model) model->SetConstructionActive(active);
}

void Building::OnUpgrade() {
    if (menuData) UpdateBuilding(BuildingProgress::Of(menuData).GetLevel());
}

void Building::UpdateBuilding(int currentLevel) {
    // An unchanged level keeps its model, and so does one without a template: with 3 templates,
    // levels 0 to 2 are accepted and 3 is ignored.
    if (currentLevel == curLevel || currentLevel < 0 ||
        currentLevel >= static_cast<int>(buildings.size()))
        return;
    const engine::Template& level = buildings[static_cast<std::size_t>(currentLevel)];
    if (!level) return;
    // The old model goes only once the new template is known to exist, so an empty entry leaves
    // the building standing.
    if (engine::GameObject* old = _currentObject.Get()) engine::Object::Destroy(old);
    engine::GameObject* object = engine::Object::Instantiate(level, transform());
    object->SetActive(true);
    object->transform()->SetLocalPosition({});
    object->transform()->SetLocalRotation(engine::Quaternion::Identity());
    curLevel = currentLevel;
    _currentObject = object;
    _currentModel = object->GetComponent<BuildingModel>();
    SetConstruction(false);
}

}  // namespace Quorvale::Hub
