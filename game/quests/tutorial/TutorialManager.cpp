/*
 * Defines the one next-chapter signal shared by all tutorial managers and registers the clearing
 * of its listeners with the static-state reset.
 */
#include "game/quests/tutorial/TutorialManager.h"

#include "engine/core/StaticState.h"

engine::Event<> TutorialManager::OnNextChapter;
SALTREIGN_RESET_STATIC_IN(Events, TutorialManager::OnNextChapter,
                          TutorialManager::OnNextChapter.Clear());
