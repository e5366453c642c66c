/*
 * Turns key presses into actions on the battle's on-screen controls, once per frame. The sails
 * form an ordered list that is set from the front and taken in from the back, one per press; the
 * other keys invoke a button's click handlers. A control must be present, active and interactable
 * before a key can work it.
 */
#include "game/ships/control/BattleKeys.h"

#include <array>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Input;
using engine::KeyCode;

bool Pressed(KeyCode a, KeyCode b) {
    return Input::GetKeyDown(a) || Input::GetKeyDown(b);
}

bool Usable(const engine::Selectable* control) {
    return control && control->gameObject()->activeInHierarchy() && control->IsInteractable();
}

// What a click on the button does.
void Press(const engine::Ref<engine::Button>& button) {
    if (Usable(button.Get())) button->onClick.Invoke();
}

}  // namespace

void BattleKeys::RemapReferences(const engine::CloneMap& map) {
    // Taken by reference so that the remapped targets land in the list itself.
    for (auto& sail : Sails) sail = map.Remap(sail);
    Fire = map.Remap(Fire);
    for (auto& ammo : Ammo) ammo = map.Remap(ammo);
    Mortar = map.Remap(Mortar);
}

void BattleKeys::Update() {
    if (Pressed(KeyCode::UpArrow, KeyCode::W)) {
        // With sails on, off, off, one press sets only the second; an unusable toggle is passed
        // over for the next.
        for (const auto& sail : Sails) {
            if (Usable(sail.Get()) && !sail->isOn()) {
                sail->SetIsOn(true);
                break;
            }
        }
    }
    if (Pressed(KeyCode::DownArrow, KeyCode::S)) {
        for (auto it = Sails.rbegin(); it != Sails.rend(); ++it) {
            if (Usable(it->Get()) && (*it)->isOn()) {
                (*it)->SetIsOn(false);
                break;
            }
        }
    }
    if (Input::GetKeyDown(KeyCode::Space)) Press(Fire);
    constexpr std::array<KeyCode, 4> kAmmoKeys{KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,
                                               KeyCode::Alpha4};
    // Bounded by both lists, so with two buttons keys 3 and 4 do nothing.
    for (std::size_t i = 0; i < kAmmoKeys.size() && i < Ammo.size(); ++i) {
        if (Input::GetKeyDown(kAmmoKeys[i])) Press(Ammo[i]);
    }
    if (Input::GetKeyDown(KeyCode::M)) Press(Mortar);
}
