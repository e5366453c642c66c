/*
 * Builds a set of tutorial pages as UI objects under one canvas, in code rather than from a stored
 * layout. Place makes the reopen button, then an inactive root with a TutorialUI, and appends each
 * page to its Menus list in showing order: quartermaster choice, text pages, closing dialogue. The
 * file-local helpers build the shared parts, and the page builders combine them and hand back a
 * RectTransform for that list. Each CLOSE button goes into CancelButtons, while NEXT carries its
 * own TutorialButton and needs no entry there. The root is activated last, because that is what
 * starts the set.
 */
#include "content/scenes/TutorialPages.h"

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/i18n/Localize.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/text/DialogueText.h"
#include "game/presentation/widgets/ShowTutorialButton.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/quests/DialogueData.h"
#include "game/quests/tutorial/TutoriaJourneyEndsUI.h"
#include "game/quests/tutorial/TutorialButton.h"
#include "game/quests/tutorial/TutorialCloneUIElement.h"
#include "game/quests/tutorial/TutorialDialogue.h"
#include "game/quests/tutorial/TutorialSelectQuartermaster.h"
#include "game/quests/tutorial/TutorialUI.h"

namespace content {
namespace {

using Quorvale::UI::TutorialUI;

// The panel is the touch target and the text is a child of the same size. The caption is set
// through a Localize term, so key must be a localisation key and not the words to show.
Quorvale::UI::UIButton* Button(const char* name, engine::Transform* parent,
                               engine::Vector2 position, engine::Vector2 size, const char* key) {
    engine::GameObject* go =
        ui::Panel(name, parent, position, size, {0.55f, 0.35f, 0.12f, 1.0f})->gameObject();
    auto* button = go->AddComponent<Quorvale::UI::UIButton>();
    button->rect = go->GetComponent<engine::RectTransform>();
    engine::Text* label = ui::TextBox("Label", go->transform(), {0, 0}, size, 26);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The label covers the whole button, so it is taken out of hit testing and touches land on the
    // panel that carries the UIButton.
    label->SetRaycastTarget(false);
    label->gameObject()->AddComponent<engine::Localize>()->SetTerm(key);
    button->SetTextComponent(label);
    return button;
}

engine::Image* Page(engine::Transform* parent) {
    return ui::Panel("TutorialPage", parent, {0, 0}, {1100, 360}, {0.05f, 0.1f, 0.2f, 0.9f});
}

// Returns nothing, but adds exactly one child to the page, as its last. QuartermasterPage relies
// on that to find the button again.
void Next(engine::Transform* page) {
    Button("TutorialNext", page, {160, -120}, {260, 70}, "Tutorial/Next")
        ->gameObject()
        ->AddComponent<TutorialButton>()
        ->TypeButton = TutorialButton::ButtonType::NextTutorial;
}

// Only builds the button. The caller has to add the result to the set's CancelButtons to tie it to
// the set.
Quorvale::UI::UIButton* Close(engine::Transform* page) {
    return Button("TutorialClose", page, {-160, -120}, {260, 70}, "Tutorial/Close");
}

// A pointer hung above the named battle control while the page shows. The control itself
// keeps taking touches (the engine's graphics cannot be copied at run time).
void Pointer(engine::Transform* page, const std::string& control) {
    using Quorvale::Tutorial::TutorialCloneUIElement;
    // The zero-sized holder carries the component and draws nothing itself; the visible arrow is a
    // separate child of the page, passed to it through ParentUI.
    engine::GameObject* holder = ui::Box("Highlight", page, {0, 0}, {0, 0});
    auto* shown = holder->AddComponent<TutorialCloneUIElement>();
    shown->UIName = control;
    shown->CloneUI = false;
    shown->DisableRaycast = false;
    engine::Image* arrow =
        ui::Panel("TutorialPointer", page, {0, 0}, {60, 60}, {1.0f, 0.8f, 0.2f, 1.0f});
    arrow->SetRaycastTarget(false);
    // Points down at the control.
    engine::Text* tip = ui::Label("Tip", arrow->transform(), {0, 0}, {60, 60}, 44, "v");
    tip->SetColor({0.2f, 0.12f, 0.05f, 1.0f});
    // The arrow starts hidden, so it does not show at its building position in the middle of the
    // page.
    arrow->gameObject()->SetActive(false);
    TutorialCloneUIElement::ParentUIInfo info;
    info.UI = arrow->GetComponent<engine::RectTransform>();
    info.offsetType = TutorialCloneUIElement::OffsetType::Local;
    info.LocalOffset = {0, 110, 0};
    shown->ParentUI.push_back(info);
}

// The chosen quartermaster's portrait.
void Portrait(engine::Transform* page, engine::Vector2 at, engine::Vector2 size) {
    engine::Image* image =
        ui::Panel("QuartermasterPortrait", page, at, size, {0.45f, 0.4f, 0.35f, 1.0f});
    image->SetRaycastTarget(false);
    image->gameObject()->AddComponent<Quorvale::Tutorial::TutorialSetQuartermasterImage>();
}

// The choice of the quartermaster: a button and a portrait for each, NEXT stores the choice.
engine::RectTransform* QuartermasterPage(engine::Transform* root, TutorialUI& pages) {
    using Quorvale::Tutorial::TutorialSelectQuartermaster;
    engine::Image* page = Page(root);
    engine::Text* words = ui::TextBox("Words", page->transform(), {0, 130}, {1040, 60}, 30);
    words->SetRaycastTarget(false);
    words->gameObject()->AddComponent<engine::Localize>()->SetTerm("Tutorial/Choose Quartermaster");
    auto* choice = page->gameObject()->AddComponent<TutorialSelectQuartermaster>();
    choice->Scale = {140, 170};
    // x places the button and the portrait follows 190 to its right: male at -450 has its portrait
    // at -260, female at 90 has hers at 280.
    const auto side = [&](const char* name, float x, const char* key) {
        Quorvale::UI::UIButton* button = Button(name, page->transform(), {x, 10}, {140, 140}, key);
        engine::Image* portrait = ui::Panel("Portrait", page->transform(), {x + 190, 10},
                                            {160, 160}, {0.45f, 0.4f, 0.35f, 1.0f});
        portrait->SetRaycastTarget(false);
        return std::make_pair(button, portrait->gameObject());
    };
    auto [male, maleObj] = side("QuartermasterMale", -450, "Tutorial/Quartermaster Male");
    auto [female, femaleObj] = side("QuartermasterFemale", 90, "Tutorial/Quartermaster Female");
    femaleObj->SetActive(false);  // the male quartermaster until another choice
    choice->MaleButtons.emplace_back(male);
    choice->FemaleButtons.emplace_back(female);
    choice->MaleObj = maleObj;
    choice->FemaleObj = femaleObj;
    Next(page->transform());
    // The last child is the NEXT button just made. Adding anything to the page between these two
    // lines would pick the wrong object, which is also why CLOSE is made afterwards.
    auto* next = page->transform()->GetChild(page->transform()->childCount() - 1);
    // One button does two jobs: its TutorialButton turns the page and its place in ContinueButtons
    // ties it to the choice.
    choice->ContinueButtons.emplace_back(
        next->gameObject()->GetComponent<Quorvale::UI::UIButton>());
    pages.CancelButtons.emplace_back(Close(page->transform()));
    return page->GetComponent<engine::RectTransform>();
}

// The card that closes the tutorial: shown when the closing dialogue ends, it fades out.
TutoriaJourneyEndsUI* JourneyEndsCard(engine::Transform* canvas) {
    // The card hangs on the canvas and not on the page, so hiding the page set does not hide it
    // while it fades.
    engine::Image* card =
        ui::Panel("JourneyEnds", canvas, {0, 0}, {900, 200}, {0.05f, 0.1f, 0.2f, 0.95f});
    engine::Text* words = ui::TextBox("Words", card->transform(), {0, 0}, {860, 160}, 34);
    words->SetRaycastTarget(false);
    words->gameObject()->AddComponent<engine::Localize>()->SetTerm("Tutorial/Journey Ends");
    auto* ends = card->gameObject()->AddComponent<TutoriaJourneyEndsUI>();
    auto* group = card->gameObject()->AddComponent<engine::CanvasGroup>();
    // The card lies over the middle of the canvas, so it must let touches through to what is
    // beneath.
    group->SetBlocksRaycasts(false);
    ends->CanvasGroup = group;
    card->gameObject()->SetActive(false);
    return ends;
}

// The page on which the quartermaster speaks `script`; at its end the card fades out.
engine::RectTransform* DialoguePage(engine::Transform* root, engine::Transform* canvas,
                                    const std::string& script) {
    if (!Quorvale::UI::DialogueText::Instance())
        engine::Object::Instantiate(engine::Templates::Find("UI/DialogueBox"), canvas, false);
    engine::Image* page = Page(root);
    page->SetColor({0, 0, 0, 0});  // the dialogue box speaks
    Portrait(page->transform(), {-420, 60}, {200, 200});
    auto* speaking = page->gameObject()->AddComponent<Quorvale::UI::TutorialDialogue>();
    speaking->Dialogue = engine::Resources::Load<DialogueData>(script);
    // The listener keeps a Ref by value and tests it when the dialogue ends, since the card may
    // have been destroyed by then.
    const engine::Ref<TutoriaJourneyEndsUI> card(JourneyEndsCard(canvas));
    speaking->OnComplete.AddListener([card] {
        if (!card) return;
        card->gameObject()->SetActive(true);
        // Full alpha is restored first, so the fade starts from a visible card whatever an earlier
        // one left behind.
        card->CanvasGroup->SetAlpha(1);
        card->FadeOut();
    });
    return page->GetComponent<engine::RectTransform>();
}

}  // namespace

void TutorialPages::Place(engine::Transform* canvas, const std::string& name,
                          const std::vector<std::string>& pageKeys,
                          const TutorialPageExtras& extras) {
    // The reopen button first: it hears of the page sets that open after it wakes.
    Button("ShowTutorial", canvas, {-880, 470}, {100, 100}, "Tutorial/Reopen")
        ->gameObject()
        ->AddComponent<Quorvale::UI::ShowTutorialButton>();
    engine::GameObject* root = ui::Box(name.c_str(), canvas, {0, 230}, {1100, 360});
    root->SetActive(false);  // it opens once its pages and buttons are in place
    auto* pages = root->AddComponent<Quorvale::UI::TutorialUI>();
    pages->OpenOnEnable = true;
    pages->SetPriority(1);
    // The order of these appends is the order of the pages, so the choice comes before the text
    // pages that show the chosen portrait.
    if (extras.quartermasterChoice)
        pages->Menus.emplace_back(QuartermasterPage(root->transform(), *pages));
    for (const std::string& key : pageKeys) {
        engine::Image* page = Page(root->transform());
        const bool portrait = extras.quartermasterChoice;
        // With a portrait the text is 820 wide around 110, spanning -300 to 520, which clears the
        // portrait's right edge at -340. Without one it is 1040 wide around 0, so the right edge
        // stays at 520.
        engine::Text* words = ui::TextBox("Words", page->transform(), {portrait ? 110.0f : 0, 50},
                                          {portrait ? 820.0f : 1040, 220}, 30);
        words->SetRaycastTarget(false);
        words->gameObject()->AddComponent<engine::Localize>()->SetTerm(key);
        if (portrait) Portrait(page->transform(), {-430, 50}, {180, 180});
        if (!extras.highlightControl.empty()) Pointer(page->transform(), extras.highlightControl);
        Next(page->transform());
        pages->CancelButtons.emplace_back(Close(page->transform()));
        pages->Menus.emplace_back(page->GetComponent<engine::RectTransform>());
    }
    // This page gets neither NEXT nor CLOSE; the end of its dialogue is what completes it.
    if (!extras.closingDialogue.empty())
        pages->Menus.emplace_back(DialoguePage(root->transform(), canvas, extras.closingDialogue));
    // With OpenOnEnable set, this activation triggers the opening, so Menus and CancelButtons must
    // be complete by now.
    root->SetActive(true);
}

}  // namespace content
