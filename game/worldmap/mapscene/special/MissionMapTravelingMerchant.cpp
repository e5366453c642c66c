#include "game/worldmap/mapscene/special/MissionMapTravelingMerchant.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/text/DialogueText.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/quests/DialogueData.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/special/TravelingMerchantMapShip.h"
#include "game/worldmap/special/TravelingMerchantShipData.h"

namespace MissionMap::TravelingMerchant {

void MissionMapTravelingMerchant::Load() {
    _saveData = TravelingMerchantSaveData::LoadStored();
    if (!_saveData)
        _saveData =
            std::make_shared<TravelingMerchantSaveData>(TravelingMerchantSaveData::FirstStart(1));
}

void MissionMapTravelingMerchant::Save() {
    if (_saveData) _saveData->Save();
}

void MissionMapTravelingMerchant::Start() {
    Load();
    if (!_saveData->Active())
        Quorvale::UI::NotificationLogUI::RemoveNotification(
            TravelingMerchantMapShip::kNotificationId);
    StartCoroutine("TryToSpawnTravelingMerchant", TryToSpawnTravelingMerchant());
}

engine::Routine MissionMapTravelingMerchant::TryToSpawnTravelingMerchant() {
    for (;;) {
        TrySpawn();
        co_await engine::WaitForSeconds(kRepeat);
    }
}

void MissionMapTravelingMerchant::TrySpawn() {
    if (_saveData->UpdateTime()) {
        Save();
        TravelingMerchantSaveData::GreetingShown = false;
    }
    TravelingMerchantMapShip* ship = _currentlegendaryShip.Get();
    const bool sailing = ship && ship->gameObject()->activeInHierarchy() && ship->enabled();
    if (!sailing && _saveData->Active()) SpawnMerchant();
}

void MissionMapTravelingMerchant::SpawnMerchant() {
    auto encounter = TravelingMerchantShipData::Make(shipType);
    encounter->SaveData = _saveData;
    std::erase_if(_legendaryShipLocations, [](const auto& point) { return !point; });
    if (_legendaryShipLocations.empty()) {
        if (engine::Transform* parent = LegendaryShipsSpawn.Get()) {
            for (int i = 0; i < parent->childCount(); ++i)
                _legendaryShipLocations.emplace_back(parent->GetChild(i));
        }
    }
    if (_legendaryShipLocations.empty()) {
        engine::Log::Error(kNoSpawnPoints);
        return;
    }
    const int count = static_cast<int>(_legendaryShipLocations.size());
    const int index = std::min(engine::Random::Range(0, count), count - 1);
    engine::Transform* point = _legendaryShipLocations[static_cast<std::size_t>(index)].Get();
    _legendaryShipLocations.erase(_legendaryShipLocations.begin() + index);

    TravelingMerchantMapShip* ship = _currentlegendaryShip.Get();
    if (!ship) {
        engine::GameObject* go = engine::Object::Instantiate(NPCShipTemplate);
        if (!go) return;
        go->SetName("TravelingMerchant");
        ship = go->GetComponent<TravelingMerchantMapShip>();
        if (!ship) return;
        _currentlegendaryShip = engine::Ref<TravelingMerchantMapShip>(ship);
    }
    ship->SaveData = _saveData;
    ship->transform()->SetPosition(point->position());
    ship->transform()->SetRotation(point->rotation());
    ship->ShipData = encounter;
    std::vector<engine::Vector3> waypoints;
    for (int i = 0; i < point->childCount(); ++i)
        waypoints.push_back(point->GetChild(i)->position());
    ship->SetWaypoints(waypoints);
    ship->SetAlly(false);
    ship->Islegendary = true;
    ship->SpawnShip();
    ship->PlaySpawnAnimation();
    ship->gameObject()->SetActive(true);
    MapShipManager::RegisterMapShip(ship->transform());
    if (CanShowDialogue) {
        const engine::Ref<MissionMapTravelingMerchant> self(this);
        _dialogueDelay.Kill();
        _dialogueDelay = engine::tween::Tweens::DelayedCall(1.0f, [self] {
            if (MissionMapTravelingMerchant* merchant = self.Get()) merchant->ShowDialogue();
        });
    }
}

void MissionMapTravelingMerchant::ShowDialogue() {
    if (Dialogues.empty() || TravelingMerchantSaveData::GreetingShown) return;
    TravelingMerchantSaveData::GreetingShown = true;
    const int count = static_cast<int>(Dialogues.size());
    const int index = std::min(engine::Random::Range(0, count), count - 1);
    const std::shared_ptr<DialogueData> dialogue = Dialogues[static_cast<std::size_t>(index)];
    TravelingMerchantMapShip* ship = _currentlegendaryShip.Get();
    if (!ship || !dialogue) return;
    engine::Transform* player = MissionMapEvents::RequestPlayer();
    const engine::Ref<engine::Transform> back(player);
    MissionMapEvents::CameraMoveToTarget(ship->transform(), [dialogue, back] {
        Quorvale::UI::DialogueText::ShowDialogue(dialogue.get(), nullptr, [back] {
            engine::Transform* p = back.Get();
            if (!p) {
                MissionMapEvents::SetCameraTarget(CameraTarget::Player);
                return;
            }
            MissionMapEvents::CameraMoveToTarget(
                p, [] { MissionMapEvents::SetCameraTarget(CameraTarget::Player); });
        });
    });
}

void MissionMapTravelingMerchant::OnDestroy() {
    _dialogueDelay.Kill();
    if (TravelingMerchantMapShip* ship = _currentlegendaryShip.Get())
        engine::Object::Destroy(ship->gameObject());
}

}  // namespace MissionMap::TravelingMerchant
