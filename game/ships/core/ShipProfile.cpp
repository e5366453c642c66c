/*
 * Holds the one profile the ships ask for their saved state, and implements the in-memory profile
 * that answers when none has been installed. Get() creates that fallback on first use; Set() swaps
 * the shared pointer and then has the ships read their records again. In the fallback,
 * ship-dependent answers start from CurrentShipId(), go through the Database to a PlayerShipData,
 * and use a plain default when a lookup finds nothing. The crew lives in the ship's save record
 * when there is one, otherwise in crew_.
 */
#include "game/ships/core/ShipProfile.h"

#include <cmath>

#include "engine/core/StaticState.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/api/ShipStats.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/damage/HealthModifierSaveData.h"

decltype(ShipProfile::current_) ShipProfile::current_;
const bool ShipProfile::staticResets_ = [] {
    engine::StaticState::Add(
        &current_, sizeof(current_), [] { ShipProfile::current_.reset(); },
        engine::StaticState::Phase::Services);
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

// The reference is good only while this profile is installed: Set() or the static reset may
// destroy the object behind it, so call Get() again instead of keeping it.
IShipProfile& ShipProfile::Get() {
    if (!current_) current_ = std::make_shared<CatalogueShipProfile>();
    return *current_;
}

void ShipProfile::Set(std::shared_ptr<IShipProfile> profile) {
    current_ = std::move(profile);
    // The ships' save records belong to the profile: read them again from the new one.
    PlayerShipData::ReloadRecords();
}

std::string CatalogueShipProfile::CurrentShipId() {
    if (!ShipId.empty()) return ShipId;
    Database* db = Database::Instance();
    Database::Ship* ship = db ? db->GetShip(std::string_view()) : nullptr;
    return ship ? ship->ID : std::string();
}

PlayerShipData* CatalogueShipProfile::CurrentPlayerShipData() {
    Database* db = Database::Instance();
    return db ? db->GetShipData(CurrentShipId()) : nullptr;
}

float CatalogueShipProfile::CalcUpgrade(UpgradeSlotType type) {
    PlayerShipData* data = CurrentPlayerShipData();
    return data ? data->GetShipStats(type).Min : 1.0f;
}

std::shared_ptr<StatsModifierData> CatalogueShipProfile::GetPlayerStats(bool includeShip,
                                                                        bool /*addBuff*/) {
    StatsModifierData::DataList parts;
    int cannons = 0;
    // Leaving the ship out, or having no ship data, gives an empty modifier list and 0 cannons.
    if (PlayerShipData* data = includeShip ? CurrentPlayerShipData() : nullptr) {
        for (const auto& modifier : data->StatsModifiers) {
            if (modifier) parts.push_back(modifier->GetStats());
        }
        cannons = data->NetworkStats.Cannons;
    }
    return std::make_shared<StatsModifierData>(parts, cannons);
}

int CatalogueShipProfile::CurrentCrew() {
    PlayerShipData* ship = CurrentPlayerShipData();
    const std::shared_ptr<ShipStats> record = ship ? ship->GetShipStats() : nullptr;
    if (!record) {
        // Rounds up, so a capacity of 20.5 gives a crew of 21. It is taken once: later calls
        // return the stored number even if ShipId has changed.
        if (crew_ < 0) crew_ = static_cast<int>(std::ceil(CalcUpgrade(UpgradeSlotType::Crew)));
        return crew_;
    }
    // A record object can exist before anything was stored for it, so the missing saved text marks
    // the new ship. A stored crew of 0 is therefore kept and not refilled.
    if (SavedText(ShipStats::Key(ship->name())).empty()) {
        record->CurrentCrew = static_cast<int>(std::ceil(CalcUpgrade(UpgradeSlotType::Crew)));
        ShipStats::SaveStats(ship->name(), *record);
    }
    return record->CurrentCrew;
}

void CatalogueShipProfile::SetCurrentCrew(int crew) {
    PlayerShipData* ship = CurrentPlayerShipData();
    const std::shared_ptr<ShipStats> record = ship ? ship->GetShipStats() : nullptr;
    if (!record) {
        crew_ = crew;
        return;
    }
    record->CurrentCrew = crew;
    ShipStats::SaveStats(ship->name(), *record);
}

std::shared_ptr<HealthModifierSaveData> CatalogueShipProfile::GetHealthSaveData() {
    if (!health_) health_ = std::make_shared<HealthModifierSaveData>();
    return health_;
}

int CatalogueShipProfile::MovementControls() {
    if (!listening_) {
        listening_ = true;
        EventManager::OnMovementSetupChanged.Add(this,
                                                 [this](int type) { movementControls_ = type; });
    }
    return movementControls_;
}

int CatalogueShipProfile::SpecialPowerAmount(SpecialType type) {
    const auto it = specials_.find(type);
    return it == specials_.end() ? 0 : it->second;
}

bool CatalogueShipProfile::PurchaseSpecialPower(SpecialType type, int amount, int price,
                                                CurrencyType currency, engine::Vector3) {
    // Any other currency leaves purse null and the purchase is refused. With 500 gold, a price of
    // 200 and 3 powers added to 2, 300 gold and 5 powers remain; listeners are told only after
    // both have changed.
    int* purse = currency == CurrencyType::HardCurrency  ? &HardCurrency
                 : currency == CurrencyType::IAPCurrency ? &IAPCurrency
                                                         : nullptr;
    if (!purse || *purse < price) return false;
    *purse -= price;
    specials_[type] = SpecialPowerAmount(type) + amount;
    changed_.Invoke();
    return true;
}
