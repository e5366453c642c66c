/*
 * Fades the card and then deactivates its object, about 5 seconds after the call.
 */
#include "game/quests/tutorial/TutoriaJourneyEndsUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

engine::Component* TutoriaJourneyEndsUI::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void TutoriaJourneyEndsUI::RemapReferences(const engine::CloneMap& map) {
    CanvasGroup = map.Remap(CanvasGroup);
}

void TutoriaJourneyEndsUI::FadeOut() {
    engine::CanvasGroup* group = CanvasGroup.Get();
    if (!group) return;
    // The card may be destroyed during the wait or the fade, so the callback holds a Ref and tests
    // it before use.
    engine::Ref<engine::CanvasGroup> card(group);
    engine::tween::Fade(group, 0, kFadeTime).SetDelay(kDelay).SetUpdate(true).OnComplete([card] {
        if (card) card->gameObject()->SetActive(false);
    });
}
