#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "game/ships/api/SlotType.h"
#include "game/ships/weapons/TriggerEvents.h"

// The translucent firing cone of the player's ship: four cone objects (front, back, left,
// right; front and back may be missing), each with a trigger volume whose ship reports it
// forwards. One cone shows at a time (SetCone); it fades with the camera's angle
// (SetFadeValue), pulses towards Color2 while SetPulse(true), and shows the reload through the
// material's "_Fill" and "_FillColor". Its tweens run on game time.
//
// The material: a private copy of ConeMaterial shared by the four cones, properties
// "_Color", "_Fill", "_FillColor" and "_PulseOffset" ("_PulseOffset" = Min + game time modulo
// Max every frame).
class FiringConeFx : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> ConeMaterial;
    float Min = 0.0f;
    float Max = 1.0f;  // seconds
    float Speed = 1.0f;
    float PulseSpeed = 1.0f;  // radians per second of game time
    engine::Color Color1 = engine::Color::White();
    engine::Color Color2 = engine::Color::White();
    engine::Color FillColor = engine::Color::Red();
    engine::Ref<engine::GameObject> FrontCone, BackCone, LeftCone, RightCone;
    engine::Ref<TriggerEvents> FrontTrigger, BackTrigger, LeftTrigger, RightTrigger;
    float Fill = 0.0f;
    engine::Event<engine::GameObject*> OnObjectEnteredTriggerEvent;
    engine::Event<engine::GameObject*> OnObjectExitedTriggerEvent;

    virtual void SetCone(::SlotType slot);
    // The cone's opacity for a camera angle in degrees, kept for the next frames.
    virtual float SetFadeValue(float angle);
    virtual void SetPulse(bool on);
    virtual engine::tween::Tween DoFill(float value, float duration);
    virtual void SetFill(float value);
    virtual void SetFillActive(bool on);
    virtual void OnObjectEntered(engine::GameObject* obj);
    virtual void OnObjectExit(engine::GameObject* obj);

    // The ramp of a sector [low, high]: 0 at the bounds, 1 inside, over 50 degrees.
    static float GetConeFadeValue(float angle, float low, float high);

    float CurrentAlpha() const { return _currentAlpha; }
    float PulseAlpha() const { return _pulseAlpha; }
    ::SlotType CurrentFireDirection() const { return _curFireDirection; }
    engine::Color CurrentColor() const { return currentColor; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    virtual void Initialize();
    virtual void Pulse();

    engine::Color coneColor = engine::Color::White();  // the colour the frame update shows

private:
    void Bind(const engine::Ref<engine::GameObject>& cone,
              const engine::Ref<TriggerEvents>& trigger, bool bind);

    float _currentAlpha = 1.0f;
    float _pulseAlpha = 0.0f;
    ::SlotType _curFireDirection = ::SlotType::Front;
    bool _pulse = false;
    engine::tween::Tween _pulseTweener;
    engine::tween::Tween _fillTween;
    engine::Color currentColor = engine::Color::White();
    engine::Color pulseColor = engine::Color::White();
};
