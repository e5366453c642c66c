#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "engine/core/Vector3.h"
#include "game/economy/api/TreasureInfo.h"
#include "game/foundation/content/SpriteAsset.h"

// What a combinable reward hands to a merged claim: the chests it opened (with their contents
// granted) or the display items of what it granted, for one visit of the treasure room.
using CombinedItem = std::vector<TreasureReward>;

// A reward as content: it shows itself (icon, name, amount text, icon scale) and pays itself
// out through a claim that ends with its completion callback, run once after its own effect
// when one is given. The kinds (gold, gems, chests, flags, skins, shop products) have files of
// their own; this base shows nothing, pays nothing and completes at once.
//
// Combinable kinds (chests, flags, products) make their combined item when a list's claim plan
// is built (that is when they grant), and the first of a merged group shows them all in one
// treasure-room visit (RewardHelper).
class QuestReward : public engine::ContentRecord {
public:
    SALTREIGN_RECORD("QuestReward")

    virtual std::shared_ptr<SpriteAsset> Icon() const { return nullptr; }
    virtual std::string Name() const { return {}; }
    virtual std::string Amount() const { return {}; }
    // The kind's class name (each kind gives its own).
    virtual std::string_view TypeName() const { return kSerialName; }
    virtual std::string Key() const { return std::string(TypeName()); }
    virtual float ImageScale() const { return 1.0f; }
    virtual std::shared_ptr<SpriteAsset> GetIcon(const std::string& key, int amount) const {
        return Icon();
    }
    virtual std::string GetName(const std::string& key, int amount) const { return Name(); }
    virtual bool CanCombine() const { return false; }
    // Made (and granted) when a claim plan is built; empty for kinds that do not combine.
    virtual CombinedItem GetCombinedItem() { return {}; }
    virtual std::string GetCombineId() const { return std::string(TypeName()); }

    // The claim of a merged group, made by its first reward for all of them.
    virtual void ClaimReward(const std::vector<CombinedItem>& combineItems,
                             engine::Vector3 uiLocation, std::function<void()> onComplete) {}
    virtual void ClaimReward(engine::Vector3 uiLocation, std::function<void()> onComplete) {
        if (onComplete) onComplete();
    }
    // Grants `amount` of `key` where the kind reads them.
    virtual void ClaimReward(engine::Vector3 uiLocation, int amount, const std::string& key,
                             std::function<void()> onComplete) {
        if (onComplete) onComplete();
    }
};
