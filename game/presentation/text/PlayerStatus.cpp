/*
 * Connects the status display to the player events while it is enabled, and draws level, crew and
 * ship name from the ship profile rather than from the events, of which only the health event
 * carries a value to draw.
 */
#include "game/presentation/text/PlayerStatus.h"

#include <string>

#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/ShipProfile.h"

void PlayerStatus::Awake() {
    Status::Awake();
    HealthChanged(1.0f);
}

void PlayerStatus::OnEnable() {
    Status::OnEnable();
    // Connected before the name plate check, since that check leaves the method early. OnDisable
    // removes the same three handlers.
    EventManager::OnRegisterPlayer.Add(this, &PlayerStatus::OnRegisterPlayer);
    EventManager::OnPlayerHealthChanged.Add(this, &PlayerStatus::OnHealthChanged);
    EventManager::OnPlayerCrewChanged.Add(this, &PlayerStatus::OnCrewChanged);
    if (!ShipNamePlate) return;
    // Ships have no name of the player's choosing yet: the plate shows the ship's display name.
    const PlayerShipData* data = ShipProfile::Get().CurrentPlayerShipData();
    if (data) ShipNamePlate->SetText(data->UIFriendlyName);
}

void PlayerStatus::OnDisable() {
    EventManager::OnRegisterPlayer.Remove(this, &PlayerStatus::OnRegisterPlayer);
    EventManager::OnPlayerHealthChanged.Remove(this, &PlayerStatus::OnHealthChanged);
    EventManager::OnPlayerCrewChanged.Remove(this, &PlayerStatus::OnCrewChanged);
    Status::OnDisable();
}

void PlayerStatus::OnRegisterPlayer(engine::Transform* ship) {
    // A null ship, or one without a Player, empties the reference; the level is still drawn.
    player = engine::Ref<Player>(ship ? ship->gameObject()->GetComponent<Player>() : nullptr);
    const std::string level = std::to_string(ShipProfile::Get().Level() + 1);
    for (auto& text : Level) {
        if (text) text->SetText(level);
    }
}

void PlayerStatus::CrewChanged() {
    const int current = ShipProfile::Get().CurrentCrew();
    const int max = static_cast<int>(ShipProfile::Get().CalcUpgrade(UpgradeSlotType::Crew));
    // A ship with no crew slots gives 0 instead of a division by zero. With 30 of 40 crew the
    // fraction is 0.75 and the text ends in ": 30/40".
    const float fraction = max != 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f;
    currentCrew = fraction;
    maxCrew = max;
    DrawCrew(fraction, engine::LocalizationManager::GetTranslation("Header/Crew") + ": " +
                           std::to_string(current) + "/" + std::to_string(max));
}
