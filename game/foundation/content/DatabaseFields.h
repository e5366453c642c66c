#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "engine/core/RecordFields.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/arena/api/PickupType.h"
#include "game/economy/api/TreasuryItemsData.h"
#include "game/foundation/content/AnimationCurveDatabase.h"
#include "game/foundation/content/CommanderDataObject.h"
#include "game/foundation/content/SailsModifiere.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/foundation/content/TextureAsset.h"
#include "game/foundation/core/ResourceMaterial.h"
#include "game/foundation/core/ResourceSprite.h"
#include "game/hub/api/ShopData.h"
#include "game/items/api/BaseUpgradeItemData.h"
#include "game/items/api/EquipmentType.h"
#include "game/items/api/GlobalStats.h"
#include "game/items/api/ItemType.h"
#include "game/items/api/SkillUpgradeItemData.h"
#include "game/liveops/api/PushRewardData.h"
#include "game/net/api/DivisionsData.h"
#include "game/quests/api/Factions.h"
#include "game/quests/api/MainQuestline.h"
#include "game/quests/api/QuestType.h"
#include "game/quests/api/SettlementGlobalData.h"
#include "game/quests/api/StoryQuestline.h"
#include "game/ships/api/GunModifiere.h"
#include "game/ships/api/PowerUpData.h"
#include "game/ships/api/ProjectileData.h"
#include "game/ships/api/ShipClass.h"
#include "game/worldmap/api/LegendaryShipDataBase.h"
#include "game/worldmap/api/LocationID.h"
#include "game/worldmap/api/LocationType.h"
#include "game/worldmap/api/TreasureID.h"
#include "game/worldmap/mapscene/api/TreasureData.h"

namespace engine {
class GameObject;
}
// Components of the world map that a location's entry refers to; the catalogue only holds
// handles to them.
class MapIcon;
class MapIconUI;

enum class FlagCategory : int { National = 0, Special = 1, Default = 2, Event = 3 };

SALTREIGN_ENUM(FlagCategory, "FlagCategory", {National, "National"}, {Special, "Special"},
               {Default, "Default"}, {Event, "Event"})

enum class SkinType : int {
    None = 0,
    ShipWreck = 1,
    Empire = 2,
    SteamPunk = 3,
    SeaStorm = 4,
    RoyalArmor = 5,
    KingOfWaves = 6,
    Holy = 7,
};

SALTREIGN_ENUM(SkinType, "SkinType", {None, "None"}, {ShipWreck, "ShipWreck"}, {Empire, "Empire"},
               {SteamPunk, "SteamPunk"}, {SeaStorm, "SeaStorm"}, {RoyalArmor, "RoyalArmor"},
               {KingOfWaves, "KingOfWaves"}, {Holy, "Holy"})

enum class MapIconSize : int { NoIcon = 0, IconSmall = 80, IconMedium = 100, IconLarge = 150 };
enum class StatNames : int {
    Damage = 1,
    Health = 2,
    Sails = 3,
    Speed = 4,
    Reload = 5,
    Crew = 6,
    Cargo = 7,
};
enum class RewardCardType : int { Equipment = 0, FirstMate = 1, Skill = 2 };

// The catalogue's lists and single records, and its record types. The catalogue (Database)
// holds one set; its template reads them from the content files under "database/", one
// DatabaseContent record per file, each giving some of the fields.
//
// Asset fields (Prefab, Icon, Texture, Decal, TreasureData) are not read from the files: they
// are loaded from Path / Path2 the first time a lookup returns the record. Records are shared:
// lookups hand out the catalogue's own objects.
class DatabaseFields {
public:
    struct Ship {
        std::string ID;
        engine::Template Prefab;
        int LevelRequirement = -1;  // level from which generated enemies may use it; -1 never
        bool ShopItem = false;      // sold in the shipyard
        int NetworkID = -1;
        std::string Path;  // template path
        // The template built once, inactive, so that its components can be read without
        // instantiating it; kept for as long as the catalogue lives.
        engine::Ref<engine::GameObject> PrefabRoot;

