#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/missions/kinds/PickupMission.h"

class DialogueData;
class QuestTimer;

// The battle of a sudden pickup quest: no quest data. The number of pickups, their kind (crew
// or cargo), the placement range and the guards are drawn at random when it starts; the
// mission pays the reward itself (crew for the current ship, or Lumber into the loot window).
// Leaving its scene restarts the sudden-quest wait.
class RandomPickupMission : public PickupMission {
public:
    engine::Template pickupTemplate;  // cargo pickups
    engine::Template rescueTemplate;  // crew pickups
    std::shared_ptr<DialogueData> beginDialogueCargo;
    std::shared_ptr<DialogueData> beginDialogueCrew;
    int minimumPickupAmount = 4;
    int maximumPickupAmount = 6;
    float minimumRange = 500.0f;
    float maximumRange = 700.0f;
    float collideRadius = 35.0f;
    int minimumEnemyAmount = 0;
    int maximumEnemyAmount = 4;
    int amountLumberPerCargo = 10;
    engine::Ref<QuestTimer> questTimer;
    std::shared_ptr<DialogueData> beginDialogue;

    // The templates this battle draws from: the authored list with its first entry replaced by
    // the drawn kind's template (the authored list itself stays as it is).
    const std::vector<engine::Template>& DrawnTemplates() const { return drawnTemplates_; }

    void SpawnPickupTemplates() override;
    void MissionComplete() override;
    void Pickup();

protected:
    void Awake() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void CollectNearest() override { Pickup(); }
    std::shared_ptr<DialogueData> ChosenBeginDialogue() const override { return beginDialogue; }

private:
    std::vector<engine::Template> drawnTemplates_;
};
