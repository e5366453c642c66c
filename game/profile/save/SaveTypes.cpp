/*
 * Makes the saved types known to the serialisers. A new record type or enum stored in the local
 * file or the cloud record needs its own line here, because the registry is closed.
 */
#include "game/profile/save/SaveTypes.h"

#include "engine/serial/Serial.h"
#include "game/profile/save/OverridedSaveDataInfo.h"
#include "game/profile/save/SaveInfo.h"
#include "game/profile/save/SaveMeta.h"
#include "game/profile/save/SecurePlayerPrefs.h"

void RegisterSaveTypes() {
    engine::serial::RegisterType<SecurePlayerPrefs::SaveData>();
    engine::serial::RegisterType<Quorvale::Cloud::SaveInfo>();
    engine::serial::RegisterType<Quorvale::Cloud::DataInfo>();
    engine::serial::RegisterType<Quorvale::Cloud::SaveMeta>();
    engine::serial::RegisterType<Quorvale::Cloud::OverridedSaveDataInfo>();
    engine::serial::RegisterEnum<Quorvale::Cloud::DataType>();
}
