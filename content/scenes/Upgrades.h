#pragma once

#include "engine/core/Transform.h"

namespace Quorvale::UI {
class MenuManager;
}
namespace Quorvale::Prototyping {
class UpgradeMenuBase;
}

namespace content {

// The harbour's upgrade screens, in front of `canvas`, opened from buttons on the `main` menu:
// "UpgradesButton" opens the equipment forge "EquipmentUpgrade" (material buttons "Material0"
// to "Material3", "Forge", "CancelUpgrade", the neighbour slots "PreviousUpgradeSlot" and
// "NextUpgradeSlot", the way back "UpgradeClose"); "FirstMatesButton" the first-mate list
// "FirstMates" (rows with "FirstMateSelect" and "FirstMateUpgrade"; back "FirstMatesClose"),
// whose upgrade action opens "FirstMateMenu" (back "FirstMateMenuClose"); "SkillsButton" the
// skill list "Skills" (rows with "SkillUpgrade"; back "SkillsClose"), whose rows open
// "SkillUpgrade" (back "SkillUpgradeClose"). The forge screens share the material buttons and
// "Forge" / "CancelUpgrade" names; only one is open at a time.
struct UpgradeScreens {
    static constexpr const char* kEquipmentMenu = "EquipmentUpgrade";
    static constexpr const char* kFirstMatesMenu = "FirstMates";
    static constexpr const char* kSkillsMenu = "Skills";
    static constexpr const char* kSkillMenu = "SkillUpgrade";
    static constexpr const char* kFirstMateRow = "UI/Upgrades/FirstMateRow";
    static constexpr const char* kSkillRow = "UI/Upgrades/SkillRow";
    static constexpr const char* kMaterialCard = "UI/Upgrades/MaterialCard";
    static constexpr const char* kCardStrip = "MaterialCardStrip";
    static constexpr const char* kItemCard = "UpgradeItemCard";
    static constexpr float kMaterialCardStep = 120.0f;  // the strip's element size

    static void Place(Quorvale::UI::MenuManager& menus, engine::Transform* canvas,
                      engine::Transform* main);
    // The forge parts every upgrade screen shares, on `page`: the item slot "UpgradeItemSlot"
    // and its caption, the stars and the ascension, the progress bar, the price, the four
    // material buttons, "Forge" and "CancelUpgrade"; on the left the item's card kItemCard
    // (icon "ItemCardIcon", multiplier "ItemCardStat", previewed level "ItemCardLevel", stars
    // "ItemCardStars"), on the right the strip kCardStrip of the cards left to put in
    // (kMaterialCard elements, each with its tier badge "LevelContainer" / "Level").
    static void ForgeParts(Quorvale::Prototyping::UpgradeMenuBase& menu, engine::Transform* page);
};

}  // namespace content
