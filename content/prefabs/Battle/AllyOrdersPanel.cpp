// The order panel template "Battle/AllyOrders" (see AllyOrdersPanel.h).
#include "content/prefabs/Battle/AllyOrdersPanel.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ai/ships/AllyOrders.h"
#include "game/presentation/widgets/UIButton.h"

namespace content {
namespace {

void AllyOrdersTemplate(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({800, 0});
    rect->SetSizeDelta({300, 320});
    // No backdrop: until a story ally sails the buttons wait switched off and nothing shows.
    auto* panel = root.AddComponent<AllyOrders>();
    // The distance is negative, so the panel moves left: from x 800 by -320 to x 480.
    panel->MoveDistance = AllyOrdersPanel::kSlide;
    // Both arrays run in step, and the index is also the order number handed to GiveCommand.
    // Moving an entry in only one of them, or changing the order, makes a button give another
    // order than it shows.
    const std::array<const char*, 4> names = {"Attack", "Follow", "Stay", "TakeCommand"};
    const std::array<const char*, 4> labels = {"ATTACK", "FOLLOW", "STAY", "TAKE COMMAND"};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* go =
            engine::GameObject::Create(names[static_cast<std::size_t>(i)], root.transform());
        auto* buttonRect = go->AddComponent<engine::RectTransform>();
        // The buttons stand at y 120, 40, -40 and -120. At 64 high this leaves gaps of 16, and the
        // column just fits the panel's height of 320.
        buttonRect->SetAnchoredPosition({0.0f, 120.0f - 80.0f * static_cast<float>(i)});
        buttonRect->SetSizeDelta({260, 64});
        go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<Quorvale::UI::UIButton>();
        button->rect = buttonRect;
        engine::GameObject* label = engine::GameObject::Create("Label", go->transform());
        label->AddComponent<engine::RectTransform>()->SetSizeDelta({240, 54});
        button->text = label->AddComponent<engine::Text>();
        button->text->SetText(labels[static_cast<std::size_t>(i)]);
        // The method is named by a string, so the compiler does not notice here when GiveCommand
        // is renamed; i is the argument passed on a press.
        button->onClick.AddPersistentListener({panel, "GiveCommand", i});
        panel->Buttons.emplace_back(go);
        go->SetActive(false);
    }
}

const engine::RegisterTemplate kAllyOrders(AllyOrdersPanel::kTemplate, AllyOrdersTemplate);

}  // namespace
}  // namespace content
