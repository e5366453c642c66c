// The language menu (catalogue id "Global/Language"): one button per language that has a
// table, the current one selected; a press makes that language current and tells the game.
#include <string>

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/i18n/Localize.h"
#include "engine/i18n/SetLanguage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/presentation/screen/OnLanguageChanged.h"
#include "game/presentation/widgets/ColorTint.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/presentation/widgets/UIToggleGroup.h"

namespace {

// Builds the language menu by laying out one button per language in two columns and wiring each to
// its own language setter. All the language buttons share one notifier and one toggle group on the
// root, which must therefore exist before the loop runs. A separate button at the bottom closes
// the menu.
Quorvale::UI::UIButton* LanguageButton(engine::Transform* parent, const std::string& name,
                                       engine::Vector2 position) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta({260, 60});
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<Quorvale::UI::UIButton>();
    button->rect = rect;
    engine::GameObject* label = engine::GameObject::Create("Label", go->transform());
    // Slightly smaller than the button, leaving 10 units at each side and 3 above and below.
    label->AddComponent<engine::RectTransform>()->SetSizeDelta({240, 54});
    button->text = label->AddComponent<engine::Text>();
    button->text->SetText(name);
    button->buttonBehaviours = {go->AddComponent<Quorvale::UI::ColorTint>()};
    return button;
}

const engine::RegisterTemplate kLanguage("Global/Language", [](engine::GameObject& root) {
    content::ui::Backdrop(root, {0, 0, 0, 0.6f});
    engine::GameObject* title = engine::GameObject::Create("Title", root.transform());
    auto* titleRect = title->AddComponent<engine::RectTransform>();
    titleRect->SetAnchoredPosition({0, 300});
    titleRect->SetSizeDelta({600, 80});
    title->AddComponent<engine::Text>();
    // The title text is given a term instead of fixed words, so it can follow the current
    // language.
    title->AddComponent<engine::Localize>()->SetTerm("Language/Title");

    auto* group = root.AddComponent<Quorvale::UI::UIToggleGroup>();
    auto* changed = root.AddComponent<Quorvale::UI::OnLanguageChanged>();
    // Read once while the menu is built, so the buttons match the languages known at that moment.
    const auto languages = engine::LocalizationManager::GetAllLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        // Even indices go left and odd ones right, with a new row every two: index 0 is at (-150,
        // 200), index 1 at (150, 200) and index 2 at (-150, 125).
        const float x = i % 2 == 0 ? -150.0f : 150.0f;
        const float y = 200.0f - static_cast<float>(i / 2) * 75.0f;
        Quorvale::UI::UIButton* button = LanguageButton(root.transform(), languages[i], {x, y});
        auto* setLanguage = button->gameObject()->AddComponent<engine::SetLanguage>();
        setLanguage->_Language = languages[i];
        button->onClick.AddListener([setLanguage, changed] {
            // The notifier runs only when applying the language reports success.
            if (setLanguage->ApplyLanguage()) changed->LanguageChanged();
        });
        group->UIButtons.push_back(button);
    }

    // Reuses the button's look but stays out of the toggle group, so it is not one of the
    // selectable languages.
    auto* back = LanguageButton(root.transform(), "OK", {0, -300});
    content::ui::ClosesCurrentMenu(*back->gameObject());
});

}  // namespace
