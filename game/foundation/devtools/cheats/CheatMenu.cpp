/*
 * Sets up the developer panel once in Awake and turns its controls into calls on the game's
 * services. Outside test mode Awake returns before anything is filled or subscribed. Otherwise the
 * remote-configuration dropdown and input field work as a pair: choosing a key loads its value
 * into the field, and ending an edit writes the text back under the selected key. A scene-change
 * handler refreshes the time-scale text until OnDestroy removes it. Test mode is read only in
 * Awake, so a later change does not alter the panel.
 */
#include "game/foundation/devtools/cheats/CheatMenu.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/api/ITreasures.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/api/IHub.h"
#include "game/liveops/api/ILiveOps.h"
#include "game/liveops/api/IShop.h"
#include "game/missions/api/IBattle.h"
#include "game/profile/api/IProfile.h"
#include "game/profile/api/ISaveStore.h"
#include "game/quests/api/INations.h"
#include "game/quests/api/IQuestLines.h"
#include "game/worldmap/api/IWorldMap.h"

namespace {

IQuestLines& Quests() {
    return providers::Provider<IQuestLines>::Get();
}

}  // namespace

void CheatMenu::Awake() {
    bool testMode = providers::Provider<IShop>::Get().TestMode();
    if (engine::GameObject* panel = CheatMenuObj) panel->SetActive(testMode);
    if (!testMode) return;
    active_ = true;

    // The scene-change subscription below is made once, so the object has to outlive the scene it
    // was created in.
    engine::Object::DontDestroyOnLoad(gameObject());

    if (engine::Dropdown* factions = FactionsDropdown) {
        std::vector<std::string> names;
        for (const auto& [value, name] : engine::EnumTraits<Factions>::kValues)
            names.emplace_back(name);
        factions->AddOptions(names);
    }
    UpdateTimeScaleText();

    if (engine::Dropdown* keys = RemoteConfigDropdown) {
        keys->AddOptions(providers::Provider<ILiveOps>::Get().RemoteConfigKeys());
        // Loads the value of the initially selected key by hand, since the listener is added only
        // on the next line. With no keys there is nothing to load.
        if (!keys->options().empty()) OnRemoteConfigSelected(keys->value());
        keys->onValueChanged.AddListener(this, &CheatMenu::OnRemoteConfigSelected);
    }
    if (engine::InputField* field = RemoteConfigInputField) {
        field->onEndEdit.AddListener(this, &CheatMenu::OnRemoteConfigEdited);
    }

    engine::SceneManager::activeSceneChanged.Add(this, &CheatMenu::OnActiveSceneChanged);
    // Stays false when Awake returned early, so OnDestroy removes the handler only if it was
    // added.
    subscribed_ = true;
}

void CheatMenu::OnDestroy() {
    if (subscribed_) {
        engine::SceneManager::activeSceneChanged.Remove(this, &CheatMenu::OnActiveSceneChanged);
        subscribed_ = false;
    }
}

void CheatMenu::OnActiveSceneChanged(engine::Scene, engine::Scene) {
    UpdateTimeScaleText();
}

// Gives an empty key when the dropdown is absent or its index lies outside the options, as with an
// empty list; OnRemoteConfigEdited then writes nothing.
std::string CheatMenu::SelectedRemoteConfigKey() const {
    engine::Dropdown* keys = RemoteConfigDropdown;
    if (!keys) return "";
    const auto& options = keys->options();
    int index = keys->value();
    if (index < 0 || index >= static_cast<int>(options.size())) return "";
    return options[static_cast<std::size_t>(index)].text;
}

// The index argument is ignored because the key is read from the dropdown itself, which lets Awake
// and the listener share this path.
void CheatMenu::OnRemoteConfigSelected(int) {
    engine::InputField* field = RemoteConfigInputField;
    if (!field) return;
    // Filling the field without a notification keeps a mere selection from being treated as an
    // edit.
    field->SetTextWithoutNotify(
        providers::Provider<ILiveOps>::Get().RemoteConfigGetString(SelectedRemoteConfigKey(), ""));
}

void CheatMenu::OnRemoteConfigEdited(const std::string& text) {
    std::string key = SelectedRemoteConfigKey();
    if (key.empty()) return;
    providers::Provider<ILiveOps>::Get().RemoteConfigSetKeyCheat(key, text);
}

void CheatMenu::UpdateTimeScaleText() {
    if (engine::Text* text = TimeScaleText) {
        text->SetText("TimeScale(" + engine::TextFormat::ToString(engine::Time::timeScale()) + ")");
    }
}

