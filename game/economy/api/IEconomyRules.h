#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/core/Providers.h"
#include "game/hub/api/UpgradeSlotType.h"

// The economy's formulas that the profile and the shop read: the crew's experience factor, the
// commander's boosts, the upgraded stats of the current ship and the gold of a level. Installed at
// start-up; the stub gives the neutral answer noted.
class IEconomyRules {
public:
    static constexpr std::string_view kName = "IEconomyRules";
    virtual ~IEconomyRules() = default;

    // The crew factor for a crew fill fraction (negative: the current ship's); 1 from the stub.
    virtual float CrewBonus(float value) {
        (void)value;
        providers::Unbuilt("IEconomyRules::CrewBonus");
        return 1.0f;
    }
    // The current commander's boost of a stat; 0 from the stub.
    virtual float CommanderBoost(UpgradeSlotType slot) {
        (void)slot;
        providers::Unbuilt("IEconomyRules::CommanderBoost");
        return 0.0f;
    }
    // The upgraded value of a crew, cargo or reload stat of the current ship; none from the stub,
    // and the profile then answers itself (cargo: the 0-based level + 20; the others: the ship's
    // own value).
    virtual std::optional<float> CalcUpgrade(UpgradeSlotType slot) {
        (void)slot;
        providers::Unbuilt("IEconomyRules::CalcUpgrade");
        return std::nullopt;
    }
    // The gold a level is worth (the base of the gold packs); 0 from the stub.
    virtual int GoldForLevel(int level) {
        (void)level;
        providers::Unbuilt("IEconomyRules::GoldForLevel");
        return 0;
    }

    template <class P>
    static void Unbuilt(std::vector<std::string>& out) {
        SALTREIGN_UNBUILT(out, P, IEconomyRules, CrewBonus);
        SALTREIGN_UNBUILT(out, P, IEconomyRules, CommanderBoost);
        SALTREIGN_UNBUILT(out, P, IEconomyRules, CalcUpgrade);
        SALTREIGN_UNBUILT(out, P, IEconomyRules, GoldForLevel);
    }
};
