#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace content {

// The prize-wheel screen of the harbour: the daily and the premium wheel (one shown at a
// time; "ChangeWheelButton" flips between them), the shared "SpinButton", the premium pack
// buttons "SpinPack1", "SpinPack3", "SpinPack5" sliding in with the premium wheel, the video
// spin button "VideoSpinButton" with the daily wheel, the moving-wave background and the way
// back "WheelBack". Placed inactive under `canvas`; the menu system shows it.
struct SpinTheWheelScreen {
    static constexpr const char* kMenu = "SpinTheWheel";
    static constexpr const char* kWaveMaterial = "materials/WheelWaves";

    static engine::GameObject* Place(engine::Transform* canvas);
};

}  // namespace content
