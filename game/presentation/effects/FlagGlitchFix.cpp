/*
 * Restarts a cloth by switching it off and, through a delayed call, on again. ResetCloth does both
 * halves and picks one by the cloth's current state.
 */
#include "game/presentation/effects/FlagGlitchFix.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"

void FlagGlitchFix::Awake() {
    cloth = GetComponent<engine::Cloth>();
    ResetCloth();
}

void FlagGlitchFix::OnEnable() {
    ResetCloth();
}

void FlagGlitchFix::OnDestroy() {
    restart_.Kill();
}

void FlagGlitchFix::ResetCloth() {
    if (engine::SceneManager::GetActiveScene().name() == "MissionMap" || !cloth) return;
    if (!cloth->enabled()) {
        cloth->SetEnabled(true);
        return;
    }
    // The delayed call enters ResetCloth again; if the cloth is still off by then, it takes the
    // branch above and switches it on. The handle is kept so that OnDestroy can cancel the call.
    cloth->SetEnabled(false);
    engine::Ref<FlagGlitchFix> self(this);
    restart_ = engine::tween::Tweens::DelayedCall(0.5f, [self] {
        if (self) self->ResetCloth();
    });
}

void FlagGlitchFix::RemapReferences(const engine::CloneMap& map) {
    cloth = map.Remap(cloth);
}
