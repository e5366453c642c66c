#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/PathAnimation.h"
#include "engine/tween/Tween.h"
#include "game/foundation/content/AnimationCurveDatabase.h"

class Ship;

// Small decoration components that move or turn their object. They share no state.

// Local rotation times the rotation of `Direction` x frame time, every frame.
class Rotate : public engine::Behaviour {
public:
    engine::Vector3 Direction{};
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override;
};

// Turns about its own axes by `Axis` x frame time x `smooth` degrees every frame.
class AxisRotator : public engine::Behaviour {
public:
    engine::Vector3 Axis{};
    float smooth = 1.0f;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override;
};

// While `target` is set, turns about its own axes by `speed` degrees every frame (per frame,
// not per second).
class ObjectRotator : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    engine::Vector3 speed{};
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Update() override;
};

// A wheel or log that spins with the speed of the ship among its parents (backwards when the
// ship sails backwards); without a ship it never turns.
class VelocityRotate : public engine::Behaviour {
public:
    engine::Vector3 dir{1.0f, 0.0f, 0.0f};
    bool initialized = false;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Ref<Ship> ship_;
};

// Looks at the main camera every frame (world up).
class FaceCamera : public engine::Behaviour {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override;
};

// Looks at the main camera every frame with up (0, 1, 0).
class LookRotation : public engine::Behaviour {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override;
};

// Rides along with a camera (the main camera when none is set): its position is `Offset` in
// the camera's local space; with `CanRotate` its rotation is the camera's turned by
// `RotationOffset`. Runs after all per-frame updates.
class FallowObject : public engine::Behaviour {
public:
    bool CanRotate = false;
    engine::Vector3 RotationOffset{};
    engine::Vector3 Offset{};
    engine::Ref<engine::Camera> camera;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void LateUpdate() override;
};

// An endless random punch of position and rotation on game time, each starting after its own
// random delay of up to 5 s of real time.
class RandomTransformMovement : public engine::Behaviour {
public:
    float PositionStrength = 5.0f;
    float RotationStrength = 10.0f;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PunchPosition();
    void PunchRotation();
    engine::tween::Tween positionDelay_, rotationDelay_, position_, rotation_;
};

// Turns about z in steps along the path animation on its object: entries 0 .. count - 2 of
// `ZRotations` are the targets in order, each step lasting the path's duration / count; every
// pass of the path starts the steps again.
class TweenPathRotation : public engine::Behaviour {
public:
    const AnimationCurveDatabase* CurveDatabase = nullptr;  // the curves of the steps
    int CurveIndex = 0;
    int currentIndex = 0;
    std::vector<float> ZRotations;
    float duration = 0.0f;
    bool loop = false;
    engine::tween::Tween test;

    void Animate();
    void Resetloop();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::tween::PathAnimation> path_;
};

// Named events for cut-scene timelines.
class EventTable : public engine::Behaviour {
public:
    struct Entry {
        std::string m_Key;
        std::shared_ptr<engine::Event<>> m_Event;
    };
    std::vector<Entry> m_Entries;

    // The event of the first entry under `key`; when none, a new entry with an empty event when
    // `addIfNotFound`, else none.
    engine::Event<>* GetEvent(const std::string& key, bool addIfNotFound);
    // The index of the entry holding this very event, -1 when none.
    int IndexOf(const engine::Event<>* event) const;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

namespace TimelineExtension {

// What an event clip plays: raises its event when the clip starts afresh (first start, or the
// timeline looped or jumped back), never while a preview evaluates it.
class EventPlayable {
public:
    engine::Event<>* clipEvent = nullptr;
    float lastCall = 0.0f;

    void OnBehaviourPlay(float clipTime, bool playingNormally);
};

// A clip of an event track: the name of the bound object's table entry it raises.
class EventClip {
public:
    static constexpr float kDefaultDuration = 2.0f;
    std::string eventName;
    std::string displayName;

    // An event playable when the bound object's table has `eventName`; an empty one otherwise
    // (`clipEvent` none).
    EventPlayable CreatePlayable(const engine::GameObject* bound) const;
};

// A timeline track of event clips: building its mixer names every clip after its event.
class EventTrack {
public:
    std::vector<EventClip> clips;
    // Names the clips and gives the number of mixer inputs.
    int CreateTrackMixer(int inputCount);
};

}  // namespace TimelineExtension

class OnCustomTriggerEnter;
class CustomTriggerEnterEvent : public engine::Event<OnCustomTriggerEnter*, engine::Collider*> {};

// Relays its trigger contacts: raises the event with itself and the other collider.
class OnCustomTriggerEnter : public engine::Behaviour {
public:
    CustomTriggerEnterEvent OnCustomTriggerEnterAction;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
