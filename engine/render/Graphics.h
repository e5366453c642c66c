#pragma once

#include <memory>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// Immediate mesh draws: a mesh drawn for the current frame only, without a scene object. The
// draws are recorded per frame (a draw of an earlier frame is gone).
class Graphics {
public:
    struct MeshDraw {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1.0f, 1.0f, 1.0f};
        int layer = 0;
    };

    static void DrawMesh(std::shared_ptr<Mesh> mesh, const Vector3& position,
                         const Quaternion& rotation, const Vector3& scale,
                         std::shared_ptr<Material> material, int layer);
    // The draws of the current frame, in order.
    static const std::vector<MeshDraw>& DrawsThisFrame();

    // Copies one render texture's picture into another (a post-process hook's copy).
    static void Blit(const RenderTexture& source, RenderTexture& dest);
};

// One light map of a scene: its colour and direction textures.
struct LightmapData {
    std::shared_ptr<Texture2D> lightmapColor;
    std::shared_ptr<Texture2D> lightmapDir;
};

// The scene's light-map list (recorded; the null backend bakes nothing).
class LightmapSettings {
public:
    static const std::vector<LightmapData>& lightmaps();
    static void SetLightmaps(std::vector<LightmapData> maps);
};

}  // namespace engine
