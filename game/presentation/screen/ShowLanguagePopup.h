#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Quorvale::UI {

// Opens the language menu once per installation, one second (game time) after the first scene
// with this component starts. The plain preference "AskedLanguage" remembers that it did.
class ShowLanguagePopup : public engine::Behaviour {
public:
    static constexpr const char* AskedLanguageKey = "AskedLanguage";
    static constexpr float Delay = 1;  // s of game time

    std::string MenuName;  // the language menu's id

protected:
    void Start() override;

private:
    engine::Routine OpenLanguageMenu();
};

}  // namespace Quorvale::UI
