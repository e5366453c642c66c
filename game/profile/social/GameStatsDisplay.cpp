/*
 * Translates the row's title on request and again on each language change; the subscription made
 * in Awake is removed in OnDestroy, so the event does not call a destroyed row.
 */
#include "game/profile/social/GameStatsDisplay.h"

#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/events/EventManager.h"

void GameStatsDisplay::Awake() {
    EventManager::OnLanguageChanged.Add(this, &GameStatsDisplay::ShowTitle);
}

void GameStatsDisplay::OnDestroy() {
    EventManager::OnLanguageChanged.Remove(this, &GameStatsDisplay::ShowTitle);
}

void GameStatsDisplay::ShowTitle() {
    if (Title) Title->SetText(engine::LocalizationManager::GetTranslation("Game Stats/" + Name));
}
