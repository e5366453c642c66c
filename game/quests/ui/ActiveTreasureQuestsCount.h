#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A badge with the number of treasure maps the player holds and has not yet found, read once
// when it is created: with none the badge is hidden, otherwise the text shows the number (the
// badge keeps the visibility it was given).
class ActiveTreasureQuestsCount : public engine::Behaviour {
public:
    engine::Ref<engine::Text> TreasureQuestsText;
    engine::Ref<engine::GameObject> NotificationObject;

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
};
