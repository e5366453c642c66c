#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Quorvale::Effects::Api {

// Something that plays, pauses and stops, and knows whether it is still alive.
class IEffect {
public:
    virtual ~IEffect() = default;
    virtual engine::GameObject* SceneObject() const = 0;
    virtual engine::Transform* Transform() const = 0;
    virtual bool IsAlive() const = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
};

// One effect, or a pool of copies of one effect, played at its place or a given one.
class IEffectHandler {
public:
    virtual ~IEffectHandler() = default;
    virtual int ID() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual int CountAlive() const = 0;
    virtual void Instantiation(int id) = 0;
    virtual void Play() = 0;
    virtual void Play(const engine::Vector3& position) = 0;
    virtual void Play(const engine::Vector3& position, const engine::Quaternion& rotation) = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
};

// Handlers by id.
class IEffectHandlerCollection {
public:
    virtual ~IEffectHandlerCollection() = default;
    virtual int Count() const = 0;
    virtual void Instantiation() = 0;
    virtual void Instantiation(bool debugState) = 0;
    virtual void Add(int id, IEffectHandler* handler) = 0;
    virtual void Remove(int id) = 0;
    virtual void Clear() = 0;
    virtual bool IsPlaying(int id) const = 0;
    virtual void Play(int id) = 0;
    virtual void Play(int id, const engine::Vector3& position) = 0;
    virtual void Play(int id, const engine::Vector3& position,
                      const engine::Quaternion& rotation) = 0;
    virtual void Pause(int id) = 0;
    virtual void Stop(int id) = 0;
    virtual void PlayAll() = 0;
    virtual void PauseAll() = 0;
    virtual void StopAll() = 0;
    virtual void SetDebug(bool debugState) = 0;
};

}  // namespace Quorvale::Effects::Api
