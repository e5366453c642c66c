/*
 * Handles one tier header of the goods list: it takes goods rows under its content and writes its
 * title in open or locked form from the tier number it was given.
 */
#include "game/hub/market/MarketTier.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "game/hub/market/MarketResourceItem.h"
#include "game/hub/menus/HubTexts.h"

namespace Quorvale::Hub {

engine::Component* MarketTier::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void MarketTier::RemapReferences(const engine::CloneMap& map) {
    TierText = map.Remap(TierText);
    Content = map.Remap(Content);
}

void MarketTier::SetMarketResourceItem(MarketResourceItem* row) {
    if (!row || !Content) return;
    engine::Transform* t = row->transform();
    t->SetParent(Content.Get(), false);
    t->SetAsLastSibling();
    // Set after the move, so the row drops any scale or rotation it had of its own and follows
    // Content's.
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
    t->SetLocalRotation(engine::Quaternion::Identity());
}

void MarketTier::SetLocked(bool open) {
    if (!TierText) return;
    // The stored number counts from 0, so tier 2 is shown as 3.
    const std::string number = std::to_string(_tierNumber + 1);
    if (open) {
        TierText->SetText(HubTexts::Localised("Market/Tier") + " " + number);
    } else {
        TierText->SetText("<color=#FF0000FF>" + HubTexts::Localised("Market/UnlockMarket") + " " +
                          number + "</color> ");
    }
}

}  // namespace Quorvale::Hub
