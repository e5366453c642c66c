#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::SpinTheWheel {

class DailySpin;
class PaidSpin;

enum class WheelMode { Free = 0, IAP = 1 };

// The wheel screen's controller: shows the daily or the premium wheel, switches between them
// with a flip of the wheel face (two turns of 0.75 s on real time, during which the switch and
// spin buttons do not answer), slides the premium pack buttons and the extra free-spin button
// in and out, keeps the spin button in step with the shown wheel's counter, and returns to the
// daily wheel, face on, when the screen is left.
class ChangeSpinType : public engine::Behaviour {
public:
    engine::Ref<DailySpin> FreeWheelScript;
    engine::Ref<PaidSpin> IAPWheelScript;
    engine::Ref<engine::GameObject> FreeWheel, IAPWheel;
    engine::Ref<UI::UIButton> BackBtn, ChangeWheelBtn, SpinBtn;
    engine::Ref<engine::GameObject> FreeSpinBtn;
    std::shared_ptr<engine::Sprite> DailySpinSign, IAPSpinSign;
    engine::Ref<engine::Image> Sign;
    engine::Ref<engine::Text> IAPSpinBtnText, HeaderSpinText;
    std::vector<engine::Ref<engine::GameObject>> IAPBuyButtons;  // in display order
    engine::Ref<engine::Transform> TweenStartPos, TweenEndPos;   // hidden and shown x places

    void OnChangeSpinType(bool rotatewheel);
    void ResetWheelOnExit();
    void OnChangeWheelButtonClicked();
    void ShowExtraButtons(bool ShowIAPButtons);
    void RotateWheel();

    WheelMode Mode() const { return CurrentMode; }
    bool Flipping() const { return FlipWheel; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged();
    void Localise();
    void StepSpinButton();
    void StepFlip();
    void KillSlides();

    WheelMode CurrentMode = WheelMode::Free;
    bool FlipWheel = false, frontrotation = false, backrotation = false, nextRotation = false;
    engine::tween::Tween front, back;
    engine::Ref<engine::GameObject> frontWheel, backWheel;
    bool isSpinButtonInteracable = true;
    bool isSpinButtonInteracableUpdate = false;
    std::string premiumSpins = "PREMIUM SPINS";
    std::string dailySpins = "DAILY SPINS";
    std::vector<engine::tween::Tween> slides_;
};

}  // namespace Quorvale::SpinTheWheel
