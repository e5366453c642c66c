#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Quorvale::Endless {

class WaveButton;
class WaveDummy;

// A horizontal scroll list of many entries with only a handful of real buttons. Every entry
// has a bare placeholder (WaveDummy) holding its width in the scrolled container; buttons are
// fetched (GetButtonForDummy) for the dummies in view, kept left to right in `pool`, moved
// onto their dummies while scrolling and handed back (RemoveButton) when they leave the view.
//
// The in-view estimate takes the first dummy's left edge at 300 and 160 units between
// dummies; a dummy is in view when offset + its left edge + 160 lies in (0, screen width],
// and the first one past the right edge is drawn too. Each scroll event draws at most one
// button and hands back at most one.
//
// Subclasses give the entry count, the widths, the buttons and how a button is filled.
class DummyScroll : public engine::Behaviour {
public:
    engine::Template DummyTemplate;  // carries a WaveDummy
    engine::Ref<engine::RectTransform> Container;
    engine::Ref<engine::RectTransform> Viewport;
    engine::Ref<engine::ScrollRect> ScrollRect;
    engine::Template Spacer;
    int screenSize = 0;  // viewport width, units
    engine::Ref<WaveDummy> firstElementOutsideOfRange;
    engine::Ref<WaveDummy> LastElementOutsideOfRange;
    engine::Vector3 scrollPos;
    std::vector<engine::Ref<WaveDummy>> Dummies;
    int dummyCount = -1;
    std::vector<engine::Ref<WaveButton>> pool;

    virtual int waveCount() { return 10; }
    virtual void OnScrollMoved(engine::Vector2 change);
    virtual void SetDummiesInView();
    virtual void SetWaveButton(WaveButton* button, int wave) {}
    virtual float GetSizeForDummy(int index) { return 10.0f; }
    virtual WaveButton* GetButtonForDummy(WaveDummy* dummy) { return nullptr; }
    virtual void RemoveButton(WaveButton* button);
    // None for a negative index, the last dummy past the end.
    virtual WaveDummy* GetDummy(int index);
    // The wave of the first drawn button, -1 when none is drawn.
    virtual int GetFirstWaveInView();
    virtual void OnDummiesSet() {}

    // Redraws the current entry's button and the one before it.
    void SetCurrentWave(int wave);
    void RefreshWave(int wave);
    void DrawButtonOnDummy(WaveDummy* dummy, bool right);

protected:
    void Awake() override;
    void Start() override;

    // The dummy of `index`, none outside the list.
    WaveDummy* DummyAt(int index) const;
};

}  // namespace Quorvale::Endless
