/*
 * Carries a play, pause or stop request from an effect type or id down to a particle system.
 * CarEffects turns the type into ids, EffectsHandler forwards them to its collection, and the
 * collection finds the handler. A missing collection, map, id or effect makes the request do
 * nothing, with a log line at most. Pooled copies report back the other way: PoolableEffect
 * notices in Update that its particles have died, and the handler that popped it drops the queue
 * entry on the ready event.
 */
#include "game/presentation/text/EffectHandlers.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/core/TypeNames.h"

namespace Quorvale::Effects::Impl {

namespace {

// Reported when an operation comes before the first Instantiation(). Like the two messages below
// it goes through DebugLog, so it shows only while debugging is on.
constexpr std::string_view kNoMap =
    "EffectHandler dictionary is null, did you called any Instantiation method?";
constexpr std::string_view kUnknownId =
    "The provided id is not known, are you sure this id is added?";
constexpr std::string_view kDuplicateId =
    "The provided id is already known, please use a different id";

// typeid on a reference gives the dynamic type, so a subclass such as CarEffects is logged under
// its own name.
std::string Describe(const engine::Component& component) {
    return component.name() + " (" + Tools::FullTypeName(typeid(component)) + ")";
}

}  // namespace

// ---- EffectHandler ----

void EffectHandler::Awake() {
    if (!_effectObject) {
        engine::Log::Error(Describe(*this) + ": no effect object assigned");
        return;
    }
    // Looked up once; an object without an effect component leaves `_effect` null, which
    // HasEffect() then reports on each call.
    _effect = _effectObject->GetComponent<Api::IEffect>();
}

bool EffectHandler::HasEffect() const {
    if (_effect) return true;
    engine::Log::Error(Describe(*this) + ": the effect object has no effect component");
    return false;
}

void EffectHandler::Play() {
    // The current pose is passed on, so the handler stays where it is.
    Play(transform()->position(), transform()->rotation());
}

void EffectHandler::Play(const engine::Vector3& position) {
    Play(position, transform()->rotation());
}

void EffectHandler::Play(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (!HasEffect()) return;
    _effect->Play();
    // Moves the handler rather than the effect, so an effect object placed below it follows.
    transform()->SetPositionAndRotation(position, rotation);
    // Records the request only: it stays true after the effect has run out, until Pause() or
    // Stop() clears it.
    _isPlaying = true;
}

void EffectHandler::Pause() {
    if (!HasEffect()) return;
    _effect->Pause();
    _isPlaying = false;
}

void EffectHandler::Stop() {
    if (!HasEffect()) return;
    _effect->Stop();
    _isPlaying = false;
}

void EffectHandler::RemapReferences(const engine::CloneMap& map) {
    _effectObject = map.Remap(_effectObject);
}

// ---- PoolableEffect ----

void PoolableEffect::FindParticleSystem() {
    // An assigned system wins; the search runs only while the reference is empty.
    if (!_particleSystem) _particleSystem = GetComponentInChildren<engine::ParticleSystem>(true);
}

void PoolableEffect::Play() {
    if (_particleSystem) _particleSystem->Play(_withChildren);
}

void PoolableEffect::Pause() {
    if (_particleSystem) _particleSystem->Pause(_withChildren);
}

void PoolableEffect::Stop() {
    if (_particleSystem) _particleSystem->Stop(_withChildren);
}

void PoolableEffect::Update() {
    if (!_isEnabled || !_particleSystem) return;
    // IsAlive() returns this stored flag rather than asking the particle system itself.
    _isAlive = _particleSystem->IsAlive(_withChildren);
    if (!_isAlive) Ready();
}

engine::Component* PoolableEffect::CloneInto(engine::GameObject& target) const {
    return engine::CloneComponent(*this, target);
}

void PoolableEffect::RemapReferences(const engine::CloneMap& map) {
    _particleSystem = map.Remap(_particleSystem);
}

// ---- PoolableEffectHandler ----

void PoolableEffectHandler::Instantiation(int id) {
    _id = id;
    _queue.clear();
    // Without a pool the handler still takes its id, but has no copies to play.
    if (_pool) _pool->Instantiation(_effectTemplate.Get(), _capacity, _resizable);
}

void PoolableEffectHandler::Play() {
    // Without a position the copy goes to a default Vector3, not to the handler's own place as in
    // EffectHandler.
    Play(engine::Vector3{}, engine::Quaternion::Identity());
}

void PoolableEffectHandler::Play(const engine::Vector3& position) {
    Play(position, engine::Quaternion::Identity());
}

void PoolableEffectHandler::Play(const engine::Vector3& position,
                                 const engine::Quaternion& rotation) {
    // Entries stay queued through Pause(), so paused copies are told to play again too, before a
    // new one is taken.
    for (Container& running : _queue) {
        if (running.Effect) running.Effect->Play();
    }
    if (!_pool) return;
    Pool::Api::IPoolableItem* item = _pool->Pop(true);
    // When the pool yields nothing, only the calls above on the queued copies have taken effect.
    if (!item) return;
    // Registered under `this`, so that RemoveAll(this) can later drop this handler's callbacks.
    // The captured item tells Effect_OnReady which copy has finished.
    item->OnReady().Add(this, [this, item] { Effect_OnReady(item); });
    Api::IEffect* effect = item->SceneObject()->GetComponent<Api::IEffect>();
    if (effect) {
        effect->Transform()->SetPositionAndRotation(position, rotation);
        effect->Play();
    }
    // Queued even when `effect` is null, so the item's ready event still finds its entry; the
    // loops over the queue check for null.
    _queue.push_back({effect, item});
}

void PoolableEffectHandler::Effect_OnReady(Pool::Api::IPoolableItem* item) {
    // Copies may finish in another order than they started, so the entry is searched for by item:
    // with three running, the second one ending leaves the first and third queued.
    for (auto it = _queue.begin(); it != _queue.end(); ++it) {
        if (it->PoolableItem != item) continue;
        // Play() subscribes each time it pops an item, so an old callback left here would add up
        // when the same item is used again.
        item->OnReady().RemoveAll(this);
        _queue.erase(it);
        return;
    }
}

void PoolableEffectHandler::Pause() {
    for (Container& running : _queue) {
        if (running.Effect) running.Effect->Pause();
    }
}

void PoolableEffectHandler::Stop() {
    for (Container& running : _queue) {
        if (running.Effect) running.Effect->Stop();
    }
}

bool PoolableEffectHandler::IsPlaying() const {
    // Judged by the oldest entry alone, while CountAlive() looks at the whole queue.
    return !_queue.empty() && _queue.front().Effect && _queue.front().Effect->IsAlive();
}

int PoolableEffectHandler::CountAlive() const {
    int alive = 0;
    for (const Container& running : _queue) {
        if (running.Effect && running.Effect->IsAlive()) ++alive;
    }
    return alive;
}

void PoolableEffectHandler::OnDestroy() {
    // The callbacks capture `this`, and an item can outlive the handler, so they have to be
    // removed before the handler is gone.
    for (Container& running : _queue) running.PoolableItem->OnReady().RemoveAll(this);
    _queue.clear();
}

engine::Component* PoolableEffectHandler::CloneInto(engine::GameObject& target) const {
    // Fields are copied by hand and `_queue` is left empty: the running copies and their callbacks
    // belong to the source handler.
    auto* copy = target.AddComponent<PoolableEffectHandler>();
    copy->_id = _id;
    copy->_pool = _pool;
    copy->_effectTemplate = _effectTemplate;
    copy->_capacity = _capacity;
    copy->_resizable = _resizable;
    return copy;
}

void PoolableEffectHandler::RemapReferences(const engine::CloneMap& map) {
    _pool = map.Remap(_pool);
    _effectTemplate = map.Remap(_effectTemplate);
}

// ---- EffectHandlerCollection ----

void EffectHandlerCollection::Instantiation(bool debugState) {
    // Calling this again forgets the earlier registrations, so handlers have to be added
    // afterwards.
    _effectHandlers.clear();
    _hasMap = true;
    _isDebugging = debugState;
}

void EffectHandlerCollection::DebugLog(std::string_view message) const {
    if (!_isDebugging) return;
    engine::Log::Info("<color=orange>" + Describe(*this) + "</color> - <b>" + std::string(message) +
                      "</b>");
}

// Both failures give nullptr and a debug message, so callers need just one null check.
Api::IEffectHandler* EffectHandlerCollection::Find(int id) const {
    if (!_hasMap) {
        DebugLog(kNoMap);
        return nullptr;
    }
    auto it = _effectHandlers.find(id);
    if (it == _effectHandlers.end()) {
        DebugLog(kUnknownId);
        return nullptr;
    }
    return it->second;
}

// A snapshot in ascending order. PlayAll(), PauseAll() and StopAll() loop over it rather than over
// the map, so entries can be added or removed during a handler's call without invalidating the
// loop.
std::vector<int> EffectHandlerCollection::Ids() const {
    std::vector<int> ids;
    if (!_hasMap) {
        DebugLog(kNoMap);
        return ids;
    }
    for (const auto& [id, handler] : _effectHandlers) ids.push_back(id);
    return ids;
}

void EffectHandlerCollection::Add(int id, Api::IEffectHandler* handler) {
    if (!_hasMap) {
        DebugLog(kNoMap);
        return;
    }
    // The first handler keeps the id; a second one under the same id is ignored.
    if (_effectHandlers.count(id)) {
        DebugLog(kDuplicateId);
        return;
    }
    _effectHandlers[id] = handler;
}

void EffectHandlerCollection::Remove(int id) {
    if (Find(id)) _effectHandlers.erase(id);
}

void EffectHandlerCollection::Clear() {
    if (!_hasMap) {
        DebugLog(kNoMap);
        return;
    }
    // `_hasMap` stays true, so Add() works right after clearing.
    _effectHandlers.clear();
}

bool EffectHandlerCollection::IsPlaying(int id) const {
    Api::IEffectHandler* handler = Find(id);
    return handler && handler->IsPlaying();
}

int EffectHandlerCollection::CountAlive(int id) const {
    Api::IEffectHandler* handler = Find(id);
    return handler ? handler->CountAlive() : 0;
}

void EffectHandlerCollection::Play(int id) {
    if (Api::IEffectHandler* handler = Find(id)) handler->Play();
}

void EffectHandlerCollection::Play(int id, const engine::Vector3& position) {
    if (Api::IEffectHandler* handler = Find(id)) handler->Play(position);
}

void EffectHandlerCollection::Play(int id, const engine::Vector3& position,
                                   const engine::Quaternion& rotation) {
    if (Api::IEffectHandler* handler = Find(id)) handler->Play(position, rotation);
}

void EffectHandlerCollection::Pause(int id) {
    if (Api::IEffectHandler* handler = Find(id)) handler->Pause();
}

void EffectHandlerCollection::Stop(int id) {
    if (Api::IEffectHandler* handler = Find(id)) handler->Stop();
}

void EffectHandlerCollection::PlayAll() {
    // An id removed during the loop fails its own lookup and is skipped.
    for (int id : Ids()) Play(id);
}

void EffectHandlerCollection::PauseAll() {
    for (int id : Ids()) Pause(id);
}

void EffectHandlerCollection::StopAll() {
    for (int id : Ids()) Stop(id);
}

engine::Component* EffectHandlerCollection::CloneInto(engine::GameObject& target) const {
    // Registrations are not copied, since the pointers lead to the source's handlers. The copy
    // refuses Add() until its own Instantiation() has run.
    auto* copy = target.AddComponent<EffectHandlerCollection>();
    copy->_isDebugging = _isDebugging;
    return copy;
}

// ---- EffectsHandler ----

void EffectsHandler::Awake() {
    // Takes the assigned collection, else one found on this object, else a new one.
    if (!_collection) _collection = GetComponent<EffectHandlerCollection>();
    if (!_collection) _collection = gameObject()->AddComponent<EffectHandlerCollection>();
    // Has to come before the subclass's Instantiation(), because the collection refuses handlers
    // while it has no map.
    _collection->Instantiation(_isDebugging);
    Instantiation();
}

void EffectsHandler::DebugLog(std::string_view message) const {
    if (!_isDebugging) return;
    engine::Log::Info("<color=blue>" + Describe(*this) + "</color> - <b>" + std::string(message) +
                      "</b>");
}

int EffectsHandler::CountAlive(int id) const {
    return _collection ? _collection->CountAlive(id) : 0;
}

bool EffectsHandler::IsPlaying(int id) const {
    return _collection && _collection->IsPlaying(id);
}

void EffectsHandler::Play(int id) {
    if (_collection) _collection->Play(id);
}

void EffectsHandler::Play(int id, const engine::Vector3& position) {
    if (_collection) _collection->Play(id, position);
}

void EffectsHandler::Play(int id, const engine::Vector3& position,
                          const engine::Quaternion& rotation) {
    if (_collection) _collection->Play(id, position, rotation);
}

void EffectsHandler::Pause(int id) {
    if (_collection) _collection->Pause(id);
}

void EffectsHandler::Stop(int id) {
    if (_collection) _collection->Stop(id);
}

void EffectsHandler::Add(int id, EffectHandlerBase* handler) {
    // Logged as an error whatever the debug flag says, unlike the null handler below.
    if (!_collection) {
        engine::Log::Error(Describe(*this) + ": the effect handler collection is missing");
        return;
    }
    if (!handler) {
        DebugLog("effectHandler is null");
        return;
    }
    // Gives the handler its id, and lets a pooled one set up its pool, before a play by id can
    // reach it.
    handler->Instantiation(id);
    _collection->Add(id, handler);
}

void EffectsHandler::RemapReferences(const engine::CloneMap& map) {
    _collection = map.Remap(_collection);
}

// ---- CarEffects ----

void CarEffects::Instantiation() {
    // The single effects are optional; an unset one is simply not registered.
    if (_collisionHit) Add(GetID(EffectType::CollisionHit), _collisionHit.Get());
    if (_collisionCriticalHit) {
        Add(GetID(EffectType::CollisionCriticalHit), _collisionCriticalHit.Get());
    }
    if (_collisionLooping) Add(GetID(EffectType::CollisionLooping), _collisionLooping.Get());
    for (size_t i = 0; i < _exhaustSmokes.size(); ++i) {
        // An empty slot arrives as null and is dropped by Add(), and later smokes keep their
        // numbers: with slot 0 empty, slot 1 still gets id 14.
        Add(GetExhaustSmokeID(static_cast<int>(i)), _exhaustSmokes[i].Get());
    }
}

template <class F>
void CarEffects::ForType(EffectType type, F&& op) {
    // One type can mean several ids: with two smokes `op` runs for 13 and 14, for CollisionLooping
    // once with 2. An empty smoke list runs nothing.
    if (type != EffectType::ExhaustSmoke) {
        op(GetID(type));
        return;
    }
    for (size_t i = 0; i < _exhaustSmokes.size(); ++i) op(GetExhaustSmokeID(static_cast<int>(i)));
}

void CarEffects::Play(EffectType type) {
    // Qualified because the overloads taking EffectType hide the base's id versions, and an int
    // does not convert to a scoped enum.
    ForType(type, [this](int id) { EffectsHandler::Play(id); });
}

void CarEffects::Play(EffectType type, const engine::Vector3& position) {
    ForType(type, [&](int id) { EffectsHandler::Play(id, position); });
}

void CarEffects::Play(EffectType type, const engine::Vector3& position,
                      const engine::Quaternion& rotation) {
    ForType(type, [&](int id) { EffectsHandler::Play(id, position, rotation); });
}

void CarEffects::Pause(EffectType type) {
    ForType(type, [this](int id) { EffectsHandler::Pause(id); });
}

void CarEffects::Stop(EffectType type) {
    ForType(type, [this](int id) { EffectsHandler::Stop(id); });
}

void CarEffects::RemapReferences(const engine::CloneMap& map) {
    // The base call covers `_collection`; this class adds just its own references.
    EffectsHandler::RemapReferences(map);
    _collisionHit = map.Remap(_collisionHit);
    _collisionCriticalHit = map.Remap(_collisionCriticalHit);
    _collisionLooping = map.Remap(_collisionLooping);
    for (auto& smoke : _exhaustSmokes) smoke = map.Remap(smoke);
}

}  // namespace Quorvale::Effects::Impl
