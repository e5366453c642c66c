// UtilityFunctions over engine objects: materials, rect transforms, collisions.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sprite.h"
#include "engine/core/Texture2D.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/core/UtilityFunctions.h"

namespace engine_helpers_test {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Quorvale::Utility::UtilityFunctions;

namespace {

// SetSprite turns the sprite's pixel rect into the material's texture offset and scale, as
// fractions of the texture size.
TEST(SetSpriteTest, ShowsTheSpritesRegionOfItsTexture) {
    auto texture = std::make_shared<engine::Texture2D>("Sheet", 256, 128);
    engine::Sprite sprite;
    sprite.texture = texture;
    sprite.rect = engine::Rect(32, 16, 64, 32);

    engine::Material mat;
    UtilityFunctions::SetSprite(&mat, &sprite);
    EXPECT_EQ(mat.mainTexture(), texture);
    // The offset is 32/256 and 16/128, both 0.125; the scale is 64/256 and 32/128, both 0.25.
    EXPECT_EQ(mat.GetTextureOffset("_MainTex"), Vector2(0.125f, 0.125f));
    EXPECT_EQ(mat.GetTextureScale("_MainTex"), Vector2(0.25f, 0.25f));

    // The overload with a property name puts the texture in that slot instead of the main one.
    UtilityFunctions::SetSprite(&mat, "_DecalTex", &sprite);
    EXPECT_EQ(mat.GetTexture("_DecalTex"), texture);

    // A sprite without a usable texture changes nothing (and divides by nothing).
    engine::Sprite blank;
    // A texture of 0 by 0 would be the divisor of the offset and scale, so it counts as having no
    // texture. A null sprite and a null material are accepted as well.
    blank.texture = std::make_shared<engine::Texture2D>("Empty", 0, 0);
    engine::Material untouched;
    UtilityFunctions::SetSprite(&untouched, &blank);
    UtilityFunctions::SetSprite(&untouched, nullptr);
    UtilityFunctions::SetSprite(nullptr, &sprite);
    EXPECT_EQ(untouched.mainTexture(), nullptr);
    // A scale of one and a null texture are what a new material starts with, so neither call has
    // written to it.
    EXPECT_EQ(untouched.GetTextureScale("_MainTex"), Vector2(1.0f, 1.0f));
}

TEST(ResetLocalRectTransformTest, ClearsPlacementAndSize) {
    // The engine is reset before and after, so the objects made here neither meet earlier ones nor
    // stay for later tests.
    engine::Engine::Reset();
    auto* parent = engine::GameObject::Create("Panel");
    parent->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 300});
    auto* go = engine::GameObject::Create("Badge", parent->transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Position, size, scale and rotation are all moved off their resting values first, so the
    // checks below can't pass on defaults.
    rt->SetAnchoredPosition({12, -7});
    rt->SetSizeDelta({50, 20});
    rt->SetLocalScale({2, 2, 2});
    rt->SetLocalRotation(Quaternion::Euler(0, 0, 30));

    UtilityFunctions::ResetLocalRectTransform(rt);
    EXPECT_EQ(rt->localPosition(), Vector3::Zero());
    EXPECT_EQ(rt->anchoredPosition(), Vector2::Zero());
    EXPECT_EQ(rt->sizeDelta(), Vector2::Zero());
    EXPECT_EQ(rt->localScale(), Vector3::One());
    EXPECT_EQ(rt->localRotation(), Quaternion::Identity());
    engine::Engine::Reset();
}

TEST(AppliedForceTest, ImpulsePerFixedStepOver750) {
    // The fixed step is global state. It is saved here and put back at the end; the EXPECT checks
    // in between don't return early, so a failed one can't skip the restore.
    const float step = engine::Time::fixedDeltaTime();
    engine::Time::SetFixedDeltaTime(0.02f);
    engine::Collision hit;
    hit.impulse = Vector3(30, 40, 0);  // |impulse| = 50
    // Worked through: 50 / 0.02 = 2500, and 2500 / 750 is about 3.33. The impulse (30, 40, 0) is a
    // 3-4-5 triangle, which keeps its length exact.
    EXPECT_FLOAT_EQ(UtilityFunctions::AppliedForce(hit), 50.0f / 0.02f / 750.0f);
    hit.impulse = Vector3::Zero();
    EXPECT_FLOAT_EQ(UtilityFunctions::AppliedForce(hit), 0.0f);
    engine::Time::SetFixedDeltaTime(step);
}

}  // namespace
}  // namespace engine_helpers_test
