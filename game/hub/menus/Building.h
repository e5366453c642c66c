#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/hub/api/MenuBaseData.h"

namespace Quorvale::Hub {

// The model of one level of a building, on the root of the level's template; `construction` is
// the scaffolding shown while an upgrade runs (may be none).
class BuildingModel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> construction;

    // Shows or hides the construction site, when the model has one.
    void SetConstructionActive(bool value) {
        if (construction) construction->SetActive(value);
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        auto* copy = CloneComponent(*this, target);
        copy->construction = construction;
        return copy;
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

// A building's place in the hub: it shows the model of the building's level (one template per
// level, index = level), the scaffolding while an upgrade runs, and each frame asks the
// building to finish a due upgrade, which is what completes timed upgrades while the hub is
// shown.
class Building : public engine::Behaviour {
public:
    std::vector<engine::Template> buildings;  // level models, index = level
    std::shared_ptr<MenuBaseData> menuData;
    int curLevel = -1;

    BuildingModel* CurrentModel() const { return _currentModel.Get(); }
    void SetConstruction(bool active);
    void UpdateBuilding(int currentLevel);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        auto* copy = CloneComponent(*this, target);
        copy->buildings = buildings;
        copy->menuData = menuData;
        return copy;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    virtual void OnUpgrade();

private:
    engine::Ref<BuildingModel> _currentModel;
    engine::Ref<engine::GameObject> _currentObject;
    bool _subscribed = false;
};

}  // namespace Quorvale::Hub