void CheatMenu::UnlockShipTiers() {
    engine::PlayerPrefs::SetInt("HighestShipyardTier", HighestShipyardTier);
}

void CheatMenu::UnLockQuestCheat() {
    Quests().SettlementQuestCheat(IQuestLines::SettlementCheat::UnLockQuest);
}

void CheatMenu::UnLockAllQuestCheat() {
    Quests().SettlementQuestCheat(IQuestLines::SettlementCheat::UnLockAllQuests);
}

void CheatMenu::CompleteParentSettlementQuest() {
    Quests().SettlementQuestCheat(IQuestLines::SettlementCheat::UnLockParentSettlement);
}

void CheatMenu::UnlockTreasureMaps() {
    std::vector<int> ids;
    // Builds the ids 0 to 9 and hands them over as one list.
    for (int id = 0; id < TreasureCount; ++id) ids.push_back(id);
    providers::Provider<ITreasures>::Get().SetTreasureLists(ids);
}

void CheatMenu::AddAffinity() {
    ChangeAffinity(AffinityStep);
}

void CheatMenu::SubtractAffinity() {
    ChangeAffinity(-AffinityStep);
}

void CheatMenu::ChangeAffinity(float amount) {
    engine::Dropdown* factions = FactionsDropdown;
    if (!factions) return;
    // The dropdown position is cast straight to the enum, so the options must stand in value order
    // from 0 without gaps. Awake adds them in the order of kValues, which has to keep to that.
    Currentfaction = static_cast<Factions>(factions->value());
    INations& nations = providers::Provider<INations>::Get();
    nations.AddAffinity(Currentfaction, amount);
    // Saved at once, so the change does not wait for another save.
    nations.SaveAffinities();
}

// Takes a step, not a target level: AddLevel passes 1 and SubtractLevel passes -1. The save comes
// last so that it follows the level, the statistic and the quest checks.
void CheatMenu::SetLevel(int lvl) {
    IProfile& profile = providers::Provider<IProfile>::Get();
    int level = profile.Level();
    // The 0-based level never drops below level 1 as shown (0) by this cheat.
    if (level + lvl <= 0) return;
    profile.SetLevel(level + lvl);
    // The header shows a 1-based level: stored level 3 with a step of 1 is stored as 4 and shown
    // as 5.
    providers::Provider<IHub>::Get().UpdateHeaderLevel(level + lvl + 1);
    profile.IncrementStat("leveled_up", lvl);
    Quests().CheckMainQuest();
    Quests().CheckStoryQuest();
    providers::Provider<ISaveStore>::Get().Save();
}

void CheatMenu::CompleteMission() {
    Quests().CompleteSettlementQuest();
    // A true result ends the cheat here, so the mission-complete event and victory animation are
    // skipped.
    if (providers::Provider<IBattle>::Get().FinishEndlessWave()) return;
    providers::Provider<IWorldMap>::Get().EnsureCurrentEnemy();
    EventManager::MissionComplete();
    // The menu is opened from the callback given to the animation event; the callback captures
    // nothing and looks up the battle when it runs.
    EventManager::ShowVictoryAnimation(
        [] { providers::Provider<IBattle>::Get().OpenMissionCompleteMenu(); });
}

void CheatMenu::FailOnObjective() {
    providers::Provider<IBattle>::Get().FailObjective();
}

void CheatMenu::AddTimeScale() {
    engine::Time::SetTimeScale(engine::Time::timeScale() + TimeScaleStep);
    UpdateTimeScaleText();
}

void CheatMenu::SubtractTimeScale() {
    // Held at 0 so the scale never turns negative: 0.3 less 0.5 gives 0.
    engine::Time::SetTimeScale(std::max(engine::Time::timeScale() - TimeScaleStep, 0.0f));
    UpdateTimeScaleText();
}

void CheatMenu::ChangeCheatTime(const std::string& amount) {
    std::int32_t value = 0;
    const char* end = amount.data() + amount.size();
    auto [ptr, ec] = std::from_chars(amount.data(), end, value);
    // The whole text must be one 32-bit integer: "-30" passes, while "12a", "+5", empty text and
    // out-of-range numbers leave the clock alone.
    if (ec != std::errc() || ptr != end) return;
    providers::Provider<ILiveOps>::Get().SetCheatTime(static_cast<double>(value));
}

void CheatMenu::UnlockAllShips() {
    ITreasures& treasures = providers::Provider<ITreasures>::Get();
    treasures.SetCanLoadTreasureScene(false);
    providers::Provider<IShop>::Get().GrantAllShipProducts();
    // Sets the flag to true whatever it was before the grant.
    treasures.SetCanLoadTreasureScene(true);
}
