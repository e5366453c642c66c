/*
 * Keeps the battle screen's objective line in step with the mission. A new objective binds the
 * line to its first condition, whose progress callback redraws it, while a forced text is written
 * over it without touching that binding. The two small behaviours at the end force such a text and
 * run scene actions when the mission begins.
 */
#include "game/missions/objectives/MissionObjectiveUI.h"

#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/objectives/Mission.h"

void MissionObjectiveUI::Awake() {
    MissionEvents::OnNewObjectiveBegin.Add(this, [this] { OnObjectiveBegin(); });
    MissionEvents::OnForceObjectiveText.Add(
        this, &MissionObjectiveUI::MissionEvents_OnForceObjectiveText);
    EventManager::OnRegisterPlayer.Add(this, &MissionObjectiveUI::OnRegisterPlayer);
}

void MissionObjectiveUI::OnDestroy() {
    // This subscription was a lambda, which cannot be named again, so it is removed by its owner
    // alone.
    MissionEvents::OnNewObjectiveBegin.Remove(this);
    MissionEvents::OnForceObjectiveText.Remove(
        this, &MissionObjectiveUI::MissionEvents_OnForceObjectiveText);
    EventManager::OnRegisterPlayer.Remove(this, &MissionObjectiveUI::OnRegisterPlayer);
    // The shown condition outlives the display only as long as its mission does.
    if (_mission) {
        for (Objective& line : objectives) {
            // The callback captured `this`; passing null empties the hook, so a later progress
            // report does not reach the destroyed display.
            if (line.condition) line.condition->SetConditionUpdatedCallback(nullptr, 0);
        }
    }
}

void MissionObjectiveUI::ShowText(engine::Text* text, const std::string& value) {
    if (engine::GameObject* frame = ObjectiveTextTemplate.Get()) {
        // An empty or one-byte text hides the frame, while "Go" shows it; the text itself is set
        // either way.
        frame->SetActive(value.size() > 1);
    }
    if (text) text->SetText(value);
}

void MissionObjectiveUI::OnObjectiveBegin() {
    if (!_mission) _mission = engine::Object::FindObjectOfType<Mission>();
    for (const auto& extra : _objective) {
        if (engine::Text* t = extra.Get()) t->gameObject()->SetActive(false);
    }
    _textIndex = 0;
    // Cleared before the early returns, so that no line keeps a pointer to a condition of the
    // previous objective.
    objectives.clear();
    Objective line;
    line.text = ObjectiveText;
    Mission* mission = _mission.Get();
    MissionObjective* current = mission ? mission->CurrentMissionObjective() : nullptr;
    if (!current || current->objectiveConditions().empty()) return;
    ObjectiveCondition* condition = current->Condition(0);
    if (!condition) return;
    condition->SetConditionUpdatedCallback([this](int index) { OnConditionUpdated(index); }, 0);
    line.condition = condition;
    line.amount = condition->GetConditionAmount();
    line.prefix = condition->GetPrefixes();
    objectives.push_back(std::move(line));
    // The callback fires only on later changes, so the first text is drawn by hand, once the line
    // is in the list.
    OnConditionUpdated(0);
}

void MissionObjectiveUI::OnConditionUpdated(int index) {
    if (index < 0 || index >= static_cast<int>(objectives.size())) return;
    const Objective& line = objectives[static_cast<std::size_t>(index)];
    const std::string text = line.prefix.empty() ? std::string() : line.prefix.front();
    ShowText(line.text.Get(), text);
}

void MissionObjectiveUI::MissionEvents_OnForceObjectiveText(const std::string& localiseID,
                                                            const std::string& defaultText) {
    std::string text;
    if (!localiseID.empty()) engine::LocalizationManager::TryGetTranslation(localiseID, text);
    // A key without a translation falls back to the default text. If both are empty the line is
    // blanked and its frame hidden, which is how MissionObjectiveText clears it on disable.
    if (text.empty()) text = defaultText;
    if (!objectives.empty()) {
        if (engine::Text* t = objectives.front().text.Get()) t->SetText(text);
    }
    ShowText(ObjectiveText.Get(), text);
}

void MissionObjectiveText::SetObjective(const std::string& localiseID) {
    // No fallback is given, so a key without a translation blanks the line.
    MissionEvents::ForceObjectiveText(localiseID, "");
}

void MissionStatusEvent::OnEnable() {
    MissionEvents::OnMissionBegin.Add(this, &MissionStatusEvent::Begin);
}

void MissionStatusEvent::OnDisable() {
    MissionEvents::OnMissionBegin.Remove(this, &MissionStatusEvent::Begin);
}
