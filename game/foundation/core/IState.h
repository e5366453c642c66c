#pragma once

namespace Quorvale::States::Api {

// A state of an object-based state machine.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
};

}  // namespace Quorvale::States::Api
