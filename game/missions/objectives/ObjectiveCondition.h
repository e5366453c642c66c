#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/foundation/events/HandlerTypes.h"

// A live condition of an objective, built from one authored record when its objective starts.
// It reports its outcome through its hooks (the shared-condition hook first, then the
// objective's), its progress through `ConditionChanged`, and gives the objective line its
// display texts.
class ObjectiveCondition {
public:
    ObjectiveCondition() = default;
    ObjectiveCondition(const ObjectiveCondition&) = delete;
    ObjectiveCondition& operator=(const ObjectiveCondition&) = delete;
    virtual ~ObjectiveCondition() = default;

    bool Active() const { return _active; }
    bool Complete() const { return _complete; }

    Event ConditionFail;
    Event ConditionSuccess;
    Event GlobalConditionSuccess;
    Event GlobalConditionFail;
    GenericDelegate<int> OnConditionUpdated;

    virtual void Reset() { OnConditionUpdated.Clear(); }
    virtual void Begin() { _active = true; }
    virtual void Stop() {
        _active = false;
        _complete = true;
    }
    virtual void UpdateCondition() {}
    // The progress callback of the objective line, replacing any earlier one.
    virtual void SetConditionUpdatedCallback(std::function<void(int)> callback, int index);
    virtual void ConditionChanged();
    // How many display lines the condition has.
    virtual int GetConditionAmount() const { return 1; }
    virtual std::vector<std::string> GetPrefixes() const { return {}; }
    virtual std::vector<std::string> GetSuffix() const { return {}; }

protected:
    // The shared hook first, then the objective's, each only when someone listens.
    void RaiseSuccess();
    void RaiseFail();

    int conditionIndex = 0;

private:
    bool _active = false;
    bool _complete = false;
};
