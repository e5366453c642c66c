#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/UIButton.h"

class ShipDataObject;

namespace Quorvale::Garage {
class GarageMenu;
}

namespace Quorvale::Hub {

// How a repair panel takes its price.
enum class PayWith : int { Money = 0, Ad = 1, Gems = 2, FirstBorn = 3 };

// The shown ship's name, class and flag on the shipyard screen, with renaming of owned ships:
// the first name is free, every later one costs nameChangePrice gems. A typed name is kept to
// MaxNameLength characters and loses any markup before it is stored or shown.
class CurrentShipUI : public engine::Behaviour {
public:
    static constexpr int nameChangePrice = 5;  // gems
    static constexpr std::size_t MaxNameLength = 24;

    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> ClassText;
    engine::Ref<Quorvale::Garage::GarageMenu> GarageMenu;
    engine::Ref<engine::Image> Flag;
    engine::Ref<Quorvale::UI::UIButton> EditIcon;
    engine::Ref<engine::InputField> NameInputField;
    engine::Ref<Quorvale::UI::UIButton> ConfirmBtn;
    engine::Vector3 ConfirmBtnPosition;

    // A typed name made safe to store and show: markup tags and control characters removed,
    // surrounding spaces trimmed, cut to MaxNameLength characters (whole UTF-8 characters).
    static std::string CleanName(const std::string& typed);

    void OnItemChanged();
    void SetItem(const ShipDataObject& data);
    void SetName(const std::string& name);
    void OnNameChanged(const std::string& name);
    void ConfirmNameChange();
    void EditTextfield(const std::string& name);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

// The current ship's health after battles, with its repair for gold, gems or a rewarded video.
class ShipHealthUI : public engine::Behaviour {
public:
    static constexpr int GemRepairPrice = 10;

    Quorvale::Hub::PayWith PayWith = Quorvale::Hub::PayWith::Money;
    engine::Ref<engine::Image> shipHealthBar;
    engine::Ref<Quorvale::UI::UIButton> repairShipButton;
    engine::Ref<engine::Text> shipRepairCostText;
    engine::Ref<engine::Transform> GoldLocation;
    engine::Ref<engine::CanvasGroup> Group;
    int repairCost = 0;  // gold, the last price shown

    // The gold price of repairing a ship at health total `total` (0..1) whose hull value is
    // `hull` against the balance's hull value `balanceHull`, for a player at `level`.
    static int GoldRepairCost(float total, float hull, float balanceHull, int level);

    virtual void CheckHealth();
    virtual void RepairClicked();
    virtual void RepairWithMoney();
    virtual void RepairWithGems();
    virtual void RepairWithAd();
    virtual void RepairShip();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Vector3 From() const;
    void SetCost(const std::string& text);
    engine::tween::Tween _fill;
};

// The text of the damage and health bonus that low-level players receive.
class LowLevelBonusDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::Text> BonusText;

    // The text for a bonus factor (1.5: "...(150% Damage & Health)"); empty for a bonus <= 0.
    static std::string BonusLine(float bonus);

protected:
    void Start() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Quorvale::Hub
