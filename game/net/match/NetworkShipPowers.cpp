// The special powers of a match ship and its reactions to the server's status effects.
//
// The ship this device controls applies its own powers at once (handbrake, surge, reload, the
// sniper shot's arming) and reports the special actions the server decides on (34): a ram while
// the surge runs, the sniper charge's side, the mortar's target. Every copy of every ship follows
// the server's status effects (35 inflicted, 36 cleared): the flaming shots' doubled damage, the
// chain shot's slow, the sniper charge of the other players' ships, the mortar's aim and shot.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "game/foundation/events/EventManager.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/match/MatchMessages.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkFiringCone.h"
#include "game/net/match/NetworkMortar.h"
#include "game/net/match/NetworkPlayerShip.h"

namespace Tindrel::Networking {

namespace {

using MC = MessageConstants;
constexpr const char* kSurge = "SurgeTimer";
constexpr const char* kCharge = "SniperCharge";
constexpr float kSurgeTime = 5.0f;        // s of real time the ram stays possible
constexpr float kMaxSniperCharge = 5.0f;  // s to the full charge

void SendSpecialAction(const std::vector<NetworkArgument>& values) {
    if (auto* handler = NetworkGameHandler::UnSafeInstance())
        handler->SendMessageToServer(MC::UPDATESPECIALABILITY, true, values);
}

}  // namespace

void NetworkPlayerShip::OnEnable() {
    NetworkSyncTransform::OnEnable();
    if (!mortarFireable) mortarFireable = GetComponentInChildren<NetworkMortar>(true);
}

void NetworkPlayerShip::SubscribePowers() {
    if (subscribed_.empty()) return;
    MessageHandler::SubscribeToPlayerMessages(MC::INFLICTSTATUSEFFECT, subscribed_, this,
                                              &NetworkPlayerShip::InflictStatusEffect);
    MessageHandler::SubscribeToPlayerMessages(MC::CLEARSTATUSEFFECT, subscribed_, this,
                                              &NetworkPlayerShip::ClearStatusEffect);
    MessageHandler::SubscribeToPlayerMessages(MC::UPDATESPECIALABILITY, subscribed_, this,
                                              &NetworkPlayerShip::UpdateSpecialAbility);
}

void NetworkPlayerShip::SubscribeMasterPowers() {
    NetworkEventManager::OnSpecialActivated.Add(this, &NetworkPlayerShip::OnSpecialActivated);
    NetworkEventManager::OnFireDown.Add(this, &NetworkPlayerShip::OnFireDown);
    EventManager::OnFireInput.Add(this, &NetworkPlayerShip::OnFireInput);
}

void NetworkPlayerShip::UnsubscribePowers() {
    if (master_) {
        NetworkEventManager::OnSpecialActivated.RemoveAll(this);
        NetworkEventManager::OnFireDown.RemoveAll(this);
        EventManager::OnFireInput.RemoveAll(this);
    }
    if (!subscribed_.empty()) {
        MessageHandler::UnsubscribeFromPlayerMessages(MC::INFLICTSTATUSEFFECT, subscribed_, this,
                                                      &NetworkPlayerShip::InflictStatusEffect);
        MessageHandler::UnsubscribeFromPlayerMessages(MC::CLEARSTATUSEFFECT, subscribed_, this,
                                                      &NetworkPlayerShip::ClearStatusEffect);
        MessageHandler::UnsubscribeFromPlayerMessages(MC::UPDATESPECIALABILITY, subscribed_, this,
                                                      &NetworkPlayerShip::UpdateSpecialAbility);
    }
    StopCoroutine(kCharge);
}

void NetworkPlayerShip::OnSpecialActivated(SpecialAbility type, int /*cooldown*/) {
    switch (type) {
        case SpecialAbility::Handbrake:
            IncreaseSpeed(-Speed, 2.0f);  // the ship stops
            IncreaseRotationSpeed(60.0f, 2.0f);
            IncreaseAcceleration(150.0f, 2.0f);
            break;
        case SpecialAbility::Surge: {
            IncreaseSpeed(40.0f, 5.0f);
            IncreaseAcceleration(90.0f, 5.0f);
            surgeActive = true;
            StopCoroutine(kSurge);
            engine::Ref<NetworkPlayerShip> self(this);
            StartCoroutine(kSurge, [](engine::Ref<NetworkPlayerShip> ship) -> engine::Routine {
                co_await engine::WaitForSecondsRealtime(kSurgeTime);
                if (NetworkPlayerShip* s = ship.Get()) s->surgeActive = false;
            }(self));
            break;
        }
        case SpecialAbility::Reload:
            // The first group of each side is ready again.
            for (int side : {1, 3}) {
                auto group = std::find_if(broadsides.begin(), broadsides.end(),
                                          [side](const Broadside& b) { return b.side == side; });
                if (group != broadsides.end()) group->lastAttack = -1.0e9f;
            }
            break;
        case SpecialAbility::SniperShot:
            sniperShotActive = true;
            break;
        default:
            break;  // the server drives the others through status effects
    }
}

void NetworkPlayerShip::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsMaster() || !surgeActive) return;
    // Spent on whatever it hits first; only a match ship is rammed.
    surgeActive = false;
    engine::GameObject* other = collision.gameObject();
    NetworkPlayerShip* rammed = other ? other->GetComponentInParent<NetworkPlayerShip>() : nullptr;
    if (!rammed || rammed == this || rammed->GetPlayerID().empty()) return;
    SendSpecialAction(
        {std::int32_t{static_cast<int>(SpecialAbility::Surge)}, rammed->GetPlayerID()});
}

