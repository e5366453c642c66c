#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Switches scene objects of the endless scene on and off on the wave events: on a cleared or
// failed wave it shows its objects, when the wave animations end it hides theirs. The scene's
// wave animations call the two "...AnimationFinished" operations.
class EndlessEventsHandler : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> EnableOnWaveEnd;
    std::vector<engine::Ref<engine::GameObject>> EnableOnWaveFailed;
    std::vector<engine::Ref<engine::GameObject>> DisableOnWaveClearAnimationFinished;
    std::vector<engine::Ref<engine::GameObject>> DisableOnWaveFailedAnimationFinished;

    void WaveClearedAnimationFinished();
    void WaveFailedAnimationFinished();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWaveClear(int wave);
    void OnWaveFailed(int wave);
    void OnWaveClearAnimationFinished();
    void OnWaveFailAnimationFinished();
};
