#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Text.h"
#include "game/missions/endless/RewardState.h"

namespace Quorvale::Endless {

class WaveDummy;

// One wave's button on the reward track: its label ("<preset>: <n>" or the 1-based number),
// where the arrow sits over it, and its state objects and animations.
//
// States: Locked shows the lock (from None it plays "LockedButtonAnim", from any other state
// "RelockButtonAnim" after 0.2 s and "LockedButtonAnim" after 1.4 s); Current shows the
// selection; UnLocked shows the selection and plays "Unlock" after UnlockDelay (from
// Collected: "RelockButtonAnim" after 0.2 s, "LockedButtonAnim" after 1.2 s); Collected shows
// the completion. Delays run on real time; a new state cancels the pending plays.
class WaveButton : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Wave;
    std::string WavePreset;  // localisation term of the label; may be empty
    engine::Vector3 ArrowOffset;
    engine::Ref<engine::GameObject> Locked;
    engine::Ref<engine::GameObject> Selected;
    engine::Ref<engine::GameObject> Completed;
    engine::Ref<engine::Animator> Animator;
    float _unlockDelay = 0.0f;  // s
    engine::Ref<WaveDummy> Dummy;
    int _curWave = 0;
    RewardState _currentState = RewardState::None;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::GameObject> _object;
    std::string _wavePreset;
    bool localized = false;

    float UnlockDelay() const { return _unlockDelay; }
    void SetUnlockDelay(float seconds) { _unlockDelay = seconds; }
    int CurrentWave() const { return _curWave; }
    RewardState CurrentState() const { return _currentState; }

    void Init();
    virtual void SetUI(int wave);
    virtual void SetState(RewardState state);
    // Moves the button onto its dummy.
    void OnScrollMoved();
    void SetLocalisation();

protected:
    void OnEnable() override;
    void OnDisable() override;

    void Show(const engine::Ref<engine::GameObject>& part, bool shown);
    // Plays an animator state now, or after `delay` seconds of real time.
    void PlayAnim(const char* state, float delay = 0.0f);
    void CancelAnims();
};

}  // namespace Quorvale::Endless
