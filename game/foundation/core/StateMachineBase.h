#pragma once

#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/foundation/core/IStateMachine.h"
#include "game/foundation/core/StateList.h"

namespace Quorvale::States::Impl {

// A plain object-based state machine. Switching to no state exits the current one and leaves
// the machine without a state.
class StateMachineBase : public Api::IStateMachine {
public:
    void AddState(Api::IState* state) override { list_.Add(state); }
    void RemoveState(Api::IState* state) override { list_.Remove(state); }
    std::span<Api::IState* const> GetEnumerator() const override { return list_.States(); }
    int Count() const override { return list_.Count(); }
    Api::IState* GetState(int index) const override { return list_.Get(index); }
    Api::IState* GetCurrentState() const override { return list_.Current(); }
    std::vector<Api::IState*> GetAllStates() const override { return list_.All(); }
    void ExecuteCurrentState() override { list_.Execute(); }
    void SwitchState(int index) override { SwitchState(GetState(index)); }
    void SwitchState(Api::IState* state) override { list_.Switch(state); }

private:
    detail::StateList list_{false};
};

namespace Components {

// The component form. Switching to no state exits the current one, which stays recorded as
// current (and is still executed by ExecuteCurrentState).
class StateMachineBase : public engine::Behaviour, public Api::IStateMachine {
public:
    void AddState(Api::IState* state) override { list_.Add(state); }
    int Count() const override { return list_.Count(); }
    std::vector<Api::IState*> GetAllStates() const override { return list_.All(); }
    Api::IState* GetCurrentState() const override { return list_.Current(); }
    std::span<Api::IState* const> GetEnumerator() const override { return list_.States(); }
    Api::IState* GetState(int index) const override { return list_.Get(index); }
    void RemoveState(Api::IState* state) override { list_.Remove(state); }
    void ExecuteCurrentState() override { list_.Execute(); }
    void SwitchState(Api::IState* state) override { list_.Switch(state); }
    void SwitchState(int index) override { SwitchState(GetState(index)); }

protected:
    // Records `state` as current without exiting or entering anything.
    void StoreCurrentState(Api::IState* state) { list_.SetCurrent(state); }

private:
    detail::StateList list_{true};
};

}  // namespace Components
}  // namespace Quorvale::States::Impl
