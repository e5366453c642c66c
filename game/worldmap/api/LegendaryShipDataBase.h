#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "game/economy/api/QuestRewardList.h"
#include "game/foundation/content/ShipType.h"
#include "game/foundation/content/TextureAsset.h"

class LegendaryShipSaveData;
namespace Quorvale::UI {
class NotificationBase;
}

// The base of legendary, event and boss ship definitions (content records; the catalogue lists
// them in its fields LegendaryShipData and BossShipData). Its kinds (legendary/) say whether
// the ship stands on the map from the start and which save record it gets.
class LegendaryShipDataBase : public engine::ContentRecord,
                              public std::enable_shared_from_this<LegendaryShipDataBase> {
public:
    std::string id;                            // key of the ship's save record
    std::shared_ptr<TextureAsset> Background;  // the end screen's picture; may be none
    QuestRewardList Rewards;
    QuestRewardList VideoAdRewards;  // unlocked by a rewarded video in the encounter dialog
    // The ship's stat modifiers (read by nothing yet).
    float ReloadModfier = 1.0f;
    float DamageModfier = 1.0f;
    float HealthModfier = 1.0f;
    float SpeedModfier = 1.0f;
    float MortarModfier = 1.0f;
    float ExplosiveCrateModfier = 1.0f;
    std::string LocationName;  // child of the named spawn points; empty: a random point
    int Level = 0;             // the encounter's level is Level + the record's LevelAdd
    int MaxLevel = 0;
    ::ShipType ShipType = ::ShipType::El_Gigante;
    std::vector<std::string> Scenes;  // the battle's scenes; empty: the standard legendary battle

    SALTREIGN_RECORD("LegendaryShipDataBase", id, Background, Rewards, VideoAdRewards,
                     ReloadModfier, DamageModfier, HealthModfier, SpeedModfier, MortarModfier,
                     ExplosiveCrateModfier, LocationName, Level, MaxLevel, ShipType, Scenes)

    // Whether the ship stands on the map from the first visit (legendary and boss ships).
    virtual bool SpawnOnStartUp() const { return false; }
    // A fresh save record of this definition's kind, linked to it when the definition is
    // shared (none for the bare base).
    virtual std::shared_ptr<LegendaryShipSaveData> CreateDefaultSaveData() const { return nullptr; }
    // The notification a spawned ship shows (event and boss ships); none for the others.
    virtual std::shared_ptr<Quorvale::UI::NotificationBase> Notification() const { return nullptr; }

protected:
    // This definition as shared (none when it is not held by a shared pointer).
    std::shared_ptr<LegendaryShipDataBase> Self() const {
        return std::const_pointer_cast<LegendaryShipDataBase>(weak_from_this().lock());
    }
};
