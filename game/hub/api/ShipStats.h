#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RecordFields.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/api/UnlockType.h"
#include "game/hub/api/UpgradeSlotInfo.h"
#include "game/hub/api/UpgradeSlotType.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/ShipProfile.h"

// The saved record of one ship the player can own: the levels of its six stat slots, whether
// the player owns it, its crew, the flag, sail and skin it shows, the name the player gave it
// and its fitted equipment. It lives as JSON text under the ship's content name + "_Stats" in
// the save store (reached through the ships' profile seam, ShipProfile::Get()); XML text (what
// the daily free ship writes) is read too. One live object per ship, held by its content record
// (PlayerShipData::GetShipStats()) and shared by the ship, the shipyard and the profile: change
// the object, then SaveStats.
//
// Strings that hold none are empty ("" is written where the saved form has no value).
class ShipStats {
public:
    std::vector<std::shared_ptr<UpgradeSlotInfo>> Upgrades;  // one per UpgradeSlotType
    bool Unlocked = false;                                   // the player owns the ship
    int CurrentCrew = 0;                                     // crew aboard
    std::string FlagId = "Default";                          // a flag of the catalogue
    std::string SailId;                  // "" or "Default": the ship's default sail
    std::string SkinId;                  // "" : the ship's own hull
    std::string CustomName;              // "" : the ship's display name
    std::vector<std::string> Equipment;  // one per equipment slot; "" for an empty slot

    SALTREIGN_RECORD("ShipStats", Upgrades, Unlocked, CurrentCrew, FlagId, SailId, SkinId,
                     CustomName, Equipment)

    // The save-store key of a ship's record.
    static std::string Key(const std::string& id) { return id + "_Stats"; }
    // Where an unreadable stored record is kept aside, so that the next save does not lose it.
    static std::string UnreadableKey(const std::string& id) { return id + "_Stats_Unreadable"; }

    // A new record: one slot per stat in enumeration order, each at level 4 when fullyUpgraded,
    // else 0; not unlocked.
    static std::shared_ptr<ShipStats> CreateDefaultShipsStats(bool fullyUpgraded) {
        auto stats = std::make_shared<ShipStats>();
        for (int type = 0; type <= static_cast<int>(UpgradeSlotType::Reload); ++type) {
            auto slot = std::make_shared<UpgradeSlotInfo>();
            slot->SlotType = static_cast<UpgradeSlotType>(type);
            slot->Level = fullyUpgraded ? 4 : 0;
            stats->Upgrades.push_back(std::move(slot));
        }
        return stats;
    }

    // The record read from stored text, JSON or XML; none when it is neither. Text that opens
    // as XML is read as XML only, so that a valid XML record logs no JSON parse error.
    static std::shared_ptr<ShipStats> FromText(const std::string& text) {
        using Quorvale::Serialize::SerializeToString;
        const std::size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
        if (first == std::string::npos) return nullptr;
        if (text[first] == '<') return SerializeToString::XmlDeserializeFromString<ShipStats>(text);
        return SerializeToString::JsonDeserializeFromString<ShipStats>(text);
    }
    std::string ToJson() const {
        return Quorvale::Serialize::SerializeToString::JsonSerializeToString(*this);
    }

    // The stored record of a ship; the default when none is stored or the stored one has no
    // slots (unlocked when the ship's content says it is owned from the start). Stored text
    // that reads as neither JSON nor XML is kept aside under UnreadableKey with a log line.
    static std::shared_ptr<ShipStats> LoadStats(const PlayerShipData* data) {
        if (!data) {
            engine::Log::Error("PlayerShipData is null and i don't know why");
            return nullptr;
        }
        return LoadStats(data->name(), data->UnlockType == Quorvale::Garage::UnlockType::Unlocked);
    }
    static std::shared_ptr<ShipStats> LoadStats(const std::string& id) {
        Database* db = Database::Instance();
        return LoadStats(db && HasShip(id) ? db->GetShipData(id) : nullptr);
    }
    static void SaveStats(const std::string& id, const ShipStats& record) {
        const std::string text = record.ToJson();
        if (text.empty()) return;  // the write failed and was logged: keep what is stored
        ShipProfile::Get().SetSavedText(Key(id), text);
    }

