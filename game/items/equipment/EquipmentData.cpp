/*
 * Turns an equipment seed into a live record and back, rolls seeds for new items, and works out
 * stats, prices and level climbs. Load fills the fields and then has SetStats cache the stat of
 * the item's type; Upgrade climbs through PreviewUpgrade and refreshes that cache. Value, price
 * and the experience a level needs all rest on ValueAt, which works in 64 bits and is narrowed to
 * int at the end.
 */
#include "game/items/equipment/EquipmentData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/SerializeToString.h"

namespace Quorvale::Equipment {
namespace {

constexpr std::array<int, 5> kTierWeights{35, 30, 20, 10, 5};
constexpr std::array<int, 4> kRarityWeights{55, 25, 19, 1};

// Keeps empty fields, so positions stay fixed: "a%%b" gives three. The views point into the text,
// which must outlive them.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find('%', start);
        if (at == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The whole field must be a number that fits an int; an empty field, "12x" or an overflow gives 0.
int ParseInt(std::string_view field) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size()) return 0;
    return value;
}

int ToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// v^3 / 4 truncated, within 0 .. the largest int.
int Price(long long value) {
    if (value <= 0) return 0;
    // Any value from 2^21 on prices far past the largest int; keep the cube inside 64 bits.
    if (value >= (1LL << 21)) return std::numeric_limits<int>::max();
    // The division drops the fraction: a value of 5 costs 125 / 4 = 31.
    return ToInt(value * value * value / 4);
}

}  // namespace

// With tier 2, rarity 1 and level 3: 3 per level makes 9, plus the tier 11, doubled 22, plus the
// rarity 23.
long long EquipmentData::ValueAt(long long level) const {
    // The fields come from stored texts, so the sum is kept from overflowing: it saturates.
    const long long tier = Tier;
    const long long rarity = RarityInt;
    const long long perLevel = tier + rarity;
    long long product = 0;
    if (__builtin_mul_overflow(level, perLevel, &product)) {
        // Factors of equal sign overflow upward, of opposite sign downward.
        product = (level < 0) == (perLevel < 0) ? std::numeric_limits<long long>::max()
                                                : std::numeric_limits<long long>::min();
    }
    long long sum = 0;
    if (__builtin_add_overflow(tier, product, &sum)) {
        sum = product > 0 ? std::numeric_limits<long long>::max()
                          : std::numeric_limits<long long>::min();
    }
    long long twice = 0;
    if (__builtin_mul_overflow(sum, 2LL, &twice)) {
        twice =
            sum > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
    }
    long long value = 0;
    if (__builtin_add_overflow(rarity, twice, &value)) {
        value = twice > 0 ? std::numeric_limits<long long>::max()
                          : std::numeric_limits<long long>::min();
    }
    // The margin below the 64-bit limits lets PreviewUpgrade subtract an int-sized experience
    // without overflow.
    return std::clamp(value, -(1LL << 62), 1LL << 62);
}

void EquipmentData::Load(const std::string& seed, bool loadIcon) {
    const std::vector<std::string_view> fields = Split(seed);
    // A rejected seed returns before the first write, so the record keeps whatever it held.
    if (seed.empty() || fields.size() < 7) {
        engine::Log::Error("Seed is not valid!");
        return;
    }
    ID = std::string(fields[0]);
    Type = static_cast<EquipmentType>(ParseInt(fields[1]));
    RarityInt = ParseInt(fields[2]);
    Rarity = static_cast<EquipmentRarity>(RarityInt);
    Level = ParseInt(fields[3]);
    Tier = ParseInt(fields[4]);
    Experience = ParseInt(fields[5]);
    // In an eight-field seed index 6 holds the stat shares, which are not read, and the flag moves
    // to 7. Any text but "True" counts as not purchased.
    Purchased = (fields.size() >= 8 ? fields[7] : fields[6]) == "True";
    if (loadIcon) {
        Database* db = Database::Instance();
        if (Database::Equipment* entry = db ? db->GetEquipment(Type, Tier) : nullptr) {
            Icon = entry->Icon;
        }
    }
    // Must come last: the stat is computed from the type, rarity, level and tier read above.
    SetStats();
}

// The stat values are left out because Load recomputes them. Rarity is written from RarityInt, so
// the two must be changed together.
std::string EquipmentData::Save() const {
    return ID + "%" + std::to_string(static_cast<int>(Type)) + "%" + std::to_string(RarityInt) +
           "%" + std::to_string(Level) + "%" + std::to_string(Tier) + "%" +
           std::to_string(Experience) + "%" + (Purchased ? "True" : "False");
}

std::string EquipmentData::Generate(int minTier, int maxTier, EquipmentType type, bool TierOnly) {
    Draws draws;
    draws.Int = [](int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); };
    draws.Float = [](float min, float max) { return engine::Random::Range(min, max); };
    return Generate(minTier, maxTier, type, TierOnly, draws);
}

