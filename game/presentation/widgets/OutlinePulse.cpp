/*
 * Records each outline's colour once in Awake, then works out every frame's alpha from that
 * record, so the pulse does not build on its own output.
 */
#include "game/presentation/widgets/OutlinePulse.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Quorvale::UI {

void OutlinePulse::Awake() {
    outlines.clear();
    for (engine::Outline* outline : gameObject()->GetComponents<engine::Outline>())
        outlines.push_back({engine::Ref<engine::Outline>(outline), outline->effectColor()});
}

void OutlinePulse::Update() {
    const float a = std::cos(engine::Time::unscaledTime() * Speed);
    for (const PulsedOutline& entry : outlines) {
        if (!entry.outline) continue;
        engine::Color c = entry.startColor;
        // With a start alpha of 0.8, cosines of 1, 0 and -1 give 0.8, 0.4 and 0.
        c.a = (a + 1.0f) * 0.5f * entry.startColor.a;
        entry.outline->SetEffectColor(c);
    }
}

}  // namespace Quorvale::UI
