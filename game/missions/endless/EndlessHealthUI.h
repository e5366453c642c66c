#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/missions/endless/RewardState.h"

class CurrencyAnim;

namespace Quorvale::UI {
class UIButton;
}

namespace Quorvale::Endless {

// A repair bar of the carried hull health: shows the fraction, and below full offers a repair
// for one gem or a rewarded video. A repair fills the bar and calls OnRepair.
class EndlessHealthUI : public engine::Behaviour {
public:
    static constexpr int MAXBLOBCOUNT = 5;

    Quorvale::Endless::PayWith PayWith = Quorvale::Endless::PayWith::Ad;
    engine::Ref<engine::Image> shipHealthBar;  // fill 0..1
    engine::Ref<Quorvale::UI::UIButton> repairShipButton;
    engine::Ref<engine::Text> shipRepairCostText;
    engine::Ref<engine::Transform> GoldLocation;  // where the paid gem flies from
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Template HealthFXTemplate;  // carries a CurrencyAnim
    engine::Ref<engine::Transform> HealthAnimationTarget;
    std::vector<engine::Ref<CurrencyAnim>> _currencyFX;
    std::function<void()> OnRepair;

    // Shows `health`; healed: five icons fly from `animStartPos` and each fills a fifth of the
    // gain on arrival.
    void SetHealth(float health, bool healed, engine::Vector3 animStartPos);
    virtual void RepairClicked();
    virtual void RepairWithGems();
    virtual void RepairWithAd();
    virtual void RepairShip();
    void PlayHealthAnimation(engine::Vector3 start, engine::Vector3 end, float healthPerBlob);

    float Fill() const;

protected:
    void Awake() override;

private:
    void SetFill(float value);
    void SetCost(const char* text);
    void SetInteractable(bool value);
};

}  // namespace Quorvale::Endless
