/*
 * Spawns an armed ship's hull, equips it and turns hits into lost speed. SpawnShip looks the hull
 * up in the Database, sets Data, loads the save record and instantiates the hull; InitializeShip
 * then finds its visuals, builds the guns, attaches the ram listener and adds the cone. The later
 * steps read Data and ShipInfo, so the order matters. Entity stats are made on first demand and
 * feed hull strength, speed and gun damage. In battle, Health events drive OnTakenDamage and
 * OnDeath, FireCommand reaches the groups in fireables, and a CollisionListener reports rams.
 */
#include "game/ships/core/CharacterShip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/api/ShipStats.h"
#include "game/items/goods/Stats.h"
#include "game/presentation/api/IScreens.h"
#include "game/ships/api/GunModifiere.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/CollisionListener.h"
#include "game/ships/core/IAIShip.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/core/ShipObject.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/Health.h"
#include "game/ships/damage/HealthModifierSaveData.h"
#include "game/ships/weapons/Fireable.h"
#include "game/ships/weapons/FiringConeFx.h"
#include "game/ships/weapons/Gun.h"
#include "game/ships/weapons/TemplateRoots.h"

// ---- properties ----

Health* CharacterShip::health() {
    // Looked up again for as long as the reference is empty, so callers must still check for null
    // on an object without a Health.
    if (!health_) health_ = GetComponent<Health>();
    return health_.Get();
}

void CharacterShip::SetPause(bool value) {
    paused = value;
    OnPaused(value);
}

std::shared_ptr<HealthModifierSaveData> CharacterShip::HealthsaveData() {
    if (!_healthsaveData) _healthsaveData = ShipProfile::Get().GetHealthSaveData();
    return _healthsaveData;
}

void CharacterShip::SetHealthsaveData(std::shared_ptr<HealthModifierSaveData> data) {
    _healthsaveData = std::move(data);
}

std::shared_ptr<StatsModifierData> CharacterShip::EntityStats() {
    // A null result is not held: while SetEntityStats has no Data to work from, each read tries
    // again. The stats are stored before ApplyStats runs, so an override that reads EntityStats()
    // there gets them instead of starting over.
    if (!_EntityStats) {
        _EntityStats = SetEntityStats();
        if (_EntityStats) ApplyStats(*_EntityStats);
    }
    return _EntityStats;
}

void CharacterShip::SetEntityStatsValue(std::shared_ptr<StatsModifierData> stats) {
    _EntityStats = std::move(stats);
    if (_EntityStats) ApplyStats(*_EntityStats);
}

void CharacterShip::ApplyStats(const StatsModifierData& stats) {
    if (Health* h = health()) {
        // Set ahead of ResetHealth, which heals the ship to the new strength. Making or replacing
        // the stats therefore also undoes earlier damage.
        h->StartHealth = stats.Health();
        h->StartSailIntegrity = 1.0f;
        h->ResetHealth();  // the plain reset, which a ship's own health may extend
    }
    Speed = stats.Speed();
}

std::shared_ptr<StatsModifierData> CharacterShip::StatsForLevel(int level,
                                                                const ShipDataObject& data) {
    return Stats::GenerateEntityStatsForLevel(level, &data);
}

// The base form is always level 1; a layer with real levels overrides this and can reuse
// StatsForLevel.
std::shared_ptr<StatsModifierData> CharacterShip::SetEntityStats() {
    if (!Data) return nullptr;
    return StatsForLevel(1, *Data);
}

// ---- lifecycle ----

void CharacterShip::OnEnable() {
    Ship::OnEnable();
    HubEvents::OnUnlockShip.Add(this, &CharacterShip::Load);
    Load();
    // Ships not driven by the player have ActivateGodMode called on their Health when the player
    // is killed. godModeBound_ records that the handler was added, so OnDisable removes only what
    // this object registered.
    if (!IsPlayerController()) {
        if (Health* h = health()) {
            EventManager::OnPlayerKilled.Add(h, &Health::ActivateGodMode);
            godModeBound_ = true;
        }
    }
}

