// A recycling list over 10,000 items in a view of 10 rows: the cost of one scroll change when
// the view moves by one row (one element recycled) and when it jumps (every element set up).
#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/presentation/text/MenuPart.h"
#include "game/presentation/text/PooledScrollRect.h"

namespace {

// Builds a long list once per benchmark and then times single moves of its scroll position. The
// fixture's constructor makes the row template, the view and the content, hands the list its
// numbers and runs one frame, all untimed; its destructor takes it down again. Both benchmarks go
// through the same row-to-position step, one with neighbouring rows and one with scattered rows,
// so their difference is the cost of setting up more elements.
constexpr int kItems = 10000;
constexpr float kRow = 20.0f;
constexpr int kVisible = 10;

class Row : public Quorvale::UI::MenuPart<int> {};
class RowList : public Quorvale::UI::PooledScrollRect<int, Row> {};

struct LongList {
    engine::ScrollRect* scroll = nullptr;
    RowList* list = nullptr;

    LongList() {
        engine::Engine::Reset();
        engine::Templates::Register("Bench/Row", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>()->SetSizeDelta({200, kRow});
            root.AddComponent<Row>();
        });
        engine::GameObject* view = engine::GameObject::Create("List");
        // Kept inactive until the content, element size and template are set, so that activation
        // finds them all in place.
        view->SetActive(false);
        view->AddComponent<engine::RectTransform>()->SetSizeDelta({200, kRow * kVisible});
        scroll = view->AddComponent<engine::ScrollRect>();
        engine::GameObject* content = engine::GameObject::Create("Content", view->transform());
        auto* rect = content->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0.5f, 1});
        content->AddComponent<engine::VerticalLayoutGroup>();
        scroll->SetContent(rect);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
        list = view->AddComponent<RowList>();
        list->ElementSize = kRow;
        list->Template = engine::Templates::Find("Bench/Row");
        view->SetActive(true);
        auto data = std::make_shared<std::vector<int>>(kItems);
        std::iota(data->begin(), data->end(), 0);
        list->UpdateElements(data);
        engine::Engine::Frame(1.0f / 30.0f);
    }
    ~LongList() {
        // Both benchmarks register this name through their own fixture, so each gives it back.
        engine::Templates::Unregister("Bench/Row");
        engine::Engine::Reset();
    }

    // Position 1 is the top and 0 the bottom, over a range of 9,990 rows. The added half row aims
    // at the middle of a row, where float rounding can't tip the view into a neighbour: row 3
    // gives 1 - 3.5 / 9990, which is 70 units down, between that row's edges at 60 and 80.
    void ShowRow(int row) {
        scroll->SetVerticalNormalizedPosition(1.0f - (static_cast<float>(row) + 0.5f) /
                                                         static_cast<float>(kItems - kVisible));
        list->ScrollMoved({});
    }
};

void BM_ScrollByRows(benchmark::State& state) {
    LongList fixture;
    int row = 0;
    int step = 1;
    for (auto _ : state) {
        row += step;
        // Turns round at row 0 and row 9,989, so the view moves by exactly one row in each
        // iteration, even at the ends.
        if (row <= 0 || row >= kItems - kVisible - 1) step = -step;
        fixture.ShowRow(row);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScrollByRows);

void BM_ScrollByJumps(benchmark::State& state) {
    LongList fixture;
    std::vector<int> rows(256);
    // Drawn before the loop, so the timing holds no random numbers; the 256 targets are then used
    // in a ring.
    for (int& r : rows) r = engine::Random::Range(0, kItems - kVisible - 1);
    std::size_t next = 0;
    for (auto _ : state) {
        fixture.ShowRow(rows[next]);
        next = (next + 1) % rows.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScrollByJumps);

}  // namespace
