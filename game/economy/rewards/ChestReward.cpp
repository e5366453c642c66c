/*
 * Turns a chest id, an amount and a custom level into a request, then either opens it in the
 * treasure room or resolves it to a combined item for a shared visit. A direct claim goes through
 * the keyed overload to the room, while a combined claim shows items that were built beforehand.
 * Names and icons are read from the same global catalogue.
 */
#include "game/economy/rewards/ChestReward.h"

#include <utility>

#include "game/economy/chests/TreasureCatalogue.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/economy/rewards/RewardClaims.h"

namespace {

// A request for `amount` chests of the catalogue's id for `key` (ignoring case), "Normal" for
// an id the catalogue lacks.
TreasureInfo RequestOf(const TreasureCatalogue* catalogue, const std::string& key, int amount,
                       int customLevel) {
    const TreasureChest* chest = catalogue ? catalogue->GetTreasureChest(key) : nullptr;
    TreasureInfo request;
    // Takes the catalogue's own spelling of the id, not the caller's. A null catalogue also ends
    // in "Normal"; amount and level are kept either way.
    request.Name = chest ? chest->Id : "Normal";
    request.Amount = amount;
    request.CustomLevel = customLevel;
    return request;
}

}  // namespace

std::shared_ptr<SpriteAsset> ChestReward::GetIcon(const std::string& key, int) const {
    // The custom sprite wins for any key, even one that differs from `_name`.
    if (_customSprite) return _customSprite;
    auto catalogue = TreasureCatalogue::Global();
    const TreasureChest* chest = catalogue ? catalogue->GetTreasureChest(key) : nullptr;
    return chest ? chest->Icon : nullptr;
}

std::string ChestReward::GetName(const std::string& key, int) const {
    auto catalogue = TreasureCatalogue::Global();
    const TreasureChest* chest = catalogue ? catalogue->GetTreasureChest(key) : nullptr;
    return chest ? chest->ItemName() : std::string();
}

// Call once per claim, since the contents are granted here. Without a catalogue the result is an
// empty item.
CombinedItem ChestReward::GetCombinedItem() {
    auto catalogue = TreasureCatalogue::Global();
    if (!catalogue) return {};
    return catalogue->GetTreasureReward(RequestOf(catalogue.get(), _name, _amount, CustomLevel),
                                        false);
}

// Uses just the items passed in; asking for this reward's combined item again here would open its
// chests a second time.
void ChestReward::ClaimReward(const std::vector<CombinedItem>& combineItems, engine::Vector3,
                              std::function<void()> onComplete) {
    RewardClaims::ClaimCombined(combineItems, std::move(onComplete));
}

void ChestReward::ClaimReward(engine::Vector3 uiLocation, std::function<void()> onComplete) {
    ClaimReward(uiLocation, _amount, _name, std::move(onComplete));
}

void ChestReward::ClaimReward(engine::Vector3, int amount, const std::string& key,
                              std::function<void()> onComplete) {
    // Unlike the combined path, a missing catalogue still sends a request, for "Normal". The level
    // comes from this reward even when key and amount are the caller's.
    auto catalogue = TreasureCatalogue::Global();
    TreasureSceneLoaderUI::OpenTreasure(
        std::optional(RequestOf(catalogue.get(), key, amount, CustomLevel)), std::move(onComplete));
}
