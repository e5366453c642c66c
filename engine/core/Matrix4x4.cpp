/*
 * Builds, combines, inverts and takes apart 4x4 transforms stored column by column. TRS is the
 * common builder behind translation, scale, rotation and LookAt: it puts the scaled rotation axes
 * in columns 0 to 2 and the position in column 3. The Multiply methods and the decomposition
 * methods read that same layout back. Products apply the right-hand matrix first, and the inverse
 * and determinant share one set of 2x2 minors.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>

#include "engine/core/detail/RotationColumns.h"

namespace engine {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 r;
    // Indices 0, 5, 10 and 15 are the diagonal; the other elements are already zero from the
    // member initializer.
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
    Matrix4x4 r;
    // The rotation's columns, scaled.
    const detail::RotationColumns c = detail::ColumnsOf(q);
    // Scaling whole columns means scale acts first, in the object's own axes, then rotation, then
    // translation.
    const Vector3 cx = c.x * s.x;
    const Vector3 cy = c.y * s.y;
    const Vector3 cz = c.z * s.z;
    // A w of 0 marks the axes as directions and 1 marks the position as a point, which makes the
    // bottom row (0, 0, 0, 1).
    r.SetColumn(0, Vector4(cx, 0));
    r.SetColumn(1, Vector4(cy, 0));
    r.SetColumn(2, Vector4(cz, 0));
    r.SetColumn(3, Vector4(pos, 1));
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    return TRS(v, Quaternion::Identity(), Vector3::One());
}
Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    return TRS(Vector3::Zero(), Quaternion::Identity(), v);
}
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    return TRS(Vector3::Zero(), q, Vector3::One());
}

// Takes the full vertical angle in degrees and looks down negative z. With n = 1 and f = 3, row 2
// holds -2 and -3: z = -1 gives clip z -1 over w 1, and z = -3 gives 3 over w 3, so depth runs
// from -1 to 1. Equal n and f, or a zero aspect, would divide by zero.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float n, float f) {
    Matrix4x4 r;
    float cot = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    r(0, 0) = cot / aspect;
    r(1, 1) = cot;
    r(2, 2) = -(f + n) / (f - n);
    r(2, 3) = -(2.0f * f * n) / (f - n);
    // Copies -z into w, so the later divide shrinks distant points; element (3, 3) must stay 0 for
    // that.
    r(3, 2) = -1.0f;
    return r;
}

// Maps each range linearly onto [-1, 1] and leaves w at 1: with l = 0 and rr = 10, x = 10 gives
// 0.2 * 10 - 1 = 1. Each pair of limits must differ.
Matrix4x4 Matrix4x4::Ortho(float l, float rr, float b, float t, float n, float f) {
    Matrix4x4 r = Identity();
    r(0, 0) = 2.0f / (rr - l);
    r(1, 1) = 2.0f / (t - b);
    r(2, 2) = -2.0f / (f - n);
    r(0, 3) = -(rr + l) / (rr - l);
    r(1, 3) = -(t + b) / (t - b);
    r(2, 3) = -(f + n) / (f - n);
    return r;
}

// The result places an object in the world; a view matrix, which goes from world to camera, needs
// the inverse.
Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

void Matrix4x4::SetColumn(int c, const Vector4& v) {
    m[c * 4] = v.x;
    m[c * 4 + 1] = v.y;
    m[c * 4 + 2] = v.z;
    m[c * 4 + 3] = v.w;
}

// Elements of one row lie four apart because storage runs down the columns.
void Matrix4x4::SetRow(int r, const Vector4& v) {
    m[r] = v.x;
    m[4 + r] = v.y;
    m[8 + r] = v.z;
    m[12 + r] = v.w;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // Filling a separate result keeps both operands intact while they are read, so a = a * b
    // works.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += (*this)(row, k) * o(k, col);
            r(row, col) = s;
        }
    }
    return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
            m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
            m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

// Compares exactly, without tolerance: rounding differences make matrices unequal, and one holding
// a NaN differs even from itself.
bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int i = 0; i < 16; ++i) {
        if (m[i] != o.m[i]) return false;
    }
    return true;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    }
    return r;
}

namespace {

// The twelve 2x2 minors of the upper and lower halves, shared by the determinant and inverse.
struct Minors {
    // Entries 0 to 5 come from stored columns 0 and 1, entries 6 to 11 from columns 2 and 3, both
    // over the row pairs 01, 02, 03, 12, 13, 23.
    float b[12];
    explicit Minors(const float* a)
        : b{a[0] * a[5] - a[1] * a[4],    a[0] * a[6] - a[2] * a[4],
            a[0] * a[7] - a[3] * a[4],    a[1] * a[6] - a[2] * a[5],
            a[1] * a[7] - a[3] * a[5],    a[2] * a[7] - a[3] * a[6],
            a[8] * a[13] - a[9] * a[12],  a[8] * a[14] - a[10] * a[12],
            a[8] * a[15] - a[11] * a[12], a[9] * a[14] - a[10] * a[13],
            a[9] * a[15] - a[11] * a[13], a[10] * a[15] - a[11] * a[14]} {}
    float Determinant() const {
        // Each minor is multiplied by the one over the two remaining rows, so the indices of a
        // pair add up to 11.
        return b[0] * b[11] - b[1] * b[10] + b[2] * b[9] + b[3] * b[8] - b[4] * b[7] + b[5] * b[6];
    }
};

}  // namespace

float Matrix4x4::Determinant() const {
    return Minors(m).Determinant();
}

// Divides the adjugate by the determinant, building each cofactor from three minors. For a scale
// of 2 on all axes, det is 8 and m[0] is 2 * 2 / 8 = 0.5.
Matrix4x4 Matrix4x4::Inverse() const {
    const float* a = m;
    const Minors minors(a);
    const float* b = minors.b;
    const float b00 = b[0], b01 = b[1], b02 = b[2], b03 = b[3], b04 = b[4], b05 = b[5];
    const float b06 = b[6], b07 = b[7], b08 = b[8], b09 = b[9], b10 = b[10], b11 = b[11];
    float det = minors.Determinant();
    // Leaves before the division by det; callers can recognise a failed inverse by its all-zero
    // matrix.
    if (det == 0.0f) return Zero();  // singular, as the original answers
    float inv = 1.0f / det;
    Matrix4x4 r;
    r.m[0] = (a[5] * b11 - a[6] * b10 + a[7] * b09) * inv;
    r.m[1] = (a[2] * b10 - a[1] * b11 - a[3] * b09) * inv;
    r.m[2] = (a[13] * b05 - a[14] * b04 + a[15] * b03) * inv;
    r.m[3] = (a[10] * b04 - a[9] * b05 - a[11] * b03) * inv;
    r.m[4] = (a[6] * b08 - a[4] * b11 - a[7] * b07) * inv;
    r.m[5] = (a[0] * b11 - a[2] * b08 + a[3] * b07) * inv;
    r.m[6] = (a[14] * b02 - a[12] * b05 - a[15] * b01) * inv;
    r.m[7] = (a[8] * b05 - a[10] * b02 + a[11] * b01) * inv;
    r.m[8] = (a[4] * b10 - a[5] * b08 + a[7] * b06) * inv;
    r.m[9] = (a[1] * b08 - a[0] * b10 - a[3] * b06) * inv;
    r.m[10] = (a[12] * b04 - a[13] * b02 + a[15] * b00) * inv;
    r.m[11] = (a[9] * b02 - a[8] * b04 - a[11] * b00) * inv;
    r.m[12] = (a[5] * b07 - a[4] * b09 - a[6] * b06) * inv;
    r.m[13] = (a[0] * b09 - a[1] * b07 + a[2] * b06) * inv;
    r.m[14] = (a[13] * b01 - a[12] * b03 - a[14] * b00) * inv;
    r.m[15] = (a[8] * b03 - a[9] * b01 + a[10] * b00) * inv;
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector4 v = *this * Vector4(p, 1.0f);
    // When w is 0 there is no finite point, so the undivided coordinates are returned.
    float w = v.w != 0.0f ? 1.0f / v.w : 1.0f;
    return {v.x * w, v.y * w, v.z * w};
}

// Agrees with MultiplyPoint when the bottom row is (0, 0, 0, 1), as TRS builds it, and saves the
// divide; a perspective matrix needs MultiplyPoint.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out column 3, so directions turn and scale but do not move.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

// Column lengths are never negative, so the sign of a mirroring scale is lost: -2 reads back as 2.
Vector3 Matrix4x4::LossyScale() const {
    return {Vector3(m[0], m[1], m[2]).Magnitude(), Vector3(m[4], m[5], m[6]).Magnitude(),
            Vector3(m[8], m[9], m[10]).Magnitude()};
}

Quaternion Matrix4x4::Rotation() const {
    // Only the z and y axes are used, with z as forward and y as up; column 0 has no influence, so
    // a flipped x axis does not show in the result.
    Vector3 f(m[8], m[9], m[10]);
    Vector3 u(m[4], m[5], m[6]);
    return Quaternion::LookRotation(f, u);
}

}  // namespace engine