void NetworkPlayerShip::OnFireDown(int dir) {
    if (!sniperShotActive) return;
    SendSpecialAction(
        {std::int32_t{static_cast<int>(SpecialAbility::SniperShot)}, std::int32_t{dir}});
    // The cone keeps the side the camera faces and turns to the charge's start colour.
    if (NetworkFiringCone* cone = networkFiringCone.Get())
        cone->ActivateSpecial(SpecialAbility::SniperShot);
    StopCoroutine(kCharge);
    StartCoroutine(kCharge, SniperCharge());
}

engine::Routine NetworkPlayerShip::SniperCharge() {
    float charge = 0.0f;
    sniperCharge = 0.0f;
    while (true) {
        if (charge < kMaxSniperCharge) charge += engine::Time::deltaTime();
        sniperCharge = std::min(charge, kMaxSniperCharge) / kMaxSniperCharge;
        // The cone grows and reddens with the charge. Only the controlled ship has a cone; the
        // other players' ships keep the charge without one.
        if (NetworkFiringCone* cone = networkFiringCone.Get())
            cone->UpdateSpecial(SpecialAbility::SniperShot, sniperCharge);
        co_await engine::NextFrame();
    }
}

void NetworkPlayerShip::EndSniperShot() {
    sniperShotActive = false;
    StopCoroutine(kCharge);
    sniperCharge = 0.0f;
    if (NetworkFiringCone* cone = networkFiringCone.Get())
        cone->EndSpecial(SpecialAbility::SniperShot, IsMaster());
}

void NetworkPlayerShip::OnFireInput() {
    NetworkMortar* mortar = mortarFireable.Get();
    if (!alive || !mortar || !mortar->IsOpen()) return;
    const engine::Vector3 target = mortar->HitPos();
    SendSpecialAction({std::int32_t{static_cast<int>(SpecialAbility::Mortar)}, target.x, target.z});
}

void NetworkPlayerShip::InflictStatusEffect(const ServerMessageData& data) {
    const auto status = MatchMessages::ReadStatus(data, {}, true);
    if (!status) return;
    switch (static_cast<StatusEffectType>(status->effect)) {
        case StatusEffectType::FlamingShotsDamage:
            DamageModifier = 2.0f;  // this ship's broadsides are predicted doubled everywhere
            break;
        case StatusEffectType::ChainShot_Slowed:
            if (IsMaster()) IncreaseSpeed(-0.5f * Speed, 6.0f);
            break;
        case StatusEffectType::SniperShot_Updated:
            // Another player's charge: the copies of other ships are made without a cone, so
            // they keep only the charge; a copy that has one shows it on the server's side.
            if (!IsMaster()) {
                if (NetworkFiringCone* cone = networkFiringCone.Get())
                    cone->ActivateSpecial(SpecialAbility::SniperShot, status->side);
                StopCoroutine(kCharge);
                StartCoroutine(kCharge, SniperCharge());
            }
            break;
        case StatusEffectType::Mortar_Loaded:
            if (NetworkMortar* mortar = mortarFireable.Get()) mortar->Activate(IsMaster());
            break;
        default:
            break;
    }
}

void NetworkPlayerShip::ClearStatusEffect(const ServerMessageData& data) {
    const auto status = MatchMessages::ReadStatus(data, {}, false);
    if (!status) return;
    switch (static_cast<StatusEffectType>(status->effect)) {
        case StatusEffectType::FlamingShotsDamage:
            DamageModifier = 1.0f;
            break;
        case StatusEffectType::SniperShot_Loaded:
            if (!IsMaster()) EndSniperShot();
            break;
        case StatusEffectType::Mortar_Loaded:
            // The controlled ship fires; a ship that is not afloat closes its aim instead.
            if (NetworkMortar* mortar = mortarFireable.Get()) {
                if (!alive)
                    mortar->Deactivate();
                else if (IsMaster())
                    mortar->Fire();
            }
            break;
        default:
            break;
    }
}

void NetworkPlayerShip::UpdateSpecialAbility(const ServerMessageData& data) {
    if (IsMaster()) return;
    const auto action = MatchMessages::ReadSpecialAction(data, {});
    if (!action || action->ability != static_cast<int>(SpecialAbility::Mortar)) return;
    if (NetworkMortar* mortar = mortarFireable.Get()) {
        mortar->RemoteUpdate(action->x, action->z);
        mortar->Fire();
    }
}

}  // namespace Tindrel::Networking
