/*
 * Rewrites a text component at the end of the frame in which OnTextLocalised is called, when the
 * localised string is already in place.
 */
#include "game/presentation/screen/ReplaceTextAfterLocalisation.h"

#include "engine/core/GameObject.h"

namespace Quorvale::UI {

std::string ReplaceTextAfterLocalisation::ReplaceAll(std::string source, const std::string& what,
                                                     const std::string& with) {
    if (what.empty()) return source;
    for (std::size_t at = source.find(what); at != std::string::npos;
         at = source.find(what, at + with.size())) {
        // The search resumes behind the inserted text, so a replacement that contains the searched
        // word cannot loop: "a" to "aa" turns "ba" into "baa".
        source.replace(at, what.size(), with);
    }
    return source;
}

void ReplaceTextAfterLocalisation::OnEnable() {
    text = gameObject()->GetComponent<engine::Text>();
}

void ReplaceTextAfterLocalisation::OnTextLocalised() {
    StartCoroutine(ReplaceAtEndOfFrame());
}

engine::Routine ReplaceTextAfterLocalisation::ReplaceAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    // Covers a text component that OnEnable did not find.
    if (!text) text = gameObject()->GetComponent<engine::Text>();
    if (!text || ReplaceText.empty()) co_return;
    text->SetText(ReplaceAll(text->text(), ReplaceText, ReplaceWith));
}

}  // namespace Quorvale::UI
