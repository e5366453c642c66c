#include "content/scenes/TutorialPages.h"

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Localize.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/ShowTutorialButton.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/quests/tutorial/TutorialButton.h"
#include "game/quests/tutorial/TutorialUI.h"

namespace content {
namespace {

Quorvale::UI::UIButton* Button(const char* name, engine::Transform* parent,
                               engine::Vector2 position, engine::Vector2 size, const char* key) {
    engine::GameObject* go =
        ui::Panel(name, parent, position, size, {0.55f, 0.35f, 0.12f, 1.0f})->gameObject();
    auto* button = go->AddComponent<Quorvale::UI::UIButton>();
    button->rect = go->GetComponent<engine::RectTransform>();
    engine::Text* label = ui::TextBox("Label", go->transform(), {0, 0}, size, 26);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    label->gameObject()->AddComponent<engine::Localize>()->SetTerm(key);
    button->SetTextComponent(label);
    return button;
}

}  // namespace

void TutorialPages::Place(engine::Transform* canvas, const std::string& name,
                          const std::vector<std::string>& pageKeys) {
    // The reopen button first: it hears of the page sets that open after it wakes.
    Button("ShowTutorial", canvas, {-880, 470}, {100, 100}, "Tutorial/Reopen")
        ->gameObject()
        ->AddComponent<Quorvale::UI::ShowTutorialButton>();
    engine::GameObject* root = ui::Box(name.c_str(), canvas, {0, 230}, {1100, 360});
    root->SetActive(false);  // it opens once its pages and buttons are in place
    auto* pages = root->AddComponent<Quorvale::UI::TutorialUI>();
    pages->OpenOnEnable = true;
    pages->SetPriority(1);
    for (const std::string& key : pageKeys) {
        engine::Image* page = ui::Panel("TutorialPage", root->transform(), {0, 0}, {1100, 360},
                                        {0.05f, 0.1f, 0.2f, 0.9f});
        engine::Text* words = ui::TextBox("Words", page->transform(), {0, 50}, {1040, 220}, 30);
        words->SetRaycastTarget(false);
        words->gameObject()->AddComponent<engine::Localize>()->SetTerm(key);
        Button("TutorialNext", page->transform(), {160, -120}, {260, 70}, "Tutorial/Next")
            ->gameObject()
            ->AddComponent<TutorialButton>()
            ->TypeButton = TutorialButton::ButtonType::NextTutorial;
        pages->CancelButtons.emplace_back(
            Button("TutorialClose", page->transform(), {-160, -120}, {260, 70}, "Tutorial/Close"));
        pages->Menus.emplace_back(page->GetComponent<engine::RectTransform>());
    }
    root->SetActive(true);
}

}  // namespace content
