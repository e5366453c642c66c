#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/hub/api/UnlockType.h"
#include "game/hub/shipyard/GarageSelectionButton.h"

namespace Quorvale::Garage {

// One row of a locked ship's unmet and met requirements: its text and a check or a cross.
class RequirementEntry : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Header;
    engine::Ref<engine::GameObject> Check;
    engine::Ref<engine::GameObject> Cross;

    void SetRequirement(const Requirement& req, bool completed);
    void SetActive(bool value) { gameObject()->SetActive(value); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

// The requirement rows of a locked ship: row i shows requirement i; rows beyond the ship's
// requirements hide, requirements beyond the rows are not shown.
class GarageShipRequirementsUI : public GarageSelectionButton {
public:
    engine::Ref<engine::GameObject> Container;
    std::vector<engine::Ref<RequirementEntry>> Entries;

    void Init(std::function<void()> callback) override {}
    void SetActive() override {
        if (auto* c = Container.Get()) c->SetActive(true);
    }
    void SetInActive() override {
        if (auto* c = Container.Get()) c->SetActive(false);
    }
    void SetRequirements(const std::vector<bool>& states, GaragePlayer* model);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Quorvale::Garage
