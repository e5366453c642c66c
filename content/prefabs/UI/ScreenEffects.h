#pragma once

#include "engine/core/Color.h"

namespace engine {
class Transform;
}
namespace Quorvale::UI {
class MenuEffectBlur;
class MenuEffectVignetting;
}  // namespace Quorvale::UI

// The menus' full-screen effects: each fills `menu` as its first child, so the menu's own
// content stays sharp in front of it, and takes no touches.
namespace content::ScreenEffects {

// "ScreenBlur": what lies behind the menu, blurred.
Quorvale::UI::MenuEffectBlur* PlaceBlur(engine::Transform* menu, float intensity);
// "ScreenVignette": the screen darkened in `colour` towards its edges.
Quorvale::UI::MenuEffectVignetting* PlaceVignette(engine::Transform* menu, float intensity,
                                                  engine::Color colour);

}  // namespace content::ScreenEffects
