#pragma once

namespace engine {

// The renderer's quality levels that the game sets. `masterTextureLimit`: 0 draws textures at
// full resolution, each step halves their size (negative values count as 0). The backends
// read it when they upload a texture. Engine::Reset (through the render module) restores 0.
class QualitySettings {
public:
    static int masterTextureLimit();
    static void SetMasterTextureLimit(int limit);

    static void Reset();
};

}  // namespace engine
