// The wave track scroller: real buttons only for the dummies in view, at most one drawn and
// one handed back per scroll event.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/missions/endless/DummyScroll.h"
#include "game/missions/endless/WaveButton.h"
#include "game/missions/endless/WaveDummy.h"

namespace dummy_scroll_test {
namespace {

using Quorvale::Endless::DummyScroll;
using Quorvale::Endless::WaveButton;
using Quorvale::Endless::WaveDummy;

// Registered while the program's static objects are built, so the fixture can find the template by
// name in any test.
const engine::RegisterTemplate kDummy("Tests/WaveDummy", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({10, 50});
    root.AddComponent<WaveDummy>();
});

// Thirty entries of width 100, buttons recycled from its own list.
class TestScroll : public DummyScroll {
public:
    int made = 0;
    std::vector<WaveButton*> spare;
    std::vector<int> filled;

    int waveCount() override { return 30; }
    float GetSizeForDummy(int) override { return 100.0f; }
    // Takes the button handed back last before it makes a new one. made counts new buttons only,
    // which lets the tests tell reuse from creation. Init runs once per button, not again on
    // reuse.
    WaveButton* GetButtonForDummy(WaveDummy*) override {
        if (!spare.empty()) {
            WaveButton* b = spare.back();
            spare.pop_back();
            b->gameObject()->SetActive(true);
            return b;
        }
        ++made;
        engine::GameObject* go = engine::GameObject::Create("Button", Container.Get());
        go->AddComponent<engine::RectTransform>();
        auto* b = go->AddComponent<WaveButton>();
        b->Init();
        return b;
    }
    // The base class lets go of the button first; then it is hidden and kept, not destroyed, so
    // that GetButtonForDummy can give it out again.
    void RemoveButton(WaveButton* button) override {
        DummyScroll::RemoveButton(button);
        button->gameObject()->SetActive(false);
        spare.push_back(button);
    }
    // Records the waves in the order they are filled, which the SetCurrentWave test compares.
    void SetWaveButton(WaveButton* button, int wave) override {
        button->SetUI(wave);
        filled.push_back(wave);
    }
};

class DummyScrollTest : public ::testing::Test {
protected:
    // The scroller's references are set while the root is inactive, so they are in place when
    // activation starts it. The dummies are there only after activation, which is why they are
    // positioned last.
    DummyScrollTest() {
        engine::GameObject* root = engine::GameObject::Create("Track");
        root->SetActive(false);
        auto* viewport = engine::GameObject::Create("Viewport", root->transform())
                             ->AddComponent<engine::RectTransform>();
        viewport->SetSizeDelta({1000, 200});
        container = engine::GameObject::Create("Container", viewport)
                        ->AddComponent<engine::RectTransform>();
        auto* view = root->AddComponent<engine::ScrollRect>();
        view->SetContent(container);
        view->SetViewport(viewport);
        scroll = root->AddComponent<TestScroll>();
        scroll->DummyTemplate = engine::Templates::Find("Tests/WaveDummy");
        scroll->Container = container;
        scroll->Viewport = viewport;
        scroll->ScrollRect = view;
        root->SetActive(true);
        // The container's layout: left edges from 300, 160 apart.
        for (int i = 0; i < scroll->dummyCount; ++i) {
            // Dummy 0 stands at 300, dummy 1 at 560, dummy 4 at 1340 and dummy 29 at 7840. The
            // expected indices in the tests follow from these positions plus the container's x.
            scroll->Dummies[static_cast<std::size_t>(i)]->Rect->SetLocalPosition(
                {300.0f + 260.0f * static_cast<float>(i), 0, 0});
        }
        engine.Step();
    }

    // Lists the wave indices in pool order, so the comparisons also check that the pool runs from
    // left to right.
    std::vector<int> Drawn() const {
        std::vector<int> out;
        for (const auto& b : scroll->pool) out.push_back(b->Dummy->CurrentIndex);
        return out;
    }
    // Gives -1 for an empty reference, meaning that no dummy lies beyond that edge.
    static int Index(const engine::Ref<WaveDummy>& d) { return d ? d->CurrentIndex : -1; }

    // Moves the container and lets the scroll view report it.
    void ScrollTo(float x) {
        // The event argument is empty, so the scroller has to take the new position from the
        // container, which must therefore move first.
        container->SetLocalPosition({x, 0, 0});
        scroll->OnScrollMoved({});
    }

