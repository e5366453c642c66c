#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Player;

// A row of screen pages shown one after the other.
class UIPageSequence : public engine::Behaviour {
public:
    int currentIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> Pages;

    // Hides the current page and shows the next; past the last page OnFinished runs once.
    void Next();
    // Jumps to `page` for 1 <= page < page count; any other value (page 0 too) is ignored.
    void SkipTo(int page);
    virtual void OnFinished() {}

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
};

// The steering lesson of the first tutorial battle: most of the battle screen hidden until the
// ship has sailed 300 units and the player has turned the camera for 3 s; then the radar and
// `Target` show, and the lesson moves on when the mission objective is done.
class SteeringTutorial : public UIPageSequence {
public:
    static constexpr float kDistance = 300.0f;
    static constexpr float kScreenTime = 3.0f;

    engine::Ref<Player> player;
    float DistanceChecker = 0.0f;
    engine::Ref<engine::GameObject> Target;
    bool IsMovingScreen = false;
    float ScreenTimer = 0.0f;

    bool ListensToCamera() const { return listensToCamera_; }
    bool InRadarPart() const { return radarPart_; }

    void OnCameraTurn(float value) { IsMovingScreen = value != 0.0f; }
    void OnMissionComplete();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void StartRadarPart();
    void Unsubscribe();
    bool listensToCamera_ = false;
    bool radarPart_ = false;
};
