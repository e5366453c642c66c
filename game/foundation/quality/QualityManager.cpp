/*
 * Keeps one settings record in the singleton and moves it between memory, the preference store and
 * the renderer. The static accessors go through Loaded, which calls Load on first use; setters
 * change the record in memory, and Save must follow for a change to outlast the run.
 */
#include "game/foundation/quality/QualityManager.h"

#include "engine/core/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"
#include "game/foundation/core/SerializeToString.h"

namespace Quorvale::Quality {

QualityManager::QualityData::QualityData() : QualityData(engine::SystemInfo::systemMemorySize()) {}

QualityManager::QualityData::QualityData(int systemMemoryMegabytes) {
    if (systemMemoryMegabytes <= LowMemoryMegabytes) TextureQuality = LowMemoryTextureQuality;
}

QualityManager::QualityData& QualityManager::Loaded() {
    QualityManager* self = Instance();
    if (!self->qualityData_) Load();
    return *self->qualityData_;
}

int QualityManager::AntiAliasing() {
    return Loaded().AntiAliasing;
}

void QualityManager::SetAntiAliasing(int value) {
    Loaded().AntiAliasing = value;
}

int QualityManager::TextureQuality() {
    return Loaded().TextureQuality;
}

void QualityManager::SetTextureQuality(int value) {
    // Loaded may itself apply the stored level, so the new level goes to the renderer after it.
    Loaded().TextureQuality = value;
    engine::QualitySettings::SetMasterTextureLimit(value);
}

void QualityManager::Load() {
    std::string text = engine::PlayerPrefs::GetString(PrefsKey, "");
    auto data = Serialize::SerializeToString::XmlDeserializeFromString<QualityData>(text);
    // A null result is replaced here, so the record exists after Load and Loaded can dereference
    // it.
    if (!data) data = std::make_shared<QualityData>();
    Instance()->qualityData_ = data;
    engine::QualitySettings::SetMasterTextureLimit(data->TextureQuality);
}

void QualityManager::Save() {
    QualityManager* self = Instance();
    if (!self->qualityData_) return;
    engine::PlayerPrefs::SetString(
        PrefsKey, Serialize::SerializeToString::XmlSerializeToString(*self->qualityData_));
}

void QualityManager::LoadIfNotLoaded() {
    if (!qualityData_) Load();
}

}  // namespace Quorvale::Quality
