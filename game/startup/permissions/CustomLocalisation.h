#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SystemInfo.h"

// Shows the text for the device's language on the text element of its object, every time it
// becomes active: `Override` (by default the built-in explanation of the storage permission
// request) when `OverrideText` is set, else `Text`. An empty or missing entry leaves the
// authored text. Languages: English 0 (and every language not listed), French 1, German 2,
// Spanish 3, Portuguese 4, Russian 5, Korean 6, Italian 7, Turkish 8, Japanese 9.
class CustomLocalisation : public engine::Behaviour {
public:
    std::vector<std::string> Text = std::vector<std::string>(10);
    bool OverrideText = false;
    std::vector<std::string> Override = PermissionExplanations();

    static int LanguageIndex(engine::SystemLanguage language);
    // The explanation of the storage permission request in the ten languages.
    static std::vector<std::string> PermissionExplanations();

    void OnEnable() override;
};
