#pragma once

#include "engine/bt/Conditional.h"

#include <string>

#include "engine/bt/Shared.h"
#include "engine/bt/TaskFields.h"

namespace engine::bt {

// Succeeds when the tree has received the named event (BehaviorTree::SendEvent,
// BehaviorManager::SendEvent) since this task last ended. It listens from its first start
// until the tree ends.
class HasReceivedEvent : public Conditional {
public:
    SharedString eventName = std::string();
    BT_FIELDS(eventName)

    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnEnd() override { received_ = false; }
    void OnBehaviorComplete() override;
    ~HasReceivedEvent() override;

private:
    void Unregister();
    std::string registeredName_;
    bool registered_ = false;
    bool received_ = false;
};

}  // namespace engine::bt