    // Gives the player a ship: a ship already owned keeps its stored record (upgrades, crew,
    // flag, name, equipment); any other gets a fresh unlocked record. The ship's live record
    // takes the given one's members, so that whoever holds it (a loaded shipyard saving it
    // after the purchase) keeps what was given. Raises HubEvents' UnlockShip. False (nothing
    // written) when the catalogue has no such ship.
    static bool UnlockShip(const std::string& shipName, bool fullyUpgraded) {
        Database* db = Database::Instance();
        PlayerShipData* data = db && HasShip(shipName) ? db->GetShipData(shipName) : nullptr;
        if (!data) return false;
        std::shared_ptr<ShipStats> stored = FromStore(data->name());
        if (!stored || !stored->Unlocked || stored->Upgrades.empty())
            stored = CreateDefaultShipsStats(fullyUpgraded);
        stored->Unlocked = true;
        SaveStats(data->name(), *stored);
        if (std::shared_ptr<ShipStats> live = data->GetShipStats(); live && live != stored)
            *live = *stored;
        HubEvents::UnlockShip(shipName);
        return true;
    }

    // The current ship's live record (none without a current ship).
    static std::shared_ptr<ShipStats> CurrentShipSaveData();

    // The first slot of that type; a missing one is appended at level 0 (saved with the next
    // SaveStats).
    std::shared_ptr<UpgradeSlotInfo> GetUpgrade(UpgradeSlotType slotType) {
        for (const auto& slot : Upgrades) {
            if (slot && slot->SlotType == slotType) return slot;
        }
        auto slot = std::make_shared<UpgradeSlotInfo>();
        slot->SlotType = slotType;
        Upgrades.push_back(slot);
        return slot;
    }
    // The mean level of the slots, rounded down.
    int GetAverageLevel() const {
        if (Upgrades.empty()) return 0;
        int sum = 0;
        for (const auto& slot : Upgrades) sum += slot ? slot->Level : 0;
        return sum / static_cast<int>(Upgrades.size());
    }
    void UpdateSlots() {}

    // The current ship's crew capacity (its crew value rounded up).
    static int MaxCrew() { return PlayerShipData::MaxCrew(); }
    // The crew aboard as a share of the current ship's capacity (0 without a capacity).
    float GetCrew01() const {
        const int max = MaxCrew();
        return max > 0 ? static_cast<float>(CurrentCrew) / static_cast<float>(max) : 0.0f;
    }
    // Adds crew up to the current ship's capacity (a crew already above it is kept) and saves
    // the record under the current ship's name; zero or negative values change nothing. The
    // current ship's own record changes through the profile, which mans a fresh record first.
    void AddCrew(int value) {
        if (value <= 0) return;
        IShipProfile& profile = ShipProfile::Get();
        PlayerShipData* current = profile.CurrentPlayerShipData();
        const bool own = current && current->GetShipStats().get() == this;
        const int crew = own ? profile.CurrentCrew() : CurrentCrew;
        const int capped = std::max(crew, std::min(crew + value, MaxCrew()));
        if (own) {
            profile.SetCurrentCrew(capped);
        } else {
            CurrentCrew = capped;
            if (current) SaveStats(current->name(), *this);
        }
    }

private:
    static bool HasShip(const std::string& id) {
        Database* db = Database::Instance();
        if (!db || id.empty()) return false;
        return std::any_of(db->Ships.begin(), db->Ships.end(),
                           [&](const auto& ship) { return ship && ship->ID == id; });
    }
    // The stored record as it reads, or none; unreadable text is set aside with a log line.
    static std::shared_ptr<ShipStats> FromStore(const std::string& id) {
        const std::string text = ShipProfile::Get().SavedText(Key(id));
        if (text.empty()) return nullptr;
        auto record = FromText(text);
        if (!record) {
            engine::Log::Warning("The saved record of the ship " + id +
                                 " does not read; it is kept under " + UnreadableKey(id));
            ShipProfile::Get().SetSavedText(UnreadableKey(id), text);
        }
        return record;
    }
    static std::shared_ptr<ShipStats> LoadStats(const std::string& id, bool unlockedByContent) {
        auto record = FromStore(id);
        if (record && !record->Upgrades.empty()) return record;
        record = CreateDefaultShipsStats(false);
        record->Unlocked = unlockedByContent;
        return record;
    }
};

inline std::shared_ptr<ShipStats> ShipStats::CurrentShipSaveData() {
    PlayerShipData* current = ShipProfile::Get().CurrentPlayerShipData();
    return current ? current->GetShipStats() : nullptr;
}
