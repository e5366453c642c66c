#pragma once

#include <string>

#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// One authored (editor-bound) listener of an event list: a target object, the name of an
// operation registered with Messages, and one fixed argument (none, bool, int, float or
// string). With `dynamic` set, the event's own argument is passed instead.
// A game object target also understands "SetActive" (bool); a Behaviour "enabled" (bool).
// A destroyed target is skipped.
struct PersistentCall {
    Ref<Object> target;
    std::string operation;
    MessageArg argument;
    bool dynamic = false;
    bool enabled = true;

    // Runs the call; `eventArg` is used when `dynamic` is set. Returns false when the target
    // is gone or has no such operation (the latter is logged).
    bool Invoke(const MessageArg& eventArg = {}) const;
};

}  // namespace engine
