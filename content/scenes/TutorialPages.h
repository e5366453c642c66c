#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"

namespace content {

// What a page set holds besides its text pages.
struct TutorialPageExtras {
    // A first page where the player chooses the quartermaster (male or female buttons
    // "QuartermasterMale", "QuartermasterFemale"; its NEXT stores the choice), and the
    // chosen quartermaster's portrait on every text page.
    bool quartermasterChoice = false;
    // The battle control a pointer marks on every text page.
    std::string highlightControl;
    // A last page on which the quartermaster speaks this script (the dialogue box is placed
    // when the scene has none); when the script ends the set closes and the closing card
    // "JourneyEnds" fades out.
    std::string closingDialogue;

    static TutorialPageExtras Quartermaster(std::string closingDialogue) {
        TutorialPageExtras extras;
        extras.quartermasterChoice = true;
        extras.closingDialogue = std::move(closingDialogue);
        return extras;
    }
    static TutorialPageExtras Highlight(std::string control) {
        TutorialPageExtras extras;
        extras.highlightControl = std::move(control);
        return extras;
    }
};

// The explanation pages of a place: a page set named `name` (its seen key is the name followed
// by "_TutorialUI") in the upper half of `canvas`, one page per text key, with NEXT and CLOSE
// (ids "TutorialNext", "TutorialClose"), and the reopen button "ShowTutorial" in the top left
// corner. The set opens by itself on its first showing only.
struct TutorialPages {
    static constexpr const char* kHub = "HubTutorial";
    static constexpr const char* kMap = "MapTutorial";

    static void Place(engine::Transform* canvas, const std::string& name,
                      const std::vector<std::string>& pageKeys,
                      const TutorialPageExtras& extras = TutorialPageExtras());
};

}  // namespace content
