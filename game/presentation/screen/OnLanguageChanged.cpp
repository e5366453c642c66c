/*
 * Pairs each button of a toggle group with its SetLanguage component on waking, and on every
 * enable selects the first button whose language equals the engine's current one.
 */
#include "game/presentation/screen/OnLanguageChanged.h"

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/events/EventManager.h"

namespace Quorvale::UI {

void OnLanguageChanged::Awake() {
    _toggleGroup = gameObject()->GetComponent<UIToggleGroup>();
    _setLanguages.clear();
    if (!_toggleGroup) return;
    for (const auto& button : _toggleGroup->UIButtons) {
        // A button without the component still adds a null entry, so an index here is also the
        // index in UIButtons.
        _setLanguages.push_back(button ? button->gameObject()->GetComponent<engine::SetLanguage>()
                                       : nullptr);
    }
}

void OnLanguageChanged::OnEnable() {
    if (!_toggleGroup) return;
    const std::string& current = engine::LocalizationManager::CurrentLanguage();
    int index = -1;
    for (std::size_t i = 0; i < _setLanguages.size(); ++i) {
        if (_setLanguages[i] && _setLanguages[i]->_Language == current) {
            index = static_cast<int>(i);
            break;
        }
    }
    // The index is still -1 here when no button carries the current language.
    _toggleGroup->SetSelection(index);
}

void OnLanguageChanged::LanguageChanged() {
    EventManager::LanguageChanged();
}

}  // namespace Quorvale::UI
