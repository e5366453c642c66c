#pragma once

#include "engine/core/Behaviour.h"

// Placeholder shapes seen while authoring: the mesh renderer, the mesh filter and this
// component go when the object is created.
class Proxies : public engine::Behaviour {
public:
    void Awake() override;
};
