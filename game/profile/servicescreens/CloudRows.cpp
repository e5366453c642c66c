/*
 * Shows saved games as rows, and on the richer row also the stats held inside the saved game.
 * SetData() stores the description and then asks the cloud store for the bytes; once they arrive,
 * ReadStats() decodes them and SetUI() writes the numbers. A value of -1 marks a stat that has not
 * been read.
 */
#include "game/profile/servicescreens/CloudRows.h"

#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/serial/Serial.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/profile/save/SaveInfo.h"
#include "game/profile/save/SaveTypes.h"

namespace Quorvale::Cloud::UI {

namespace {

const engine::Color kWhite(1, 1, 1, 1);

// The first 4 bytes of a stored value as an int, whatever its tag; -1 when the key is missing
// or its value is too short.
int FirstInt(const SaveInfo& record, const std::string& key) {
    const DataInfo* info = record.Savedata.Find(key);
    if (!info || info->value.size() < 4) return -1;
    std::int32_t value = 0;
    // Copying the bytes avoids reading an int from an address that may not be aligned for it.
    // Bytes 2A 01 00 00 give 298.
    std::memcpy(&value, info->value.data(), 4);  // little-endian, as the record stores it
    return value;
}

}  // namespace

void CloudRowItem::Awake() {
    SetSelected(false);
}

void CloudRowItem::SetSelected(bool value) {
    if (auto* current = CurrentText.Get()) current->gameObject()->SetActive(value);
    // An unselected row goes back to white on its icon and texts alike.
    const engine::Color colour = value ? SelectedColor : kWhite;
    if (auto* text = CurrentText.Get()) text->SetColor(colour);
    if (auto* icon = IconImage.Get()) icon->SetColor(colour);
    if (auto* text = DeviceText.Get()) text->SetColor(colour);
    if (auto* text = LastModifiedTimeText.Get()) text->SetColor(colour);
}

void CloudRowItem::SetData(const SaveMeta& meta) {
    saveMeta = meta;
    SetUI();
}

void SaltreignSaveUI::Awake() {
    CloudRowItem::Awake();
    _gameObject = gameObject();
}

void SaltreignSaveUI::SetData(const SaveMeta& meta) {
    saveMeta = meta;
    // On a fresh row Gold is still -1, so this call shows nothing; the call after the read fills
    // in the stats.
    SetUI();
    engine::Ref<SaltreignSaveUI> self(this);
    CloudDatabase::OpenSaveFile(meta, [self](const std::vector<std::uint8_t>& bytes) {
        auto* me = self.Get();
        if (!me) return;  // the row went before its saved game arrived
        const bool readable = me->ReadStats(bytes);
        if (auto* label = me->DamagedLabel.Get()) label->SetActive(!readable);
        me->SetUI();
    });
}

bool SaltreignSaveUI::ReadStats(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        engine::Log::Info("Byte savedata is null!");
        return false;
    }
    // The types have to be registered before the decoder below looks them up.
    RegisterSaveTypes();
    std::string error;
    auto record = engine::serial::FromNrbf<SaveInfo>(bytes, &error);
    if (!record) {
        engine::Log::Warning("Cloud saves page: saved game \"" + saveMeta.NameOrEmpty() +
                             "\" cannot be read: " + error);
        return false;
    }
    // A record without entries is still readable: no damaged label appears and the stats keep
    // their earlier values.
    if (record->Savedata.empty()) return true;
    Level = FirstInt(*record, "Level");
    Gold = FirstInt(*record, "HardCurrency");
    Gems = FirstInt(*record, "IAPCurrency");
    return true;
}

void SaltreignSaveUI::SetUI() {
    // Gold alone decides whether stats are shown. Until it is read, the texts and the Stats object
    // are left as they are.
    if (Gold == -1) return;
    if (auto* text = GoldText.Get()) text->SetText(std::to_string(Gold));
    if (auto* text = GemsText.Get()) text->SetText(std::to_string(Gems));
    // Levels are stored from 0, so a stored 4 shows as "Lvl 5".
    if (auto* text = LevelText.Get()) text->SetText("Lvl " + std::to_string(Level + 1));
    if (auto* stats = Stats.Get()) stats->SetActive(true);
}

void CloudSavesButton::Awake() {
    // Decided once, when the button is created; this class does not look again if scenes change
    // later.
    gameObject()->SetActive(!engine::SceneManager::IsLoaded(kBattleScene));
}

}  // namespace Quorvale::Cloud::UI
