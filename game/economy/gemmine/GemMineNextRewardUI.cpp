/*
 * Writes the collected gems against the next milestone's total and pulses a copy of the icon when
 * the count changes. Awake builds the copy; while enabled, a gem event runs the pulse and
 * refreshes the text, and a language change refreshes the text alone. The pulse is optional:
 * without an icon the text still works.
 */
#include "game/economy/gemmine/GemMineNextRewardUI.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/gemmine/GemMineCollectedGems.h"
#include "game/foundation/events/EventManager.h"

namespace Quorvale::GemMine {

engine::Component* GemMineNextRewardUI::CloneInto(engine::GameObject& target) const {
    auto* copy = CloneComponent(*this, target);
    copy->_pulseIcon = nullptr;
    copy->_pulseScale = {};
    copy->_pulseFade = {};
    copy->_listening = false;
    return copy;
}

void GemMineNextRewardUI::RemapReferences(const engine::CloneMap& map) {
    NextRewardText = map.Remap(NextRewardText);
    Icon = map.Remap(Icon);
}

void GemMineNextRewardUI::Awake() {
    engine::Image* icon = Icon.Get();
    if (!icon) return;
    // The pulse icon: the icon's picture again, as its hidden child.
    engine::GameObject* copy = engine::GameObject::Create("PulseIcon", icon->transform());
    auto* rect = copy->AddComponent<engine::RectTransform>();
    if (auto* from = icon->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta(from->sizeDelta());
    auto* image = copy->AddComponent<engine::Image>();
    image->SetSprite(icon->sprite());
    image->SetColor(icon->color());
    // The pulse lies over the icon and grows past it, so it must not take taps meant for what is
    // beneath.
    image->SetRaycastTarget(false);
    copy->SetActive(false);
    copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    copy->transform()->SetLocalPosition({});
    _pulseIcon = image;
}

void GemMineNextRewardUI::OnEnable() {
    if (!_listening) {
        GemMineCollectedGems::OnCollectedGemsUpdate.Add(this, &GemMineNextRewardUI::UpdateUIFx);
        EventManager::OnLanguageChanged.Add(this, &GemMineNextRewardUI::UpdateUI);
        _listening = true;
    }
    // The count and the language may have changed while nothing was listening; the text catches up
    // here without a pulse.
    UpdateUI();
}

void GemMineNextRewardUI::OnDisable() {
    if (!_listening) return;
    GemMineCollectedGems::OnCollectedGemsUpdate.Remove(this, &GemMineNextRewardUI::UpdateUIFx);
    EventManager::OnLanguageChanged.Remove(this, &GemMineNextRewardUI::UpdateUI);
    _listening = false;
}

void GemMineNextRewardUI::UpdateUI() {
    engine::Text* text = NextRewardText.Get();
    if (!text) return;
    // With 50 collected the line ends in 50/75; at exactly 75 it moves on to 75/110, and from 110
    // up the second number stays 145.
    const int collected = GemMineCollectedGems::CollectedGems();
    text->SetText(engine::LocalizationManager::GetTranslation("GemMine/Next Reward") + " " +
                  std::to_string(collected) + "/" +
                  std::to_string(GemMineCollectedGems::GetNextRequiredGems(collected)));
}

void GemMineNextRewardUI::UpdateUIFx() {
    if (engine::Image* pulse = _pulseIcon.Get()) {
        // Both must go before a restart: an old fade running on would hide the icon in the middle
        // of the new pulse.
        _pulseScale.Kill();
        _pulseFade.Kill();
        pulse->gameObject()->SetActive(true);
        pulse->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        // Brings back the alpha that the last fade took to 0; white also replaces the colour
        // copied in Awake.
        pulse->SetColor(engine::Color::White());
        _pulseScale = engine::tween::Scale(pulse->transform(), 2.0f, 1.0f).SetUpdate(true);
        const engine::Ref<engine::Image> target(pulse);
        _pulseFade = engine::tween::Fade(pulse, 0.0f, 1.0f)
                         .SetEase(engine::tween::Ease::Linear)
                         .SetUpdate(true)
                         .OnComplete([target] {
                             if (auto* image = target.Get()) image->gameObject()->SetActive(false);
                         });
    }
    UpdateUI();
}

}  // namespace Quorvale::GemMine
