/*
 * Builds one placeholder per entry up front, then slides a small window of real buttons over them.
 * SetDummiesInView rebuilds that window from the entry widths, and OnScrollMoved shifts it from
 * the placeholders' actual positions. Both work on the pool and on two bounds,
 * firstElementOutsideOfRange and LastElementOutsideOfRange, which hold the candidates to draw next
 * on either side; while both are null, scrolling draws nothing new. Drawing links a dummy and its
 * button both ways, and the wave refreshes reach a button through its dummy's Target.
 */
#include "game/missions/endless/DummyScroll.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/missions/endless/WaveButton.h"
#include "game/missions/endless/WaveDummy.h"

namespace Quorvale::Endless {

namespace {

constexpr float kFirstLeftEdge = 300.0f;
constexpr float kGap = 160.0f;

}  // namespace

void DummyScroll::Awake() {
    if (ScrollRect) ScrollRect->onValueChanged.AddListener(this, &DummyScroll::OnScrollMoved);
    const int n = waveCount();
    screenSize = Viewport ? static_cast<int>(Viewport->rect().width) : 0;
    Dummies.clear();
    for (int i = 0; i < n; ++i) {
        engine::GameObject* made =
            DummyTemplate ? engine::Object::Instantiate(DummyTemplate, Container.Get()) : nullptr;
        WaveDummy* dummy = made ? made->GetComponent<WaveDummy>() : nullptr;
        if (!dummy) continue;
        // OnScrollMoved uses CurrentIndex plus or minus one as a position in Dummies, so the two
        // numberings have to agree.
        dummy->CurrentIndex = i;
        dummy->SetSize(GetSizeForDummy(i));
        Dummies.emplace_back(dummy);
    }
    dummyCount = static_cast<int>(Dummies.size());
    engine::tween::Tweens::DelayedCall(0.1f, [this] {
        if (Spacer) {
            if (engine::GameObject* spacer = engine::Object::Instantiate(Spacer, Container.Get())) {
                if (auto* rect = spacer->GetComponent<engine::RectTransform>()) {
                    rect->SetSizeDelta({500.0f, 100.0f});
                }
            }
        }
        OnDummiesSet();
    }).SetTarget(this);
}

void DummyScroll::Start() {
    // Only y is read here; x is left to OnScrollMoved, which compares it with the previous x to
    // get the direction.
    if (Container) scrollPos.y = Container->localPosition().y;
}

WaveDummy* DummyScroll::DummyAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Dummies.size())) return nullptr;
    return Dummies[static_cast<std::size_t>(index)].Get();
}

WaveDummy* DummyScroll::GetDummy(int index) {
    if (index < 0 || Dummies.empty()) return nullptr;
    if (index >= static_cast<int>(Dummies.size())) return Dummies.back().Get();
    return DummyAt(index);
}

int DummyScroll::GetFirstWaveInView() {
    if (pool.empty() || !pool.front()) return -1;
    return pool.front()->CurrentWave();
}

void DummyScroll::RemoveButton(WaveButton* button) {
    std::erase_if(pool, [button](const auto& drawn) { return drawn.Raw() == button; });
    // The dummy is released only while it still points at this button, so a link to another button
    // drawn on it since then survives.
    if (button && button->Dummy && button->Dummy->Target.Raw() == button) {
        button->Dummy->Target = nullptr;
    }
}

void DummyScroll::DrawButtonOnDummy(WaveDummy* dummy, bool right) {
    if (!dummy) return;
    WaveButton* button = GetButtonForDummy(dummy);
    if (!button) return;
    // The side matters because the scroll code takes the pool's front as the leftmost button and
    // its back as the rightmost.
    if (right) {
        pool.emplace_back(button);
    } else {
        pool.insert(pool.begin(), engine::Ref<WaveButton>(button));
    }
    // Both links are set before the two calls below, so the button can already find its dummy when
    // it places itself and is filled.
    dummy->Target = button;
    button->Dummy = dummy;
    button->OnScrollMoved();
    SetWaveButton(button, dummy->CurrentIndex);
}

