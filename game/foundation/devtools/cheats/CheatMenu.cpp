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
#include "game/economy/chests/ITreasures.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/IHub.h"

namespace {

CheatServices& S() {
    return CheatServices::Current();
}

// Runs the piece when it is set.
template <class F, class... A>
void Call(const F& piece, A&&... args) {
    if (piece) piece(std::forward<A>(args)...);
}

}  // namespace

void CheatMenu::Awake() {
    bool testMode = S().TestMode && S().TestMode();
    if (engine::GameObject* panel = CheatMenuObj) panel->SetActive(testMode);
    if (!testMode) return;
    active_ = true;

    engine::Object::DontDestroyOnLoad(gameObject());

    if (engine::Dropdown* factions = FactionsDropdown) {
        std::vector<std::string> names;
        for (const auto& [value, name] : engine::EnumTraits<Factions>::kValues)
            names.emplace_back(name);
        factions->AddOptions(names);
    }
    UpdateTimeScaleText();

    if (engine::Dropdown* keys = RemoteConfigDropdown) {
        if (S().RemoteConfigKeys) keys->AddOptions(S().RemoteConfigKeys());
        if (!keys->options().empty()) OnRemoteConfigSelected(keys->value());
        keys->onValueChanged.AddListener(this, &CheatMenu::OnRemoteConfigSelected);
    }
    if (engine::InputField* field = RemoteConfigInputField) {
        field->onEndEdit.AddListener(this, &CheatMenu::OnRemoteConfigEdited);
    }

    engine::SceneManager::activeSceneChanged.Add(this, &CheatMenu::OnActiveSceneChanged);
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

std::string CheatMenu::SelectedRemoteConfigKey() const {
    engine::Dropdown* keys = RemoteConfigDropdown;
    if (!keys) return "";
    const auto& options = keys->options();
    int index = keys->value();
    if (index < 0 || index >= static_cast<int>(options.size())) return "";
    return options[static_cast<std::size_t>(index)].text;
}

void CheatMenu::OnRemoteConfigSelected(int) {
    engine::InputField* field = RemoteConfigInputField;
    if (!field || !S().RemoteConfigGetString) return;
    field->SetTextWithoutNotify(S().RemoteConfigGetString(SelectedRemoteConfigKey(), ""));
}

void CheatMenu::OnRemoteConfigEdited(const std::string& text) {
    std::string key = SelectedRemoteConfigKey();
    if (key.empty()) return;
    Call(S().RemoteConfigSetKeyCheat, key, text);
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
    Call(S().SettlementQuestCheat, CheatServices::SettlementCheat::UnLockQuest);
}

void CheatMenu::UnLockAllQuestCheat() {
    Call(S().SettlementQuestCheat, CheatServices::SettlementCheat::UnLockAllQuests);
}

void CheatMenu::CompleteParentSettlementQuest() {
    Call(S().SettlementQuestCheat, CheatServices::SettlementCheat::UnLockParentSettlement);
}

void CheatMenu::UnlockTreasureMaps() {
    std::vector<int> ids;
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
    Currentfaction = static_cast<Factions>(factions->value());
    Call(S().AddAffinity, Currentfaction, amount);
    Call(S().SaveAffinities);
}

void CheatMenu::SetLevel(int lvl) {
    int level = S().Level ? S().Level() : 0;
    // The 0-based level never drops below level 1 as shown (0) by this cheat.
    if (level + lvl <= 0) return;
    Call(S().SetLevel, level + lvl);
    providers::Provider<IHub>::Get().UpdateHeaderLevel(level + lvl + 1);
    Call(S().IncrementStat, std::string("leveled_up"), lvl);
    Call(S().CheckMainQuest);
    Call(S().CheckStoryQuest);
    Call(S().SaveStore);
}

void CheatMenu::CompleteMission() {
    Call(S().CompleteSettlementQuest);
    if (S().FinishEndlessWave && S().FinishEndlessWave()) return;
    Call(S().EnsureCurrentEnemy);
    EventManager::MissionComplete();
    EventManager::ShowVictoryAnimation([] { Call(S().OpenMissionCompleteMenu); });
}

void CheatMenu::FailOnObjective() {
    Call(S().FailObjective);
}

void CheatMenu::AddTimeScale() {
    engine::Time::SetTimeScale(engine::Time::timeScale() + TimeScaleStep);
    UpdateTimeScaleText();
}

void CheatMenu::SubtractTimeScale() {
    engine::Time::SetTimeScale(std::max(engine::Time::timeScale() - TimeScaleStep, 0.0f));
    UpdateTimeScaleText();
}

void CheatMenu::ChangeCheatTime(const std::string& amount) {
    std::int32_t value = 0;
    const char* end = amount.data() + amount.size();
    auto [ptr, ec] = std::from_chars(amount.data(), end, value);
    if (ec != std::errc() || ptr != end) return;
    Call(S().SetCheatTime, static_cast<double>(value));
}

void CheatMenu::UnlockAllShips() {
    ITreasures& treasures = providers::Provider<ITreasures>::Get();
    treasures.SetCanLoadTreasureScene(false);
    Call(S().GrantAllShipProducts);
    treasures.SetCanLoadTreasureScene(true);
}
