#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/serial/Fields.h"

// A state machine over an enumeration whose owner writes, for the states it cares about,
// operations named "Begin_", "Update_" and "End_" followed by the state's name, registered as
// calls by name (engine::Messages::Register<Owner>("Begin_ShowLogo", &Owner::Begin_ShowLogo)).
// The machine binds them once, when it is made; a missing one is simply skipped.
//
// The enumeration lists its names with SALTREIGN_ENUM and numbers its values 0 .. N - 1:
//   enum class Phase : int { ShowLogo = 0, LoadScene = 1 };
//   SALTREIGN_ENUM(Phase, "Phase", {Phase::ShowLogo, "ShowLogo"}, {Phase::LoadScene, "LoadScene"})
//   StateMachine<Phase> machine(this);   // in the owner's set-up
//   machine.SetState(Phase::LoadScene, false);
//   machine.Update();                    // every tick
template <class T>
class StateMachine {
    static_assert(std::is_enum_v<T>, "T must be an enumerated type");
    static_assert(sizeof(T) == 4, "T must be an enumerated type of 32-bit integer width");

public:
    // Binds the owner's operations; throws std::invalid_argument when the owner is missing or
    // the enumeration's values are not numbered 0 .. N - 1.
    explicit StateMachine(engine::Component* stateClass) : stateClass_(stateClass) {
        if (!stateClass_) throw std::invalid_argument("stateClass");
        const auto& values = engine::serial::EnumTraits<T>::kValues;
        const std::size_t count = std::size(values);
        StartState_.resize(count);
        UpdateState_.resize(count);
        EndState_.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (static_cast<std::size_t>(values[i].first) != i) {
                throw std::invalid_argument("T must number its values 0 to N - 1");
            }
            const std::string name(values[i].second);
            StartState_[i] = Bind("Begin_" + name);
            UpdateState_[i] = Bind("Update_" + name);
            EndState_[i] = Bind("End_" + name);
        }
    }
    ~StateMachine() {
        StartState_.clear();
        UpdateState_.clear();
        EndState_.clear();
    }
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    T oldState() const { return oldState_; }
    T currentState() const { return currentState_; }
    T newState() const { return newState_; }

    void SetState(T state, bool forceUpdate) {
        if ((state == currentState_ || state == newState_) && isInitialized_) return;
        const T previous = currentState_;
        newState_ = state;
        if (isInitialized_) Run(EndState_, previous);
        isInitialized_ = true;
        oldState_ = currentState_;
        currentState_ = state;
        Run(StartState_, state);
        if (forceUpdate) Run(UpdateState_, state);
    }

    // Runs the current state's "Update_" operation, when the owner has one.
    void Update() { Run(UpdateState_, currentState_); }

private:
    std::string Bind(std::string name) const {
        return engine::Messages::Has(*stateClass_, name) ? name : std::string();
    }
    void Run(const std::vector<std::string>& table, T state) {
        const auto index = static_cast<std::size_t>(state);
        if (index < table.size() && !table[index].empty()) {
            engine::Messages::Call(*stateClass_, table[index]);
        }
    }

    T oldState_ = static_cast<T>(0);
    T currentState_ = static_cast<T>(0);
    T newState_ = static_cast<T>(0);
    // Entry i names the bound operation of the i-th state ("" when the owner has none).
    std::vector<std::string> StartState_;
    std::vector<std::string> UpdateState_;
    std::vector<std::string> EndState_;
    engine::Component* stateClass_ = nullptr;
    bool isInitialized_ = false;
};

namespace Quorvale {
// The same machine under its namespaced name (the shop's daily offer uses this one).
template <class T>
using StateMachine = ::StateMachine<T>;
}  // namespace Quorvale
