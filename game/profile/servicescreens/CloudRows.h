#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/text/RowItem.h"
#include "game/profile/save/SaveMeta.h"

namespace Quorvale::UI {
class UIButton;
}

namespace Quorvale::Cloud::UI {

// One saved game of the cloud saves page: its device and time, marked when it is the saved game
// in use.
class CloudRowItem : public Quorvale::UI::RowItem {
public:
    engine::Ref<engine::Text> DeviceText;
    engine::Ref<engine::Text> LastModifiedTimeText;
    engine::Ref<engine::Text> CurrentText;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<Quorvale::UI::UIButton> Button;
    engine::Color SelectedColor = engine::Color(1, 1, 1, 1);
    engine::Color DefaultIconColor = engine::Color(1, 1, 1, 1);  // authored, not read
    SaveMeta saveMeta;

    void SetSelected(bool value);
    virtual void SetData(const SaveMeta& meta);
    virtual void SetUI() {}
    virtual void DisableUI() {}

protected:
    void Awake() override;
};

// A row that also shows the level, gold and gems stored in its saved game. The saved game's
// bytes are read only as the cloud save record, through the save store's closed type registry;
// a saved game that cannot be read that way shows `DamagedLabel` (when set) and no stats.
class SaltreignSaveUI : public CloudRowItem {
public:
    int Level = -1;
    int Gold = -1;
    int Gems = -1;
    engine::Ref<engine::GameObject> Stats;
    engine::Ref<engine::GameObject> DamagedLabel;
    engine::Ref<engine::Text> GoldText;
    engine::Ref<engine::Text> GemsText;
    engine::Ref<engine::Text> LevelText;

    void SetData(const SaveMeta& meta) override;
    void SetUI() override;
    // Reads the stats out of a saved game's bytes; false when they are not a readable record.
    bool ReadStats(const std::vector<std::uint8_t>& bytes);

protected:
    void Awake() override;

private:
    engine::GameObject* _gameObject = nullptr;
};

// The button that leads to the cloud saves page: it stays only outside battle.
class CloudSavesButton : public engine::Behaviour {
public:
    static constexpr const char* kBattleScene = "Essentials";

protected:
    void Awake() override;
};

}  // namespace Quorvale::Cloud::UI
