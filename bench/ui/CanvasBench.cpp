// Canvases of 500 to 4,000 elements in nested layout groups: a column of rows, each row a
// horizontal group of 20 cells, each cell a button image with a text label. Each case runs at
// several sizes, so that its growth with the element count shows; the plain scan of the same
// cell rectangles is the baseline of the hit test.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

constexpr int kCellsPerRow = 20;

RectTransform* Make(const char* name, Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<RectTransform>();
}

struct BigCanvas {
    RectTransform* column = nullptr;
    std::vector<RectTransform*> cells;
    std::vector<Text*> labels;
    int elements = 0;

    explicit BigCanvas(int rows) {
        Engine::Reset();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        canvas->UpdateRootRect();
        column = Make("Column", canvas->transform());
        column->SetAnchorMin({0, 0});
        column->SetAnchorMax({1, 1});
        column->SetSizeDelta({0, 0});
        auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
        v->SetSpacing(2);
        for (int r = 0; r < rows; ++r) {
            RectTransform* row = Make("Row", column);
            auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
            h->SetSpacing(2);
            h->SetPadding({4, 4, 1, 1});
            ++elements;
            for (int c = 0; c < kCellsPerRow; ++c) {
                RectTransform* cell = Make("Cell", row);
                cell->gameObject()->AddComponent<Image>();
                cell->gameObject()->AddComponent<Button>();
                cell->gameObject()->AddComponent<LayoutElement>()->SetMinWidth(20);
                RectTransform* label = Make("Label", cell);
                label->SetAnchorMin({0, 0});
                label->SetAnchorMax({1, 1});
                label->SetSizeDelta({0, 0});
                auto* t = label->gameObject()->AddComponent<Text>();
                t->SetText("Item " + std::to_string(r * kCellsPerRow + c));
                t->SetRaycastTarget(false);
                cells.push_back(cell);
                labels.push_back(t);
                elements += 2;
            }
        }
        LayoutRebuilder::ForceRebuildLayoutImmediate(column);
        LayoutRebuilder::RunMarkedRebuilds();  // what building it marked
    }
    ~BigCanvas() { Engine::Reset(); }

    // The screen centres of cells spread over the whole canvas: each hits exactly one button.
    std::vector<Vector2> CellCentres() const {
        std::vector<Vector2> points;
        for (std::size_t i = 0; i < cells.size(); i += 7)
            points.push_back(cells[i]->worldRect().center());
        return points;
    }
};

void Sizes(benchmark::internal::Benchmark* b) {
    for (int rows : {12, 25, 50, 100}) b->Arg(rows);
}