        SALTREIGN_RECORD("Ship", ID, LevelRequirement, ShopItem, NetworkID, Path)
    };
    struct Enemy {
        std::string ID;
        engine::Template Prefab;
        std::string Path;
        SALTREIGN_RECORD("Enemy", ID, Path)
    };
    struct Gun {
        std::string ID;
        engine::Template Prefab;
        std::string Path;
        SALTREIGN_RECORD("Gun", ID, Path)
    };
    struct Pickup {
        PickupType Type = PickupType::None;
        engine::Template Prefab;
        std::string Path;
        SALTREIGN_RECORD("Pickup", Type, Path)
    };
    struct Flag {
        std::string ID;
        std::shared_ptr<SpriteAsset> Icon;
        std::shared_ptr<TextureAsset> Texture;
        bool HasMenuOutline = false;
        int NetworkID = -1;
        std::string Path;   // of the icon (a sprite in a sheet)
        std::string Path2;  // of the texture
        FlagCategory FlagCat = FlagCategory::National;
        SALTREIGN_RECORD("Flag", ID, HasMenuOutline, NetworkID, Path, Path2, FlagCat)
    };
    struct Skin {
        std::string ID;
        ::ShipClass ShipClass{};
        ::SkinType SkinType = ::SkinType::None;
        Quorvale::Utility::ResourceMaterial Material;  // loaded by its user when first read
        Quorvale::Utility::ResourceSprite Icon;        // loaded by its user when first read
        SALTREIGN_RECORD("Skin", ID, ShipClass, SkinType, Material, Icon)
    };
    struct Item {
        ItemType Type = ItemType::None;
        std::string Name;
        std::shared_ptr<SpriteAsset> Icon;
        std::string Path;
        SALTREIGN_RECORD("Item", Type, Name, Path)
    };
    struct Faction {
        ::Factions Type = ::Factions::None;
        Quorvale::Utility::ResourceSprite Icon;        // loaded by its user when first read
        Quorvale::Utility::ResourceSprite Settlement;  // loaded by its user when first read
        SALTREIGN_RECORD("Faction", Type, Icon, Settlement)
    };
    struct DialogueCharacter {
        std::string Id;
        std::string Name;
        Quorvale::Utility::ResourceSprite Sprite;  // loaded by its user when first read
        SALTREIGN_RECORD("DialogueCharacter", Id, Name, Sprite)
    };
    struct Location {
        ::LocationType LocationType = ::LocationType::Hub;
        ::LocationID LocationID = ::LocationID::None;
        std::shared_ptr<SpriteAsset> SpriteIcon;
        MapIconSize IconSize = MapIconSize::NoIcon;
        std::string Path;
        std::shared_ptr<Quorvale::Hub::ShopData> ShopData;
        engine::Ref<MapIconUI> MapIconTemplate;
        bool ConstantQuestRequirement = false;
        engine::Ref<::MapIcon> MapIcon;
        SALTREIGN_RECORD("Location", LocationType, LocationID, SpriteIcon, IconSize, Path, ShopData,
                         ConstantQuestRequirement)
    };
    struct QuestIcon {
        ::QuestType QuestType = ::QuestType::Kill;
        std::shared_ptr<SpriteAsset> Icon;
        bool MainQuest = false;
        std::string Path;
        SALTREIGN_RECORD("QuestIcon", QuestType, MainQuest, Path)
    };
    struct FactionSail {
        std::shared_ptr<TextureAsset> Texture;
        std::shared_ptr<SpriteAsset> Decal;
        ::Factions Faction = ::Factions::None;
        std::string Path;   // of the texture
        std::string Path2;  // of the decal (a sprite in a sheet)
        SALTREIGN_RECORD("FactionSail", Faction, Path, Path2)
    };
    struct TreasureQuest {
        ::TreasureID TreasureID = ::TreasureID::Treasure_1;
        std::shared_ptr<::TreasureData> TreasureData;
        std::string Path;
        SALTREIGN_RECORD("TreasureQuest", TreasureID, Path)
    };
    struct Equipment {
        int Tier = 0;
        EquipmentType Type = EquipmentType::NotAnEquip;
        std::shared_ptr<SpriteAsset> Icon;
        std::string Path;
        SALTREIGN_RECORD("Equipment", Tier, Type, Path)
    };
    struct SpecialObject {
        std::string ID;
        engine::Template Prefab;
        std::shared_ptr<AnimationCurveDatabase> Scriptableobject;
        std::string Path;
        SALTREIGN_RECORD("SpecialObject", ID, Scriptableobject, Path)
    };
    struct TresureChest {
        std::string ID;
        engine::Template Prefab;
        std::string Path;
        SALTREIGN_RECORD("TresureChest", ID, Path)
    };
    struct StatIcon {
        StatNames Stat = StatNames::Damage;
        std::shared_ptr<SpriteAsset> Icon;
        SALTREIGN_RECORD("StatIcon", Stat, Icon)
    };
    // No list holds these two.
    struct QuestLocation {
        LocationID Location = LocationID::None;
    };
    struct RewardCards {
        RewardCardType RewardType = RewardCardType::Equipment;
        engine::Template RewardCardPrefab;
        engine::Template UpgradeCardPrefab;
    };

    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    List<Ship> Ships;  // the first ship is the ship lookups' fallback
    List<Enemy> Enemies;
    List<Gun> Guns;
    List<Pickup> Pickups;
    List<DialogueCharacter> DialogueCharacters;
    List<Item> Items;
    List<Flag> Flags;
    List<Flag> Sails;
    List<Skin> Skins;
    List<Faction> Factions;
    List<ProjectileData> Projectiles;
    std::shared_ptr<::GlobalStats> GlobalStats;
    std::shared_ptr<::MainQuestline> MainQuestline;
    std::shared_ptr<::StoryQuestline> StoryQuestline;
    std::shared_ptr<SettlementGlobalData> SettlementData;
    std::shared_ptr<TreasuryItemsData> GlobalTreasuryItems;
    std::shared_ptr<::PushRewardData> PushRewardData;
    std::shared_ptr<::PowerUpData> PowerUpData;
    std::shared_ptr<Quorvale::Divisions::DivisionsData> DivisionsData;
    List<StatIcon> StatIcons;
    List<Location> Locations;
    List<TreasureQuest> TreasureQuests;
    List<CommanderDataObject> Commanders;
    List<SailsModifiere> SailsUpgrades;
    List<FactionSail> FactionSails;
    List<GunModifiere> GunsUpgrades;
    List<QuestIcon> QuestIcons;
    List<Equipment> ShipEquipment;
    List<SpecialObject> SpecialObjects;
    List<TresureChest> TresureChests;
    List<Quorvale::Hub::ShopData> Settlements;
    List<BaseUpgradeItemData> FirstMates;
    List<SkillUpgradeItemData> Skills;
    List<LegendaryShipDataBase> LegendaryShipData;
    List<LegendaryShipDataBase> BossShipData;
    std::shared_ptr<BaseUpgradeItemData> Cannon;
    std::shared_ptr<BaseUpgradeItemData> Hull;
    std::shared_ptr<BaseUpgradeItemData> Sail;

