#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

// Names one language (a button of the language menu); ApplyLanguage makes it current.
class SetLanguage : public Behaviour {
public:
    std::string _Language;

    // False when the language has no table (logged by the manager).
    bool ApplyLanguage() const;
};

}  // namespace engine
