/*
 * Feeds fixed inputs to the foundation's stateless helpers and compares the results with literal
 * values, from clock and money text through arrays and lists to grids, transforms and boxes. The
 * UtilityFunctionsTest cases call static functions without an engine. The SceneHelpersTest cases
 * create game objects, so their fixture holds an engine harness for the length of a test. Repeated
 * checks run from small local tables, where a new row adds a case.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/foundation/core/ArrayHelper.h"
#include "game/foundation/core/GridBase.h"
#include "game/foundation/core/ListHelper.h"
#include "game/foundation/core/StringTools.h"
#include "game/foundation/core/TransformExtensions.h"
#include "game/foundation/core/UtilityFunctions.h"

namespace utility_functions_test {

using Quorvale::Tools::ArrayHelper;
using Quorvale::Utility::ListHelper;
using Quorvale::Utility::TimeFormat;
using Quorvale::Utility::UtilityFunctions;

namespace {

// Fractions are cut, not rounded: 59.99 s is still 00:59. Seconds wrap at 60 even when no minutes
// are shown, so 75.25 s gives 15:25, but minutes without an hour field run on: 4000 s is 66 * 60 +
// 40, hence 66:40. None and the unlisted value 11 both give "error".
TEST(UtilityFunctionsTest, ClockTexts) {
    struct Case {
        float seconds;
        TimeFormat format;
        const char* text;
    } cases[] = {
        {3725.0f, TimeFormat::HHMMSS, "01:02:05"}, {59.99f, TimeFormat::MMSS, "00:59"},
        {75.25f, TimeFormat::SSMsMs, "15:25"},     {65.5f, TimeFormat::HHMMSSMs, "00:01:05:5"},
        {4000.0f, TimeFormat::MMSS, "66:40"},      {12.5f, TimeFormat::SSMs, "12:5"},
        {3725.0f, TimeFormat::HHMM, "01:02"},      {75.5f, TimeFormat::MMSSMs, "01:15:5"},
        {100.0f, TimeFormat::None, "error"},       {100.0f, static_cast<TimeFormat>(11), "error"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UtilityFunctions::FormatToTime(c.seconds, c.format), c.text) << c.seconds;
    }
    // Without a format, half a second reads 30, where MMSSMs shows it as 5, so dropping the
    // argument changes the text. Negative time counts as zero.
    EXPECT_EQ(UtilityFunctions::FormatToTime(75.5f), "01:15:30");
    EXPECT_EQ(UtilityFunctions::FormatToTime(-5.0f), "00:00:00");
}

TEST(UtilityFunctionsTest, MoneyTexts) {
    struct Case {
        long long amount;
        const char* text;
    } cases[] = {{9999, "9999"},     {10000, "10K"},    {12345, "12K"},
                 {9999999, "9999K"}, {10000000, "10M"}, {25500000, "25M"}};
    // Shortening starts at five digits and cuts the rest: 12345 / 1000 gives 12K. Millions start
    // at 10000000, so 9999999 is still 9999K.
    for (const Case& c : cases) EXPECT_EQ(UtilityFunctions::AbbreviateMoney(c.amount), c.text);
    EXPECT_EQ(UtilityFunctions::ConvertToMoney(1234567), "1,234,567");
    EXPECT_EQ(UtilityFunctions::ConvertToMoney(0), "0");
}

TEST(UtilityFunctionsTest, SmallConversions) {
    EXPECT_FALSE(UtilityFunctions::InRange(5, 5, 10));
    EXPECT_TRUE(UtilityFunctions::InRange(5.5f, 5.0f, 10.0f));
    EXPECT_EQ(UtilityFunctions::ToHexadecimal(engine::Color32(255, 0, 0, 255)), "#FF0000");
    EXPECT_EQ(UtilityFunctions::ToHexadecimal(engine::Color32(1, 171, 16, 0)), "#01AB10");
    EXPECT_EQ(UtilityFunctions::ToByte(0.5f), 127);
    EXPECT_EQ(UtilityFunctions::ToByte(2.0f), 255);
    EXPECT_EQ(UtilityFunctions::ToByte(-1.0f), 0);
    // The exponent is one less than the argument: 4 gives 2^3 = 8 and 31 gives 2^30. Both 0 and 33
    // give 1.
    for (auto [value, power] : {std::pair{1, 1}, {4, 8}, {0, 1}, {31, 1 << 30}, {33, 1}}) {
        EXPECT_EQ(UtilityFunctions::TwoToThePowerOf(value), power) << value;
    }
    EXPECT_EQ(UtilityFunctions::AddSpacesBeforeCapitals("ABC"), "A B C");
    EXPECT_EQ(UtilityFunctions::AddSpacesBeforeCapitals("SaltedMeatBarrel"), "Salted Meat Barrel");
    EXPECT_EQ(Quorvale::Tools::StringTools::ToSentenceCase("hELLO wORLD"), "Hello world");
    EXPECT_EQ(Quorvale::Tools::StringTools::ToSentenceCase(""), "");
    const engine::Vector3 v = UtilityFunctions::StringToVector3("(1.5, -2, 3)");
    EXPECT_EQ(v, engine::Vector3(1.5f, -2.0f, 3.0f));
    EXPECT_THROW(UtilityFunctions::StringToVector3("1,2"), std::invalid_argument);
}

TEST(UtilityFunctionsTest, ArrayAndListHelpers) {
    const std::vector<int> three{1, 2, 3};
    EXPECT_EQ(ArrayHelper::GetDefaultValueIfNotExist(three, 3), 0);
    EXPECT_EQ(ArrayHelper::GetDefaultValueIfNotExist(three, 2), 3);
    EXPECT_EQ(ArrayHelper::GetDefaultValueIfNotExist(three, -1, 9), 9);
    EXPECT_EQ(ArrayHelper::GetRandom(std::vector<int>{7}), 7);
    EXPECT_EQ(ArrayHelper::GetRandom<int>(nullptr), 0);
    std::set<int> seen;
    // With two equally likely values, 100 draws miss one of them about once in 2^99 runs, so a
    // missing value points to an index that cannot be drawn.
    for (int i = 0; i < 100; ++i) seen.insert(ArrayHelper::GetRandom(std::vector<int>{1, 2}));
    EXPECT_EQ(seen.size(), 2u);

    std::vector<int> grown;
    EXPECT_EQ(ListHelper::CreateElementIfNotExist(grown, 2), 0);
    EXPECT_EQ(grown, (std::vector<int>{0, 0, 0}));
    EXPECT_THROW(ListHelper::CreateElementIfNotExist(grown, -1), std::out_of_range);

    struct Move {
        int from, to;
        std::string result;
    } moves[] = {{0, 2, "bcad"}, {3, 1, "adbc"}, {1, 9, "acdb"}, {2, 2, "abcd"}};
    // The item is taken out first and put back at the target index of the shortened list: moving 0
    // to 2 turns abcd into bcd, then bcad. A target past the end, such as 9, means the end.
    for (const Move& m : moves) {
        std::vector<char> list{'a', 'b', 'c', 'd'};
        ListHelper::MoveElement(list, m.from, m.to);
        EXPECT_EQ(std::string(list.begin(), list.end()), m.result) << m.from << "->" << m.to;
    }
    std::vector<int> empty;
    EXPECT_THROW(ListHelper::MoveElement(empty, 0, 1), std::out_of_range);

    // These return new vectors and leave three as it was. Remove looks for a value, while RemoveAt
    // takes an index.
    EXPECT_EQ(UtilityFunctions::Add(three, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(UtilityFunctions::Remove(three, 2), (std::vector<int>{1, 3}));
    EXPECT_EQ(UtilityFunctions::RemoveAt(three, 0), (std::vector<int>{2, 3}));
    EXPECT_THROW(UtilityFunctions::RemoveAt(three, 3), std::out_of_range);
    EXPECT_EQ(UtilityFunctions::GetIndex(three, 5), -1);
}

class SceneHelpersTest : public ::testing::Test {
protected:
    engine::EngineTestHarness engine;
};

TEST_F(SceneHelpersTest, GridCellsAndCentres) {
    auto* grid = engine::GameObject::Create("Grid")->AddComponent<Quorvale::Grid::GridBase>();
    grid->Scale = 2.0f;
    grid->Size = {4, 3};
    grid->transform()->SetPosition({10.0f, 0.0f, -4.0f});
    // With cells 2 units wide, local (3, 5) is the centre of cell {1, 2}: 1.5 * 2 and 2.5 * 2. The
    // way back therefore hits the same point, which another spot in the cell would not.
    const engine::Vector3 world = grid->transform()->TransformPoint({3.0f, 0.0f, 5.0f});
    EXPECT_EQ(grid->GetGridIndex(world), (IntVector2{1, 2}));
    EXPECT_EQ(grid->GetWorldPoint(IntVector2{1, 2}), world);
    EXPECT_TRUE(grid->PointInGrid(world));
    EXPECT_FALSE(grid->PointInGrid(grid->transform()->TransformPoint({-0.1f, 0.0f, 1.0f})));
    EXPECT_EQ(grid->GetLocalMidPoint(), engine::Vector2(4.0f, 3.0f));
    // Clamped into the grid unless asked otherwise.
    const engine::Vector3 far = grid->transform()->TransformPoint({100.0f, 0.0f, 100.0f});
    EXPECT_EQ(grid->GetGridIndex(far), (IntVector2{3, 2}));
}

TEST_F(SceneHelpersTest, ClosestDeepChildLayersAndResets) {
    auto* root = engine::GameObject::Create("Root");
    auto* a = engine::GameObject::Create("A", root->transform());
    auto* deep = engine::GameObject::Create("Mast", a->transform());
    auto* ignored = engine::GameObject::Create("Ignored", a->transform());
    ignored->SetLayer(5);
    EXPECT_EQ(Quorvale::Utility::TransformExtensions::FindDeepChild(root->transform(), "Mast"),
              deep->transform());
    EXPECT_EQ(Quorvale::Utility::TransformExtensions::FindDeepChild(root->transform(), "Keel"),
              nullptr);

    UtilityFunctions::SetLayerRecursively(root, 3, 5);
    EXPECT_EQ(root->layer(), 3);
    EXPECT_EQ(deep->layer(), 3);
    EXPECT_EQ(ignored->layer(), 5);

    // A is moved before its child Mast; the other way round, A would carry Mast on to x = 6.
    a->transform()->SetPosition({1, 0, 0});
    deep->transform()->SetPosition({5, 0, 0});
    std::vector<engine::Transform*> ships{deep->transform(), a->transform()};
    engine::Transform* closest = nullptr;
    float distance = 0.0f;
    UtilityFunctions::GetClosest(ships, {0, 0, 0}, closest, distance);
    EXPECT_EQ(closest, a->transform());
    EXPECT_FLOAT_EQ(distance, 1.0f);  // squared
    EXPECT_EQ(UtilityFunctions::GetClosest(std::vector<engine::Transform*>{}, {0, 0, 0}), nullptr);

    deep->transform()->SetLocalScale({2, 2, 2});
    // The local reset puts Mast on its parent, which is still at x = 1; ResetTransform below then
    // clears the world position as well.
    UtilityFunctions::ResetLocalTransform(deep->transform());
    EXPECT_EQ(deep->transform()->localPosition(), engine::Vector3::Zero());
    EXPECT_EQ(deep->transform()->localScale(), engine::Vector3::One());
    UtilityFunctions::ResetTransform(deep->transform());
    EXPECT_EQ(deep->transform()->position(), engine::Vector3::Zero());

    UtilityFunctions::SetSaveActive(nullptr, false);  // nothing happens
    UtilityFunctions::SetActive({a, nullptr}, false);
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(SceneHelpersTest, BoxesAndPointTests) {
    // The second argument holds half sizes: the corners are the centre plus or minus (1, 2, 3),
    // with front at the smaller z and top at the larger y.
    const UtilityFunctions::Box box({1, 2, 3}, {1, 2, 3});
    EXPECT_EQ(box.frontTopLeft(), engine::Vector3(0, 4, 0));
    EXPECT_EQ(box.backBottomRight(), engine::Vector3(2, 0, 6));
    EXPECT_EQ(box.localBackTopLeft(), -box.localFrontBottomRight);

    // A quarter turn about y lays local z along world x, so (11.5, 0, 0) is 1.5 along the box's
    // length of 4. Sizes here are full sizes, tested against their halves, and a point on the face
    // counts as outside.
    const engine::Matrix4x4 mat = engine::Matrix4x4::TRS(
        {10, 0, 0}, engine::Quaternion::Euler(0, 90, 0), engine::Vector3::One());
    EXPECT_TRUE(UtilityFunctions::PointInBox(mat, {2, 2, 4}, {11.5f, 0, 0}));   // local z 1.5
    EXPECT_FALSE(UtilityFunctions::PointInBox(mat, {2, 2, 4}, {10, 0, 1.5f}));  // local x -1.5
    EXPECT_FALSE(UtilityFunctions::PointInBox(mat, {2, 2, 4}, {12, 0, 0}));     // on the face
    EXPECT_TRUE(UtilityFunctions::PointInPlane(mat, {2, 4}, {11.5f, 50, 0}));

    auto* t = engine::GameObject::Create()->transform();
    t->SetPosition({10, 0, 0});
    EXPECT_EQ(UtilityFunctions::ClampPointInBox(t, {2, 2, 2}, {20, 5, 0}),
              engine::Vector3(11, 1, 0));
    EXPECT_EQ(UtilityFunctions::ClampPointInPlane(t, {2, 2}, {20, 5, 0}),
              engine::Vector3(11, 5, 0));
    // The direction is normalised first: the result is (1, 0, 0) plus 2 along z, not plus 2 * 5.
    EXPECT_EQ(UtilityFunctions::CastCenterOnCollision({1, 0, 0}, {0, 0, 5}, 2),
              engine::Vector3(1, 0, 2));
}

}  // namespace
}  // namespace utility_functions_test
