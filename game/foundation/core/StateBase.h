#pragma once

#include "engine/core/Behaviour.h"
#include "game/foundation/core/IState.h"

namespace Quorvale::States::Impl {

// A plain state whose operations do nothing until overridden.
class StateBase : public Api::IState {
public:
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
};

namespace Components {

// The same as a scene component.
class StateBase : public engine::Behaviour, public Api::IState {
public:
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
};

}  // namespace Components
}  // namespace Quorvale::States::Impl