void BM_RebuildNestedLayout(benchmark::State& state) {
    BigCanvas ui(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(ui.column);
    }
    state.counters["elements"] = ui.elements;
}
BENCHMARK(BM_RebuildNestedLayout)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// One cell's layout size changes and the marked rebuild runs; the full rebuild above is its
// baseline.
void BM_MarkedRebuildAfterOneCellChanged(benchmark::State& state) {
    BigCanvas ui(static_cast<int>(state.range(0)));
    const std::size_t count = ui.labels.size();
    std::size_t i = 0;
    for (auto _ : state) {
        ++i;
        auto* e = ui.labels[i % count]
                      ->transform()
                      ->parent()
                      ->gameObject()
                      ->GetComponent<LayoutElement>();
        // Each visit of a cell gives it a width other than its last one (21..24, cycling), so
        // every iteration really changes a size and marks a rebuild.
        e->SetMinWidth(static_cast<float>(21 + (i / count) % 4));
        LayoutRebuilder::RunMarkedRebuilds();
    }
    state.counters["elements"] = ui.elements;
}
BENCHMARK(BM_MarkedRebuildAfterOneCellChanged)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// Every query lands on a cell centre; a query that hits no button ends the run with an error.
void BM_HitTest(benchmark::State& state) {
    BigCanvas ui(static_cast<int>(state.range(0)));
    const std::vector<Vector2> points = ui.CellCentres();
    std::size_t i = 0;
    std::size_t hits = 0;
    for (auto _ : state) {
        const auto results = EventSystem::RaycastAll(points[i++ % points.size()]);
        if (results.empty()) {
            state.SkipWithError("a query at a cell centre hit nothing");
            break;
        }
        hits += results.size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["elements"] = ui.elements;
}
BENCHMARK(BM_HitTest)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// Baseline: the same cell rectangles as a flat array of screen rectangles, scanned from the
// top for the ones that hold the point.
void BM_HitTestPlainScan(benchmark::State& state) {
    BigCanvas ui(static_cast<int>(state.range(0)));
    const std::vector<Vector2> points = ui.CellCentres();
    std::vector<engine::Rect> rects;
    for (const RectTransform* cell : ui.cells) rects.push_back(cell->worldRect());
    std::size_t i = 0;
    std::vector<std::size_t> found;
    for (auto _ : state) {
        const Vector2 p = points[i++ % points.size()];
        found.clear();
        for (std::size_t k = rects.size(); k-- > 0;) {
            if (rects[k].Contains(p)) found.push_back(k);
        }
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["elements"] = ui.elements;
}
BENCHMARK(BM_HitTestPlainScan)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// The hit test right after a move: the whole column shifts by a pixel, one way and back, before
// each query, so that no rectangle the query reads is the one it read before. Both this and its
// baseline report "hits", the buttons found per query: one when both do the same work.
void BM_HitTestAfterMove(benchmark::State& state) {
    BigCanvas ui(static_cast<int>(state.range(0)));
    const std::vector<Vector2> points = ui.CellCentres();
    std::size_t i = 0;
    double hits = 0;
    for (auto _ : state) {
        const float dx = (i % 2 == 0) ? 1.0f : 0.0f;
        ui.column->SetAnchoredPosition({dx, 0});
        const auto results = EventSystem::RaycastAll(points[i++ % points.size()] + Vector2(dx, 0));
        if (results.empty()) {
            state.SkipWithError("a query at a moved cell centre hit nothing");
            break;
        }
        hits += static_cast<double>(results.size());
    }
    state.counters["elements"] = ui.elements;
    state.counters["hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HitTestAfterMove)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// Baseline: the flat array of the cells' screen rectangles, every one moved by the same pixel,
// then scanned from the top.
void BM_HitTestPlainScanAfterMove(benchmark::State& state) {
    BigCanvas ui(static_cast<int>(state.range(0)));
    const std::vector<Vector2> points = ui.CellCentres();
    std::vector<engine::Rect> rects;
    for (const RectTransform* cell : ui.cells) rects.push_back(cell->worldRect());
    std::size_t i = 0;
    double hits = 0;
    std::vector<std::size_t> found;
    for (auto _ : state) {
        const float step = (i % 2 == 0) ? 1.0f : -1.0f;
        const float dx = (i % 2 == 0) ? 1.0f : 0.0f;
        for (engine::Rect& r : rects) r.x += step;
        const Vector2 p = points[i++ % points.size()] + Vector2(dx, 0);
        found.clear();
        for (std::size_t k = rects.size(); k-- > 0;) {
            if (rects[k].Contains(p)) found.push_back(k);
        }
        benchmark::DoNotOptimize(found.data());
        hits += static_cast<double>(found.size());
    }
    state.counters["elements"] = ui.elements;
    state.counters["hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HitTestPlainScanAfterMove)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// A mouse that moves to the next cell centre every frame.
class MovingPointer : public InputSource {
public:
    explicit MovingPointer(std::vector<Vector2> points) : points_(std::move(points)) {}
    void Poll(std::vector<InputEvent>& out) override {
        InputEvent e;
        e.type = InputEvent::Type::MouseMove;
        e.position = points_[next_++ % points_.size()];
        out.push_back(e);
    }

private:
    std::vector<Vector2> points_;
    std::size_t next_ = 0;
};

// A whole frame (events, layout, drawing) with the pointer moving over the buttons, so that
// every frame hit-tests, hovers and tints.
void BM_FrameWithPointerOverButtons(benchmark::State& state) {
    BigCanvas ui(static_cast<int>(state.range(0)));
    MovingPointer pointer(ui.CellCentres());
    Input::SetSource(&pointer);
    for (auto _ : state) {
        Engine::Frame(1.0f / 30.0f);
    }
    Input::SetSource(nullptr);
    state.counters["elements"] = ui.elements;
}
BENCHMARK(BM_FrameWithPointerOverButtons)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// A whole frame where a HUD's bars move: sixteen health bars (a back image with a fill
// image) follow their ships across the screen and their fills shrink and grow, over the same
// canvas of buttons, so that every frame moves rectangles the hit test and the drawing see.
void BM_FrameWithMovingBars(benchmark::State& state) {
    BigCanvas ui(static_cast<int>(state.range(0)));
    Transform* canvas = ui.column->parent();
    std::vector<RectTransform*> bars;
    std::vector<RectTransform*> fills;
    for (int i = 0; i < 16; ++i) {
        RectTransform* bar = Make("Bar", canvas);
        bar->SetSizeDelta({60, 8});
        bar->gameObject()->AddComponent<Image>()->SetRaycastTarget(false);
        RectTransform* fill = Make("Fill", bar);
        fill->SetAnchorMin({0, 0});
        fill->SetAnchorMax({0, 1});
        fill->SetPivot({0, 0.5f});
        fill->SetSizeDelta({60, 0});
        fill->gameObject()->AddComponent<Image>()->SetRaycastTarget(false);
        bars.push_back(bar);
        fills.push_back(fill);
    }
    Engine::Frame(1.0f / 30.0f);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const float t = static_cast<float>(frame) * 0.05f + static_cast<float>(i);
            bars[i]->SetAnchoredPosition({200.0f * std::sin(t), 150.0f * std::cos(t * 0.7f)});
            fills[i]->SetSizeDelta({30.0f + 30.0f * std::sin(t * 1.3f), 0});
        }
        Engine::Frame(1.0f / 30.0f);
    }
    state.counters["elements"] = ui.elements + 32;
}
BENCHMARK(BM_FrameWithMovingBars)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

}  // namespace
