#pragma once

#include "engine/core/Event.h"
#include "game/quests/tutorial/TutorialUI.h"

// The tutorial's next-chapter signal, to which the playing chapters listen: each raise moves
// every playing chapter to its next page. (The step-indexed tutorial with its menus and saved
// index comes with The tutorial: manager and menus, the event tracker, the battle, map and
// equipment lessons.)
class TutorialManager {
public:
    static inline engine::Event<> OnNextChapter;

    // Raises OnNextChapter; nothing happens when no chapter listens.
    static void NextChapter() { OnNextChapter.Invoke(); }

    // Back to the state at program start: no listener, and the page sets not hidden.
    static void ResetForTests() {
        OnNextChapter.Clear();
        Quorvale::UI::TutorialUI::HideAllTutorials = false;
    }
};
