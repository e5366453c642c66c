#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hub/api/UpgradeSlotType.h"
#include "game/items/harbourtown/api/Boost.h"

class CommanderDataObject;

// A commander panel: the commander of the catalogue's list at `index`, its boost per slot
// (each line hidden when it rounds to 0), name, rank and portrait.
class CommanderBase : public engine::Behaviour {
public:
    // One line of the panel: the slot, its value text and the object shown with it.
    struct CommanderText {
        ::UpgradeSlotType UpgradeSlotType = ::UpgradeSlotType::Hull;
        engine::Ref<engine::Text> Text;
        engine::Ref<engine::GameObject> Obj;
    };

    int index = 0;  // position in the catalogue's commander list
    std::vector<CommanderText> CommandersText;
    engine::Ref<engine::Text> Name, Description, Rank;
    engine::Ref<engine::Image> Avatar;

    // The catalogue's commander at `index`; none when there is none.
    CommanderDataObject* CommanderData() const;
    // The commander's boost for the slot times the slot's commander worth in the balance asset.
    static float GetCommanderStats(const CommanderDataObject& commander, UpgradeSlotType slot);
    void SetCommanderUI(const CommanderDataObject& commander);
    // The colour portrait when unlocked, else the grey one.
    void UnLocked(bool value, const CommanderDataObject& commander);

protected:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};
