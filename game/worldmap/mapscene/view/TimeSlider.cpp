/*
 * Keeps the global time scale equal to the slider's value and announces each crossing into or out
 * of pause. Awake restores the stored value, OnTimeChanged applies later changes and OnDestroy
 * stores the last one. value_ carries it between them, so storing does not depend on a slider that
 * may already be gone.
 */
#include "game/worldmap/mapscene/view/TimeSlider.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/worldmap/api/MissionMapEvents.h"

void TimeSlider::RemapReferences(const engine::CloneMap& map) {
    slider = map.Remap(slider);
}

void TimeSlider::Awake() {
    if (!slider) slider = GetComponent<engine::Slider>();
    const float value = engine::PlayerPrefs::GetFloat(kPrefKey, 1.0f);
    engine::Time::SetTimeScale(value);
    value_ = value;
    if (engine::Slider* s = slider.Get()) {
        // The value is set before the listener is attached, so restoring it does not run
        // OnTimeChanged; value_ and the time scale are therefore set directly above.
        s->SetValue(value);
        s->onValueChanged.AddListener(gameObject(), [this](float) { OnTimeChanged(); });
    }
}

void TimeSlider::OnEnable() {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) {
        menus->OnMenuChanged.Add(this, &TimeSlider::OnMenuChanged);
        subscribed_ = true;
    }
}

void TimeSlider::OnDisable() {
    if (!subscribed_) return;
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->OnMenuChanged.RemoveAll(this);
    subscribed_ = false;
}

void TimeSlider::OnMenuChanged(Quorvale::UI::MenuInfo* menu) {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (!menu || !menus || menu->Name != menus->StartupMenu) return;
    if (engine::Slider* s = slider.Get()) s->SetValue(engine::Time::timeScale());
}

void TimeSlider::OnTimeChanged() {
    engine::Slider* s = slider.Get();
    if (!s) return;
    const float value = s->value();
    value_ = value;
    // The paused flag limits the event to real crossings: moving from 0 to 0.5 and on to 1 sends
    // MapPaused(false) once, at 0.5.
    if (value == 0.0f && !paused) {
        MissionMapEvents::MapPaused(true);
        paused = true;
    } else if (value != 0.0f && paused) {
        MissionMapEvents::MapPaused(false);
        paused = false;
    }
    engine::Time::SetTimeScale(value);
}

void TimeSlider::OnDestroy() {
    engine::PlayerPrefs::SetFloat(kPrefKey, value_);
    engine::Time::SetTimeScale(1.0f);
}
