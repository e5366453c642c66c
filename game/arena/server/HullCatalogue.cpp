/*
 * Reads the ship records of a folder into hull stats by network id, and gives a hull back as named
 * values. LoadHullStats lists and sorts the files, then checks each one; ReadStats accepts or
 * refuses its stats as a whole. A refused record is logged and left out without stopping the rest,
 * so callers must expect ids with no entry.
 */
#include "game/arena/server/HullCatalogue.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace Tindrel::ArenaServer {
namespace {

struct Range {
    const char* key;
    float min, max;
};

// The ranges a hull's stats must keep (the match ship clamps the owner's stats to the same).
constexpr Range kWidth{"Width", 1, 100}, kLength{"Length", 1, 200},
    kConeLength{"ConeLength", 1, 1000}, kDamage{"Damage", 0, 10000},
    kHullHealth{"Health", 1, 100000}, kSpeed{"Speed", 0.1f, 100}, kReload{"ReloadSpeed", 50, 60000},
    kOffset{"Offset", -100, 100};

// Starts from the defaults of HullStats and overwrites the stats the record names. One bad stat
// refuses the whole hull, and `why` then names the first that failed.
std::optional<HullStats> ReadStats(const nlohmann::json& stats, std::string& why) {
    if (!stats.is_object()) {
        why = "\"MatchStats\" is not an object";
        return std::nullopt;
    }
    HullStats hull;
    auto read = [&](const Range& range, float& out) {
        const auto it = stats.find(range.key);
        if (it == stats.end()) return true;  // the default stays
        // The type is tested first because get<double> throws on a value that is not a number; the
        // range is tested in double, before the narrowing to float.
        if (!it->is_number() || !std::isfinite(it->get<double>()) ||
            it->get<double>() < range.min || it->get<double>() > range.max) {
            why = std::string("\"") + range.key + "\" is not a number from " +
                  std::to_string(range.min) + " to " + std::to_string(range.max);
            return false;
        }
        out = it->get<float>();
        return true;
    };
    // Takes a detour through float because `read` fills floats; it begins at the default, so an
    // absent key keeps it. A reload of 1500.6 is stored as 1501.
    float reload = static_cast<float>(hull.reloadMs);
    if (!read(kWidth, hull.width) || !read(kLength, hull.length) ||
        !read(kConeLength, hull.coneLength) || !read(kDamage, hull.damage) ||
        !read(kHullHealth, hull.health) || !read(kSpeed, hull.speed) || !read(kReload, reload) ||
        !read(kOffset, hull.offset))
        return std::nullopt;
    hull.reloadMs = std::llround(reload);
    return hull;
}

}  // namespace

std::map<int, HullStats> LoadHullStats(const std::filesystem::path& shipsFolder) {
    std::map<int, HullStats> hulls;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(shipsFolder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    if (error) {
        engine::Log::Warning("Match server: no ship records in " + shipsFolder.string() +
                             "; every hull sails with the default stats");
        return hulls;
    }
    // Directory order is unspecified; sorting makes the first path win each time when two records
    // share a network id.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        auto skip = [&file](const std::string& why) {
            engine::Log::Warning("Match server: the hull of " + file.filename().string() +
                                 " keeps the default stats: " + why);
        };
        std::string unread;
        const std::optional<std::string> text = engine::ReadWholeFile(file, &unread);
        if (!text) {
            skip(unread.empty() ? "the file is gone" : unread);
            continue;
        }
        // With exceptions off, a text that fails to parse gives a discarded value, which is no
        // object and so is refused by the next check.
        const nlohmann::json record = nlohmann::json::parse(*text, nullptr, false);
        if (!record.is_object()) {
            skip("not a JSON object");
            continue;
        }
        const auto stats = record.find("MatchStats");
        if (stats == record.end()) continue;
        const auto id = record.find("NetworkID");
        if (id == record.end() || !id->is_number_integer()) {
            skip("no whole \"NetworkID\"");
            continue;
        }
        std::string why;
        const auto hull = ReadStats(*stats, why);
        if (!hull) {
            skip(why);
            continue;
        }
        const long long key = id->get<long long>();
        // Checked while still a long long, so the cast to int below cannot change the id.
        if (key < 0 || key > 1'000'000) {
            skip("a \"NetworkID\" out of range");
            continue;
        }
        if (!hulls.emplace(static_cast<int>(key), *hull).second)
            skip("a second record of network id " + std::to_string(key));
    }
    return hulls;
}

// The names must match the keys of the ranges above, which read the same stats from the records.
std::map<std::string, float> StatsOf(const HullStats& hull) {
    return {{"Width", hull.width},
            {"Length", hull.length},
            {"ConeLength", hull.coneLength},
            {"Damage", hull.damage},
            {"Health", hull.health},
            {"Speed", hull.speed},
            {"ReloadSpeed", static_cast<float>(hull.reloadMs)},
            {"Offset", hull.offset}};
}

}  // namespace Tindrel::ArenaServer