void CharacterShip::OnDisable() {
    HubEvents::OnUnlockShip.Remove(this, &CharacterShip::Load);
    // The Health may already be gone when the ship is disabled, hence the check of the held
    // reference instead of a new lookup through health().
    if (godModeBound_ && health_)
        EventManager::OnPlayerKilled.Remove(health_.Get(), &Health::ActivateGodMode);
    godModeBound_ = false;
}

// ---- the hull ----

engine::Transform* CharacterShip::HullParent() {
    return SpawnParent ? SpawnParent.Get() : transform();
}

void CharacterShip::SpawnShip(const std::string& ID) {
    Database* db = Database::Instance();
    Database::Ship* entry = db ? db->GetShip(ID) : nullptr;
    // An unknown ID is logged and changes nothing: ShipID, Data and the current hull stay as they
    // were.
    if (!entry) {
        engine::Log::Error("No ship was found with ID: " + ID);
        return;
    }
    ShipID = ID;
    engine::Transform* root = TemplateRoot(entry->Prefab);
    // The ShipObject is read from the prefab's template, not from the spawned copy, because Data
    // has to be known before the hull exists: Load needs it to find the save record.
    ShipObject* shipObject = root ? root->GetComponent<ShipObject>() : nullptr;
    if (shipObject) Data = shipObject->ShipData;
    Load();
    // Must come before InitializeShip, which searches the children of the hull parent for the
    // ShipInfo of this new instance.
    InstantiateShip(entry->Prefab);
    if (shipObject) InitializeShip(shipObject);
}

void CharacterShip::InstantiateShip(const engine::Template& ship) {
    engine::GameObject* instance = engine::Object::Instantiate(ship, HullParent(), false);
    if (!instance) return;
    // The hull sits exactly on its parent whatever offset or rotation the prefab was saved with;
    // the prefab's scale is left alone.
    instance->transform()->SetLocalPosition(engine::Vector3());
    instance->transform()->SetLocalEulerAngles(engine::Vector3());
    SetShipLayer(instance);
}

void CharacterShip::InitializeShip(ShipObject* obj) {
    if (!obj || !obj->ShipData) return;
    engine::Transform* parent = HullParent();
    // Found first because SetRamming takes the ram colliders from it and CreateCones the cone
    // template. A hull without ShipInfo still gets its guns, but no ramming and no cone.
    ShipInfo = parent->GetComponentInChildren<::ShipInfo>(true);
    if (ShipInfo) {
        ShipInfo->InitShipMaterials();
        ShipInfo->InitSailsMaterials();
        ShipInfo->SetDissolveActive(true);
    }
    SetFireableStats(obj->ShipData, parent);
    SetRamming(parent);
    CreateCones();
    // Raised last, so listeners find guns, ram listener and cone already in place.
    OnShipInitialize.Invoke();
}

void CharacterShip::CreateCones() {
    if (!IsPlayerController() || !ShipInfo || !ShipInfo->FiringConeFx.IsValid()) return;
    engine::GameObject* cone =
        engine::Object::Instantiate(ShipInfo->FiringConeFx, transform(), false);
    if (!cone) return;
    firingConeFx = engine::Ref<::FiringConeFx>(cone->GetComponent<::FiringConeFx>());
    engine::Transform* t = cone->transform();
    t->SetLocalPosition(engine::Vector3());
    t->SetLocalRotation(engine::Quaternion::Identity());
    t->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}

// Base values for every gun group. This read of EntityStats is also what first creates and applies
// the stats during a spawn. Without stats the guns deal 0 damage; the gun count is there for
// overrides.
void CharacterShip::GetGunValues(int /*gunCount*/, float& damage, float& fireRate, float& range) {
    std::shared_ptr<StatsModifierData> stats = EntityStats();
    damage = stats ? stats->Damage() : 0.0f;
    fireRate = 1.0f;
    range = 400.0f;
}

