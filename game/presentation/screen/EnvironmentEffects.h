#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "engine/core/Vector4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

// Scene dressing of the sea, the map and the harbour.

// Random lightning on the horizon: a flash picture that fades over 0.8 s, a sky flash of its
// own copy of the scene's sky material and a thunder sound, every RandomTimeMin to
// RandomTimeMax seconds of real time while enabled.
class Lightning : public engine::Behaviour {
public:
    engine::Template LightningTemplate;
    float YOffset = 0.0f;
    float RandomTimeMin = 1.0f;
    float RandomTimeMax = 10.0f;
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    std::vector<std::shared_ptr<engine::AudioClip>> AudioClips;

    engine::SpriteRenderer* Flash() const { return _lightningObj.Get(); }
    const std::shared_ptr<engine::Material>& SkyBox() const { return _skyBox; }
    float Exposure() const { return _exposure; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void WaitForFlash();
    void DoFlash();
    engine::Ref<engine::SpriteRenderer> _lightningObj;
    engine::tween::Tween _lightningTween;
    engine::tween::Tween _exposureTween;
    std::shared_ptr<engine::Material> _skyBox;
    engine::Ref<engine::AudioSource> _audioSource;
    bool _lightningFlip = false;
    float _exposure = 1.0f;
};

// Gives the layers `Layer` and `Layer2` a drawing distance of `Range` on its camera; the
// others keep the far clipping distance.
class LayerDistance : public engine::Behaviour {
public:
    float Range = 30.0f;
    std::string Layer;
    std::string Layer2;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
};

// Shows an edge marker along its trigger box while something is inside, kept at the point of
// the box's long axis nearest the visitor so the whole marker stays within the box.
class WorldEdge : public engine::Behaviour {
public:
    float PlaneLengte = 0.0f;
    engine::Ref<engine::GameObject> WorldEdgeObj;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    engine::BoxCollider* Box();
    engine::Ref<engine::BoxCollider> _boxCollider;
};

// Moves forward along its own axis at `speed` units per second.
class WhaleMovement : public engine::Behaviour {
public:
    float speed = 2.5f;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override;
};

namespace Quorvale::LightMap {

// Brings an object's own baked light maps into the scene it is placed in: each stored
// renderer gets the scene's entry of its light map (added when the scene lacks it).
class LightMapScript : public engine::Behaviour {
public:
    struct RendererInfo {
        engine::Ref<engine::Renderer> Renderer;
        int LightmapIndex = -1;
        engine::Vector4 LightmapOffsetScale{1.0f, 1.0f, 0.0f, 0.0f};
        std::shared_ptr<engine::Texture2D> LightmapTexture;
        std::shared_ptr<engine::Texture2D> LightmapDirTexture;
    };
    bool FillData = false;
    std::vector<RendererInfo> Renderers;

    void ApplyLights();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override { ApplyLights(); }
};

}  // namespace Quorvale::LightMap

// A test of forced detail levels: a three-level group from its children, forced to level 1
// from 3 s to 6 s and to level 2 from 6 s until 3 s after the cycle restarts.
class LODGrouping : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> lodObject;
    engine::Ref<engine::GameObject> highResIsland;
    engine::Ref<engine::GameObject> lowResIsland;
    engine::Ref<engine::LODGroup> lodGroup;
    std::vector<engine::Ref<engine::GameObject>> Islands;
    float timer = 0.0f;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    void Update() override;
};

// Draws copies of a mesh at several places for each frame, moved and turned with `Source`
// relative to its reference point `SourcePosition`.
class DrawMeshHelper : public engine::Behaviour {
public:
    std::shared_ptr<engine::Mesh> Original;
    std::shared_ptr<engine::Material> Material;
    std::vector<engine::Ref<engine::Transform>> Locations;
    engine::Ref<engine::Transform> Source;
    engine::Ref<engine::Transform> SourcePosition;
    int count = 0;
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void Update() override;
};
