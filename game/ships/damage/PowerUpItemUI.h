#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace Quorvale::PowerUp {

// One power-up's slot on a screen: its icon, how many are held (text and a fill of the
// maximum) and a click notice.
class PowerUpItemUI : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Image> _amountImage;  // filled to current / max
    engine::Ref<engine::Text> _amountText;
    engine::Event<> OnClick;

    virtual void OnButtonClick() { OnClick.Invoke(); }
    void SetAmount(int current, int max);
    void SetIcon(std::shared_ptr<engine::Sprite> sprite);

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The power-ups' place on a screen (no behaviour of its own).
class PowerUpsUI : public engine::Behaviour {};

// Base of the power-ups' scene components (no behaviour of its own).
class PowerUpBase : public engine::Behaviour {
public:
    ~PowerUpBase() override = 0;
};
inline PowerUpBase::~PowerUpBase() = default;

}  // namespace Quorvale::PowerUp
