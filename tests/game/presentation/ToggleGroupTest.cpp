/*
 * Checks a group of option buttons and a page switcher that share selection logic, by clicking
 * buttons or setting an index and then reading back selection, button states and visible pages.
 * One builder makes both kinds: it fills an inactive object, lets the test configure it and then
 * activates it, which applies the first selection. Callbacks attached during configuration record
 * into local lists, so a test can compare the whole sequence of notifications, including whether
 * the first selection was reported.
 */
#include "game/presentation/widgets/UIToggleGroup.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/PointerEventData.h"
#include "game/presentation/menus/MenuHooks.h"
#include "game/presentation/widgets/UISwitchMenu.h"

namespace toggle_group_test {

using namespace Quorvale::UI;

namespace {

// Sits on each test page and counts the hook calls, so a test can tell how often a page was told
// to open or close, apart from whether it is visible.
class OpenCounter : public engine::Behaviour, public IMenuOpen, public IMenuClose {
public:
    int opens = 0, closes = 0;
    void MenuOpen() override { ++opens; }
    void MenuClose() override { ++closes; }
};

class ToggleGroupTest : public ::testing::Test {
protected:
    // A group (or switcher) over `buttons` options and `pages` pages, with next and previous
    // buttons, configured by `setup` before its creation hook.
    template <class G, class F>
    G* Make(int buttons, int pages, F&& setup) {
        engine::GameObject* go = engine::GameObject::Create("Group");
        // Adding components to an inactive object holds back the creation hook, which would
        // otherwise run with empty button and page lists and before the test's settings.
        go->SetActive(false);
        G* group = go->AddComponent<G>();
        for (int i = 0; i < buttons; ++i)
            group->UIButtons.push_back(
                engine::GameObject::Create("Option", go->transform())->AddComponent<UIButton>());
        group->NextButton = engine::GameObject::Create("Next")->AddComponent<UIButton>();
        group->PreviousButton = engine::GameObject::Create("Prev")->AddComponent<UIButton>();
        // Resolved at compile time because Menus is used just for the switcher. For a plain group
        // this branch is dropped and the page count has no effect.
        if constexpr (std::is_same_v<G, UISwitchMenu>) {
            for (int i = 0; i < pages; ++i) {
                engine::GameObject* page =
                    engine::GameObject::Create("Page" + std::to_string(i), go->transform());
                page->AddComponent<engine::RectTransform>();
                page->AddComponent<OpenCounter>();
                // The cast works because the RectTransform added above serves as the page's
                // transform; without it the result would be null.
                group->Menus.push_back(dynamic_cast<engine::RectTransform*>(page->transform()));
            }
        }
        setup(*group);
        go->SetActive(true);
        return group;
    }
    void Click(UIButton* b) { b->OnPointerClick(data); }
    std::vector<bool> Selected(const UIToggleGroup& g) {
        std::vector<bool> out;
        for (const auto& b : g.UIButtons) out.push_back(b->Selected());
        return out;
    }