// Draws are taken in the order tier, rarity, type, shares, and a step that is not needed draws
// nothing; a scripted Draws has to follow that.
std::string EquipmentData::Generate(int minTier, int maxTier, EquipmentType type, bool TierOnly,
                                    const Draws& draws) {
    const int count = static_cast<int>(kTierWeights.size());
    const int low = std::clamp(minTier, 0, count);
    const int high = std::clamp(maxTier, 0, count);
    int index = 0;
    if (low < high) {
        int sum = 0;
        for (int i = low; i < high; ++i) sum += kTierWeights[static_cast<std::size_t>(i)];
        const int b = draws.Int(0, sum);
        int running = 0;
        for (int i = low; i < high; ++i) {
            running += kTierWeights[static_cast<std::size_t>(i)];
            // For the range 1 to 3 the weights 30 and 20 sum to 50: draws 0..29 pick index 1 and
            // 30..49 index 2.
            if (running > b) {
                index = i;
                break;
            }
        }
    }
    const int tier = index + 1;

    int rarity = 0;
    if (!TierOnly) {
        const int c = draws.Int(0, 101);
        int running = 0;
        for (std::size_t r = 0; r < kRarityWeights.size(); ++r) {
            running += kRarityWeights[r];
            // The draw includes both 0 and 100, so 0..55 gives rarity 0, 56..80 gives 1, 81..99
            // gives 2 and only 100 gives 3.
            if (running >= c) {
                rarity = static_cast<int>(r);
                break;
            }
        }
    }

    if (type == EquipmentType::NotAnEquip) {
        static constexpr std::array<EquipmentType, 3> kKinds{
            EquipmentType::Cannon, EquipmentType::Sail, EquipmentType::Hull};
        // The clamp keeps the index inside the table even if a supplied Int strays from its range.
        type = kKinds[static_cast<std::size_t>(std::clamp(draws.Int(0, 3), 0, 2))];
    }

    // Each share takes a random part of what is left and the last takes the rest, so they add up
    // to 1: draws of 0.5, 0.2 and 0.1 leave 0.2 for a hull's fourth.
    std::vector<float> shares(type == EquipmentType::Hull ? 4 : 2);
    float left = 1.0f;
    for (std::size_t i = 0; i + 1 < shares.size(); ++i) {
        shares[i] = draws.Float(0.0f, left);
        left -= shares[i];
    }
    shares.back() = left;

    // The field order must match the indexes Load reads; the literal zeros are the starting level
    // and experience.
    return engine::Guid::NewGuid() + "%" + std::to_string(static_cast<int>(type)) + "%" +
           std::to_string(rarity) + "%0%" + std::to_string(tier) + "%0%" +
           Quorvale::Serialize::SerializeToString::XmlSerializeToString(shares) + "%False";
}

void EquipmentData::SetStats() {
    const int value = GetStats(Level);
    switch (Type) {
        case EquipmentType::Cannon:
            Damage = value;
            break;
        case EquipmentType::Sail:
            Speed = value;
            break;
        case EquipmentType::Hull:
            Health = value;
            break;
        default:
            break;
    }
}

// A cannon of tier 2, rarity 1 at level 10 has x = 1, so s = 3 x 10 x 0.5 = 15, and 22.5 x 4 gives
// 90.
int EquipmentData::GetStats(int level) const {
    float k = 0.0f;
    switch (Type) {
        case EquipmentType::Cannon:
            k = 4.0f;
            break;
        case EquipmentType::Sail:
            k = 0.8f;
            break;
        case EquipmentType::Hull:
            k = 15.0f;
            break;
        default:
            return 0;
    }
    const float x = 0.1f * static_cast<float>(level);
    const auto rarity =
        static_cast<float>(std::pow(static_cast<double>(static_cast<float>(RarityInt)), 1.5));
    const auto tier = static_cast<float>(Tier);
    const float s = ((x + 1.0f) + x * x) * ((rarity + tier * tier) * 2.0f) * 0.5f;
    const float value = engine::Mathf::Round((s + s * 0.5f) * k);
    // A negative rarity makes the power NaN, which the clamp would let through to an undefined
    // integer conversion.
    if (!(value == value)) return 0;
    // The upper bound is the largest float below 2^31, so the result fits an int.
    return ToInt(static_cast<long long>(std::clamp(value, -2147483648.0f, 2147483520.0f)));
}

// Measured against the stat cached by the last SetStats, not against a fresh GetStats(Level).
int EquipmentData::GetDeltaStats(int level) const {
    const int value = GetStats(level);
    switch (Type) {
        case EquipmentType::Cannon:
            return value - Damage;
        case EquipmentType::Sail:
            return value - Speed;
        case EquipmentType::Hull:
            return value - Health;
        default:
            return value;
    }
}

int EquipmentData::CurrentUpgradeValue(int level) const {
    return ToInt(ValueAt(level == -1 ? Level : level));
}

int EquipmentData::GetValue() const {
    return ToInt(ValueAt(Level));
}

int EquipmentData::GetCurrentPrice() const {
    return Price(ValueAt(Level));
}

int EquipmentData::GetPrice() const {
    // Widened before adding 1, so the largest int level does not overflow.
    return Price(ValueAt(static_cast<long long>(Level) + 1));
}

int EquipmentData::GetPurchasePrice() const {
    return ToInt(5LL * GetPrice());
}

// With tier 1 and rarity 0 the levels need 2, 4, 6. From level 0 with 1 experience, a value of 7
// spends 1, then 4, and ends at level 2 with 2 experience.
void EquipmentData::PreviewUpgrade(int value, int& level, int& exp) const {
    // Upgrade passes Level and Experience themselves as the outputs, so the climb runs on copies
    // and writes back only at the end.
    long long i = Level;
    long long e = Experience;
    long long left = value;
    if (left >= 1) {
        while (true) {
            const long long worth = ValueAt(i);
            const long long need = worth - e;
            // A level that asks for nothing (only a damaged seed gives one) ends the climb.
            if (left < need || worth < 1) {
                e += left;
                break;
            }
            left -= need;
            e = 0;
            i += 1;
            if (left == 0) break;
        }
    }
    level = ToInt(i);
    exp = ToInt(e);
}

void EquipmentData::Upgrade(int value) {
    PreviewUpgrade(value, Level, Experience);
    // The climb may have changed Level, which leaves the cached stat stale until this call.
    SetStats();
}

}  // namespace Quorvale::Equipment
