#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Quorvale::Achievements {

// One row of a card's checklist: its title, coloured and marked by whether it is done.
class AchievementConditionItemUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> TitleText;
    engine::Color CompleteColor = engine::Color::Green();
    engine::Color InCompleteColor = engine::Color::White();
    engine::Ref<engine::GameObject> Complete;    // shown when the row is done
    engine::Ref<engine::GameObject> InComplete;  // shown when it is not

    virtual void SetTitle(const std::string& value);
    virtual void SetState(bool value);

protected:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Quorvale::Achievements
