/*
 * Applies hits to hull, sails and crew and tells listeners what changed. TakeDamage is the centre:
 * the percentage, debug and Damage entries all lead to it, and so does each tick of the Burn
 * routine. A Fireball hit leaves a FireDot behind, and one routine per Health works through all of
 * them together. hasDied closes TakeDamage after a death until a reset or RecoverHealth opens it
 * again.
 */
#include "game/ships/damage/Health.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "game/foundation/core/Providers.h"
#include "game/presentation/api/IScreens.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/damage/FloatingText.h"

namespace {

// White leaves the switch and takes the final return. With no default case, a compiler that checks
// switches can report a new NumberColor that has no colour here.
engine::Color ColourOf(Health::NumberColor colour) {
    switch (colour) {
        case Health::NumberColor::Yellow:
            return FloatingText::Yellow;
        case Health::NumberColor::Violet:
            return FloatingText::Violet;
        case Health::NumberColor::Blue:
            return FloatingText::Blue;
        case Health::NumberColor::Green:
            return FloatingText::Green;
        case Health::NumberColor::White:
            break;
    }
    return engine::Color::White();
}

// ResetTail clears damagedBy through this list, so a type left out of it would keep its mark
// across a reset.
constexpr ProjectileType kAllTypes[] = {ProjectileType::None,
                                        ProjectileType::Cannonball,
                                        ProjectileType::Fireball,
                                        ProjectileType::Chain,
                                        ProjectileType::Scatter,
                                        ProjectileType::MortarBall,
                                        ProjectileType::NetworkCannonball};

// A burn adds half of the hit again over 12.5 s: a Fireball of 100 gives 25 ticks of 2, one every
// 0.5 s, 50 in all.
constexpr int kBurnTicks = 25;
constexpr float kBurnShare = 1.0f / 50.0f;  // of the hit, per tick
constexpr float kBurnPeriod = 0.5f;         // seconds of game time between ticks

}  // namespace

float Health::CurrentHealth01() const {
    return engine::Mathf::Clamp01(currentHealth / StartHealth);
}

void Health::GetHealthStates(float& health, float& sails, float& crew) const {
    health = currentHealth / StartHealth;
    sails = currentSailIntegrity / StartSailIntegrity;
    crew = currentCrew / static_cast<float>(StartCrew);
}

void Health::ResetHealth() {
    if (StartHealth <= 0.0f) return;
    currentSailIntegrity = StartSailIntegrity;
    currentHealth = StartHealth;
    currentCrew = static_cast<float>(StartCrew);
    ResetTail();
}

// Unlike SetHealth, this takes the given hull as it is, without clamping.
void Health::ResetHealth(float curHealth) {
    currentSailIntegrity = StartSailIntegrity;
    currentHealth = curHealth;
    currentCrew = static_cast<float>(StartCrew);
    ResetTail();
}

void Health::ResetHealth(float curHealth, float curCrew) {
    currentHealth = curHealth;
    currentCrew = curCrew;
    currentSailIntegrity = StartSailIntegrity;
    ResetTail();
}

// The callers set all three values first, because the notifications go out from here and listeners
// may read any of them.
void Health::ResetTail() {
    OnHealthChanged();
    OnCrewChanged();
    OnSailsIntegrityChanged();
    hasDied = false;
    for (ProjectileType type : kAllTypes) damagedBy[type] = false;
}

void Health::RecoverHealth(float amount) {
    currentHealth = engine::Mathf::Clamp(currentHealth + amount, 0.0f, StartHealth);
    // Cleared before the notification, so its listeners already find IsAlive true.
    hasDied = false;
    OnHealthChanged();
}

void Health::RecoverCrew(float amount) {
    currentCrew = engine::Mathf::Clamp(currentCrew + amount, 0.0f, static_cast<float>(StartCrew));
    OnCrewChanged();
}

// Setting 0 empties the hull without running Death, so OnDeath is not raised.
void Health::SetHealth(float value) {
    currentHealth = engine::Mathf::Clamp(value, 0.0f, StartHealth);
    OnHealthChanged();
}

void Health::TakeDamagePerc(float fraction, ProjectileType type, engine::Vector3 hitLocation,
                            engine::Transform* damageGiver, engine::Collider* collider) {
    // The fraction is of the full hull, not of what is left: 0.1 with StartHealth 500 is a hit of
    // 50 at any hull level.
    TakeDamage(StartHealth * fraction, type, hitLocation, damageGiver, collider);
}

