/*
 * Runs a treasure battle entirely from EventManager events, which are subscribed while the
 * component is enabled. Distance events all go through ShowBand, which redraws the bar and plays a
 * sound when the band differs from the stored one. Enter and exit events toggle the collect panel.
 * Collecting and the player's death compete for the `_ended` flag: whichever comes first decides
 * the outcome, and the other is ignored.
 */
#include "game/missions/kinds/HiddenTreasureMission.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/worldmap/mapscene/api/TreasureData.h"

namespace {

// The scene references are optional: an unset one is skipped, so the callers need no checks of
// their own.
void SetTreasureActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void OpenTreasureMenu(const std::string& id) {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->OpenMenu(id, true, false);
}

}  // namespace

// The panel starts hidden until the player reaches the treasure. The map object is switched on
// once the quest and its data are found, even if there is no sprite to put in the image.
void HiddenTreasureMission::Awake() {
    SetTreasureActive(ShowTreasureUI, false);
    Database* database = Database::Instance();
    Database::TreasureQuest* quest =
        database ? database->GetTreasureQuest(PlayerData::CurrentTreasureID) : nullptr;
    if (quest && quest->TreasureData) {
        const auto& sprite = quest->TreasureData->TreasureLocationSprite;
        if (TreasureMapImage && sprite) TreasureMapImage->SetSprite(sprite->Sprite());
        SetTreasureActive(TreasureMapObject, true);
    }
}

void HiddenTreasureMission::Start() {
    EventManager::StartTreasureMission();
}

// Each subscription carries `this`, so OnDisable has to mirror this list entry for entry. A
// handler added here but not removed there would still be called on a disabled mission.
void HiddenTreasureMission::OnEnable() {
    EventManager::OnPlayerTreasureEnter.Add(this, &HiddenTreasureMission::OnPlayerTreasureEnter);
    EventManager::OnPlayerTreasureExit.Add(this, &HiddenTreasureMission::OnPlayerTreasureExit);
    EventManager::OnTreasureCloseDistance.Add(
        this, &HiddenTreasureMission::EventManager_OnTreasureCloseDistance);
    EventManager::OnTreasureMediumDistance.Add(
        this, &HiddenTreasureMission::EventManager_OnTreasureMediumDistance);
    EventManager::OnTreasureFarDistance.Add(
        this, &HiddenTreasureMission::EventManager_OnTreasureFarDistance);
    EventManager::OnPlayerKilled.Add(this, &HiddenTreasureMission::OnPlayerKilled);
}

void HiddenTreasureMission::OnDisable() {
    EventManager::OnPlayerTreasureEnter.Remove(this, &HiddenTreasureMission::OnPlayerTreasureEnter);
    EventManager::OnPlayerTreasureExit.Remove(this, &HiddenTreasureMission::OnPlayerTreasureExit);
    EventManager::OnTreasureCloseDistance.Remove(
        this, &HiddenTreasureMission::EventManager_OnTreasureCloseDistance);
    EventManager::OnTreasureMediumDistance.Remove(
        this, &HiddenTreasureMission::EventManager_OnTreasureMediumDistance);
    EventManager::OnTreasureFarDistance.Remove(
        this, &HiddenTreasureMission::EventManager_OnTreasureFarDistance);
    EventManager::OnPlayerKilled.Remove(this, &HiddenTreasureMission::OnPlayerKilled);
}

void HiddenTreasureMission::EventManager_OnTreasureCloseDistance() {
    ShowBand(TreasureDistance::Close);
}

void HiddenTreasureMission::EventManager_OnTreasureMediumDistance() {
    ShowBand(TreasureDistance::Medium);
}

void HiddenTreasureMission::EventManager_OnTreasureFarDistance() {
    ShowBand(TreasureDistance::Far);
}

void HiddenTreasureMission::ShowBand(TreasureDistance band) {
    // Repeated events for the same band end here, otherwise the sound would restart each time. The
    // band starts as None, so the first event always gets through.
    if (treasureDistance == band) return;
    treasureDistance = band;
    const bool close = band == TreasureDistance::Close;
    const bool medium = band == TreasureDistance::Medium;
    const bool far = band == TreasureDistance::Far;
    // The bar fills from the far end; the ship picture marks the one band.
    SetTreasureActive(BarClose, close);
    // For Medium this leaves BarClose off, BarMedium and BarFar on, and ShipMedium as the one ship
    // shown.
    SetTreasureActive(BarMedium, close || medium);
    SetTreasureActive(BarFar, true);
    SetTreasureActive(ShipClose, close);
    SetTreasureActive(ShipMedium, medium);
    SetTreasureActive(ShipFar, far);

    // The display is already updated at this point, so a missing audio manager costs no more than
    // the sound.
    auto* audio = Quorvale::Audio::AudioManager::Instance();
    if (!audio) return;
    const auto& clip = close ? CloseSound : MediumFarSound;
    // Medium and Far share a clip and a volume and differ by pitch: Medium plays at 2.5 with
    // MediumPitch, Far at 2.5 with FarPitch.
    const float volume = close ? kCloseVolume : kMediumFarVolume;
    const float pitch = close ? ClosePitch : (medium ? MediumPitch : FarPitch);
    audio->PlayOneShot(clip, volume, Quorvale::Audio::SoundType::FX, pitch);
}

void HiddenTreasureMission::OnPlayerTreasureEnter() {
    SetTreasureActive(ShowTreasureUI, true);
}

void HiddenTreasureMission::OnPlayerTreasureExit() {
    SetTreasureActive(ShowTreasureUI, false);
}

void HiddenTreasureMission::OnCollectTreasure() {
    // `_collected` stops a second press, and `_ended` stops a collection after the player has
    // lost.
    if (_collected || _ended) return;
    _collected = true;
    // Set now rather than when the victory plays, so a death during the one-second delay cannot
    // start the defeat sequence as well.
    _ended = true;
    const TreasureID id = PlayerData::CurrentTreasureID;
    Account* account = Account::Instance();
    // Changed in place; the profile's next save stores them.
    Account::TreasureList& collected = account->CollectedTreasures.HardSetProperty();
    // The id enters the collected list at most once, even if this treasure was collected before.
    if (std::find(collected.begin(), collected.end(), id) == collected.end()) {
        collected.push_back(id);
    }
    Account::TreasureList& active = account->ActiveTreasureMaps.HardSetProperty();
    // Removes every copy of the id: active maps {4, 7, 4} with id 4 become {7}.
    active.erase(std::remove(active.begin(), active.end(), id), active.end());
    // The callbacks capture nothing, so the delayed victory does not depend on this component
    // still existing.
    engine::tween::Tweens::DelayedCall(
        kVictoryDelay,
        [] { EventManager::ShowVictoryAnimation([] { OpenTreasureMenu("MissionComplete"); }); },
        true);
}

// A loss leaves both treasure lists untouched, so the map stays active.
void HiddenTreasureMission::OnPlayerKilled() {
    if (_ended) return;
    _ended = true;
    EventManager::ShowDefeatAnimation([] { OpenTreasureMenu(PlayerData::MissionFail()); });
}
