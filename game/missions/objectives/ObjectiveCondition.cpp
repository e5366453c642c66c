/*
 * Connects a condition to its listeners: one replaceable progress callback and the success and
 * fail hooks.
 */
#include "game/missions/objectives/ObjectiveCondition.h"

#include <utility>

void ObjectiveCondition::SetConditionUpdatedCallback(std::function<void(int)> callback, int index) {
    // Clearing first keeps at most one callback, so passing null simply detaches the old one. The
    // index is handed back unchanged with each progress report.
    OnConditionUpdated.Clear();
    if (callback) OnConditionUpdated.Add(this, std::move(callback));
    conditionIndex = index;
}

void ObjectiveCondition::ConditionChanged() {
    if (!OnConditionUpdated.Empty()) OnConditionUpdated.Invoke(conditionIndex);
}

void ObjectiveCondition::RaiseSuccess() {
    if (!GlobalConditionSuccess.Empty()) GlobalConditionSuccess.Invoke();
    if (!ConditionSuccess.Empty()) ConditionSuccess.Invoke();
}

void ObjectiveCondition::RaiseFail() {
    if (!GlobalConditionFail.Empty()) GlobalConditionFail.Invoke();
    if (!ConditionFail.Empty()) ConditionFail.Invoke();
}
