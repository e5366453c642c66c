/*
 * Connects the scene's wave animations and the global wave events to lists of objects. An
 * animation's end enters through a public operation, goes out as a global event and comes back to
 * the private handler that hides the objects, so other listeners to that event hear it too.
 */
#include "game/missions/endless/EndlessEventsHandler.h"

#include "game/foundation/events/EventManager.h"

namespace {

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) {
        // Empty entries in a list are skipped.
        if (object) object->SetActive(active);
    }
}

}  // namespace

void EndlessEventsHandler::OnEnable() {
    EventManager::OnWaveClear.Add(this, &EndlessEventsHandler::OnWaveClear);
    EventManager::OnWaveFailed.Add(this, &EndlessEventsHandler::OnWaveFailed);
    EventManager::OnWaveClearAnimationFinished.Add(
        this, &EndlessEventsHandler::OnWaveClearAnimationFinished);
    EventManager::OnWaveFailAnimationFinished.Add(
        this, &EndlessEventsHandler::OnWaveFailAnimationFinished);
}

// Mirrors OnEnable one for one; an event added there needs its removal here, or a disabled handler
// would still react to it.
void EndlessEventsHandler::OnDisable() {
    EventManager::OnWaveClear.Remove(this, &EndlessEventsHandler::OnWaveClear);
    EventManager::OnWaveFailed.Remove(this, &EndlessEventsHandler::OnWaveFailed);
    EventManager::OnWaveClearAnimationFinished.Remove(
        this, &EndlessEventsHandler::OnWaveClearAnimationFinished);
    EventManager::OnWaveFailAnimationFinished.Remove(
        this, &EndlessEventsHandler::OnWaveFailAnimationFinished);
}

void EndlessEventsHandler::WaveClearedAnimationFinished() {
    EventManager::WaveClearAnimationFinished();
}

void EndlessEventsHandler::WaveFailedAnimationFinished() {
    EventManager::WaveFailAnimationFinished();
}

void EndlessEventsHandler::OnWaveClear(int) {
    SetAll(EnableOnWaveEnd, true);
}

void EndlessEventsHandler::OnWaveFailed(int) {
    SetAll(EnableOnWaveFailed, true);
}

void EndlessEventsHandler::OnWaveClearAnimationFinished() {
    SetAll(DisableOnWaveClearAnimationFinished, false);
}

void EndlessEventsHandler::OnWaveFailAnimationFinished() {
    SetAll(DisableOnWaveFailedAnimationFinished, false);
}
