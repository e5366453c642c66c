#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/items/equipment/EquipmentData.h"
#include "game/items/equipment/Stat.h"
#include "game/items/equipment/fitting/ItemSlot.h"

namespace engine {
class RectTransform;
}

namespace Quorvale::Equipment {

// The equipment inspector's slot: one equipment item with its tier in Roman numerals, its
// level "LVL n", its experience bar and its main figure (a cannon's damage, a sail's speed, a
// hull's health), and the preview of feeding another item into it: the levels gained, the
// experience it would reach and the figure's change.
class InspectorSlot : public ItemSlot {
public:
    static constexpr const char* RomanNumerals[] = {"0",  "I",   "II",   "III", "IV", "V",
                                                    "VI", "VII", "VIII", "IX",  "X"};

    engine::Ref<engine::Text> Tier;
    engine::Ref<engine::Text> LevelPreview;
    Stat Damage;
    Stat Health;
    Stat Speed;
    Stat Crew;
    Stat Slots;
    engine::Ref<engine::GameObject> CombineSelected;
    engine::Ref<engine::Image> ExperienceBar;
    engine::Ref<engine::Image> ExperiencePreview;
    engine::Ref<engine::RectTransform> layoutGroup;  // rebuilt when a preview changes its size
    std::shared_ptr<EquipmentData> data;
    EquipmentType curType = EquipmentType::NotAnEquip;
    Stat* curStat = nullptr;

    // "0" for 0, "I".."X" for 1..10; the number itself beyond.
    static std::string Roman(int tier);

    void UpdateItem(const std::shared_ptr<ItemData>& item) override;
    void SetComparison(bool state, const std::shared_ptr<ItemData>& item) override;
    void SetCompareColors(const EquipmentData& other);
    void ResetColors();
    void Reset() override;

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    float ExperienceShare() const;
    static int Figure(const EquipmentData& item);
    void ShowDetails(bool shown);
};

}  // namespace Quorvale::Equipment
