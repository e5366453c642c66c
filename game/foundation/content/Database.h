#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/content/DatabaseFields.h"
#include "game/foundation/content/DatabaseItem.h"
#include "game/foundation/core/Singleton.h"

class PlayerShipData;
class ShipDataObject;
class IHullTemplate;

// The game's content catalogue: one game-wide service whose lists of content records come from
// its template "Singleton/Database" (content files under "database/"). Code never adds to or
// removes from the lists.
//
// Every lookup is a linear scan of one list in authored order; the first match wins. Records
// are handed out by reference (the catalogue's own objects). The templates, sprites and
// textures a record names by path are loaded the first time a lookup returns the record and
// kept in it. A key that matches nothing is never an error to the caller: the ship lookups
// fall back to the first ship, the others answer with nothing (or the documented fallback),
// and the log line is the only report. Main loop only: lookups write into shared records.
class Database : public Singleton<Database>, public DatabaseFields {
public:
    // Generic asset slots (DatabaseItem.h).
    using DBItem = DatabaseAssets::DBItem;
    template <class T>
    using DatabaseItem = DatabaseAssets::DatabaseItem<T>;
    template <class T>
    using DatabaseNestedItem = DatabaseAssets::DatabaseNestedItem<T>;
    using DatabaseSceneObject = DatabaseAssets::DatabaseSceneObject;
    using DatabaseSprite = DatabaseAssets::DatabaseSprite;

    // Fills the lists from every catalogue content file under `folder` (in path order).
    void LoadContent(std::string_view folder);

    // ---- ships ----
    // "" gives the first ship; an unknown id logs "Unable to find Ship: <id>" and gives the
    // first ship too.
    Ship* GetShip(std::string_view ID);
    // The ship at `index` clamped to the list; "Unable to find Ship!" when there is none.
    Ship* GetShip(int index);
    // The first ship with that network id, else the first ship after "Unable to find Ship: <n>".
    Ship* GetShipByNetworkID(int ID);
    // The first ship with that network id, or none (for ids from outside: a backend's or a
    // peer's). -1 is the id of a record that has none, so it finds nothing.
    Ship* FindShipByNetworkID(int ID);
    // The position of the first ship with that id; with ShopIndex, the number of shop ships
    // before the first shop ship with that id. 0 when none matches.
    int GetShipIndex(std::string_view ID, bool ShopIndex);
    // The position of the first ship with that network id, 0 when none.
    int GetShipIndex(int NetworkID);
    // The id of the first ship whose template's ship component carries `shipdata`; "".
    std::string GetShipId(const ShipDataObject* shipdata);
    // The player data of GetShip(id)'s template, or none with a log.
    PlayerShipData* GetShipData(std::string_view id);
    PlayerShipData* GetShipData(int index);

    // ---- other lists ----
    Enemy* GetEnemy(std::string_view ID);
    Gun* GetGun(std::string_view ID);
    Pickup* GetPickup(PickupType type);
    Item* GetItem(ItemType type);
    ProjectileData* GetProjectile(ProjectileType type);
    Faction* GetFaction(::Factions type);
    // "" gives nothing at once.
    Flag* GetFlag(std::string_view ID);
    Flag* GetFlag(int networkID);
    // "" gives a new blank record (NetworkID -1) on every call, owned by the caller.
    std::shared_ptr<Flag> GetSail(std::string_view ID);
    std::shared_ptr<Flag> GetSail(int networkID);
    FactionSail* GetFactionSail(::Factions faction);
    // "" gives nothing; an unknown id gives the "Default" skin, or nothing.
    Skin* GetSkin(std::string_view ID);
    std::vector<std::shared_ptr<Skin>> GetSkinGroup(SkinType skinType);
    // With mainQuest, the first main-quest icon whatever the kind; otherwise the first icon of
    // that kind that is not a main-quest icon.
    std::shared_ptr<SpriteAsset> GetQuestIcon(QuestType ID, bool mainQuest);
    Equipment* GetEquipment(EquipmentType type, int tier);
    TreasureQuest* GetTreasureQuest(TreasureID treasureID);
    SpecialObject* GetSpecialObject(std::string_view ID);
    TresureChest* GetTresureChest(std::string_view ID);
    // By the commander asset's own name, not its Name field.
    CommanderDataObject* GetCommander(std::string_view Name);
    StatsModifiere* GetSailUpgrade(std::string_view id);
    GunModifiere* GetGunUpgrade(std::string_view id);
    BaseUpgradeItemData* GetFirstMateBaseInfo(std::string_view ID);
    // A first mate's id drawn among those with a positive Weight (all equally likely); ""
    // when there is none.
    std::string GetWeightRandomFirstMateName();
    // The first settlement whose settlement add-on has that location.
    Quorvale::Hub::ShopData* GetSettlement(LocationID ID);
    // A settlement that is neither the hub nor without a faction, starting the search at a
    // random position; none with a log when there is none.
    Quorvale::Hub::ShopData* GetRandomSettlement();
    // "TutorialGirl" and "TutorialGuy" name the quartermaster of the profile's gender.
    DialogueCharacter* GetDialogueCharacter(std::string_view id);

    // ---- loading by path (a found record loads what it lacks) ----
    void InitShip(Ship& ship);
    void InitEnemy(Enemy& enemy);
    void InitGun(Gun& gun);
    void InitPickup(Pickup& pickup);
    void InitItem(Item& item);
    void InitQuestIcon(QuestIcon& icon);
    void InitShipEquipment(Equipment& equipment);
    void InitFlag(Flag& flag);
    void InitFactionSail(FactionSail& sail);
    void InitTreasure(TreasureQuest& treasure);
    void InitProjectile(ProjectileData& projectile) {}
    // The hull component on the root of the ship's template (built once, inactive); none for
    // a structure record such as a ruin.
    IHullTemplate* HullTemplate(Ship& ship);

protected:
    void Ini() override {}
};
