/*
 * Shows how many chests are saved on a badge and now and then plays a sparkle over its icon. Awake
 * builds the hidden sparkle; OnEnable finds the chest data, loads it if needed, subscribes to its
 * changes and may start the sparkle. All notices share one time mark, which both a sparkle and a
 * click on the button push two hours ahead.
 */
#include "game/economy/chests/TreasureNotificationUI.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/TreasureCatalogue.h"
#include "game/foundation/content/Database.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/time/ProtectedTime.h"

namespace Quorvale::MiniGames::Treasury {

namespace {

// When the notices may next glitter (trusted-clock ticks): one bling per two hours for all.
std::int64_t _lastBling = 0;
// Zero lies before any current time, so the first notice after a reset may glitter at once.
SALTREIGN_RESET_STATIC(_lastBling, _lastBling = 0);

// Two hours are 7,200 seconds of 10,000,000 ticks each.
constexpr std::int64_t kTwoHours = 72'000'000'000;

std::int64_t NowTicks() {
    return TimeTools::ProtectedTime::GetUTCTime().Ticks();
}

}  // namespace

// A cloned notice must point at its own text, badge, icon and button rather than those of its
// source.
void TreasureNotificationUI::RemapReferences(const engine::CloneMap& map) {
    NotificationText = map.Remap(NotificationText);
    NotificationObject = map.Remap(NotificationObject);
    Icon = map.Remap(Icon);
    Button = map.Remap(Button);
}

void TreasureNotificationUI::Awake() {
    // Without an icon _blingIcon stays null, and PlayBlingFx then does nothing.
    if (!Icon) return;
    // The sparkle is a copy of the icon over the badge.
    engine::GameObject* copy = engine::GameObject::Create("Bling", transform());
    auto* rect = copy->AddComponent<engine::RectTransform>();
    if (auto* source = Icon->gameObject()->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta(source->sizeDelta());
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->transform()->SetLocalScale({1, 1, 1});
    _blingIcon = copy->AddComponent<engine::Image>();
    _blingIcon->SetSprite(Icon->sprite());
    // Hidden until the fade tween's start callback shows it.
    copy->SetActive(false);
}

void TreasureNotificationUI::OnEnable() {
    if (!TreasuryItemsData) {
        if (Database* db = Database::Instance()) TreasuryItemsData = db->GlobalTreasuryItems;
    }
    if (!TreasuryItemsData) return;
    TreasureCatalogue chests(*TreasuryItemsData);
    // Loaded only when no save data is present, and before the first count below, which reads that
    // data.
    if (!TreasuryItemsData->TreasureSaveData) chests.Load();
    if (!NotificationText)
        NotificationText = gameObject()->GetComponentInChildren<engine::Text>(true);
    TreasuryItemsData->OnChanged.Add(this, &TreasureNotificationUI::OnTreasureAdded);
    // The event reports only later changes, so the first count is made by hand.
    OnTreasureAdded();
    bool locked = false;
    // One chest that is not being unlocked is enough: with Unlocking true, true and false, locked
    // becomes true.
    for (const auto& r : chests.Saved()) locked |= !r.Unlocking;
    if (locked) PlayBlingFx(10.0f);
    if (Button) Button->onClick.AddListener(this, &TreasureNotificationUI::SetBlingTime);
}

void TreasureNotificationUI::OnDisable() {
    if (TreasuryItemsData) TreasuryItemsData->OnChanged.RemoveAll(this);
    if (Button) Button->onClick.RemoveListener(this, &TreasureNotificationUI::SetBlingTime);
}

// Counts the whole list afresh, so it suits any change, not just an added chest. Missing data
// counts as 0 and hides the badge.
void TreasureNotificationUI::OnTreasureAdded() {
    const int n = TreasuryItemsData && TreasuryItemsData->TreasureSaveData
                      ? static_cast<int>(TreasuryItemsData->TreasureSaveData->size())
                      : 0;
    if (NotificationObject) NotificationObject->SetActive(n > 0);
    if (NotificationText) NotificationText->SetText(std::to_string(n));
}

void TreasureNotificationUI::PlayBlingFx(float delay) {
    if (!_blingIcon) return;
    const std::int64_t now = NowTicks();
    if (now < _lastBling) return;
    // Marked when the sparkle is scheduled, not when it shows, so that another notice enabled
    // during the delay does not start one too.
    _lastBling = now + kTwoHours;
    KillBlingTween();
    // A finished run leaves the icon at double size and fully faded, so both are reset before the
    // next.
    _blingIcon->transform()->SetLocalScale({1, 1, 1});
    _blingIcon->SetColor(engine::Color::White());
    // The callbacks capture the icon and sound by value instead of this component, and test each
    // before use, since they run later, when the icon may be gone.
    engine::Ref<engine::Image> icon = _blingIcon;
    auto sound = BlingSound;
    _blingTween[0] = engine::tween::Scale(icon->transform(), 2.0f, 3.0f)
                         .SetDelay(delay)
                         .SetEase(engine::tween::Ease::Linear)
                         .SetUpdate(true);
    // Shares its delay and three-second length with the scaling, so its callbacks can show and
    // hide the icon for both. With a delay of 10 the sparkle ends after 13 seconds.
    _blingTween[1] = engine::tween::Fade(icon.Get(), 0.0f, 3.0f)
                         .SetDelay(delay)
                         .SetEase(engine::tween::Ease::InCubic)
                         .SetUpdate(true)
                         .OnStart([icon, sound] {
                             if (sound)
                                 if (auto* audio = Audio::AudioManager::UnSafeInstance())
                                     audio->PlayOneShot(sound, 1.0f, Audio::SoundType::UI, 1.0f);
                             if (icon) icon->gameObject()->SetActive(true);
                         })
                         .OnComplete([icon] {
                             if (icon) icon->gameObject()->SetActive(false);
                         });
}

// Opening the chests from here counts as having seen the hint: this notice's sparkle stops and all
// notices wait two hours.
void TreasureNotificationUI::SetBlingTime() {
    _lastBling = NowTicks() + kTwoHours;
    KillBlingTween();
}

void TreasureNotificationUI::KillBlingTween() {
    _blingTween[0].Kill();
    _blingTween[1].Kill();
}

}  // namespace Quorvale::MiniGames::Treasury
