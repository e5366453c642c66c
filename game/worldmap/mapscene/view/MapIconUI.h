#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/DatabaseFields.h"
#include "game/foundation/core/MinMax.h"

// What an icon looks like, built from its template when the icon wakes: the picture, the name
// and the quest marker (each may be missing).
class MapIconLook : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Picture;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::RectTransform> QuestMarker;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

// One place's icon on the map's overlay (MissionMapIcons): made from its place's template
// when the place registers, scaled by the camera's zoom and faded near the player's ship. Its
// quest marker follows the quests unless its own place always wants it shown.
class MapIconUI : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Template Look;  // carries a MapIconLook; built under the icon when it wakes
    Quorvale::Tools::MinMax ZoomScale{1.0f, 1.0f};
    engine::Ref<engine::RectTransform> QuestRect;

    std::shared_ptr<DatabaseFields::Location> LocationData;
    engine::Ref<engine::Transform> Target;
    std::shared_ptr<Quorvale::Hub::ShopData> ShopData;
    engine::Vector2 Offset;
    MapIconSize IconSize = MapIconSize::NoIcon;
    ::LocationType LocationType = ::LocationType::Hub;
    ::LocationID LocationID = ::LocationID::None;
    bool ConstantQuestRequirement = false;  // this place's marker is always shown

    virtual void UpdateMapIcon() {}
    // Uniform scale from ZoomScale at `zoom` (1 closest, 0.5 farthest).
    virtual void CameraZoom(float zoom);
    virtual void SetAlpha(float alpha);
    virtual float GetAlpha() const;

    // Shows the quest marker when the place is always marked or `required`.
    void ShowQuestMarker(bool required);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    MapIconLook* look() const { return look_.Get(); }

private:
    engine::Ref<MapIconLook> look_;
};

// The usual icon: a picture with the place's name under it; the name moves with the icon's
// size and its font shrinks as the camera draws away.
class DefaultMapIconUI : public MapIconUI {
public:
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::RectTransform> NameRect;
    int FontSizeMin = 18;
    int FontSizeMax = 30;

    void CameraZoom(float zoom) override;
    void SetAlpha(float alpha) override;
    float GetAlpha() const override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    engine::Vector2 nameBase_;
};
