/*
 * MakeSmoothCurve samples the curve into one shared list, using the other as working space, and
 * overwrites the caller's points only at the end, since each sample needs the original ones.
 */
#include "game/ships/weapons/Curver.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/StaticState.h"

using engine::Vector3;

std::vector<Vector3>& Curver::Points() {
    static std::vector<Vector3> points;
    SALTREIGN_RESET_LOCAL(points, points.clear());
    return points;
}

std::vector<Vector3>& Curver::CurvedPoints() {
    static std::vector<Vector3> curved;
    SALTREIGN_RESET_LOCAL(curved, curved.clear());
    return curved;
}

void Curver::MakeSmoothCurve(std::vector<Vector3>& points, float smoothness) {
    const int n = static_cast<int>(points.size());
    if (n == 0) return;
    // Four points with smoothness 2.5 round to a factor of 2 and give 8 samples.
    const int s = static_cast<int>(std::nearbyint(engine::Mathf::Max(smoothness, 1.0f)));
    const int total = n * s;
    std::vector<Vector3>& curved = CurvedPoints();
    std::vector<Vector3>& scratch = Points();
    curved.clear();
    for (int i = 0; i < total; ++i) {
        // Dividing by total - 1 makes t run from 0 to 1 inclusive, so the first and last points
        // stay in place.
        const float t = total > 1 ? engine::Mathf::InverseLerp(0.0f, static_cast<float>(total - 1),
                                                               static_cast<float>(i))
                                  : 0.0f;
        // The passes below overwrite scratch, so each sample starts from a new copy.
        scratch = points;
        for (int pass = n - 1; pass > 0; --pass) {
            for (int j = 0; j < pass; ++j) {
                // Going upwards, scratch[j + 1] still holds the previous pass's value when it is
                // read, so one list is enough.
                scratch[j] = scratch[j] * (1.0f - t) + scratch[j + 1] * t;
            }
        }
        curved.push_back(scratch.front());
    }
    points = curved;
}
