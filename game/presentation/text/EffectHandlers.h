/*
 * Plays effects that are registered under integer ids. A subclass of EffectsHandler adds its
 * handlers during Awake, and they are kept in an EffectHandlerCollection; from then on a call with
 * an id leads through the map to one handler. That handler drives either a single effect placed in
 * the scene or several copies from a pool. Ids work only after Awake, which prepares the map
 * before the handlers are added.
 */
#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/core/PoolBase.h"
#include "game/foundation/core/PoolableItem.h"
#include "game/presentation/text/EffectApi.h"

namespace Quorvale::Effects::Impl {

// A handler component: the id it was registered under and the interface's operations.
class EffectHandlerBase : public engine::Behaviour, public Api::IEffectHandler {
public:
    int ID() const override { return _id; }
    // A subclass that does not override the positioned versions ignores such calls without a
    // message.
    void Play(const engine::Vector3& position) override {}
    void Play(const engine::Vector3& position, const engine::Quaternion& rotation) override {}
    using Api::IEffectHandler::Play;

protected:
    // Keeps its default until Instantiation(id) stores the registered id.
    int _id = 0;
};

// One effect placed in the scene, under the handler's transform.
class EffectHandler : public EffectHandlerBase {
public:
    // Awake() searches this object for the effect component, so it has to be set by then.
    engine::Ref<engine::GameObject> _effectObject;

    bool IsPlaying() const override { return _isPlaying; }
    int CountAlive() const override { return _isPlaying ? 1 : 0; }
    void Instantiation(int id) override { _id = id; }
    void Play() override;
    void Play(const engine::Vector3& position) override;
    void Play(const engine::Vector3& position, const engine::Quaternion& rotation) override;
    void Pause() override;
    void Stop() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    bool HasEffect() const;
    // Null when Awake() found no effect; each play, pause or stop checks it through HasEffect().
    // Not owned.
    Api::IEffect* _effect = nullptr;
    bool _isPlaying = false;
};

// A pool item that is also an effect: a particle system (with its children when
// `_withChildren`). It reports ready when its particles have died.
class PoolableEffect : public Pool::Impl::PoolableItem, public Api::IEffect {
public:
    engine::Ref<engine::ParticleSystem> _particleSystem;
    // Passed to the play, pause, stop and alive calls alike, so the same set of systems is started
    // and watched.
    bool _withChildren = true;

    engine::GameObject* SceneObject() const override { return gameObject(); }
    engine::Transform* Transform() const override { return transform(); }
    bool IsAlive() const override { return _isAlive; }
    void Play() override;
    void Pause() override;
    void Stop() override;

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override { FindParticleSystem(); }
    // Searches again on enabling, in case Awake() found no system.
    void OnEnable() override { FindParticleSystem(); }
    void Update() override;

private:
    void FindParticleSystem();
};

// Copies of one effect from a pool; several may play at once.
class PoolableEffectHandler : public EffectHandlerBase {
public:
    // Two views of one popped object: the effect to drive, and the item whose ready event ends the
    // entry.
    struct Container {
        // Null when the item's object has no effect component.
        Api::IEffect* Effect = nullptr;
        Pool::Api::IPoolableItem* PoolableItem = nullptr;
    };

    engine::Ref<Pool::Impl::PoolBase> _pool;
    engine::Ref<PoolableEffect> _effectTemplate;
    // Handed to the pool with `_resizable` by Instantiation(), so a later change does nothing
    // until that runs again.
    int _capacity = 1;
    bool _resizable = true;

    bool IsPlaying() const override;
    int CountAlive() const override;
    void Instantiation(int id) override;
    void Play() override;
    void Play(const engine::Vector3& position) override;
    void Play(const engine::Vector3& position, const engine::Quaternion& rotation) override;
    void Pause() override;
    void Stop() override;

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    // A copy has finished: its entry leaves the queue (whichever place it holds).
    void Effect_OnReady(Pool::Api::IPoolableItem* item);
    // Oldest copy first. An entry stays from Play() until its item reports ready, so paused copies
    // are included.
    std::deque<Container> _queue;
};

// Handlers by id; play, pause and stop by id or all at once.
class EffectHandlerCollection : public engine::Behaviour, public Api::IEffectHandlerCollection {
public:
    // The plain Instantiation() turns messages on; EffectsHandler passes its own flag instead.
    static constexpr bool DefaultDebugState = true;

