/*
 * Keeps the player's card counts in one static list, indexed by material tier, between the save
 * store and its users. OwnedUpgradeMaterials reads the store on first need, and AddCard and
 * AddMaterials write the whole list back after a change. Code that changes the list through the
 * returned reference has to call SaveOwnedUpgradeMaterials itself. SplitIntoCards works on the
 * list it is given and saves nothing.
 */
#include "game/items/upgrades/UpgradeMaterial.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticAreas.h"
#include "engine/core/StaticState.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/items/goods/ItemsProfile.h"

decltype(UpgradeMaterials::owned_) UpgradeMaterials::owned_;
const bool UpgradeMaterials::staticResets_ = [] {
    engine::StaticState::Add(&owned_, sizeof(owned_), [] { UpgradeMaterials::ResetForTests(); });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();
// The cards owned are read from the save store once a run.
SALTREIGN_RESTART_WITH("save store", UpgradeMaterials::ResetForTests());

namespace {

constexpr const char* kOwnedKey = "OwnedUpgradeMaterial";

}  // namespace

void UpgradeMaterials::SplitIntoCards(int levels, std::vector<int>& owned) {
    if (levels <= 0) return;
    if (owned.size() < UpgradeMaterialValues.size()) owned.resize(UpgradeMaterialValues.size(), 0);
    // Whole passes of one card per tier first, so a large amount costs no more than a small one.
    const int pass = 1 + 30 + 100 + 250;
    // While at least 381 levels are left, the loop below would take one card of every tier, so
    // dividing gives the same result. 800 levels make two passes (762) and leave 38: in all ten
    // 1-cards, three 30-cards, two 100-cards and two 250-cards.
    if (levels >= pass) {
        const int passes = levels / pass;
        for (std::size_t tier = 0; tier < UpgradeMaterialValues.size(); ++tier) {
            owned[tier] += passes;
        }
        levels -= passes * pass;
    }
    // The 1-card fits whenever a level is left, so this ends at exactly 0.
    while (levels > 0) {
        for (int tier = static_cast<int>(UpgradeMaterialValues.size()) - 1; tier >= 0; --tier) {
            const int value = UpgradeMaterialValues[static_cast<std::size_t>(tier)];
            if (levels >= value) {
                ++owned[static_cast<std::size_t>(tier)];
                levels -= value;
            }
        }
    }
}

std::vector<int>& UpgradeMaterials::OwnedUpgradeMaterials() {
    // An empty list stands for not yet read, so with nothing saved the store is asked again on
    // each call until a card is added.
    if (owned_.empty()) LoadOwnedMaterial();
    return owned_;
}

void UpgradeMaterials::LoadOwnedMaterial() {
    using Quorvale::Serialize::SerializeToString;
    const std::string text = ItemsProfile::Get().GetString(kOwnedKey, "");
    auto list = text.empty() ? nullptr
                             : SerializeToString::JsonDeserializeFromString<std::vector<int>>(text);
    owned_ = list ? *list : std::vector<int>{};
    // No spending leaves a count below 0: such a count is damaged and holds no cards.
    for (std::size_t tier = 0; tier < owned_.size(); ++tier) {
        if (owned_[tier] >= 0) continue;
        engine::Log::Warning("The saved count of material cards of tier " + std::to_string(tier) +
                             " (" + std::to_string(owned_[tier]) + ") is damaged; it reads as 0");
        // This corrects the list in memory; the saved text changes with the next save.
        owned_[tier] = 0;
    }
}

void UpgradeMaterials::SaveOwnedUpgradeMaterials() {
    using Quorvale::Serialize::SerializeToString;
    SerializeToString::JsonSerializeInto(
        owned_, [](const std::string& text) { ItemsProfile::Get().SetString(kOwnedKey, text); });
}

void UpgradeMaterials::AddMaterials() {
    if (owned_.size() < UpgradeMaterialValues.size())
        owned_.resize(UpgradeMaterialValues.size(), 0);
    for (std::size_t tier = 0; tier < UpgradeMaterialValues.size(); ++tier) owned_[tier] = 1000;
    SaveOwnedUpgradeMaterials();
}

bool UpgradeMaterials::AddCard(const UpgradeMaterial* card) {
    if (!card || card->Tier < 0) return false;
    // Going through the accessor loads the saved counts first; adding to an unread list would save
    // over them.
    std::vector<int>& owned = OwnedUpgradeMaterials();
    const auto tier = static_cast<std::size_t>(card->Tier);
    if (owned.size() <= tier) owned.resize(tier + 1, 0);
    ++owned[tier];
    SaveOwnedUpgradeMaterials();
    return true;
}
