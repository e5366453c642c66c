#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The circular radar disc with one blip per shown object around the player's ship. Every
// physics step once initialised the disc turns by GetPlayerRotation() and each blip sits at
// the target's offset on the sea plane, one disc unit per Zoom world units, held on a circle
// at two thirds of Radius when farther; a blip whose target is gone is removed. A target at
// the player's own position has no direction: its blip sits at the centre.
class Radar : public engine::Behaviour {
public:
    struct Blip {
        engine::Ref<engine::GameObject> target;
        engine::Ref<engine::Image> image;
    };

    engine::Ref<engine::RectTransform> thisRadar;
    std::vector<Blip> Blips;
    engine::Ref<engine::Image> EnemySprite, AllySprite, DestinationSprite;  // blip templates
    float Radius = 100.0f;  // disc units; the disc width / 1.5 once initialised
    float Zoom = 1.0f;      // world units per disc unit
    engine::Ref<engine::GameObject> player;
    bool initialized = false;

    virtual void Initialize();
    void SetRadar();
    void ResetRadar();
    void SetEntitiy(engine::GameObject* target, engine::Image* templateImage);
    void RemoveEntity(const engine::GameObject* target);
    void RemoveEntity(const Blip& blip);
    virtual float GetPlayerRotation();

    // A blip's place on the disc for a target and the player's position.
    static engine::Vector2 BlipPosition(engine::Vector3 player, engine::Vector3 target, float zoom,
                                        float radius);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void FixedUpdate() override;
    Blip* Find(const engine::GameObject* target);
    // A new blip image like the template (sprite, size), beside it under the disc.
    static engine::Image* CopyBlip(const engine::Image& templateImage);
};
