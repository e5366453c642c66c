/*
 * Translates the four order events into shared flags that the tree can read. OnAwake subscribes
 * the handlers and then applies the preset flags; from then on each handler passes its number to
 * SetSelectedBoolActive.
 */
#include "game/ai/ships/OnOrder.h"

#include <array>

#include "game/foundation/events/EventManager.h"

OnOrder::~OnOrder() {
    // The events hold this object's address, so the handlers must be gone before the task is
    // freed.
    Unsubscribe();
}

void OnOrder::OnAwake() {
    Conditional::OnAwake();
    Subscribe();
    EventActiveOnStart();
}

engine::bt::TaskStatus OnOrder::OnUpdate() {
    return engine::bt::TaskStatus::Running;
}

void OnOrder::SetSelectedBoolActive(int eventNum) {
    if (eventNum < 1 || eventNum > 4) return;
    const std::array<engine::bt::SharedBool*, 4> flags = {&Event1IsActive, &Event2IsActive,
                                                          &Event3IsActive, &Event4IsActive};
    // Writes all four flags in one pass, so the previous order is cleared too: 3 gives false,
    // false, true, false.
    for (int i = 0; i < 4; ++i) flags[static_cast<std::size_t>(i)]->SetValue(i + 1 == eventNum);
}

void OnOrder::EventActiveOnStart() {
    const std::array<engine::bt::SharedBool*, 4> flags = {&Event1IsActive, &Event2IsActive,
                                                          &Event3IsActive, &Event4IsActive};
    // Stops at the shorter of the two lists; false entries leave their flag untouched.
    for (std::size_t i = 0; i < SetEventActiveOnStart.size() && i < flags.size(); ++i) {
        if (SetEventActiveOnStart[i]) flags[i]->SetValue(true);
    }
}

void OnOrder::Subscribe() {
    EventManager::OnOrderAttack.Add(this, &OnOrder::OnOrderAttack);
    EventManager::OnOrderFollow.Add(this, &OnOrder::OnOrderFollow);
    EventManager::OnOrderStay.Add(this, &OnOrder::OnOrderStay);
    EventManager::OnOrderTakeCommand.Add(this, &OnOrder::OnOrderTakeCommand);
    subscribed_ = true;
}

void OnOrder::Unsubscribe() {
    // Makes a second call harmless, such as the destructor's after an explicit Unsubscribe.
    if (!subscribed_) return;
    EventManager::OnOrderAttack.RemoveAll(this);
    EventManager::OnOrderFollow.RemoveAll(this);
    EventManager::OnOrderStay.RemoveAll(this);
    EventManager::OnOrderTakeCommand.RemoveAll(this);
    subscribed_ = false;
}
