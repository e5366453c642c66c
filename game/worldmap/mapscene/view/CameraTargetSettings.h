#pragma once

// How one camera flight of the world map ends: with `PlayJump` the field of view rises during
// the flight and falls again to `Fov_Min`; without, it moves straight to `Fov_Min`.
struct CameraTargetSettings {
    bool PlayJump = true;
    float Fov_Min = 25.0f;  // degrees, at the end of the flight and while resting on the target
};