void Health::TakeDamage(float amount, ProjectileType type, engine::Vector3 hitLocation,
                        engine::Transform* damageGiver, engine::Collider* /*collider*/) {
    DamageInfo info;
    info.Amount = amount;
    info.Type = type;
    info.HitLocation = hitLocation;
    info.DamageGiver = damageGiver;
    PreHitCallback(info);
    // Checked after OnPreHit, so a listener that switches GodMode on there already stops this hit.
    if (hasDied || GodMode) return;
    if (amount > 0.0f) damagedBy[type] = true;

    switch (type) {
        case ProjectileType::None:
        case ProjectileType::Cannonball:
        case ProjectileType::Fireball: {
            currentHealth = std::max(currentHealth - amount, 0.0f);
            // The max above yields exactly 0 for any hit that is large enough, which makes the
            // equality test reliable.
            if (currentHealth == 0.0f) Death();
            OnHealthChanged();
            DamageCrew(amount * 0.25f);
            const NumberColor color = type == ProjectileType::None         ? NumberColor::White
                                      : type == ProjectileType::Cannonball ? NumberColor::Yellow
                                                                           : NumberColor::Violet;
            ShowNumber(amount, hitLocation, color, type == ProjectileType::None);
            if (type == ProjectileType::Fireball) {
                // The dot is added before the routine starts, because Burn ends at once on an
                // empty list. While a routine runs, further hits just add dots for it to pick up.
                // On an inactive object the dot waits until a later Fireball hit starts the
                // routine.
                fireDots.emplace_back(amount * kBurnShare, kBurnTicks);
                if (!burning_ && isActiveAndEnabled()) {
                    burning_ = true;
                    StartCoroutine(Burn());
                }
            }
            break;
        }
        case ProjectileType::Chain:
            currentSailIntegrity = std::max(currentSailIntegrity - amount, 0.0f);
            ShowNumber(amount, hitLocation, NumberColor::Blue, false);
            OnSailsIntegrityChanged();
            break;
        case ProjectileType::Scatter:
            ShowNumber(amount, hitLocation, NumberColor::Green, false);
            DamageCrew(amount);
            break;
        case ProjectileType::MortarBall:
            currentHealth = std::max(currentHealth - amount, 0.0f);
            // A killing mortar hit raises OnDeath but no hull notification, unlike the case above.
            if (currentHealth == 0.0f) {
                Death();
            } else {
                OnHealthChanged();
            }
            ShowNumber(amount, hitLocation, NumberColor::Violet, false);
            break;
        // NetworkCannonball ends up here: no loss, but a positive amount is marked in damagedBy
        // and OnHit follows.
        default:
            break;
    }
    HitCallback(info);
}

void Health::ShowNumber(float amount, engine::Vector3 at, NumberColor color, bool jumping) const {
    // Truncated, so losses below 1 show no number though they count: a burn from a hit of 40 takes
    // 0.8 per tick unseen.
    const int shown = static_cast<int>(amount);
    if (shown < 1 || !FloatingText::instance) return;
    FloatingText::instance->ShowText(
        shown, at, ColourOf(color),
        jumping ? FloatingText::FloatingTextMotion::Jumping : FloatingText::FloatingTextMotion::Up);
}

// An empty crew does not cause death; only the hull does.
void Health::DamageCrew(float amount) {
    currentCrew = std::max(currentCrew - amount, 0.0f);
    OnCrewChanged();
}

void Health::Damage(float amount) {
    engine::Log::Warning(
        "<color=yellow>Warning:</color> This should not happen here, but through a "
        "projectile");
    TakeDamage(amount, ProjectileType::Fireball, engine::Vector3(), transform(), nullptr);
}

void Health::DoDamageDebug() {
    TakeDamage(1000.0f, ProjectileType::Fireball, engine::Vector3(), transform(), nullptr);
}

void Health::Death() {
    if (DestroySound) {
        providers::Provider<IScreens>::Get().PlayEffectSound(DestroySound, 1.0f,
                                                             engine::Random::Range(0.5f, 1.4f));
    }
    // Set before OnDeath is raised, so a listener that deals damage in turn is stopped in
    // TakeDamage and death does not run twice.
    hasDied = true;
    OnDeath.Invoke();
}

void Health::OnDisable() {
    // Routines stop with the object; the next burn starts a new one.
    burning_ = false;
}

engine::Routine Health::Burn() {
    for (;;) {
        if (fireDots.empty()) {
            burning_ = false;
            co_return;
        }
        co_await engine::WaitForSeconds(kBurnPeriod);
        float sum = 0.0f;
        for (FireDot& dot : fireDots) {
            if (dot.ticksLeft > 0) {
                --dot.ticksLeft;
                sum += dot.damage;
            }
        }
        // Spent dots are removed and the loop is finished before TakeDamage runs, since its
        // listeners may cause another hit that adds to fireDots.
        std::erase_if(fireDots, [](const FireDot& dot) { return dot.ticksLeft < 1; });
        // All burns land as one hit: dots of 2 and 1 give a single 3. The type must stay None,
        // because a Fireball here would add a new dot with each tick and the burn would never end.
        TakeDamage(sum, ProjectileType::None, transform()->position(), lastAttacker, nullptr);
    }
}
