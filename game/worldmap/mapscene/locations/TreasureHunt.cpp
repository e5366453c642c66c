/*
 * Runs the hunt from sensing a spot to claiming its treasure, and the window in which the claim is
 * made. OnEnable arms the open spots through SetLocation, whose trigger events lead to
 * OnLocationEnter and OnLocationExit. Touching the treasure opens the window, which receives
 * ClaimTreasure as its OnClaim callback. The spot entered last is carried between these steps in
 * curTreasureIndex, and the claim applies to that spot.
 */
#include "game/worldmap/mapscene/locations/TreasureHunt.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "game/economy/achievements/AchievementData.h"
#include "game/economy/achievements/AchievementManager.h"
#include "game/economy/achievements/BattleConditions.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/ships/weapons/TriggerEvents.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/locations/ArtifactFoundWindows.h"

namespace MissionMap {

void TreasureHunt::RemapReferences(const engine::CloneMap& map) {
    TreasureTrigger = map.Remap(TreasureTrigger);
    treasureLocation = map.Remap(treasureLocation);
    for (auto& spot : TreasureLocations) spot = map.Remap(spot);
}

void TreasureHunt::OnEnable() {
    if (TreasureTrigger) {
        // Replaces whatever reference was authored, so the transform moved later is that of the
        // treasure object itself.
        treasureLocation = TreasureTrigger->transform();
        TreasureTrigger->OnContactEntered = [this] { OnChristmasTriggerEntered(); };
    }
    // Cleared first, so that after an early return below no condition from an earlier enabling is
    // left for ClaimTreasure to write to.
    data = nullptr;
    if (!achievemntData) return;
    data = std::dynamic_pointer_cast<Quorvale::Achievements::BeaconsPresentsCondition>(
        Quorvale::Achievements::AchievementManager::GetAchievementCondition(
            achievemntData->AchievementId()));
    if (!data) return;
    // With 5 levels and CurrentStar 3, two are left and the hunt runs. At CurrentStar 4 one is
    // left, and it runs only while the condition is not complete. At 5 no spot is armed.
    const int left = achievemntData->Levels() - data->CurrentStar;
    if (!(left >= 2 || (left == 1 && !data->IsComplete()))) return;
    // Flags already stored keep their values and added spots start as not found. Flags belong to
    // spots by position, so reordering TreasureLocations would assign them to other spots.
    data->saveData.resize(TreasureLocations.size(), false);
    for (std::size_t i = 0; i < TreasureLocations.size(); ++i) {
        engine::Transform* spot = TreasureLocations[i].Get();
        if (!spot) continue;
        if (data->saveData[i]) {
            spot->gameObject()->SetActive(false);
        } else {
            SetLocation(spot, static_cast<int>(i));
        }
    }
}

void TreasureHunt::SetLocation(engine::Transform* location, int index) {
    if (!location) return;
    engine::GameObject* spot = location->gameObject();
    // Armed once: a second enabling keeps the sphere it has.
    if (spot->GetComponent<TriggerEvents>()) return;
    auto* sphere = spot->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    const int layer = engine::LayerMask::NameToLayer("EnemyPersuit");
    // A negative result means there is no such layer; the spot then keeps its own.
    if (layer >= 0) spot->SetLayer(layer);
    sphere->SetRadius(static_cast<float>(TriggerRange));
    auto* events = spot->AddComponent<TriggerEvents>();
    // The handlers hold references and test them when an event arrives, since the hunt or the spot
    // may be gone by then.
    const engine::Ref<TreasureHunt> self(this);
    const engine::Ref<engine::Transform> at(location);
    events->OnTriggerEntered.Add(this, [self, at, index] {
        if (self && at) self->OnLocationEnter(at.Get(), index);
    });
    events->OnTriggerLeft.Add(this, [self, at] {
        if (self && at) self->OnLocationExit(at.Get());
    });
}

void TreasureHunt::OnLocationEnter(engine::Transform* location, int index) {
    curTreasureIndex = index;
    if (!TreasureTrigger || !location) return;
    // The local position is copied, so the treasure lands on the spot only if the parents of both
    // share the same frame. treasureLocation needs no test of its own, as OnEnable sets it
    // whenever TreasureTrigger is there.
    treasureLocation->SetLocalPosition(location->localPosition());
    TreasureTrigger->gameObject()->SetActive(true);
    TreasureTrigger->FadeStart();
}

void TreasureHunt::OnLocationExit(engine::Transform*) {
    if (TreasureTrigger) TreasureTrigger->FadeStop();
}

void TreasureHunt::OnChristmasTriggerEntered() {
    engine::Log::Info("ON CHRISTMAS TRIGGER ENTERED");
    // Hidden before the window opens, so the ship cannot touch it again meanwhile. The spot is
    // marked only by the claim; until then, entering it again brings the treasure back.
    if (TreasureTrigger) TreasureTrigger->gameObject()->SetActive(false);
    auto* menus = Quorvale::UI::MenuManager::Instance();
    Quorvale::UI::MenuInfo* menu = menus ? menus->OpenMenu(Menu, true, true) : nullptr;
    if (!menu || !menu->MenuRect) return;
    auto* window = menu->MenuRect->GetComponent<ArtifactFoundWindows>();
    if (!window) return;
    const engine::Ref<TreasureHunt> self(this);
    window->OnClaim = [self] {
        if (self) self->ClaimTreasure();
    };
}

void TreasureHunt::ClaimTreasure() {
    engine::Log::Info("Treasure claimed");
    // The index is -1 until a spot has been entered, and the flags may be shorter than the spot
    // list if OnEnable returned before resizing them, so each list is checked by its own size.
    if (data && curTreasureIndex >= 0 && curTreasureIndex < static_cast<int>(data->saveData.size()))
        data->saveData[static_cast<std::size_t>(curTreasureIndex)] = true;
    if (curTreasureIndex >= 0 && curTreasureIndex < static_cast<int>(TreasureLocations.size())) {
        if (engine::Transform* spot =
                TreasureLocations[static_cast<std::size_t>(curTreasureIndex)].Get())
            spot->gameObject()->SetActive(false);
    }
    if (TreasureTrigger) TreasureTrigger->gameObject()->SetActive(false);
    // Raised last, so listeners already find the flag set and the spot hidden.
    MissionMapEvents::ChristmasTreasureFound(HuntType);
}

void ArtifactFoundWindows::RemapReferences(const engine::CloneMap& map) {
    ClaimButton = map.Remap(ClaimButton);
}

void ArtifactFoundWindows::Start() {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (Quorvale::UI::MenuInfo* menu = menus ? menus->GetMenuInfo(gameObject()) : nullptr)
        _menuId = menu->Id;
}

void ArtifactFoundWindows::OnEnable() {
    if (ClaimButton) ClaimButton->onClick.AddListener(this, &ArtifactFoundWindows::OnButtonClick);
}

void ArtifactFoundWindows::OnDisable() {
    // The button can be destroyed before the window when both are torn down.
    if (ClaimButton && engine::IsAlive(ClaimButton.Get()))
        ClaimButton->onClick.RemoveListener(this, &ArtifactFoundWindows::OnButtonClick);
}

void ArtifactFoundWindows::OnButtonClick() {
    // The callback is taken out and cleared before it runs, so a second click before the menu has
    // closed claims nothing. The explicit null is needed because a moved-from std::function is
    // left in an unspecified state.
    const std::function<void()> claim = std::move(OnClaim);
    OnClaim = nullptr;
    if (claim) claim();
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseMenu(_menuId);
}

}  // namespace MissionMap
