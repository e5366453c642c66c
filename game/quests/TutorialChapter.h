#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A chapter of the tutorial: a sequence of pages (scene objects) shown one at a time.
// Activating the chapter's object starts it at its first page and marks a tutorial active;
// after the last page it calls `OnComplete` when a listener is set, else it deactivates
// itself. Whoever showed the chapter deactivates its object.
class TutorialChapter : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> Pages;
    std::function<void()> OnComplete;

    // Whether a tutorial chapter is playing.
    static inline bool TutorialActive = false;

    int CurrentPage() const { return currentPage; }
    // Moves to the next page; past the last page the chapter completes.
    void NextPage();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPage();

    int currentPage = 0;
};
