/*
 * Builds a map icon's look from its template, then scales, fades and marks it. The default icon's
 * Awake runs the base Awake first, because only then is there a look whose picture and name can
 * fill the references left empty. CameraZoom and SetAlpha chain the same way: the base treats the
 * icon as a whole, then the default icon adjusts its own parts.
 */
#include "game/worldmap/mapscene/view/MapIconUI.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"

void MapIconUI::RemapReferences(const engine::CloneMap& map) {
    CanvasGroup = map.Remap(CanvasGroup);
    QuestRect = map.Remap(QuestRect);
    Target = map.Remap(Target);
}

void MapIconLook::RemapReferences(const engine::CloneMap& map) {
    Picture = map.Remap(Picture);
    Name = map.Remap(Name);
    QuestMarker = map.Remap(QuestMarker);
}

void MapIconUI::Awake() {
    if (!Look || look_) return;
    engine::GameObject* built = engine::Object::Instantiate(Look, transform(), false);
    look_ = engine::Ref<MapIconLook>(built->GetComponent<MapIconLook>());
    // A marker that was already assigned wins over the one in the look.
    if (look_ && !QuestRect) QuestRect = look_->QuestMarker;
}

void MapIconUI::CameraZoom(float zoom) {
    const float scale = ZoomScale.Lerp(zoom);
    transform()->SetLocalScale({scale, scale, scale});
}

void MapIconUI::SetAlpha(float alpha) {
    if (CanvasGroup) CanvasGroup->SetAlpha(engine::Mathf::Clamp01(alpha));
}

float MapIconUI::GetAlpha() const {
    return CanvasGroup ? CanvasGroup->alpha() : 0.0f;
}

void MapIconUI::ShowQuestMarker(bool required) {
    if (QuestRect) QuestRect->gameObject()->SetActive(ConstantQuestRequirement || required);
}

void DefaultMapIconUI::RemapReferences(const engine::CloneMap& map) {
    MapIconUI::RemapReferences(map);
    Image = map.Remap(Image);
    NameText = map.Remap(NameText);
    NameRect = map.Remap(NameRect);
}

void DefaultMapIconUI::Awake() {
    MapIconUI::Awake();
    if (MapIconLook* built = look()) {
        if (!Image) Image = built->Picture;
        if (!NameText) NameText = built->Name;
        if (!NameRect && NameText) NameRect = NameText->GetComponent<engine::RectTransform>();
    }
    // Kept as a fixed origin for CameraZoom, which adds its offset to this value; adding to the
    // current position instead would pile the offsets up call after call.
    if (NameText && NameRect) nameBase_ = NameRect->anchoredPosition();
}

void DefaultMapIconUI::CameraZoom(float zoom) {
    MapIconUI::CameraZoom(zoom);
    if (NameRect)
        NameRect->SetAnchoredPosition(
            nameBase_ + engine::Vector2(0.0f, static_cast<float>(IconSize) * 0.5f * zoom));
    if (NameText) {
        // With the default sizes, zoom 1 gives 18 and zoom 0.5 gives 18 + 0.5 * 12 = 24.
        const float size = static_cast<float>(FontSizeMin) +
                           (1.0f - zoom) * static_cast<float>(FontSizeMax - FontSizeMin);
        NameText->SetFontSize(static_cast<int>(std::nearbyint(size)));  // halves to even
    }
    if (QuestRect) {
        QuestRect->SetSizeDelta({60.0f * zoom, 60.0f * zoom});
        QuestRect->SetAnchoredPosition({0.0f, 6.0f * zoom});
    }
}

void DefaultMapIconUI::SetAlpha(float alpha) {
    MapIconUI::SetAlpha(alpha);
    if (Image) {
        engine::Color colour = Image->color();
        colour.a = alpha;
        Image->SetColor(colour);
    }
}

// Without a picture the icon counts as opaque, unlike the base, which answers 0 without a canvas
// group.
float DefaultMapIconUI::GetAlpha() const {
    return Image ? Image->color().a : 1.0f;
}
