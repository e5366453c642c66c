#pragma once

#include "engine/core/Event.h"

namespace Quorvale::Pool::Api {

class IPoolableItem;

// The events a pool raises; their handlers are bound by the scene's author.
class OnInstantiatedEvent : public engine::Event<> {};
class OnCleanedEvent : public engine::Event<> {};
class OnPoppedEvent : public engine::Event<IPoolableItem*> {};
class OnPushedEvent : public engine::Event<IPoolableItem*> {};
class OnDebugStateChangedEvent : public engine::Event<bool> {};

}  // namespace Quorvale::Pool::Api
