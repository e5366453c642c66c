#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/presentation/text/IQuestLogToggle.h"

namespace Quorvale::UI {

// The quest log panel, opened and closed by its button. The notification log sits on the same
// object and opens or closes it through IQuestLogToggle. So far it shows and hides its panel;
// the quest rows come with the quest lines.
class QuestLogUI : public engine::Behaviour, public IQuestLogToggle {
public:
    engine::Ref<engine::GameObject> Panel;

    bool GetToggle() const override { return _open; }
    void ToggleQuestLog() override;

private:
    bool _open = false;
};

}  // namespace Quorvale::UI