    int Count() const override { return _hasMap ? static_cast<int>(_effectHandlers.size()) : 0; }
    void Instantiation() override { Instantiation(DefaultDebugState); }
    void Instantiation(bool debugState) override;
    void Add(int id, Api::IEffectHandler* handler) override;
    void Remove(int id) override;
    void Clear() override;
    bool IsPlaying(int id) const override;
    void Play(int id) override;
    void Play(int id, const engine::Vector3& position) override;
    void Play(int id, const engine::Vector3& position, const engine::Quaternion& rotation) override;
    void Pause(int id) override;
    void Stop(int id) override;
    void PlayAll() override;
    void PauseAll() override;
    void StopAll() override;
    void SetDebug(bool debugState) override { _isDebugging = debugState; }
    // The handler's live count; 0 for an id that holds no handler.
    int CountAlive(int id) const;

    engine::Component* CloneInto(engine::GameObject& target) const override;

private:
    Api::IEffectHandler* Find(int id) const;
    std::vector<int> Ids() const;
    void DebugLog(std::string_view message) const;
    bool _isDebugging = false;
    // Tells a collection that was never set up from one that is merely empty; once true it stays
    // true.
    bool _hasMap = false;
    // The pointers are not owned: a handler has to stay alive while its entry is here.
    std::map<int, Api::IEffectHandler*> _effectHandlers;
};

// Gives its object a collection; subclasses register their handlers in Instantiation().
class EffectsHandler : public engine::Behaviour {
public:
    // May be assigned ahead; Awake() fills it when empty. While it is null the id operations do
    // nothing and the queries give 0 or false.
    engine::Ref<EffectHandlerCollection> _collection;
    // Passed to the collection in Awake(); a later change affects only this component's own
    // messages.
    bool _isDebugging = false;

    EffectHandlerCollection* Collection() const { return _collection.Get(); }
    int CountAlive(int id) const;
    bool IsPlaying(int id) const;
    void Play(int id);
    void Play(int id, const engine::Vector3& position);
    void Play(int id, const engine::Vector3& position, const engine::Quaternion& rotation);
    void Pause(int id);
    void Stop(int id);
    void Add(int id, EffectHandlerBase* handler);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    // Called by Awake() once the collection can take handlers, so overrides make their Add() calls
    // here.
    virtual void Instantiation() {}
    void DebugLog(std::string_view message) const;
};

// A vehicle's fixed set of effects: collision hits, a looping collision and exhaust smokes.
class CarEffects : public EffectsHandler {
public:
    // The values double as collection ids, so the collision ones must stay distinct and below the
    // smoke ids. ExhaustSmoke stands for the whole list, which ForType() expands.
    enum class EffectType {
        CollisionHit = 0,
        CollisionCriticalHit = 1,
        CollisionLooping = 2,
        ExhaustSmoke = 3
    };
    static constexpr int BaseExhaustID = 10;

    engine::Ref<EffectHandlerBase> _collisionHit;
    engine::Ref<EffectHandlerBase> _collisionCriticalHit;
    engine::Ref<EffectHandlerBase> _collisionLooping;
    // A smoke's index decides its id, so the order and size should stay as they were at
    // registration.
    std::vector<engine::Ref<EffectHandlerBase>> _exhaustSmokes;

    EffectHandlerBase* CollisionHit() const { return _collisionHit.Get(); }
    EffectHandlerBase* CollisionCriticalHit() const { return _collisionCriticalHit.Get(); }
    EffectHandlerBase* CollisionLooping() const { return _collisionLooping.Get(); }
    const std::vector<engine::Ref<EffectHandlerBase>>& ExhaustSmokes() const {
        return _exhaustSmokes;
    }

    static int GetID(EffectType type) { return static_cast<int>(type); }
    static EffectType GetEffectType(int id) { return static_cast<EffectType>(id); }
    // The first smoke gets 10 + 3 + 0 = 13 and the second 14, clear of the type values 0 to 3.
    static int GetExhaustSmokeID(int i) { return BaseExhaustID + 3 + i; }
    int GetCountAlive(EffectType type) const { return CountAlive(GetID(type)); }
    bool IsPlaying(EffectType type) const { return EffectsHandler::IsPlaying(GetID(type)); }
    void Play(EffectType type);
    void Play(EffectType type, const engine::Vector3& position);
    void Play(EffectType type, const engine::Vector3& position, const engine::Quaternion& rotation);
    void Pause(EffectType type);
    void Stop(EffectType type);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Instantiation() override;

private:
    // Calls `op` once for each id that belongs to `type`. The body is in the .cpp, so only code
    // there can instantiate it.
    template <class F>
    void ForType(EffectType type, F&& op);
};

}  // namespace Quorvale::Effects::Impl
