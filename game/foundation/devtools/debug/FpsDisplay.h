#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The on-screen frame counter: counts frames on the real clock and every `interval` seconds
// shows the rate, truncated, as "FPS:{0}" in the interface toolkit's `Label` (white, upper
// left, a tenth of the screen height high along the bottom edge).
class FpsDisplay : public engine::Behaviour {
public:
    float interval = 0.2f;  // s
    float startTime = 0.0f;
    float dt = 0.0f;
    int flameCnt = 0;  // frames counted
    int fps = 0;
    engine::Ref<engine::Text> Label;

    void Start() override;
    void LateUpdate() override;

private:
    void Count();
    void Draw();
};
