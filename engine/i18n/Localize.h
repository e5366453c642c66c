#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

// A localised label: while enabled it shows the text of `Term()` in the current language on
// the Text of its object, and writes it again whenever the language changes. An empty term, or
// an object without a Text, leaves the label as authored.
class Localize : public Behaviour {
public:
    const std::string& Term() const { return term_; }
    // Sets the term and, while enabled, shows its text at once.
    void SetTerm(std::string term);

    // Writes the text of the term to the target, then raises LocalizeEvent.
    void OnLocalize();
    // Raised after the label wrote its text (components that patch the text listen to it).
    Event<> LocalizeEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string term_;
};

}  // namespace engine
