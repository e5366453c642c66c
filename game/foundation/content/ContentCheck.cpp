/*
 * Walks the authored content and collects findings as text, so that one run can show many problems
 * at once. CheckFiles loads files through the resource system, while CheckPictures reads the JSON
 * directly. CheckReferences and CheckRequiredIdentifiers work on a Database whose lists are
 * already filled. CheckReferences also calls the database's Init methods, so it can change the
 * records it looks at. The checks can be run separately, and an empty list means that nothing was
 * found.
 */
#include "game/foundation/content/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/render/Pictures.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/EnemyShipData.h"
#include "game/foundation/content/IHullTemplate.h"
#include "game/ships/api/PlayerShipData.h"

namespace ContentCheck {
namespace {

// Identifiers that code names.
constexpr std::string_view kShips[] = {"El_Gigante", "Grimjaw", "RisingSun"};
constexpr std::string_view kFlags[] = {"Default",     "Pirate",        "Spain", "Portugal",
                                       "Netherlands", "UnitedKingdom", "France"};
constexpr std::string_view kGuns[] = {"DeckCannon", "HullCannon", "Mortar"};
constexpr ProjectileType kAmmunition[] = {
    ProjectileType::Cannonball, ProjectileType::Fireball,   ProjectileType::Chain,
    ProjectileType::Scatter,    ProjectileType::MortarBall, ProjectileType::NetworkCannonball};

// An empty path counts as no reference and passes. A caller for whose records a template is
// compulsory has to report the empty path itself, as CheckReferences does for ships.
void CheckTemplate(std::vector<std::string>& problems, const std::string& record,
                   const std::string& path) {
    if (!path.empty() && !engine::Templates::Has(path)) {
        problems.push_back(record + ".Path: no template is registered as \"" + path + "\"");
    }
}

// Judges the result of an earlier load and loads nothing itself, so the matching Init call has to
// come first. An empty path passes, since nothing was asked for.
template <class T, class Loaded>
void CheckAsset(std::vector<std::string>& problems, const std::string& record, const char* field,
                const std::string& path, const Loaded& loaded) {
    if (!path.empty() && !loaded) {
        problems.push_back(record + "." + field + ": nothing loads from \"" + path + "\"");
    }
}

}  // namespace

const std::vector<std::string>& CatalogueFolders() {
    static const std::vector<std::string> folders = {"database", "ships", "ammo"};
    SALTREIGN_CONSTANT_STATIC(folders);
    return folders;
}

std::vector<std::string> CheckFiles(const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    // Only the folder part of the answer is used, so "x" stands for any resource name and the
    // result is the content data folder.
    const fs::path data = fs::path(engine::Resources::FileFor("x")).parent_path();
    for (const std::string& folder : folders) {
        const fs::path root = data / folder;
        // The recursive iterator throws on a missing folder, so this is tested first. The
        // remaining folders are still checked.
        if (!fs::is_directory(root)) {
            problems.push_back(folder + ": no such content folder");
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
        // The file system gives entries in no fixed order. Sorting keeps the problem list the same
        // from run to run.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            // Builds the resource name from the file name: relative to the data folder, without
            // extension and with forward slashes, so ships/a.json under the data folder becomes
            // "ships/a".
            std::string path = fs::relative(file, data).replace_extension().generic_string();
            // A new capture for each file, opened before the load, keeps one file's messages from
            // being counted again for the next.
            engine::LogCapture log;
            const auto assets = engine::Resources::LoadAssets(path);
            for (const auto& entry : log.Entries()) {
                // Information lines are no problem; warnings and anything more severe are. The
                // message is passed on as logged, without the path being added.
                if (entry.level >= engine::LogLevel::Warning) problems.push_back(entry.message);
            }
            // Separate from the log test, so a file that loads nothing is reported even if the
            // loader stayed silent.
            if (assets.empty()) problems.push_back(path + ".json: holds no record");
        }
    }
    return problems;
}

std::vector<std::string> CheckReferences(Database& db) {
    std::vector<std::string> problems;
    // This first pass covers the template path alone. CheckTemplate accepts an empty path, but a
    // ship has to have a template, so that case is reported here.
    for (const auto& ship : db.Ships) {
        const std::string name = "Ships[" + ship->ID + "]";
        CheckTemplate(problems, name, ship->Path);
        if (ship->Path.empty()) problems.push_back(name + ".Path: the ship has no template");
    }
    for (const auto& ship : db.Ships) {
        // Both cases were reported by the loop above. Skipping them here avoids a second problem
        // with the same cause.
        if (ship->Path.empty() || !engine::Templates::Has(ship->Path)) continue;
        // Messages logged during the lookups below are not turned into problems; the findings come
        // from the returned values alone.
        engine::LogCapture quiet;
        // A structure record (a ruin left by a destroyed building) has no hull to check.
        IHullTemplate* hull = db.HullTemplate(*ship);
        if (!hull) continue;
        // An escort's hull (a companion of a player's ship) carries the enemy form.
        if (const auto* escort = dynamic_cast<const EnemyShipData*>(hull->HullShipData())) {
            if (!db.GetSail(escort->DefaultSail)) {
                problems.push_back(escort->name() + ".DefaultSail: no sail \"" +
                                   escort->DefaultSail + "\"");
            }
            continue;
        }
        PlayerShipData* data = db.GetShipData(ship->ID);
        if (!data) {
            problems.push_back("Ships[" + ship->ID + "].Path: the template \"" + ship->Path +
                               "\" carries no ship component with player ship data");
            continue;
        }
        if (!db.GetSail(data->DefaultSail)) {
            problems.push_back(data->name() + ".DefaultSail: no sail \"" + data->DefaultSail +
                               "\"");
        }
        // A null entry is a reference that found no asset. It has no name to show, so the problem
        // gives its zero-based position in the list.
        for (std::size_t i = 0; i < data->StatsModifiers.size(); ++i) {
            if (!data->StatsModifiers[i]) {
                problems.push_back(data->name() + ".StatsModifiers[" + std::to_string(i) +
                                   "]: does not resolve");
            }
        }
        for (std::size_t i = 0; i < data->Companions.size(); ++i) {
            const std::string& id = data->Companions[i];
            // An empty companion id is accepted as an unused entry. Other ids are compared with
            // the ship list directly, because a lookup that falls back to the first ship would
            // hide a wrong id.
            const bool listed =
                id.empty() || std::any_of(db.Ships.begin(), db.Ships.end(),
                                          [&id](const auto& s) { return s && s->ID == id; });
            if (!listed) {
                problems.push_back(data->name() + ".Companions[" + std::to_string(i) +
                                   "]: no ship \"" + id + "\"");
            }
        }
    }
    // For enemies and the lists that follow, an empty path is no problem; only a path that is set
    // but not registered is.
    for (const auto& enemy : db.Enemies)
        CheckTemplate(problems, "Enemies[" + enemy->ID + "]", enemy->Path);
    for (const auto& gun : db.Guns) CheckTemplate(problems, "Guns[" + gun->ID + "]", gun->Path);
    // Pickups are identified by the number of their type in the problem text.
    for (const auto& pickup : db.Pickups) {
        CheckTemplate(problems, "Pickups[" + std::to_string(static_cast<int>(pickup->Type)) + "]",
                      pickup->Path);
    }
    for (const auto& object : db.SpecialObjects) {
        CheckTemplate(problems, "SpecialObjects[" + object->ID + "]", object->Path);
    }
    for (const auto& chest : db.TresureChests) {
        CheckTemplate(problems, "TresureChests[" + chest->ID + "]", chest->Path);
    }
    for (const auto& item : db.Items) {
        // Has to come before the check, which treats a set Path with a still empty Icon as a
        // failed load.
        db.InitItem(*item);
        CheckAsset<SpriteAsset>(problems, "Items[" + item->Name + "]", "Path", item->Path,
                                item->Icon);
    }
    // Flags and sails share the same fields, so one generic lambda serves both lists: Path leads
    // to the sprite and Path2 to the texture.
    auto checkFlags = [&](const char* list, const auto& flags) {
        for (const auto& flag : flags) {
            db.InitFlag(*flag);
            const std::string name = std::string(list) + "[" + flag->ID + "]";
            CheckAsset<SpriteAsset>(problems, name, "Path", flag->Path, flag->Icon);
            CheckAsset<TextureAsset>(problems, name, "Path2", flag->Path2, flag->Texture);
        }
    };
    checkFlags("Flags", db.Flags);
    checkFlags("Sails", db.Sails);
    // Here the two paths are the other way round from flags and sails: Path leads to the texture
    // and Path2 to the decal sprite. Swapping them would check each path against the wrong asset.
    for (const auto& sail : db.FactionSails) {
        db.InitFactionSail(*sail);
        const std::string name =
            "FactionSails[" + std::to_string(static_cast<int>(sail->Faction)) + "]";
        CheckAsset<TextureAsset>(problems, name, "Path", sail->Path, sail->Texture);
        CheckAsset<SpriteAsset>(problems, name, "Path2", sail->Path2, sail->Decal);
    }
    // The problem text for quest icons and ship equipment names only the list, so the quoted path
    // is what leads to the record.
    for (const auto& icon : db.QuestIcons) {
        db.InitQuestIcon(*icon);
        CheckAsset<SpriteAsset>(problems, "QuestIcons", "Path", icon->Path, icon->Icon);
    }
    for (const auto& equipment : db.ShipEquipment) {
        db.InitShipEquipment(*equipment);
        CheckAsset<SpriteAsset>(problems, "ShipEquipment", "Path", equipment->Path,
                                equipment->Icon);
    }
    for (const auto& treasure : db.TreasureQuests) {
        db.InitTreasure(*treasure);
        CheckAsset<TreasureData>(problems, "TreasureQuests", "Path", treasure->Path,
                                 treasure->TreasureData);
    }
    // For lists whose entries are the assets themselves. A null entry offers neither id nor path,
    // so its index has to identify it.
    auto checkAssets = [&](const char* list, const auto& assets) {
        for (std::size_t i = 0; i < assets.size(); ++i) {
            if (!assets[i]) {
                problems.push_back(std::string(list) + "[" + std::to_string(i) +
                                   "]: does not resolve");
            }
        }
    };
    checkAssets("Projectiles", db.Projectiles);
    checkAssets("Commanders", db.Commanders);
    checkAssets("SailsUpgrades", db.SailsUpgrades);
    checkAssets("GunsUpgrades", db.GunsUpgrades);
    checkAssets("Settlements", db.Settlements);
    checkAssets("FirstMates", db.FirstMates);
    checkAssets("Skills", db.Skills);
    return problems;
}

std::vector<std::string> CheckRequiredIdentifiers(Database& db) {
    std::vector<std::string> problems;
    // Null entries are passed over, so one unresolved record does not stop the search. An empty
    // list gives false, which reports the identifier as missing.
    auto has = [](const auto& list, auto match) {
        return std::any_of(list.begin(), list.end(),
                           [&](const auto& record) { return record && match(*record); });
    };
    // The emptiness test has to come first, as front() on an empty list is undefined. If this ship
    // is absent altogether, the loop below reports it too, so one cause gives two problems.
    if (db.Ships.empty() || db.Ships.front()->ID != kShips[0]) {
        problems.push_back("Ships: the first ship (every lookup's fallback) must be \"" +
                           std::string(kShips[0]) + "\"");
    }
    for (std::string_view id : kShips) {
        if (!has(db.Ships, [&](const auto& s) { return s.ID == id; })) {
            problems.push_back("Ships: no ship \"" + std::string(id) + "\"");
        }
    }
    // Asks through GetProjectile, so this tests the same lookup by type that other callers of the
    // database use.
    for (ProjectileType type : kAmmunition) {
        if (!db.GetProjectile(type)) {
            problems.push_back("Projectiles: no ammunition of type " +
                               std::to_string(static_cast<int>(type)));
        }
    }
    // Missing cannonballs were already reported by the loop above, so the flag is tested only when
    // the record exists.
    if (ProjectileData* ball = db.GetProjectile(ProjectileType::Cannonball);
        ball && !ball->IsUnlimitedAmmo) {
        problems.push_back(ball->name() + ".IsUnlimitedAmmo: cannonballs must be unlimited");
    }
    // Starts at 1, so the type with value 0 needs no trade good. COUNT is the end marker, and a
    // type added before it is checked without a change here.
    for (int t = 1; t < static_cast<int>(ItemType::COUNT); ++t) {
        if (!has(db.Items, [&](const auto& i) { return i.Type == static_cast<ItemType>(t); })) {
            problems.push_back("Items: no trade good of type " + std::to_string(t));
        }
    }
    for (std::string_view id : kFlags) {
        if (!has(db.Flags, [&](const auto& f) { return f.ID == id; })) {
            problems.push_back("Flags: no flag \"" + std::string(id) + "\"");
        }
    }
    if (!has(db.Sails, [](const auto& s) { return s.ID == "Default"; })) {
        problems.push_back("Sails: no sail \"Default\"");
    }
    if (!has(db.Skins, [](const auto& s) { return s.ID == "Default"; })) {
        problems.push_back("Skins: no skin \"Default\"");
    }
    // The range is written out, not taken from the enum, so a faction numbered above 7 is checked
    // only once this bound is raised. Value 0 is not required.
    for (int f = 1; f <= 7; ++f) {
        if (!has(db.Factions,
                 [&](const auto& r) { return r.Type == static_cast<::Factions>(f); })) {
            problems.push_back("Factions: no faction of type " + std::to_string(f));
        }
    }
    for (std::string_view id : kGuns) {
        if (!has(db.Guns, [&](const auto& g) { return g.ID == id; })) {
            problems.push_back("Guns: no gun \"" + std::string(id) + "\"");
        }
    }
    return problems;
}

}  // namespace ContentCheck

