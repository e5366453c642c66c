#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/missions/kinds/PickupMissionUIBehaviour.h"

class DialogueData;
class Health;
class SettlementCollectQuest;
class SettlementCollectQuestData;

// The battle of a collect quest: drifting crew or cargo placed at random in the battle area,
// each guarded by one or two ships, collected by holding position beside it for a few seconds
// without taking damage. The HUD's compass points at the nearest pickup, a whirlpool marker
// shows on it when the player comes near, the collect button appears within reach. Every
// collection counts into the quest at once, so a later attempt places only what is missing.
// The mission's collect objective succeeds when nothing is left; then the end dialogue and the
// victory sequence follow. The player is not moved and no encounter ship is spawned.
//
// Distances are squared: the marker shows below 20000 (about 141 units) and the collect button
// below 2000 (about 45 units), both measured between world positions.
class PickupMission : public DynamicMission {
public:
    static constexpr float kMarkerDistance = 20000.0f;  // squared units
    static constexpr float kCollectDistance = 2000.0f;  // squared units
    static constexpr int kPlacementTries = 10;          // rejections logged before giving up

    std::vector<engine::Template> pickupTemplates;
    int pickupAmount = 0;
    int iconIndex = 0;  // 0 crew, 1 cargo
    float maxRange = 0.0f;
    float radius = 0.0f;
    float secondsToCollect = 0.0f;  // game time
    engine::Template enemyTemplate;
    int enemyAmount = 0;
    engine::Template whirlpool;
    engine::Ref<engine::GameObject> whirlpoolInstance;
    engine::Template splash;
    engine::Ref<engine::ParticleSystem> splashInstance;
    std::shared_ptr<engine::AudioClip> foundCrew;
    std::shared_ptr<engine::AudioClip> foundLoot;
    std::shared_ptr<engine::AudioClip> collectCrew;
    std::shared_ptr<engine::AudioClip> collectLoot;
    std::shared_ptr<engine::AudioClip> collectingSound;
    engine::Ref<PickupMissionUIBehaviour> UIBehaviour;
    engine::Ref<engine::Image> UILoadingImage;
    engine::Ref<engine::Transform> player;
    engine::Vector3 playerPos;
    engine::Ref<Health> playerHealth;
    float prevHealth = 0.0f;
    engine::Vector3 randomPosition;
    std::vector<engine::Ref<engine::GameObject>> pickupTargets;
    int pickupTargetsCount = 0;
    engine::Ref<engine::GameObject> shortestDistanceTarget;
    float shortestDistance = 0.0f;  // squared units
    bool found = false;
    bool collecting = false;
    float collectingStart = 0.0f;  // game time
    bool pickupTargetsSpawned = false;
    std::shared_ptr<SettlementCollectQuestData> QuestData;
    engine::Ref<engine::Transform> whirlpoolTransform;
    engine::Vector3 whirlpoolScale{60.0f, 1.0f, 60.0f};
    engine::Vector3 normalScale{1.0f, 1.0f, 1.0f};
    std::shared_ptr<::SettlementCollectQuest> SettlementCollectQuest;

    int GetPickupAmountLeft() const { return pickupTargetsCount; }
    // The nearest pickup still to collect (the earlier one wins a tie); none when none is left.
    engine::Transform* CheckTargetsDistance();
    void SetTime();
    void SetUI();
    void OnLoadCollect();
    virtual void SpawnPickupTemplates();
    void MissionComplete() override;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    virtual engine::Routine StartBeginDialogue();
    virtual engine::Routine ShowEndDialogue();
    virtual void ShowVictory();

    // How a placement differs between the kinds.
    struct PlacementRules {
        bool fromQuest = true;            // the placements are those the quest still misses
        bool drawEveryCandidate = false;  // also a single pickup is drawn and tested
        bool showItemImage = true;        // the HUD's item panel shows the quest's item
        bool markSpawned = true;          // the physics step waits for this
        // The templates to choose from; none: `pickupTemplates`.
        const std::vector<engine::Template>* templates = nullptr;
    };
    void PlacePickups(const PlacementRules& rules);
    // The marker instance, hidden, with `fullScale` as its grown size.
    void CreateMarker(const engine::Vector3& fullScale);
    // One physics step of the nearest-pickup search, marker, button and collecting.
    void StepCollecting();
    // The nearest pickup is collected (the fill reached 1).
    virtual void CollectNearest();
    // What every collection does: splash, counter, the pickup gone, the search reset, sound.
    void TakeNearest(bool countIntoQuest);
    void PlayByKind(const std::shared_ptr<engine::AudioClip>& crew,
                    const std::shared_ptr<engine::AudioClip>& loot) const;
    // The begin dialogue of this battle: the quest's.
    virtual std::shared_ptr<DialogueData> ChosenBeginDialogue() const;
    void StartMissionObjectives() { Mission::Start(); }

private:
    void PlaceGuards(engine::GameObject& pickup, const engine::Vector3& at);
};
