#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"
#include "engine/ui/Text.h"

namespace Quorvale::UI {

// A countdown to the end of a timed event against the trusted clock: the lead text, then whole
// days ("3 Days", "1 Day") or, in the last day, hours, minutes and seconds ("23:59:59"). Its
// words follow the language.
class EndTimerUI : public engine::Behaviour {
public:
    std::string DayLocalization = "GemMine/Day";
    std::string DaysLocalization = "GemMine/Days";
    std::string EndTimeLocalization = "Easter/EventEndsIn";
    engine::Ref<engine::Text> CounDownText;  // may be empty
    std::string _endTimeLocalized;
    std::string _daysLocalized;
    std::string _dayLocalized;
    engine::DateTime DateTime;  // the end of the event, UTC

    virtual void SetLocalizationText();
    virtual std::string DrawTime(engine::TimeSpan span);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace Quorvale::UI
