#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvale::UI {

// The base of every ship status display: health and crew as filled bars, crew as the text
// "<Header/Crew>: current/max", the level as a number.
//
// HealthChanged(v), for every health bar in order: its fill tweens to v over 0.5 s (game
// time); then the danger test reads the bar's fill as it stands at the call (the tween has not
// moved it yet, so the state follows the previous value): above 0.25 the colour returns to
// startColor and a danger tween is rewound and stopped; at 0.25 or less a danger tween starts
// unless one is playing (the colour to pure red over 0.5 s, back and forth forever).
// CrewChanged(v, max) keeps both and redraws crew bars and texts; a language change redraws
// them with the kept values. The count is round(max x v), halves to the even neighbour.
class Status : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> HealthBar;
    std::vector<engine::Ref<engine::Image>> CrewBar;  // entries may be empty
    std::vector<engine::Ref<engine::Text>> CrewText;  // entries may be empty
    std::vector<engine::Ref<engine::Text>> Level;
    engine::Color startColor = engine::Color::White();

    virtual void EventManager_OnLanguageChanged();
    virtual void HealthChanged(float value);
    virtual void CrewChanged(float value, int max);
    void ResetDangerTween();
    void SetHealthColor(engine::Color colour);

    // "<label>: <round(max x value)>/<max>" with the localised "Header/Crew".
    static std::string CrewLine(float value, int max);

    float CurrentCrew() const { return currentCrew; }
    int MaxCrew() const { return maxCrew; }
    const engine::tween::Tween& DangerTween(std::size_t bar) const { return dangerTween[bar]; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    // The danger test and the fill tween of one bar (HealthChanged's two steps).
    void UpdateHealthBar(std::size_t index, float value);
    // Every crew bar to `fill`, every crew text to `line`.
    void DrawCrew(float fill, const std::string& line);

    std::vector<engine::tween::Tween> dangerTween;
    int healthbarCount = 0;
    float currentCrew = 0.0f;
    int maxCrew = 0;
};

}  // namespace Quorvale::UI
