#pragma once

#include <string>
#include <vector>

#include "engine/core/Transform.h"

namespace content {

// The explanation pages of a place: a page set named `name` (its seen key is the name followed
// by "_TutorialUI") in the upper half of `canvas`, one page per text key, with NEXT and CLOSE
// (ids "TutorialNext", "TutorialClose"), and the reopen button "ShowTutorial" in the top left
// corner. The set opens by itself on its first showing only.
struct TutorialPages {
    static constexpr const char* kHub = "HubTutorial";
    static constexpr const char* kMap = "MapTutorial";

    static void Place(engine::Transform* canvas, const std::string& name,
                      const std::vector<std::string>& pageKeys);
};

}  // namespace content
