#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"

namespace Quorvale::PowerUp {

class PowerUpItem;
class PowerUpItemUI;

// The power-ups the player holds, kept in the profile's "PowerUps" text as
// "<save id>=<count>" entries separated by ';'. An entry that does not read as that is left
// out (with a warning), so a damaged text never takes the others with it.
struct PowerUpAmounts {
    static int Get(std::string_view text, std::string_view id);
    // The text with the count of `id` set to `amount` (a new entry at the end when it has none).
    static std::string Set(std::string_view text, std::string_view id, int amount);
};

// One power-up's slot that offers it for sale: the slot shows the held count of the
// catalogue's power-up `PowerUpId`; a tap opens the purchase popup `PopupMenu` with its name,
// icon, held count and prices (gold MoneyCost, gems GemsCost). A purchase adds one to the held
// count; once the power-up's MaxAmount is held the popup's pay buttons are out of reach.
class PowerUpOffer : public engine::Behaviour {
public:
    engine::Ref<PowerUpItemUI> Slot;
    std::string PowerUpId;
    std::string PopupMenu;

    // The catalogue's power-up, none when the catalogue lacks it.
    const PowerUpItem* Item() const;
    int Held() const;
    void Open();
    void Refresh();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void Start() override;
    void OnDestroy() override;

private:
    void Bought();
};

}  // namespace Quorvale::PowerUp
