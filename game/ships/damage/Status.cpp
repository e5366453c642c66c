/*
 * Health and crew values come in as shares of full and go out to lists of bars and texts. Health
 * runs through UpdateHealthBar, which pairs the bar at an index with the danger tween at the same
 * index. Crew runs through CrewChanged, which keeps its arguments so that a language change can
 * build the line again. The endless danger tweens are stopped here by rising health,
 * ResetDangerTween or OnDestroy.
 */
#include "game/ships/damage/Status.h"

#include <cmath>

#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/UiTweens.h"
#include "game/foundation/events/EventManager.h"

namespace Quorvale::UI {

namespace {
constexpr float kDanger = 0.25f;
constexpr float kFillSeconds = 0.5f;
}  // namespace

void Status::Awake() {
    healthbarCount = static_cast<int>(HealthBar.size());
    dangerTween.assign(HealthBar.size(), {});
    EventManager::OnLanguageChanged.Add(this, &Status::EventManager_OnLanguageChanged);
}

void Status::OnDestroy() {
    EventManager::OnLanguageChanged.Remove(this, &Status::EventManager_OnLanguageChanged);
    for (auto& tween : dangerTween) tween.Kill();
}

void Status::RemapReferences(const engine::CloneMap& map) {
    for (auto& bar : HealthBar) bar = map.Remap(bar);
    for (auto& bar : CrewBar) bar = map.Remap(bar);
    for (auto& text : CrewText) text = map.Remap(text);
    for (auto& text : Level) text = map.Remap(text);
}

void Status::EventManager_OnLanguageChanged() {
    // A virtual call, so a derived display's own CrewChanged also serves the language change.
    CrewChanged(currentCrew, maxCrew);
}

void Status::UpdateHealthBar(std::size_t index, float value) {
    engine::Image* bar = HealthBar[index].Get();
    if (!bar) return;
    // Covers bars added to the list after Awake sized the tweens; without it the index below could
    // run past the end.
    if (dangerTween.size() < HealthBar.size()) dangerTween.resize(HealthBar.size());
    // The danger test reads the fill as it stands before the tween towards `value` moves it.
    const float fill = bar->fillAmount();
    engine::tween::FillAmount(bar, value, kFillSeconds);
    engine::tween::Tween& danger = dangerTween[index];
    // A full bar told 0.2 still reads 1.0 here and keeps its colour; the next call, once the fill
    // has reached 0.2, starts the pulse.
    if (fill > kDanger) {
        if (bar->color() != startColor) bar->SetColor(startColor);
        if (danger.IsActive()) {
            // Rewind has to come before Kill: a killed tween can no longer take the bar back to
            // the colour it started from.
            danger.Rewind();
            danger.Kill();
        }
        return;
    }
    // A pulse already running is left alone, so repeated hits at low health don't restart it.
    if (danger.IsActive() && danger.IsPlaying()) return;
    danger.Kill();
    danger = engine::tween::ColorTo(bar, engine::Color::Red(), kFillSeconds);
    danger.SetLoops(-1, engine::tween::LoopType::Yoyo).SetAutoKill(false);
}

void Status::HealthChanged(float value) {
    for (std::size_t i = 0; i < HealthBar.size(); ++i) UpdateHealthBar(i, value);
}

std::string Status::CrewLine(float value, int max) {
    // With max 50, a value of 0.25 gives 12.5 and shows 12, while 0.75 gives 37.5 and shows 38.
    const double count = std::nearbyint(static_cast<double>(max) * static_cast<double>(value));
    return engine::LocalizationManager::GetTranslation("Header/Crew") + ": " +
           std::to_string(static_cast<long long>(count)) + "/" + std::to_string(max);
}

void Status::DrawCrew(float fill, const std::string& line) {
    for (auto& bar : CrewBar) {
        if (bar) engine::tween::FillAmount(bar.Get(), fill, kFillSeconds);
    }
    for (auto& text : CrewText) {
        if (text) text->SetText(line);
    }
}

void Status::CrewChanged(float value, int max) {
    currentCrew = value;
    maxCrew = max;
    DrawCrew(value, CrewLine(value, max));
}

void Status::ResetDangerTween() {
    for (auto& tween : dangerTween) {
        if (!tween.IsActive()) continue;
        tween.Rewind();
        tween.Kill();
    }
    // Runs for all bars, including those that had no active tween to rewind.
    SetHealthColor(startColor);
}

void Status::SetHealthColor(engine::Color colour) {
    for (auto& bar : HealthBar) {
        if (bar && bar->color() != colour) bar->SetColor(colour);
    }
}

}  // namespace Quorvale::UI
