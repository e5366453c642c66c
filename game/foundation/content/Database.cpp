/*
 * Builds the catalogue from content files and answers lookups on it. LoadContent merges the files
 * into the lists; a lookup then scans one list through Find, passes the hit to the matching Init
 * method, which fills its empty asset slots, and returns the shared record. Ship data takes one
 * step more: HullTemplate builds the ship's template once as an inactive object and reads the hull
 * component from it. Because results are written back into the records, later lookups reuse what
 * earlier ones loaded.
 */
#include "game/foundation/content/Database.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/content/IHullTemplate.h"
#include "game/foundation/content/SettlementName.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/profile/api/IProfile.h"
#include "game/ships/api/PlayerShipData.h"

namespace {

// The first record of `list` for which `match` holds, or none.
template <class T, class Match>
T* Find(const std::vector<std::shared_ptr<T>>& list, Match match) {
    // Null entries are skipped, so the match functions can take a reference. The pointer returned
    // is borrowed from the list's shared_ptr and lasts only as long as something owns the record.
    for (const auto& record : list) {
        if (record && match(*record)) return record.get();
    }
    return nullptr;
}

using DatabaseAssets::AssetSlot;

// The plain load of a template by path, when the slot is empty and a path is given.
void LoadTemplate(engine::Template& slot, const std::string& path) {
    // A filled slot is never reloaded, which makes the Init methods cheap to call on every lookup.
    // If a load leaves the slot empty, the next lookup tries again.
    if (slot || path.empty()) return;
    slot = AssetSlot<engine::Template>::Plain(path);
}

// The plain load of an asset by path.
template <class T>
void LoadAsset(std::shared_ptr<T>& slot, const std::string& path) {
    if (slot || path.empty()) return;
    slot = AssetSlot<T>::Plain(path);
}

// The sub-asset load: the asset named like the path's last part among those stored at the
// path (a sprite cut from a sheet).
template <class T>
void LoadSubAsset(std::shared_ptr<T>& slot, const std::string& path) {
    // Same guard as the plain loads; only the kind of load differs. A sprite cut from a sheet must
    // come through here, because the path's last part names the sprite and not the sheet.
    if (slot || path.empty()) return;
    slot = AssetSlot<T>::Nested(path);
}

}  // namespace

void Database::LoadContent(std::string_view folder) {
    // Merging appends, so file order decides record order, and with it which duplicate wins and
    // which ship is first and serves as the fallback. Calling this twice for the same folder would
    // put its list entries in twice.
    for (const auto& part : engine::Resources::LoadAll<DatabaseContent>(folder)) MergeFrom(*part);
}

// ---- loading ----

void Database::InitShip(Ship& ship) {
    LoadTemplate(ship.Prefab, ship.Path);
}
void Database::InitEnemy(Enemy& enemy) {
    LoadTemplate(enemy.Prefab, enemy.Path);
}
void Database::InitGun(Gun& gun) {
    LoadTemplate(gun.Prefab, gun.Path);
}
void Database::InitPickup(Pickup& pickup) {
    LoadTemplate(pickup.Prefab, pickup.Path);
}
void Database::InitItem(Item& item) {
    LoadSubAsset(item.Icon, item.Path);
}
void Database::InitQuestIcon(QuestIcon& icon) {
    LoadSubAsset(icon.Icon, icon.Path);
}
void Database::InitShipEquipment(Equipment& equipment) {
    LoadSubAsset(equipment.Icon, equipment.Path);
}
void Database::InitFlag(Flag& flag) {
    // A flag has two paths that need different loads: the icon is a sprite in a sheet, the texture
    // an asset of its own. In InitFactionSail the roles are swapped, with Path for the texture and
    // Path2 for the sheet sprite.
    LoadSubAsset(flag.Icon, flag.Path);
    LoadAsset(flag.Texture, flag.Path2);
}
void Database::InitFactionSail(FactionSail& sail) {
    LoadAsset(sail.Texture, sail.Path);
    LoadSubAsset(sail.Decal, sail.Path2);
}
void Database::InitTreasure(TreasureQuest& treasure) {
    LoadAsset(treasure.TreasureData, treasure.Path);
}

