#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/presentation/widgets/TouchPanelUniform.h"
#include "game/worldmap/api/TreasureID.h"

// Shows one found treasure's object and turns it with the drag panel's decaying force: a
// spinning treasure turns freely about its vertical axis (at most maxRotationSpeed degrees a
// frame), the others only tilt, up to maxAngleLocked either way. Until its intro animation has
// ended (TweenComplete) it does not turn, unless a treasure was chosen by SetTreasure.
class TreasureSpin : public engine::Behaviour {
public:
    struct Treasure {
        ::TreasureID TreasureID = ::TreasureID::None;
        engine::Ref<engine::GameObject> TreasureObject;
        bool DoSpin = true;
    };

    engine::Ref<engine::Transform> rotationPivot;
    float rotationFactor = 1000.0f;
    float maxRotationSpeed = 1.0f;
    std::vector<Treasure> Treasures;
    // The authored intro animations, stopped for a freely spinning treasure.
    std::vector<engine::Ref<engine::Behaviour>> SpinTweens;
    engine::Ref<Quorvale::UI::TouchPanelUniform> touchPanel;
    bool tweenComplete = false;
    bool doSpin = true;
    float maxAngleLocked = 80.0f;
    float lockedRotationFactor = -5000.0f;
    bool ignoreTween = false;

    void SetTreasure(::TreasureID id);
    void ResetRotation();
    void TweenComplete() { tweenComplete = true; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void StopTweens();
};
