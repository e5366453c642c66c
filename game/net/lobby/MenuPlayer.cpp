/*
 * Shows the ship model for a carousel index, making each model on first use and afterwards
 * switching it on and off. Selecting a ship makes it the current one, and the flag, decal and sail
 * calls then act on that ship's info, doing nothing while there is none. Apart from the selection,
 * FixedUpdate rocks the container if one is set.
 */
#include "game/net/lobby/MenuPlayer.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/content/Database.h"
#include "game/net/account/NetworkAccount.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/core/ShipObject.h"

namespace Tindrel::Networking {

void MenuPlayer::RemapReferences(const engine::CloneMap& map) {
    PlayerShipInfo = map.Remap(PlayerShipInfo);
    Container = map.Remap(Container);
    curShip = map.Remap(curShip);
}

void MenuPlayer::Start() {
    screenPos = transform()->position();
}

void MenuPlayer::OnSelect(int index) {
    Database* db = Database::Instance();
    if (!db || index < 0 || index >= static_cast<int>(db->Ships.size())) return;
    ShipObject* model = nullptr;
    // A kept model may have been destroyed since; its Ref then gives null, and a new model is made
    // below and replaces the entry.
    if (auto it = spawnedShips.find(index); it != spawnedShips.end()) model = it->second.Get();
    if (model) {
        model->gameObject()->SetActive(true);
    } else {
        Database::Ship& ship = *db->Ships[static_cast<std::size_t>(index)];
        db->InitShip(ship);
        engine::Transform* parent = Container.Get() ? Container.Get() : transform();
        engine::GameObject* made = engine::Object::Instantiate(ship.Prefab, parent, false);
        if (!made) {
            engine::Log::Warning("MenuPlayer: the ship " + ship.ID + " has no model");
            return;
        }
        made->transform()->SetLocalPosition(engine::Vector3());
        made->transform()->SetLocalEulerAngles(engine::Vector3());
        model = made->GetComponent<ShipObject>();
        // A prefab without a ShipObject is given one, since the rest of the method works through
        // it.
        if (!model) model = made->AddComponent<ShipObject>();
        spawnedShips[index] = engine::Ref<ShipObject>(model);
    }
    curShip = engine::Ref<ShipObject>(model);
    PlayerShipData = dynamic_cast<::PlayerShipData*>(model->ShipData.get());
    PlayerShipInfo =
        engine::Ref<::ShipInfo>(model->gameObject()->GetComponentInChildren<::ShipInfo>(true));
    // Comes after PlayerShipInfo is set, because SetFlag writes to that. It runs for kept models
    // too, so a flag changed while the ship was hidden shows now.
    SetFlag(NetworkAccount::Instance().CurrentFlag.Value());
}

void MenuPlayer::OnDeselect(int) {
    SetSails(false);
    if (ShipObject* model = curShip.Get()) model->gameObject()->SetActive(false);
}

void MenuPlayer::SetFlag(int ID) {
    ::ShipInfo* info = PlayerShipInfo.Get();
    Database* db = Database::Instance();
    if (!info || !db) return;
    for (const auto& flag : db->Flags) {
        // The caller passes the flag's network id, while the ship takes the database's own id. An
        // id that matches no flag leaves the ship as it is.
        if (flag && flag->NetworkID == ID) {
            info->SetFlags(flag->ID);
            return;
        }
    }
}

void MenuPlayer::SetSail(int ID) {
    if (::ShipInfo* info = PlayerShipInfo.Get()) info->SetSailsDecal(ID);
}

void MenuPlayer::CancelSails() {
    for (auto& step : _sailTweens) step.Kill();
    _sailTweens.clear();
}

void MenuPlayer::SetSails(bool value) {
    ::ShipInfo* info = PlayerShipInfo.Get();
    if (!info) return;
    IsSailOpen = value;
    // Steps still waiting from an earlier call could otherwise set the old value after the new
    // one.
    CancelSails();
    for (std::size_t j = 0; j < info->SailAnim.size(); ++j) {
        engine::Ref<engine::Animator> sail = info->SailAnim[j];
        // The sails move one after another: the first waits one kSailStep, the third three. Each
        // step holds its animator by Ref, as the model may be gone by then.
        _sailTweens.push_back(engine::tween::Tweens::DelayedCall(
            static_cast<float>(j + 1) * kSailStep,
            [sail, value] {
                if (engine::Animator* animator = sail.Get()) animator->SetBool("LowerSails", value);
            },
            true));
    }
}

void MenuPlayer::FixedUpdate() {
    engine::Transform* container = Container.Get();
    if (!container) return;
    const float t = engine::Time::time();
    // A cosine stays within -1 and 1, so the tilt never exceeds 1.2 on x or 1 on y. At t = 0 they
    // are about -1.19 and 0.54.
    container->SetLocalEulerAngles({1.2f * std::cos(3.0f * std::cos(0.2f * t)),
                                    std::cos(std::cos(0.1f * t) - 2.0f * std::cos(0.2f * t)),
                                    0.0f});
    const float rise = 0.003f * std::cos(0.4f * t);
    // The rise is added to the present height on each physics step, not to a fixed base: the
    // container climbs while cos(0.4 t) is positive and sinks while it is negative, one cycle
    // taking about 15.7 seconds.
    container->SetLocalPosition(container->localPosition() + engine::Vector3(0.0f, rise, 0.0f));
}

void MenuPlayer::OnDestroy() {
    CancelSails();
}

}  // namespace Tindrel::Networking
