/*
 * Connects the hub's requests for an end animation with the messages the animations send when they
 * finish. A request stores its callback and switches objects on; the finish message later runs
 * that callback and switches them off. The two halves share nothing but the stored callbacks and
 * the object lists.
 */
#include "game/missions/end/MissionFinishEvents.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"

namespace {

// Empty or destroyed entries are passed over, so a list may have gaps.
void Switch(const MissionFinishEvents::ObjectList& objects, bool active) {
    for (const auto& object : objects) {
        if (engine::GameObject* go = object.Get()) go->SetActive(active);
    }
}

void RemapList(MissionFinishEvents::ObjectList& objects, const engine::CloneMap& map) {
    for (auto& object : objects) object = map.Remap(object);
}

}  // namespace

void MissionFinishEvents::Awake() {
    // The end of the content's animations calls these by name.
    engine::Messages::Register<MissionFinishEvents>(
        "MissionCompleteAnimationFinished", &MissionFinishEvents::MissionCompleteAnimationFinished);
    engine::Messages::Register<MissionFinishEvents>(
        "MissionFailAnimationFinished", &MissionFinishEvents::MissionFailAnimationFinished);
    engine::Messages::Register<MissionFinishEvents>(
        "TreasureAnimationFinished", &MissionFinishEvents::TreasureAnimationFinished);
}

void MissionFinishEvents::OnEnable() {
    EventManager::OnShowVictoryAnimation.Add(
        this, &MissionFinishEvents::EventManager_OnShowVictoryAnimation);
    EventManager::OnShowDefeatAnimation.Add(
        this, &MissionFinishEvents::EventManager_OnShowDefeatAnimation);
}

void MissionFinishEvents::OnDisable() {
    EventManager::OnShowVictoryAnimation.Remove(
        this, &MissionFinishEvents::EventManager_OnShowVictoryAnimation);
    EventManager::OnShowDefeatAnimation.Remove(
        this, &MissionFinishEvents::EventManager_OnShowDefeatAnimation);
}

void MissionFinishEvents::EventManager_OnShowVictoryAnimation(
    const std::function<void()>& callback) {
    // Stored before the objects go on, so a finish message sent during their activation already
    // finds the new callback.
    VictoryCompletedCallback = callback;
    // A battle may end in slowed or stopped time, in which an animation running on scaled time
    // would drag or never reach its finish message.
    if (ResetTimeScale) engine::Time::SetTimeScale(1.0f);
    ShowVictoryAnimation();
}

void MissionFinishEvents::EventManager_OnShowDefeatAnimation(
    const std::function<void()>& callback) {
    DefeatCompletedCallback = callback;
    if (ResetTimeScale) engine::Time::SetTimeScale(1.0f);
    ShowDefeatAnimation();
}

void MissionFinishEvents::ShowVictoryAnimation() {
    Switch(enableOnMissionComplete, true);
    Switch(disableOnMissionComplete, false);
}

// Only undoes the switching on; what ShowVictoryAnimation switched off stays off.
void MissionFinishEvents::HideVictoryAnimation() {
    Switch(enableOnMissionComplete, false);
}

void MissionFinishEvents::ShowDefeatAnimation() {
    Switch(enableOnMissionFail, true);
}

void MissionFinishEvents::HideDefeatAnimation() {
    Switch(enableOnMissionFail, false);
}

void MissionFinishEvents::MissionCompleteAnimationFinished() {
    engine::Log::Info("Finished!");
    // Raised before the callback, so listeners hear of the completed mission before the end menu
    // can open. The defeat counterpart raises no event and only runs its callback.
    EventManager::MissionComplete();
    if (VictoryCompletedCallback) VictoryCompletedCallback();
    HideVictoryAnimation();
}

void MissionFinishEvents::MissionFailAnimationFinished() {
    engine::Log::Info("Finished!");
    if (DefeatCompletedCallback) DefeatCompletedCallback();
    HideDefeatAnimation();
}

void MissionFinishEvents::TreasureAnimationFinished() {
    LoadInScenes::Instance()->LoadMissionMap();
}

// A copied component still refers to the objects of its source. Each list is remapped, including
// those no method here switches; a list added to the class has to be added here too, or a copy
// would act on the source's objects.
void MissionFinishEvents::RemapReferences(const engine::CloneMap& map) {
    for (ObjectList* list :
         {&enableOnMissionComplete, &disableOnMissionComplete, &enableOnMissionFail,
          &disableOnMissionFail, &enableAfterMissionCompleteAnimation,
          &disableAfterMissionCompleteAnimation, &enableAfterMissionFailAnimation,
          &disableAfterMissionFailAnimation}) {
        RemapList(*list, map);
    }
}
