/*
 * Tests a help button that opens the registered tutorial page set of highest priority, or runs a
 * custom override instead. Page sets and the override are registered through static calls, and
 * clicks are sent straight to the button. It can be pressed only while something is registered.
 */
#include "game/presentation/widgets/ShowTutorialButton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/PointerEventData.h"

namespace show_tutorial_button_test {

using namespace Quorvale::UI;

namespace {

// Stands in for a real page set and simply records whether it was opened.
struct PageSet : ITutorialPageSet {
    explicit PageSet(int p) : priority(p) {}
    int Priority() const override { return priority; }
    bool Active() const override { return shown; }
    void ShowTutorial(bool enable) override { shown = enable; }
    int priority;
    bool shown = false;
};

TEST(ShowTutorialButtonTest, OpensTheEnabledSetOfHighestPriority) {
    engine::EngineTestHarness engine;
    engine::GameObject* go = engine::GameObject::Create("Help");
    go->SetActive(false);
    UIButton* button = go->AddComponent<UIButton>();
    go->AddComponent<ShowTutorialButton>();
    go->SetActive(true);
    EXPECT_FALSE(button->Interactable());

    PageSet low(1), high(5);
    ShowTutorialButton::TutorialActive(&low, true);
    ShowTutorialButton::TutorialActive(&high, true);
    EXPECT_TRUE(button->Interactable());
    engine::PointerEventData data;
    button->OnPointerClick(data);
    EXPECT_TRUE(high.shown);
    EXPECT_FALSE(low.shown);

    ShowTutorialButton::TutorialActive(&high, false);
    // The higher set is no longer registered, so the same click now falls to the lower one.
    button->OnPointerClick(data);
    EXPECT_TRUE(low.shown);

    int overrides = 0;
    ShowTutorialButton::CustomTutorialOverride([&] { ++overrides; }, true);
    button->OnPointerClick(data);
    EXPECT_EQ(overrides, 1);
    EXPECT_TRUE(low.shown);  // the page set was left alone
    // The override captures a local by reference and the sets are locals too, so they are
    // withdrawn before the test ends.
    ShowTutorialButton::CustomTutorialOverride(nullptr, false);

    ShowTutorialButton::TutorialActive(&low, false);
    EXPECT_FALSE(button->Interactable());
}

}  // namespace
}  // namespace show_tutorial_button_test
