/*
 * Turns gun-slot data into turret batteries and keeps them firing while the player is near. The
 * range messages only set a flag; Update polls it and passes the request on, leaving the timing to
 * the batteries. InitializeShip must have run before a request has any effect, since it fills
 * `groundFireables`.
 */
#include "game/ai/land/GroundEnemySettlement.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "game/ai/land/GroundRotatingFireable.h"
#include "game/ai/land/GunRotating.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/ShipObject.h"

namespace {

constexpr float kHealthBase = 100.0f;
constexpr float kDamageBase = 10.0f;
constexpr int kCannonsWithoutData = 3;

}  // namespace

void GroundEnemySettlement::Awake() {
    engine::Messages::Register<GroundEnemySettlement>("OnPlayerEnterRange",
                                                      &GroundEnemySettlement::OnPlayerEnterRange);
    engine::Messages::Register<GroundEnemySettlement>("OnPlayerExitRange",
                                                      &GroundEnemySettlement::OnPlayerExitRange);
    transform()->SetParent(nullptr);
    GroundEnemy::Awake();
    // Cleared so that a copy starts unregistered, whatever its source held.
    registeredAsEnemy = false;
}

void GroundEnemySettlement::Start() {
    // Neither inherited Start runs: registration waits for OnPlayerEnterRange, and `Data` stays as
    // found until SetFireableStats assigns the enemy data.
    TryEntityStats();
    InitHealth(0.0f, 0.0f);
    InitializeShip(shipData.Get());
}

void GroundEnemySettlement::Update() {
    GroundEnemy::Update();
    if (targetInRange) FireCommand(::SlotType::Range);
}

std::shared_ptr<StatsModifierData> GroundEnemySettlement::SetEntityStats() {
    std::shared_ptr<ShipDataObject> data = Data ? Data : OwnShipData();
    // Last choice, after assigned `Data` and the ship object's own ship data.
    if (!data && shipData) data = shipData->EnemyData;
    std::shared_ptr<StatsModifierData> stats;
    if (data) {
        stats = StatsForLevel(Level(), *data);
    } else {
        // With no data at all the defence still gets stats: an empty modifier list and 3 cannons.
        stats =
            std::make_shared<StatsModifierData>(StatsModifierData::DataList{}, kCannonsWithoutData);
    }
    if (!stats) return nullptr;
    // Both branches receive the same bases, so the choice of data above does not affect these two
    // values.
    stats->SetHealthBase(kHealthBase);
    stats->SetDamageBase(kDamageBase);
    return stats;
}

void GroundEnemySettlement::InitializeShip(ShipObject* obj) {
    // Without enemy data nothing is built and OnShipInitialize is not raised.
    if (!obj || !obj->EnemyData) return;
    engine::Transform* parent = SpawnParent ? SpawnParent.Get() : transform();
    SetFireableStats(obj->EnemyData, parent);
    SetRamming(parent);
    CreateCones();
    OnShipInitialize.Invoke();
}

GroundRotatingFireable* GroundEnemySettlement::AddGroundFireableComponent() {
    auto* battery = gameObject()->AddComponent<GroundRotatingFireable>();
    groundFireables.emplace_back(battery);
    return battery;
}

void GroundEnemySettlement::SetFireableStats(const std::shared_ptr<ShipDataObject>& data,
                                             engine::Transform* parent) {
    if (!data) return;
    int gunCount = 0;
    // Counts the locations of all slots together, because one set of gun values serves every new
    // battery: slots with 2 and 3 locations ask for the values of 5 guns.
    for (const auto& slot : data->GunSlots) gunCount += static_cast<int>(slot.Locations.size());
    Data = data;
    float damage = 0.0f, fireRate = 0.0f, range = 0.0f;
    GetGunValues(gunCount, damage, fireRate, range);

    for (const auto& slot : data->GunSlots) {
        GroundRotatingFireable* battery = nullptr;
        // Slots of the same type share a battery, which is configured only when it is first made.
        for (const auto& b : groundFireables) {
            if (b && b->SlotType == slot.SlotType) battery = b.Get();
        }
        if (!battery) {
            battery = AddGroundFireableComponent();
            battery->SlotType = slot.SlotType;
            battery->ProjectileType = GetProjectileForSlot(slot.SlotType);
            battery->FireLayer = FireLayer;
            battery->FireClip = SetSoundForSlot(slot.SlotType);
            battery->Controller = this;
            battery->SetGunValues(damage, fireRate, range, 1.0f);
        }
        const engine::Template gun = GetGunForSlot(slot.SlotType, false);
        // The battery stays even if no turret can be made for this slot.
        if (!gun) continue;
        for (std::size_t i = 0; i < slot.Locations.size(); ++i) {
            engine::GameObject* model = engine::Object::Instantiate(gun, parent, false);
            if (!model) continue;
            engine::Transform* t = model->transform();
            t->SetLocalPosition(slot.Locations[i]);
            // `YRotation` and `RotationLimit` run parallel to `Locations` but may be shorter: a
            // missing yaw counts as 0, and a missing limit leaves the turret's window untouched.
            const float yaw = i < slot.YRotation.size() ? slot.YRotation[i] : 0.0f;
            // Must come before SetRotationLimit, which reads the local yaw as the centre of the
            // window.
            t->SetLocalEulerAngles(engine::Vector3(0.0f, yaw, 0.0f));
            auto* turret = model->GetComponent<GunRotating>();
            // A model without a GunRotating stays standing but is not part of the battery.
            if (!turret) continue;
            if (i < slot.RotationLimit.size()) turret->SetRotationLimit(slot.RotationLimit[i]);
            battery->RotatingGuns.emplace_back(turret);
        }
        // Runs after the turrets are added, since the battery counts their barrels here.
        battery->OnMyGunUpdated();
    }
    // Gives inherited code that walks `fireables`, such as RepeatingFireCommand, the same
    // batteries.
    fireables.assign(groundFireables.begin(), groundFireables.end());
}

void GroundEnemySettlement::FireCommand(::SlotType /*type*/) {
    for (auto it = groundFireables.rbegin(); it != groundFireables.rend(); ++it) {
        // Silence disables the batteries, so this test is what stops a dead defence while Update
        // goes on asking.
        if (*it && (*it)->isActiveAndEnabled()) (*it)->FireCommand();
    }
}

engine::Template GroundEnemySettlement::GetGunForSlot(::SlotType /*slot*/, bool /*isBelowDeck*/) {
    Database* db = Database::Instance();
    Database::Gun* gun = db ? db->GetGun("GroundCannon") : nullptr;
    return gun ? gun->Prefab : engine::Template();
}

void GroundEnemySettlement::OnPlayerEnterRange() {
    targetInRange = true;
    if (!registeredAsEnemy) {
        registeredAsEnemy = true;
        EventManager::RegisterEnemy(transform());
    }
}

void GroundEnemySettlement::OnPlayerExitRange() {
    // Only the firing stops; `registeredAsEnemy` stays set, so coming back does not register
    // again.
    targetInRange = false;
}

void GroundEnemySettlement::RemapReferences(const engine::CloneMap& map) {
    GroundEnemy::RemapReferences(map);
    for (auto& battery : groundFireables) battery = map.Remap(battery);
}
