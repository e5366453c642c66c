/*
 * Colours the glow of a treasure-room card by the equipment it shows; a content of another type is
 * logged and refused before the glow is touched.
 */
#include "game/economy/chests/EquipmentCardFx.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "game/economy/chests/TreasureKinds.h"

bool EquipmentCardFx::SetItem(const TreasureItem& item) {
    const auto* equipment =
        dynamic_cast<const Quorvale::MiniGames::Treasury::EquipmentTreasure*>(&item);
    if (!equipment) {
        engine::Log::Error("EquipmentCardFx: " + std::string(item.TypeName()) +
                           " is not an equipment content");
        return false;
    }
    if (Glow) Glow->SetColor(equipment->GetColor());
    return true;
}
