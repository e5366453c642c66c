/*
 * Builds small meshes in code by collecting vertices and triangle indexes in a Builder and turning
 * them into a Mesh at the end. Most shapes are made from rings of vertex indexes, joined by Band
 * for the sides and closed by Cap with a fan. Pole and Tower only compute a footprint and leave
 * the rest to Prism.
 */
#include "engine/render/ShapeMeshes.h"

#include <algorithm>
#include <cmath>

namespace engine::ShapeMeshes {

namespace {

constexpr float kPi = 3.14159265f;

struct Builder {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    int Add(const Vector3& v) {
        vertices.push_back(v);
        // The index stays good because vertices are only ever appended.
        return static_cast<int>(vertices.size()) - 1;
    }
    void Tri(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
    void Quad(int a, int b, int c, int d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
    // A fan over a ring of vertices from its centre.
    void Cap(const std::vector<int>& ring, const Vector3& centre) {
        const int c = Add(centre);
        // The modulo closes the fan: with four ring points the last triangle joins ring[3] to
        // ring[0].
        for (std::size_t i = 0; i < ring.size(); ++i) Tri(c, ring[i], ring[(i + 1) % ring.size()]);
    }
    // Sides between two rings of equal size.
    void Band(const std::vector<int>& lower, const std::vector<int>& upper) {
        // Both rings are indexed by the lower one's size, so `upper` must be at least as long and
        // run the same way round.
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t j = (i + 1) % lower.size();
            Quad(lower[i], lower[j], upper[j], upper[i]);
        }
    }
    std::shared_ptr<Mesh> Make() {
        auto mesh = std::make_shared<Mesh>();
        // Both lists are moved out, so a Builder makes one mesh and is then spent.
        mesh->SetVertices(std::move(vertices));
        mesh->SetTriangles(std::move(triangles));
        mesh->RecalculateNormals();
        return mesh;
    }
};

}  // namespace

std::shared_ptr<Mesh> Hull(float length, float beam, float depth) {
    // The deck's outline, from the stern round the starboard side to the bow and back.
    const float hl = 0.5f * length, hb = 0.5f * beam;
    const std::vector<Vector2> outline{
        {-hb * 0.8f, -hl}, {hb * 0.8f, -hl},          {hb, -hl * 0.5f},
        {hb, hl * 0.2f},   {hb * 0.75f, hl * 0.6f},   {hb * 0.35f, hl * 0.88f},
        {0.0f, hl},        {-hb * 0.35f, hl * 0.88f}, {-hb * 0.75f, hl * 0.6f},
        {-hb, hl * 0.2f},  {-hb, -hl * 0.5f}};
    // A depth of 3 puts the deck at y = 1 and the keel at y = -2.
    const float deck = depth / 3.0f, keel = deck - depth;
    Builder b;
    std::vector<int> top, bottom;
    for (const Vector2& p : outline) top.push_back(b.Add({p.x, deck, p.y}));
    for (const Vector2& p : outline) bottom.push_back(b.Add({p.x * 0.45f, keel, p.y * 0.9f}));
    b.Band(bottom, top);
    b.Cap(top, {0.0f, deck, 0.0f});
    b.Cap(bottom, {0.0f, keel, 0.0f});
    // A raised quarterdeck at the stern.
    const float qd = deck + depth * 0.3f;
    // The quarterdeck has its own vertices, and no cap underneath because it stands on the deck.
    std::vector<int> qLow, qHigh;
    for (const Vector2& p : std::vector<Vector2>{{-hb * 0.8f, -hl},
                                                 {hb * 0.8f, -hl},
                                                 {hb * 0.9f, -hl * 0.6f},
                                                 {-hb * 0.9f, -hl * 0.6f}}) {
        qLow.push_back(b.Add({p.x, deck, p.y}));
        qHigh.push_back(b.Add({p.x, qd, p.y}));
    }
    b.Band(qLow, qHigh);
    b.Cap(qHigh, {0.0f, qd, -hl * 0.8f});
    return b.Make();
}

std::shared_ptr<Mesh> Sail(float width, float height) {
    Builder b;
    constexpr int kColumns = 4;
    std::vector<int> foot, head;
    for (int i = 0; i <= kColumns; ++i) {
        const float t = static_cast<float>(i) / kColumns;
        // The sine is 0 at both side edges and 1 in the middle: a width of 10 bellies 1.8 at the
        // foot and 1.08 at the head.
        const float belly = 0.18f * width * std::sin(t * kPi);
        const float x = (t - 0.5f) * width;
        foot.push_back(b.Add({x * 1.1f, 0.0f, belly}));
        head.push_back(b.Add({x * 0.85f, height, belly * 0.6f}));
    }
    // No wrap-around here: five columns of points give four quads and an open sheet.
    for (int i = 0; i < kColumns; ++i) b.Quad(foot[i], foot[i + 1], head[i + 1], head[i]);
    return b.Make();
}

std::shared_ptr<Mesh> Pole(float height, float thickness) {
    const float h = 0.5f * thickness;
    // Through Prism the pole tapers too: 2 across at the foot becomes 1.7 at the top.
    return Prism({{-h, -h}, {h, -h}, {h, h}, {-h, h}}, height);
}

std::shared_ptr<Mesh> Prism(const std::vector<Vector2>& footprint, float height) {
    Builder b;
    // Too few corners give a mesh without triangles rather than a null pointer, and an empty list
    // never reaches the division below.
    if (footprint.size() < 3) return b.Make();
    Vector2 centre;
    for (const Vector2& p : footprint) centre = centre + p;
    centre = centre / static_cast<float>(footprint.size());
    std::vector<int> foot, top;
    for (const Vector2& p : footprint) foot.push_back(b.Add({p.x, 0.0f, p.y}));
    for (const Vector2& p : footprint) {
        // Each top corner is pulled towards the average of the corners, to 85% of its distance.
        const Vector2 q = centre + (p - centre) * 0.85f;
        top.push_back(b.Add({q.x, height, q.y}));
    }
    b.Band(foot, top);
    b.Cap(top, {centre.x, height, centre.y});
    return b.Make();
}

std::shared_ptr<Mesh> Disc(float radius, int segments) {
    Builder b;
    std::vector<int> ring;
    segments = std::max(3, segments);
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        ring.push_back(b.Add({radius * std::cos(a), 0.0f, radius * std::sin(a)}));
    }
    b.Cap(ring, Vector3::Zero());
    return b.Make();
}

std::shared_ptr<Mesh> Plane(float size) {
    const float h = 0.5f * size;
    Builder b;
    // The four Add calls may run in any order, so vertex numbers can differ between compilers, but
    // each index still reaches its own corner.
    b.Quad(b.Add({-h, 0, -h}), b.Add({-h, 0, h}), b.Add({h, 0, h}), b.Add({h, 0, -h}));
    return b.Make();
}

std::shared_ptr<Mesh> Tower(float radius, float height, int segments) {
    std::vector<Vector2> ring;
    segments = std::max(3, segments);
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        ring.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return Prism(ring, height);
}

}  // namespace engine::ShapeMeshes
