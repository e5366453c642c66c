/*
 * Turns clicks on a treasure's two faces into events that carry the button itself, so one listener
 * can serve a whole list of buttons and read TreasureID from the argument.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/worldmap/api/TreasureID.h"

// One treasure's button of the treasure-map menu: its locked face raises OnLockedClick, its
// map face OnTreasureClick, each with the button.
class TreasureButton : public engine::Behaviour {
public:
    engine::Event<TreasureButton*> OnLockedClick;
    engine::Event<TreasureButton*> OnTreasureClick;
    ::TreasureID TreasureID = ::TreasureID::None;
    engine::Ref<Quorvale::UI::UIButton> LockedButton;
    engine::Ref<Quorvale::UI::UIButton> MapButton;
    engine::Ref<engine::Image> TreasureImage;
    engine::Ref<engine::GameObject> TreasureFoundIcon;
    // Marks the chosen button: the menu hides it on all its buttons before it shows it on one, so
    // at most one is marked.
    engine::Ref<engine::GameObject> SelectedImage;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
