/*
 * Drives one row's texts, colours and bar, skipping widgets that are not set. The preview amount
 * doubles as the row's memory: Hide keeps it so that Show can restore the preview, while
 * ResetPreview clears it so that Show does nothing.
 */
#include "game/items/equipment/Stat.h"

#include <cmath>

#include "engine/core/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/UtilityFunctions.h"

namespace Quorvale::Equipment {

void Stat::Remap(const engine::CloneMap& map) {
    Container = map.Remap(Container);
    MainText = map.Remap(MainText);
    Preview = map.Remap(Preview);
    Slider = map.Remap(Slider);
    // The cached object must be remapped as well, or a clone would switch the source row's
    // preview.
    previewGO_ = map.Remap(previewGO_);
}

engine::GameObject* Stat::PreviewGO() {
    if (!previewGO_ && Preview) previewGO_ = Preview->gameObject();
    return previewGO_.Get();
}

// The fraction is cut toward zero before abbreviation, but _curAmount keeps the full number. The
// text overload leaves _curAmount as it was.
void Stat::SetMainText(float amount, const std::string& suffix) {
    _curAmount = amount;
    if (MainText) {
        MainText->SetText(
            Utility::UtilityFunctions::AbbreviateMoney(static_cast<long long>(std::trunc(amount))) +
            suffix);
    }
}

void Stat::SetMainText(const std::string& text) {
    if (MainText) MainText->SetText(text);
}

void Stat::SetSlider(float value) {
    if (Slider) Slider->SetFillAmount(value);
}

void Stat::SetPreviewText(float amount, bool flip) {
    engine::GameObject* preview = PreviewGO();
    if (amount == 0.0f) {
        if (preview) preview->SetActive(false);
        _previewAmount = 0.0f;
        return;
    }
    _previewAmount = amount;
    if (preview) preview->SetActive(true);
    if (!Preview) return;
    const bool positive = amount > 0.0f;
    Preview->SetText((positive ? " +" : " ") + engine::TextFormat::ToString(amount));
    // Flip is for values where less is better: +5 is green without flip and red with it, and -5
    // with flip is green.
    Preview->SetColor(positive != flip ? kGreen : kRed);
}

void Stat::ResetPreview() {
    if (engine::GameObject* preview = PreviewGO()) preview->SetActive(false);
    _previewAmount = 0.0f;
}

void Stat::Show() {
    if (_previewAmount == 0.0f) return;
    if (engine::GameObject* preview = PreviewGO()) preview->SetActive(true);
}

void Stat::Hide() {
    if (engine::GameObject* preview = PreviewGO()) preview->SetActive(false);
}

// Rates value1 against value2, higher being better: (10, 7) gives kBetter, (7, 10) kWorse.
engine::Color Stat::GetColor(int value1, int value2) {
    if (value2 < value1) return kBetter;
    if (value2 == value1) return kWhite;
    return kWorse;
}

void Stat::SetColorValue(int current, int other) {
    if (MainText) MainText->SetColor(GetColor(current, other));
}

void Stat::ResetColor() {
    if (MainText) MainText->SetColor(kWhite);
}

}  // namespace Quorvale::Equipment
