#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Plays the victory or defeat presentation of a battle and calls back whoever asked for it.
// Whoever ends a battle raises EventManager::ShowVictoryAnimation(callback) or
// ShowDefeatAnimation(callback); this component stores the callback (a later request of the
// same kind replaces it), puts the time scale back to 1 when `ResetTimeScale` is set, and
// switches its objects: victory switches `enableOnMissionComplete` on and
// `disableOnMissionComplete` off, defeat switches `enableOnMissionFail` on and nothing off.
// The end of the content's animation calls MissionCompleteAnimationFinished (or
// MissionFailAnimationFinished): the callback runs first, so the end menu opens on top of the
// last frame, and only then do the enabled objects go off again. A callback is kept after
// use; an animation that ends twice calls it twice. TreasureAnimationFinished loads the world
// map.
class MissionFinishEvents : public engine::Behaviour {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    bool ResetTimeScale = false;
    ObjectList enableOnMissionComplete;
    ObjectList disableOnMissionComplete;
    ObjectList enableOnMissionFail;
    ObjectList disableOnMissionFail;  // authored; nothing switches it
    ObjectList enableAfterMissionCompleteAnimation;
    ObjectList disableAfterMissionCompleteAnimation;
    ObjectList enableAfterMissionFailAnimation;
    ObjectList disableAfterMissionFailAnimation;
    std::function<void()> VictoryCompletedCallback;
    std::function<void()> DefeatCompletedCallback;

    void MissionCompleteAnimationFinished();
    void MissionFailAnimationFinished();
    void TreasureAnimationFinished();

    void ShowVictoryAnimation();
    void HideVictoryAnimation();
    void ShowDefeatAnimation();
    void HideDefeatAnimation();

    void EventManager_OnShowVictoryAnimation(const std::function<void()>& callback);
    void EventManager_OnShowDefeatAnimation(const std::function<void()>& callback);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
