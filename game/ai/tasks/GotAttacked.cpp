/*
 * Watches the ship's health and, once it has dropped with an attacker known, reports that attacker
 * through returnedObject. State is kept in members across ticks: the Health is looked up until
 * found, and a hit stays latched in goTowardsAttacker.
 */
#include "game/ai/tasks/GotAttacked.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ships/damage/Health.h"

using engine::bt::TaskStatus;

void GotAttacked::OnAwake() {
    navAgent = GetComponent<engine::NavMeshAgent>();
}

TaskStatus GotAttacked::OnUpdate() {
    if (!gotHealth) {
        engine::Transform* t = transform();
        if (Health* h = t ? t->root()->gameObject()->GetComponent<Health>() : nullptr) {
            health = h;
            gotHealth = true;
            // The first reading is the baseline, so damage taken before it is not reported as a
            // hit.
            lastHealth = h->CurrentHealth();
        }
    } else if (!attacker && health) {
        attacker = health->lastAttacker;
    }
    if (health) {
        currentHealth = health->CurrentHealth();
        if (currentHealth < lastHealth) {
            lastHealth = currentHealth;
            goTowardsAttacker = true;
        }
    }
    const float now = engine::Time::time();
    if (goTowardsAttacker && attacker) {
        engine::Log::Debug("attacker is not null");
        // The deadline is set once per report, not pushed back each tick. With searchTime 5 and a
        // first report at 100 s it is 105 s; a tick at exactly 105 still succeeds.
        if (canSetTime) {
            attackTime = now + searchTime.Value();
            canSetTime = false;
        }
        // The report expires only with `ResetReturnedObject`; without it every tick after the
        // first reported hit answers Success.
        if (ResetReturnedObject && attackTime < now) {
            attacker = nullptr;
            attackTime = -1.0f;
            return TaskStatus::Failure;
        }
    }
    if (goTowardsAttacker && attacker && (!ResetReturnedObject || attackTime >= now)) {
        // Written just before Success; a Failure leaves the previous value in place.
        returnedObject.SetValue(attacker->gameObject());
        engine::Log::Debug("taunt succesfull");
        return TaskStatus::Success;
    }
    canSetTime = true;
    return TaskStatus::Failure;
}
