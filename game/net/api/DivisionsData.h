#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "engine/core/RecordFields.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/core/MinMax.h"
#include "game/foundation/core/ResourceSprite.h"

namespace Quorvale::Divisions {

enum class RewardType : int { None = 0, Gold = 1, Gems = 2, Chest = 3 };

}  // namespace Quorvale::Divisions

SALTREIGN_ENUM(Quorvale::Divisions::RewardType, "Quorvale.Divisions.RewardType", {None, "None"},
               {Gold, "Gold"}, {Gems, "Gems"}, {Chest, "Chest"})

namespace Quorvale::Divisions {

using MinMax = Quorvale::Tools::MinMax;  // a tier's (lower bound, win value)

// One reward of a tier. `Icon` is shown on the division screen's tier rows, `RewardsIcon` on
// the season reward screen; `TreasureID` names the chest kind of a Chest reward.
struct DivisionsTierRewardData {
    Divisions::RewardType RewardType = Divisions::RewardType::None;
    int Amount = 0;
    Quorvale::Utility::ResourceSprite Icon;
    Quorvale::Utility::ResourceSprite RewardsIcon;
    std::string TreasureID;

    void GetReward() {}

    SALTREIGN_RECORD("DivisionsTierRewardData", RewardType, Amount, Icon, RewardsIcon, TreasureID)
};

// One tier. `Index` is its place on the whole ladder (0 to 12). The tier is left downward
// below `EloLoseRankValue` (with the 50-point margin) and upward above `EloWinRankValue`; -1
// means no such bound (the top tier has no win value).
struct DivisionsTierEntry {
    std::string ID;
    int Index = 0;
    std::string TitleAppendix;
    int EloLoseRankValue = -1;
    int EloWinRankValue = -1;
    std::vector<DivisionsTierRewardData> Rewards;

    SALTREIGN_RECORD("DivisionsTierEntry", ID, Index, TitleAppendix, EloLoseRankValue,
                     EloWinRankValue, Rewards)
};

// One division: its name key ("Multiplayer/" + ID is its title), its rating range (minimum
// included, maximum excluded) and its tiers from lowest to highest.
struct DivisionsTierData {
    std::string ID;
    Quorvale::Utility::ResourceSprite Icon;
    int EloMinValue = 0;
    int EloMaxValue = 0;
    std::vector<DivisionsTierEntry> Entries;

    SALTREIGN_RECORD("DivisionsTierData", ID, Icon, EloMinValue, EloMaxValue, Entries)
};

// The multiplayer division table: the divisions from lowest to highest. TierData[0] is the
// entry division (tier index 0 only), TierData[1..4] hold three tiers each with the indices
// 1-3, 4-6, 7-9 and 10-12; the division of tier index i is TierData[ceil(i / 3)], so -1 (an
// account not loaded yet) leads to the entry division.
//
// Lookups answer a pointer into the table, or none: an empty table has no division, and an
// index outside the table or without a tier of that index has no tier. Read-only content.
class DivisionsData : public engine::ContentRecord {
public:
    int TotalValue = 0;  // authored, read by nothing
    std::vector<DivisionsTierData> TierData;

    SALTREIGN_RECORD("DivisionsData", TotalValue, TierData)

    // The division holding the rating; the last one is open upward. A rating below the first
    // division answers the first, one in a gap between divisions the division below the gap.
    const DivisionsTierData* GetCurrentDivision(int elo) const {
        const DivisionsTierData* below = nullptr;
        for (std::size_t i = 0; i < TierData.size(); ++i) {
            const DivisionsTierData& d = TierData[i];
            if (d.EloMinValue <= elo && (i + 1 == TierData.size() || elo < d.EloMaxValue))
                return &d;
            if (d.EloMinValue <= elo) below = &d;
        }
        if (below) return below;
        return TierData.empty() ? nullptr : &TierData.front();
    }

    // The first of the division's first three tiers whose win value exceeds the rating, else the
    // last of them.
    static const DivisionsTierEntry* GetCurrentTier(int elo, const DivisionsTierData* division) {
        if (!division || division->Entries.empty()) return nullptr;
        const DivisionsTierEntry* last = nullptr;
        for (std::size_t i = 0; i < division->Entries.size() && i < 3; ++i) {
            last = &division->Entries[i];
            if (last->EloWinRankValue > elo) return last;
        }
        return last;
    }
    const DivisionsTierEntry* GetCurrentTier(int elo) const {
        return GetCurrentTier(elo, GetCurrentDivision(elo));
    }

    // Promotion: the rating passed the current tier's win value (W < newElo, from curElo <= W).
    // On true `division` and `tier` are those of the new rating, otherwise of the old one.
    bool CheckNewTier(int curElo, int newElo, const DivisionsTierData*& division,
                      const DivisionsTierEntry*& tier) const {
        division = GetCurrentDivision(curElo);
        tier = GetCurrentTier(curElo, division);
        if (!tier) return false;
        const int w = tier->EloWinRankValue;
        if (w == -1 || !(curElo <= w && w < newElo)) return false;
        division = GetCurrentDivision(newElo);
        tier = GetCurrentTier(newElo, division);
        return true;
    }

