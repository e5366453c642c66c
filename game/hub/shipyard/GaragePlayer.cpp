/*
 * Builds and animates a ship on show in the shipyard. SpawnShip(id) binds the id to its prefab,
 * data and record, and the first OnSelect then calls SpawnShip(), which instantiates the hull,
 * fits the guns, applies sails and skin and adds companions. Sails, skins and the locked look need
 * ShipInfo, so they do nothing to a hull that has none yet. Sail and skin changes are passed down
 * to companion models. The locked look swaps renderer materials and later puts back those recorded
 * in _ownLook before the first swap.
 */
#include "game/hub/shipyard/GaragePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/api/UnlockType.h"
#include "game/profile/account/Account.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/Flag.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/core/ShipObject.h"
#include "game/ships/weapons/Fireable.h"
#include "game/ships/weapons/Gun.h"
#include "game/ships/weapons/TemplateRoots.h"

namespace Quorvale::Garage {

// The cast skips empty slots as well as companions that are not display models, so the step gets
// only live GaragePlayer objects.
template <class Step>
void GaragePlayer::ForCompanionModels(Step step) {
    for (const engine::Ref<CharacterShip>& companion : _companions) {
        if (auto* model = dynamic_cast<GaragePlayer*>(companion.Get())) step(*model);
    }
}

void GaragePlayer::OnEnable() {
    CharacterShip::OnEnable();
    if (Account* account = Account::UnSafeInstance())
        account->CurrentGunUpgradeId.OnChanged.Add(this, &GaragePlayer::OnGunUpgradeId);
    // Catches up on a gun upgrade chosen while the model was disabled and not subscribed.
    OnGunUpgradeId();
}

void GaragePlayer::OnDisable() {
    CharacterShip::OnDisable();
    if (Account* account = Account::UnSafeInstance())
        account->CurrentGunUpgradeId.OnChanged.Remove(this, &GaragePlayer::OnGunUpgradeId);
}

// The rotation is set outright, within 1.2 about x and 1 about y either way, while the height is
// added to step by step. Its rises and falls cancel over a period of about 15.7 seconds (2 pi /
// 0.4). WaveTimeOffset shifts the phase: an offset of 1 puts the bobbing 0.4 radians ahead.
void GaragePlayer::FixedUpdate() {
    const float t = engine::Time::time() + WaveTimeOffset;
    transform()->SetLocalRotation(
        engine::Quaternion::Euler(1.2f * std::cos(3.0f * std::cos(0.2f * t)),
                                  std::cos(std::cos(0.1f * t) - 2.0f * std::cos(0.2f * t)), 0.0f));
    engine::Vector3 at = transform()->position();
    at.y += 0.003f * std::cos(0.4f * t);
    transform()->SetPosition(at);
}

void GaragePlayer::SpawnShip(const std::string& id) {
    Database* db = Database::Instance();
    Database::Ship* entry = nullptr;
    if (db) {
        // GetShip is asked only about an id found in the list. An unknown id logs an error and
        // returns before any field changes, so an earlier binding stays.
        for (const auto& ship : db->Ships) {
            if (ship && ship->ID == id) entry = db->GetShip(id);
        }
    }
    if (!entry) {
        engine::Log::Error("No ship was found with ID: " + id);
        return;
    }
    ShipID = id;
    shipTemplate = entry->Prefab;
    engine::Transform* root = TemplateRoot(entry->Prefab);
    ShipObject* shipObject = root ? root->GetComponent<ShipObject>() : nullptr;
    if (shipObject) {
        Data = shipObject->ShipData;
        PlayerShipData = std::dynamic_pointer_cast<::PlayerShipData>(shipObject->ShipData);
    }
    Load();
}

void GaragePlayer::SpawnShip() {
    // Read here as well, because OnGunUpgradeId ignores changes until _initialized is set further
    // down.
    if (Account* account = Account::UnSafeInstance())
        gunId = account->CurrentGunUpgradeId.HardSetProperty();
    InstantiateShip(shipTemplate);
    engine::Transform* root = TemplateRoot(shipTemplate);
    if (ShipObject* shipObject = root ? root->GetComponent<ShipObject>() : nullptr)
        InitializeShip(shipObject);
    UpdateGunSet();
    if (ShipInfo) {
        UpdateSails();
        _initialized = true;
    } else {
        engine::Log::Error("ShipInfo in " + (Data ? Data->UIFriendlyName : ShipID) + " is NULL");
    }
    // Companions that already exist are rebuilt before SpawnCompanions() adds the missing ones. In
    // the other order a new companion would be built twice, since SpawnCompanions() builds it too.
    ForCompanionModels([](GaragePlayer& companion) { companion.SpawnShip(); });
    SpawnCompanions();
}

void GaragePlayer::SpawnCompanions() {
    const auto* data = dynamic_cast<const ::PlayerShipData*>(Data.get());
    if (!data || !CompanionTemplate || !ShipInfo) return;
    for (std::size_t i = 0; i < data->Companions.size(); ++i) {
        const std::string& id = data->Companions[i];
        if (id.empty()) continue;
        // Slots keep the index of the id list, so an empty id leaves a null slot: with an empty
        // first id and a valid second one, the copy goes to slot 1.
        if (_companions.size() <= i) _companions.resize(i + 1);
        if (_companions[i].Get()) continue;
        const int index = static_cast<int>(i);
        engine::GameObject* copy = engine::Object::Instantiate(
            CompanionTemplate, ShipInfo->GetCompanionSpawnPosition(index),
            ShipInfo->GetCompanionSpawnRotation(index));
        if (!copy) continue;
        copy->transform()->SetParent(transform(), true);
        auto* ship = copy->GetComponent<CharacterShip>();
        if (!ship) continue;
        ship->ShipSaveStats = ShipSaveStats;
        ship->SpawnShip(id);
        if (auto* model = dynamic_cast<GaragePlayer*>(ship)) {
            // The index doubles as seconds of phase: companion 0 floats in step with a parent
            // whose own offset is 0, and companion 1 runs a second ahead.
            model->WaveTimeOffset = static_cast<float>(index);
            model->SpawnShip();
        }
        if (auto* body = copy->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
        copy->SetActive(true);
        _companions[i] = ship;
    }
}

void GaragePlayer::ShipStatsChanged() {
    CharacterShip::ShipStatsChanged();
    UpdateSails();
}

std::string GaragePlayer::GetFlagID() {
    return ShipSaveStats ? ShipSaveStats->FlagId : std::string("Default");
}

void GaragePlayer::OnSelect(bool select, int index) {
    if (select) {
        SetSails(true);
        if (Account* account = Account::UnSafeInstance())
            account->CameraZoomDistance.SetProperty(zoomDistance);
    }
    // The build runs once, on the first call, even when select is false.
    if (!spawned) {
        SpawnShip();
        spawned = true;
    }
}

void GaragePlayer::OnDeselect() {
    SetSails(false);
}

void GaragePlayer::KillSails() {
    for (engine::tween::Tween& call : _sailTweens) call.Kill();
    _sailTweens.clear();
}

void GaragePlayer::SetSails(bool value) {
    // Companions are told before the ShipInfo check, so they follow even if this model has no ship
    // info.
    ForCompanionModels([value](GaragePlayer& companion) { companion.SetSails(value); });
    if (!ShipInfo) return;
    IsSailOpen = value;
    // Drops calls still waiting from the last choice; otherwise an old raise could land after a
    // new lowering.
    KillSails();
    for (std::size_t j = 0; j < ShipInfo->SailAnim.size(); ++j) {
        const engine::Ref<engine::Animator> sail = ShipInfo->SailAnim[j];
        if (!sail) continue;
        // Sail j moves after (j + 1) * 0.8 seconds, so three sails start at 0.8, 1.6 and 2.4, and
        // a missing animator leaves a gap in the sequence. The lambda looks its animator up again
        // when it fires, as the sail may be gone by then.
        _sailTweens.push_back(engine::tween::Tweens::DelayedCall(
            static_cast<float>(j + 1) * kSailStep,
            [sail, value] {
                if (auto* animator = sail.Get()) animator->SetBool("LowerSails", value);
            },
            true));
    }
}

void GaragePlayer::UpdateSails() {
    if (!ShipInfo) return;
    ShipInfo->SetSailsDecal(GetSailId());
    if (ShipSaveStats) ShipInfo->SetSkin(ShipSaveStats->SkinId);
    ForCompanionModels([](GaragePlayer& companion) { companion.UpdateSails(); });
}

bool GaragePlayer::TreasureRequirementMet() {
    if (!ShipInfo || !ShipInfo->TreasureRequirement) return true;
    Account* account = Account::UnSafeInstance();
    // Without an account no treasure can be looked up, so a required one counts as missing.
    if (!account) return false;
    const auto& treasures = account->CollectedTreasures.HardSetProperty();
    return std::find(treasures.begin(), treasures.end(), ShipInfo->TreasureID) != treasures.end();
}

void GaragePlayer::ConsealShip() {
    if (!ConsealMaterial) return;
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        // Fills each existing material slot, since a renderer can draw several submeshes; a
        // renderer without materials still gets one.
        std::vector<std::shared_ptr<engine::Material>> materials(
            std::max<std::size_t>(1, renderer->sharedMaterials().size()), ConsealMaterial);
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void GaragePlayer::OnGunUpgradeId() {
    if (!_initialized) return;
    if (Account* account = Account::UnSafeInstance())
        gunId = account->CurrentGunUpgradeId.HardSetProperty();
}

// ---- the locked look ----

void GaragePlayer::UpdateGunSet() {
    if (!GunLook) return;
    for (const auto& group : fireables) {
        if (!group) continue;
        for (const auto& gun : group->Guns) {
            // Guns that already have a renderer are passed over, so a second run does not stack
            // another look on them. This has to come before KeepOwnLook(), or the new renderers
            // would be missing from the recorded looks.
            if (!gun || !gun->GetComponentsInChildren<engine::Renderer>(true).empty()) continue;
            engine::GameObject* look =
                engine::Object::Instantiate(GunLook, gun->transform(), false);
            if (look) look->transform()->SetLocalPosition({});
        }
    }
}

bool GaragePlayer::Owned() {
    ::PlayerShipData* content = PlayerShipData.get();
    if (!content) return false;
    // Ships of this type count as owned even if unreleased or without a record, so the check comes
    // before both.
    if (content->UnlockType == UnlockType::Unlocked) return true;
    Load();
    return content->Released() && ShipSaveStats && ShipSaveStats->Unlocked;
}

void GaragePlayer::RefreshLockedLook() {
    if (ShipInfo) ShowLocked(!Owned());
}

std::vector<engine::Renderer*> GaragePlayer::GunRenderers() {
    std::vector<engine::Renderer*> guns;
    for (const auto& group : fireables) {
        if (!group) continue;
        for (const auto& gun : group->Guns) {
            if (!gun) continue;
            for (engine::Renderer* r : gun->GetComponentsInChildren<engine::Renderer>(true))
                guns.push_back(r);
        }
    }
    return guns;
}

std::vector<engine::Renderer*> GaragePlayer::HullRenderers() {
    std::vector<engine::Renderer*> cloths;
    for (Flag* flag : GetComponentsInChildren<Flag>(true)) {
        for (engine::Renderer* r : flag->GetComponentsInChildren<engine::Renderer>(true))
            cloths.push_back(r);
    }
    std::vector<engine::Renderer*> hull;
    // Companions are parented under this model, so their renderers land in this list too.
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) {
        if (std::find(cloths.begin(), cloths.end(), r) == cloths.end()) hull.push_back(r);
    }
    return hull;
}

void GaragePlayer::KeepOwnLook() {
    // Records once. A second pass during the locked look would take the locked materials for the
    // ship's own and lose the originals.
    if (!_ownLook.empty()) return;
    const std::vector<engine::Renderer*> guns = GunRenderers();
    for (engine::Renderer* r : HullRenderers()) {
        Look look{engine::Ref<engine::Renderer>(r), r->sharedMaterials(),
                  std::find(guns.begin(), guns.end(), r) != guns.end()};
        // Gun materials stay out of the defaults, but the gun itself is still recorded so that
        // unlocking can restore it. Each hull material is listed once, however many renderers
        // share it.
        if (!look.gun) {
            for (const auto& m : look.materials) {
                if (m && std::find(_defaultShipMaterial.begin(), _defaultShipMaterial.end(), m) ==
                             _defaultShipMaterial.end())
                    _defaultShipMaterial.push_back(m);
            }
        }
        _ownLook.push_back(std::move(look));
    }
}

const std::vector<std::shared_ptr<engine::Material>>& GaragePlayer::LockedShaderMaterial() {
    // Entry i here stands for entry i of _defaultShipMaterial, so the two lists must keep the same
    // size and order. While the sizes agree, later calls return the same materials.
    if (_LockedShaderMaterial.size() != _defaultShipMaterial.size()) {
        _LockedShaderMaterial.clear();
        for (const auto& own : _defaultShipMaterial) {
            auto locked = std::make_shared<engine::Material>(LockedShader);
            locked->SetMainTexture(own ? own->mainTexture() : nullptr);
            _LockedShaderMaterial.push_back(std::move(locked));
        }
    }
    return _LockedShaderMaterial;
}

void GaragePlayer::SetGunShader(const std::shared_ptr<engine::Material>& material) {
    if (!material) return;
    for (engine::Renderer* r : GunRenderers()) {
        std::vector<std::shared_ptr<engine::Material>> materials(
            std::max<std::size_t>(1, r->sharedMaterials().size()), material);
        r->SetSharedMaterials(std::move(materials));
    }
}

void GaragePlayer::ShowLocked(bool locked) {
    if (!ShipInfo || locked == _looksLocked) return;
    if (locked) {
        KeepOwnLook();
        const auto& lockedMaterials = LockedShaderMaterial();
        for (const Look& look : _ownLook) {
            engine::Renderer* r = look.renderer.Get();
            if (!r || look.gun) continue;
            std::vector<std::shared_ptr<engine::Material>> materials;
            for (const auto& m : look.materials) {
                // Materials are matched by pointer. With defaults A and B, the slots A, null, B
                // become locked A, null, locked B, because nulls are kept out of the defaults.
                const auto at =
                    std::find(_defaultShipMaterial.begin(), _defaultShipMaterial.end(), m);
                materials.push_back(at == _defaultShipMaterial.end()
                                        ? m
                                        : lockedMaterials[static_cast<std::size_t>(
                                              at - _defaultShipMaterial.begin())]);
            }
            r->SetSharedMaterials(std::move(materials));
        }
        SetGunShader(DefaultGunMaterial);
    } else {
        for (const Look& look : _ownLook) {
            if (engine::Renderer* r = look.renderer.Get()) r->SetSharedMaterials(look.materials);
        }
    }
    _looksLocked = locked;
}

}  // namespace Quorvale::Garage
