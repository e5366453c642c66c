#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/presentation/text/Message.h"
#include "game/presentation/text/MessageEntry.h"

namespace Quorvale::Messages {

// A column of short messages (the kill feed): each new message takes a free entry, a new one
// made from the template while fewer than MaxMessageCount exist (-1: no limit), or else the
// newest entry, which moves to the top of the column although it still shows. The manager's
// transform is the entries' parent; its layout group stacks them.
class MessageManager : public engine::Behaviour {
public:
    engine::Template MessageTemplate;    // the entry template (its root carries a MessageEntry)
    std::vector<MessageEntry*> entries;  // every entry made, in creation order
    int MaxMessageCount = -1;

    virtual void AddMessage(const Message& message);
    virtual void RemoveMessage();
    virtual MessageEntry* GetMessage();

    int MessageCount() const { return messageCount; }
    int UnusedMessages() const { return unusedMessages; }

protected:
    void OnEnable() override;

private:
    engine::Transform* _transform = nullptr;
    int messageCount = 0;
    int unusedMessages = 0;
};

}  // namespace Quorvale::Messages
