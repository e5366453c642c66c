/*
 * Keeps two process-wide lists, the mesh draws of the current frame and the scene's light maps,
 * and copies pictures between render textures. DrawMesh does no drawing itself: it records the
 * request, and DrawsThisFrame hands out the record.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Time.h"

namespace engine {

namespace {

struct Draws {
    int frame = -1;
    std::vector<Graphics::MeshDraw> list;
};

Draws& CurrentDraws() {
    static Draws draws;
    // Whichever call comes first in a new frame, recording or reading, empties the list, so a
    // reference kept from DrawsThisFrame later shows another frame's draws.
    if (draws.frame != Time::frameCount()) {
        draws.frame = Time::frameCount();
        draws.list.clear();
    }
    return draws;
}

std::vector<LightmapData>& Lightmaps() {
    static std::vector<LightmapData> maps;
    return maps;
}

}  // namespace

void Graphics::DrawMesh(std::shared_ptr<Mesh> mesh, const Vector3& position,
                        const Quaternion& rotation, const Vector3& scale,
                        std::shared_ptr<Material> material, int layer) {
    CurrentDraws().list.push_back(
        {std::move(mesh), std::move(material), position, rotation, scale, layer});
}

const std::vector<Graphics::MeshDraw>& Graphics::DrawsThisFrame() {
    return CurrentDraws().list;
}

void Graphics::Blit(const RenderTexture& source, RenderTexture& dest) {
    if (&source == &dest) return;
    dest.SetContents(source.contents());
}

const std::vector<LightmapData>& LightmapSettings::lightmaps() {
    return Lightmaps();
}

void LightmapSettings::SetLightmaps(std::vector<LightmapData> maps) {
    Lightmaps() = std::move(maps);
}

}  // namespace engine
