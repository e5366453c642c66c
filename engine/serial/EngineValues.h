/*
 * Gives each engine value type a static Visit that hands its members, with their names, to a
 * visitor by reference. The same Visit therefore serves writing, where the visitor reads the
 * member, and reading, where it assigns it. VisitFields in Fields.h picks these up for types
 * without a Visit of their own.
 */
#pragma once

#include <string>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/serial/Fields.h"

// The engine's value types by their member names, for JSON and XML.
namespace engine::serial {

template <>
struct ExternalFields<Vector2> {
    // The names are the stored format and the calls set the order of the written members, so
    // renaming one makes older data lose that member on reading.
    template <typename V>
    static void Visit(Vector2& v, V& f) {
        f("x", v.x);
        f("y", v.y);
    }
};
template <>
struct ExternalFields<Vector3> {
    template <typename V>
    static void Visit(Vector3& v, V& f) {
        f("x", v.x);
        f("y", v.y);
        f("z", v.z);
    }
};
template <>
struct ExternalFields<Vector4> {
    template <typename V>
    static void Visit(Vector4& v, V& f) {
        f("x", v.x);
        f("y", v.y);
        f("z", v.z);
        f("w", v.w);
    }
};
template <>
struct ExternalFields<Quaternion> {
    template <typename V>
    static void Visit(Quaternion& v, V& f) {
        f("x", v.x);
        f("y", v.y);
        f("z", v.z);
        f("w", v.w);
    }
};
template <>
struct ExternalFields<Color> {
    template <typename V>
    static void Visit(Color& v, V& f) {
        f("r", v.r);
        f("g", v.g);
        f("b", v.b);
        f("a", v.a);
    }
};
template <>
struct ExternalFields<Rect> {
    template <typename V>
    static void Visit(Rect& v, V& f) {
        f("x", v.x);
        f("y", v.y);
        f("width", v.width);
        f("height", v.height);
    }
};
// The members are passed on whole, so the visitor handles each by its own type and JSON gets
// nested objects.
template <>
struct ExternalFields<Bounds> {
    template <typename V>
    static void Visit(Bounds& v, V& f) {
        f("center", v.center);
        f("extents", v.extents);
    }
};
// Sixteen members "m<row><column>", rows outer; the matrix is stored column-major.
template <>
struct ExternalFields<Matrix4x4> {
    template <typename V>
    static void Visit(Matrix4x4& v, V& f) {
        static constexpr const char* kNames[16] = {"m00", "m01", "m02", "m03", "m10", "m11",
                                                   "m12", "m13", "m20", "m21", "m22", "m23",
                                                   "m30", "m31", "m32", "m33"};
        // Names are indexed by row and storage by column: row 1, column 2 pairs kNames[6], "m12",
        // with m[9].
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) f(kNames[row * 4 + col], v.m[col * 4 + row]);
    }
};

}  // namespace engine::serial