    engine::EngineTestHarness engine;
    engine::PointerEventData data;
};

TEST_F(ToggleGroupTest, KeepsOneSelectedAndReportsTheClickedIndex) {
    std::vector<int> told;
    auto* group = Make<UIToggleGroup>(
        3, 0, [&](UIToggleGroup& g) { g.OnSelected = [&](int i) { told.push_back(i); }; });
    // The first option is selected at creation without a call to OnSelected, which is why the
    // recorded list below holds the two clicks and no leading 0.
    EXPECT_EQ(Selected(*group), (std::vector<bool>{true, false, false}));
    Click(group->UIButtons[2]);
    EXPECT_EQ(Selected(*group), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(group->SelectedButton, group->UIButtons[2].Get());
    Click(group->UIButtons[2]);  // no switch-off: nothing changes, still told
    EXPECT_EQ(Selected(*group), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(told, (std::vector<int>{2, 2}));
}

TEST_F(ToggleGroupTest, SwitchOffSelectsNothingAndKeepsTheLastButton) {
    std::vector<int> told;
    auto* group = Make<UIToggleGroup>(2, 0, [&](UIToggleGroup& g) {
        g.AllowSwitchOff = true;
        g.OnSelected = [&](int i) { told.push_back(i); };
    });
    Click(group->UIButtons[0]);
    // Clicking the selected option clears the selection to -1, while SelectedButton keeps pointing
    // at it and the callback gets the clicked index 0, not -1. Code that wants the current state
    // must therefore look at the index.
    EXPECT_EQ(group->SelectedIndex(), -1);
    EXPECT_EQ(Selected(*group), (std::vector<bool>{false, false}));
    EXPECT_EQ(group->SelectedButton, group->UIButtons[0].Get());
    EXPECT_EQ(told, (std::vector<int>{0}));
}

TEST_F(ToggleGroupTest, EndsWithoutLoopingDisableNextAndPrevious) {
    auto* group = Make<UIToggleGroup>(3, 0, [](UIToggleGroup& g) { g.CanLoop = false; });
    struct Step {
        int index;
        bool next, previous;
    };
    // The last option closes Next and the first closes Previous. The middle one comes last to show
    // that a button closed earlier is opened again.
    for (const Step& s : {Step{2, false, true}, Step{0, true, false}, Step{1, true, true}}) {
        group->SetSelection(s.index);
        EXPECT_EQ(group->NextButton->Interactable(), s.next) << s.index;
        EXPECT_EQ(group->PreviousButton->Interactable(), s.previous) << s.index;
    }
    group->SetSelection(2);
    Click(group->NextButton);  // closed end: nothing
    EXPECT_EQ(group->SelectedIndex(), 2);
}

TEST_F(ToggleGroupTest, InvertedDisableMakesEveryOtherOptionUsable) {
    auto* group = Make<UIToggleGroup>(3, 0, [](UIToggleGroup& g) {
        g.ButtonActiveState = ButtonState::DisableButton;
        g.InvertButtonActiveState = true;
        // Set before activation, so the creation hook starts with option 1. With the inverted
        // state, it is the selected option that cannot be clicked.
        g.selectedIndex = 1;
    });
    EXPECT_TRUE(group->UIButtons[0]->Interactable());
    EXPECT_FALSE(group->UIButtons[1]->Interactable());
    EXPECT_TRUE(group->UIButtons[2]->Interactable());
}

TEST_F(ToggleGroupTest, APageSwitcherShowsOnePageAndPagesThroughAll) {
    std::vector<int> changes;
    auto* pages = Make<UISwitchMenu>(2, 4, [&](UISwitchMenu& g) {
        g.OnIndexChanged.AddListener(&changes, [&](int i) { changes.push_back(i); });
    });
    auto shown = [&] {
        std::vector<bool> out;
        for (const auto& p : pages->Menus) out.push_back(p->gameObject()->activeSelf());
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    // Paging follows the four pages and not the two option buttons: Next goes on from 1 to 2 and
    // 3, then wraps to 0. Previous wraps the other way, from 0 to 3.
    for (int expected : {1, 2, 3, 0}) {
        Click(pages->NextButton);
        EXPECT_EQ(pages->SelectedIndex(), expected);
        EXPECT_EQ(pages->CurrentMenu, pages->Menus[static_cast<std::size_t>(expected)].Get());
    }
    Click(pages->PreviousButton);
    EXPECT_EQ(pages->SelectedIndex(), 3);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
    // The leading 0 is the selection made at creation, which OnIndexChanged does report, followed
    // by four steps forward and one back.
    EXPECT_EQ(changes, (std::vector<int>{0, 1, 2, 3, 0, 3}));
    // Every selection runs the hooks of every page, also of pages already in place.
    auto* last = pages->Menus[3]->gameObject()->GetComponent<OpenCounter>();
    // Of the six selections, page 3 was the chosen one twice and another page was chosen four
    // times, giving 2 opens and 4 closes.
    EXPECT_EQ(last->opens, 2);
    EXPECT_EQ(last->closes, 4);
}

TEST_F(ToggleGroupTest, PageTextsFillTheirPlaceholders) {
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    auto* pages = Make<UISwitchMenu>(0, 5, [&](UISwitchMenu& g) {
        // Current counts from 1, so index 0 gives 1 and index 3 gives 4. It is filled in at both
        // places, and CurrentName is the name of the page object. The entry with a null label must
        // be skipped without harm.
        g.PageExpressions.push_back({"{Current}/{Total} {CurrentName} {Current}", label});
        g.PageExpressions.push_back({"skipped", nullptr});
    });
    EXPECT_EQ(label->text(), "1/5 Page0 1");
    pages->SetSelection(3);
    EXPECT_EQ(label->text(), "4/5 Page3 4");
}

}  // namespace
}  // namespace toggle_group_test
