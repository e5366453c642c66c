#pragma once

#include "engine/serial/Fields.h"

namespace Quorvale::Audio {

// How a list of clips is walked.
enum class PlayType : int { InOrder = 0, Random = 1 };
enum class FadeDirection : int { FadeUp = 0, FadeDown = 1 };
enum class StackOperation : int { Pop = 0, Push = 1 };

// A designer-set range; a value is drawn uniformly from Min to Max while Enable is set.
struct MinMax {
    bool Enable = false;
    float Min = 0.0f;
    float Max = 1.0f;

    SALTREIGN_RECORD("Quorvale.Audio.MinMax", Enable, Min, Max)
};

}  // namespace Quorvale::Audio