Fireable* CharacterShip::AddFireableComponent() {
    return gameObject()->AddComponent<Fireable>();
}

// Slots of the same SlotType share one Fireable. Slots Left with 3 locations, Left with 2 and
// Front with 1 give a gunCount of 6 and two groups, Left holding five guns and Front one. A group
// created here takes its scale, projectile, sound and damage multiplier from the first slot of its
// type; later slots only add guns.
void CharacterShip::SetFireableStats(const std::shared_ptr<ShipDataObject>& data,
                                     engine::Transform* parent) {
    if (!data) return;
    int gunCount = 0;
    for (const auto& slot : data->GunSlots) gunCount += static_cast<int>(slot.Locations.size());
    float damage = 0.0f, fireRate = 0.0f, range = 0.0f;
    GetGunValues(gunCount, damage, fireRate, range);
    // Collected before any group is added, so it holds just the components that were on the object
    // beforehand. These are reused by slot type instead of being doubled.
    const std::vector<Fireable*> existing = GetComponents<Fireable>();
    for (Fireable* f : existing) f->SetGunValues(damage, fireRate, range, 1.0f);
    Data = data;

    std::vector<engine::Ref<Fireable>> list;
    for (const auto& slot : data->GunSlots) {
        Fireable* group = nullptr;
        for (const auto& g : list) {
            if (g && g->SlotType == slot.SlotType) group = g.Get();
        }
        if (!group) {
            for (Fireable* f : existing) {
                if (f->SlotType == slot.SlotType) {
                    group = f;
                    break;
                }
            }
            if (!group) {
                group = AddFireableComponent();
                group->scale = slot.ProjectileScale;
                group->SlotType = slot.SlotType;
                // None in the slot data means "not specified" and hands the choice to
                // GetProjectileForSlot.
                group->ProjectileType = slot.Projectile != ::ProjectileType::None
                                            ? slot.Projectile
                                            : GetProjectileForSlot(slot.SlotType);
                group->FireLayer = FireLayer;
                group->FireClip = SetSoundForSlot(slot.SlotType);
                group->Controller = this;
                group->SetGunValues(damage, fireRate, range, slot.DamageMultiplier);
            }
            list.push_back(group);
        }
        const engine::Template gun = GetGunForSlot(group->SlotType, slot.IsBelowDeck);
        // Without a gun template the slot gets no models, yet its group is already in the list and
        // still receives fire commands.
        if (!gun) continue;
        for (std::size_t i = 0; i < slot.Locations.size(); ++i) {
            engine::GameObject* model = engine::Object::Instantiate(gun, parent, false);
            if (!model) continue;
            engine::Transform* t = model->transform();
            t->SetLocalPosition(slot.Locations[i]);
            // Pitch and roll come from the gun prefab and only yaw is set per location. YRotation
            // may be shorter than Locations; the remaining guns get yaw 0.
            const engine::Vector3 e = t->localEulerAngles();
            const float yaw = i < slot.YRotation.size() ? slot.YRotation[i] : 0.0f;
            t->SetLocalEulerAngles(engine::Vector3(e.x, yaw, e.z));
            if (Gun* g = model->GetComponent<Gun>()) group->Guns.push_back(g);
        }
        group->OnMyGunUpdated();
    }
    // Sorting works on the groups themselves through their references, so it has to wait until all
    // slots have added their guns.
    SortGunPositions(list);
    fireables = list;
}

void CharacterShip::SortGunPositions(std::vector<engine::Ref<Fireable>>& list) {
    for (const auto& group : list) {
        if (!group) continue;
        if (group->SlotType != ::SlotType::Right && group->SlotType != ::SlotType::Left) continue;
        // Larger local z is nearer the bow: guns at z 4, -2 and 1 end up as 4, 1, -2. Guns at
        // equal z keep their slot order. The comparison dereferences both guns, so the list must
        // hold no empty references.
        std::stable_sort(group->Guns.begin(), group->Guns.end(),
                         [](const engine::Ref<Gun>& a, const engine::Ref<Gun>& b) {
                             return a->transform()->localPosition().z >
                                    b->transform()->localPosition().z;
                         });
    }
}