IHullTemplate* Database::HullTemplate(Ship& ship) {
    // The template has to be loaded before it can be built. A ship whose Prefab is still empty
    // after this has nothing to build and gives null.
    InitShip(ship);
    if (!ship.Prefab) return nullptr;
    if (!ship.PrefabRoot) {
        // Built inactive, so that no creation hook runs and nothing of it takes part in a
        // scene; kept across scene loads like the catalogue itself.
        engine::GameObject* root = engine::GameObject::Create(ship.Prefab.name());
        // Must come before the builder runs, since components added to an active object could
        // start taking part in the scene.
        root->SetActive(false);
        engine::Object::DontDestroyOnLoad(root);
        try {
            ship.Prefab.builder()(*root);
        } catch (const std::exception& e) {
            engine::Log::Error("The template of ship " + ship.ID + " failed to build: " + e.what());
        }
        // Stored even when the builder threw, so a failing template is logged once and not rebuilt
        // on each call. The component lookup below then sees whatever was added before the
        // exception.
        ship.PrefabRoot = root;
    }
    return ship.PrefabRoot ? ship.PrefabRoot->GetComponent<IHullTemplate>() : nullptr;
}

// ---- ships ----

Database::Ship* Database::GetShip(std::string_view ID) {
    // Handled first because both the empty-id case and the fallback below call front(), which is
    // undefined on an empty list.
    if (Ships.empty()) {
        engine::Log::Error("Unable to find Ship: " + std::string(ID));
        return nullptr;
    }
    Ship* ship =
        ID.empty() ? Ships.front().get() : Find(Ships, [&](const Ship& s) { return s.ID == ID; });
    if (!ship) {
        engine::Log::Error("Unable to find Ship: " + std::string(ID));
        ship = Ships.front().get();
    }
    if (ship) InitShip(*ship);
    return ship;
}

Database::Ship* Database::GetShip(int index) {
    const int last = static_cast<int>(Ships.size()) - 1;
    // The inner min caps at the last position and the outer max lifts negatives to 0. With three
    // ships, index 7 gives 2 and index -4 gives 0. With no ships, last is -1 and at becomes 0,
    // which is why the next line tests last before indexing.
    const int at = std::max(0, std::min(index, last));
    Ship* ship = last >= 0 ? Ships[static_cast<std::size_t>(at)].get() : nullptr;
    if (!ship) {
        engine::Log::Error("Unable to find Ship!");
        return nullptr;
    }
    InitShip(*ship);
    return ship;
}

Database::Ship* Database::GetShipByNetworkID(int ID) {
    Ship* ship = Find(Ships, [&](const Ship& s) { return s.NetworkID == ID; });
    if (!ship) {
        engine::Log::Error("Unable to find Ship: " + std::to_string(ID));
        ship = Ships.empty() ? nullptr : Ships.front().get();
    }
    if (ship) InitShip(*ship);
    return ship;
}

Database::Ship* Database::FindShipByNetworkID(int ID) {
    // Records without a network id hold -1, so without this test a request for -1 would match the
    // first of them. Unlike GetShipByNetworkID, a miss here is silent and has no fallback, so the
    // caller can tell an unknown id from a real one.
    if (ID < 0) return nullptr;
    Ship* ship = Find(Ships, [&](const Ship& s) { return s.NetworkID == ID; });
    if (ship) InitShip(*ship);
    return ship;
}

int Database::GetShipIndex(std::string_view ID, bool ShopIndex) {
    int shopShips = 0;
    for (std::size_t i = 0; i < Ships.size(); ++i) {
        // Take ships A (shop), B (not for sale) and C (shop). C is at 2 in the full list but at 1
        // in the shop list, because B is skipped without being counted. Asking for B with
        // ShopIndex gives 0, the same answer as for A, so 0 alone does not prove a match.
        const Ship& ship = *Ships[i];
        if (!ShopIndex) {
            if (ship.ID == ID) return static_cast<int>(i);
            continue;
        }
        if (!ship.ShopItem) continue;
        if (ship.ID == ID) return shopShips;
        ++shopShips;
    }
    return 0;
}

