#include "game/quests/TutorialChapter.h"

void TutorialChapter::OnEnable() {
    currentPage = 0;
    TutorialActive = true;
    ShowPage();
}

void TutorialChapter::OnDisable() {
    TutorialActive = false;
}

void TutorialChapter::ShowPage() {
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        if (engine::GameObject* page = Pages[i].Get()) {
            page->SetActive(static_cast<int>(i) == currentPage);
        }
    }
}

void TutorialChapter::NextPage() {
    ++currentPage;
    if (currentPage < static_cast<int>(Pages.size())) {
        ShowPage();
        return;
    }
    if (OnComplete) {
        // The listener may replace itself while it runs.
        const std::function<void()> complete = OnComplete;
        complete();
    } else {
        SetEnabled(false);
    }
}
