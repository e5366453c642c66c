#include "game/foundation/devtools/debug/DevComponents.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "game/foundation/events/EventManager.h"

void AnimationHelper::Awake() {
    animator_ = gameObject()->GetComponent<engine::Animator>();
}

void AnimationHelper::SetBoolTrue(const std::string& id) {
    // Does nothing when Awake found no animator or the reference no longer resolves.
    if (engine::Animator* animator = animator_) animator->SetBool(id, true);
}

void AnimationHelper::SetBoolFalse(const std::string& id) {
    if (engine::Animator* animator = animator_) animator->SetBool(id, false);
}

namespace {

std::string Text(const engine::Vector3& v) {
    using engine::TextFormat;
    return "(" + TextFormat::ToString(v.x, "F1") + ", " + TextFormat::ToString(v.y, "F1") + ", " +
           TextFormat::ToString(v.z, "F1") + ")";
}

}  // namespace

engine::Vector3 ClampAngle::DoClampAngle(const engine::Vector3& forward,
                                         const engine::Vector3& direction, float) {
    engine::Log::Info(Text(forward));
    engine::Log::Info(Text(direction));
    // Starts from the direction so y passes through unchanged. With forward (0.5, 0, 1) and
    // direction (0.9, 0.2, 0.2) the result is (0.8, 0.2, 0.7); it is not normalised again.
    engine::Vector3 result = direction;
    result.x = std::clamp(direction.x, forward.x - 0.3f, forward.x + 0.3f);
    result.z = std::max(direction.z, forward.z - 0.3f);
    return result;
}

void TestPlayer::Start() {
    EventManager::RegisterPlayer(transform());
}

void TestAlly::Update() {
    if (!killMe) return;
    EventManager::AllyKilled(transform());
    // Cleared so that reactivating the object does not report the same death twice.
    killMe = false;
    gameObject()->SetActive(false);
}

void TestEnemy::Update() {
    if (!killMe) return;
    EventManager::EnemyKilled(transform());
    killMe = false;
    gameObject()->SetActive(false);
}

void Paddle::HitWater() {
    engine::Log::Info("Hellooooooooo");
}

MemoryCalculator::Table MemoryCalculator::MakeTable(int gold, int gems, int others) {
    Table table;
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        table[static_cast<std::size_t>(i)].Type = static_cast<Rewards>(i);
        // The index doubles as the Rewards value, so entry 0 is Gold and 1 is Gems; MakeTable(1,
        // 1, 2) needs 2 of each later type.
        table[static_cast<std::size_t>(i)].AmountNeeded = i == 0 ? gold : i == 1 ? gems : others;
    }
    return table;
}