    // Demotion: the new rating fell more than 50 points below the current tier's lower bound.
    bool CheckLoseTier(int curElo, int newElo, const DivisionsTierData*& division,
                       const DivisionsTierEntry*& tier) const {
        division = GetCurrentDivision(curElo);
        tier = GetCurrentTier(curElo, division);
        if (!tier) return false;
        if (!(newElo < tier->EloLoseRankValue - 50)) return false;
        division = GetCurrentDivision(newElo);
        tier = GetCurrentTier(newElo, division);
        return true;
    }

    // The (lower bound, win value) of the rating's tier inside a closed division range; (0, 0)
    // when there is none.
    MinMax GetNextTier(int elo) const {
        for (const DivisionsTierData& d : TierData) {
            if (!(d.EloMinValue <= elo && elo < d.EloMaxValue)) continue;
            for (std::size_t i = 0; i < d.Entries.size() && i < 3; ++i) {
                if (d.Entries[i].EloWinRankValue > elo) return Range(d.Entries[i]);
            }
            return {};
        }
        return {};
    }

    static int DivisionOfIndex(int index) {
        return static_cast<int>(std::ceil(static_cast<float>(index) / 3.0f));
    }
    const DivisionsTierData* GetCurrentDivisionByIndex(int index) const {
        const int at = DivisionOfIndex(index);
        if (at < 0 || at >= static_cast<int>(TierData.size())) return nullptr;
        return &TierData[static_cast<std::size_t>(at)];
    }
    static const DivisionsTierEntry* GetCurrentTierByIndex(int index,
                                                           const DivisionsTierData* division) {
        if (!division || division->Entries.empty()) return nullptr;
        if (DivisionOfIndex(index) == 0) return &division->Entries.front();
        for (const DivisionsTierEntry& e : division->Entries) {
            if (e.Index == index) return &e;
        }
        return nullptr;
    }
    const DivisionsTierEntry* GetCurrentTierByIndex(int index) const {
        return GetCurrentTierByIndex(index, GetCurrentDivisionByIndex(index));
    }
    // The tier's (lower bound, win value); none without a tier of that index.
    bool GetNextTierByIndex(int index, MinMax& range) const {
        const DivisionsTierEntry* tier = GetCurrentTierByIndex(index);
        if (!tier) return false;
        range = Range(*tier);
        return true;
    }

    // The progress bar toward the next threshold: it starts 50 points below the tier's lower
    // bound (at -1 without one) and is full at the win value, or for the top tier at its lower
    // bound; `nextElo` is the win value, "-" for the top tier. A tier with no bounds at all, or
    // an index without a tier, shows an empty bar.
    void GetSliderValues(int elo, int index, std::string& nextElo, float& slider) const {
        MinMax range;
        nextElo = "-";
        slider = 0.0f;
        if (!GetNextTierByIndex(index, range)) return;
        const float lose = range.Min, win = range.Max;
        const float low = lose == -1.0f ? -1.0f : lose - 50.0f;
        const float top = win != -1.0f ? win : lose;
        if (win != -1.0f) nextElo = std::to_string(static_cast<int>(win));
        if (top - low == 0.0f) return;
        slider = (static_cast<float>(elo) - low) / (top - low);
    }

    // The rewards of every tier up to the index, merged by kind (chests by kind and treasure),
    // in order of first appearance.
    std::vector<DivisionsTierRewardData> GetCumulativeRewards(int index) const {
        std::vector<DivisionsTierRewardData> out;
        for (const DivisionsTierData& d : TierData) {
            for (const DivisionsTierEntry& e : d.Entries) {
                if (e.Index > index) continue;
                for (const DivisionsTierRewardData& r : e.Rewards) Merge(out, r);
            }
        }
        return out;
    }

    // "Multiplayer/Tier" localised, a blank and I, II or III (any other tier).
    static std::string GetLocalisedTierText(int tier) {
        const char* numeral = tier == 0 ? "I" : tier == 1 ? "II" : "III";
        return engine::LocalizationManager::GetTranslation("Multiplayer/Tier") + " " + numeral;
    }

private:
    static MinMax Range(const DivisionsTierEntry& e) {
        return {static_cast<float>(e.EloLoseRankValue), static_cast<float>(e.EloWinRankValue)};
    }
    static void Merge(std::vector<DivisionsTierRewardData>& out, const DivisionsTierRewardData& r) {
        for (DivisionsTierRewardData& have : out) {
            const bool same =
                r.RewardType == Divisions::RewardType::Chest
                    ? have.RewardType == r.RewardType && have.TreasureID == r.TreasureID
                    : have.RewardType == r.RewardType;
            if (same) {
                have.Amount += r.Amount;
                return;
            }
        }
        DivisionsTierRewardData added;
        added.RewardType = r.RewardType;
        added.Amount = r.Amount;
        added.TreasureID = r.TreasureID;
        added.RewardsIcon = r.RewardsIcon;
        out.push_back(added);
    }
};

}  // namespace Quorvale::Divisions