engine::Template CharacterShip::GetGunForSlot(::SlotType slot, bool isBelowDeck) {
    Database* db = Database::Instance();
    if (!db) return {};
    const std::string upgradeId = ShipProfile::Get().CurrentGunUpgradeId();
    // With an upgrade set, the slot type plays no part and only the deck position picks the mesh.
    // An upgrade id the Database doesn't know yields an empty template, not the standard gun.
    if (!upgradeId.empty()) {
        GunModifiere* upgrade = db->GetGunUpgrade(upgradeId);
        if (!upgrade) return {};
        return engine::Templates::Find(isBelowDeck ? upgrade->BelowDeckGunMesh : upgrade->GunMesh);
    }
    // Mortar is tested first, so a mortar slot keeps its gun even when marked as below deck.
    const char* id =
        slot == ::SlotType::Mortar ? "Mortar" : (isBelowDeck ? "HullCannon" : "DeckCannon");
    Database::Gun* gun = db->GetGun(id);
    return gun ? gun->Prefab : engine::Template();
}

void CharacterShip::FireCommand(::SlotType type) {
    // curFireables caches the groups of the last type. An empty cache also triggers the search,
    // which makes the very first command work even when it equals the initial lastDir, and means a
    // side without groups is searched on every command.
    if (type != lastDir || curFireables.empty()) {
        curFireables.clear();
        for (const auto& f : fireables) {
            if (f && f->SlotType == type) curFireables.push_back(f);
        }
        lastDir = type;
    }
    for (const auto& f : curFireables) {
        if (f) f->FireCommand();
    }
}

// ---- health ----

void CharacterShip::InitHealth(float /*amount*/, float /*crew*/) {
    Health* h = health();
    if (!h) return;
    h->ResetHealth();
    // From here on Health's events reach OnTakenDamage and OnDeath.
    h->OnHit.Add(this, &CharacterShip::OnTakenDamage);
    h->OnDeath.Add(this, &CharacterShip::OnDeath);
}

// The speed modifier is the lowest of three terms. With sails 0.9, hull 0.4, crew 0.5 and an
// impact value of 0, the hull term is 0.7 and the crew term 0.875, so the ship keeps 0.7 of its
// speed.
void CharacterShip::OnTakenDamage(DamageInfo /*damageInfo*/) {
    Health* h = health();
    if (!h) return;
    float hull = 0.0f, sails = 0.0f, crew = 0.0f;
    h->GetHealthStates(hull, sails, crew);
    // A candidate that is not a number (0 / 0) leaves the others in charge.
    float modifier = sails;
    // With an impact value of 0 a hull at or above 0.7 costs no speed, and an empty hull still
    // leaves 0.3.
    const float hullTerm =
        engine::Mathf::Clamp(GetMaxHealthImpactValue() + 0.3f + hull, 0.0f, 1.0f);
    // Losing the whole crew costs at most a quarter of the speed.
    const float crewTerm = 0.25f * crew + 0.75f;
    if (std::isnan(modifier) || hullTerm < modifier) modifier = hullTerm;
    if (!std::isnan(crewTerm) && crewTerm < modifier) modifier = crewTerm;
    speedModifier = modifier;
    // The exact comparison works because the sails can be exactly 0 and the clamp returns exactly
    // 0. With an impact value of 0 the hull and crew terms stay above 0, so it is the loss of all
    // sails that opens a ship to boarding.
    canBeBoarded = speedModifier == 0.0f;
    // The sails follow the hull: whole at full hull, at the 0.3 level at none; only death
    // dissolves them completely.
    if (ShipInfo && h->IsAlive()) {
        // At half hull the target is 0.65. A dead ship is left out so that a hit cannot replace
        // the target of 0 that OnDeath sets.
        ShipInfo->SetDissolveSailsTween(engine::Mathf::Clamp01(0.3f + 0.7f * hull), 5.0f);
    }
}

