#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace Quorvale::UI {

// Feeds a shader two counter-rotating matrices ("Rotate1" by +a, "Rotate2" by -a about z,
// a = real time x Speed). The last diagonal element of each matrix is 0, as the shader expects.
class UIRotationEffect : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> Material;
    float Speed = 0.0f;  // radians per second

    static engine::Matrix4x4 RotationZ(float radians);
    void Update() override;
};

}  // namespace Quorvale::UI
