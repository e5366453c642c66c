#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/items/goods/InventorySlot.h"
#include "game/worldmap/api/TreasureID.h"

// The treasure-found screen. When it is enabled it pays the current treasure's rewards once:
// the gold (truncated) at once, the goods into the ship's hold, and what does not fit as a loot
// pile at the player's map position; it names the shop the treasure stands for, shows the gold
// on card 0 and the goods on the cards after it, reveals the cards one after another (3.5 s,
// then one every 0.3 s, on real time: the victory's menu stops game time meanwhile) and clears
// the current treasure. With no current treasure it shows and pays nothing.
class TreasureFinishUI : public engine::Behaviour {
public:
    static constexpr float kRevealDelay = 3.5f;  // seconds of real time
    static constexpr float kCardInterval = 0.3f;

    engine::Ref<engine::Text> ItemRequirementText;
    std::vector<engine::Ref<InventorySlot>> Items;  // card 0 is the gold card
    int rewardCount = 0;
    std::shared_ptr<engine::AudioClip> GoldCardSound;
    std::shared_ptr<engine::AudioClip> ProduceCardSound;

    // The key of the shop the treasure stands for; empty for None.
    static std::string ShopNameKey(TreasureID id);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    engine::Routine Reveal();
};
