/*
 * Picks the ship to follow on start and keeps an eye on its loss while running. OnStart tries a
 * random ally, then the first ally, then the player; OnUpdate falls back to the player, records
 * the watched ship in lastTarget and starts a loss timer when nobody is left. The timer belongs to
 * the current run_ tag, which start and end both change.
 */
#include "game/ai/tasks/ObjectWasSeen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

using engine::bt::TaskStatus;

void ObjectWasSeen::OnStart() {
    run_.Next();
    // A loss timer of an ended run never comes back (it belongs to that run).
    allowedToRunTimer = true;
    engine::GameObject* tagged = engine::GameObject::FindWithTag("Player");
    player = tagged ? tagged->transform()->root()->gameObject() : nullptr;
    // The player is looked up before this return because OnUpdate needs it as a fallback for an
    // authored target too.
    if (customTarget.Value()) return;
    const engine::bt::GameObjectList& list = *allyList.Value();
    if (useAllyList && !list.empty()) {
        const auto i =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
        if (list[i]) {
            // lastTarget isn't set on this path; the first tick does it, as the watched ship then
            // differs from it.
            Target.SetValue(list[i]);
            FollowTarget.SetValue(list[i]);
            return;
        }
        if (list[0]) {
            lastTarget = list[0];
            Target.SetValue(list[0]);
            FollowTarget.SetValue(list[0]);
            return;
        }
    }
    lastTarget = player;
    Target.SetValue(player);
    FollowTarget.SetValue(player);
}

TaskStatus ObjectWasSeen::OnUpdate() {
    if (!Target.Value()) Target.SetValue(player);
    engine::GameObject* watched = Target.Value().Get();
    if (watched && watched != lastTarget.Get()) lastTarget = watched;
    if (allowedToRunTimer && lastTarget && !Target.Value()) {
        SightedInTime.SetValue(true);
        // Keeps the following ticks from starting a further timer while this one waits.
        allowedToRunTimer = false;
        // The timer works on its own copy, since lastTarget can change during the wait.
        const engine::Ref<engine::GameObject> remembered = lastTarget;
        FollowTarget.SetValue(remembered);
        run_.After(*this, TargetCanBeGoneFor.Value(), [this, remembered] {
            if (Target.Value().Get() == remembered.Get() && remembered)
                SightedInTime.SetValue(false);
            allowedToRunTimer = true;
        });
    }
    return TaskStatus::Running;
}

void ObjectWasSeen::OnEnd() {
    run_.Next();
}
