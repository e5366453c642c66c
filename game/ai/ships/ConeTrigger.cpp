/*
 * Turns trigger contacts with the player into the authored events OnPlayerEnter and OnPlayerExit,
 * and redirects the calls stored in those events when the object is cloned.
 */
#include "game/ai/ships/ConeTrigger.h"

#include <utility>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace {
// Rebuilds the list: each call is copied out with its target remapped, and only then is the event
// cleared and refilled in the same order. Clearing first would lose the calls.
void RemapCalls(engine::AuthoredEvent<>& event, const engine::CloneMap& map) {
    std::vector<engine::PersistentCall> calls;
    for (int i = 0; i < event.GetPersistentEventCount(); ++i) {
        engine::PersistentCall call = event.GetPersistentCall(i);
        call.target = map.Remap(call.target);
        calls.push_back(std::move(call));
    }
    event.ClearPersistentListeners();
    for (auto& call : calls) event.AddPersistentListener(std::move(call));
}

bool IsPlayer(engine::Collider& other) {
    // The tag is read on the root, so a collider anywhere in the player's hierarchy counts.
    // Colliders are not grouped: each contact reported raises the event again.
    return other.transform()->root()->gameObject()->CompareTag("Player");
}
}  // namespace

void ConeTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(other)) OnPlayerEnter.Invoke();
}

void ConeTrigger::OnTriggerExit(engine::Collider& other) {
    if (IsPlayer(other)) OnPlayerExit.Invoke();
}

void ConeTrigger::RemapReferences(const engine::CloneMap& map) {
    RemapCalls(OnPlayerEnter, map);
    RemapCalls(OnPlayerExit, map);
}
