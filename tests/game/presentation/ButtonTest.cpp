/*
 * Drives UIButton through its pointer handlers and setters and checks who hears of a change, and
 * in which order, by comparing one shared log that a recording behaviour and two event listeners
 * write to. Buttons are put together while their object is inactive, because showing it runs the
 * creation hook, which reads the fields and sends the first notifications. The later tests attach
 * real effect behaviours and step the harness until a tween has settled, then read colour, scale,
 * rotation or alpha. One effect is checked through its scale calculation alone, with no button and
 * no stepping.
 */
#include "game/presentation/widgets/UIButton.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/presentation/widgets/ActivateObjects.h"
#include "game/presentation/widgets/ButtonStateGroup.h"
#include "game/presentation/widgets/ChildsAlpha.h"
#include "game/presentation/widgets/ColorTint.h"
#include "game/presentation/widgets/ContinuingRotation.h"
#include "game/presentation/widgets/LocalScale.h"
#include "game/presentation/widgets/RotationTween.h"
#include "game/presentation/widgets/Sound.h"
#include "game/presentation/widgets/TextColorTint.h"

namespace button_test {

using namespace Quorvale::UI;

namespace {

// Records every notification it receives.
class Journal : public ButtonBehaviour {
public:
    // Borrowed from the fixture, not owned. It must be set before the object is shown, because the
    // overrides use it unchecked and Ini already runs during creation.
    std::vector<std::string>* log = nullptr;
    void Ini() override { log->push_back("ini"); }
    void OnInteractable(bool v) override { log->push_back(v ? "usable" : "unusable"); }
    void OnSelected() override { log->push_back("selected"); }
    void OnPointerClick(engine::PointerEventData&) override { log->push_back("click"); }
    void OnPointerDown(engine::PointerEventData&) override { log->push_back("down"); }
};

// Googletest builds a new fixture for each test, so the log starts empty and nothing recorded in
// one test reaches another. The image and journal pointers follow the latest MakeButton call, so a
// test that builds several buttons can reach only the last one through them.
class ButtonTest : public ::testing::Test {
protected:
    // A button with a graphic and the given behaviours, created inactive so its fields are
    // set before its creation hook (as a template builder does), then shown.
    template <class... B>
    UIButton* MakeButton(bool interactable = true) {
        engine::GameObject* go = engine::GameObject::Create("Button");
        go->SetActive(false);
        // Added first so that the object's transform is a RectTransform by the time the cast below
        // runs; with any other transform the cast would leave rect null.
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 50});
        image = go->AddComponent<engine::Image>();
        UIButton* button = go->AddComponent<UIButton>();
        // Written to the field directly, not through the setter, so that no notification goes out
        // before creation. The creation hook then reports this value as the first state.
        button->_interactable = interactable;
        button->rect = dynamic_cast<engine::RectTransform*>(go->transform());
        (button->buttonBehaviours.push_back(go->AddComponent<B>()), ...);
        // The fold above adds the requested effects in template argument order and expands to
        // nothing when none are given. The journal follows them in the list.
        journal = go->AddComponent<Journal>();
        journal->log = &log;
        button->buttonBehaviours.push_back(journal);
        button->buttonBehaviours.push_back(nullptr);  // empty entries are skipped
        // Logs a different word than the journal's "click", so a test can tell the behaviour's
        // notification from the button's own event and see which came first.
        button->onClick.AddListener(this, [this] { log.push_back("onClick"); });
        button->onInteractable.AddListener(this, [this](bool v) {
            log.push_back(std::string("onInteractable ") + (v ? "true" : "false"));
        });
        // Showing the object runs the creation hook, so the log is no longer empty when the caller
        // gets the button. Tests interested in later events clear it first.
        go->SetActive(true);
        return button;
    }

    engine::EngineTestHarness engine;
    engine::PointerEventData data;
    engine::Image* image = nullptr;
    Journal* journal = nullptr;
    std::vector<std::string> log;
};

TEST_F(ButtonTest, CreationHandsOverPartsAndAppliesTheInteractableStateOnce) {
    UIButton* button = MakeButton();
    // The order matters: the behaviour is initialised, then told the state, and the button's own
    // event comes last. Each entry appears once, so creation must not apply the state twice.
    EXPECT_EQ(log, (std::vector<std::string>{"ini", "usable", "onInteractable true"}));
    EXPECT_EQ(button->Graphic(), image);
    EXPECT_EQ(journal->Graphic.Get(), image);
    EXPECT_EQ(journal->UIButton, button);
    EXPECT_EQ(journal->Target.Get(), button->transform());

    // Changing the graphic re-targets every behaviour; the same one again changes nothing.
    engine::GameObject* other = engine::GameObject::Create("Other");
    auto* otherImage = other->AddComponent<engine::Image>();
    button->SetGraphic(otherImage);
    EXPECT_EQ(journal->Graphic.Get(), otherImage);
}

