#pragma once

#include <vector>

#include "engine/bt/Conditional.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskFields.h"

// The tree's view of the player's last order to the allies: one flag per order (attack,
// follow, stay, take command), exactly one set after an order; the tree content branches on
// them. It answers Running on every tick.
//
// It listens on the order events from its creation until it is unsubscribed or freed: the
// subscription goes with the task, so an order given after its tree was destroyed or given
// other content reaches no stale task.
class OnOrder : public engine::bt::Conditional {
public:
    engine::bt::SharedBool Event1IsActive;  // attack
    engine::bt::SharedBool Event2IsActive;  // follow
    engine::bt::SharedBool Event3IsActive;  // stay
    engine::bt::SharedBool Event4IsActive;  // take command
    std::vector<bool> SetEventActiveOnStart;
    engine::bt::SharedBool eventReceived;
    bool forcedStop = false;
    BT_FIELDS(Event1IsActive, Event2IsActive, Event3IsActive, Event4IsActive, SetEventActiveOnStart,
              eventReceived, forcedStop)

    OnOrder() = default;
    ~OnOrder() override;

    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

    void OnOrderAttack() { SetSelectedBoolActive(1); }
    void OnOrderFollow() { SetSelectedBoolActive(2); }
    void OnOrderStay() { SetSelectedBoolActive(3); }
    void OnOrderTakeCommand() { SetSelectedBoolActive(4); }
    // Flag n (1 to 4) set, the other three cleared; other values change nothing.
    void SetSelectedBoolActive(int eventNum);
    // Sets the flags whose entry among the first four of SetEventActiveOnStart is true.
    void EventActiveOnStart();
    void Subscribe();
    void Unsubscribe();

private:
    bool subscribed_ = false;
};
