#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/net/lobby/ItemSelect.h"
#include "game/net/lobby/MenuPlayer.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine
namespace Quorvale::Equipment {
class EquipmentStats;
}
class ShipStats;

namespace Tindrel::Networking {

enum class UnlockWays : int { Gold = 0, Gems = 1, Select = 2 };

// The lobby's shipyard: a carousel over the catalogue's ships but the last two, opening on the
// online account's ship and following it when the account loads later, with the ship's name
// (renamable: free the first time, then for `nameChangePrice` gems), class and multiplayer
// stats. The select control stores the loadout with the shown ship on the backend and, once
// stored, raises OnShipEquipped (the matchmaking screen then searches a match). The preview
// follows every flag and sail change of the account at once.
class Shipyard : public ItemSelect<MenuPlayer> {
public:
    static engine::Event<> OnShipEquipped;
    static int nameChangePrice;

    engine::Ref<engine::Text> ItemName;
    engine::Ref<engine::Text> ItemClass;
    engine::Ref<Quorvale::UI::UIButton> ShipSelected;
    engine::Ref<engine::GameObject> ShipLocked;
    engine::Ref<Quorvale::Equipment::EquipmentStats> StatsBar;
    engine::Ref<Quorvale::UI::UIButton> EditIcon;
    engine::Ref<engine::InputField> NameInputField;
    engine::Ref<Quorvale::UI::UIButton> ConfirmBtn;
    engine::Vector3 ConfirmBtnPosition;
    int _currentNetworkID = -1;
    int _currentFlag = 0;

    // The catalogue's ships but the last two; none with fewer than three.
    int GetItemCount() override;
    void ShowItem(int index) override;
    void SelectItem(int index) override;

    void NetworkSelect(int index);
    void OnEquipped();
    void ShipButtonClicked(UnlockWays unlockWay);
    void PurchaseItem(int currencyType) {}
    void UnlockShip(int index);
    void SetUI();
    void OnNameChanged(const std::string& name);
    void ConfirmNameChange();
    void SetName(const std::string& name);
    void EditTextfield(const std::string& name);
    void OnDataLoaded();

    static void ResetForTests() { OnShipEquipped.Clear(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    ShipStats* ShownStats();
    std::string pendingName_;
};

}  // namespace Tindrel::Networking
