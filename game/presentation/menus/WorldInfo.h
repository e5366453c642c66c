#pragma once

#include "engine/core/JsonRecordFwd.h"
#include "engine/core/Vector4.h"

// Wave settings of the sea surface, authored with the content; read by the sea's shader.
class WorldInfo : public engine::ContentRecord {
public:
    engine::Vector4 PerVertexDisplacement{};
    engine::Vector4 WaveAmplitude{};
    engine::Vector4 WaveFrequency{};
    engine::Vector4 WaveSteepness{};
    engine::Vector4 WaveSpeed{};
    engine::Vector4 WaveDirectionAB{};
    engine::Vector4 WaveDirectionCD{};
    engine::Vector4 Wavescale{};

    SALTREIGN_RECORD("WorldInfo", PerVertexDisplacement, WaveAmplitude, WaveFrequency,
                     WaveSteepness, WaveSpeed, WaveDirectionAB, WaveDirectionCD, Wavescale)
};
