/*
 * Tracks which ships stand in a ship's two side volumes and colours and scales the cone shown for
 * the side being aimed at. Trigger events feed one list per side, keyed by player id, and the
 * entered and exited hooks run only when a ship's first collider comes in or its last goes out.
 * While a side is showing, each fixed step asks the hub for damage data and turns the best answer
 * into the cone's colour. The sniper shot borrows the same material and transform for its charge,
 * then tweens them back. Awake must have run before the special methods, which use the transform
 * it stores.
 */
#include "game/net/match/NetworkFiringCone.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkPlayerShip.h"

namespace Tindrel::Networking {

using NEM = NetworkEventManager;

void NetworkFiringCone::Awake() {
    FiringConeFx::Awake();
    _transform = transform();
    originalScale = _transform->localScale();
    if (ConeMaterial) originalColor = ConeMaterial->GetColor("_Color");
    // Both sides are switched on before their renderers are looked up, and the renderers are
    // needed by the SetCone call below.
    for (auto* side : {&LeftCone, &RightCone}) {
        if (*side) (*side)->SetActive(true);
    }
    if (LeftCone) LeftRenderer = LeftCone->GetComponent<engine::MeshRenderer>();
    if (RightCone) RightRenderer = RightCone->GetComponent<engine::MeshRenderer>();
    SetCone(CurrentFireDirection());
    if (LeftTrigger) {
        LeftTrigger->OnObjectEnteredTriggerEvent.Add(this, &NetworkFiringCone::OnLeftEntered);
        LeftTrigger->OnObjectExitedTriggerEvent.Add(this, &NetworkFiringCone::OnLeftExited);
    }
    if (RightTrigger) {
        RightTrigger->OnObjectEnteredTriggerEvent.Add(this, &NetworkFiringCone::OnRightEntered);
        RightTrigger->OnObjectExitedTriggerEvent.Add(this, &NetworkFiringCone::OnRightExited);
    }
    NEM::OnNetworkPlayerDestroyed.Add(this, &NetworkFiringCone::OnNetworkPlayerDestroyed);
    NEM::OnNetworkPlayerLeft.Add(this, &NetworkFiringCone::OnNetworkPlayerLeft);
    // Tells OnDestroy that the subscriptions were made; a cone that never woke has none to remove.
    bound_ = true;
}

void NetworkFiringCone::OnDestroy() {
    FiringConeFx::OnDestroy();
    // The tweens' functions hold this cone and its transform, so they must stop before either goes
    // away.
    scaleTween_.Kill();
    colorTween_.Kill();
    if (!bound_) return;
    if (LeftTrigger) {
        LeftTrigger->OnObjectEnteredTriggerEvent.Remove(this, &NetworkFiringCone::OnLeftEntered);
        LeftTrigger->OnObjectExitedTriggerEvent.Remove(this, &NetworkFiringCone::OnLeftExited);
    }
    if (RightTrigger) {
        RightTrigger->OnObjectEnteredTriggerEvent.Remove(this, &NetworkFiringCone::OnRightEntered);
        RightTrigger->OnObjectExitedTriggerEvent.Remove(this, &NetworkFiringCone::OnRightExited);
    }
    NEM::OnNetworkPlayerDestroyed.RemoveAll(this);
    NEM::OnNetworkPlayerLeft.RemoveAll(this);
}

void NetworkFiringCone::RemapReferences(const engine::CloneMap& map) {
    FiringConeFx::RemapReferences(map);
    // A cloned cone has to point at its own renderers. Without this step, showing a side on the
    // copy would switch the renderer of the cone it was copied from.
    LeftRenderer = map.Remap(LeftRenderer);
    RightRenderer = map.Remap(RightRenderer);
}

void NetworkFiringCone::SetCone(::SlotType slot) {
    FiringConeFx::SetCone(slot);
    // Both volumes keep counting the ships in them; only the renderers follow the side.
    for (auto* side : {&LeftCone, &RightCone}) {
        if (*side) (*side)->SetActive(true);
    }
    // At most one side is drawn; a slot that is neither Left nor Right hides both.
    if (LeftRenderer) LeftRenderer->SetEnabled(slot == ::SlotType::Left);
    if (RightRenderer) RightRenderer->SetEnabled(slot == ::SlotType::Right);
}

float NetworkFiringCone::SetFadeValue(float angle) {
    const float fade = FiringConeFx::SetFadeValue(angle);
    // The state changes only when the fade reaches or leaves zero. The side is read at the moment
    // the cone appears and kept until it has faded out, and FixedUpdate asks for that side's
    // damage data.
    if (_coneState != ConeState::None && fade == 0.0f) {
        _coneState = ConeState::None;
    } else if (_coneState == ConeState::None && fade > 0.0f) {
        _coneState =
            CurrentFireDirection() == ::SlotType::Left ? ConeState::Left : ConeState::Right;
    }
    return fade;
}

void NetworkFiringCone::FixedUpdate() {
    if (_coneState == ConeState::None) return;
    // The callback holds a checked reference instead of a bare pointer, so an answer that arrives
    // after the cone is destroyed is dropped.
    engine::Ref<NetworkFiringCone> self(this);
    NEM::RequestDamageData(
        [self](std::vector<AreaDamageData> list) {
            if (auto* cone = self.Get()) cone->OnReceivedDamageData(list);
        },
        _coneState == ConeState::Right ? 1 : 3);
}

void NetworkFiringCone::OnReceivedDamageData(const std::vector<AreaDamageData>& list) {
    // The best area decides, not the sum: 0.5 x 0.8 = 0.4 beside 0.9 x 1.0 = 0.9 gives 0.9. An
    // empty list leaves 0 and so Color1. The loop stops at exactly 1, as the clamp below lets
    // nothing show stronger.
    float best = 0.0f;
    for (const AreaDamageData& area : list) {
        best = std::max(best, area.WidthPercentage * area.HeightPercentage);
        if (best == 1.0f) break;
    }
    coneColor = engine::Color::Lerp(Color1, endColor, engine::Mathf::Clamp01(best));
}

// ---- the trigger volumes ----

void NetworkFiringCone::Entered(engine::GameObject* obj, int side) {
    auto* ship = obj ? obj->GetComponent<NetworkPlayerShip>() : nullptr;
    if (!ship) return;
    // Side 1 belongs to leftPlayerObjects and any other value to rightPlayerObjects. Exited and
    // Forget keep the same pairing, so an entry is removed from the list it was put in.
    auto& objects = side == 1 ? leftPlayerObjects : rightPlayerObjects;
    PlayerObject& record = objects[ship->GetPlayerID()];
    // Read before the push. A ship with two colliders enters the list with the first and raises
    // the hook once; the second only lengthens the record.
    const bool first = record.Colliders.empty();
    record.Colliders.push_back(obj);
    if (first && OnPlayerEntered) OnPlayerEntered(ship, side);
}

void NetworkFiringCone::Exited(engine::GameObject* obj, int side) {
    auto* ship = obj ? obj->GetComponent<NetworkPlayerShip>() : nullptr;
    if (!ship) return;
    auto& objects = side == 1 ? leftPlayerObjects : rightPlayerObjects;
    const auto it = objects.find(ship->GetPlayerID());
    if (it == objects.end()) return;
    auto& colliders = it->second.Colliders;
    const auto c = std::find(colliders.begin(), colliders.end(), obj);
    // Removes one entry, matching one push in Entered. With two colliders inside, the first exit
    // leaves one and the ship still counts as in range.
    if (c != colliders.end()) colliders.erase(c);
    if (colliders.empty()) {
        // Erased before the hook runs, so a listener that looks at the lists no longer finds the
        // ship. The colliders reference is dead from here on.
        objects.erase(it);
        if (OnPlayerExited) OnPlayerExited(ship, side);
    }
}

// Drops a ship that is gone without its colliders having left the volume. The hook runs only if an
// entry was really erased, so a ship that was never in range raises no exit.
void NetworkFiringCone::Forget(NetworkPlayerShip* ship, const std::string& id) {
    if (leftPlayerObjects.erase(id) > 0) {
        if (OnPlayerExited) OnPlayerExited(ship, 1);
    } else if (rightPlayerObjects.erase(id) > 0) {
        if (OnPlayerExited) OnPlayerExited(ship, 3);
    }
}

void NetworkFiringCone::OnNetworkPlayerDestroyed(engine::Transform* ship) {
    auto* player = ship ? ship->GetComponent<NetworkPlayerShip>() : nullptr;
    // The lists are keyed by player id, so the id has to be read from the ship while its component
    // still exists.
    if (player) Forget(player, player->GetPlayerID());
}

void NetworkFiringCone::OnNetworkPlayerLeft(const std::string& id, NetworkPlayerShip* ship) {
    Forget(ship, id);
}

// ---- the sniper shot's charge ----

void NetworkFiringCone::SetMaterialColor(const engine::Color& color) {
    if (ConeMaterial) ConeMaterial->SetColor("_Color", color);
}

void NetworkFiringCone::ActivateSpecial(SpecialAbility type, int direction) {
    if (type != SpecialAbility::SniperShot) return;
    // Direction 1 turns the fade to 90 degrees and wakes the right side; any other value means 270
    // degrees and the left. The side is activated explicitly because EndSpecial switches both off
    // on ships that are not the master.
    if (direction == 1) {
        SetFadeValue(90.0f);
        if (RightCone) RightCone->SetActive(true);
    } else {
        SetFadeValue(270.0f);
        if (LeftCone) LeftCone->SetActive(true);
    }
    ActivateSpecial(type);
}

void NetworkFiringCone::ActivateSpecial(SpecialAbility type) {
    if (type != SpecialAbility::SniperShot) return;
    SetMaterialColor(startColor);
}

void NetworkFiringCone::UpdateSpecial(SpecialAbility type, float amount) {
    if (type != SpecialAbility::SniperShot) return;
    // An amount of 0 shows the resting scale and start colour, 1 the full charge, and 0.5 the
    // midpoint of both. The scale is computed from originalScale each time, so repeated updates do
    // not add up.
    _transform->SetLocalScale(engine::Vector3::Lerp(originalScale, endScale, amount));
    SetMaterialColor(engine::Color::Lerp(startColor, endColor, amount));
}

void NetworkFiringCone::EndSpecial(SpecialAbility type, bool isMaster) {
    if (type != SpecialAbility::SniperShot) return;
    // Tweens of an earlier shot are stopped first, or two of them would drive the same scale and
    // colour.
    scaleTween_.Kill();
    colorTween_.Kill();
    engine::Transform* t = _transform;
    // The scale returns in 0.3 s and the colour in 0.5 s, both starting from whatever the charge
    // had reached, so a shot released early does not jump.
    scaleTween_ = engine::tween::Tweens::To<engine::Vector3>(
                      [t] { return t->localScale(); },
                      [t](engine::Vector3 v) { t->SetLocalScale(v); }, originalScale, 0.3f)
                      .SetTarget(this);
    const engine::Color from = ConeMaterial ? ConeMaterial->GetColor("_Color") : startColor;
    colorTween_ =
        engine::tween::Tweens::To<engine::Color>(
            [this, from] { return ConeMaterial ? ConeMaterial->GetColor("_Color") : from; },
            [this](engine::Color c) { SetMaterialColor(c); }, startColor, 0.5f)
            .SetTarget(this);
    if (!isMaster) {
        if (LeftCone) LeftCone->SetActive(false);
        if (RightCone) RightCone->SetActive(false);
    }
}

// ---- the cone of the master ship ----

NetworkFiringCone* NetworkFiringCone::CreateFor(NetworkPlayerShip& ship,
                                                const engine::Template& coneTemplate, float length,
                                                float coneLength, float offset) {
    // Null comes back for an unusable template or one without this component, so the caller must
    // check the result.
    if (!coneTemplate.IsValid()) return nullptr;
    engine::GameObject* made = engine::Object::Instantiate(coneTemplate, ship.transform(), false);
    auto* cone = made ? made->GetComponent<NetworkFiringCone>() : nullptr;
    if (!cone) return nullptr;
    engine::Transform* t = made->transform();
    t->SetLocalRotation(engine::Quaternion::Identity());
    // A length of 50 gives a z scale of 2 x 50 / 10 = 10.
    t->SetLocalScale({1.0f, 1.0f, 2.0f * length / 10.0f});
    t->SetLocalPosition(offset != 0.0f ? engine::Vector3(0.0f, 0.0f, offset) : engine::Vector3());
    // Taken again after the resize, because UpdateSpecial and EndSpecial work from this scale and
    // would otherwise bring back the template's size.
    cone->originalScale = t->localScale();
    const struct {
        engine::GameObject* side;
        float x;
    } sides[] = {{cone->RightCone.Get(), coneLength / 2.0f},
                 {cone->LeftCone.Get(), -coneLength / 2.0f}};
    // With a coneLength of 40 each side gets a z scale of 4 and sits at x = 20 or -20, half its
    // length out from the middle. A missing side is skipped.
    for (const auto& s : sides) {
        if (!s.side) continue;
        s.side->transform()->SetLocalScale({1.0f, 1.0f, coneLength / 10.0f});
        s.side->transform()->SetLocalPosition({s.x, 1.0f, 0.0f});
    }
    // These hooks are what turns list changes into hub events. Entered, Exited and Forget test
    // them first, so a cone without them still keeps its lists but raises nothing.
    cone->OnPlayerEntered = [](NetworkPlayerShip* enemy, int side) {
        NEM::ShipInLocalFiringRange(enemy, side);
    };
    cone->OnPlayerExited = [](NetworkPlayerShip* enemy, int side) {
        NEM::ShipLeftLocalFiringRange(enemy, side);
    };
    return cone;
}

}  // namespace Tindrel::Networking
