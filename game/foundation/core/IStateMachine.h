#pragma once

#include <span>
#include <vector>

#include "game/foundation/core/IState.h"

namespace Quorvale::States::Api {

// An object-based state machine: an ordered list of states (held, not owned: the machine's
// owner keeps its states alive) and the current one.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void AddState(IState* state) = 0;
    virtual void RemoveState(IState* state) = 0;
    // The states in list order.
    virtual std::span<IState* const> GetEnumerator() const = 0;
    virtual int Count() const = 0;
    // Throws std::out_of_range("index") for an index outside the list.
    virtual IState* GetState(int index) const = 0;
    virtual IState* GetCurrentState() const = 0;
    virtual std::vector<IState*> GetAllStates() const = 0;
    virtual void SwitchState(int index) = 0;
    virtual void SwitchState(IState* state) = 0;
    virtual void ExecuteCurrentState() = 0;
};

}  // namespace Quorvale::States::Api
