/*
 * Builds the two boss fight scenes and registers their builders by scene name while statics are
 * initialised. Each builder creates its root inactive, adds and connects the components, and
 * activates the root last, so that nothing on it runs half set up. Events reach the fights through
 * persistent calls that name an operation as a string.
 */
#include "content/scenes/BossScenes.h"

#include "content/prefabs/Bosses/Bosses.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/PersistentCall.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Template.h"
#include "game/ai/bosses/BossHealth.h"
#include "game/ai/bosses/KrakenBossManager.h"
#include "game/missions/kinds/BossWaveMission.h"
#include "game/quests/TutorialChapter.h"

namespace content {
namespace {

using namespace Quorvale::Saltreign::Bosses;

// Starts the scene's fight on its first frame, when the player's ship is afloat.
class BossFightStarter : public engine::Behaviour {
public:
    engine::Ref<BossBattleManager> fight;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override {
        if (started_) return;
        // Set before the fight is looked up, so there is one attempt only: if the reference is
        // empty on that frame, the battle is not tried again later.
        started_ = true;
        if (BossBattleManager* f = fight.Get()) f->StartBattle();
    }

private:
    bool started_ = false;
};

void BuildSeaMonster(engine::Scene) {
    engine::GameObject* hint = engine::GameObject::Create("AttackTheTentacles");
    engine::GameObject* page = engine::GameObject::Create("ShootTheTentacles", hint->transform());
    auto* chapter = hint->AddComponent<TutorialChapter>();
    // The hint has a single chapter, whose helper is the page object parented under it.
    chapter->chapters.emplace_back().UIHelper = page;

    engine::GameObject* root = engine::GameObject::Create("SeaMonster");
    root->SetActive(false);
    auto* fight = root->AddComponent<Kraken::KrakenBossManager>();
    fight->ZivorHeadTemplate = engine::Templates::Find(Bosses::kKrakenHead);
    fight->MainTentacle = engine::Templates::Find(Bosses::kMainTentacle);
    fight->SuddenDeathAttack = engine::Templates::Find(Bosses::kSuddenDeathPools);
    for (const char* pattern : Bosses::kPatterns)
        fight->attacksPatterns.push_back(engine::Templates::Find(pattern));
    fight->AttackInterval = 6.0f;
    fight->AttackTheTentacles = engine::Ref<TutorialChapter>(chapter);
    // The fight listens to its own end event. The operation is looked up by its text, so renaming
    // Victory has to change this string as well; the compiler will not notice a mismatch.
    engine::PersistentCall victory;
    victory.target = engine::Ref<engine::Object>(fight);
    victory.operation = "Victory";
    fight->OnEnd.AddPersistentListener(victory);
    root->AddComponent<BossFightStarter>()->fight = engine::Ref<BossBattleManager>(fight);
    root->SetActive(true);
}

void BuildBossWave(engine::Scene) {
    engine::GameObject* root = engine::GameObject::Create("WaveBoss");
    root->SetActive(false);
    root->transform()->SetPosition({0.0f, 0.0f, 150.0f});
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>("anim/BossWaveBoss"));
    auto* boss = root->AddComponent<BossHealth>();
    boss->BossName = "Nest Mother";
    boss->HealthBarOffset = {0.0f, 50.0f, 0.0f};
    auto* mission = root->AddComponent<BossWaveMission>();
    mission->boss = engine::Ref<BossHealth>(boss);
    mission->bossAnimator = engine::Ref<engine::Animator>(animator);
    mission->MaxPhases = 3;
    mission->AttackInterval = 8.0f;
    mission->enemyTemplate = engine::Templates::Find(Bosses::kWaveTentacle);
    // Three entries, as many as MaxPhases above; the order of the list is the order of the waves.
    mission->waveAmounts = {3, 5, 4};
    mission->attacksPatterns = {engine::Templates::Find(Bosses::kChasingPattern)};
    // One call serves both events, so the mission gets the same StartWave for a section's end and
    // for the death, and has to tell them apart by its own progress.
    engine::PersistentCall nextWave;
    nextWave.target = engine::Ref<engine::Object>(mission);
    nextWave.operation = "StartWave";
    boss->OnHealthThressholdReached.AddPersistentListener(nextWave);
    boss->OnBossDeath.AddPersistentListener(nextWave);
    root->SetActive(true);
}

// The lambda is called on the spot, and its registrations are the point; the returned true merely
// gives the constant a value.
const bool kRegistered = [] {
    engine::SceneBuilders::Register(BossScenes::kSeaMonster, BuildSeaMonster);
    engine::SceneBuilders::Register(BossScenes::kBossWave, BuildBossWave);
    return true;
}();

}  // namespace
}  // namespace content
