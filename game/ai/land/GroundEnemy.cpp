/*
 * Runs a fixed, armed structure on the combat-ship machinery. Start settles its data, stats,
 * health and weapons in turn; after that, cone messages open and stop fire, and the damage handler
 * shuts the weapons down. The cone handlers work on `enemyFireables`, while the repeating routine
 * reads its gun count from the inherited `fireables` and its side from `lastDir`.
 */
#include "game/ai/land/GroundEnemy.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Messages.h"
#include "game/ai/land/GroundRotatingFireable.h"
#include "game/ai/land/GunRotating.h"
#include "game/ai/ships/EnemyFireable.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/core/ShipObject.h"
#include "game/ships/damage/Health.h"
#include "game/ships/weapons/Fireable.h"
#include "game/ships/weapons/Gun.h"

// ---- lifecycle ----

void GroundEnemy::Awake() {
    // Handlers are bound by message name, so renaming a method leaves its message string
    // unchanged.
    engine::Messages::Register<GroundEnemy, int>("OnPlayerEnteredCone",
                                                 &GroundEnemy::OnPlayerEnteredCone);
    engine::Messages::Register<GroundEnemy>("OnPlayerExitedCone", &GroundEnemy::OnPlayerExitedCone);
    engine::Messages::Register<GroundEnemy>("ManuallyRegisterEnemy",
                                            &GroundEnemy::ManuallyRegisterEnemy);
    CharacterShip::Awake();
}

void GroundEnemy::Start() {
    CharacterShip::Start();
    if (registerOnStart) EventManager::RegisterEnemy(transform());
    // Data assigned beforehand wins over the record behind `shipData`.
    if (!Data) Data = OwnShipData();
    TryEntityStats();
    InitHealth(0.0f, 0.0f);
    InitializeShip(shipData.Get());
}

void GroundEnemy::Update() {
    CharacterShip::Update();
    if (!ShipInfo) return;
    bool first = true;
    for (const auto& anim : ShipInfo->SailAnim) {
        if (!anim) continue;
        // The first animator present reacts above speed 2, the others above 10, in either
        // direction of travel: at speed -5 only the first gets true. Null entries do not use up
        // the first place.
        anim->SetBool("LowerSails", std::fabs(currentSpeed) > (first ? 2.0f : 10.0f));
        first = false;
    }
}

std::shared_ptr<ShipDataObject> GroundEnemy::OwnShipData() const {
    return shipData ? shipData->ShipData : nullptr;
}

void GroundEnemy::ManuallyRegisterEnemy() {
    // GroundEnemy::Start has already registered the structure when the flag is on, so only the
    // other case registers here.
    if (!registerOnStart) EventManager::RegisterEnemy(transform());
}

float GroundEnemy::GetDifficultyModifier() {
    return EventManager::RequestDifficulty();
}

// ---- stats, health, weapons ----

std::shared_ptr<StatsModifierData> GroundEnemy::SetEntityStats() {
    std::shared_ptr<ShipDataObject> data = Data ? Data : OwnShipData();
    // Without any data the stats are null; RepeatingFireCommand allows for that with a cooldown of
    // 1.
    if (!data) return nullptr;
    return StatsForLevel(Level(), *data);
}

void GroundEnemy::InitHealth(float amount, float crew) {
    CharacterShip::InitHealth(amount, crew);
    if (::Health* h = health()) h->OnDeath.Add(this, &GroundEnemy::OnStructureDeath);
}

void GroundEnemy::OnStructureDeath() {
    // Death itself only hides the circle; the weapons are silenced from OnTakenDamage.
    if (SelectedCircle) SelectedCircle->SetActive(false);
}

engine::Template GroundEnemy::GetGunForSlot(::SlotType /*slot*/, bool isBelowDeck) {
    Database* db = Database::Instance();
    // Only the deck picks the gun. Without a database or a record the result is an empty template,
    // which callers must test for.
    Database::Gun* gun = db ? db->GetGun(isBelowDeck ? "HullCannon" : "DeckCannon") : nullptr;
    return gun ? gun->Prefab : engine::Template();
}

