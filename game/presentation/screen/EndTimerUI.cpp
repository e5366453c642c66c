/*
 * Shows the time left until `DateTime` as text, rebuilt every frame while enabled. The translated
 * words are cached by SetLocalizationText, on enabling and again on each language event, so Update
 * only joins strings. DrawTime picks the format from the size of the span.
 */
#include "game/presentation/screen/EndTimerUI.h"

#include <cstdio>

#include "engine/i18n/LocalizationManager.h"
#include "game/profile/time/ProtectedTime.h"

namespace Quorvale::UI {

void EndTimerUI::OnEnable() {
    engine::LocalizationManager::OnLocalizeEvent.Add(this, &EndTimerUI::SetLocalizationText);
    // The language may have changed while this was disabled and unsubscribed, so the words are
    // read again.
    SetLocalizationText();
}

void EndTimerUI::OnDisable() {
    engine::LocalizationManager::OnLocalizeEvent.Remove(this, &EndTimerUI::SetLocalizationText);
}

void EndTimerUI::SetLocalizationText() {
    _endTimeLocalized = engine::LocalizationManager::GetTranslation(EndTimeLocalization);
    _daysLocalized = engine::LocalizationManager::GetTranslation(DaysLocalization);
    _dayLocalized = engine::LocalizationManager::GetTranslation(DayLocalization);
}

void EndTimerUI::Update() {
    const engine::TimeSpan span = DateTime - Quorvale::TimeTools::ProtectedTime::GetUTCTime();
    if (CounDownText) CounDownText->SetText(_endTimeLocalized + " " + DrawTime(span));
}

std::string EndTimerUI::DrawTime(engine::TimeSpan span) {
    // Whole days are cut off, not rounded: 49 hours left gives "2 Days", 47 hours gives "1 Day".
    if (span.Days() >= 2) return std::to_string(span.Days()) + " " + _daysLocalized;
    if (span.Days() == 1) return "1 " + _dayLocalized;
    // A span that has run out has no positive day count, so it reaches this line and the clock
    // stays at zero.
    if (span.Ticks() <= 0) return "00:00:00";
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", span.Hours(), span.Minutes(),
                  span.Seconds());
    return clock;
}

}  // namespace Quorvale::UI