int Database::GetShipIndex(int NetworkID) {
    for (std::size_t i = 0; i < Ships.size(); ++i) {
        if (Ships[i]->NetworkID == NetworkID) return static_cast<int>(i);
    }
    return 0;
}

std::string Database::GetShipId(const ShipDataObject* shipdata) {
    for (const auto& ship : Ships) {
        // Compares addresses, not contents, so only the very object the template's hull carries
        // will match. The search may load and build the template of every ship up to the match;
        // later calls reuse the built roots.
        IHullTemplate* hull = HullTemplate(*ship);
        if (hull && hull->HullShipData() == shipdata) return ship->ID;
    }
    return "";
}

PlayerShipData* Database::GetShipData(std::string_view id) {
    Ship* ship = GetShip(id);
    IHullTemplate* hull = ship ? HullTemplate(*ship) : nullptr;
    // GetShip falls back to the first ship, so an unknown id yields that ship's data after
    // GetShip's own log line. The cast gives null when the hull carries another kind of ship data,
    // and that ends in the log below just like a missing hull.
    auto* data = hull ? dynamic_cast<PlayerShipData*>(hull->HullShipData()) : nullptr;
    if (!data) engine::Log::Error("Unable to get PlayerShipData in ship " + std::string(id));
    return data;
}

PlayerShipData* Database::GetShipData(int index) {
    Ship* ship = GetShip(index);
    IHullTemplate* hull = ship ? HullTemplate(*ship) : nullptr;
    auto* data = hull ? dynamic_cast<PlayerShipData*>(hull->HullShipData()) : nullptr;
    if (!data)
        engine::Log::Error("Unable to get PlayerShipData in ship index" + std::to_string(index));
    return data;
}

// ---- other lists ----

Database::Enemy* Database::GetEnemy(std::string_view ID) {
    Enemy* enemy = Find(Enemies, [&](const Enemy& e) { return e.ID == ID; });
    if (!enemy) {
        engine::Log::Error("Unable to find Enemy!");
        return nullptr;
    }
    InitEnemy(*enemy);
    return enemy;
}

Database::Gun* Database::GetGun(std::string_view ID) {
    Gun* gun = Find(Guns, [&](const Gun& g) { return g.ID == ID; });
    if (!gun) {
        engine::Log::Error("Unable to find Gun!");
        return nullptr;
    }
    InitGun(*gun);
    return gun;
}

Database::Pickup* Database::GetPickup(PickupType type) {
    Pickup* pickup = Find(Pickups, [&](const Pickup& p) { return p.Type == type; });
    if (!pickup) {
        engine::Log::Error("Unable to find Pickup!");
        return nullptr;
    }
    InitPickup(*pickup);
    return pickup;
}

Database::Item* Database::GetItem(ItemType type) {
    Item* item = Find(Items, [&](const Item& i) { return i.Type == type; });
    if (!item) {
        engine::Log::Error("Unable to find inventroy object!");
        return nullptr;
    }
    InitItem(*item);
    return item;
}

ProjectileData* Database::GetProjectile(ProjectileType type) {
    // A miss is silent, and there is no Init step: the scan's result goes straight to the caller.
    return Find(Projectiles, [&](const ProjectileData& p) { return p.Type == type; });
}

Database::Faction* Database::GetFaction(::Factions type) {
    return Find(Factions, [&](const Faction& f) { return f.Type == type; });
}

Database::Flag* Database::GetFlag(std::string_view ID) {
    if (ID.empty()) return nullptr;
    Flag* flag = Find(Flags, [&](const Flag& f) { return f.ID == ID; });
    if (flag) InitFlag(*flag);
    return flag;
}

Database::Flag* Database::GetFlag(int networkID) {
    Flag* flag = Find(Flags, [&](const Flag& f) { return f.NetworkID == networkID; });
    if (flag) InitFlag(*flag);
    return flag;
}

std::shared_ptr<Database::Flag> Database::GetSail(std::string_view ID) {
    // Callers can tell the cases apart: an empty id gives a usable blank record, while an unknown
    // id gives null. The blank one is not in the list, so changing it does not touch the
    // catalogue. This is also why the method returns a shared_ptr and not a raw pointer.
    if (ID.empty()) return std::make_shared<Flag>();
    for (const auto& sail : Sails) {
        if (sail->ID == ID) {
            InitFlag(*sail);
            return sail;
        }
    }
    return nullptr;
}

