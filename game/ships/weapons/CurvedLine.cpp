/*
 * SetLine samples both curves through SmoothLine, keeps the result in points and passes it to the
 * renderer if there is one.
 */
#include "game/ships/weapons/CurvedLine.h"

#include "engine/render/LineRenderer.h"

using engine::Vector3;

std::vector<Vector3> CurvedLine::SmoothLine(Vector3 start, Vector3 end) {
    lineSegments.clear();
    const float d = Vector3::Distance(start, end);
    // Raising the count to 1 also avoids a division by zero in the step.
    const int count = SegmentCount < 1 ? 1 : SegmentCount;
    const float step = 1.0f / static_cast<float>(count);
    for (int i = 0; i <= count; ++i) {
        const float f = static_cast<float>(i) * step;
        const float g = curveXZ.Evaluate(f);
        // For ends 20 apart, a curveY value of 0.25 puts the point at y = 5, whatever the height
        // of either end.
        segment = Vector3(start.x + (end.x - start.x) * g, d * curveY.Evaluate(f),
                          start.z + (end.z - start.z) * g);
        lineSegments.push_back(segment);
    }
    return lineSegments;
}

void CurvedLine::SetLine(Vector3 start, Vector3 end) {
    points = SmoothLine(start, end);
    if (!Line) return;
    Line->SetPositionCount(static_cast<int>(points.size()));
    Line->SetPositions(points);
}

void CurvedLine::Clear() {
    if (Line) Line->SetPositionCount(0);
}
