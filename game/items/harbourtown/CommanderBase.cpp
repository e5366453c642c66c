/*
 * Finds a commander in the database and fills a panel from it. SetCommanderUI gets each line's
 * number from GetCommanderStats, then sets name, rank and the colour portrait. UnLocked changes
 * the portrait alone, so for a locked commander it has to run after SetCommanderUI.
 */
#include "game/items/harbourtown/CommanderBase.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "game/foundation/content/CommanderDataObject.h"
#include "game/foundation/content/Database.h"
#include "game/items/api/GlobalStats.h"

// The pointer is borrowed from the database's list; the caller does not own it.
CommanderDataObject* CommanderBase::CommanderData() const {
    Database* db = Database::Instance();
    if (!db || index < 0 || index >= static_cast<int>(db->Commanders.size())) return nullptr;
    return db->Commanders[static_cast<std::size_t>(index)].get();
}

float CommanderBase::GetCommanderStats(const CommanderDataObject& commander, UpgradeSlotType slot) {
    const ::Boost boost = commander.GetBoost(slot);
    Database* db = Database::Instance();
    const GlobalStats* stats = db ? db->GlobalStats.get() : nullptr;
    const GlobalStats::ShipStatistics* row = stats ? stats->GetShipStats(slot) : nullptr;
    // A boost of 1.5 with a slot worth of 10 gives 15. Without a database, balance asset or row
    // the result is 0, which hides the line.
    return boost.Value * (row ? row->CommanderBoost : 0.0f);
}

void CommanderBase::SetCommanderUI(const CommanderDataObject& commander) {
    for (const CommanderText& line : CommandersText) {
        const int value =
            engine::Mathf::RoundToInt(GetCommanderStats(commander, line.UpgradeSlotType));
        if (line.Text) line.Text->SetText(std::to_string(value));
        // The rounded value decides: 0.4 becomes 0 and hides the line, while -3 stays visible.
        if (line.Obj) line.Obj->SetActive(value != 0);
    }
    if (Name) Name->SetText(commander.Name);
    // With no picture the former sprite stays.
    if (Avatar && commander.Avatar) Avatar->SetSprite(commander.Avatar->Sprite());
    if (Rank) Rank->SetText(std::to_string(commander.Rank()));
}

void CommanderBase::UnLocked(bool value, const CommanderDataObject& commander) {
    const auto& portrait = value ? commander.Avatar : commander.AvatarBW;
    if (Avatar && portrait) Avatar->SetSprite(portrait->Sprite());
}

void CommanderBase::RemapReferences(const engine::CloneMap& map) {
    for (CommanderText& line : CommandersText) {
        line.Text = map.Remap(line.Text);
        line.Obj = map.Remap(line.Obj);
    }
    Name = map.Remap(Name);
    Description = map.Remap(Description);
    Rank = map.Remap(Rank);
    Avatar = map.Remap(Avatar);
}
