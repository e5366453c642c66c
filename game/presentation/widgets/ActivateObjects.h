/*
 * Turns a button's state into calls on authored boolean events. Ini pushes both current states
 * once, and the two hooks push later changes; all of them go through Apply, which filters and
 * optionally inverts the value for each entry.
 */
#pragma once

#include <vector>

#include "game/presentation/widgets/ButtonBehaviour.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

// Fires authored boolean events from the button's interactable and selected flags.
class ActivateObjects : public ButtonBehaviour {
public:
    enum class IgnoreType { None = 0, OnlyTrue = 1, OnlyFalse = 2 };
    struct ActivateObjectInfo {
        bool Invert = false;
        // Names the state that still fires: OnlyTrue drops false, and OnlyFalse drops true.
        IgnoreType IgnoreEvent = IgnoreType::None;
        BoolEvent Event;  // an event without listeners fires nothing
    };

    std::vector<ActivateObjectInfo> Selected;
    std::vector<ActivateObjectInfo> Interactable;

    void Ini() override {
        if (!UIButton) return;
        Apply(Interactable, UIButton->Interactable());
        Apply(Selected, UIButton->Selected());
    }
    void OnInteractable(bool value) override { Apply(Interactable, value); }
    void OnSelected() override {
        // The selected notification carries no value, so the state is read from the button.
        if (UIButton) Apply(Selected, UIButton->Selected());
    }

    static void Apply(std::vector<ActivateObjectInfo>& list, bool value) {
        for (ActivateObjectInfo& info : list) {
            BoolEvent* event = &info.Event;
            // The filter looks at the raw state, before Invert is applied. An entry with OnlyFalse
            // and Invert set therefore sends true when the state turns false, and nothing when it
            // turns true.
            switch (info.IgnoreEvent) {
                case IgnoreType::None:
                    event->Invoke(value != info.Invert);
                    break;
                case IgnoreType::OnlyTrue:
                    if (value) event->Invoke(!info.Invert);
                    break;
                case IgnoreType::OnlyFalse:
                    if (!value) event->Invoke(info.Invert);
                    break;
            }
        }
    }
};

}  // namespace Quorvale::UI