void CharacterShip::OnDeath() {
    if (!ShipInfo) return;
    ShipInfo->SetDissolveSailsTween(0.0f, 5.0f);
    for (const auto& mask : ShipInfo->WaterMasks) {
        if (mask) mask->SetActive(false);
    }
}

// ---- ramming ----

void CharacterShip::SetRamming(engine::Transform* /*parent*/) {
    // Before the first story quest index of 1 no listener exists, so contacts cause no ram damage.
    if (ShipProfile::Get().CurrentStoryQuestIndex() < 1) return;
    if (!ShipInfo || ShipInfo->RamColliders.empty()) return;
    auto* listener = gameObject()->AddComponent<CollisionListener>();
    listener->SetListenedColliders(ShipInfo->RamColliders);
    ramCollisionListener = listener;
    listener->OnContactEvent.Add(this, &CharacterShip::OnRamCollisionEvent);
}

void CharacterShip::OnRamCollisionEvent(const engine::Collision& col, engine::Vector3 point) {
    const float now = engine::Time::time();
    // CollisionListener may report several contact points of one collision in a row; this wait
    // lets just the first of them count. As lastRamTime starts at 0, rams also need a game time
    // above 1 second.
    if (now - lastRamTime <= 1.0f) return;
    engine::GameObject* hit = col.gameObject();
    // RamDamageLayer is a bit mask: layer 9 passes only if bit 9 is set.
    if (!hit || (RamDamageLayer & (1 << hit->layer())) == 0) return;
    // The armed ship is expected on the root object itself, since the collider that was hit may
    // sit deep inside the hull.
    CharacterShip* other = hit->transform()->root()->GetComponent<CharacterShip>();
    if (!other) return;
    // Nobody may answer the pool request; then only the effect is left out.
    engine::Transform* effectRoot = TemplateRoot(RamHitEffectTemplate);
    engine::Transform* effect =
        effectRoot ? EventManager::RequestSpawnProjectile(effectRoot) : nullptr;
    if (effect) {
        effect->SetPosition(point);
        StartCoroutine(ReturnRamEffect(effect));
    }
    // Stamped only after the layer and ship checks, so brushing against something else does not
    // use up the second.
    lastRamTime = now;
    providers::Provider<IScreens>::Get().PlayEffectSound(ramAudioClip, 0.75f,
                                                         engine::Random::Range(0.75f, 1.25f));
    Health* own = health();
    // Read before either side is hurt. With 1000 hull left and ramDamage 0.1 the victim takes 100
    // and the rammer 10, so a battered ship rams more weakly.
    const float hull = own ? own->CurrentHealth() : 0.0f;
    const float dealt = hull * ramDamage;
    if (Health* victim = other->health()) {
        victim->TakeDamage(dealt, ::ProjectileType::Cannonball, point, transform(), nullptr);
    }
    if (own)
        own->TakeDamage(ramDamage * dealt, ::ProjectileType::Cannonball, point, transform(),
                        nullptr);
}

// The reference is taken by value so that it lives in the coroutine across the wait; the check
// afterwards covers an effect that was destroyed in the meantime.
engine::Routine CharacterShip::ReturnRamEffect(engine::Ref<engine::Transform> effect) {
    co_await engine::WaitForSeconds(4.0f);
    if (effect) EventManager::DespawnProjectile(effect.Get());
}

std::string CharacterShip::GetSailId() {
    if (ShipSaveStats && !ShipSaveStats->SailId.empty() && ShipSaveStats->SailId != "Default")
        return ShipSaveStats->SailId;
    return Data ? Data->DefaultSail : std::string();
}

