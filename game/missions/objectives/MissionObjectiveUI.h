#pragma once

#include <string>
#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class Mission;
class ObjectiveCondition;

// The battle screen's objective line: the display text of the running objective's first
// condition, or a text that a scripted sequence forces in its place. The line's frame shows
// only while the line has more than one character of text.
class MissionObjectiveUI : public engine::Behaviour {
public:
    struct Objective {
        engine::Ref<engine::Text> text;
        std::vector<engine::Ref<engine::Text>> texts;
        std::vector<std::string> prefix;
        int amount = 0;
        ObjectiveCondition* condition = nullptr;
    };

    engine::Ref<engine::Text> ObjectiveText;
    engine::Ref<engine::GameObject> ObjectiveTextTemplate;
    float DistanceTweak = 0.0f;
    std::vector<engine::Ref<engine::Text>> _objective;
    std::vector<Objective> objectives;

    // Rebuilds the line for the mission's current objective.
    virtual void OnObjectiveBegin();
    void OnConditionUpdated(int index);
    void MissionEvents_OnForceObjectiveText(const std::string& localiseID,
                                            const std::string& defaultText);
    void OnRegisterPlayer(engine::Transform* player) { _player = player; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowText(engine::Text* text, const std::string& value);

    engine::Ref<Mission> _mission;
    engine::Ref<engine::Transform> _player;
    int _textIndex = 0;
};

// Forces its localised text onto the objective line while its object is active; clears the
// line when deactivated.
class MissionObjectiveText : public engine::Behaviour {
public:
    std::string LocaliseID;

    void SetObjective() { SetObjective(LocaliseID); }
    void SetObjective(const std::string& localiseID);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override { SetObjective(); }
    void OnDisable() override { SetObjective(""); }
};

// Runs its authored scene actions when the mission begins.
class MissionStatusEvent : public engine::Behaviour {
public:
    engine::AuthoredEvent<> OnStart;

    void Begin() { OnStart.Invoke(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
