#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gradient.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/MinMax.h"
#include "game/worldmap/mapscene/view/MapIconUI.h"

namespace Quorvale::Hub {
class MarketBuyTab;
class MarketSellTab;
class SettlementAddon;
}  // namespace Quorvale::Hub

namespace Quorvale::UI {
class UIButton;
}

// A place's title written on the sea: the localised title of its titled place, sized with the
// camera's zoom and always opaque.
class MapIconTitle : public MapIconUI {
public:
    engine::Ref<engine::Text> Text;

    void UpdateMapIcon() override { UpdateText(); }
    // The text's box is (1, 1) times ZoomScale at `zoom`.
    void CameraZoom(float zoom) override;
    void SetAlpha(float) override {}
    virtual void UpdateText();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The map-wide switch between compact and detailed settlement windows. It lasts until the
// game closes and starts compact.
class SettlementToggle {
public:
    static bool Active;
    static engine::Event<> OnToggle;

    static void Toggle() {
        Active = !Active;
        OnToggle.Invoke();
    }
};

// Put on a button: while enabled its click flips the settlement windows.
class SettlementToggleButton : public engine::Behaviour {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Quorvale::UI::UIButton* button() const;
};

// What a settlement window is made of, built from its template when the window wakes.
class SettlementIconLook : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> TextGroup;
    std::vector<engine::Ref<engine::Text>> TitleText;
    std::vector<engine::Ref<engine::Image>> NationImage;
    engine::Ref<engine::GameObject> Open;   // the detailed state
    engine::Ref<engine::GameObject> Close;  // the compact state
    engine::Ref<engine::Transform> BuyItemsParent;
    engine::Ref<engine::Transform> SellItemParent;
    std::vector<engine::Ref<engine::Image>> Arrows;
    engine::Ref<engine::Image> UpgradeFillImage;
    engine::Ref<engine::GameObject> Badge;  // the achievement badge, hidden at first

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

// A settlement's window on the map: its name, its nation, the goods it buys and sells, an arrow
// for the nation's standing with the player, stars for its difficulty and the fill of its
// building level. The settlement switch shows it detailed or compact.
class SettlementMapIconUI : public MapIconUI {
public:
    struct ArrowInfo {
        std::shared_ptr<engine::Sprite> Sprite;
        float Rotation = 0.0f;  // degrees
    };
    static constexpr int kRelationLevels = 5;

    Quorvale::Tools::MinMax WindowScale{1.0f, 1.0f};
    Quorvale::Tools::MinMax TextGroupScale{1.0f, 1.0f};
    engine::Ref<engine::RectTransform> TextGroup;
    std::vector<engine::Ref<engine::Text>> TitleText;
    std::vector<engine::Ref<engine::Image>> NationImage;
    engine::Ref<engine::GameObject> Open;
    engine::Ref<engine::GameObject> Close;
    int MaxItems = 3;
    engine::Ref<engine::Transform> BuyItemsParent;
    engine::Ref<engine::Transform> SellItemParent;
    std::vector<engine::Ref<engine::Image>> Arrows;
    std::vector<ArrowInfo> ArrowIcons;            // one per relation level
    engine::Gradient Gradient;                    // colour by affinity 0..1
    std::vector<engine::Template> StarTemplates;  // Easy, Medium, Hard
    engine::Ref<engine::Image> UpgradeFillImage;
    engine::Ref<engine::GameObject> currentStars;
    std::vector<engine::Ref<engine::Image>> buyImages;
    std::vector<engine::Ref<engine::Image>> sellImages;
    std::shared_ptr<Quorvale::Hub::MarketBuyTab> buyTab;
    std::shared_ptr<Quorvale::Hub::MarketSellTab> sellTab;
    std::shared_ptr<Quorvale::Hub::SettlementAddon> settlementAddon;

    void UpdateMapIcon() override;
    void CameraZoom(float zoom) override;
    virtual void Event_Toggle();
    virtual void SetLocalizationText();
    virtual void SetText(const std::vector<engine::Ref<engine::Text>>& texts,
                         const std::string& text);
    virtual void UpdateFillUpgrade();
    virtual void SetImage(const std::vector<engine::Ref<engine::Image>>& images,
                          const std::shared_ptr<engine::Sprite>& sprite, engine::Color colour,
                          float rotation);
    void UpdateArrow();
    // The arrow of an affinity 0..1: affinity x 4, halves to even.
    static int ArrowIndex(float affinity);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The parts its look was built with (none without a look).
    const SettlementIconLook* parts() const;

private:
    void FillGoods(engine::Transform* parent, std::vector<engine::Ref<engine::Image>>& images,
                   const std::vector<::ItemType>& goods);
    void PlaceStars();
    void StopWatchingUpgrades();

    std::shared_ptr<Quorvale::Hub::MenuBaseData> watched_;
};
