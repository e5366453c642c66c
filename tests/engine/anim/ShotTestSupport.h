#pragma once

#include "engine/anim/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"

namespace engine::testing_support {

// A virtual camera on its own object at `at`.
inline VirtualCamera* MakeShot(const char* name, Vector3 at, int priority) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* v = go->AddComponent<VirtualCamera>();
    v->SetPriority(priority);
    return v;
}

}  // namespace engine::testing_support
