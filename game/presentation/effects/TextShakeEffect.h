#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Text.h"

namespace Quorvale::Effects {

// Shakes a group of texts every frame, each up to MaxScakeX right and MaxScakeY up from where
// it stood when this component was created, and sets their value together.
class TextShakeEffect : public engine::Behaviour {
public:
    float MaxScakeX = 1.0f;
    float MaxScakeY = 1.0f;
    std::vector<engine::Ref<engine::Text>> TextObjects;  // entries may be empty
    std::vector<engine::Vector3> TextPositions;          // local rest positions

    void SetTextValue(const std::string& value);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Quorvale::Effects
