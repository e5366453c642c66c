/*
 * Shows the current treasure's quest text in a panel shared with the combat information, and
 * reports the player's choice through two events. ShowMainMission pauses time, swaps the two
 * information parts and fills in the text; OnDisable swaps the parts back. The treasure is read
 * from PlayerData::CurrentTreasureID, which must be set before the panel is shown.
 */
#include "game/worldmap/mapscene/locations/MissionMapHiddenTreasureUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/worldmap/mapscene/api/TreasureData.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& part, bool value) {
    if (part) part->SetActive(value);
}

}  // namespace

void MissionMapHiddenTreasureUI::RemapReferences(const engine::CloneMap& map) {
    EscapeButton = map.Remap(EscapeButton);
    BattleButton = map.Remap(BattleButton);
    TreasurePanel = map.Remap(TreasurePanel);
    TreasureInfo = map.Remap(TreasureInfo);
    CombatInfo = map.Remap(CombatInfo);
    TreasureDescription = map.Remap(TreasureDescription);
}

void MissionMapHiddenTreasureUI::Awake() {
    if (BattleButton)
        BattleButton->onClick.AddListener(this, &MissionMapHiddenTreasureUI::OnBattleClick);
    if (EscapeButton)
        EscapeButton->onClick.AddListener(this, &MissionMapHiddenTreasureUI::OnEscapeClick);
    // A language change translates the text again, but only while a treasure is current.
    EventManager::OnLanguageChanged.Add(this, [this] {
        if (TreasureDescription && PlayerData::CurrentTreasureID != TreasureID::None)
            SetDescription();
    });
}

void MissionMapHiddenTreasureUI::OnDestroy() {
    EventManager::OnLanguageChanged.RemoveAll(this);
}

void MissionMapHiddenTreasureUI::OnDisable() {
    Show(TreasureInfo, false);
    Show(CombatInfo, true);
}

void MissionMapHiddenTreasureUI::ShowMainMission() {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) {
        if (TreasurePanel) menus->AddMenusToHistory(TreasurePanel.Get(), kMenuId);
        // The running time scale has to be saved before the pause below; read afterwards, it would
        // be 0.
        menus->DefaultTimeScale = engine::Time::timeScale();
    }
    engine::Time::SetTimeScale(0.0f);
    Show(TreasurePanel, true);
    Show(TreasureInfo, true);
    Show(CombatInfo, false);
    SetDescription();
}

void MissionMapHiddenTreasureUI::OnEscapeClick() {
    // Closes the history entry under the same id that ShowMainMission added. The decline event
    // comes last, when the panel is already hidden.
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseMenu(kMenuId);
    Show(TreasurePanel, false);
    Show(TreasureInfo, false);
    OnDeclineMission.Invoke();
}

void MissionMapHiddenTreasureUI::SetDescription() {
    if (!TreasureDescription) return;
    Database* db = Database::Instance();
    Database::TreasureQuest* quest =
        db ? db->GetTreasureQuest(PlayerData::CurrentTreasureID) : nullptr;
    // A treasure without a quest or data leaves the previous text in place.
    if (!quest || !quest->TreasureData) return;
    // The translation key is the title key plus a fixed suffix: a title key "Cove" would look up
    // "Cove Quest Description".
    TreasureDescription->SetText(engine::LocalizationManager::GetTranslation(
        quest->TreasureData->TitleKey() + " Quest Description"));
}
