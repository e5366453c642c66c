#pragma once

#include "BuildCheats.h"

#if !SALTREIGN_CHEATS()
#error "Cheat code is built only into development and test builds (SALTREIGN_CHEATS)."
#endif

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/quests/api/Factions.h"

// The developer cheat panel. Built only into development and test builds, and shown only while
// the shop catalogue is in test mode: without it the panel is hidden at creation and the menu
// does nothing more. With it the menu lives for the rest of the run (kept across scene loads),
// fills its dropdowns once and keeps its time-scale text current. Every operation works on the
// live profile and services through their provider interfaces; an operation whose target is
// not loaded does nothing.
class CheatMenu : public engine::Behaviour {
public:
    static constexpr float TimeScaleStep = 0.5f;
    static constexpr float AffinityStep = 0.2f;
    static constexpr int HighestShipyardTier = 5;
    static constexpr int TreasureCount = 10;
    static constexpr int MissionCheatAmount = 10000000;

    engine::Ref<engine::GameObject> CheatMenuObj;
    engine::Ref<engine::Text> TimeScaleText;  // may be absent
    engine::Ref<engine::Dropdown> FactionsDropdown;
    engine::Ref<engine::Dropdown> RemoteConfigDropdown;
    engine::Ref<engine::InputField> RemoteConfigInputField;
    Factions Currentfaction = Factions::None;  // written, never read

    void Awake() override;
    void OnDestroy() override;

    // True once the panel was shown at creation.
    bool Active() const { return active_; }

    void UnlockShipTiers();
    void UnLockQuestCheat();
    void UnLockAllQuestCheat();
    void CompleteParentSettlementQuest();
    void UnlockTreasureMaps();
    void AddAffinity();
    void SubtractAffinity();
    void AddLevel() { SetLevel(1); }
    void SubtractLevel() { SetLevel(-1); }
    void CompleteMission();
    void FailOnObjective();
    void AddTimeScale();
    void SubtractTimeScale();
    void ChangeCheatTime(const std::string& amount);
    void UnlockAllShips();

    void SetLevel(int lvl);
    void UpdateTimeScaleText();

private:
    void ChangeAffinity(float amount);
    void OnActiveSceneChanged(engine::Scene previous, engine::Scene next);
    void OnRemoteConfigSelected(int index);
    void OnRemoteConfigEdited(const std::string& text);
    std::string SelectedRemoteConfigKey() const;

    bool active_ = false;
    bool subscribed_ = false;
};
