#pragma once

#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class LineRenderer;
}

// A shaped arc between two points, drawn into a line: curveXZ gives the progress along the
// ground (0..1) and curveY the height as a share of the distance, over SegmentCount + 1
// points. The height is absolute, not added to the start's. The multiplayer mortar reads the
// points back as its shell's path. A SegmentCount below 1 draws the two ends only.
class CurvedLine : public engine::Behaviour {
public:
    int SegmentCount = 30;
    engine::Ref<engine::LineRenderer> Line;
    engine::AnimationCurve curveXZ;
    engine::AnimationCurve curveY;
    std::vector<engine::Vector3> points;  // last drawn
    std::vector<engine::Vector3> lineSegments;
    engine::Vector3 segment;

    void SetLine(engine::Vector3 start, engine::Vector3 end);
    // A copy of the last computed points (kept after Clear).
    std::vector<engine::Vector3> GetPoints() const { return points; }
    void Clear();
    std::vector<engine::Vector3> SmoothLine(engine::Vector3 start, engine::Vector3 end);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override { Line = map.Remap(Line); }
};
