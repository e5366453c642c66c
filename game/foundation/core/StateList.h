#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "game/foundation/core/IState.h"

namespace Quorvale::States::Impl::detail {

// The list of states and the current state shared by the plain and the component machines.
class StateList {
public:
    // `keepExitedOnNone`: switching to no state leaves the exited state recorded as current
    // (the component machine) or clears it (the plain machine).
    explicit StateList(bool keepExitedOnNone) : keepExitedOnNone_(keepExitedOnNone) {}

    void Add(Api::IState* state) { _states.push_back(state); }
    void Remove(Api::IState* state) {
        auto it = std::find(_states.begin(), _states.end(), state);
        if (it != _states.end()) _states.erase(it);
    }
    std::span<Api::IState* const> States() const { return _states; }
    int Count() const { return static_cast<int>(_states.size()); }
    Api::IState* Get(int index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("index");
        return _states[static_cast<std::size_t>(index)];
    }
    Api::IState* Current() const { return _currentState; }
    // Records `state` as current without exiting or entering anything.
    void SetCurrent(Api::IState* state) { _currentState = state; }
    std::vector<Api::IState*> All() const { return _states; }
    void Execute() {
        if (_currentState) _currentState->Execute();
    }
    void Switch(Api::IState* state) {
        if (_currentState) _currentState->Exit();
        if (!state && keepExitedOnNone_) return;
        _currentState = state;
        if (_currentState) _currentState->Enter();
    }

private:
    std::vector<Api::IState*> _states;
    Api::IState* _currentState = nullptr;
    bool keepExitedOnNone_;
};

}  // namespace Quorvale::States::Impl::detail
