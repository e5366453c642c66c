/*
 * Fills the dialog shown before a battle with a legendary ship and starts that battle. Opening it
 * resolves the target to a map ship, and the other handlers reach the encounter through that ship
 * each time instead of keeping their own copy. A watched video sets a flag in the encounter's save
 * data and in the stored list, and the ad button is then redrawn from that flag. The battle button
 * loads the encounter's own scenes, or the general legendary ship scenes when it has none.
 */
#include "game/worldmap/mapscene/legendary/EngageCombatUILegendaryShip.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/worldmap/legendary/EngageCombatLootUI.h"
#include "game/worldmap/legendary/LegendaryEnemyShipData.h"
#include "game/worldmap/mapscene/MapShip.h"

namespace MissionMap {

namespace {

// Accepts a GameObject or a component; for a component its owning object is switched. An unset
// reference is skipped.
template <class T>
void Show(const engine::Ref<T>& element, bool shown) {
    if (T* e = element.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            e->SetActive(shown);
        else
            e->gameObject()->SetActive(shown);
    }
}

}  // namespace

void EngageCombatUILegendaryShip::Awake() {
    if (auto* battle = _battleButton.Get())
        battle->onClick.AddListener(this, &EngageCombatUILegendaryShip::OnBattleClick);
    if (auto* video = _watchAdButtonActive.Get())
        video->onClick.AddListener(this, &EngageCombatUILegendaryShip::OnWatchAdClick);
}

// Null when there is no map ship or when its data is of another kind, so callers must check the
// result.
std::shared_ptr<LegendaryEnemyShipData> EngageCombatUILegendaryShip::Encounter() const {
    MapShip* ship = _mapShip.Get();
    return ship ? std::dynamic_pointer_cast<LegendaryEnemyShipData>(ship->ShipData) : nullptr;
}

void EngageCombatUILegendaryShip::MenuOpen() {
    engine::Transform* target = _target.Get();
    _mapShip =
        engine::Ref<MapShip>(target ? target->gameObject()->GetComponent<MapShip>() : nullptr);
    // Rows are reused between openings, so all are hidden first; otherwise a ship with fewer
    // rewards would still show the last one's loot.
    for (const auto& row : _lootItems) {
        if (EngageCombatLootUI* r = row.Get()) r->gameObject()->SetActive(false);
    }
    const auto encounter = Encounter();
    if (!encounter) return;
    if (auto* name = _shipNameText.Get()) name->SetText(encounter->Name + " ");
    if (auto* level = _shipLevelText.Get()) level->SetText(std::to_string(encounter->TotalLevel));
    if (auto* crew = _crewCountText.Get()) crew->SetText(std::to_string(encounter->CrewAmount));
    // Maps 0..1 onto 0.1..1, so the bar is never quite empty: 0 gives 0.1 and 0.5 gives 0.55.
    if (auto* bar = _crewSlider.Get()) bar->SetFillAmount(encounter->LevelBarAmount * 0.9f + 0.1f);
    if (encounter->ShipData) {
        std::size_t i = 0;
        for (const auto& reward : encounter->ShipData->Rewards) {
            // Empty rewards use no row, as i advances only for real ones. With rewards A, empty, B
            // and one existing row, A takes row 0 and B gets a new row 1.
            if (!reward) continue;
            if (i >= _lootItems.size()) {
                if (!_lootContentTemplate || !_lootContentContent) break;
                engine::GameObject* made = engine::Object::Instantiate(
                    _lootContentTemplate, _lootContentContent->transform(), false);
                _lootItems.emplace_back(made ? made->GetComponent<EngageCombatLootUI>() : nullptr);
            }
            if (EngageCombatLootUI* row = _lootItems[i].Get()) {
                row->gameObject()->SetActive(true);
                row->SetTitle(reward->Name());
                row->SetIcon(reward->Icon());
                row->SetAmount(reward->Amount());
            }
            ++i;
        }
    }
    UpdateVideoAdButton();
}

void EngageCombatUILegendaryShip::UpdateVideoAdButton() {
    const auto encounter = Encounter();
    const auto& definition = encounter ? encounter->ShipData : nullptr;
    // True while the bonus loot can still be earned. Without an encounter, definition or save data
    // it is false, which shows the inactive button.
    const bool locked =
        definition && encounter->SaveData && !encounter->SaveData->IsVideoAdRewardsAdded;
    engine::Image* icon = _unlockedLootIcon.Get();
    if (icon && definition && !definition->VideoAdRewards.empty() &&
        definition->VideoAdRewards.front()) {
        if (auto sprite = definition->VideoAdRewards.front()->Icon())
            icon->SetSprite(sprite->Sprite());
    }
    if (icon) icon->SetColor(engine::Color(1.0f, 1.0f, 1.0f, locked ? 0.5f : 1.0f));
    Show(_watchAdButtonActive, locked);
    Show(_watchAdButtonInActive, !locked);
    for (const auto& glow : _watchAdGlow) Show(glow, locked);
}

void EngageCombatUILegendaryShip::OnWatchAdClick() {
    Quorvale::Analytics::AnalyticsManager::CreateEvent("VideoReward LegendaryShip",
                                                       "Watch Bonus Loot");
    // The video may end after the dialog is gone, so the callback holds a Ref and checks it rather
    // than using a bare this.
    const engine::Ref<EngageCombatUILegendaryShip> self(this);
    Quorvale::Ads::VideoAdHandler::ShowRewardVideo(
        [self] {
            if (auto* dialog = self.Get()) dialog->OnWatchAdComplete();
        },
        this);
}

void EngageCombatUILegendaryShip::OnWatchAdComplete() {
    const auto encounter = Encounter();
    if (!encounter || !encounter->ShipData || !encounter->SaveData) return;
    // The encounter in memory is changed first, so the redraw below is right even if the stored
    // list has no entry with this Id. The list is written back only when the entry was found.
    encounter->SaveData->IsVideoAdRewardsAdded = true;
    auto list = LoadList();
    if (auto stored = ShipSaveList::GetShipSaveData(list, encounter->SaveData->Id)) {
        stored->IsVideoAdRewardsAdded = true;
        SaveList(list);
    }
    UpdateVideoAdButton();
}

void EngageCombatUILegendaryShip::OnBattleClick() {
    // Restores normal game speed before any loading, so a slowed or paused map doesn't carry its
    // time scale into the battle.
    engine::Time::SetTimeScale(1.0f);
    const auto encounter = Encounter();
    LoadInScenes* loader = LoadInScenes::Instance();
    if (!loader) return;
    if (!encounter || !encounter->ShipData || encounter->ShipData->Scenes.empty())
        loader->LoadLegendaryShipGameplay();
    else
        loader->LoadCustomScenes(encounter->ShipData->Scenes);
}

}  // namespace MissionMap
