#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/StaticMember.h"

namespace Quorvale::LoadingScreen {

// The tip line: a random tip ("Loading Screen/Tip " + 0..19, localised), never the one shown
// last by any tip line.
class LoadingScreenTips : public engine::Behaviour {
public:
    engine::Text* text = nullptr;
    static inline int lastTip = -1;
    // A new run of the game has shown no tip yet.
    SALTREIGN_RESET_MEMBER(lastTip, lastTip = -1);
    static constexpr int tipLength = 20;

    static std::string GetTip();

protected:
    void OnEnable() override;
};

}  // namespace Quorvale::LoadingScreen
