#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/items/equipment/fitting/EquipmentManager.h"

class TutorialChapter;

namespace Quorvale::Equipment {

// The equipment screen in lesson mode: a state machine that moves the lesson's chapter on, page
// by page, as the player does what the page asks. The chapter's page lists call NextState when a
// page's task begins; the screen's notifications call NextChapter when it is done. Combining is
// free and selecting an item does not pick a slot on its own. The lesson's items live only on
// this screen: it neither reads nor stores the profile's equipment.
class TutorialEquipmentManager : public EquipmentManager {
public:
    enum class TutorialState {
        None = 0,
        SelectItem = 1,
        SelectSlot = 2,
        PressEquip = 3,
        SelectItemAndSlot = 4,
        PressSwitch = 5,
        PressCombine = 6,
        ProceedWithCombine = 7,
        NumberOfTypes = 8,
    };

    // What the screen reports to the lesson.
    enum class Notification {
        InventorySelected,
        InventoryDeselected,
        EquipmentSelected,
        EquipmentDeselected,
        Equipped,
        CombineOpened,
        Combined,
    };

    TutorialState tutorialState = TutorialState::None;
    engine::Ref<TutorialChapter> TutorialNarrative;
    bool doneAction1 = false;  // an equipped slot is selected
    bool doneAction2 = false;  // an inventory item is selected

    void NextState();
    void NextChapter();
    // The lesson's answer to a notification in the current state.
    void Lesson(Notification notification);

    // The lesson's kit: three empty slots (cannon, sail, hull), whatever the ship carries.
    void InitEquipment() override;
    bool InitOnEnable() const override { return false; }
    bool PurchaseItem(const std::shared_ptr<ItemData>&) override { return true; }
    void RegisterTutorial() override {}

    void OnEquipmentSelected(const std::shared_ptr<ItemData>& item) override;
    void OnEquipmentDeselected() override;
    void OnInventorySelected(const std::shared_ptr<ItemData>& item) override;
    void OnInventoryDeselected() override;
    void OnEquip(const std::shared_ptr<ItemData>& previous,
                 const std::shared_ptr<ItemData>& current) override;
    void OnCombine(const std::shared_ptr<ItemData>& source,
                   const std::shared_ptr<ItemData>& target) override;
    void OnCombineOpened() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

    // The back key's priority while the lesson shows.
    static constexpr int kBackPriority = 3;
    // The control hidden once an equipped slot is picked before the item.
    static constexpr const char* kUnequipHint = "Tut_UnEquip";

protected:
    void Awake() override;
    // Starts over with the lesson's one cannon; the profile's items are never read.
    void OnEnable() override;
    // Clears the lesson's fitting and pages; the profile's items are never written.
    void OnDisable() override;

private:
    void AddGeneratedCannon(int tier);
    void ClearSelections();
    void ReselectFirstItem();
};

}  // namespace Quorvale::Equipment
