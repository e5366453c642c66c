#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/CameraBrain.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TargetGroup.h"
#include "engine/anim/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Quorvale::Cinematic {

// Cut-scene content names the classes of its targets as text, so that a scene can be authored
// before its ships exist. A name resolves only through the engine's type registry (its
// component classes, subclasses included); any other name resolves to none.
class CinematicClasses {
public:
    CinematicClasses() = delete;
    // Registers the ship classes cut-scenes may name ("Ship", "CharacterShip", "PlayerShip",
    // "Player", "PlayerController", "Health", "PlayerHealth"); later calls change nothing.
    static void Register();
    // The registered component class of that name, or "" (none).
    static std::string Resolve(std::string_view name);
    // The first live component of the class, in creation order (nullptr for none).
    static engine::Component* FirstLive(std::string_view className);
    // Every live component of the class, in creation order.
    static std::vector<engine::Component*> AllLive(std::string_view className);
    // Whether the object of `t` carries a component of the class.
    static bool Carries(const engine::Transform* t, std::string_view className);
};

// Points the virtual camera on its object at the battle's ships: the follow and look-at targets
// are the first live objects of the named classes, and ships that register later replace
// them. It can start where the main camera is.
class CinematicCameraTarget : public engine::Behaviour {
public:
    bool Position = false;
    bool Rotation = false;
    bool FieldOfView = true;
    bool ClipPlane = true;
    std::string m_fallowTarget;  // class name
    std::string m_lookAtTarget;  // class name
    std::string m_fallowType;    // the resolved classes, "" for none
    std::string m_lookAtType;
    engine::Ref<engine::VirtualCamera> m_VirtualCamera;
    engine::Ref<engine::Transform> m_Transform;

    virtual void CopyCurrentCameraSettings();
    virtual void FindTargets();
    virtual void OnRegisterPlayer(engine::Transform* t) { SetTarget(t); }
    virtual void OnRegisterEnemy(engine::Transform* t) { SetTarget(t); }
    // Offers a ship as a target.
    void SetTarget(engine::Transform* t);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// Fills the camera rig's target group on its object with the live objects of named classes
// and with the ships that register later.
class CinematicGroupTargets : public engine::Behaviour {
public:
    struct TargetInfo {
        std::string m_Target;  // class name
        float weight = 1.0f;
        float radius = 0.0f;  // world units

        std::string GetTargetType() const { return CinematicClasses::Resolve(m_Target); }
    };

    std::vector<TargetInfo> TargetTypeInfo;
    bool ClearCurrentTarget = false;
    engine::Ref<engine::TargetGroup> m_TargetGroup;
    std::vector<engine::TargetGroup::Target> m_targets;

    virtual void OnRegisterPlayer(engine::Transform* t) { SetTarget(t); }
    virtual void OnRegisterEnemy(engine::Transform* t) { SetTarget(t); }
    // Adds every live object of each entry's class to the list (never cleared first, so each
    // enabling adds them again) and gives the group the list.
    virtual void SetTargets();
    // Adds the ship with the first entry whose class it carries; the group takes the list only
    // when it does not hold the ship yet.
    void SetTarget(engine::Transform* t);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// On the timeline's director object: binds the timeline's first track to the scene's camera
// brain when enabled, optionally plays it, and sets the brain's default blend while the
// cut-scene is on and after it ends.
class CinematicFindCamera : public engine::Behaviour {
public:
    struct BlendOverride {
        bool OverrideBlend = false;
        engine::BlendDefinition::Style Blend = engine::BlendDefinition::Style::EaseInOut;
        float Sec = 2.0f;  // seconds

        void SetBlendOverrideSettings(engine::CameraBrain* brain) const;
    };

    bool PlayOnEnable = false;
    BlendOverride BlendOverrideEnable;
    BlendOverride BlendOverrideDisable;

    // What adding the component in an editor does: the director no longer plays by itself,
    // and the binding runs.
    virtual void Reset();

    engine::PlayableDirector* Director();
    // The camera brain on the main camera, else the first live one.
    engine::CameraBrain* Brain();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FixRigBindings();

    engine::Ref<engine::PlayableDirector> director_;
    engine::Ref<engine::CameraBrain> brain_;
};

}  // namespace Quorvale::Cinematic
