/*
 * Ties the hub camera to the customise tabs for as long as the component is enabled. OnEnable
 * subscribes to the tab switcher, opens the shown ship's sails and runs IndexChanged once; later
 * tab changes reach the same handler. IndexChanged keeps the ship's data in _shipData, which
 * OnDisable reads to give the camera its shipyard framing back.
 */
#include "game/hub/camera/SetCustomizeCamera.h"

#include "engine/core/GameObject.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "game/ships/api/PlayerShipData.h"

namespace Quorvale::Hub {

void SetCustomizeCamera::OnEnable() {
    _switchMenu = GetComponent<Quorvale::UI::UISwitchMenu>();
    if (auto* tabs = _switchMenu.Get())
        tabs->OnIndexChanged.AddListener(this, &SetCustomizeCamera::IndexChanged);
    if (!_initialized) Initialize();
    if (Garage::GarageMenu* shipyard = Garage::GarageMenu::Shop()) {
        if (Garage::GaragePlayer* ship = shipyard->CurrentItem()) {
            // Read before SetSails(true) changes it, since OnDisable passes this value back to
            // SetSails.
            _sailsWereOpen = ship->IsSailOpen;
            ship->SetSails(true);
        }
    }
    // The listener hears later changes, so the tab that is already selected is applied here by
    // hand.
    if (auto* tabs = _switchMenu.Get()) IndexChanged(tabs->SelectedIndex());
}

void SetCustomizeCamera::Initialize() {
    if (!_shopCamera) {
        if (engine::GameObject* main = engine::GameObject::FindWithTag("MainCamera"))
            _shopCamera = main->GetComponent<ShopCamera>();
    }
    // Set even when no camera was found: IndexChanged then stops at its camera check, and the next
    // OnEnable searches again because OnDisable clears the flag.
    _initialized = true;
}

void SetCustomizeCamera::IndexChanged(int index) {
    if (!_initialized) Initialize();
    Garage::GarageMenu* shipyard = Garage::GarageMenu::Shop();
    Garage::GaragePlayer* ship = shipyard ? shipyard->CurrentItem() : nullptr;
    if (!ship) return;
    _shipData = ship->PlayerShipData;
    if (!gameObject()->activeInHierarchy() || !_shipData) return;
    ShopCamera* camera = _shopCamera.Get();
    if (!camera) return;
    switch (index) {
        case 0:
            camera->UpdateCameraSettings(_shipData->SailCustomizeCameraSettings);
            break;
        case 1:
            camera->UpdateCameraSettings(_shipData->FlagCustomizeCameraSettings);
            break;
        case 2:
            camera->UpdateCameraSettings(_shipData->SkinCustomizeCameraSettings);
            break;
        // An index without a close-up of its own keeps the current framing.
        default:
            break;
    }
}

void SetCustomizeCamera::OnDisable() {
    if (_shipData) {
        if (ShopCamera* camera = _shopCamera.Get())
            camera->UpdateCameraSettings(_shipData->ShopCameraSettings);
    }
    if (auto* tabs = _switchMenu.Get())
        tabs->OnIndexChanged.RemoveListener(this, &SetCustomizeCamera::IndexChanged);
    _initialized = false;
    if (Garage::GarageMenu* shipyard = Garage::GarageMenu::Shop()) {
        if (Garage::GaragePlayer* ship = shipyard->CurrentItem()) ship->SetSails(_sailsWereOpen);
    }
}

}  // namespace Quorvale::Hub
