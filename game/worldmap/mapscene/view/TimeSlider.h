#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace Quorvale::UI {
class MenuInfo;
}

// The world map's speed slider: its value is the map's time scale. At 0 the map is paused
// (MapPaused(true), once); any other value after that resumes it (once). The value is kept in
// the plain preference "SpeedSliderValue" for the next visit, and the time scale goes back to 1
// when the slider goes with its scene. Returning to the start-up menu shows the scale in force.
class TimeSlider : public engine::Behaviour {
public:
    static constexpr const char* kPrefKey = "SpeedSliderValue";

    engine::Ref<engine::Slider> slider;
    bool paused = false;

    void OnTimeChanged();
    void OnMenuChanged(Quorvale::UI::MenuInfo* menu);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
    float value_ = 1.0f;  // the slider's last value
};
