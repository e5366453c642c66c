/*
 * Picks an entry for each message and keeps a count of the free ones, which entries raise through
 * OnRemove at the end of their cycle and GetMessage lowers when it hands one out.
 */
#include "game/presentation/text/MessageManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Quorvale::Messages {

void MessageManager::OnEnable() {
    _transform = transform();
}

void MessageManager::AddMessage(const Message& message) {
    if (MessageEntry* entry = GetMessage()) entry->SetMessage(message);
}

void MessageManager::RemoveMessage() {
    ++unusedMessages;
}

MessageEntry* MessageManager::GetMessage() {
    if (unusedMessages > 0) {
        for (MessageEntry* entry : entries) {
            if (entry->InUse()) continue;
            --unusedMessages;
            return entry;
        }
    }
    // With a limit of 3 and three busy entries, entries[2] is taken again and its running message
    // is replaced; the free count stays as it is, since that entry was not freed. The last test
    // keeps entries[-1] from being read when the limit is 0.
    if (MaxMessageCount != -1 && messageCount >= MaxMessageCount && messageCount > 0) {
        MessageEntry* entry = entries[static_cast<std::size_t>(messageCount - 1)];
        entry->transform()->SetAsFirstSibling();
        return entry;
    }
    if (!_transform) _transform = transform();
    engine::GameObject* go = engine::Object::Instantiate(MessageTemplate, _transform, false);
    MessageEntry* entry = go ? go->GetComponent<MessageEntry>() : nullptr;
    if (!entry) {
        engine::Log::Error("MessageManager: the message template has no MessageEntry.");
        if (go) engine::Object::Destroy(go);
        return nullptr;
    }
    entry->OnRemove = [this] { RemoveMessage(); };
    entries.push_back(entry);
    ++messageCount;
    return entry;
}

}  // namespace Quorvale::Messages
