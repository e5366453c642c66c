#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ContentRecord.h"
#include "engine/serial/Fields.h"
#include "game/ships/api/PowerUpItem.h"

// The list of the shop's power-ups (content record); each item is the path of its own asset.
class PowerUpData : public engine::ContentRecord {
public:
    std::vector<std::shared_ptr<Quorvale::PowerUp::PowerUpItem>> PowerUpItem;

    // The first item whose SaveId is `id`, or none.
    Quorvale::PowerUp::PowerUpItem* GetPowerUp(std::string_view id) const {
        for (const auto& item : PowerUpItem) {
            if (item && item->SaveId == id) return item.get();
        }
        return nullptr;
    }

    SALTREIGN_RECORD("PowerUpData", PowerUpItem)
};
