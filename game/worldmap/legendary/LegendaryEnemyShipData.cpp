/*
 * Builds the encounter fought against a legendary, event or boss ship. A save record's GetShipData
 * calls Make with its level and ship type, Build starts from a random enemy and overwrites what
 * belongs to the special ship, and the record links itself and its definition last. Make alone
 * leaves both links empty.
 */
#include "game/worldmap/legendary/LegendaryEnemyShipData.h"

#include <cmath>

#include "game/foundation/content/Database.h"
#include "game/profile/account/Account.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/worldmap/Encounters.h"

namespace MissionMap {

std::string ShipTypeId(::ShipType type) {
    const auto name = engine::EnumName(type);
    return name ? std::string(*name) : std::to_string(static_cast<int>(type));
}

std::string ShipTypeDisplayName(::ShipType type) {
    const std::string id = ShipTypeId(type);
    Database* db = Database::UnSafeInstance();
    const PlayerShipData* data = db ? db->GetShipData(id) : nullptr;
    return data ? data->UIFriendlyName : id;
}

void LegendaryEnemyShipData::Build(int playerLevel, ::ShipType shipType) {
    // The random enemy's crew, goods count and gold stay.
    static_cast<EnemyShipData&>(*this) = *Encounters::ForLevel(playerLevel, false, true);
    TotalLevel = playerLevel;
    Faction = ::Factions::None;
    const std::string type = ShipTypeId(shipType);
    Name = ShipTypeDisplayName(shipType);
    LocalisedName = false;
    MainShipTypeLevel = std::make_shared<ShipTypeLevel>(type, TotalLevel);
    std::vector<ShipTypeLevel> main{*MainShipTypeLevel};
    // The call takes a list, so the main ship goes in as a copy and is read back below to keep any
    // change.
    Encounters::SetCombinedShipStats(*this, main, true);
    MainShipTypeLevel = std::make_shared<ShipTypeLevel>(main.front());
    Adds = std::make_shared<std::vector<std::shared_ptr<ShipTypeLevel>>>();
    if (shipType == ::ShipType::El_Gigante) {
        // At level 30 the escorts get 30, 30, 15, 10 and 7; the max keeps the first division from
        // being by zero.
        for (int i = 0; i < 5; ++i)
            Adds->push_back(std::make_shared<ShipTypeLevel>(type, TotalLevel / std::max(i, 1)));
        // Adds five thirds on top of the power reached so far: 300 becomes 800.
        TotalPowerLevel +=
            static_cast<int>(std::nearbyint(static_cast<double>(TotalPowerLevel) * 5.0 / 3.0));
    }
    LevelBarAmount = 1.0f;
    Experience = 2 * (9 * TotalLevel + 100);
    Cargo.clear();
}

std::shared_ptr<LegendaryEnemyShipData> LegendaryEnemyShipData::Make(int playerLevel,
                                                                     ::ShipType shipType) {
    auto made = std::make_shared<LegendaryEnemyShipData>();
    made->Build(playerLevel, shipType);
    return made;
}

std::shared_ptr<BossEnemyShipData> BossEnemyShipData::Make(int playerLevel, ::ShipType shipType) {
    auto made = std::make_shared<BossEnemyShipData>();
    made->Build(playerLevel, shipType);
    return made;
}

}  // namespace MissionMap

void LegendaryShipSaveData::SetDefault(const std::shared_ptr<LegendaryShipDataBase>& definition) {
    LegendaryShipData = definition;
    Id = definition ? definition->id : std::string();
    Account* account = Account::UnSafeInstance();
    // Taken once: with a definition Level of 5 and a player at 12, GetLevel stays 17 as the player
    // advances.
    LevelAdd = account ? account->Level() : 0;
}

std::shared_ptr<MissionMap::LegendaryEnemyShipData> LegendaryShipSaveData::GetShipData() {
    auto data = MissionMap::LegendaryEnemyShipData::Make(GetLevel(), ShipType());
    // lock() yields null for a record that no shared_ptr owns, where shared_from_this would throw.
    data->SaveData = weak_from_this().lock();
    data->ShipData = LegendaryShipData;
    return data;
}

std::shared_ptr<MissionMap::LegendaryEnemyShipData> BossShipSaveData::GetShipData() {
    std::shared_ptr<MissionMap::LegendaryEnemyShipData> data =
        MissionMap::BossEnemyShipData::Make(GetLevel(), ShipType());
    data->SaveData = weak_from_this().lock();
    data->ShipData = LegendaryShipData;
    return data;
}
