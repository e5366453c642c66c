#pragma once

#include <memory>
#include <vector>

#include "BuildCheats.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/foundation/content/ShipType.h"
#include "game/worldmap/special/TravelingMerchantSaveData.h"

class DialogueData;

namespace MissionMap::TravelingMerchant {

class TravelingMerchantMapShip;

// The travelling merchant of a map scene: it loads the schedule (a first start's visit begins
// in a minute; that record is saved only once the schedule changes) and every 0.3 s of game
// time advances it, saving a change, and, while a visit lasts, puts the merchant's ship at one
// of the spawn points (each used once until all have been), greeting the player once a visit.
class MissionMapTravelingMerchant : public engine::Behaviour {
public:
    static constexpr const char* kNoSpawnPoints =
        "Legendary ShipsLocations Parent does not have any child objects";
    static constexpr float kRepeat = 0.3f;  // s of game time between schedule checks

    engine::Template NPCShipTemplate;  // a TravelingMerchantMapShip
    engine::Ref<engine::Transform> LegendaryShipsSpawn;
    ::ShipType shipType = ::ShipType::RisingSun;
    bool CanShowDialogue = false;
    std::vector<std::shared_ptr<DialogueData>> Dialogues;
    std::vector<engine::Ref<engine::Transform>> _legendaryShipLocations;
    std::shared_ptr<TravelingMerchantSaveData> _saveData;
    engine::Ref<TravelingMerchantMapShip> _currentlegendaryShip;
    engine::tween::Tween _dialogueDelay;
    // The greeting was shown this visit: TravelingMerchantSaveData::GreetingShown.

    virtual void ShowDialogue();
    virtual void Load();
    virtual void Save();
    TravelingMerchantMapShip* Ship() const { return _currentlegendaryShip.Get(); }
#if SALTREIGN_CHEATS()
    // Developer spawn: a new empty schedule (not saved) and the merchant at once.
    void SpawnNow() {
        _saveData = std::make_shared<TravelingMerchantSaveData>();
        SpawnMerchant();
    }
#endif

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine TryToSpawnTravelingMerchant();
    void TrySpawn();
    void SpawnMerchant();
};

}  // namespace MissionMap::TravelingMerchant
