#pragma once

#include <functional>
#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
namespace Quorvale::UI {
class UIButton;
}
class Enemy;
class Player;

namespace Quorvale::Tutorial {

// The tutorial's toolbox for authored lists: waits that raise the next-chapter signal when the
// awaited thing happens, and preparations of the battle and the harbour for a page.
//
// The toggle-armed waits share one flag: arming one while another is live clears the flag and
// arms nothing (the earlier hook stays, deaf until the flag is set again); the next toggle wait
// then arms normally. The direct waits (throttle, steering) hook beside the flag. The sums of
// touch and steering input live as long as the tracker: a second such wait completes at the
// first value it receives once the sum has passed its mark.
class TutorialEventTracker : public engine::Behaviour {
public:
    static constexpr float kTouchAmount = 30.0f;
    static constexpr float kSteerAmount = 20.0f;

    engine::AuthoredEvent<> OnStart;

    bool BeganTracking() const { return beganTracking_; }
    float TouchAmount() const { return touchAmount_; }
    float SteerAmount() const { return steerAmount_; }

    // Waits.
    void TrackTouchInput();
    void TrackThrottleInput();
    void TrackSteeringInput();
    void TrackTargetChanged();
    void TrackEnemyEnteredCone();
    void TrackFireEvent();
    void TrackEnemyKilled();
    void TrackSetSail();

    // Preparations.
    void DisableEnemys(bool value);
    void SetAIActive(bool value);
    void DisableAllTowers();
    void CurrentEnemyIgnoreDeath();
    void LoadHubScene();

    // Analytics: each part is reported once, as completed or as skipped.
    void TutorialCompletePart1();
    void TutorialCompletePart2();
    void TutorialSkipPart1();
    void TutorialSkipPart2();

    // Handlers the waits hook.
    void EventManager_OnCameraYawChanged(float value);
    void EventManager_OnThrottleInputChanged(float value);
    void EventManager_OnSteeringInputChanged(float value);
    void EventManager_OnTargetChanged(engine::Transform* target);
    void PlayerTriggerEvents_OnZoneEnterEvent(engine::Transform* ship, float size);
    void EventManager_OnFireInput();
    void OnEnemyKilled(engine::Transform* ship);
    void SetSail();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Flips the shared flag and returns its new value.
    bool CanTrack();
    // Clears the flag and raises the next-chapter signal.
    void Signal();
    Player* player();

    bool beganTracking_ = false;
    bool tutorialSkip1_ = false, tutorialSkip2_ = false;
    float touchAmount_ = 0.0f, steerAmount_ = 0.0f;
    engine::Ref<Player> p_;
    std::vector<engine::Ref<Enemy>> allyShips_;
    std::function<void(engine::Transform*)> targetHandler_;
};

}  // namespace Quorvale::Tutorial
