/*
 * Drives the quit button as a small state machine: hub events move _state, and OnClick picks the
 * way out from it. The label depends on _missionComplete and the visibility on the scene's
 * blocker, so each is refreshed by its own method. Hub subscriptions last from Awake to OnDestroy,
 * which lets the state advance while the button is disabled; the language subscription and the
 * pulse timer end in OnDisable.
 */
#include "game/missions/battle/MissionQuitButton.h"

#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/menus/DisableQuitButton.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/PlayerData.h"

namespace {

void OpenEndMenu(const std::string& id) {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->OpenMenu(id, true, false);
}

}  // namespace

void MissionQuitButton::Awake() {
    _button = GetComponent<Quorvale::UI::UIButton>();
    if (_button) _button->onClick.AddListener(this, &MissionQuitButton::OnClick);
    if (CompleteFx) CompleteFx->gameObject()->SetActive(false);
    EventManager::OnStartTreasureMission.Add(
        this, &MissionQuitButton::EventManager_OnStartTreasureMission);
    EventManager::OnPreMissionComplete.Add(this,
                                           &MissionQuitButton::EventManager_OnPreMissionComplete);
    EventManager::OnRegisterPlayer.Add(this, &MissionQuitButton::CheckToBeActive);
    SetLocalizationText();
}

void MissionQuitButton::OnDestroy() {
    EventManager::OnStartTreasureMission.Remove(
        this, &MissionQuitButton::EventManager_OnStartTreasureMission);
    EventManager::OnPreMissionComplete.Remove(
        this, &MissionQuitButton::EventManager_OnPreMissionComplete);
    EventManager::OnRegisterPlayer.Remove(this, &MissionQuitButton::CheckToBeActive);
    if (_button) _button->onClick.RemoveListener(this, &MissionQuitButton::OnClick);
}

void MissionQuitButton::OnEnable() {
    engine::LocalizationManager::OnLocalizeEvent.Add(this, &MissionQuitButton::SetLocalizationText);
    // The transform argument is ignored, so null is fine here; the parameter exists to fit the
    // OnRegisterPlayer event.
    CheckToBeActive(nullptr);
}

void MissionQuitButton::OnDisable() {
    engine::LocalizationManager::OnLocalizeEvent.Remove(this,
                                                        &MissionQuitButton::SetLocalizationText);
    // The pending call captures this object and would start the next pulse on a disabled button.
    // With the count back at 0, the next series begins again at the shortest interval.
    _tween.Kill();
    _tweenCount = 0;
}

void MissionQuitButton::EventManager_OnPreMissionComplete() {
    _state = MissionState::MissionComplete;
    // The way out of a won battle reads as one: a battle the story ends (the story battles)
    // leaves its victory to this button, and "Abandon battle" would not invite the press.
    _missionComplete = true;
    SetLocalizationText();
}

void MissionQuitButton::EventManager_OnStartTreasureMission() {
    _state = MissionState::TreasureMission;
}

void MissionQuitButton::SetLocalizationText() {
    if (!_button || !_button->Text()) return;
    // The choice follows _missionComplete, not _state, so a treasure hunt that starts after the
    // victory keeps the leave label.
    _button->Text()->SetText(engine::LocalizationManager::GetTranslation(
        _missionComplete ? LeaveAreaLocalized : AbandonBattleLocalization));
}

void MissionQuitButton::CheckToBeActive(engine::Transform*) {
    // Once the state has moved on, visibility is left as it stands.
    if (_state != MissionState::MissionNotComplete || !ButtonParent) return;
    auto* blocker = engine::Object::FindObjectOfType<Quorvale::UI::DisableQuitButton>();
    // Without a blocker, or with one whose Active is true, the parent is shown; only a blocker
    // with Active false hides it.
    ButtonParent->SetActive(!(blocker && !blocker->Active));
}

void MissionQuitButton::OnClick() {
    switch (_state) {
        case MissionState::TreasureMission:
            LoadInScenes::Instance()->LoadMissionMap();
            break;
        case MissionState::MissionComplete:
            // Open menus are closed before the victory sequence starts; the end menu opens from
            // the callback, which captures nothing of this button and looks up the menu id only
            // when it runs.
            if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseAllMenus(false);
            EventManager::ShowVictoryAnimation(
                [] { OpenEndMenu(PlayerData::MissionCompleteMenu()); });
            break;
        case MissionState::MissionNotComplete:
            if (auto* menus = Quorvale::UI::MenuManager::Instance()) {
                menus->OpenMenu(AbandonBattleMenu, true, true);
            }
            break;
    }
}

void MissionQuitButton::MissionFaild() {
    EventManager::ShowDefeatAnimation([] { OpenEndMenu(PlayerData::MissionFail()); });
}

void MissionQuitButton::PlayPulseFx() {
    if (!CompleteFx) return;
    if (auto* audio = Quorvale::Audio::AudioManager::Instance()) {
        audio->PlayOneShot(QuitReadySound, 1.0f, Quorvale::Audio::SoundType::UI, 1.0f);
    }
    engine::Transform* fx = CompleteFx->transform();
    CompleteFx->gameObject()->SetActive(true);
    // The previous pulse leaves the image at scale 1.8 and fully faded, so scale and colour are
    // restored before the tweens start; otherwise a repeat would be invisible.
    fx->SetLocalScale(engine::Vector3::One());
    CompleteFx->SetColor(engine::Color::White());
    engine::tween::Scale(fx, kPulseScale, kPulseDuration);
    engine::tween::Fade(CompleteFx.Get(), 0.0f, kPulseDuration);
    // Counted before the delay is computed, so the waits grow: 10 s after the first pulse, 20 s
    // after the second, 30 s after the third, which puts pulses at about 0, 10, 30 and 60 s.
    ++_tweenCount;
    _tween = engine::tween::Tweens::DelayedCall(
        kPulseInterval * static_cast<float>(_tweenCount), [this] { PlayPulseFx(); }, false);
}
