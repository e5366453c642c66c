// The telegraph cone: its generated mesh, its hit test and its show / hide / fill tweens.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Mesh.h"
#include "game/presentation/effects/AttackCone.h"

namespace attack_cone_test {
namespace {

using Quorvale::FX::AttackCone;

class AttackConeTest : public ::testing::Test {
protected:
    // A cone built with the given set-up (the mesh is made when the component wakes).
    AttackCone* MakeCone(int x = 10, int y = 1, bool outline = true, float angle = 45.0f) {
        // Switched off before the component is added, so the four fields are in place when
        // SetActive(true) wakes it and the mesh is built.
        auto* go = engine::GameObject::Create("Cone");
        go->SetActive(false);
        auto* cone = go->AddComponent<AttackCone>();
        cone->VerticesX = x;
        cone->VerticesY = y;
        cone->ShowOutLine = outline;
        cone->_mainAngle = angle;
        go->SetActive(true);
        return cone;
    }
    engine::EngineTestHarness engine{0.05f};
};

TEST_F(AttackConeTest, MeshSizesFollowTheResolutionAndOutline) {
    struct Case {
        int x, y;
        bool outline;
        int sector, line, sectorIndices, lineIndices;
    };
    // A grid of x by y cells has (x + 1) * (y + 1) vertices and 6 indices a cell; the outline adds
    // 4 * (x + 1) vertices and 3 indices for each of them. For 64 by 8: 65 * 9 = 585, 64 * 8 * 6 =
    // 3072, 4 * 65 = 260 and 260 * 3 = 780.
    const Case cases[] = {
        {10, 1, true, 22, 44, 60, 132},  // the default set-up
        {10, 1, false, 22, 0, 60, 0},
        {64, 8, true, 585, 260, 3072, 780},
    };
    for (const Case& c : cases) {
        AttackCone* cone = MakeCone(c.x, c.y, c.outline);
        SCOPED_TRACE(c.x * 100 + c.y);
        EXPECT_EQ(cone->_coneVertLength, c.sector);
        EXPECT_EQ(cone->_lineVertLength, c.line);
        EXPECT_EQ(cone->_coneTrianglesLength, c.sectorIndices);
        EXPECT_EQ(cone->_lineTrianglesLength, c.lineIndices);
        const auto& mesh = cone->GetComponent<engine::MeshFilter>()->sharedMesh();
        // Fatal, because the checks below dereference the mesh.
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->name(), "Cone");
        EXPECT_TRUE(mesh->isDynamic());
        EXPECT_EQ(mesh->vertexCount(), c.sector + c.line);
        EXPECT_EQ(static_cast<int>(mesh->triangles().size()), c.sectorIndices + c.lineIndices);
        EXPECT_EQ(static_cast<int>(mesh->GetUVs(2).size()), c.sector + c.line);
        EXPECT_EQ(static_cast<int>(mesh->colors().size()), c.sector + c.line);
    }
}

TEST_F(AttackConeTest, SectorSpansTheRingAndAChangedResolutionRebuilds) {
    AttackCone* cone = MakeCone();
    const auto& v = cone->_vertices;
    // Inner row centre (column 5) and outer row centre sit on the forward axis at 8 and 28.
    EXPECT_NEAR(v[5].x, 0.0f, 1e-4f);
    EXPECT_NEAR(v[5].z, 8.0f, 1e-4f);
    // Rows hold VerticesX + 1 = 11 columns, inner row first, so index 11 + 5 is the centre of the
    // outer row.
    EXPECT_NEAR(v[11 + 5].z, 28.0f, 1e-4f);
    // The first column lies half the angle to the left.
    EXPECT_NEAR(std::atan2(v[0].x, v[0].z) / 0.017453292f, -22.5f, 1e-3f);
    cone->VerticesX = 20;
    // Only the field has changed, so UpdateCone itself has to notice that the buffers no longer
    // fit: 21 * 2 = 42 sector vertices and 4 * 21 = 84 for the outline.
    cone->UpdateCone();
    EXPECT_EQ(cone->_coneVertLength, 42);
    EXPECT_EQ(cone->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount(), 42 + 84);
}

TEST_F(AttackConeTest, HitTestUsesTheRingTheBearingAndTheConesPose) {
    AttackCone* cone = MakeCone();
    auto at = [](float bearing, float distance) {
        const float a = bearing * 0.017453292f;
        return engine::Vector3(std::sin(a) * distance, 0.0f, std::cos(a) * distance);
    };
    struct Case {
        engine::Vector3 local;
        bool inside;
    };
    // The half angle is 22.5 degrees, so a bearing of 23 misses and -22 hits. Height adds to the
    // distance: (0, 5, 20) is about 20.6 away and inside, while (0, 25, 20) is about 32 away,
    // beyond 28, though its ground distance is 20.
    const Case cases[] = {
        {{0, 0, 20}, true},  {{0, 0, 7}, false},     {{0, 0, 29}, false},     {at(23, 20), false},
        {at(-22, 20), true}, {{0, 0, 7.99f}, false}, {{0, 0, 28.01f}, false}, {{0, 0, -20}, false},
        {{0, 5, 20}, true},  {{0, 25, 20}, false},  // the full 3D length counts
    };
    // With this pose local (0, 0, 20) becomes world (120, 0, -50), so a hit test that skipped the
    // position or the rotation would fail the table.
    cone->transform()->SetPosition({100.0f, 0.0f, -50.0f});
    cone->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    for (const Case& c : cases) {
        const engine::Vector3 world = cone->transform()->TransformPoint(c.local);
        EXPECT_EQ(cone->HasCollision(world), c.inside) << c.local.x << "," << c.local.z;
    }
}

TEST_F(AttackConeTest, OffsetMovesDrawingAndHitTestByTheSameShift) {
    AttackCone* cone = MakeCone();
    cone->UseOffset = true;
    cone->Offset = 18.0f;  // a shift of 10 along the forward axis
    cone->UpdateCone();
    const engine::Vector3 innerCentre = cone->_vertices[5];
    const engine::Vector3 outerCentre = cone->_vertices[11 + 5];
    EXPECT_NEAR(innerCentre.z, 18.0f, 1e-4f);
    EXPECT_NEAR(outerCentre.z, 38.0f, 1e-4f);
    // The cone keeps its starting pose here, so mesh vertices can be passed as world points.
    // Probing 0.1 to either side of each edge avoids depending on rounding exactly at the radius.
    EXPECT_FALSE(cone->HasCollision(innerCentre - engine::Vector3(0, 0, 0.1f)));
    EXPECT_TRUE(cone->HasCollision(innerCentre + engine::Vector3(0, 0, 0.1f)));
    EXPECT_TRUE(cone->HasCollision(outerCentre - engine::Vector3(0, 0, 0.1f)));
    EXPECT_FALSE(cone->HasCollision(outerCentre + engine::Vector3(0, 0, 0.1f)));
    // The unshifted position stays in the third texture channel.
    EXPECT_NEAR(cone->_uv3[5].y, 8.0f, 1e-4f);
}

// Whether any outline triangle joins a vertex of the inner outline ring to one of the outer.
bool RingsJoined(const AttackCone& cone) {
    // Outline vertices follow the sector's: the first half is the inner ring, the second half the
    // outer. Outline triangles likewise start after the sector's indices.
    const int c = cone._coneVertLength;
    const int half = cone._lineVertLength / 2;
    for (int t = cone._coneTrianglesLength; t < static_cast<int>(cone._triangles.size()); t += 3) {
        std::set<bool> sides;
        bool degenerate = true;
        for (int k = 0; k < 3; ++k) {
            const int index = cone._triangles[static_cast<std::size_t>(t + k)];
            if (index != cone._triangles[static_cast<std::size_t>(t)]) degenerate = false;
            // Indices below c belong to the sector and are skipped; both true and false in the set
            // mean that the triangle spans the two rings.
            if (index >= c) sides.insert(index - c < half);
        }
        if (!degenerate && sides.size() == 2) return true;
    }
    return false;
}

TEST_F(AttackConeTest, FullCircleSplitsTheOutlineIntoTwoRings) {
    AttackCone* cone = MakeCone(36, 1, true, 360.0f);
    EXPECT_FALSE(RingsJoined(*cone));
    // The band's second points lie outside the outer ring and inside the inner one.
    EXPECT_NEAR(cone->_vertices[static_cast<std::size_t>(cone->_coneVertLength + 1)].Magnitude(),
                8.0f - 0.2f, 1e-3f);
    // The change is tried in both directions because the triangles differ as well as the
    // positions: an update that only moved vertices would keep the old joins.
    cone->SetAngle(90.0f);
    cone->UpdateCone();
    EXPECT_TRUE(RingsJoined(*cone)) << "leaving 360 joins the band again";
    cone->SetAngle(360.0f);
    cone->UpdateCone();
    EXPECT_FALSE(RingsJoined(*cone));
}

TEST_F(AttackConeTest, ShowingOpensTheAngleOnceAndHidingSwitchesTheConeOff) {
    AttackCone* cone = MakeCone();
    cone->SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    // SetColor gives the alpha that the show fades to, 0.5; writing the current alpha directly
    // makes the fade start from zero.
    cone->_currenColor.a = 0.0f;
    engine::tween::Tween first = cone->DoActive(true, 1.0f);
    EXPECT_FLOAT_EQ(cone->Angle(), 0.0f);
    EXPECT_FLOAT_EQ(cone->Fill, 1.0f);
    engine.StepSeconds(0.5f);
    const float halfway = cone->Angle();
    EXPECT_GT(halfway, 10.0f);
    EXPECT_LT(halfway, 35.0f);
    engine::tween::Tween second = cone->DoActive(true, 1.0f);
    EXPECT_TRUE(first == second) << "the running show tween, nothing restarted";
    engine.Step();
    EXPECT_GE(cone->Angle(), halfway);
    // About 0.6 s after the second call: enough to finish the first tween, too little for a
    // restarted one-second tween to reach 45.
    engine.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(cone->Angle(), 45.0f);
    EXPECT_NEAR(cone->Color().a, 0.5f, 1e-4f);
    EXPECT_NEAR(cone->GetComponent<engine::MeshFilter>()->sharedMesh()->colors()[0].a, 0.5f, 1e-4f);

    // Filling runs Fill from 1 down to 0, so the drawn value goes from 1 to 0.5.
    cone->DoFill(true, 1.0f);
    engine.StepSeconds(0.5f);
    EXPECT_NEAR(cone->_uv2[0].x, 0.75f, 0.05f) << "fill 0.5 drawn as 0.5 x 0.5 + 0.5";
    engine.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(cone->Fill, 0.0f);

    cone->DoActive(false, 1.0f);
    engine.StepSeconds(0.5f);
    EXPECT_GT(cone->Color().a, 0.02f);
    EXPECT_LT(cone->Color().a, 0.48f);
    EXPECT_TRUE(cone->gameObject()->activeSelf());
    engine.StepSeconds(0.6f);
    EXPECT_FALSE(cone->gameObject()->activeSelf());
    EXPECT_FALSE(cone->_active) << "switching off ends the showing state";

    // A show asked for while a hide is running keeps the cone on.
    cone->DoActive(true, 0.2f);
    cone->DoActive(false, 1.0f);
    engine.StepSeconds(0.3f);
    cone->DoActive(true, 0.2f);
    // Runs to 1.3 s after the hide began, past its end at 1 s, so a leftover completion would
    // switch the cone off here.
    engine.StepSeconds(1.0f);
    EXPECT_TRUE(cone->gameObject()->activeSelf());
}

TEST_F(AttackConeTest, ColourTweensTowardsTheGivenColourAndBack) {
    AttackCone* cone = MakeCone();
    cone->SetColor(engine::Color::White());
    cone->DoColor(engine::Color::Red(), 1.0f);
    engine.StepSeconds(1.1f);
    EXPECT_NEAR(cone->Color().g, 0.0f, 1e-4f);
    // The last colour belongs to an outline vertex, so the tween has to reach the end of the
    // buffer.
    EXPECT_NEAR(cone->_colors.back().g, 0.0f, 1e-4f);
    // Without a colour the tween heads back to the one given to SetColor, which the first DoColor
    // must therefore leave intact.
    cone->DoColor(1.0f);
    engine.StepSeconds(1.1f);
    EXPECT_NEAR(cone->Color().g, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace attack_cone_test
