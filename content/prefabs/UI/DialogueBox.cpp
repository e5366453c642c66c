// The scene's dialogue box: a panel along the bottom of the screen with the speaker's portrait,
// a name plate, the typed line and a marker that invites the next tap. A tap anywhere on the
// panel drives the box.
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/text/DialogueText.h"
#include "game/presentation/widgets/UIButton.h"

namespace {

// Adds the rect itself, so it is called once on a freshly created object. It leaves the anchors
// alone, so the position is measured from the default ones.
engine::RectTransform* Rect(engine::GameObject* go, engine::Vector2 position,
                            engine::Vector2 size) {
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

const engine::RegisterTemplate kDialogueBox("UI/DialogueBox", [](engine::GameObject& root) {
    auto* rootRect = root.AddComponent<engine::RectTransform>();
    // Anchors in opposite corners with a zero size delta stretch the root over its whole parent,
    // whatever the screen's size.
    rootRect->SetAnchorMin({0, 0});
    rootRect->SetAnchorMax({1, 1});
    rootRect->SetSizeDelta({0, 0});
    auto* box = root.AddComponent<Quorvale::UI::DialogueText>();

    engine::GameObject* panel = engine::GameObject::Create("TextboxPanel", root.transform());
    auto* panelRect = panel->AddComponent<engine::RectTransform>();
    // The anchors span the bottom edge and the pivot sits on it, so a width of 0 means the full
    // width, while 240 is the real height, growing upwards.
    panelRect->SetAnchorMin({0, 0});
    panelRect->SetAnchorMax({1, 0});
    panelRect->SetPivot({0.5f, 0});
    panelRect->SetSizeDelta({0, 240});
    panel->AddComponent<engine::Image>()->SetColor({0.08f, 0.06f, 0.04f, 0.85f});
    auto* tap = panel->AddComponent<Quorvale::UI::UIButton>();
    tap->rect = panelRect;
    // The box can be captured as a plain pointer because it sits on the root, above this panel in
    // the same hierarchy.
    tap->onClick.AddListener([box] { box->OnClick(); });
    box->TextboxPanel = panel;

    engine::GameObject* portrait = engine::GameObject::Create("Portrait", panel->transform());
    Rect(portrait, {-420, 120}, {200, 200});
    box->characterImage = portrait->AddComponent<engine::Image>();

    engine::GameObject* plate = engine::GameObject::Create("NamePlate", panel->transform());
    Rect(plate, {-180, 210}, {300, 50});
    plate->AddComponent<engine::Image>()->SetColor({0.3f, 0.2f, 0.1f, 1});
    engine::GameObject* name = engine::GameObject::Create("Name", plate->transform());
    Rect(name, {0, 0}, {280, 44});
    box->Name = name->AddComponent<engine::Text>();
    box->Name->SetFontSize(24);
    // The plate is handed over, not the text object: the text is its child, so switching the plate
    // off hides both.
    box->NameObject = plate;

    engine::GameObject* line = engine::GameObject::Create("Text", panel->transform());
    Rect(line, {80, 100}, {760, 160});
    box->Text = line->AddComponent<engine::Text>();
    box->Text->SetFontSize(26);
    // Markup in a line is applied as styling instead of being printed as characters.
    box->Text->SetSupportRichText(true);

    engine::GameObject* next = engine::GameObject::Create("TextCompleteIcon", panel->transform());
    Rect(next, {440, 30}, {40, 40});
    next->AddComponent<engine::Image>();
    box->textCompleteIcon = next;
});

}  // namespace
