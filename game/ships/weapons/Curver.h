#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

// Smooths a polyline into the Bezier curve of all its points, evaluated by De Casteljau at
// n x smoothness evenly spaced parameters. Its scratch lists are shared: main loop only.
class Curver : public engine::Behaviour {
public:
    // Replaces `points` with the smoothed curve; smoothness below 1 counts as 1 and is rounded
    // half to even.
    static void MakeSmoothCurve(std::vector<engine::Vector3>& points, float smoothness);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

private:
    static std::vector<engine::Vector3>& Points();
    static std::vector<engine::Vector3>& CurvedPoints();
};