::ProjectileType GroundEnemy::GetProjectileForSlot(::SlotType /*slot*/) {
    return ::ProjectileType::Cannonball;
}

void GroundEnemy::SetShipLayer(engine::GameObject* instance) {
    if (!instance) return;
    Quorvale::Utility::UtilityFunctions::SetLayerRecursively(
        instance, engine::LayerMask::NameToLayer("Enemy"), engine::LayerMask::NameToLayer("Guns"));
}

Fireable* GroundEnemy::AddFireableComponent() {
    auto* group = gameObject()->AddComponent<EnemyFireable>();
    // The cone handlers aim only the groups listed here, so a group left out would never be given
    // a target by them.
    enemyFireables.emplace_back(group);
    return group;
}

// ---- cone firing ----

void GroundEnemy::OnPlayerEnteredCone(int dir) {
    if (enemyFireables.empty()) return;
    for (const auto& group : enemyFireables) {
        // False takes aim and true, on exit, clears it.
        if (group) group->SetTarget(false);
    }
    ::Health* h = health();
    if (h && h->IsAlive()) {
        // The routine waits a full interval before its own first shot, so the opening one has to
        // come from here. `dir` is cast unchecked and must be a valid SlotType value.
        FireCommand(static_cast<::SlotType>(dir));
        StartCoroutine(kRepeatingFire, RepeatingFireCommand());
    }
}

engine::Routine GroundEnemy::RepeatingFireCommand() {
    std::shared_ptr<StatsModifierData> stats = EntityStats();
    const float cooldown = stats ? stats->Cooldown() : 1.0f;
    // A side without a weapon group counts as one gun, so the routine still has an interval.
    int guns = 1;
    for (const auto& group : fireables) {
        if (group && group->SlotType == lastDir) {
            guns = group->GunCount();
            break;
        }
    }
    // Worked out once per routine: cooldown 2 with 3 guns gives a shot every 6 seconds. A later
    // change of `lastDir` changes the side fired, but not this interval.
    const float interval = cooldown * static_cast<float>(guns);
    while (true) {
        co_await engine::WaitForSeconds(interval);
        FireCommand(lastDir);
    }
}

void GroundEnemy::OnPlayerExitedCone() {
    StopCoroutine(kRepeatingFire);
    for (const auto& group : enemyFireables) {
        if (group) group->SetTarget(true);
    }
}

// ---- damage ----

void GroundEnemy::OnTakenDamage(DamageInfo damageInfo) {
    CharacterShip::OnTakenDamage(damageInfo);
    ::Health* h = health();
    // Tested after the base handling, so it sees the state the hit left behind. Further hits on a
    // dead structure merely repeat the same switching off.
    if (h && !h->IsAlive()) Silence();
}

void GroundEnemy::Silence() {
    StopCoroutine(kRepeatingFire);
    // Asks the object for its components instead of walking `enemyFireables`, so a derived class's
    // batteries are found too.
    for (Fireable* group : GetComponents<Fireable>()) {
        group->SetEnabled(false);
        for (const auto& gun : group->Guns) {
            if (gun) gun->gameObject()->SetActive(false);
        }
        // Turret batteries keep their guns in `RotatingGuns`, which the loop over `Guns` does not
        // reach.
        if (auto* battery = dynamic_cast<GroundRotatingFireable*>(group)) {
            for (const auto& gun : battery->RotatingGuns) {
                if (gun) gun->gameObject()->SetActive(false);
            }
        }
    }
}

void GroundEnemy::RemapReferences(const engine::CloneMap& map) {
    CharacterShip::RemapReferences(map);
    // A new reference to an object inside the structure needs its own line here, or a clone would
    // keep pointing at the source's object.
    shipData = map.Remap(shipData);
    SelectedCircle = map.Remap(SelectedCircle);
    for (auto& group : enemyFireables) group = map.Remap(group);
}
