#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The on-screen scene switcher. Its scene list is the editor's build list, which the running
// game never has, so it only ever shows its hint in `Label` (through the interface toolkit).
class SceneSwitcher : public engine::Behaviour {
public:
    static constexpr const char* Hint =
        "Add scenes to the build settings to enable the scene switcher!";

    bool mChkAdditive = false;
    engine::Rect mDropdownRect;
    std::vector<std::string> mItems;  // scene names of the build list: empty at run time
    bool mShow = false;
    engine::Ref<engine::Text> Label;

    void LateUpdate() override;

private:
    bool read_ = false;
};
