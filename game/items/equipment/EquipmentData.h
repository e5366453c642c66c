#pragma once

#include <functional>
#include <string>

#include "game/items/equipment/ItemData.h"

namespace Quorvale::Equipment {

// A cannon, sail or hull piece. It lives as its seed, a "%"-separated text kept by whoever
// stores it: ID (a lower-case GUID), type, rarity, level, tier, experience, [the stat shares as
// an XML float array, only in generated texts], "True"/"False" for purchased. Generated texts
// have eight fields, saved ones (Save) seven; Load reads both. A seed of fewer than seven fields
// (or none) logs "Seed is not valid!" and leaves the record empty.
//
// Value and price: with T the tier and R the rarity, v(n) = R + 2 x (T + n x (T + R)) and
// p(v) = v^3 / 4, in 64 bits: a price above the largest int is that int, and a price never
// falls below 0.
class EquipmentData : public ItemData {
public:
    // The random draws Generate makes: a whole number in [min, maxExclusive) and a real one in
    // [min, max]. The game draws from engine::Random.
    struct Draws {
        std::function<int(int min, int maxExclusive)> Int;
        std::function<float(float min, float max)> Float;
    };

    EquipmentData() = default;
    EquipmentData(const std::string& seed, bool loadIcon) { Load(seed, loadIcon); }

    int Tier = 0;        // 1..5 for generated items
    int RarityInt = 0;   // Rarity as a number
    int Experience = 0;  // toward the next level
    int Damage = 0;      // a cannon's stat value
    int Health = 0;      // a hull's stat value
    int Speed = 0;       // a sail's stat value
    bool Purchased = false;

    void Load(const std::string& seed, bool loadIcon) override;
    std::string Save() const override;
    // The seed of a new random item. Tier index from the weights 35, 30, 20, 10, 5 over
    // [minTier, maxTier) (index 0 when the range is empty), tier = index + 1; rarity 0 with
    // TierOnly, else by the weights 55, 25, 19, 1 over a draw of 0..100; type NotAnEquip draws
    // among cannon, sail and hull.
    static std::string Generate(int minTier, int maxTier, EquipmentType type, bool TierOnly);
    static std::string Generate(int minTier, int maxTier, EquipmentType type, bool TierOnly,
                                const Draws& draws);

    // Writes GetStats(Level) into the field of the item's type.
    void SetStats();
    // 1.5 x k x (1 + 0.1 L + 0.01 L^2) x (R^1.5 + T^2), k = 4 cannon, 0.8 sail, 15 hull; 0 for
    // other types.
    int GetStats(int level) const;
    // GetStats(level) minus the item's current stat value.
    int GetDeltaStats(int level) const;
    // v(level); -1 is the item's own level.
    int CurrentUpgradeValue(int level) const;
    // v(Level): what the item is worth fed into another, and the experience its level needs.
    int GetValue() const override;
    int GetCurrentPrice() const override;  // p(v(Level))
    int GetPrice() const override;         // p(v(Level + 1))
    int GetPurchasePrice() const;          // 5 x GetPrice, capped like it
    // The level and experience after receiving `value` experience; changes nothing.
    void PreviewUpgrade(int value, int& level, int& exp) const;
    void Upgrade(int value) override;
    bool IsBaseClass() const override { return false; }

private:
    long long ValueAt(long long level) const;
};

}  // namespace Quorvale::Equipment
