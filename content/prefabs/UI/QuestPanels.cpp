// The quest line's screens: the world map's quest popup and the accept panels of the next main
// and story quest, which the notification log's quest entries show.
#include <memory>

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/i18n/Localize.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/quests/story/CustomQuestUI.h"
#include "game/quests/story/MainQuestAcceptUI.h"
#include "game/quests/story/StartMainQuestUI.h"
#include "game/quests/story/StoryQuestAcceptUI.h"

namespace {

using content::ui::Box;
using content::ui::Panel;
using content::ui::TextBox;

// Registers the accept panels and the two quest popups, all built the same way: the root is
// switched off, the component is added, its fields are filled, and the root is switched on as the
// last step. This helper makes the buttons of all of them, with a label whose words come from a
// localisation key. No press handler is attached here; the buttons are only handed to the panel's
// component.
Quorvale::UI::UIButton* Button(const char* name, engine::Transform* parent,
                               engine::Vector2 position, const char* key) {
    engine::GameObject* go =
        Panel(name, parent, position, {260, 70}, {0.55f, 0.35f, 0.12f, 1.0f})->gameObject();
    auto* button = go->AddComponent<Quorvale::UI::UIButton>();
    button->rect = go->GetComponent<engine::RectTransform>();
    engine::Text* label = TextBox("Label", go->transform(), {0, 0}, {240, 60}, 26);
    // Presses on the label go through to the button's panel.
    label->SetRaycastTarget(false);
    label->gameObject()->AddComponent<engine::Localize>()->SetTerm(key);
    button->SetTextComponent(label);
    return button;
}

// Fits a component type with the fields Title, DescriptionText, Reward and AcceptButton; renaming
// one in either class breaks the build here. AcceptButton takes the button's game object, while
// the popups below store the UIButton itself.
template <class AcceptPanel>
void AcceptPanelTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({600, 400});
    root.SetActive(false);  // the panel fills itself when the log shows it
    auto* panel = root.AddComponent<AcceptPanel>();
    panel->Title = TextBox("Title", root.transform(), {0, 150}, {560, 60}, 28);
    panel->DescriptionText = TextBox("Description", root.transform(), {0, 40}, {560, 150}, 22);
    panel->Reward = TextBox("Reward", root.transform(), {0, -70}, {300, 50}, 26);
    panel->AcceptButton =
        Button("Accept", root.transform(), {0, -150}, "Quests/Accept")->gameObject();
    root.SetActive(true);
}

// The main and the story panel share one layout and differ only in the component, so a change to
// the template shows in both.
const engine::RegisterTemplate kMainAccept("UI/MainQuestAccept",
                                           AcceptPanelTemplate<MainQuestAcceptUI>);
const engine::RegisterTemplate kStoryAccept("UI/StoryQuestAccept",
                                            AcceptPanelTemplate<StoryQuestAcceptUI>);

const engine::RegisterTemplate kPopup("UI/QuestPopup", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({900, 500});
    root.SetActive(false);
    auto* popup = root.AddComponent<StartMainQuestUI>();
    engine::Image* panel =
        Panel("QuestPanel", root.transform(), {0, 0}, {900, 500}, {0.05f, 0.1f, 0.2f, 0.92f});
    // The panel has its own switch, apart from the root's. Switching the root on at the end
    // therefore enables the popup's component but still shows nothing until this panel is
    // activated.
    panel->gameObject()->SetActive(false);
    popup->MainQuestPanel = panel->gameObject();
    engine::GameObject* info = Box("QuestInfo", panel->transform(), {0, 60}, {860, 300});
    popup->QuestInfo = info;
    popup->QuestNameText = TextBox("QuestName", info->transform(), {0, 110}, {820, 60}, 32);
    popup->QuestDescriptionText =
        TextBox("QuestDescription", info->transform(), {0, -20}, {820, 180}, 24);
    // Takes the same rectangle as QuestInfo, so the two are alternatives for one place in the
    // panel. It is built as an empty box.
    popup->CombatInfo = Box("CombatInfo", panel->transform(), {0, 60}, {860, 300});
    popup->BattleButton = Button("Battle", panel->transform(), {160, -180}, "Quests/Battle");
    popup->EscapeButton = Button("Escape", panel->transform(), {-160, -180}, "Quests/Escape");
    root.SetActive(true);
});

// The popup of the map locations that lead into a custom battle or another map; the map's
// menus hold it as "SettlementQuestMenu" (content/scenes/MapQuests), which the spots open.
const engine::RegisterTemplate kCustomPopup("UI/CustomQuestPopup", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({900, 500});
    root.SetActive(false);
    auto* popup = root.AddComponent<CustomQuestUI>();
    // Here the backdrop is a sibling of the texts and buttons, not their parent, and the component
    // gets no reference to it. The whole popup is shown or hidden through its root.
    Panel("Panel", root.transform(), {0, 0}, {900, 500}, {0.05f, 0.1f, 0.2f, 0.92f});
    popup->Title = TextBox("Title", root.transform(), {0, 170}, {820, 60}, 32);
    popup->Description = TextBox("Description", root.transform(), {0, 20}, {820, 200}, 24);
    popup->BattleButton = Button("Battle", root.transform(), {160, -180}, "Quests/Battle");
    popup->EscapeButton = Button("Escape", root.transform(), {-160, -180}, "Quests/Escape");
    root.SetActive(true);
});

}  // namespace
