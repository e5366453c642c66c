#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Quorvale::UI {
class UIButton;
}

// The battle's quit button. While the mission runs it opens the abandon dialog; once the
// mission is complete it plays the victory sequence, then opens the encounter's
// mission-complete menu; in a treasure hunt it goes back to the world map. The state moves
// once, on the mission's completion or the treasure hunt's start (the last event wins). While
// the mission runs, a scene's DisableQuitButton with its flag clear hides the button. Its label
// reads "Abandon battle" until the mission is complete, then "Leave area".
class MissionQuitButton : public engine::Behaviour {
public:
    enum class MissionState : int {
        MissionNotComplete = 0,
        MissionComplete = 1,
        TreasureMission = 2
    };

    static constexpr float kPulseScale = 1.8f;
    static constexpr float kPulseDuration = 1.0f;   // seconds
    static constexpr float kPulseInterval = 10.0f;  // seconds, times the pulses so far

    std::string AbandonBattleMenu = "AbandonBattle";
    engine::Ref<engine::Image> CompleteFx;
    std::shared_ptr<engine::AudioClip> QuitReadySound;
    engine::Ref<engine::GameObject> ButtonParent;
    engine::Ref<Quorvale::UI::UIButton> _button;
    engine::tween::Tween _tween;
    int _tweenCount = 0;
    bool _missionComplete = false;  // set at the mission's completion: the leave label
    std::string LeaveAreaLocalized = "AbandonBattle/Leave Area";
    std::string AbandonBattleLocalization = "AbandonBattle/Abandon battle";
    MissionState _state = MissionState::MissionNotComplete;

    virtual void OnClick();
    virtual void EventManager_OnPreMissionComplete();
    virtual void EventManager_OnStartTreasureMission();
    void SetLocalizationText();
    void CheckToBeActive(engine::Transform* player);
    // Started by the scene's authored events.
    void PlayPulseFx();
    void MissionFaild();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
};
