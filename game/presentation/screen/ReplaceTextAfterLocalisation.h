#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace Quorvale::UI {

// Patches a localised text: after the localise component on the same object wrote its text
// (it calls OnTextLocalised), every occurrence of ReplaceText is replaced by ReplaceWith at the
// end of that frame.
class ReplaceTextAfterLocalisation : public engine::Behaviour {
public:
    enum class TextPosition { AfterText = 0, BeforeText = 1 };  // not used

    std::string ReplaceText;
    std::string ReplaceWith;
    engine::Text* text = nullptr;

    void OnTextLocalised();

    // `source` with every occurrence of `what` replaced by `with`; unchanged for an empty
    // `what`.
    static std::string ReplaceAll(std::string source, const std::string& what,
                                  const std::string& with);

protected:
    void OnEnable() override;

private:
    engine::Routine ReplaceAtEndOfFrame();
};

}  // namespace Quorvale::UI