    engine::EngineTestHarness engine;
    engine::RectTransform* container = nullptr;
    TestScroll* scroll = nullptr;
};

// SetDummiesInView redraws the whole view for any jump, unlike a scroll event. At x = -600 dummy 0
// lies at -300 and is out, dummy 1 at -40 still shows part of its width of 100, dummy 5 at 1000 is
// in and dummy 6 at 1260 is out.
TEST_F(DummyScrollTest, OnlyTheDummiesInViewGetButtons) {
    struct Case {
        float x;
        std::vector<int> drawn;
        int first;
        int last;
    };
    const std::vector<Case> cases = {
        {0.0f, {0, 1, 2, 3}, -1, 4},
        {500.0f, {0, 1, 2, 3}, -1, 4},  // scrolled right past the start: as at the start
        {-600.0f, {1, 2, 3, 4, 5}, 0, 6},
        {-7000.0f, {26, 27, 28, 29}, 25, -1},
        {-20000.0f, {}, -1, -1},
    };
    ASSERT_EQ(scroll->dummyCount, 30);
    EXPECT_EQ(scroll->GetFirstWaveInView(), -1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        scroll->scrollPos.x = c.x;
        scroll->SetDummiesInView();
        EXPECT_EQ(Drawn(), c.drawn);
        EXPECT_EQ(Index(scroll->firstElementOutsideOfRange), c.first);
        EXPECT_EQ(Index(scroll->LastElementOutsideOfRange), c.last);
        // Button and dummy must point at each other.
        for (const auto& b : scroll->pool) EXPECT_EQ(b->Dummy->Target.Raw(), b.Raw());
    }
    EXPECT_EQ(scroll->GetFirstWaveInView(), -1);
    // Buttons are reused: never more than a screenful was made.
    EXPECT_LE(scroll->made, 5);
}

// At -400 dummy 0 lies at -100, just out on the left, and dummy 4 at 940 comes in on the right:
// one button drawn, one handed back.
TEST_F(DummyScrollTest, EachScrollEventMovesAtMostOneButtonAcrossTheEdges) {
    scroll->SetDummiesInView();
    ASSERT_EQ(Drawn(), (std::vector<int>{0, 1, 2, 3}));
    ScrollTo(-400.0f);
    EXPECT_EQ(Drawn(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Index(scroll->firstElementOutsideOfRange), 0);
    EXPECT_EQ(Index(scroll->LastElementOutsideOfRange), 5);
    EXPECT_EQ(scroll->GetFirstWaveInView(), 1);
    // The drawn buttons sit on their dummies.
    for (const auto& b : scroll->pool) {
        EXPECT_EQ(b->transform()->position(), b->Dummy->Rect->position());
    }

    // Back to the start: the first dummy comes back on the left, nothing lies before it, and
    // the rightmost button, now out of view, is handed back.
    ScrollTo(-100.0f);
    EXPECT_EQ(Drawn(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Index(scroll->firstElementOutsideOfRange), -1);
    EXPECT_EQ(Index(scroll->LastElementOutsideOfRange), 4);
    ScrollTo(200.0f);
    EXPECT_EQ(Drawn().front(), 0);
    EXPECT_EQ(Index(scroll->firstElementOutsideOfRange), -1);
    EXPECT_LE(scroll->made, 6);
}

// With waves 0 to 3 drawn, wave 2 refills 2 and then 1, and wave 0 has no previous one. Waves 9,
// -1 and 31 have no drawn button, so nothing is filled.
TEST_F(DummyScrollTest, SetCurrentWaveRefillsTheCurrentAndThePreviousButton) {
    scroll->SetDummiesInView();
    struct Case {
        int wave;
        std::vector<int> filled;
    };
    const std::vector<Case> cases = {
        {2, {2, 1}}, {0, {0}}, {9, {}}, {-1, {}}, {31, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        // Drawing the view and the earlier cases may have filled buttons too, so the record starts
        // empty for each case.
        scroll->filled.clear();
        scroll->SetCurrentWave(c.wave);
        EXPECT_EQ(scroll->filled, c.filled);
    }
    // A negative index gives null, while one past the end gives the last dummy.
    EXPECT_EQ(scroll->GetDummy(-1), nullptr);
    EXPECT_EQ(scroll->GetDummy(99), scroll->Dummies.back().Get());
}

}  // namespace
}  // namespace dummy_scroll_test
