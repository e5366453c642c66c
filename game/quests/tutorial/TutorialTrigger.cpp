/*
 * Turns every collider entry into the shared next-chapter signal, whichever collider it was.
 */
#include "game/quests/tutorial/TutorialTrigger.h"

#include "game/quests/tutorial/TutorialManager.h"

void TutorialTrigger::OnTriggerEnter(engine::Collider& /*other*/) {
    TutorialManager::NextChapter();
}
