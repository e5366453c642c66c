#pragma once

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quorvale::LoadingScreen {
class LoadingScreen;
}
namespace Quorvale::UI {
class UIButton;
}

// Small components that authored scenes attach for application-wide concerns. None is called
// by other code except through the engine's hooks and bound buttons.

// Saves the save store and ends the app when the button on its object is clicked.
class QuitGameButton : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void Clicked();

private:
    engine::Ref<Quorvale::UI::UIButton> button_;
};

// Loads the active scene again by its build index, at once, replacing all loaded scenes.
class Reload : public engine::Behaviour {
public:
    void ReloadCurrentScene();
};

// Shows the loading screen's progress on a filled image and as a whole percentage.
class ProgressBar : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Bar;
    engine::Ref<engine::Text> Text;

    // The progress as a whole percentage, cut down: 0.999 reads "99%".
    static std::string PercentText(float progress);

    void Start() override;
    void Update() override;

private:
    Quorvale::LoadingScreen::LoadingScreen* screen_ = nullptr;
    engine::Ref<engine::Behaviour> screenRef_;
};

// Shows "Version: " and the application's version on its first frame.
class BuildVersionUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> VersionText;

    void Start() override;
};

// Sets the target frame rate to 60 when created (the boot controller sets 30; the last wins).
class FrameRateManager : public engine::Behaviour {
public:
    void Awake() override;
};

// Deactivates its object on every platform but one.
class KeepSceneObjectActiveForPlatform : public engine::Behaviour {
public:
    engine::RuntimePlatform _platformForWhichToKeepActive = engine::RuntimePlatform::Android;

    void OnEnable() override;
};

// Placeholder shapes seen while authoring: the mesh renderer, the mesh filter and this
// component go when the object is created.
class Proxies : public engine::Behaviour {
public:
    void Awake() override;
};

// A camera helper of the authored paths; it does nothing at run time.
class PathZoom : public engine::Behaviour {};

// The notched-screen layout values. This build has no notched screens: they only hold their
// authored values.
class IPhoneXLayoutPadding : public engine::Behaviour {
public:
    int _padRight = 0;
    int _padLeft = 0;
    int _padTop = 0;
    int _padBottom = 0;
    engine::Ref<engine::LayoutGroup> _layoutGroup;
};

class IPhoneXPading : public engine::Behaviour {
public:
    engine::Vector2 _padding{0.0f, 0.0f};
    engine::Ref<engine::RectTransform> _rectTransform;
};

class IPhoneXScale : public engine::Behaviour {
public:
    engine::Vector3 _newScale{1.0f, 1.0f, 1.0f};
};

class IPhoneXCanvasScale : public engine::Behaviour {};
class IPhoneXExpandRect : public engine::Behaviour {};
