/*
 * Builds a flat cone or ring sector as a mesh in the XZ plane, animates it and tests points
 * against it. Generate sizes the buffers and lays out the triangles; UpdateCone rewrites the
 * vertices from _currenAngle, _currenColor and Fill, and falls back to Generate when the grid or
 * the mesh has changed. The Do methods return tweens whose steps alter those current values and
 * call UpdateCone, while _mainAngle and _mainColor hold the configured ones. In each vertex buffer
 * the cone comes first and the outline pairs follow.
 */
#include "game/presentation/effects/AttackCone.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Quorvale::FX {

namespace {

constexpr float kDeg = 0.017453292f;
constexpr float kMitre = 0.70710677f;
const engine::Vector4 kTangent{1.0f, 0.0f, 0.0f, -1.0f};

// Angle 0 points along +z and 90 degrees along +x, matching atan2(x, z) in HasCollision.
engine::Vector3 Flat(float radians) {
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

}  // namespace

// Sets the configured and the current colour together; the mesh takes it up at the next
// UpdateCone. SetAngle works the same way.
void AttackCone::SetColor(const engine::Color& color) {
    _mainColor = color;
    _currenColor = color;
}

void AttackCone::SetAngle(float degrees) {
    _mainAngle = degrees;
    _currenAngle = degrees;
}

void AttackCone::Awake() {
    _currenColor = _mainColor;
    _currenAngle = _mainAngle;
    Generate();
}

void AttackCone::KillActiveTweens() {
    for (engine::tween::TweenHandle& tween : _activeTween) tween.Kill(false);
}

void AttackCone::OnDisable() {
    KillActiveTweens();
    _fillTween.Kill(false);
    _colorTween.Kill(false);
    // Without this the next DoActive(true) would take the cone for shown and return the old tween.
    _active = false;
}

void AttackCone::OnDestroy() {
    if (_meshFilter && _meshFilter->sharedMesh() == _mesh) _meshFilter->SetSharedMesh(nullptr);
    _mesh.reset();
}

// Puts the middle of the inner arc at z = Offset: with Offset 0 and InnerSize 2 the shift is -2.
engine::Vector3 AttackCone::Shift() const {
    // One shift for the drawing and for the hit test: along the cone's own forward axis.
    return UseOffset ? engine::Vector3(0.0f, 0.0f, Offset - InnerSize) : engine::Vector3();
}

void AttackCone::Generate() {
    if (!_meshFilter) {
        _meshFilter = GetComponent<engine::MeshFilter>();
        if (!_meshFilter) _meshFilter = gameObject()->AddComponent<engine::MeshFilter>();
    }
    _mesh = std::make_shared<engine::Mesh>();
    _mesh->SetName("Cone");
    _mesh->MarkDynamic();
    _meshFilter->SetSharedMesh(_mesh);

    VerticesX = VerticesX < 1 ? 1 : VerticesX;
    VerticesY = VerticesY < 1 ? 1 : VerticesY;
    // VerticesX 2 and VerticesY 1 give 12 outline and 6 cone vertices, and further down 12 cone
    // and 36 outline indices.
    _lineVertLength = ShowOutLine ? 4 * VerticesX + 4 : 0;
    _coneVertLength = (VerticesX + 1) * (VerticesY + 1);
    const auto total = static_cast<std::size_t>(_coneVertLength + _lineVertLength);
    _vertices.assign(total, {});
    _uv1.assign(total, {});
    _uv2.assign(total, {});
    _uv3.assign(total, {});
    _tangents.assign(total, {});
    _colors.assign(total, {});
    // The remembered values must match before UpdateCone runs, or it would see a changed grid and
    // call Generate again without end.
    _oldAngle = _currenAngle;
    _oldVerticesX = VerticesX;
    _oldVerticesY = VerticesY;
    _coneTrianglesLength = 6 * VerticesX * VerticesY;
    _lineTrianglesLength = 3 * _lineVertLength;
    _triangles.assign(static_cast<std::size_t>(_coneTrianglesLength + _lineTrianglesLength), 0);

    UpdateCone();

    std::size_t t = 0;
    const int row = VerticesX + 1;
    for (int j = 0; j < VerticesY; ++j) {
        for (int k = 0; k < VerticesX; ++k) {
            const int c = j * row + k;
            _triangles[t++] = c;
            _triangles[t++] = c + row;
            _triangles[t++] = c + 1;
            _triangles[t++] = c + 1;
            _triangles[t++] = c + row;
            _triangles[t++] = c + row + 1;
        }
    }
    if (ShowOutLine) GenerateOutLineTriangles();
    _mesh->SetTriangles(_triangles);
    _mesh->RecalculateNormals();
    _mesh->RecalculateBounds();
}

// Joins each pair of line vertices to the next with a quad: along the inner ring, up one side
// edge, along the outer ring and back down the other side.
void AttackCone::GenerateOutLineTriangles() {
    const int c = _coneVertLength;
    const int l = _lineVertLength;
    const bool split = _currenAngle == 360.0f;
    for (int q = 0; q <= 2 * VerticesX + 1; ++q) {
        const auto base = static_cast<std::size_t>(_coneTrianglesLength + 6 * q);
        // At 360 the band from the inner ring's last pair to the outer ring's first and the
        // closing band stay degenerate, so the two rings are drawn apart.
        if (split && (q == VerticesX || q == 2 * VerticesX + 1)) {
            for (int i = 0; i < 6; ++i) _triangles[base + static_cast<std::size_t>(i)] = 0;
            continue;
        }
        // The modulo wraps the last quad to the first pair: VerticesX 2 and q 5 give the offsets
        // 10, 11, 0 and 1, 0, 11.
        const int n = 2 * q;
        _triangles[base + 0] = c + n % l;
        _triangles[base + 1] = c + (n + 1) % l;
        _triangles[base + 2] = c + (n + 2) % l;
        _triangles[base + 3] = c + (n + 3) % l;
        _triangles[base + 4] = c + (n + 2) % l;
        _triangles[base + 5] = c + (n + 1) % l;
    }
}

// Writes one pair of line vertices: a point on the ring's edge and one pushed out from it by the
// line's thickness. Inner columns run backwards, so the inner ring ends on the side where the
// outer ring begins and the pairs form one loop round the cone.
void AttackCone::CreateOutline(int row, int column, engine::Vector3 shift) {
    const bool inner = row == 0;
    const float h = _currenAngle * 0.5f * kDeg;
    const float u = inner ? 1.0f - static_cast<float>(column) / static_cast<float>(VerticesX)
                          : static_cast<float>(column) / static_cast<float>(VerticesX);
    const float v = static_cast<float>(row) / static_cast<float>(VerticesY);
    const float theta = _currenAngle * u * kDeg - h;
    const float r = v + InnerSize / OuterSize;
    const engine::Vector3 d = Flat(theta);
    const engine::Vector3 p = d * (r * OuterSize) + shift;
    engine::Vector3 second;
    const bool full = _currenAngle == 360.0f;
    const bool first = column == 0;
    const bool last = column == VerticesX;
    // A corner point goes out diagonally between its arc and its side edge, so it needs about 1.41
    // times the thickness to keep both lines at full width.
    const float mitre = LineThickness / kMitre;
    if (!full && !inner && first) {
        second = p + Flat(-45.0f * kDeg - h) * mitre;
    } else if (!full && !inner && last) {
        second = p + Flat((_currenAngle + 45.0f) * kDeg - h) * mitre;
    } else if (!full && inner && first) {
        second = p + Flat((_currenAngle + 135.0f) * kDeg - h) * mitre;
    } else if (!full && inner && last) {
        second = p + Flat(225.0f * kDeg - h) * mitre;
    } else {
        second = inner ? p - d * LineThickness : p + d * LineThickness;
    }
    const int pair = inner ? column : VerticesX + 1 + column;
    const auto at = static_cast<std::size_t>(_coneVertLength + 2 * pair);
    for (std::size_t k = at; k < at + 2; ++k) {
        _vertices[k] = k == at ? p : second;
        _uv1[k] = {0.0f, 0.0f};
        _uv2[k] = {1.0f, 1.0f};
        _uv3[k] = {0.0f, 0.0f};
        _tangents[k] = kTangent;
        _colors[k] = _currenColor;
    }
}

void AttackCone::UpdateCone() {
    if (!_mesh || VerticesX != _oldVerticesX || VerticesY != _oldVerticesY || !_meshFilter ||
        _meshFilter->sharedMesh() != _mesh) {
        Generate();
        return;
    }
    const float h = _currenAngle * 0.5f * kDeg;
    const engine::Vector3 shift = Shift();
    // Maps Fill from 0..1 onto 0.5..1. Outline vertices carry a fixed 1, so Fill does not alter
    // them.
    const engine::Vector2 fill{Fill * 0.5f + 0.5f, 0.0f};
    const int row = VerticesX + 1;
    for (int j = 0; j <= VerticesY; ++j) {
        const float v = static_cast<float>(j) / static_cast<float>(VerticesY);
        // OuterSize is the depth beyond InnerSize, not a radius, and must not be zero: sizes 2 and
        // 8 spread the rows from 2 to 10.
        const float r = v + InnerSize / OuterSize;
        for (int i = 0; i <= VerticesX; ++i) {
            const auto k = static_cast<std::size_t>(j * row + i);
            const float u = static_cast<float>(i) / static_cast<float>(VerticesX);
            const float a = u * _currenAngle * kDeg - h;
            const engine::Vector3 flat = Flat(a) * (r * OuterSize);
            _vertices[k] = flat + shift;
            _uv1[k] = engine::Vector2(u, v) / 2.0f;
            _uv2[k] = fill;
            _uv3[k] = {flat.x, flat.z};
            _tangents[k] = kTangent;
            _colors[k] = _currenColor;
            if (ShowOutLine && (j == 0 || j == VerticesY)) CreateOutline(j, i, shift);
        }
    }
    // Entering or leaving exactly 360 splits or joins the outline rings.
    if (ShowOutLine && (_oldAngle == 360.0f) != (_currenAngle == 360.0f))
        GenerateOutLineTriangles();
    WriteMesh(_oldAngle != _currenAngle);
    _oldAngle = _currenAngle;
}

// The bounds are read before the vertices go in and put back right after them unless the angle has
// changed.
void AttackCone::WriteMesh(bool recalculateBounds) {
    const engine::Bounds kept = _mesh->bounds();
    _mesh->SetVertices(_vertices);
    if (!recalculateBounds) _mesh->SetBounds(kept);
    _mesh->SetUVs(0, _uv1);
    _mesh->SetUVs(1, _uv2);
    _mesh->SetUVs(2, _uv3);
    _mesh->SetTangents(_tangents);
    _mesh->SetColors(_colors);
    _mesh->SetTriangles(_triangles);
}

engine::tween::Tween AttackCone::DoActive(bool show, float duration) {
    if (show == _active) return show ? _activeTween[0] : _activeTween[2];
    engine::Ref<AttackCone> self(this);
    // The other direction's tweens stop: a hide that finishes after a show would otherwise
    // switch the shown cone off.
    KillActiveTweens();
    _active = show;
    if (show) {
        gameObject()->SetActive(true);
        // Zeroed after activation, because Awake sets the current angle to the configured one.
        // UpdateCone then collapses the mesh before the first tween step.
        _currenAngle = 0.0f;
        Fill = 1.0f;
        UpdateCone();
        engine::tween::Tween tween =
            engine::tween::Tweens::Float(0.0f, 1.0f, duration, [self](float value) {
                if (!self) return;
                // Starts from the alpha reached so far, so the rise is faster than linear: from 0
                // towards 1, steps at 0.5 and 0.75 give 0.5 and 0.875.
                self->_currenColor.a =
                    engine::Mathf::Lerp(self->_currenColor.a, self->_mainColor.a, value);
                self->UpdateCone();
            });
        tween.OnStart([self, duration] {
            if (!self) return;
            self->_activeTween[1] =
                engine::tween::Tweens::Float(0.0f, self->_mainAngle, duration, [self](float angle) {
                    if (!self) return;
                    self->_currenAngle = angle;
                    self->UpdateCone();
                }).SetEase(engine::tween::Ease::Linear);
        });
        _activeTween[0] = tween;
        return tween;
    }
    // The alpha falls from the configured one to 0.
    engine::tween::Tween tween =
        engine::tween::Tweens::Float(1.0f, 0.0f, duration, [self](float value) {
            if (!self) return;
            self->_currenColor.a = engine::Mathf::Lerp(0.0f, self->_mainColor.a, value);
            self->UpdateCone();
        });
    tween.OnComplete([self] {
        if (self) self->gameObject()->SetActive(false);
    });
    _activeTween[2] = tween;
    return tween;
}

engine::tween::Tween AttackCone::DoFill(bool toEmpty, float duration) {
    return DoFill(toEmpty ? 0.0f : 1.0f, duration);
}

engine::tween::Tween AttackCone::DoFill(float level, float duration) {
    // One fill at a time, or two tweens would both write Fill. The new one starts from the current
    // level, so an interrupted fill does not jump.
    _fillTween.Kill(false);
    engine::Ref<AttackCone> self(this);
    engine::tween::Tween tween =
        engine::tween::Tweens::Float(Fill, level, duration, [self](float value) {
            if (!self) return;
            self->Fill = value;
            self->UpdateCone();
        });
    tween.SetEase(engine::tween::Ease::Linear);
    _fillTween = tween;
    return tween;
}

engine::tween::Tween AttackCone::DoColor(float duration) {
    return DoColor(_mainColor, duration);
}

engine::tween::Tween AttackCone::DoColor(const engine::Color& color, float duration) {
    _colorTween.Kill(false);
    engine::Ref<AttackCone> self(this);
    engine::tween::Tween tween =
        engine::tween::Tweens::Float(0.0f, 1.0f, duration, [self, color](float value) {
            if (!self) return;
            // Blends from the colour already reached, as the alpha does when showing, and lands on
            // the target when value is 1.
            self->_currenColor = engine::Color::Lerp(self->_currenColor, color, value);
            self->UpdateCone();
        });
    tween.SetEase(engine::tween::Ease::Linear);
    _colorTween = tween;
    return tween;
}

// Works in the cone's local space with the same shift as the drawing. It uses the current angle,
// so a cone still opening hits only what its sweep has reached. Local height counts towards the
// distance as well.
bool AttackCone::HasCollision(const engine::Vector3& worldPoint) const {
    const engine::Vector3 q = transform()->InverseTransformPoint(worldPoint) - Shift();
    const float distance = q.Magnitude();
    if (!(InnerSize < distance && distance < InnerSize + OuterSize)) return false;
    const float h = _currenAngle * 0.5f * kDeg;
    // Cosine ignores the sign of the angle, so one test covers both sides. With a 90 degree cone h
    // is 45 degrees: a point at x 1, z 2 lies at about 26.6, and 0.894 > 0.707 is a hit.
    return std::cos(std::atan2(q.x, q.z)) > std::cos(h);
}

}  // namespace Quorvale::FX
