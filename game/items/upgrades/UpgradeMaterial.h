#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/RecordFields.h"

// One material card. Its tier (0..3) sets what it is worth in material levels; a tier of -1
// marks an empty card, which is never added.
struct UpgradeMaterial {
    int Tier = -1;
    SALTREIGN_RECORD("UpgradeMaterial", Tier)
};

// The worth of the material cards, the split of a level amount into cards, and the player's
// owned cards: one count per material tier, saved under "OwnedUpgradeMaterial" as a bare JSON
// array of integers, shared by every screen for the whole run.
class UpgradeMaterials {
public:
    UpgradeMaterials() = delete;

    // Levels a card of each material tier is worth.
    static constexpr std::array<int, 4> UpgradeMaterialValues{1, 30, 100, 250};

    // The worth of a card of that tier; 1 outside the table.
    static int ValueOf(int tier) {
        if (tier < 0 || tier >= static_cast<int>(UpgradeMaterialValues.size())) return 1;
        return UpgradeMaterialValues[static_cast<std::size_t>(tier)];
    }
    // Adds to `owned` (index = material tier, grown to four entries as needed) the cards that
    // make up `levels`: each pass takes at most one card of each tier, the highest first, until
    // nothing is left. 500 levels give one 250-card, two 100-cards, one 30-card and twenty
    // 1-cards; 0 or less gives none.
    static void SplitIntoCards(int levels, std::vector<int>& owned);

    // The owned counts, read from the save store first while the list has no entries.
    static std::vector<int>& OwnedUpgradeMaterials();
    // Reads the saved list; an absent, empty or unreadable value gives an empty list, and a
    // count below 0 reads as 0 (logged).
    static void LoadOwnedMaterial();
    static void SaveOwnedUpgradeMaterials();
    // A developer's stock: 1000 cards of each of the four tiers, saved.
    static void AddMaterials();
    // One more card of the card's tier, saved: the list grows to reach that tier (a tier above
    // 3 is kept and saved, though no screen shows or spends it). False, and nothing changed,
    // for no card or a card of a tier below 0.
    static bool AddCard(const UpgradeMaterial* card);
    // Forgets the list read this run (tests).
    static void ResetForTests() { owned_.clear(); }

private:
    static std::vector<int> owned_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};