std::shared_ptr<Database::Flag> Database::GetSail(int networkID) {
    for (const auto& sail : Sails) {
        if (sail->NetworkID == networkID) {
            InitFlag(*sail);
            return sail;
        }
    }
    return nullptr;
}

Database::FactionSail* Database::GetFactionSail(::Factions faction) {
    FactionSail* sail =
        Find(FactionSails, [&](const FactionSail& s) { return s.Faction == faction; });
    if (!sail) {
        engine::Log::Error("No Faction Sail found!");
        return nullptr;
    }
    InitFactionSail(*sail);
    return sail;
}

Database::Skin* Database::GetSkin(std::string_view ID) {
    if (ID.empty()) return nullptr;
    if (Skin* skin = Find(Skins, [&](const Skin& s) { return s.ID == ID; })) return skin;
    // Reached only for a non-empty id that no skin has; the result is null if the catalogue has no
    // "Default" skin either.
    return Find(Skins, [](const Skin& s) { return s.ID == "Default"; });
}

std::vector<std::shared_ptr<Database::Skin>> Database::GetSkinGroup(SkinType skinType) {
    std::vector<std::shared_ptr<Skin>> group;
    for (const auto& skin : Skins) {
        // The group keeps the catalogue's order and shares its records, so a change made through
        // the group shows in every later lookup. No match gives an empty vector.
        if (skin->SkinType == skinType) group.push_back(skin);
    }
    return group;
}

std::shared_ptr<SpriteAsset> Database::GetQuestIcon(QuestType ID, bool mainQuest) {
    QuestIcon* icon = Find(QuestIcons, [&](const QuestIcon& q) {
        return mainQuest ? q.MainQuest : (q.QuestType == ID && !q.MainQuest);
    });
    if (!icon) {
        engine::Log::Error("No QuestIcon found!");
        return nullptr;
    }
    InitQuestIcon(*icon);
    // A record found without a path has no icon to load, so this can be null without the log line
    // above.
    return icon->Icon;
}

Database::Equipment* Database::GetEquipment(EquipmentType type, int tier) {
    Equipment* equipment =
        Find(ShipEquipment, [&](const Equipment& e) { return e.Type == type && e.Tier == tier; });
    if (!equipment) {
        engine::Log::Error("Unable to find equipment of type " +
                           std::to_string(static_cast<int>(type)) + " and tier " +
                           std::to_string(tier));
        return nullptr;
    }
    InitShipEquipment(*equipment);
    return equipment;
}

Database::TreasureQuest* Database::GetTreasureQuest(TreasureID treasureID) {
    TreasureQuest* quest =
        Find(TreasureQuests, [&](const TreasureQuest& t) { return t.TreasureID == treasureID; });
    if (!quest) {
        engine::Log::Error("Unable to find TreasureQuest!");
        return nullptr;
    }
    InitTreasure(*quest);
    return quest;
}

Database::SpecialObject* Database::GetSpecialObject(std::string_view ID) {
    SpecialObject* object =
        Find(SpecialObjects, [&](const SpecialObject& s) { return s.ID == ID; });
    if (!object) engine::Log::Error("No Special Object found!");
    return object;
}

Database::TresureChest* Database::GetTresureChest(std::string_view ID) {
    TresureChest* chest = Find(TresureChests, [&](const TresureChest& c) { return c.ID == ID; });
    if (!chest) engine::Log::Error("No Tresure Chest found!");
    return chest;
}

CommanderDataObject* Database::GetCommander(std::string_view Name) {
    CommanderDataObject* commander =
        Find(Commanders, [&](const CommanderDataObject& c) { return c.name() == Name; });
    if (!commander) engine::Log::Error("Unable to find Commander!");
    return commander;
}

StatsModifiere* Database::GetSailUpgrade(std::string_view id) {
    return Find(SailsUpgrades, [&](const SailsModifiere& s) { return s.ID == id; });
}

GunModifiere* Database::GetGunUpgrade(std::string_view id) {
    return Find(GunsUpgrades, [&](const GunModifiere& g) { return g.ID == id; });
}

