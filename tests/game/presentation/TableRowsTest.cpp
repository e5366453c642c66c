/*
 * Checks table rows, a drag panel and timed visual effects by building small object trees in code
 * and stepping a test engine frame by frame. The row tests share a fixture with a scroll view and
 * a registered row template, and read positions, colours and active flags back from the rows the
 * helper returns. The other tests build their own engine, some with a chosen frame length so that
 * elapsed time can be counted in frames. Where an effect needs settings, they are filled in while
 * its object is inactive, and activating the object starts it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/presentation/effects/FadeInFadeOutImage.h"
#include "game/presentation/effects/ScaleInScaleOutObject.h"
#include "game/presentation/effects/TextShakeEffect.h"
#include "game/presentation/effects/TimedDestroyer.h"
#include "game/presentation/text/DragPanel.h"
#include "game/presentation/text/RowHelper.h"

namespace table_rows_test {

using namespace Quorvale::UI;
using namespace Quorvale::Effects;

namespace {

// A row 40 high with a background image.
const engine::RegisterTemplate kRow("Tests/TableRow", [](engine::GameObject& root) {
    // The expected row positions and content heights in the tests are all worked out from this
    // height of 40.
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({200, 40});
    engine::GameObject* background = engine::GameObject::Create("Background", root.transform());
    background->AddComponent<engine::RectTransform>();
    root.AddComponent<RowItem>()->BackGround = background->AddComponent<engine::Image>();
});

const engine::Color kFirst{1, 0, 0, 1};
const engine::Color kSecond{0, 0, 1, 1};

// A scroll view with a content rectangle and a row object 40 high with a background.
class TableRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* view = engine::GameObject::Create("View");
        view->AddComponent<engine::RectTransform>();
        scroll = view->AddComponent<engine::ScrollRect>();
        engine::GameObject* content = engine::GameObject::Create("Content", view->transform());
        scroll->SetContent(content->AddComponent<engine::RectTransform>());

        row = engine::Templates::Find("Tests/TableRow");
    }

    // The cast is unchecked, so the item must sit on an object whose transform is a RectTransform,
    // as the row template provides.
    static float Y(RowItem* item) {
        return static_cast<engine::RectTransform*>(item->transform())->anchoredPosition().y;
    }

    // Declared first, so it is built before the template handle and destroyed after it. GoogleTest
    // builds a new fixture for each test, so no objects carry over.
    engine::EngineTestHarness engine;
    engine::ScrollRect* scroll = nullptr;
    engine::Template row;
};

TEST_F(TableRowsTest, RowsStackUnderTheContentWithAlternatingColours) {
    auto rows = RowHelper<RowItem>::CreateRows(row, 3, scroll, {kFirst, kSecond}, true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(scroll->content()->sizeDelta(), engine::Vector2(0, 120));
    // Rows are placed by their centres, downwards from the top: -(i + 0.5) * 40 gives -20, -60 and
    // -100. With two colours for three rows, the third row starts again at kFirst.
    const float ys[] = {-20, -60, -100};
    const engine::Color colours[] = {kFirst, kSecond, kFirst};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(rows[i]);
        EXPECT_EQ(rows[i]->transform()->parent(), scroll->content());
        EXPECT_FLOAT_EQ(Y(rows[i].Get()), ys[i]);
        EXPECT_EQ(rows[i]->BackGround->color(), colours[i]);
        EXPECT_TRUE(rows[i]->gameObject()->activeSelf());
    }
    RowHelper<RowItem>::SetRowsActive(&rows, false);
    for (const auto& r : rows) EXPECT_FALSE(r->gameObject()->activeSelf());
    RowHelper<RowItem>::SetRowsActive(nullptr, true);  // a missing list changes nothing
}

TEST_F(TableRowsTest, CreateRowsIfNotExistMakesOnlyTheMissingRows) {
    std::shared_ptr<RowHelper<RowItem>::RowList> list;
    // The number is the index of the wanted row, not a count: index 1 on a null list creates the
    // list with rows 0 and 1. The empty colour list must be accepted as well.
    RowHelper<RowItem>::CreateRowsIfNotExist(row, list, 1, scroll, {});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 2u);
    // Rows 0 and 1 exist, so just 2 to 5 are added. The content becomes 6 * 40 = 240 high and row
    // 5 is centred at -(5 + 0.5) * 40 = -220.
    RowItem* fifth = RowHelper<RowItem>::CreateRowsIfNotExist(row, list, 5, scroll, {});
    EXPECT_EQ(list->size(), 6u);
    EXPECT_EQ(scroll->content()->sizeDelta(), engine::Vector2(0, 240));
    EXPECT_FLOAT_EQ(Y(fifth), -220);
    (*list)[3]->gameObject()->SetActive(false);
    // Asking for a row that exists hands back the same object and turns it on again. The sizes
    // checked below stay at 6, so nothing was built twice.
    RowItem* third = RowHelper<RowItem>::CreateRowsIfNotExist(row, list, 3, scroll, {});
    EXPECT_EQ(third, (*list)[3].Get());
    EXPECT_TRUE(third->gameObject()->activeSelf());
    EXPECT_EQ(list->size(), 6u);
    EXPECT_EQ(scroll->content()->childCount(), 6);
}

TEST(DragPanelTest, ForceDecaysAfterReleaseAndSnapsToZero) {
    engine::EngineTestHarness engine;
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<DragPanel>();
    std::vector<float> reports;
    panel->OnForceChanged.AddListener([&](float f) { reports.push_back(f); });
    engine::PointerEventData data;
    panel->OnPointerDown(data);
    panel->force = 10.0f;
    engine.Step();  // still held: kept
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(reports[0], 10.0f);
    panel->OnPointerUp(data);
    engine.Step();
    EXPECT_FLOAT_EQ(panel->force, 9.8f);
    // Multiplying by 0.98 alone gets ever closer to zero without landing on it, so this exact
    // comparison depends on the snap. The bound makes a missing snap fail the test instead of
    // hanging it.
    ASSERT_TRUE(engine.StepUntil([&] { return panel->force == 0.0f; }, 10000));
    const std::size_t changed = reports.size();
    EXPECT_EQ(reports.back(), 0.0f);
    for (std::size_t i = 2; i < reports.size(); ++i) EXPECT_LT(reports[i], reports[i - 1]);
    engine.Step(5);
    EXPECT_EQ(reports.size(), changed);  // no change, no report
}

// With its defaults the effect grows from 0 to 1 in 1 s, waits 5 s, runs a second tween of 1 s and
// then turns its object off. The checks fall at 0.5, 1.1, 6.9 and 7.3 s, away from the phase ends,
// so rounding in the 0.1 s frames cannot decide them.
TEST(AppearEffectsTest, ScaleInScaleOutWithDefaults) {
    engine::EngineTestHarness engine(0.1f);
    engine::GameObject* go = engine::GameObject::Create("Pop");
    go->SetActive(false);
    auto* effect = go->AddComponent<ScaleInScaleOutObject>();
    effect->Object = go->transform();
    go->SetActive(true);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(0, 0, 0));
    engine::Time::SetTimeScale(0.0f);  // real time
    engine.StepSeconds(0.5f);
    const float half = go->transform()->localScale().x;
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    engine.StepSeconds(0.6f);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(1, 1, 1));
    engine.StepSeconds(5.8f);  // the 5 s wait and most of the second tween
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(1, 1, 1));
    engine.StepSeconds(0.4f);
    EXPECT_FALSE(go->activeSelf());
    // The time scale is set through a static call and not on this test's engine, so it is put
    // back. A failed EXPECT does not leave the test, so this line is still reached.
    engine::Time::SetTimeScale(1.0f);
}

TEST(AppearEffectsTest, DisablingStopsWhereItIsAndEnablingStartsOver) {
    engine::EngineTestHarness engine(0.1f);
    engine::GameObject* go = engine::GameObject::Create("Fade");
    go->SetActive(false);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor({1, 1, 1, 0});
    auto* fade = go->AddComponent<FadeInFadeOutImage>();
    fade->Graphics = {image};
    fade->EndColor = {1, 1, 1, 0};
    go->SetActive(true);
    engine.StepSeconds(0.5f);
    go->SetActive(false);
    const float reached = image->color().a;
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 1.0f);
    engine.StepSeconds(2.0f);
    // Exact equality is meant: while the object is inactive nothing may write the colour, even
    // though 2 s pass.
    EXPECT_EQ(image->color().a, reached);
    go->SetActive(true);
    engine.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);  // the start fade ran again
    engine.StepSeconds(2.1f);                 // 1 s delay, 1 s end fade
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
}

TEST(AppearEffectsTest, TimedDestroyerRunsOnGameTime) {
    // 0.25 has an exact binary form, so 20 frames add up to 5 s without rounding error and the
    // check right at the limit is dependable.
    engine::EngineTestHarness engine(0.25f);
    engine::GameObject* go = engine::GameObject::Create("Timed");
    go->AddComponent<TimedDestroyer>();
    engine::Ref<engine::GameObject> handle(go);
    engine::Time::SetTimeScale(0.0f);
    // These frames cover 10 s of real time, twice the lifetime, and none of it counts at a time
    // scale of 0.
    engine.Step(40);
    EXPECT_TRUE(handle);
    engine::Time::SetTimeScale(1.0f);
    engine.Step(20);  // exactly 5 s: not yet
    EXPECT_TRUE(handle);
    // This frame brings the game time to 5.25 s: the lifetime has to be exceeded, not just
    // reached.
    engine.Step();
    EXPECT_FALSE(handle);
}

TEST(AppearEffectsTest, TextShakeMovesOnlyRightAndUpAndSetsEveryText) {
    engine::EngineTestHarness engine;
    engine::GameObject* go = engine::GameObject::Create("Shake");
    go->SetActive(false);
    engine::GameObject* label = engine::GameObject::Create("Label", go->transform());
    label->transform()->SetLocalPosition({5, 5, 0});
    auto* text = label->AddComponent<engine::Text>();
    auto* shake = go->AddComponent<TextShakeEffect>();
    shake->TextObjects = {text, nullptr};
    shake->MaxScakeX = 2.0f;
    shake->MaxScakeY = 3.0f;
    go->SetActive(true);
    // The limits are the start position plus the maximum shake, 5 + 2 = 7 and 5 + 3 = 8. Offsets
    // that added up from frame to frame would drift out of this range, hence the 30 samples. The
    // null entry in the text list has to be passed over on the way.
    for (int i = 0; i < 30; ++i) {
        engine.Step();
        const engine::Vector3 p = label->transform()->localPosition();
        EXPECT_GE(p.x, 5.0f);
        EXPECT_LE(p.x, 7.0f);
        EXPECT_GE(p.y, 5.0f);
        EXPECT_LE(p.y, 8.0f);
        EXPECT_EQ(p.z, 0.0f);
    }
    shake->SetTextValue("x3");
    EXPECT_EQ(text->text(), "x3");
}

}  // namespace
}  // namespace table_rows_test