// Starts unusable and follows one button through several changes; the log is cleared between steps
// so that each comparison covers one step.
TEST_F(ButtonTest, OwnEventsFireOnlyWhileInteractable) {
    UIButton* button = MakeButton(false);
    log.clear();
    // With the toggle on, a click also flips the selected state, which is why "selected" comes
    // before "click" in the logs below.
    button->SetToggle(true);
    button->OnPointerClick(data);
    // The toggle flips and the behaviours hear of it, but onClick stays silent.
    EXPECT_TRUE(button->Selected());
    EXPECT_EQ(log, (std::vector<std::string>{"selected", "click"}));

    log.clear();
    button->SetInteractableValue(false);  // no change: nobody hears
    // The click above already selected the button, so this sets the value it has and is silent
    // too.
    button->SetSelected(true);
    EXPECT_TRUE(log.empty());
    // Flips the state from selected to unselected, yet the entry still reads "selected": the
    // journal records that it was told, not the new value.
    button->ToggleSelected();  // always notifies
    EXPECT_EQ(log, (std::vector<std::string>{"selected"}));

    log.clear();
    // Despite the name of the state, passing true makes the button usable, hence "usable" and
    // "onInteractable true". The click that follows then logs the behaviour's "click" before the
    // button's own onClick.
    button->SetButtonState(ButtonState::DisableButton, true);
    button->OnPointerClick(data);
    EXPECT_EQ(log, (std::vector<std::string>{"usable", "onInteractable true", "selected", "click",
                                             "onClick"}));
}

// The switches belong to the behaviour, not the button: with UseInteractable off the journal is
// not told the state, but the button's own onInteractable still fires. ToggleSelected shows that a
// notification left switched on still arrives.
TEST_F(ButtonTest, SettingsChooseTheNotificationsABehaviourGets) {
    engine::GameObject* go = engine::GameObject::Create("Button");
    go->SetActive(false);
    UIButton* button = go->AddComponent<UIButton>();
    journal = go->AddComponent<Journal>();
    journal->log = &log;
    journal->advancedSettings.UsePointerDown = false;
    journal->advancedSettings.UseInteractable = false;
    button->buttonBehaviours = {journal};
    button->onInteractable.AddListener(this, [this](bool) { log.push_back("onInteractable"); });
    go->SetActive(true);
    button->OnPointerDown(data);
    button->ToggleSelected();
    EXPECT_EQ(log, (std::vector<std::string>{"ini", "onInteractable", "selected"}));
    // The object has no Image, so creation has no graphic to find. It must still finish and leave
    // both references null.
    EXPECT_EQ(button->Graphic(), nullptr);
    EXPECT_EQ(journal->Graphic.Get(), nullptr);
}

// Separates listeners added from code from those stored with the content. When the group is shown
// it removes the code listeners of its active button and hooks in its own click handler, while the
// persistent ones survive.
TEST_F(ButtonTest, RemovingCodeListenersKeepsContentBoundOnes) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    engine::GameObject* go = engine::GameObject::Create("Group");
    go->SetActive(false);
    auto* group = go->AddComponent<ButtonStateGroup>();
    engine::GameObject* activeGo = engine::GameObject::Create("Active", go->transform());
    UIButton* active = activeGo->AddComponent<UIButton>();
    engine::GameObject* inactiveGo = engine::GameObject::Create("Inactive", go->transform());
    UIButton* inactive = inactiveGo->AddComponent<UIButton>();
    group->ActiveButton = active;
    group->InActiveButton = inactive;
    // Calls SetActive(false) on the target by method name, so the target's active flag later tells
    // whether this listener ran.
    active->onClick.AddPersistentListener({target, "SetActive", engine::MessageArg(false)});
    // Has to be added before the group is shown, since it is the group's start that must drop it.
    // If it survived, the click would put "code" in the log.
    active->onClick.AddListener(this, [this] { log.push_back("code"); });
    int groupClicks = 0;
    group->OnClick.AddListener(this, [&] { ++groupClicks; });
    // Set before showing, so the group starts in the Active state without a SetState call.
    group->_buttonState = ButtonStateGroup::State::Active;
    go->SetActive(true);

    active->OnPointerClick(data);
    EXPECT_EQ(groupClicks, 1);
    EXPECT_TRUE(log.empty());            // the code listener was replaced
    EXPECT_FALSE(target->activeSelf());  // the authored one stayed

    // None acts as "leave it alone": the group still reports Active afterwards. The next two calls
    // do switch, first swapping which child is shown, then hiding the inactive one too.
    group->SetState(ButtonStateGroup::State::None);  // keeps the stored state
    EXPECT_EQ(group->ButtonState(), ButtonStateGroup::State::Active);
    group->SetState(ButtonStateGroup::State::InActive);
    EXPECT_FALSE(activeGo->activeSelf());
    EXPECT_TRUE(inactiveGo->activeSelf());
    inactive->OnPointerClick(data);
    EXPECT_EQ(groupClicks, 1);  // the inactive button never gets the hook
    group->SetState(ButtonStateGroup::State::DisableAll);
    EXPECT_FALSE(inactiveGo->activeSelf());
}

