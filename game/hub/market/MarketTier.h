#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace Quorvale::Hub {

class MarketResourceItem;

// A tier header of the market's goods list: its title, and the parent its rows move under.
class MarketTier : public engine::Behaviour {
public:
    engine::Ref<engine::Text> TierText;
    engine::Ref<engine::Transform> Content;  // parent of the tier's rows
    int _tierNumber = 0;

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

    virtual void SetTier(int tier) { _tierNumber = tier; }
    // Moves the row under Content, last, at unit scale and no rotation.
    virtual void SetMarketResourceItem(MarketResourceItem* row);
    // Open: the localised "Market/Tier", a blank and the tier + 1; closed: the same number
    // behind the localised "Market/UnlockMarket", in red.
    virtual void SetLocked(bool open);
};

}  // namespace Quorvale::Hub
