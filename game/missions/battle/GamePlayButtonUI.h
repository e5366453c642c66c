#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Quorvale::UI {
class UIButton;
}

// The many-purpose button of the pause and end menus: harbour, world map, upgrades, the
// endless mode's waves. With VariableState the abort and restart buttons adapt their label
// (and the restart button its kind) to an endless run; the next-mission button of the last
// mission becomes the completed-difficulty button.
class GamePlayButtonUI : public engine::Behaviour {
public:
    // NOLINTNEXTLINE(readability-identifier-naming)
    enum class ButtonType : int {
        NextMission = 0,
        RestartMission = 1,
        UpradeMenu = 2,
        LoadMenu = 3,
        CompletedDifficulty = 4,
        NextWave = 5,
        QuitEndless = 6,
        ReplayEndless = 7,
        EndEndless = 8,
        LoadMissionMap = 9,
    };

    static constexpr int kLastMission = 23;

    ButtonType Type = ButtonType::NextMission;
    engine::Ref<Quorvale::UI::UIButton> UIButton;
    bool VariableState = false;  // adapt the label to the mode

    virtual void OnClick();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetLabel(const char* key);
};
