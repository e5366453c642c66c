/*
 * Registers the manager with the notification log as its quest availability and, on destruction,
 * withdraws it unless another object has taken its place.
 */
#include "game/quests/QuestManager.h"

#include "game/presentation/text/NotificationLogUI.h"

void QuestManager::Ini() {
    Quorvale::UI::NotificationLogUI::SetQuestAvailability(this);
}

void QuestManager::OnDestroy() {
    Singleton<QuestManager>::OnDestroy();
    if (Quorvale::UI::NotificationLogUI::QuestAvailability() == this) {
        Quorvale::UI::NotificationLogUI::SetQuestAvailability(nullptr);
    }
}