namespace ContentCheck {

std::vector<std::string> CheckPictures() {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    // A table that is already loaded is kept and the file is not read again. If loading fails the
    // check ends here, since without a table every sprite would be listed as lacking a picture.
    if (!engine::Pictures::loaded() &&
        !engine::Pictures::LoadFile(engine::Resources::FileFor("Pictures"))) {
        problems.push_back("Pictures.json: the picture table does not load");
        return problems;
    }
    // Covers the whole data folder, not just the catalogue folders, so sprites stored elsewhere
    // under it are checked as well.
    const fs::path data = fs::path(engine::Resources::FileFor("x")).parent_path();
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    // The order of the tests matters: contains is asked before the const operator[], which must
    // not be used with an absent key.
    auto isSprite = [](const nlohmann::json& j) {
        return j.is_object() && j.contains("$type") && j["$type"] == "SpriteAsset";
    };
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        // With exceptions turned off, malformed text gives a discarded value that is neither
        // object nor array. Such a file adds no names and the walk goes on.
        const nlohmann::json json = nlohmann::json::parse(
            std::string((std::istreambuf_iterator<char>(in)), {}), nullptr, false);
        // A sprite file is named for its sprite; a sheet names each of its sprites.
        std::vector<std::string> names;
        if (isSprite(json)) names.push_back(file.stem().string());
        if (json.is_array()) {
            for (const auto& item : json) {
                // An array may mix sprites with other records. Those others, and sprites without a
                // text name, are passed over because there is nothing to look up.
                if (isSprite(item) && item.contains("name") && item["name"].is_string())
                    names.push_back(item["name"].get<std::string>());
            }
        }
        const std::string where = fs::relative(file, data).generic_string();
        for (const std::string& name : names) {
            if (!engine::Pictures::Find(name))
                problems.push_back(where + ": the sprite " + name + " has no picture");
        }
    }
    std::vector<std::string> lacking;
    // The return value tells whether the font could be opened, and `lacking` receives the names
    // without a character. A font that cannot be opened gives just an information line, so the
    // result does not fail on a machine without it.
    if (engine::Pictures::FontLacks(lacking)) {
        for (const std::string& name : lacking)
            problems.push_back("Pictures.json: the icon font has no character for " + name);
    } else {
        engine::Log::Info("The icon font " + engine::Pictures::fontPath() +
                          " cannot be opened here; its characters are not checked");
    }
    return problems;
}

}  // namespace ContentCheck
