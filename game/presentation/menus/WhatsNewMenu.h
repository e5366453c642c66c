#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Quorvale::UI {

// The what's-new carousel: one page shows at a time; next and previous wrap around. Opening it
// stores the number of pages under "NewUpdatesAmount", from which the start menu counts the
// pages the player has not seen.
class WhatsNewMenu : public engine::Behaviour {
public:
    static constexpr const char* NewUpdatesAmountKey = "NewUpdatesAmount";

    std::vector<engine::Ref<engine::GameObject>> Screens;
    int index = 0;

    void Next();
    void Previous();

protected:
    void OnEnable() override;

private:
    void Activate(bool active) const;
};

}  // namespace Quorvale::UI
