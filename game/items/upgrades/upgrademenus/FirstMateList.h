#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/items/upgrades/BaseUpgradeItem.h"

namespace Quorvale::UI {
class MenuInfo;
}

namespace Quorvale::Saltreign::FirstMate {

// The menu id of the first-mate upgrade screen.
inline constexpr const char* kFirstMateMenu = "FirstMateMenu";

// One row of the first-mate list: a first mate of the catalogue, shown at alpha 1 and with its
// upgrade button when the profile owns it (else at 0.6 with NotFound), its select button while
// it is not the equipped first mate, its tier icon, total tier and star rows of its damage,
// health and speed effects. It redraws on the profile's change notification.
class FirstMateListItem : public engine::Behaviour {
public:
    // The star objects of one row: the first round(n x normalised) are shown.
    struct Stars {
        std::vector<engine::Ref<engine::GameObject>> Objects;
        void SetStars(float normalized) const;
    };

    std::shared_ptr<FirstMateUpgradeItem> data;
    engine::Ref<engine::Toggle> ToggleButton;
    engine::Ref<engine::Image> FistMateAvatar;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::GameObject> UpgradeButton;
    engine::Ref<engine::GameObject> SelectButton;
    engine::Ref<engine::GameObject> NotFound;
    std::vector<Stars> Stats;  // damage, health, speed
    bool isUnlocked = false;

    void SetData(std::shared_ptr<FirstMateUpgradeItem> firstmate);
    void RefreshUI();
    // The select action: an owned row's first mate becomes the equipped one (and the saved
    // selection).
    void SetActiveFirstMate();
    // The upgrade action: opens the upgrade screen on this row's first mate.
    void ShowFirstMateInfo();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsEquipped() const;
    void ShowSelect();
    void StopWaitingForClose();

    std::shared_ptr<Quorvale::UI::MenuInfo> menu_;
    bool waitingForClose_ = false;
};

// The list of the catalogue's first mates, filled from the last to the first on every enabling
// so that the owned ones (which move themselves to the top) stand first, the lowest catalogue
// index at the very top.
class FirstMateList : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> ContentContainer;  // holds a toggle group
    engine::Template ListItem;
    std::vector<engine::Ref<FirstMateListItem>> ListItems;

    void SetList();
    void RefreshList();

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::ToggleGroup> group_;
};

}  // namespace Quorvale::Saltreign::FirstMate
