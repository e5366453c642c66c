/*
 * Steps through a row of pages, one visible at a time, and runs the steering lesson on top of it.
 * Each frame Update adds up the distance sailed; at the mark the lesson starts to listen to the
 * camera input, and the time spent turning is then added up too. When that is enough,
 * StartRadarPart swaps the camera hooks for one on the mission's completion, which turns the page.
 * The hooks are on shared static events, so OnDisable takes them off again.
 */
#include "game/quests/tutorial/steptutorial/SteeringTutorial.h"

#include "engine/core/Time.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/ships/control/GUIInputController.h"
#include "game/ships/control/Player.h"

// All pages are hidden first and the first shown last, so the state they were saved in does not
// matter. Empty page references are skipped.
void UIPageSequence::Awake() {
    if (Pages.empty()) return;
    for (const auto& page : Pages) {
        if (engine::GameObject* go = page.Get()) go->SetActive(false);
    }
    if (engine::GameObject* first = Pages.front().Get()) first->SetActive(true);
}

void UIPageSequence::Next() {
    const int count = static_cast<int>(Pages.size());
    // An index equal to the page count means finished, so further calls do nothing and OnFinished
    // is not repeated. With three pages, the call at index 2 moves to 3 and finishes; the next one
    // returns here.
    if (currentIndex >= count) return;
    if (engine::GameObject* go = Pages[static_cast<std::size_t>(currentIndex)].Get())
        go->SetActive(false);
    ++currentIndex;
    if (currentIndex < count) {
        if (engine::GameObject* go = Pages[static_cast<std::size_t>(currentIndex)].Get())
            go->SetActive(true);
    } else {
        OnFinished();
    }
}

void UIPageSequence::SkipTo(int page) {
    const int count = static_cast<int>(Pages.size());
    if (page < 1 || page >= count) return;
    // After the last page the index lies past the end and there is no page to hide. A jump from
    // there still works and makes the sequence active again.
    if (currentIndex < count) {
        if (engine::GameObject* go = Pages[static_cast<std::size_t>(currentIndex)].Get())
            go->SetActive(false);
    }
    // Showing comes after hiding, so a jump to the current page leaves it visible.
    if (engine::GameObject* go = Pages[static_cast<std::size_t>(page)].Get()) go->SetActive(true);
    currentIndex = page;
}

void SteeringTutorial::Start() {
    if (engine::GameObject* go = engine::GameObject::FindWithTag("Player"))
        player = engine::Ref<Player>(go->GetComponent<Player>());
    // Of these controls, only the radar is turned on again by this class, in StartRadarPart.
    if (GUIInputController* gui = GUIInputController::Instance()) {
        for (const char* name : {"Radar", "MissionObjectives", "Status", "Targetting",
                                 "NewControls/Fire", "NewControls/Power-Ups", "NewControls/Pauze"})
            gui->TurnOffByName(name);
    }
    if (engine::GameObject* target = Target.Get()) target->SetActive(false);
}

void SteeringTutorial::Update() {
    // Distance is speed times frame time: at speed 15 and 0.02 s a frame adds 0.3, so 300 units
    // take about 20 s. Past the mark this block is skipped for good.
    if (Player* ship = player.Get(); ship && DistanceChecker < kDistance) {
        const float speed = ship->CurrentSpeed();
        if (speed > 0.0f) {
            DistanceChecker += speed * engine::Time::deltaTime();
            // Checked right after the addition, since the block is not entered again once the mark
            // is reached.
            if (DistanceChecker >= kDistance && !listensToCamera_) {
                listensToCamera_ = true;
                EventManager::OnYAccelerationChanged.Add(this, &SteeringTutorial::OnCameraTurn);
                EventManager::OnXAccelerationChanged.Add(this, &SteeringTutorial::OnCameraTurn);
            }
        }
    }
    if (IsMovingScreen) {
        // The timer is not reset when the camera rests, so separate turns add up: 1 s and later a
        // little over 2 s are enough.
        ScreenTimer += engine::Time::deltaTime();
        if (ScreenTimer > kScreenTime) {
            IsMovingScreen = false;
            StartRadarPart();
        }
    }
}

void SteeringTutorial::StartRadarPart() {
    // Lets the radar part begin once only, so the mission hook is not added a second time.
    if (radarPart_) return;
    radarPart_ = true;
    if (engine::GameObject* target = Target.Get()) target->SetActive(true);
    // Without the camera hooks OnCameraTurn no longer restarts the timer, which already stands
    // above its mark.
    EventManager::OnYAccelerationChanged.Remove(this, &SteeringTutorial::OnCameraTurn);
    EventManager::OnXAccelerationChanged.Remove(this, &SteeringTutorial::OnCameraTurn);
    listensToCamera_ = false;
    if (GUIInputController* gui = GUIInputController::Instance()) gui->TurnOnByName("Radar");
    MissionEvents::OnMissionComplete.Add(this, &SteeringTutorial::OnMissionComplete);
}

void SteeringTutorial::OnMissionComplete() {
    Next();
    MissionEvents::OnMissionComplete.Remove(this, &SteeringTutorial::OnMissionComplete);
}

// Removes all three hooks without asking which are in place, as the lesson may be disabled in
// whichever part it has reached.
void SteeringTutorial::Unsubscribe() {
    EventManager::OnYAccelerationChanged.Remove(this, &SteeringTutorial::OnCameraTurn);
    EventManager::OnXAccelerationChanged.Remove(this, &SteeringTutorial::OnCameraTurn);
    MissionEvents::OnMissionComplete.Remove(this, &SteeringTutorial::OnMissionComplete);
}

void SteeringTutorial::OnDisable() {
    Unsubscribe();
}