    // Reads the fields a content file gives; absent ones keep their values.
    void ReadFields(const nlohmann::json& json, engine::JsonReader& reader);
    // Appends the other set's lists to these and takes its single records that are set.
    void MergeFrom(const DatabaseFields& other);

    // Calls f(name, field) for every field, in declared order.
    template <class F>
    void ForEachField(F&& f);
};

// One content file of the catalogue's template.
class DatabaseContent : public engine::ContentRecord, public DatabaseFields {
public:
    static constexpr std::string_view kSerialName = "DatabaseContent";
};

template <class F>
void DatabaseFields::ForEachField(F&& f) {
    f("Ships", Ships);
    f("Enemies", Enemies);
    f("Guns", Guns);
    f("Pickups", Pickups);
    f("DialogueCharacters", DialogueCharacters);
    f("Items", Items);
    f("Flags", Flags);
    f("Sails", Sails);
    f("Skins", Skins);
    f("Factions", Factions);
    f("Projectiles", Projectiles);
    f("GlobalStats", GlobalStats);
    f("MainQuestline", MainQuestline);
    f("StoryQuestline", StoryQuestline);
    f("SettlementData", SettlementData);
    f("GlobalTreasuryItems", GlobalTreasuryItems);
    f("PushRewardData", PushRewardData);
    f("PowerUpData", PowerUpData);
    f("DivisionsData", DivisionsData);
    f("StatIcons", StatIcons);
    f("Locations", Locations);
    f("TreasureQuests", TreasureQuests);
    f("Commanders", Commanders);
    f("SailsUpgrades", SailsUpgrades);
    f("FactionSails", FactionSails);
    f("GunsUpgrades", GunsUpgrades);
    f("QuestIcons", QuestIcons);
    f("ShipEquipment", ShipEquipment);
    f("SpecialObjects", SpecialObjects);
    f("TresureChests", TresureChests);
    f("Settlements", Settlements);
    f("FirstMates", FirstMates);
    f("Skills", Skills);
    f("LegendaryShipData", LegendaryShipData);
    f("BossShipData", BossShipData);
    f("Cannon", Cannon);
    f("Hull", Hull);
    f("Sail", Sail);
}
