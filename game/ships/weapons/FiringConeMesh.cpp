/*
 * Builds a strip of quads once in Awake and afterwards only recolours it. LateUpdate polls the
 * renderer's shared material, so fill changes made during Update show in the same frame, and Paint
 * returns early when neither fill nor fill colour has changed.
 */
#include "game/ships/weapons/FiringConeMesh.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void FiringConeMesh::Awake() {
    Build();
    Paint();
}

void FiringConeMesh::LateUpdate() {
    Paint();
}

engine::Color FiringConeMesh::RowTint(float share, float fill, const engine::Color& fillColor) {
    // A row is tinted as a whole once the fill passes its middle. With 12 rows and a fill of 0.5,
    // row 5 (5.5 / 12 = 0.46) is tinted and row 6 (0.54) stays white.
    if (share >= fill) return engine::Color::White();
    engine::Color tint =
        engine::Color::Lerp(engine::Color::White(), fillColor, engine::Mathf::Clamp01(fillColor.a));
    // The fill colour's alpha has already served as the mixing weight, so it must not make the row
    // transparent too.
    tint.a = 1.0f;
    return tint;
}

void FiringConeMesh::Build() {
    // At least one row, since the shares below divide by this count.
    const int rows = std::max(Rows, 1);
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    vertices.reserve(static_cast<std::size_t>(rows) * 4);
    // Each row has its own four corners, so that it takes one colour.
    for (int i = 0; i < rows; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(rows);
        const float b = static_cast<float>(i + 1) / static_cast<float>(rows);
        const float za = engine::Mathf::Lerp(Near, Far, a);
        const float zb = engine::Mathf::Lerp(Near, Far, b);
        const float wa = engine::Mathf::Lerp(NearHalfWidth, FarHalfWidth, a);
        const float wb = engine::Mathf::Lerp(NearHalfWidth, FarHalfWidth, b);
        const int first = static_cast<int>(vertices.size());
        vertices.push_back({-wa, Height, za});
        vertices.push_back({-wb, Height, zb});
        vertices.push_back({wb, Height, zb});
        vertices.push_back({wa, Height, za});
        // Clockwise seen from above.
        for (int k : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + k);
    }
    mesh_ = std::make_shared<engine::Mesh>();
    mesh_->SetName("FiringCone");
    mesh_->MarkDynamic();
    mesh_->SetVertices(std::move(vertices));
    mesh_->SetTriangles(std::move(triangles));
    mesh_->RecalculateNormals();
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(mesh_);
}

void FiringConeMesh::Paint() {
    if (!mesh_) return;
    // Without a renderer or material these values leave every row white.
    float fill = 0.0f;
    engine::Color fillColor = engine::Color::Clear();
    auto* rend = GetComponent<engine::Renderer>();
    if (rend && rend->sharedMaterial()) {
        fill = rend->sharedMaterial()->GetFloat("_Fill");
        fillColor = rend->sharedMaterial()->GetColor("_FillColor");
    }
    // paintedFill_ starts at -1, so a first fill of 0 or more gets past this test and the mesh
    // receives its colours.
    if (fill == paintedFill_ && fillColor == paintedColor_) return;
    paintedFill_ = fill;
    paintedColor_ = fillColor;
    const int rows = static_cast<int>(mesh_->vertices().size() / 4);
    std::vector<engine::Color> colors;
    // One colour per vertex, four equal ones per row, in the order in which Build laid out the
    // corners.
    colors.reserve(mesh_->vertices().size());
    for (int i = 0; i < rows; ++i) {
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(rows);
        const engine::Color tint = RowTint(share, fill, fillColor);
        for (int k = 0; k < 4; ++k) colors.push_back(tint);
    }
    mesh_->SetColors(std::move(colors));
}
