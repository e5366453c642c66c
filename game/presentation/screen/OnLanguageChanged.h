#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/i18n/SetLanguage.h"
#include "game/presentation/widgets/UIToggleGroup.h"

namespace Quorvale::UI {

// Sits on the language menu next to its toggle group: when shown it selects the button of the
// current language, and LanguageChanged tells the game that the language changed.
class OnLanguageChanged : public engine::Behaviour {
public:
    std::vector<engine::SetLanguage*> _setLanguages;  // one per button; none where it has none
    UIToggleGroup* _toggleGroup = nullptr;

    void LanguageChanged();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Quorvale::UI
