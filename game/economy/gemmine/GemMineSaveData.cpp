/*
 * Keeps the mine's current cycle, a list of gem kinds and the moment it is full, as text in the
 * player's preferences. GenerateGems and SetActive change the record in memory, so a Save has to
 * follow them for a new cycle to last.
 */
#include "game/economy/gemmine/GemMineSaveData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TimeSpan.h"
#include "game/economy/gemmine/GemMineTreasureSaveData.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/hub/BuildingProgress.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/time/ProtectedTime.h"

namespace Quorvale::Hub {

using Quorvale::Serialize::SerializeToString;

std::shared_ptr<GemMineSaveData> GemMineSaveData::Load() {
    const std::string text = SecurePlayerPrefs::GetString(kSaveKey, "");
    auto record = SerializeToString::XmlDeserializeFromString<GemMineSaveData>(text);
    if (record) return record;
    // Empty text means that nothing was stored yet, which is normal for a new player and not worth
    // a warning.
    if (!text.empty()) engine::Log::Warning("GemMineSaveData: unreadable saved record, new one");
    return std::make_shared<GemMineSaveData>();
}

void GemMineSaveData::Save(const GemMineSaveData* gemMineSaveData) {
    // Load returns a record in every case, so this calls itself once and no deeper.
    if (!gemMineSaveData) {
        const auto stored = Load();
        Save(stored.get());
        return;
    }
    const std::string text = SerializeToString::XmlSerializeToString(*gemMineSaveData);
    if (text.empty()) {
        engine::Log::Error(
            "GemMineSaveData: the record could not be written; the stored one stays");
        return;
    }
    SecurePlayerPrefs::SetString(kSaveKey, text);
}

void GemMineSaveData::GenerateGems(int maxGemsTypes, int amount, bool reset) {
    amount = std::max(amount, 0);
    if (maxGemsTypes <= 0) {
        engine::Log::Error(
            "GemMineSaveData: no gem kinds to draw from; the mine lays down no gems");
        Gems.clear();
        return;
    }
    const auto draw = [maxGemsTypes] { return engine::Random::Range(0, maxGemsTypes); };
    if (Gems.empty() || reset) {
        Gems.assign(static_cast<std::size_t>(amount), 0);
        for (int& gem : Gems) gem = draw();
        return;
    }
    const int old = static_cast<int>(Gems.size());
    if (amount == old) return;
    Gems.resize(static_cast<std::size_t>(amount));
    // Growing from 5 to 7 draws positions 4, 5 and 6 and keeps 0 to 3. Shrinking from 5 to 3 draws
    // nothing, as the loop starts beyond the new end.
    for (int i = std::max(old - 1, 0); i < amount; ++i) Gems[static_cast<std::size_t>(i)] = draw();
}

void GemMineSaveData::SetActive(std::int64_t maxHours) {
    Active = true;
    Time = BuildingProgress::Now() + maxHours * engine::TimeSpan::TicksPerHour;
}

void GemMineSaveData::ActivateFromStore() {
    // Comes first because SetActive below reads the clock to set the end of the cycle.
    Quorvale::TimeTools::ProtectedTime::ForceTimeUpdate();
    const auto record = Load();
    record->GenerateGems(3, 5, true);
    record->SetActive(24);
    Save(record.get());
    // Saving the chest record also flushes the store, which the mine's own Save leaves out. Chests
    // already accrued are kept.
    GemMineTreasureSaveData::Load()->ResetTime();
}

}  // namespace Quorvale::Hub
