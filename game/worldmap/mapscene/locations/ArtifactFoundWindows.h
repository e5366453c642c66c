#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/presentation/menus/MenuHooks.h"
#include "game/presentation/widgets/UIButton.h"

namespace MissionMap {

// The artifact window of a seasonal hunt: its claim button runs OnClaim once and closes the
// window; closed any other way, the claim is dropped.
class ArtifactFoundWindows : public engine::Behaviour, public Quorvale::UI::IMenuClose {
public:
    engine::Ref<Quorvale::UI::UIButton> ClaimButton;
    std::function<void()> OnClaim;
    std::string _menuId;

    void OnButtonClick();
    void MenuClose() override { OnClaim = nullptr; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace MissionMap
