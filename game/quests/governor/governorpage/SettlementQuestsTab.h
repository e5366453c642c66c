#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/JsonRecordFwd.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/serial/Xml.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/hub/api/MenuTab.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/SettlementQuestData.h"

namespace Quorvale::Quests {

// How many quests of one tier a settlement's governor has seen claimed.
struct SettlementQuestsProgress {
    int Level = 0;
    int Claimed = 0;

    SALTREIGN_RECORD("SettlementQuestsProgress", Level, Claimed)
};

// The governor quests a settlement level offers (the tier of that level), in order, by resource
// path, and optionally the menu of a settlement whose tier of the same level must be finished
// first. Every tab of a settlement shares its progress, stored under "SettlementQuests_" and
// the tab's `SaveId` as each claim advances it.
class SettlementQuestsTab : public Quorvale::Hub::MenuTab {
public:
    std::vector<std::string> SettlementQuestData;  // definition paths
    std::string SettlementMenu;                    // prerequisite settlement's menu path
    std::string SaveId;

    // Raised with the tier whenever a claim advances it.
    static inline engine::Event<int> OnQuestUnlocked;
    // Raised by this tab with the count before the change and the level.
    engine::Event<int, int> OnQuestComplete;

    // The definition at `index`, or none when it does not load.
    std::shared_ptr<::SettlementQuestData> GetQuest(int index) const;
    std::string GetQuestPath(int index) const;
    int QuestCount() const { return static_cast<int>(SettlementQuestData.size()); }

    int GetClaimed(int level) const;
    int GetCurrentQuest(int level) const { return GetClaimed(level); }
    // One more quest of `level` claimed: stored and announced.
    void UnlockQuest(int level);
    // Every quest of `level` claimed (the count becomes QuestCount()): stored and announced.
    void UnlockAllQuest(int level);
    // Every quest of the tier at `level` is claimed.
    bool AllQuestUnlocked(int level) const { return GetClaimed(level) >= QuestCount(); }
    // Writes the save store out.
    void Save() const;
    // The prerequisite settlement's menu, or none.
    std::shared_ptr<Quorvale::Hub::MenuBaseData> PrerequisiteMenu() const;

    SALTREIGN_RECORD_DERIVED("Quorvale.Hub.SettlementQuestsTab", Quorvale::Hub::MenuTab,
                             SettlementQuestData, SettlementMenu, SaveId)

private:
    std::vector<SettlementQuestsProgress> Progress() const;
};

// ---- inline definitions (header only: the catalogue names the tab for the menu files) ----

namespace detail {

inline std::string SettlementQuestsKey(const std::string& saveId) {
    return "SettlementQuests_" + saveId;
}

}  // namespace detail

inline std::string SettlementQuestsTab::GetQuestPath(int index) const {
    if (index < 0 || index >= QuestCount()) return {};
    return SettlementQuestData[static_cast<std::size_t>(index)];
}

inline std::shared_ptr<::SettlementQuestData> SettlementQuestsTab::GetQuest(int index) const {
    const std::string path = GetQuestPath(index);
    return path.empty() ? nullptr : engine::Resources::Load<::SettlementQuestData>(path);
}

inline std::vector<SettlementQuestsProgress> SettlementQuestsTab::Progress() const {
    const std::string text = SecurePlayerPrefs::GetString(detail::SettlementQuestsKey(SaveId), "");
    if (text.empty()) return {};
    auto read = engine::serial::FromXmlText<std::vector<SettlementQuestsProgress>>(text);
    if (!read) {
        engine::Log::Error("The stored " + detail::SettlementQuestsKey(SaveId) +
                           " does not read; no quest claimed");
        return {};
    }
    return *read;
}

inline int SettlementQuestsTab::GetClaimed(int level) const {
    for (const SettlementQuestsProgress& entry : Progress()) {
        if (entry.Level == level) return std::max(0, entry.Claimed);
    }
    return 0;
}

namespace detail {

// Sets the count of `level` in the stored list (read afresh, so that every tab of the building
// changes the one list) and gives back the count it had.
inline int StoreClaimed(const std::string& saveId, std::vector<SettlementQuestsProgress> progress,
                        int level, const std::function<int(int)>& next) {
    int previous = 0;
    bool found = false;
    for (SettlementQuestsProgress& entry : progress) {
        if (entry.Level != level) continue;
        previous = std::max(0, entry.Claimed);
        entry.Claimed = next(previous);
        found = true;
        break;
    }
    if (!found) progress.push_back({level, next(0)});
    SecurePlayerPrefs::SetString(SettlementQuestsKey(saveId), engine::serial::ToXmlText(progress));
    return previous;
}

}  // namespace detail

inline void SettlementQuestsTab::UnlockQuest(int level) {
    const int previous =
        detail::StoreClaimed(SaveId, Progress(), level, [](int count) { return count + 1; });
    OnQuestUnlocked.Invoke(level);
    OnQuestComplete.Invoke(previous, level);
}

inline void SettlementQuestsTab::UnlockAllQuest(int level) {
    const int all = QuestCount();
    detail::StoreClaimed(SaveId, Progress(), level, [all](int) { return all; });
    OnQuestUnlocked.Invoke(level);
    OnQuestComplete.Invoke(all - 1, level);
}

inline void SettlementQuestsTab::Save() const {
    SecurePlayerPrefs::Save();
}

inline std::shared_ptr<Quorvale::Hub::MenuBaseData> SettlementQuestsTab::PrerequisiteMenu() const {
    if (SettlementMenu.empty()) return nullptr;
    return engine::Resources::Load<Quorvale::Hub::MenuBaseData>(SettlementMenu);
}

}  // namespace Quorvale::Quests
