#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Brings saved data of an older save version up to the version this build writes. The one
// step, from 0 to 1, converts a save of the earlier economy: currencies times 20, the player's
// level into equipment upgrade tiers and the value of the owned equipment into upgrade
// materials.
class MigrationManager {
public:
    // What the conversion needs of the item catalogue.
    struct Catalogue {
        // The ids of the catalogue's Cannon, Sail and Hull upgrade-item data, in that order.
        std::function<std::vector<std::string>()> UpgradeItemIds;
        // An owned equipment item from its text form: its kind (Cannon 1, Sail 2, Hull 3,
        // Extra and others count for nothing) and its current price; none when unreadable.
        struct Equipment {
            int kind = 0;
            long long price = 0;
        };
        std::function<std::optional<Equipment>(const std::string& text)> EquipmentFromText;
    };
    static void SetCatalogue(Catalogue catalogue);

    // The key a converted record holds (1) once the conversion has run on it. It describes the
    // record it was saved with: in a reconciliation the winning record keeps its own marker,
    // or none, whatever the other copy says.
    static constexpr const char* kConvertedKey = "IsConvertedTo2018";

    // Upgrade material worth by material tier 0 to 3.
    static constexpr int kMaterialValues[4] = {1, 30, 100, 250};

    static void ProcessMigration();
    static void RunMigrationForSave(int saveVersion);
    static void InitialMigration();

    // The upgrade points a level is worth, and the tier those points reach with the remainder.
    static int PointsForLevel(int level);
    static int TotalLevelsForTier(int tier);
    static std::pair<int, int> TierForPoints(int points);
    // Adds materials worth `worth` to the per-tier counts, the most valuable first.
    static void AddMaterials(std::vector<int>& counts, long long worth);

private:
    using Step = std::pair<std::pair<int, int>, std::function<void()>>;
    static const std::vector<Step>& migrations();
};
