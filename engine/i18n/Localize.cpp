/*
 * Keeps a label's text in step with the current language by subscribing to the language event
 * while enabled and rewriting the text each time it fires.
 */
#include "engine/i18n/Localize.h"

#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Text.h"

namespace engine {

void Localize::SetTerm(std::string term) {
    term_ = std::move(term);
    if (isActiveAndEnabled()) OnLocalize();
}

void Localize::OnLocalize() {
    if (term_.empty()) return;
    auto* target = GetComponent<Text>();
    if (!target) return;
    target->SetText(LocalizationManager::GetTranslation(term_));
    LocalizeEvent.Invoke();
}

void Localize::OnEnable() {
    LocalizationManager::OnLocalizeEvent.Add(this, &Localize::OnLocalize);
    // Catches up with a term or language changed while disabled.
    OnLocalize();
}

void Localize::OnDisable() {
    LocalizationManager::OnLocalizeEvent.Remove(this, &Localize::OnLocalize);
}

}  // namespace engine
