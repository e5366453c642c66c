#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/render/Mesh.h"
#include "engine/tween/Tween.h"

namespace Quorvale::FX {

// A flat ring sector on the sea that announces where an attack lands. It builds its own mesh
// (named "Cone") from the opening angle, the inner radius, the ring width and the grid
// resolution, with an optional outline band, and rewrites the kept vertex data in place when
// the angle, fill or colour changes, so tweens can open it, drain it and recolour it.
//
// Layout of the vertex arrays: the sector grid first, C = (VerticesX + 1) x (VerticesY + 1)
// points row by row from the inner radius out, centred on the local forward axis; then, with
// ShowOutLine, L = 4 x VerticesX + 4 outline points in pairs (the arc point and its offset
// point), inner row from the arc's end back to its start, then outer row from start to end.
// Texture channels: 0 the grid position (u, v) / 2, 1 (Fill x 0.5 + 0.5, 0), 2 the unshifted
// position in world units; the outline has (0, 0), (1, 1), (0, 0).
//
// With an angle of exactly 360 the outline band is split into an inner and an outer ring.
// With UseOffset the whole sector is moved along its forward axis by Offset - InnerSize, and
// HasCollision takes the very same shift off before testing. All tweens run on game time.
class AttackCone : public engine::Behaviour {
public:
    engine::Color _mainColor = engine::Color::White();
    engine::Color _currenColor = engine::Color::White();
    int VerticesX = 10;  // segments along the arc
    int VerticesY = 1;   // segments across the ring
    int _oldVerticesX = 0;
    int _oldVerticesY = 0;
    float _mainAngle = 45.0f;  // degrees
    float _currenAngle = 0.0f;
    float _oldAngle = 0.0f;
    float Fill = 10.0f;
    float OuterSize = 20.0f;  // width of the ring, world units
    float InnerSize = 8.0f;   // inner radius, world units
    bool UseOffset = false;
    float Offset = 0.0f;  // world units
    bool ShowOutLine = true;
    float LineThickness = 0.2f;  // world units
    engine::MeshFilter* _meshFilter = nullptr;
    std::shared_ptr<engine::Mesh> _mesh;
    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector2> _uv1, _uv2, _uv3;
    std::vector<engine::Vector4> _tangents;
    std::vector<engine::Color> _colors;
    std::vector<int> _triangles;
    int _lineVertLength = 0;
    int _coneVertLength = 0;
    int _coneTrianglesLength = 0;
    int _lineTrianglesLength = 0;
    engine::tween::TweenHandle _fillTween;
    engine::tween::TweenHandle _colorTween;
    std::array<engine::tween::TweenHandle, 3> _activeTween;  // show, open, hide
    bool _active = false;

    engine::Color Color() const { return _currenColor; }
    // Configured and current colour; the mesh is rewritten by the next update.
    void SetColor(const engine::Color& color);
    float Angle() const { return _currenAngle; }
    // Configured and current angle (degrees); the mesh is rewritten by the next update.
    void SetAngle(float degrees);

    // Shows (alpha up while the angle opens from 0) or hides (alpha down, then the object is
    // deactivated). Asking for the state it is already in returns that state's tween.
    engine::tween::Tween DoActive(bool show, float duration);
    void PlayActiveTrue() { DoActive(true, 1.0f); }
    void PlayActiveFalse() { DoActive(false, 1.0f); }
    // To 0 when `toEmpty`, else to 1.
    engine::tween::Tween DoFill(bool toEmpty, float duration);
    engine::tween::Tween DoFill(float level, float duration);
    void PlayFill() { DoFill(true, 3.0f); }
    // Back to the configured colour / to `color`.
    engine::tween::Tween DoColor(float duration);
    engine::tween::Tween DoColor(const engine::Color& color, float duration);

    // Whether a world point lies in the ring sector (strictly between the radii, strictly
    // within half the current angle of the forward axis).
    bool HasCollision(const engine::Vector3& worldPoint) const;

    virtual void Generate();
    virtual void UpdateCone();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Vector3 Shift() const;
    void CreateOutline(int row, int column, engine::Vector3 shift);
    void GenerateOutLineTriangles();
    void WriteMesh(bool recalculateBounds);
    void KillActiveTweens();
};

}  // namespace Quorvale::FX
