#pragma once

#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/JsonRecordFwd.h"

// A content asset of named curves, held by the catalogue's special objects.
class AnimationCurveDatabase : public engine::ContentRecord {
public:
    struct Curve {
        std::string ID;
        engine::AnimationCurve Acurve;

        SALTREIGN_RECORD("Curve", ID, Acurve)
    };

    std::vector<Curve> Curves;

    SALTREIGN_RECORD("AnimationCurveDatabase", Curves)
};
