// A canvas of about 2,000 elements in nested layout groups: a column of 50 rows, each row a
// horizontal group of 20 cells, each cell an image with a text label.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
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

RectTransform* Make(const char* name, Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<RectTransform>();
}

struct BigCanvas {
    RectTransform* column = nullptr;
    std::vector<Text*> labels;
    int elements = 0;

    BigCanvas() {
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
        for (int r = 0; r < 50; ++r) {
            RectTransform* row = Make("Row", column);
            auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
            h->SetSpacing(2);
            h->SetPadding({4, 4, 1, 1});
            ++elements;
            for (int c = 0; c < 20; ++c) {
                RectTransform* cell = Make("Cell", row);
                cell->gameObject()->AddComponent<Image>();
                cell->gameObject()->AddComponent<Button>();
                cell->gameObject()->AddComponent<LayoutElement>()->SetMinWidth(20);
                RectTransform* label = Make("Label", cell);
                label->SetAnchorMin({0, 0});
                label->SetAnchorMax({1, 1});
                label->SetSizeDelta({0, 0});
                auto* t = label->gameObject()->AddComponent<Text>();
                t->SetText("Item " + std::to_string(r * 20 + c));
                t->SetRaycastTarget(false);
                labels.push_back(t);
                elements += 2;
            }
        }
        LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    }
    ~BigCanvas() { Engine::Reset(); }
};

void BM_RebuildNestedLayout(benchmark::State& state) {
    BigCanvas ui;
    for (auto _ : state) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(ui.column);
    }
    state.counters["elements"] = ui.elements;
}
BENCHMARK(BM_RebuildNestedLayout)->Unit(benchmark::kMillisecond);

// One cell's layout size changes: the whole nested tree is marked and rebuilt once.
void BM_MarkedRebuildAfterOneCellChanged(benchmark::State& state) {
    BigCanvas ui;
    int i = 0;
    for (auto _ : state) {
        ++i;
        auto* e = ui.labels[static_cast<std::size_t>(i % 1000)]
                      ->transform()
                      ->parent()
                      ->gameObject()
                      ->GetComponent<LayoutElement>();
        // Each visit of a cell gives it a width other than its last one (21..24, cycling), so
        // every iteration really changes a size and marks a rebuild.
        e->SetMinWidth(static_cast<float>(21 + (i / 1000) % 4));
        LayoutRebuilder::RunMarkedRebuilds();
    }
    state.counters["elements"] = ui.elements;
}
BENCHMARK(BM_MarkedRebuildAfterOneCellChanged)->Unit(benchmark::kMillisecond);

void BM_HitTest(benchmark::State& state) {
    BigCanvas ui;
    float x = 0.0f;
    std::size_t hits = 0;
    for (auto _ : state) {
        x = x + 37.0f > 1280.0f ? x + 37.0f - 1280.0f : x + 37.0f;
        const auto results = EventSystem::RaycastAll({x, 360.0f});
        hits += results.size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["elements"] = ui.elements;
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

void BM_FrameWithEventsAndLayout(benchmark::State& state) {
    BigCanvas ui;
    for (auto _ : state) {
        Engine::Frame(1.0f / 30.0f);
    }
    state.counters["elements"] = ui.elements;
}
BENCHMARK(BM_FrameWithEventsAndLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
