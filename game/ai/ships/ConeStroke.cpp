/*
 * Places, shows and colours a cone's stroke sprite; calls made while the sprite is missing do
 * nothing.
 */
#include "game/ai/ships/ConeStroke.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

// Blends position and scale but leaves rotation alone. At 0 the sprite matches MinPos, at 1
// MaxPos; with z at 2 and 10, a value of 0.25 gives 4. The values are local, so they line up with
// the two markers only if all three share the same parent space.
void ConeStroke::SetPose(float value) {
    if (!StrokeSprite || !MinPos || !MaxPos) return;
    engine::Transform* t = StrokeSprite->transform();
    t->SetLocalPosition(
        engine::Vector3::Lerp(MinPos->localPosition(), MaxPos->localPosition(), value));
    t->SetLocalScale(engine::Vector3::Lerp(MinPos->localScale(), MaxPos->localScale(), value));
}

void ConeStroke::SetActive(bool value) {
    if (StrokeSprite) StrokeSprite->gameObject()->SetActive(value);
}

void ConeStroke::SetColor(engine::Color color) {
    if (StrokeSprite) StrokeSprite->SetColor(color);
}

void ConeStroke::RemapReferences(const engine::CloneMap& map) {
    MinPos = map.Remap(MinPos);
    MaxPos = map.Remap(MaxPos);
    StrokeSprite = map.Remap(StrokeSprite);
}
