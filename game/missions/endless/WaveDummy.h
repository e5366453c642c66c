#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Quorvale::Endless {

class WaveButton;

// The cheap placeholder of one entry of a scroll list: it only holds the entry's width in the
// scrolled container; a real button is drawn on it while it is in view.
class WaveDummy : public engine::Behaviour {
public:
    int CurrentIndex = 0;
    engine::Ref<engine::RectTransform> Rect;  // own rectangle when not set
    engine::Ref<WaveButton> Target;           // the button drawn on it, or none
    engine::Vector2 size;

    float Size() const { return size.x; }
    // Stores the width and gives the rectangle that width (height kept).
    void SetSize(float width);
    float PosX() const;
    engine::Vector2 Pos() const;
    engine::Vector2 WorldPos() const;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Quorvale::Endless