void CharacterShip::Load(const std::string& /*id*/) {
    // Computer-controlled ships sail the player's hulls too, but never the player's records.
    if (ShipSaveStats || !IsPlayerController()) return;
    // The cast gives null both for missing Data and for ship data that is not the player's, so one
    // check covers the two cases.
    auto* data = dynamic_cast<PlayerShipData*>(Data.get());
    if (!data) return;
    ShipSaveStats = data->GetShipStats();
    if (ShipSaveStats) ShipStatsChanged();
}

void CharacterShip::Save() {
    if (!ShipSaveStats || !Data) return;
    ShipStats::SaveStats(Data->name(), *ShipSaveStats);
    ShipStatsChanged();
}

void CharacterShip::ResetHealth(float x) {
    Health* h = health();
    if (!h) return;
    std::shared_ptr<HealthModifierSaveData> record =
        IsPlayerController() ? HealthsaveData() : nullptr;
    if (record) {
        // x is an amount of hull, as in SetHealth, which passes StartHealth times the fraction: x
        // 500 with a saved fraction of 0.4 sets 200.
        h->ResetHealth(x * record->Health());
    } else {
        h->ResetHealth();
    }
}

void CharacterShip::SpawnCompanions() {
    const auto* data = dynamic_cast<const PlayerShipData*>(Data.get());
    ::ShipInfo* info = ShipInfo.Get();
    if (!CompanionTemplate || !data || !info) return;
    const std::shared_ptr<HealthModifierSaveData> saved = HealthsaveData();
    for (std::size_t i = 0; i < data->Companions.size(); ++i) {
        const std::string& id = data->Companions[i];
        if (id.empty()) continue;
        const int index = static_cast<int>(i);
        std::shared_ptr<HealthModifierSaveData> record =
            saved ? saved->GetCompanionHealth(index) : nullptr;
        // _companions runs parallel to the data's list, so skipped ids keep their index. Health
        // records, spawn places and priorities all use this same index.
        if (_companions.size() <= i) _companions.resize(i + 1);
        CharacterShip* ship = _companions[i].Get();
        Health* alive = ship ? ship->health() : nullptr;
        if (!alive || !alive->IsAlive()) ship = nullptr;
        if (!ship) {
            // A sunk companion is left to its own death.
            engine::GameObject* copy = engine::Object::Instantiate(
                CompanionTemplate, info->GetCompanionSpawnPosition(index),
                info->GetCompanionSpawnRotation(index));
            ship = copy ? copy->GetComponent<CharacterShip>() : nullptr;
            if (!ship) continue;
            // Has to precede SetHealth: spawning makes the entity stats, which set StartHealth and
            // heal to full, and SetHealth then scales that StartHealth down.
            ship->SpawnShip(id);
            _companions[i] = ship;
        }
        // Sharing the record also gives the companion this ship's sail through GetSailId.
        ship->ShipSaveStats = ShipSaveStats;
        // A companion without a record counts as lost and stays hidden, though it has been spawned
        // and keeps its place in the list.
        ship->gameObject()->SetActive(record && record->Health() > 0.0f);
        ship->SetHealth(record);
        // IAIShip is not a base of CharacterShip, so the cast finds it only on ships whose actual
        // class implements it; others go without a priority.
        if (auto* ai = dynamic_cast<IAIShip*>(ship)) ai->SetNavAgentPriority(index);
    }
}

// A StartHealth of 800 and a saved fraction of 0.25 give 200. A null record replaces the held one
// but leaves the current health untouched.
void CharacterShip::SetHealth(std::shared_ptr<HealthModifierSaveData> healthData) {
    _healthsaveData = std::move(healthData);
    Health* h = health();
    if (h && _healthsaveData) h->ResetHealth(h->StartHealth * _healthsaveData->Health());
}

void CharacterShip::RemapReferences(const engine::CloneMap& map) {
    Ship::RemapReferences(map);
    // Points a clone at its own copy of the parent, so that HullParent does not place its hull
    // under the source ship.
    SpawnParent = map.Remap(SpawnParent);
}
