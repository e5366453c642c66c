#pragma once

#include <memory>

#include "engine/core/Color.h"

namespace engine {

class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The scene's global look: fog and the sky. Cameras take them as they start drawing (a
// camera's pre-render hook may change them for its own view and put them back after).
// Engine::Reset restores the defaults.
class RenderSettings {
public:
    static bool fog();
    static void SetFog(bool on);
    static Color fogColor();
    static void SetFogColor(Color c);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static float fogDensity();  // exponential modes
    static void SetFogDensity(float density);
    static float fogStartDistance();  // linear mode, world units
    static void SetFogStartDistance(float d);
    static float fogEndDistance();
    static void SetFogEndDistance(float d);

    // The sky's colour: what the window backend clears to behind a camera that shows the
    // sky, and the ambient light from above.
    static Color ambientSkyColor();
    static void SetAmbientSkyColor(Color c);
    // The sky material (may be empty); scenes that animate the sky set their own copy here.
    static const std::shared_ptr<Material>& skybox();
    static void SetSkybox(std::shared_ptr<Material> material);

    static void Reset();
};

}  // namespace engine