void DummyScroll::SetDummiesInView() {
    firstElementOutsideOfRange = nullptr;
    LastElementOutsideOfRange = nullptr;
    // RemoveButton shrinks the pool, so the count is taken beforehand; it also ends the loop if an
    // entry is not removed, and the clear drops what is left.
    const std::size_t drawn = pool.size();
    for (std::size_t k = 0; k < drawn && !pool.empty(); ++k) RemoveButton(pool.front().Get());
    pool.clear();
    if (Dummies.empty()) return;

    // A container pulled to the right of its origin counts as not scrolled.
    const float offset = std::min(scrollPos.x, 0.0f);
    float left = kFirstLeftEdge;
    bool drawing = false;
    for (int i = 0; i < static_cast<int>(Dummies.size()); ++i) {
        WaveDummy* dummy = DummyAt(i);
        const float width = dummy ? dummy->Size() : 0.0f;
        // With widths of 10 and an offset of -1000 the edges run -540, -370, -200, -30, 140: entry
        // 4 is the first one drawn and entry 3 becomes the left bound.
        const float edge = offset + left + kGap;
        left += width + kGap;
        if (!drawing && edge <= 0.0f) continue;
        if (!drawing && i > 0) firstElementOutsideOfRange = DummyAt(i - 1);
        drawing = true;
        if (edge > static_cast<float>(screenSize)) {
            LastElementOutsideOfRange = i + 1 < waveCount() ? DummyAt(i + 1) : dummy;
            DrawButtonOnDummy(dummy, true);
            return;
        }
        DrawButtonOnDummy(dummy, true);
    }
}

void DummyScroll::OnScrollMoved(engine::Vector2) {
    if (!Container) return;
    const float x = Container->localPosition().x;
    const float direction = x - scrollPos.x;
    scrollPos.x = x;
    for (const auto& button : pool) {
        if (button) button->OnScrollMoved();
    }
    const float screen = static_cast<float>(screenSize);
    // A negative direction means the content moves left, so entries enter on the right; no change
    // in x takes the other branch.
    if (direction < 0.0f) {
        WaveDummy* last = LastElementOutsideOfRange.Get();
        // With a position of 1650, a size of 10, a scroll of -700 and a screen of 1000 this gives
        // 940, so the entry is drawn.
        if (last && last->PosX() - last->Size() + scrollPos.x < screen) {
            if (!pool.empty() && pool.front()) {
                WaveButton* leaving = pool.front().Get();
                // The left bound is read from the button before it is handed back, so it does not
                // depend on what RemoveButton does to the link.
                firstElementOutsideOfRange = leaving->Dummy;
                RemoveButton(leaving);
            }
            DrawButtonOnDummy(last, true);
            // Past the last entry this becomes null, which stops drawing on the right until
            // scrolling back sets the bound again.
            LastElementOutsideOfRange = DummyAt(last->CurrentIndex + 1);
        }
        return;
    }
    WaveDummy* first = firstElementOutsideOfRange.Get();
    if (first && first->PosX() + first->Size() + scrollPos.x > 0.0f) {
        if (!pool.empty() && pool.back() && pool.back()->Dummy) {
            WaveDummy* rightmost = pool.back()->Dummy.Get();
            if (rightmost->PosX() - rightmost->Size() + scrollPos.x > screen) {
                LastElementOutsideOfRange = rightmost;
                RemoveButton(pool.back().Get());
            }
        }
        DrawButtonOnDummy(first, false);
        firstElementOutsideOfRange = DummyAt(first->CurrentIndex - 1);
    }
}

void DummyScroll::SetCurrentWave(int wave) {
    // A wave equal to dummyCount is accepted as the state after the last entry: with 10 entries,
    // wave 10 redraws only entry 9.
    if (wave < 0 || wave > dummyCount) return;
    if (wave < waveCount()) {
        WaveDummy* dummy = DummyAt(wave);
        if (dummy && dummy->Target) {
            SetWaveButton(dummy->Target.Get(), wave);
            WaveDummy* before = DummyAt(wave - 1);
            if (before && before->Target) SetWaveButton(before->Target.Get(), wave - 1);
        }
        return;
    }
    WaveDummy* last = DummyAt(wave - 1);
    if (last && last->Target) SetWaveButton(last->Target.Get(), wave - 1);
}

void DummyScroll::RefreshWave(int wave) {
    WaveDummy* dummy = DummyAt(wave);
    if (dummy && dummy->Target) SetWaveButton(dummy->Target.Get(), wave);
}

}  // namespace Quorvale::Endless
