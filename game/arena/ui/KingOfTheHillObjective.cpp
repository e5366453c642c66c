/*
 * Keeps a list of the living ships inside the zone and turns it into enter and leave messages for
 * the controlled ship. Trigger callbacks, the destroyed-ship event and the check in Update feed
 * Enter and Exit, while masterInside_ remembers what was last reported, so overlapping signals for
 * one stay send one message. The other half runs the opposite way: server states overwrite counts
 * and scores, clock ticks add to the scores in between, and both end in ShowScores. The ship list
 * never feeds the counts.
 */
#include "game/arena/ui/KingOfTheHillObjective.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/match/MatchMessages.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkPlayerShip.h"

namespace Tindrel::Networking {
namespace {

using HillNEM = NetworkEventManager;

// A collider may sit on a child object, so the search starts at the root of its hierarchy.
// Anything without a ship there gives null, which the trigger callbacks skip.
NetworkPlayerShip* HillShipOf(engine::Collider& collider) {
    return collider.transform()->root()->GetComponent<NetworkPlayerShip>();
}

bool Afloat(const NetworkPlayerShip& ship) {
    return ship.GetPlayerState() == PlayerState::Alive;
}

}  // namespace

void KingOfTheHillObjective::Awake() {
    HillNEM::OnNetworkMatchTimeLeftUpdated.Add(
        this, &KingOfTheHillObjective::EventManager_NetworkMatchOnTimeLeftUpdated);
    HillNEM::OnNetworkPlayerDestroyed.Add(this, &KingOfTheHillObjective::OnShipGone);
    EventManager::OnPlayerDied.Add(this, &KingOfTheHillObjective::EventManager_OnPlayerDied);
    MessageHandler::SubscribeToServerMessages(
        MessageConstants::OBJECTIVE_KINGUPDATE, this,
        &KingOfTheHillObjective::ServerMessage_ReceiveObjectiveState);
    // Lets OnDestroy skip the teardown when Awake never ran.
    subscribed_ = true;
}

void KingOfTheHillObjective::OnDestroy() {
    if (!subscribed_) return;
    subscribed_ = false;
    HillNEM::OnNetworkMatchTimeLeftUpdated.RemoveAll(this);
    HillNEM::OnNetworkPlayerDestroyed.RemoveAll(this);
    EventManager::OnPlayerDied.Remove(this, &KingOfTheHillObjective::EventManager_OnPlayerDied);
    MessageHandler::UnsubscribeFromServerMessages(
        MessageConstants::OBJECTIVE_KINGUPDATE, this,
        &KingOfTheHillObjective::ServerMessage_ReceiveObjectiveState);
    // A zone that goes while the controlled ship is inside takes it out.
    if (masterInside_) Report(false);
    players.clear();
}

void KingOfTheHillObjective::Update() {
    // Ships that sank, went back to spectating or went away leave the zone.
    std::vector<NetworkPlayerShip*> leaving;
    bool lost = false;
    for (const auto& ref : players) {
        NetworkPlayerShip* ship = ref.Get();
        if (!ship)
            lost = true;
        else if (!Afloat(*ship))
            leaving.push_back(ship);
    }
    // Exit erases from players, so it has to wait until the loop over that list is done.
    for (NetworkPlayerShip* ship : leaving) Exit(ship);
    if (lost) {
        // An expired ref has no pointer to hand to Exit, so these entries are dropped here and the
        // leave message is sent below if it is still owed.
        std::erase_if(players, [](const auto& ref) { return !ref.Get(); });
        // Only a ship that went away without its exit can be the controlled one still counted.
        const bool masterLeft = std::none_of(players.begin(), players.end(),
                                             [](const auto& ref) { return ref.Get()->IsMaster(); });
        if (masterInside_ && masterLeft) Report(false);
    }
}

void KingOfTheHillObjective::OnTriggerEnter(engine::Collider& other) {
    if (NetworkPlayerShip* ship = HillShipOf(other)) Enter(ship);
}

void KingOfTheHillObjective::OnTriggerStay(engine::Collider& other) {
    // A ship that came back to life inside the trigger had no new entry.
    if (NetworkPlayerShip* ship = HillShipOf(other)) Enter(ship);
}

void KingOfTheHillObjective::OnTriggerExit(engine::Collider& other) {
    if (NetworkPlayerShip* ship = HillShipOf(other)) Exit(ship);
}

void KingOfTheHillObjective::Enter(NetworkPlayerShip* ship) {
    // Stay callbacks repeat while a ship overlaps the zone. Without this test they would put a
    // sunk ship back right after Update removed it.
    if (!Afloat(*ship)) return;
    const bool inside = std::any_of(players.begin(), players.end(),
                                    [ship](const auto& ref) { return ref.Get() == ship; });
    if (inside) return;
    players.emplace_back(ship);
    if (ship->IsMaster() && !masterInside_) Report(true);
}

void KingOfTheHillObjective::Exit(NetworkPlayerShip* ship) {
    // OnShipGone passes on whatever the component lookup returns, which may be null.
    if (!ship) return;
    const auto it = std::find_if(players.begin(), players.end(),
                                 [ship](const auto& ref) { return ref.Get() == ship; });
    // One departure can arrive twice, for example by sinking and then by being destroyed. The
    // second call finds no entry and sends nothing.
    if (it == players.end()) return;
    players.erase(it);
    if (ship->IsMaster() && masterInside_) Report(false);
}

void KingOfTheHillObjective::OnShipGone(engine::Transform* ship) {
    if (ship) Exit(ship->GetComponent<NetworkPlayerShip>());
}

void KingOfTheHillObjective::Report(bool inside) {
    // The flag changes even when there is no handler; in that case no message goes out.
    masterInside_ = inside;
    if (auto* handler = NetworkGameHandler::UnSafeInstance())
        handler->SendMessageToServer(MessageConstants::OBJECTIVE_KINGUPDATE, true,
                                     {static_cast<std::int32_t>(inside ? 1 : 0)});
}

void KingOfTheHillObjective::ServerMessage_ReceiveObjectiveState(const ServerMessageData& data) {
    const auto state = MatchMessages::ReadKing(data, {});
    if (!state) return;
    // These values replace whatever the clock ticks have added locally since the last state.
    redCount = state->redCount;
    blueCount = state->blueCount;
    redScore = state->redScore;
    blueScore = state->blueScore;
    if (auto* sprite = Sprite.Get()) {
        sprite->SetColor(redCount == blueCount  ? engine::Color::White()
                         : redCount > blueCount ? RedColor
                                                : BlueColor);
    }
    ShowScores();
}

void KingOfTheHillObjective::ShowScores() {
    if (!Score.Get()) Score = engine::Object::FindObjectOfType<ObjectiveScore>();
    if (auto* score = Score.Get())
        score->EventManager_OnKingOfTheHillScoreUpdated(redScore, blueScore);
}

// Uses the counts of the last server state. With 3 red and 1 blue, each tick adds 2 to red and
// leaves blue as it is.
void KingOfTheHillObjective::EventManager_NetworkMatchOnTimeLeftUpdated(int) {
    if (redCount == blueCount) return;  // none inside, or even
    if (redCount > blueCount)
        redScore += redCount - blueCount;
    else
        blueScore += blueCount - redCount;
    ShowScores();
}

void ObjectiveScore::EventManager_OnKingOfTheHillScoreUpdated(int red, int blue) {
    if (auto* text = Text.Get())
        text->SetText("<color=#ff4d4dff>" + std::to_string(red) + "</color> - <color=#6f6fffff>" +
                      std::to_string(blue) + "</color>");
}

}  // namespace Tindrel::Networking
