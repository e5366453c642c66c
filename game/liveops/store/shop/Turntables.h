#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "game/liveops/store/IAPProduct.h"
#include "game/presentation/widgets/TouchPanelUniform.h"

namespace Quorvale::IAP::UI {

// The display scale of a ship model of that size on a turntable: size / 600 above 30,
// size / 300 above 20, size / 150 above 15, size / 100 above 10, else the size itself.
float ShipModelScale(float size);

// A turntable of product models: one entry per product, its model set in the content data or,
// for a ship product, copied from the ship's template under the pivot. A swipe on the touch
// panel turns the pivot (free turning) or tilts it within a limit; it waits for the intro
// animation unless a product was shown. The first product asked for before the start step is
// shown at the start step, one asked for later at once.
class Spin3DObject : public engine::Behaviour {
public:
    struct SpinObject {
        ::IAPProduct* Product = nullptr;
        bool isShip = false;
        bool isChest = false;
        engine::Ref<engine::GameObject> Object;
        bool DoSpin = true;
    };

    bool AlwaysSpin = false;
    float SpinSpeed = 0.0f;
    engine::Ref<engine::Transform> rotationPivot;
    float rotationFactor = 1000.0f;
    float maxRotationSpeed = 1.0f;
    std::vector<SpinObject> spinObjects;
    // The intro animations: rewound, paused and disabled means switched off here.
    std::vector<engine::Ref<engine::Behaviour>> SpinTweens;
    engine::Ref<Quorvale::UI::TouchPanelUniform> touchPanel;
    bool tweenComplete = false;
    bool doSpin = true;
    float maxAngleLocked = 80.0f;
    float lockedRotationFactor = -5000.0f;
    bool ShowStartProduct = false;
    ::IAPProduct* StartProduct = nullptr;
    bool firstSpawn = true;
    bool ignoreTween = false;

    void Show3DObject(::IAPProduct* product);
    void TweenComplete() { tweenComplete = true; }
    void ResetRotation();
    static void ChangeLayers(engine::GameObject* object, const std::string& layerName);
    static void ChangeLayers(engine::GameObject* object, int layer);
    bool Started() const { return started_; }

protected:
    void Start() override;
    void Update() override;

private:
    void StopTweens();
    void MakeShipModel(SpinObject& entry);
    bool started_ = false;
};

// A simple swipe turntable: the touch panel's drag turns the pivot about its up axis.
class IAPSpin : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> rotationPivot;
    float rotationFactor = 1000.0f;
    float maxRotationSpeed = 1.0f;
    engine::Ref<Quorvale::UI::TouchPanelUniform> touchPanel;
    bool tweenComplete = false;
    bool doSpin = true;
    float maxAngleLocked = 80.0f;
    float lockedRotationFactor = -5000.0f;

    void OnDrag(engine::Vector2 v);
    void ResetRotation();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quorvale::IAP::UI