// ---- effects -------------------------------------------------------------------------

TEST_F(ButtonTest, LocalScalePressesByShareOfTheShorterSide) {
    struct Case {
        float w, h;
        engine::Vector3 pressed;
    };
    // The shorter side takes the full 0.9, while the longer one shrinks less: the expected 0.925
    // equals 0.9 + 0.1 * 50 / 200. Swapping width and height must swap the two factors, which
    // shows that the side is chosen by length and not by axis. Depth stays at 1.
    for (const Case& c : {Case{200, 50, {0.925f, 0.9f, 1}}, Case{50, 200, {0.9f, 0.925f, 1}}}) {
        engine::GameObject* go = engine::GameObject::Create("B");
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({c.w, c.h});
        auto* scale = go->AddComponent<LocalScale>();
        scale->scaleByPercentage = 0.9f;
        scale->Rect = rect;
        const engine::Vector3 got = scale->PressedScale();
        EXPECT_NEAR(got.x, c.pressed.x, 1e-5f);
        EXPECT_NEAR(got.y, c.pressed.y, 1e-5f);
        EXPECT_NEAR(got.z, 1.0f, 1e-5f);
    }
}

// All three effects sit on the same unusable button, so one press shows which of them respect the
// interactable state.
TEST_F(ButtonTest, TintsIgnorePointersOnAnUnusableButtonButRotationDoesNot) {
    UIButton* button = MakeButton<ColorTint, RotationTween, LocalScale>(false);
    auto* rotation = button->gameObject()->GetComponent<RotationTween>();
    rotation->pressedRotation = {0, 0, 30};
    // Lets the disabled tint that creation started run to its end, so the alpha read next is a
    // settled 0.5 and not a value from mid-tween.
    engine.Step(10);
    const engine::Color disabled = image->color();
    EXPECT_NEAR(disabled.a, 0.5f, 1e-4f);

    button->OnPointerDown(data);
    engine.Step(10);
    EXPECT_NEAR(image->color().a, disabled.a, 1e-4f);                      // no press tint
    EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 1e-4f);         // no press scale
    EXPECT_NEAR(button->transform()->localEulerAngles().z, 30.0f, 1e-3f);  // but it turns

    // The pointer has not been released, but becoming usable must still bring the tint back to
    // full alpha.
    button->SetInteractableValue(true);
    engine.Step(10);
    EXPECT_NEAR(image->color().a, 1.0f, 1e-4f);
}

// The normal colour is pure red and the selected one pure blue, so a single channel tells which of
// the two the label ended on.
TEST_F(ButtonTest, TextTintReleasesToNormalEvenWhenSelected) {
    UIButton* button = nullptr;
    {
        engine::GameObject* go = engine::GameObject::Create("B");
        go->SetActive(false);
        auto* label =
            engine::GameObject::Create("Label", go->transform())->AddComponent<engine::Text>();
        button = go->AddComponent<UIButton>();
        button->text = label;
        auto* tint = go->AddComponent<TextColorTint>();
        tint->normalColor = {1, 0, 0, 1};
        tint->SelectedColor = {0, 0, 1, 1};
        button->buttonBehaviours = {tint};
        // Written to the field before showing, so the button is already selected when the tint is
        // set up.
        button->_selected = true;
        go->SetActive(true);
    }
    engine::Text* label = button->Text();
    // Releasing goes to the normal colour although the button is selected. The selected colour
    // returns only when the pointer leaves, so the two handlers must not be merged.
    button->OnPointerUp(data);
    engine.Step(10);
    EXPECT_NEAR(label->color().r, 1.0f, 1e-4f);
    button->OnPointerExit(data);
    engine.Step(10);
    EXPECT_NEAR(label->color().b, 1.0f, 1e-4f);
}

