#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/worldmap/api/QuestLocationRequest.h"

namespace engine {
class GameObject;
}
class MapIconUI;

// The map scene's answer to the quests' requests for a map spot (`PlaceQuestLocation`): it
// copies the spot's template, hands it the popup text and the accept action (and, for a spot
// that loads scenes, their list), gives it the quest icon when the template names none and
// moves it as asked (near a place, on a circle around it, or anywhere near the origin). A
// dialogue spot is handed the quest it completes. A template that does not exist, or carries no
// quest spot, is logged and answers none; so does a request for a place that is not on the map.
class QuestLocationPlacer : public engine::Behaviour {
public:
    engine::Ref<MapIconUI> MapIconTemplate;

    engine::GameObject* Place(const QuestLocationRequest& request);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
