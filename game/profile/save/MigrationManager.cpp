/*
 * Upgrades a stored save step by step until it carries the current version number.
 * ProcessMigration reads the stored version, and RunMigrationForSave finds the step for it, runs
 * it, stores the new number and goes on from there. The step itself works on values read and
 * written through SecurePlayerPrefs, so a save has to be loaded first. It also needs the catalogue
 * handed to SetCatalogue beforehand: without it the currencies are still converted, but no item
 * gets a tier and the equipment counts for nothing.
 */
#include "game/profile/save/MigrationManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/serial/Serial.h"
#include "engine/serial/Xml.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/profile/save/SecurePlayerPrefs.h"

using engine::Log;

namespace {

MigrationManager::Catalogue& CatalogueSlot() {
    static MigrationManager::Catalogue catalogue;
    SALTREIGN_RESET_LOCAL(catalogue, catalogue = MigrationManager::Catalogue{});
    return catalogue;
}

// The count stored under `key` becomes 20 times itself, held within an int: one too large for
// the product keeps the largest an int holds. A count below 0 is damaged (no balance or tally
// goes there): it is refused with a log line and stored as 0.
void ConvertCount(const std::string& key, int fallback) {
    const int count = SecurePlayerPrefs::GetInt(key, fallback);
    if (count < 0)
        Log::Warning("Migration: the saved count under \"" + key + "\" (" + std::to_string(count) +
                     ") is damaged; it becomes 0");
    // The product is taken in 64 bits, so it cannot overflow before the clamp: 150 becomes 3000,
    // while 200000000 would give 4000000000 and is held at 2147483647.
    SecurePlayerPrefs::SetInt(
        key, static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} * 20, 0,
                                                       std::numeric_limits<int>::max())));
}

}  // namespace

void MigrationManager::SetCatalogue(Catalogue catalogue) {
    CatalogueSlot() = std::move(catalogue);
}

const std::vector<MigrationManager::Step>& MigrationManager::migrations() {
    static const std::vector<Step> table = {{{0, 1}, [] { InitialMigration(); }}};
    SALTREIGN_CONSTANT_STATIC(table);
    return table;
}

void MigrationManager::ProcessMigration() {
    const int version = SecurePlayerPrefs::GetCurrentVersion();
    if (version < SecurePlayerPrefs::CurrentSaveVersion) RunMigrationForSave(version);
}

void MigrationManager::RunMigrationForSave(int saveVersion) {
    const Step* taken = nullptr;
    for (const Step& step : migrations()) {
        if (step.first.first != saveVersion) continue;
        // Among steps that start from the same version, the last one in the table with a target
        // above 0 wins.
        if (step.first.second > 0 || !taken) taken = &step;
    }
    if (!taken) {
        Log::Warning("No migration for save: " + std::to_string(saveVersion));
        return;
    }
    const int to = taken->first.second;
    Log::Info("Run migration from " + std::to_string(taken->first.first) +
              " to version: " + std::to_string(to));
    taken->second();
    // The number moves on only after the step has returned, and the next step is looked up under
    // it.
    SecurePlayerPrefs::SetCurrentVersion(to);
    if (to != SecurePlayerPrefs::CurrentSaveVersion) RunMigrationForSave(to);
}

int MigrationManager::PointsForLevel(int level) {
    const float points = static_cast<float>(level) / 500.0f * 15000.0f;
    return static_cast<int>(std::nearbyint(points));
}

// The points at which a tier starts, on a rising curve: tiers 1 to 4 start at 15, 75, 191 and 370.
int MigrationManager::TotalLevelsForTier(int tier) {
    const float base = static_cast<float>(tier) / 20.0f;
    return static_cast<int>(std::nearbyint(std::pow(base, 2.3f) * 15000.0f));
}

// Level 10 is worth 300 points, which lies between 191 and 370, so the answer is tier 3 with 109
// left over.
std::pair<int, int> MigrationManager::TierForPoints(int points) {
    int tier = 0;
    while (TotalLevelsForTier(tier + 1) <= points) ++tier;
    return {tier, points - TotalLevelsForTier(tier)};
}

// Each pass takes at most one material of each tier, so the counts are spread rather than filled
// from the top. A worth of 327 gives 250 + 30 + 1, then 30 + 1, then fifteen single ones. Tier 0
// is worth 1, so the loop always ends with nothing left; a worth of 0 or less adds nothing.
void MigrationManager::AddMaterials(std::vector<int>& counts, long long worth) {
    while (worth > 0) {
        for (int tier = 3; tier >= 0; --tier) {
            const int value = kMaterialValues[tier];
            if (worth < value) continue;
            if (counts.size() <= static_cast<std::size_t>(tier)) counts.resize(tier + 1, 0);
            counts[tier] += 1;
            worth -= value;
        }
    }
}

void MigrationManager::InitialMigration() {
    if (SecurePlayerPrefs::GetInt("IsConvertedTo2018", 0) == 1) return;
    // The marker stops a second run from multiplying the counts by 20 again.
    SecurePlayerPrefs::SetInt("IsConvertedTo2018", 1);

    // A missing key counts as its fallback, so a save without "HardCurrency" ends with 3000.
    ConvertCount("HardCurrency", 150);
    ConvertCount("IAPCurrency", 5);
    ConvertCount("PurchasedIAPCurrency", 0);

    const auto [tier, remainder] =
        TierForPoints(PointsForLevel(SecurePlayerPrefs::GetInt("Level", 0)));

    const Catalogue& catalogue = CatalogueSlot();
    if (catalogue.UpgradeItemIds) {
        // Each item keeps the larger of its stored tier and the converted one.
        for (const std::string& id : catalogue.UpgradeItemIds())
            SecurePlayerPrefs::SetInt(id, std::max(SecurePlayerPrefs::GetInt(id, 0), tier));
    }

    long long sum = 0;
    auto owned = engine::serial::FromXmlText<std::vector<std::string>>(
        SecurePlayerPrefs::GetString("OwnedEquipment", ""));
    if (owned && catalogue.EquipmentFromText) {
        for (const std::string& text : *owned) {
            if (text.empty()) continue;
            auto item = catalogue.EquipmentFromText(text);
            if (item && item->kind >= 1 && item->kind <= 3) sum += item->price;
        }
    }
    // Integer division drops the fraction: prices adding up to 12345 give 246, and a remainder of
    // 109 adds 327.
    const long long worth = (sum * 20) / 1000 + 3LL * remainder;

    auto stored = engine::serial::FromJsonText<std::vector<int>>(
        SecurePlayerPrefs::GetString("OwnedUpgradeMaterial", ""));
    std::vector<int> materials = stored ? *stored : std::vector<int>();
    AddMaterials(materials, worth);
    // A failed write keeps the stored materials rather than blanking them.
    Quorvale::Serialize::SerializeToString::JsonSerializeInto(
        materials, [](const std::string& text) {
            SecurePlayerPrefs::SetString("OwnedUpgradeMaterial", text);
        });
}