TEST_F(ButtonTest, ActivateObjectsHonoursItsIgnoreRules) {
    struct Case {
        ActivateObjects::IgnoreType ignore;
        bool invert;
        std::vector<std::string> fired;  // going unusable, then usable again
    };
    // The filter looks at the button's state before inversion. In the last row OnlyTrue drops the
    // change to unusable, lets the change to usable through, and Invert turns that true into
    // "false". Filtering after inverting would have fired "true" on the first change instead.
    const Case cases[] = {
        {ActivateObjects::IgnoreType::None, false, {"false", "true"}},
        {ActivateObjects::IgnoreType::None, true, {"true", "false"}},
        {ActivateObjects::IgnoreType::OnlyFalse, false, {"false"}},
        {ActivateObjects::IgnoreType::OnlyTrue, true, {"false"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fired;
        UIButton* button = MakeButton<ActivateObjects>();
        auto* effect = button->gameObject()->GetComponent<ActivateObjects>();
        // The entry is added after MakeButton has shown the button, so the notification sent
        // during creation finds no entry and stays out of the fired list.
        effect->Interactable.resize(1);
        effect->Interactable[0].IgnoreEvent = c.ignore;
        effect->Interactable[0].Invert = c.invert;
        effect->Interactable[0].Event.AddListener(
            this, [&](bool v) { fired.push_back(v ? "true" : "false"); });
        button->SetInteractableValue(false);
        button->SetInteractableValue(true);
        EXPECT_EQ(fired, c.fired);
    }
}

// Both records are filled with different speeds, so the angle gives away which was used: three
// steps at 1 degree make 3, while the pressed record would have made 30.
TEST_F(ButtonTest, ContinuingRotationUsesTheDisabledRecordEvenWhilePressed) {
    UIButton* button = MakeButton<ContinuingRotation>(false);
    auto* spin = button->gameObject()->GetComponent<ContinuingRotation>();
    spin->Pressed = {true, {0, 0, 10}};
    spin->Disabled = {true, {0, 0, 1}};
    button->OnPointerDown(data);
    engine.Step(3);
    EXPECT_NEAR(button->transform()->localEulerAngles().z, 3.0f, 1e-3f);
}

TEST_F(ButtonTest, SoundsPlayOnlyForAnInteractableButton) {
    std::vector<const engine::AudioClip*> played;
    // This hook outlives the test and the lambda refers to the local vector, so it must be cleared
    // before the test returns. The checks between are EXPECTs, which do not leave the function
    // early.
    ButtonSoundOutput::PlayOneShot = [&](const std::shared_ptr<engine::AudioClip>& clip, float,
                                         float) { played.push_back(clip.get()); };
    UIButton* button = MakeButton<Sound>(false);
    auto* sound = button->gameObject()->GetComponent<Sound>();
    sound->OnClick = std::make_shared<engine::AudioClip>();
    button->OnPointerClick(data);
    button->OnPointerDown(data);  // no clip: silent
    EXPECT_TRUE(played.empty());
    // Called directly it plays even though the button is still unusable; the interactable check
    // sits in the pointer handling, not here.
    sound->PlayClick();  // without the guard
    button->SetInteractableValue(true);
    button->OnPointerClick(data);
    // The first entry comes from the direct PlayClick and the second from the click after
    // enabling. The click on the unusable button adds none.
    EXPECT_EQ(played,
              (std::vector<const engine::AudioClip*>{sound->OnClick.get(), sound->OnClick.get()}));
    ButtonSoundOutput::PlayOneShot = nullptr;
}

TEST_F(ButtonTest, ChildsAlphaShowsAtOnceAndFadesOutOverASecond) {
    UIButton* button = MakeButton<ChildsAlpha>(true);
    auto* fade = button->gameObject()->GetComponent<ChildsAlpha>();
    auto* child =
        engine::GameObject::Create("Icon", button->transform())->AddComponent<engine::Image>();
    child->SetColor({1, 1, 1, 0});
    fade->_graphics = {child};
    // The button starts usable, and setting the same value again notifies nobody. It has to go
    // unusable first for the next call to count as a change and show the icon.
    button->SetInteractableValue(false);
    engine.Step();
    button->SetInteractableValue(true);
    engine.Step();
    EXPECT_NEAR(child->color().a, 1.0f, 1e-4f);
    button->SetInteractableValue(false);
    // Halfway through the fade the alpha need only lie within a wide band, so the check does not
    // depend on the exact curve. The next 0.6 s bring the total to 1.1 s, just past the one-second
    // fade.
    engine.StepSeconds(0.5f);
    EXPECT_GT(child->color().a, 0.2f);
    EXPECT_LT(child->color().a, 0.8f);
    engine.StepSeconds(0.6f);
    EXPECT_NEAR(child->color().a, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace button_test
