#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

class Mesh;

// One vertex of interface geometry, in the graphic's local space.
struct UIVertex {
    Vector3 position;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    Vector2 uv1;
    Vector2 uv2;
    Vector2 uv3;

    static UIVertex simpleVert() { return {}; }
};

// The geometry a graphic builds for itself: vertices and a triangle list over them. A graphic
// fills it in OnPopulateMesh; mesh effects (Shadow, Outline) rewrite it afterwards.
class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void PopulateUIVertex(UIVertex& vertex, int i) const;
    void SetUIVertex(const UIVertex& vertex, int i);
    void AddVert(const Vector3& position, Color32 color, Vector2 uv0);
    void AddVert(const UIVertex& vertex);
    void AddTriangle(int idx0, int idx1, int idx2);
    // Four corners in order, joined as two triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const UIVertex (&quad)[4]);

    // The triangles as a flat list, three vertices per triangle.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Appends a flat list, three vertices per triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    // Puts the geometry into a mesh (positions, normals, tangents, colours, four texture
    // coordinate sets, triangles).
    void FillMesh(Mesh& mesh) const;

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
