/*
 * Gives each of the three menu slides its own destination and timing, and sends them all through
 * the one virtual SetTween.
 */
#pragma once

#include "engine/core/Vector3.h"
#include "game/presentation/menus/MenuUtilitys.h"
#include "game/presentation/widgets/UIAnimationBase.h"

namespace Quorvale::UI {

// Slides its target to the open, close or disable position of the followed menus.
class UIAnimationPosition : public UIAnimationBase {
public:
    struct PositionTweenSettings : TweenSettings {
        engine::Vector3 Position{};
    };

    // The enable and disable hooks also pass these three to AddListeners and RemoveListeners.
    PositionTweenSettings _openTweenSettings;
    PositionTweenSettings _closeTweenSettings;
    PositionTweenSettings _disableTweenSettings;
    // Selects which kind of position is both read and written during a slide.
    CoordinatePositionsType _coordinateType = CoordinatePositionsType::AnchorPos3D;

    void InitialiseEnable() override;
    void OpenMenu() override { SetTween(_openTweenSettings); }
    void CloseMenu() override { SetTween(_closeTweenSettings); }
    void DisableMenu() override { SetTween(_disableTweenSettings); }
    // Overriding this changes all three slides at once.
    virtual void SetTween(const PositionTweenSettings& settings);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quorvale::UI
