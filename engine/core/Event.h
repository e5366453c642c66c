#pragma once

#include "engine/core/Delegate.h"

namespace engine {

// A multicast event without an answer: `Event<int, float> onHit; onHit.Add(...);
// onHit.Invoke(3, 0.5f);`. See Delegate.h for the semantics.
template <class... Args>
class Event : public Delegate<void(Args...)> {};

}  // namespace engine
