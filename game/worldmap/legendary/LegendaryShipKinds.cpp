/*
 * Makes the special ship kinds known by name: definitions to the content reader, and the event and
 * boss records to the serializer as kinds of LegendaryShipSaveData, the pointer type the lists
 * hold.
 */
#include "game/worldmap/legendary/LegendaryShipKinds.h"

#include "engine/core/Resources.h"
#include "engine/serial/Serial.h"
#include "game/worldmap/legendary/BossShipData.h"
#include "game/worldmap/legendary/LegendaryShipData.h"
#include "game/worldmap/legendary/LegendaryShipEventData.h"

void RegisterLegendaryShipKinds() {
    engine::Resources::RegisterType<LegendaryShipData>();
    engine::Resources::RegisterType<LegendaryShipEventData>();
    engine::Resources::RegisterType<BossShipData>();
    engine::serial::RegisterType<LegendaryShipEventSaveData, LegendaryShipSaveData>();
    engine::serial::RegisterType<BossShipSaveData, LegendaryShipSaveData>();
}
