#pragma once

#include "game/presentation/widgets/ColorTint.h"

namespace Quorvale::UI {

// ColorTint for the button's label; a release returns to normalColor even when selected, and
// UnpressedState goes to normalColor.
class TextColorTint : public ColorTint {
public:
    void UnpressedState() { TweenTo(normalColor); }

protected:
    engine::Graphic* Tinted() const override { return Text.Get(); }
    engine::Color ReleaseColor() const override { return normalColor; }
};

}  // namespace Quorvale::UI
