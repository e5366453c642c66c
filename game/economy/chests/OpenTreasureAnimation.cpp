#include "game/economy/chests/OpenTreasureAnimation.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace {

engine::Ref<OpenTreasureAnimation>& Current() {
    static engine::Ref<OpenTreasureAnimation> current;
    return current;
}

}  // namespace

OpenTreasureAnimation* OpenTreasureAnimation::Instance() {
    return Current().Get();
}

void OpenTreasureAnimation::Awake() {
    Current() = this;
}

void OpenTreasureAnimation::OnDestroy() {
    if (Current().Get() == this) Current() = nullptr;
}

void OpenTreasureAnimation::PlayTreasureAnim(const std::vector<TreasureReward>& rewards,
                                             std::function<void()> callback) {
    if (!Instance()) return;
    for (const TreasureReward& reward : rewards) {
        engine::Log::Info("Treasure room: " + reward.TreasureInfo.TreasureChestId + " with " +
                          std::to_string(reward.Rewards.size()) + " contents");
    }
    if (callback) callback();
}