BaseUpgradeItemData* Database::GetFirstMateBaseInfo(std::string_view ID) {
    return Find(FirstMates, [&](const BaseUpgradeItemData& f) { return f.ID == ID; });
}

std::string Database::GetWeightRandomFirstMateName() {
    // Each first mate's weight is the square of its share of the summed weights, rounded up:
    // 1 for every positive Weight, 0 for a Weight of 0. The draw is uniform over the total.
    float sum = 0.0f;
    for (const auto& mate : FirstMates) sum += static_cast<float>(mate->Weight);
    std::vector<std::pair<const std::string*, int>> table;
    int total = 0;
    for (const auto& mate : FirstMates) {
        int weight = 0;
        if (mate->Weight > 0 && sum > 0.0f) {
            const float share = static_cast<float>(mate->Weight) / sum;
            // For weights 1 and 3 the shares are 0.25 and 0.75, their squares 0.0625 and 0.5625,
            // and both round up to 1. The total is then 2 and each mate has one chance in two.
            weight = static_cast<int>(std::ceil(share * share));
        }
        table.emplace_back(&mate->ID, weight);
        total += weight;
    }
    // Covers an empty list and one where no mate has a positive weight, so the draw below always
    // has a non-empty range.
    if (total <= 0) return "";
    int pick = engine::Random::Range(0, total);
    for (const auto& [id, weight] : table) {
        // Walks the table, taking each weight off the pick until it falls inside an entry. With
        // weights 1, 0 and 1, a pick of 0 gives the first mate; a pick of 1 becomes 0, passes the
        // zero-weight entry, since 0 < 0 is false, and gives the third.
        if (pick < weight) return *id;
        pick -= weight;
    }
    return "";
}

Quorvale::Hub::ShopData* Database::GetSettlement(LocationID ID) {
    return Find(Settlements, [&](const Quorvale::Hub::ShopData& s) {
        auto addon = s.GetAddon<Quorvale::Hub::SettlementAddon>();
        // A shop record without the settlement add-on cannot match, whatever location is asked
        // for.
        return addon && addon->Location == ID;
    });
}

std::string SettlementName(::LocationID location) {
    Database* db = Database::Instance();
    // A missing catalogue and an unknown location both end in an empty string, so callers need no
    // check of their own before using the text.
    const Quorvale::Hub::ShopData* settlement = db ? db->GetSettlement(location) : nullptr;
    return settlement ? engine::LocalizationManager::GetTranslation(settlement->Name())
                      : std::string();
}

Quorvale::Hub::ShopData* Database::GetRandomSettlement() {
    const int n = static_cast<int>(Settlements.size());
    const int start = n > 0 ? engine::Random::Range(0, n) : 0;
    for (int i = 0; i < n; ++i) {
        // The modulo wraps the scan, so each entry is visited once: with four entries and start 3
        // the order is 3, 0, 1, 2. An eligible entry also takes the starts that fall on unsuitable
        // entries just before it. If 0 and 1 are unsuitable and 2 and 3 eligible, entry 2 is
        // returned for starts 0, 1 and 2.
        const auto& entry = Settlements[static_cast<std::size_t>((start + i) % n)];
        if (!entry) continue;
        auto addon = entry->GetAddon<Quorvale::Hub::SettlementAddon>();
        if (addon && addon->Location != LocationID::Hub && addon->Faction != ::Factions::None) {
            return entry.get();
        }
    }
    engine::Log::Error("Could not find random settlement, returning null.");
    return nullptr;
}

Database::DialogueCharacter* Database::GetDialogueCharacter(std::string_view id) {
    std::string key(id);
    // The profile is consulted only for these two ids, so other characters can be looked up
    // without a profile provider. Either id leads to the same character, and a gender value other
    // than 0 or 1 leaves the requested id as it was.
    if (key == "TutorialGirl" || key == "TutorialGuy") {
        const int gender = providers::Provider<IProfile>::Get().QuartermasterGender();
        if (gender == 1) key = "TutorialGirl";
        if (gender == 0) key = "TutorialGuy";
    }
    return Find(DialogueCharacters, [&](const DialogueCharacter& d) { return d.Id == key; });
}
