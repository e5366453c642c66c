#pragma once

#include "engine/core/Behaviour.h"

namespace Quorvale::SocialPlatforms {

// Logs from the phone's games service how many days ago the player last played.
class PlayerStatsData : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace Quorvale::SocialPlatforms
