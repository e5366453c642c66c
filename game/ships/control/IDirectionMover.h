#pragma once

#include "engine/core/Vector3.h"

// Something that moves by itself along a drift direction plus a fall; a bomb bay hands each
// bomb its drift through it.
class IDirectionMover {
public:
    virtual ~IDirectionMover() = default;
    virtual engine::Vector3 Direction() const = 0;
    virtual void SetDirection(engine::Vector3 value) = 0;
    virtual engine::Vector3 Gravity() const = 0;
    virtual void SetGravity(engine::Vector3 value) = 0;
    virtual float Speed() const = 0;
    virtual void SetSpeed(float value) = 0;

protected:
    IDirectionMover() = default;
    IDirectionMover(const IDirectionMover&) = default;
    IDirectionMover& operator=(const IDirectionMover&) = default;
};
