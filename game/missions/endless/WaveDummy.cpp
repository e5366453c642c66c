/*
 * Caches the size of its rectangle and reports its position, either inside the parent or in world
 * space; without a rectangle the positions are zero.
 */
#include "game/missions/endless/WaveDummy.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/missions/endless/WaveButton.h"

namespace Quorvale::Endless {

void WaveDummy::Awake() {
    if (!Rect) Rect = gameObject()->GetComponent<engine::RectTransform>();
}

void WaveDummy::OnEnable() {
    if (Rect) size = Rect->sizeDelta();
}

// Points a clone's references at the cloned objects; otherwise they would still lead to the
// original's rectangle and button.
void WaveDummy::RemapReferences(const engine::CloneMap& map) {
    Rect = map.Remap(Rect);
    Target = map.Remap(Target);
}

void WaveDummy::SetSize(float width) {
    size.x = width;
    if (Rect) Rect->SetSizeDelta({width, size.y});
}

float WaveDummy::PosX() const {
    return Rect ? Rect->localPosition().x : 0.0f;
}

engine::Vector2 WaveDummy::Pos() const {
    if (!Rect) return {};
    const engine::Vector3 p = Rect->localPosition();
    return {p.x, p.y};
}

engine::Vector2 WaveDummy::WorldPos() const {
    if (!Rect) return {};
    const engine::Vector3 p = Rect->position();
    return {p.x, p.y};
}

}  // namespace Quorvale::Endless
