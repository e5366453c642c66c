#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/economy/achievements/AchievementManager.h"
#include "game/economy/achievements/BattleConditions.h"
#include "game/economy/achievements/ProgressConditions.h"
#include "game/economy/achievements/RewardConditions.h"
#include "game/economy/rewards/MoneyReward.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/economy/EconomyFixture.h"

namespace achievements_test {

using namespace Quorvale::Achievements;

constexpr std::int64_t kHour = 36'000'000'000LL;  // ticks

inline std::shared_ptr<QuestReward> Gold(int amount) {
    auto reward = std::make_shared<MoneyReward>();
    reward->_amount = amount;
    reward->_maxAmount = 0;
    return reward;
}

// A level of a fixed-target kind paying `gold` (none: no rewards of its own).
template <class Data>
std::shared_ptr<AchievementConditionData> Fixed(int amount, int gold = 0) {
    auto data = std::make_shared<Data>();
    data->Amount = amount;
    if (gold > 0) data->Rewards = {Gold(gold)};
    return data;
}

inline std::shared_ptr<AchievementData> Definition(
    const std::string& id, std::vector<std::shared_ptr<AchievementConditionData>> levels,
    bool drawn = true) {
    auto data = std::make_shared<AchievementData>();
    data->_achievementId = id;
    data->_title = id;
    data->CanBeRandomized = drawn;
    data->_achievementConditionData = std::move(levels);
    return data;
}

// The profile and the save store over a small catalogue, a trusted clock the test sets, and
// the achievement manager made with the test's catalogues.
class AchievementsTest : public economy_test::EconomyTest {
protected:
    // Frames of `seconds` (a money reward completes its claim 1 s later on real time).
    static void Frames(float seconds, float step = 0.1f) {
        for (float t = 0; t < seconds; t += step) engine::Engine::Frame(step);
    }
    void SetUp() override {
        economy_test::EconomyTest::SetUp();
        AchievementManager::SetClock([this] { return now; });
        LoadInScenes::SetSceneStateForTests(SceneState::None);
    }
    void TearDown() override {
        Destroy();
        LoadInScenes::SetSceneStateForTests(SceneState::None);
        economy_test::EconomyTest::TearDown();
    }

    // Makes the manager as its template would: the catalogues are set before it starts.
    AchievementManager* Make(std::vector<std::shared_ptr<AchievementData>> permanent,
                             std::vector<std::shared_ptr<AchievementData>> daily = {},
                             QuestRewardList randomReward = {}, int maxDaily = 4) {
        engine::GameObject* go = engine::GameObject::Create("AchievementManager");
        go->SetActive(false);
        manager = go->AddComponent<AchievementManager>();
        manager->AchievementsData = std::move(permanent);
        manager->DailyAchievementData = std::move(daily);
        manager->RandomReward = std::move(randomReward);
        manager->MaxDailyAchievements = maxDaily;
        go->SetActive(true);
        return manager;
    }
    // A restart: the manager goes and a new one reads the store.
    AchievementManager* Restart(std::vector<std::shared_ptr<AchievementData>> permanent,
                                std::vector<std::shared_ptr<AchievementData>> daily = {}) {
        Destroy();
        return Make(std::move(permanent), std::move(daily));
    }
    void Destroy() {
        if (manager) engine::Object::DestroyImmediate(manager->gameObject());
        manager = nullptr;
    }

    const AchievementConditionList& Permanent() const { return *manager->_achievementConditions; }
    const AchievementConditionList& DailySet() const {
        return *manager->_dailyAchievementsCondition;
    }
    static std::string Saved(const char* key) { return SecurePlayerPrefs::GetString(key, ""); }

    AchievementManager* manager = nullptr;
    std::int64_t now = 638'000'000'000'000'000;  // UTC ticks
};

}  // namespace achievements_test
