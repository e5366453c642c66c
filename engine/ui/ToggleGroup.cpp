/*
 * Holds the enabled toggles of a group in registration order and settles which may be on. Toggle
 * calls NotifyToggleOn after turning on, and asks AnyTogglesOnBut before turning off. Entries can
 * go null, so loops test each one.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    for (const auto& t : toggles_) {
        if (t.Get() == toggle) return;
    }
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out entries whose toggle is gone.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Walks a copy because a callback may register or unregister toggles.
    for (const auto& ref : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = ref.Get();
        if (!t || t == toggle || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

bool ToggleGroup::AnyTogglesOnBut(const Toggle* except) const {
    for (const auto& ref : toggles_) {
        if (ref && ref.Get() != except && ref->isOn()) return true;
    }
    return false;
}

// Toggles that are on but disabled are missing here, having unregistered.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& ref : toggles_) {
        if (ref && ref->isOn()) out.push_back(ref.Get());
    }
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const auto& ref : toggles_) {
        if (ref && ref->isOn()) return ref.Get();
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff_;
    // Without this, Toggle::Set would refuse to turn off the last one. Nothing is turned back on
    // afterwards, so the group can stay with none on.
    allowSwitchOff_ = true;
    for (const auto& ref : std::vector<Ref<Toggle>>(toggles_)) {
        if (Toggle* t = ref.Get())
            sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    // Must come first: the front entry is dereferenced below.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (allowSwitchOff_ || AnyTogglesOn() || toggles_.empty()) return;
    toggles_.front()->SetIsOn(true);
}

}  // namespace engine
