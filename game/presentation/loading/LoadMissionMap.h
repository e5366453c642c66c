#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/presentation/widgets/UIButton.h"

// The button that opens the world map, in the variant the scene loader has stored.
class LoadMissionMap : public engine::Behaviour {
public:
    engine::Ref<Quorvale::UI::UIButton> _UIButton;

    void OnClick() { LoadInScenes::Instance()->LoadMissionMap(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override {
        _UIButton = GetComponent<Quorvale::UI::UIButton>();
        if (auto* button = _UIButton.Get())
            button->onClick.AddListener(this, &LoadMissionMap::OnClick);
    }
};
