/*
 * Shows one fitting item in detail and previews what feeding another item into it would bring.
 * UpdateItem sets the shared state, data and curStat, the latter pointing at the stat row that
 * fits the item's type. The comparison and colour methods work on that state, so they have
 * something to show only after an item was set. An empty item is treated like none.
 */
#include "game/items/equipment/fitting/InspectorSlot.h"

#include <algorithm>
#include <cctype>

#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quorvale::Equipment {

namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

float Share(int value, int needed) {
    // 30 of 120 gives 0.25; the casts avoid integer division, and a need of zero or less gives an
    // empty bar instead of a division by zero.
    return needed > 0 ? static_cast<float>(value) / static_cast<float>(needed) : 0.0f;
}

}  // namespace

std::string InspectorSlot::Roman(int tier) {
    // The table is used for 0 to 10; tier 11 comes out as "11".
    if (tier >= 0 && tier <= 10) return RomanNumerals[tier];
    return std::to_string(tier);
}

engine::Component* InspectorSlot::CloneInto(engine::GameObject& target) const {
    // A curStat copied as it is would still point into the source object, and the copy would then
    // write to the source's row.
    auto* copy = CloneComponent(*this, target);
    // The main row points into the copy's own rows.
    if (curStat == &Damage)
        copy->curStat = &copy->Damage;
    else if (curStat == &Health)
        copy->curStat = &copy->Health;
    else if (curStat == &Speed)
        copy->curStat = &copy->Speed;
    else
        copy->curStat = nullptr;
    return copy;
}

void InspectorSlot::RemapReferences(const engine::CloneMap& map) {
    ItemSlot::RemapReferences(map);
    Tier = map.Remap(Tier);
    LevelPreview = map.Remap(LevelPreview);
    for (Stat* row : {&Damage, &Health, &Speed, &Crew, &Slots}) row->Remap(map);
    CombineSelected = map.Remap(CombineSelected);
    ExperienceBar = map.Remap(ExperienceBar);
    ExperiencePreview = map.Remap(ExperiencePreview);
    layoutGroup = map.Remap(layoutGroup);
}

void InspectorSlot::Awake() {
    ItemSlot::Awake();
    // An item set before Awake keeps its display; only a slot without one is blanked.
    if (!data) Reset();
}

float InspectorSlot::ExperienceShare() const {
    return data ? Share(data->Experience, data->CurrentUpgradeValue(-1)) : 0.0f;
}

// The choice by type has to match the row picked in UpdateItem, or the colours would compare a
// figure other than the one shown.
int InspectorSlot::Figure(const EquipmentData& item) {
    switch (item.Type) {
        case EquipmentType::Cannon:
            return item.Damage;
        case EquipmentType::Sail:
            return item.Speed;
        case EquipmentType::Hull:
            return item.Health;
        default:
            return 0;
    }
}

void InspectorSlot::ShowDetails(bool shown) {
    if (Tier) Tier->gameObject()->SetActive(shown);
    if (Level) Level->gameObject()->SetActive(shown);
    if (ExperienceBar) ExperienceBar->gameObject()->SetActive(shown);
}

void InspectorSlot::UpdateItem(const std::shared_ptr<ItemData>& item) {
    ItemSlot::UpdateItem(item);
    auto equipment = std::dynamic_pointer_cast<EquipmentData>(item);
    if (equipment && equipment->IsEmpty()) equipment = nullptr;
    data = equipment;
    // Hides the old row while curStat still points at it; going from a cannon to a sail would
    // otherwise leave both Damage and Speed visible.
    if (curStat && curStat->Container) curStat->Container->SetActive(false);
    if (data) {
        if (Tier) {
            Tier->SetText(Upper(engine::LocalizationManager::GetTranslation("General/Tier")) + " " +
                          Roman(data->Tier));
        }
        if (Level) Level->SetText("LVL " + std::to_string(data->Level));
        if (ExperienceBar) ExperienceBar->SetFillAmount(ExperienceShare());
        curType = data->Type;
        if (curType == EquipmentType::Cannon) curStat = &Damage;
        if (curType == EquipmentType::Sail) curStat = &Speed;
        if (curType == EquipmentType::Hull) curStat = &Health;
        if (curStat) {
            if (curStat->Container) curStat->Container->SetActive(true);
            curStat->SetMainText(static_cast<float>(data->GetStats(data->Level)), "");
        }
    }
    ShowDetails(data != nullptr);
}

void InspectorSlot::SetComparison(bool state, const std::shared_ptr<ItemData>& item) {
    // Hidden on every call, so a "+2" from an earlier candidate does not linger when the next one
    // brings no level.
    if (LevelPreview) LevelPreview->gameObject()->SetActive(false);
    if (state) {
        if (ExperiencePreview) ExperiencePreview->gameObject()->SetActive(true);
        if (data && item) {
            int level = data->Level;
            int exp = data->Experience;
            // level and exp go in as the item's present values and come back as the result, while
            // data->Level remains the base for the gain: 3 becoming 5 shows "+2".
            data->PreviewUpgrade(item->GetValue(), level, exp);
            const int gain = level - data->Level;
            if (gain >= 1 && LevelPreview) {
                LevelPreview->gameObject()->SetActive(true);
                LevelPreview->SetText("+" + std::to_string(gain));
            }
            // Once a level is gained, the remaining experience belongs to the new level, so the
            // solid bar empties and only the preview bar fills. Without a gain both show: with 200
            // needed, 80 now and 120 after, they stand at 0.4 and 0.6.
            if (ExperienceBar) ExperienceBar->SetFillAmount(gain >= 1 ? 0.0f : ExperienceShare());
            if (ExperiencePreview)
                ExperiencePreview->SetFillAmount(Share(exp, data->CurrentUpgradeValue(level)));
            if (gain >= 1 && curStat) {
                curStat->SetPreviewText(static_cast<float>(data->GetDeltaStats(level)), false);
                if (layoutGroup)
                    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(layoutGroup.Get());
            }
        }
    } else {
        if (ExperiencePreview) ExperiencePreview->gameObject()->SetActive(false);
        if (ExperienceBar) ExperienceBar->SetFillAmount(ExperienceShare());
        if (curStat) curStat->ResetPreview();
    }
    if (CombineSelected) CombineSelected->SetActive(state);
}

void InspectorSlot::SetCompareColors(const EquipmentData& other) {
    // Each figure follows its own item's type, so two cannons with 12 and 9 damage pass 12 and 9.
    if (curStat && data) curStat->SetColorValue(Figure(*data), Figure(other));
}

void InspectorSlot::ResetColors() {
    if (curStat) curStat->ResetColor();
}

void InspectorSlot::Reset() {
    ItemSlot::Reset();
    ShowDetails(false);
    if (LevelPreview) LevelPreview->gameObject()->SetActive(false);
    if (ExperiencePreview) ExperiencePreview->gameObject()->SetActive(false);
    // curStat may still be null, since Awake can call this before any item has chosen a row.
    if (curStat && curStat->Container) curStat->Container->SetActive(false);
}

}  // namespace Quorvale::Equipment
